// Lines typed into a daybook carry their account's VAT code and VAT, also a line whose account
// was kept from the line before, and take the same keys; posted, their VAT is in the VAT
// return.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "finance/bookings/bookings.hpp"
#include "finance/posting/posting.hpp"
#include "finance/vat/vat_fixture.hpp"

namespace zandor::testing {
namespace {

using ::testing::ContainsRegex;

class BookedVat : public VatReportsTest {
protected:
    void SetUp() override {
        VatReportsTest::SetUp();
        fill(kRekArea, {{{"REKNR", "7000"}, {"NAAM", "Drukwerk"}, {"BR", "R"}, {"DC", "D"}, {"BTWCD", "1"}}});
        account("4000", "BTWCD", "4");
    }

    // One line of daybook 1 with the keys of every line: the date and the account typed, or
    // kept with Enter where empty, the description, the amount, Enter over the VAT code and the
    // VAT amount the account brought along, and J.
    void bookLine(const std::string& date, const std::string& account, const std::string& description,
                  const std::string& amount) {
        for (const std::string& typed : {date, account, description, amount}) {
            con().type(typed);
            con().keys({Key::Enter});
        }
        con().keys({Key::Enter, Key::Enter});
        con().type("J");
    }

    // The lines of daybook d: account|description|amount|VAT code|VAT amount.
    std::vector<std::string> daybookLines(int d = 1) {
        std::vector<std::string> out;
        EXPECT_TRUE(openShowTable(app(), booking::daybookArea(d), false, 0).ok());
        WorkArea& day = app().db.area(booking::daybookArea(d));
        for (std::uint32_t r = 1; r <= day.lastRec(); ++r) {
            EXPECT_TRUE(day.goTo(r).ok());
            out.push_back(day.text("REKNR") + "|" + AllTrim(day.text("OMSCHR")) + "|" + day.money("BEDRAG").toString() +
                          "|" + day.text("BTWCD") + "|" + day.money("BTWBEDRAG").toString());
        }
        EXPECT_TRUE(app().db.closeArea(booking::daybookArea(d)).ok());
        return out;
    }
};

// The treasurer typed the receipt's VAT code 2 (9 %) over the code 4 (21 %) that account 4000
// brought, and the VAT showed 9.00; passing the account again on his way back set code 4 over
// his and the save stored 18.92, telling nothing. A field passed unchanged, with any key,
// changes nothing he typed, in every cash and bank daybook; another account typed over 4000
// brings its own code along.
TEST_F(BookedVat, AVatCodeTypedByHandStaysWhenTheAccountIsPassedUnchanged) {
    const int up4 = Key::Up, enter = Key::Enter, pgDn = Key::PgDn;
    struct Line {
        const char* account;     // typed, or "" where kept with Enter
        const char* amount;
        std::vector<int> after;  // from the VAT amount, after code 2 was typed, to the question
        const char* typedOver;   // typed into the account on the way back, or nullptr
    };
    const Line way[] = {
        {"4000", "109", {up4, up4, up4, up4, enter, pgDn}, nullptr},                                    // Up to the account, Enter, PgDn
        {"4000", "109", {up4, up4, up4, up4, up4, enter, enter, enter, enter, enter, enter}, nullptr},  // Enter through
        {"4000", "109", {up4, up4, up4, up4, up4, pgDn}, nullptr},                                      // Up to the date, PgDn
        {"", "50", {up4, up4, up4, up4, enter, pgDn}, nullptr},                                         // the account kept
        {"", "109", {up4, up4, up4, up4}, "7000"},                                                      // another account typed
    };
    ASSERT_TRUE(setFinanceRights(app(), true));
    becomeUser(8);
    for (int d = 0; d < booking::kDaybooks; ++d) {
        if (booking::isMemorial(d)) continue;  // the account brings no VAT code there
        SCOPED_TRACE(d);
        con().type("2");  // "Boeken"
        password("acht");
        con().keys({'1', static_cast<int>('0' + d), '3'});  // Invoeren boekingen, the daybook, no search
        con().keys({Key::Enter});                            // voucher 1 proposed
        con().type("J");                                     // "Is dit boekingstuknummer juist"
        for (std::size_t n = 0; n < std::size(way); ++n) {
            const Line& line = way[n];
            con().keys({Key::Enter});  // today's date, or the date kept
            for (const std::string& typed : {std::string(line.account), "H" + std::to_string(n + 1), std::string(line.amount)}) {
                con().type(typed);
                con().keys({Key::Enter});
            }
            con().type("2");
            con().keys({Key::Enter});  // code 2 by hand: the VAT shows 9.00 (4.13 of 50)
            for (int key : line.after) con().keys({key});
            if (line.typedOver) {
                con().type(line.typedOver);
                con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // on to the end
            }
            con().type("J");
        }
        con().keys({Key::Esc, Key::Esc, Key::Esc});  // the form, the daybooks, the booking menu
    }
    con().keys({Key::Esc});  // the finance menu
    GRB(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    for (int d = 0; d < booking::kDaybooks; ++d) {
        if (booking::isMemorial(d)) continue;
        EXPECT_EQ(daybookLines(d), (std::vector<std::string>{"4000|H1|109.00|2|9.00", "4000|H2|109.00|2|9.00",
                                                             "4000|H3|109.00|2|9.00", "4000|H4|50.00|2|4.13",
                                                             "7000|H5|109.00|1|18.92"}))
            << d;
    }
}

// The second line on an account, its date and account kept with Enter, was stored with a blank
// VAT code and VAT 0.00, and so was a line on the same account typed again: the VAT return came
// out short, and the next line's date went into the VAT amount of a line that took one Enter
// less.
TEST_F(BookedVat, EveryLineCarriesItsAccountsVatIntoTheVatReturn) {
    con().keys({'1', '1', '3'});  // Invoeren boekingen, daybook 1, without automatic search
    con().keys({Key::Enter});     // voucher 1 proposed
    con().type("J");              // "Is dit boekingstuknummer juist"
    bookLine("281226", "7000", "L1", "10");
    bookLine("", "", "L2", "20");      // date and account kept
    bookLine("", "7000", "L3", "30");  // the same account typed again
    bookLine("", "4000", "L4", "40");
    bookLine("", "7000", "L5", "50");
    con().keys({Key::Esc, Key::Esc, Key::Esc});  // the form, the daybooks, the booking menu
    GRBb(app(), {});
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(daybookLines(), (std::vector<std::string>{"7000|L1|10.00|1|1.74", "7000|L2|20.00|1|3.47",
                                                        "7000|L3|30.00|1|5.21", "4000|L4|40.00|4|6.94",
                                                        "7000|L5|50.00|1|8.68"}));

    con().keys({Key::Enter});  // the backup question
    con().type("1");           // daybook 1
    con().type("N");           // no report
    con().keys({Key::Enter});
    con().type("J");  // "Zijn deze gegevens juist"
    con().keys({Key::Esc});
    GRBc(app());
    EXPECT_TRUE(daybookLines().empty()) << "posted";

    report('1', "12", "2026", "12", "2026");
    menu();
    const auto docs = testsupport::readDocuments({rtf("BTW Overzicht voor BTW-aangifte periode 12-2026 tm 12-2026")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& vatReturn = docs[0].text;
    EXPECT_THAT(vatReturn, ContainsRegex("Berekening afdracht BTW periode 12/2026"));
    EXPECT_THAT(lineStarting(vatReturn, "Geboekte BTW over de opbrengsten"), ::testing::EndsWith(" 7"));
    EXPECT_THAT(lineStarting(vatReturn, "Geboekte BTW voorheffing"), ::testing::EndsWith(" -19"));
    EXPECT_THAT(lineStarting(vatReturn, "Te betalen"), ::testing::EndsWith(" 26"));
    // Codes 1 (1.74 + 3.47 + 5.21 + 8.68) and 4, all with their code.
    EXPECT_THAT(lineStarting(vatReturn, "1941"), ContainsRegex("-19\\.10 +0\\.00 +-19\\.10")) << vatReturn;
    EXPECT_THAT(lineStarting(vatReturn, "1944"), ContainsRegex(" 6\\.94 +0\\.00 +6\\.94")) << vatReturn;
}

}  // namespace
}  // namespace zandor::testing
