// The fee of one exhibitor, step by step with exact cents: the fee per animal of seniors,
// youth members and small-rodent exhibitors, the discount, the cost items, the kept columns
// and the extra fees of entries of several animals; and the settings as the financial
// settings give them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/fees/feecalc.hpp"

namespace zandor {
namespace {

Money m(const char* text) { return Money::parse(text).value(); }

using Columns = std::array<Money, kCalcColumns>;

// Settings with every item off: only what a test switches on is charged. Cost columns
// administration 2, catalogue 3, pass card 6, sale card 5, transport 7; discount column 9.
FeeCalcSettings plain() {
    FeeCalcSettings s;
    s.administration.column = 2;
    s.catalogue.column = 3;
    s.passCard.column = 6;
    s.saleCard.column = 5;
    s.transport.column = 7;
    s.discountColumn = 9;
    const char* classes[kExtraKinds] = {" 5", " 7", " 5", " 8", " 6", " 6", " 6", " 6", " 7"};
    for (std::size_t k = 0; k < kExtraKinds; ++k) s.extras[k].klasse = classes[k];
    return s;
}

ExhibitorCounts animals(std::initializer_list<std::pair<int, int>> perGroup) {
    ExhibitorCounts c;
    for (auto [group, n] : perGroup) {
        c.perGroup[static_cast<std::size_t>(group - 1)] = n;
        c.aantal += n;
    }
    return c;
}

Columns compute(const FeeCalcSettings& s, const ExhibitorCounts& c, const std::vector<EntryCodes>& entries = {},
                const Columns& stored = {}) {
    return computeFeeColumns(s, exhibitorKind(s, c), c, entries, stored);
}

Money column(const Columns& c, int i) { return c[static_cast<std::size_t>(i - 1)]; }

TEST(FeePerAnimal, SeniorsYouthAndSmallRodentExhibitorsPayTheirOwnAmounts) {
    FeeCalcSettings s = plain();
    s.seniorPerAnimal[5] = m("2.50");   // group 6
    s.seniorPerAnimal[11] = m("3.00");  // group 12
    s.seniorPerAnimal[3] = m("1.10");   // group 4
    s.youthPerAnimal[5] = m("1.25");
    s.youthPerAnimal[3] = m("0.60");
    s.smallRodentPerAnimal = m("0.85");

    ExhibitorCounts senior = animals({{6, 3}, {12, 2}});
    EXPECT_EQ(column(compute(s, senior), 1), m("13.50"));
    ExhibitorCounts youth = animals({{6, 3}});
    youth.youth = true;
    EXPECT_EQ(column(compute(s, youth), 1), m("3.75"));

    ExhibitorCounts rodents = animals({{4, 7}});
    rodents.youth = true;
    EXPECT_EQ(exhibitorKind(s, rodents), ExhibitorKind::youth);
    EXPECT_EQ(column(compute(s, rodents), 1), m("4.20"));
    s.smallRodentAmounts = true;
    EXPECT_EQ(exhibitorKind(s, rodents), ExhibitorKind::smallRodents);
    EXPECT_EQ(column(compute(s, rodents), 1), m("5.95"));
    // Entries in another group as well: never a small-rodent exhibitor.
    EXPECT_EQ(exhibitorKind(s, animals({{4, 7}, {6, 1}})), ExhibitorKind::senior);
}

struct DiscountCase {
    const char* name;
    bool on;
    char system;
    int column;
    const char* perAnimal;
    int aantal;
    const char* expectDiscountColumn;  // column 9 (or column 1 when the discount goes there)
};

class Discount : public ::testing::TestWithParam<DiscountCase> {};

TEST_P(Discount, GoesToItsColumnFromXAnimalsOn) {
    const DiscountCase& c = GetParam();
    FeeCalcSettings s = plain();
    s.seniorPerAnimal[0] = m("1.00");
    s.discount = c.on;
    s.discountFrom = 10;
    s.discountSystem = c.system;
    s.discountColumn = c.column;
    s.discountPerAnimal = {m(c.perAnimal), m("9.99"), m("9.99")};
    Columns stored{};
    stored[8] = m("4.44");  // column 9 held an amount before
    const Columns got = compute(s, animals({{1, c.aantal}}), {}, stored);
    if (c.column == 1) {
        EXPECT_EQ(column(got, 1), Money::euros(c.aantal) + m(c.expectDiscountColumn));
        EXPECT_EQ(column(got, 9), m("4.44"));  // a kept column now
    } else {
        EXPECT_EQ(column(got, 1), Money::euros(c.aantal));
        EXPECT_EQ(column(got, 9), m(c.expectDiscountColumn));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Discount,
                         ::testing::Values(DiscountCase{"FromXTwelveAnimals", true, 'V', 9, "0.50", 12, "-1.50"},
                                           DiscountCase{"AllTwelveAnimals", true, 'A', 9, "0.50", 12, "-6.00"},
                                           DiscountCase{"FromXAtExactlyX", true, 'V', 9, "0.50", 10, "-0.50"},
                                           DiscountCase{"BelowXNothing", true, 'V', 9, "0.50", 9, "0.00"},
                                           DiscountCase{"NegativeIsACharge", true, 'A', 9, "-1.00", 12, "12.00"},
                                           DiscountCase{"OffStillClearsItsColumn", false, 'A', 9, "0.50", 12, "0.00"},
                                           DiscountCase{"IntoColumnOne", true, 'A', 1, "0.50", 12, "-6.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CostItems, EachGoesToItsColumnTimesItsCount) {
    FeeCalcSettings s = plain();
    s.administration = {true, 2, {m("2.00"), m("1.00"), m("0.50")}};
    s.catalogue = {true, 3, {m("1.00"), m("0.75"), m("0.25")}};
    s.passCard = {false, 6, {m("5.00"), m("5.00"), m("5.00")}};
    s.saleCard = {true, 5, {m("0.20"), m("0.10"), m("0.05")}};
    s.transport = {true, 7, {m("0.30"), m("0.15"), m("0.10")}};
    ExhibitorCounts c = animals({{1, 2}, {4, 2}});
    c.catalogues = 3;
    c.passCards = 2;
    c.transporter = true;
    const std::vector<EntryCodes> entries = {{"01 1", "01  12", true}, {"01 2", "01  12", true},
                                             {"04 1", "04   3", true}, {"04 1", "04   3", false}};
    Columns stored{};
    stored[5] = m("7.77");  // pass cards off: column 6 is cleared all the same
    stored[3] = m("3.21");  // column 4 is no cost column: kept
    Columns got = compute(s, c, entries, stored);
    EXPECT_EQ(column(got, 2), m("2.00"));
    EXPECT_EQ(column(got, 3), m("3.00"));
    EXPECT_EQ(column(got, 4), m("3.21"));
    EXPECT_EQ(column(got, 5), m("0.60"));  // every entry for sale, any group
    EXPECT_EQ(column(got, 6), m("0.00"));
    EXPECT_EQ(column(got, 7), m("1.20"));  // per animal, every group

    // Without a transporter, catalogues or entries: only the administration.
    ExhibitorCounts bare = animals({{1, 2}});
    got = compute(s, bare);
    EXPECT_EQ(column(got, 3), Money());
    EXPECT_EQ(column(got, 5), Money());
    EXPECT_EQ(column(got, 7), Money());

    // A small-rodent exhibitor: his own amounts; only small rodents for sale count.
    s.smallRodentAmounts = true;
    ExhibitorCounts rodents = animals({{4, 4}});
    rodents.catalogues = 1;
    rodents.transporter = true;
    const std::vector<EntryCodes> rodentEntries = {{"04 1", "04   3", true}, {"04 1", "01  12", true}};
    got = compute(s, rodents, rodentEntries);
    EXPECT_EQ(column(got, 2), m("0.50"));
    EXPECT_EQ(column(got, 3), m("0.25"));
    EXPECT_EQ(column(got, 5), m("0.05"));
    EXPECT_EQ(column(got, 7), m("0.40"));
}

TEST(ExtraFees, EntriesOfSeveralAnimalsPayTheExtraOfTheirClass) {
    FeeCalcSettings s = plain();
    for (ExtraFee& e : s.extras) e = {true, e.klasse, m("1.00"), m("0.50")};
    s.extra(ExtraKind::triosDomesticWaterfowl).senior = m("2.00");
    s.extra(ExtraKind::broodsDomesticWaterfowl).senior = m("3.00");
    ExhibitorCounts c = animals({{6, 2}, {7, 3}, {12, 1}, {5, 2}});
    const std::vector<EntryCodes> entries = {
        {"06 5", "06   1", false},  // pair of fowl
        {"07 5", "07   1", false},  // pair of bantams: the pair extra as well
        {"07 6", "07   1", false},  // trio (and brood, same class) of bantams
        {"12 6", "12   1", false},  // trio and brood of domestic waterfowl
        {"05 7", "05   1", false},  // aviary
        {"05 17", "05   1", false}, // not an aviary: the whole code must match
    };
    Columns got = compute(s, c, entries);
    // pair 06, pair 07, trio 07, brood 07: 4 x 1.00; trio 12: 2.00; brood 12: 3.00; aviary 1.00.
    EXPECT_EQ(column(got, 1), m("10.00"));

    c.youth = true;
    got = compute(s, c, entries);
    EXPECT_EQ(column(got, 1), m("3.50"));  // seven extras of 0.50

    s.extra(ExtraKind::pairsFowl).charged = false;
    got = compute(s, c, entries);
    EXPECT_EQ(column(got, 1), m("2.50"));

    // A small-rodent exhibitor pays no extra fees.
    s.smallRodentAmounts = true;
    EXPECT_EQ(column(compute(s, animals({{4, 1}}), {{"12 6", "12   1", false}}), 1), Money());
}

TEST(FeeCalcDefaults, FollowTheFinancialSettings) {
    ShowSettings show = ShowSettings::defaults();
    for (FeeRow& r : show.aFinancieelGeld) r.senior = r.jeugd = r.knagers = Money();
    show.aFinancieelGeld[5].senior = m("2.50");
    show.aFinancieelGeld[3].knagers = m("0.85");
    show.aFinancieelGeld[22].knagers = m("0.01");  // row 23: fee column 6, the pass card
    show.aFinancieelGeld[18].senior = m("150.00");  // row 19: column 2, administration
    show.mm_ParenInschrijfgeldBerekenen = "J";
    show.mm_ParenInschrijfgeldExtraSr = m("0.40");
    show.mm_KortingKolom = 8;
    show.mm_KortingSysteem = "A";

    FeeCalcSettings s = feeCalcDefaults(show);
    EXPECT_EQ(s.seniorPerAnimal[5], m("2.50"));
    EXPECT_EQ(s.smallRodentPerAnimal, m("0.85"));
    EXPECT_TRUE(s.administration.charged);
    EXPECT_EQ(s.administration.amount.senior, m("150.00"));
    EXPECT_TRUE(s.passCard.charged);  // a small-rodent amount alone switches it on
    EXPECT_FALSE(s.catalogue.charged);
    EXPECT_EQ(s.transport.column, 7);
    EXPECT_TRUE(s.extra(ExtraKind::pairsFowl).charged);
    EXPECT_TRUE(s.extra(ExtraKind::pairsDomesticWaterfowl).charged);
    EXPECT_EQ(s.extra(ExtraKind::pairsFowl).senior, m("0.40"));
    EXPECT_EQ(s.extra(ExtraKind::aviariesPigeons).klasse, " 7");
    EXPECT_EQ(s.discountColumn, 8);
    EXPECT_EQ(s.discountSystem, 'A');
    EXPECT_FALSE(s.smallRodentAmounts);

    s.columnAmounts[0].senior = m("3.00");  // fee column 2
    s.columnAmounts[4].youth = m("0.70");   // fee column 6
    s.columnAmounts[5].senior = m("9.00");  // fee column 7 does not reach the transport
    copyColumnAmountsToCostItems(s);
    EXPECT_EQ(s.administration.amount.senior, m("3.00"));
    EXPECT_EQ(s.passCard.amount.youth, m("0.70"));
    EXPECT_EQ(s.transport.amount.senior, Money());
}

TEST(ClassNumberForm, IsRightAlignedWithoutLeadingZeros) {
    for (auto [typed, form] : std::vector<std::pair<const char*, const char*>>{
             {"06", " 6"}, {"6 ", " 6"}, {" 6", " 6"}, {"6", " 6"}, {"00", "  "}, {"12", "12"}, {"", "  "}})
        EXPECT_EQ(classNumberForm(typed), form) << typed;
}

}  // namespace
}  // namespace zandor
