// The three VAT control lists: the same months as the VAT return, the mark of list 1 at its
// limit of 2, input-VAT codes on revenue accounts in list 3, and a break-off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vat_fixture.hpp"

namespace zandor::testing {
namespace {

using ::testing::ContainsRegex;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class VatControlLists : public VatReportsTest {
protected:
    std::string list1(const std::string& period) { return rtf("BTW Controle btw-omzet periode " + period); }
    std::string list2(const std::string& period) { return rtf("BTW Controle btw-voorheffing periode " + period); }
    std::string list3(const std::string& period) {
        return rtf("BTW Controle voorheffing bij omzetrekeningen periode " + period);
    }
};

TEST_F(VatControlLists, EachListTakesTheMonthsOfThePeriodOverTheYearEnd) {
    account("4000", "BTWCD", "2");
    mutations({mutation("8000", "20241031", "-777.00", "4", "-163.17"),  // before the period
               mutation("8000", "20241115", "-1500.00", "4", "-315.00"),
               mutation("8000", "20250110", "600.00", "1", "126.00"),
               mutation("8000", "20250301", "888.00", "1", "186.48"),    // after the period
               mutation("4000", "20250115", "100.00", "2", "9.00"),
               mutation("4000", "", "444.00", "2", "44.00")});           // without a date
    report('2', "11", "2024", "2", "2025");
    report('3', "11", "2024", "2", "2025");
    report('4', "11", "2024", "2", "2025");
    menu();
    const std::string period = "11-2024 tm  2-2025";
    const auto docs = testsupport::readDocuments({list1(period), list2(period), list3(period)});
    for (const auto& d : docs) {
        ASSERT_TRUE(d.opened) << d.problem;
        for (const char* absent : {"777", "163", "888", "186", "444", "44"}) EXPECT_THAT(d.text, Not(HasSubstr(absent)));
    }
    // List 1: 1500 under code 4 with its 315, the input-VAT line of 8000 as revenue without an
    // output code (-600, VAT -126), which marks the account.
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Landscape()));
    EXPECT_THAT(docs[0].text, ContainsRegex("Controlelijst 1 BTW over opbrengsten\\s+periode 11/2024\\s+t/m\\s+2/2025"));
    EXPECT_THAT(docs[0].text, HasSubstr("Code 4/21%"));
    EXPECT_THAT(docs[0].text, HasSubstr("Code 6/6.50%"));
    EXPECT_THAT(lineStarting(docs[0].text, "8000"), ContainsRegex("Entreegelden +4 +-600 +1500 +0 +0 +900 +189 +\\*"));
    EXPECT_THAT(lineStarting(docs[0].text, "Geboekte BTW"), ContainsRegex("-126 *$"));
    EXPECT_THAT(lineStarting(docs[0].text, "Totaal opbrengst"), ContainsRegex("-600 +1500 +0 +0 +900"));
    EXPECT_THAT(lineStarting(docs[0].text, "Totaal berekende BTW"), ContainsRegex("315 +0 +0 +315"));
    EXPECT_THAT(docs[0].text, Not(HasSubstr("4000")));
    // List 2: the input VAT per account and code, with the account's own code.
    EXPECT_THAT(docs[1].text, ContainsRegex("Controlelijst 2 herkomst BTWvoorheffing\\s+periode 11/2024\\s+t/m\\s+2/2025"));
    EXPECT_THAT(lineStarting(docs[1].text, "4000"), ContainsRegex("Huur zaal +2 +0 +9 +0 +9"));
    EXPECT_THAT(lineStarting(docs[1].text, "8000"), ContainsRegex("Entreegelden +4 +126 +0 +0 +126"));
    EXPECT_THAT(lineStarting(docs[1].text, "Totaal geboekte BTW"), ContainsRegex("126 +9 +0 +135"));
    // List 3: only the revenue account, its code 1 line as base and VAT.
    EXPECT_THAT(docs[2].text, ContainsRegex("Controlelijst 3 voorheffing geboekt bij\\s+opbrengstrekeningen\\s+periode 11/2024"));
    EXPECT_THAT(lineStarting(docs[2].text, "8000"), ContainsRegex("Entreegelden +4 +600 +0 +0 +600 +126"));
    EXPECT_THAT(docs[2].text, Not(HasSubstr("Huur zaal")));
}

