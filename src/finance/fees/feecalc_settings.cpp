// The calculation's settings as the financial settings of the show give them.
#include "finance/fees/feecalc.hpp"

#include <algorithm>

#include "platform/text/chartools.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The animal groups of the classes of the extra fees, and their default class numbers.
constexpr ExtraRule kExtraRules[kExtraKinds] = {
    {{"11", ""}},
    {{"12", ""}},
    {{"06", "07"}},
    {{"12", ""}},
    {{"06", "07"}},
    {{"12", ""}},
    {{"06", "07"}},
    {{"12", ""}},
    {{"05", ""}},
};
// Indexed like kExtraRules by the value of ExtraKind, so the two tables must keep one order. Each
// entry is two characters wide, a single digit after a blank.
constexpr const char* kDefaultClass[kExtraKinds] = {" 5", " 7", " 5", " 8", " 6", " 6", " 6", " 6", " 7"};

// Column rows lie behind the rows per animal group in the same array: column 2 is read from index
// 18.
const FeeRow& columnRow(const ShowSettings& s, int column) { return s.aFinancieelGeld[static_cast<std::size_t>(16 + column)]; }

KindAmounts amountsOf(const FeeRow& row) { return {row.senior, row.jeugd, row.knagers}; }

// An item counts as charged as soon as its three amounts add up to more than nothing, so one
// filled amount is enough; the amounts are kept either way.
CostItem costItem(const ShowSettings& s, int column) {
    CostItem item{.charged = false, .column = column, .amount = amountsOf(columnRow(s, column))};
    item.charged = item.amount.sum() > Money();
    return item;
}

bool yes(const std::string& setting) { return setting == Session::ja; }

}  // namespace

// The kind's value is the index, so a new ExtraKind needs its row at the same place in the table.
const ExtraRule& extraRule(ExtraKind kind) { return kExtraRules[static_cast<std::size_t>(kind)]; }

FeeCalcSettings feeCalcDefaults(const ShowSettings& s) {
    FeeCalcSettings c;
    for (std::size_t g = 0; g < kAnimalGroups; ++g) {
        c.seniorPerAnimal[g] = s.aFinancieelGeld[g].senior;
        c.youthPerAnimal[g] = s.aFinancieelGeld[g].jeugd;
    }
    // Index 3 is the fourth animal group's row, the only group row whose knagers amount is read
    // here.
    c.smallRodentPerAnimal = s.aFinancieelGeld[3].knagers;
    // Column 1 has no place in columnAmounts: column 2 is stored at index 0, and every reader must
    // subtract the same 2.
    for (int column = 2; column <= kCalcColumns; ++column)
        c.columnAmounts[static_cast<std::size_t>(column - 2)] = amountsOf(columnRow(s, column));
    c.administration = costItem(s, 2);
    c.catalogue = costItem(s, 3);
    c.passCard = costItem(s, 6);
    c.saleCard = costItem(s, 5);
    c.transport = costItem(s, 7);

    // One row per ExtraKind, in its order. The first eight form pairs sharing a switch and
    // surcharges; rows 2 and 3, for instance, differ only in default class (" 5" and " 8") and
    // animal groups.
    const std::pair<const std::string*, std::pair<Money, Money>> extras[kExtraKinds] = {
        {&s.mm_KoppelsInschrijfgeldBerekenen, {s.mm_KoppelsInschrijfgeldExtraSr, s.mm_KoppelsInschrijfgeldExtraJr}},
        {&s.mm_KoppelsInschrijfgeldBerekenen, {s.mm_KoppelsInschrijfgeldExtraSr, s.mm_KoppelsInschrijfgeldExtraJr}},
        {&s.mm_ParenInschrijfgeldBerekenen, {s.mm_ParenInschrijfgeldExtraSr, s.mm_ParenInschrijfgeldExtraJr}},
        {&s.mm_ParenInschrijfgeldBerekenen, {s.mm_ParenInschrijfgeldExtraSr, s.mm_ParenInschrijfgeldExtraJr}},
        {&s.mm_TriosInschrijfgeldBerekenen, {s.mm_TriosInschrijfgeldExtraSr, s.mm_TriosInschrijfgeldExtraJr}},
        {&s.mm_TriosInschrijfgeldBerekenen, {s.mm_TriosInschrijfgeldExtraSr, s.mm_TriosInschrijfgeldExtraJr}},
        {&s.mm_TomenInschrijfgeldBerekenen, {s.mm_TomenInschrijfgeldExtraSr, s.mm_TomenInschrijfgeldExtraJr}},
        {&s.mm_TomenInschrijfgeldBerekenen, {s.mm_TomenInschrijfgeldExtraSr, s.mm_TomenInschrijfgeldExtraJr}},
        {&s.mm_VolieresInschrijfgeldBerekenen, {s.mm_VolieresInschrijfgeldExtraSr, s.mm_VolieresInschrijfgeldExtraJr}},
    };
    for (std::size_t k = 0; k < kExtraKinds; ++k)
        c.extras[k] = {yes(*extras[k].first), kDefaultClass[k], extras[k].second.first, extras[k].second.second};

    c.discount = yes(s.mm_KortingBerekenen);
    c.discountFrom = s.mm_KortingVanaf;
    // Only the first character counts; an empty setting gives V.
    c.discountSystem = s.mm_KortingSysteem.empty() ? 'V' : s.mm_KortingSysteem[0];
    c.discountColumn = s.mm_KortingKolom;
    c.discountPerAnimal = {s.mm_KortingInschrijfgeldSr, s.mm_KortingInschrijfgeldJr, s.mm_KortingInschrijfgeldKK};
    c.smallRodentAmounts = false;
    return c;
}

// Takes over amounts only: whether an item is charged stays as it was set.
void copyColumnAmountsToCostItems(FeeCalcSettings& s) {
    const auto column = [&s](int c) { return s.columnAmounts[static_cast<std::size_t>(c - 2)]; };
    s.administration.amount = column(2);
    s.catalogue.amount = column(3);
    s.passCard.amount = column(6);
    s.saleCard.amount = column(5);
}

// Gives the two-character form kDefaultClass uses: "5" is padded to "5 " and shifted to " 5",
// while "123" is cut to "12".
std::string classNumberForm(std::string_view typed) {
    std::string two(typed.substr(0, std::min<std::size_t>(typed.size(), 2)));
    two.resize(2, ' ');
    return JUSTRIGHT(REPLLEFT(two, ' ', '0'));
}

}  // namespace zandor