TEST_F(VatControlLists, ListOneMarksAnAccountWhoseVatDiffersByMoreThanTwo) {
    struct Case {
        const char* account;
        const char* vat;
        bool marked;
    };
    // Revenue 500.00 under code 4 at 21%: 105.00 computed.
    const Case cases[] = {{"8001", "-105.00", false}, {"8002", "-103.00", false}, {"8003", "-102.99", true}};
    std::vector<testsupport::FieldValues> lines;
    std::vector<testsupport::FieldValues> revenueAccounts;
    for (const Case& c : cases) {
        revenueAccounts.push_back({{"REKNR", c.account}, {"NAAM", "Omzet"}, {"BR", "R"}, {"BTWCD", "4"}});
        lines.push_back(mutation(c.account, "20260615", "-500.00", "4", c.vat));
    }
    fill(kRekArea, revenueAccounts);
    mutations(lines);
    report('2', "6", "2026", "6", "2026");
    menu();
    const auto docs = testsupport::readDocuments({list1(" 6-2026 tm  6-2026")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    for (const Case& c : cases) {
        const std::string line = lineStarting(docs[0].text, c.account);
        ASSERT_FALSE(line.empty()) << c.account;
        if (c.marked) EXPECT_THAT(line, EndsWith("*")) << c.account;
        else EXPECT_THAT(line, Not(HasSubstr("*"))) << c.account;
    }
    // The one marked account: booked 102.99 (103) against 105 computed, in the code 4 column.
    EXPECT_THAT(lineStarting(docs[0].text, "Geboekte BTW"), ContainsRegex("103 *$"));
    EXPECT_THAT(lineStarting(docs[0].text, "Berekende BTW"), ContainsRegex("105 *$"));
}

TEST_F(VatControlLists, ListThreeShowsInputCodesOnRevenueAccountsOnly) {
    mutations({mutation("8000", "20260301", "200.00", "2", "18.00"),
               mutation("8000", "20260302", "-300.00", "5", "-27.00"),
               mutation("4000", "20260303", "50.00", "1", "10.50")});  // not a revenue account
    report('4', "1", "2026", "12", "2026");
    menu();
    const auto docs = testsupport::readDocuments({list3(" 1-2026 tm 12-2026")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(text, HasSubstr("Code 2/9%"));
    EXPECT_THAT(lineStarting(text, "8000"), ContainsRegex("Entreegelden +4 +0 +200 +0 +200 +18"));
    EXPECT_THAT(text, Not(HasSubstr("300")));
    EXPECT_THAT(text, Not(HasSubstr("4000")));
    EXPECT_THAT(lineStarting(text, "Totaal grondslag"), ContainsRegex("0 +200 +0 +200"));
    EXPECT_THAT(lineStarting(text, "Totaal berekende BTW"), ContainsRegex("0 +18 +0 +18"));
}

TEST_F(VatControlLists, ABreakOffClosesTheDocumentAndSaysSo) {
    mutations({mutation("8000", "20260301", "-100.00", "4", "-21.00")});
    con().keysOnlyForWaits(false);  // the run sees the Esc typed ahead
    con().keys({'3'});
    period("1", "2026", "12", "2026");
    con().type("J");
    con().keys({Key::Enter, Key::Esc, 'J', Key::Enter});  // the file name; Esc and stop; the message
    menu();
    EXPECT_TRUE(con().showedTogether("Afgebroken: het bestand A_BTW Controle btw-voorheffing periode",
                                     "het moment van afbreken"));
    // Broken off before its first account: the page header and the document's end.
    const std::string path = list2(" 1-2026 tm 12-2026");
    const std::string doc = testsupport::readFile(path);
    EXPECT_THAT(doc, HasSubstr("Controlelijst 2 herkomst BTWvoorheffing"));
    EXPECT_THAT(doc, Not(HasSubstr("Totaal geboekte BTW")));
    const auto docs = testsupport::readDocuments({path});
    EXPECT_TRUE(docs[0].opened) << docs[0].problem;
}

}  // namespace
}  // namespace zandor::testing
