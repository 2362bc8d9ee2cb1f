// The printed trial balance as a word processor shows it: which accounts are listed, a credit
// balance under "Credit" and negative under "Saldo", the optional columns and the totals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "balance_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class PrintedTrialBalance : public BalanceTest {
protected:
    void SetUp() override {
        BalanceTest::SetUp();
        account("1000", "BEDRAGLJ", "250.00");
        account("1100", "BEDRAGVJ", "12.50");
        account("4000", "BEDRAGLJ", "110.25");
        account("8000", "BEDRAGLJ", "-360.25");
    }
    // The form answered (empty: as proposed), confirmed, the file name as offered.
    void print(std::initializer_list<const char*> answers) {
        con().keys({'2'});
        if (answers.size() == 0) con().keys({Key::PgDn});
        for (const char* a : answers) {
            con().type(a);
            con().keys({Key::Enter});
        }
        con().type("J");
        con().keys({Key::Enter, Key::Enter});
        balanceMenu({});
    }
    std::string document() { return rtf("GRB Saldibalans"); }
    // The right edge of the first run of text `text` on page 1.
    static double rightOf(const testsupport::ReadDocument& doc, const std::string& text) {
        for (const auto& line : doc.lines[0])
            if (line.text == text) return line.area.right();
        ADD_FAILURE() << "no text " << text;
        return -100;
    }
};

TEST_F(PrintedTrialBalance, TheAccountsWithAmountsTheSidesAndTheTotals) {
    print({});
    const std::string extended = app().user.m_map_tekst + "extended.rtf";
    std::filesystem::rename(document(), extended);
    print({"N", "N", "J"});
    const auto docs = testsupport::readDocuments({extended, document()});
    for (const auto& d : docs) ASSERT_TRUE(d.opened) << d.problem;

    const auto& doc = docs[0];
    EXPECT_TRUE(doc.pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    EXPECT_THAT(doc.text, HasSubstr("Boekjaar:"));
    EXPECT_THAT(doc.text, HasSubstr("Bedrag2025"));
    EXPECT_THAT(wordsOf(doc.text, "Dagboek 0"), ElementsAre("250.00", "250", "0", "0"));
    // Listed for its amount of last year only.
    EXPECT_THAT(wordsOf(doc.text, "Te ontvangen inschrijfgel"), ElementsAre("0.00", "0", "0", "13"));
    EXPECT_THAT(wordsOf(doc.text, "Huur zaal"), ElementsAre("110.25", "110", "900", "0"));
    EXPECT_THAT(wordsOf(doc.text, "Entreegelden"), ElementsAre("360.25", "-360", "0", "0"));
    EXPECT_THAT(doc.text, Not(HasSubstr("Dagboek 1")));
    EXPECT_THAT(wordsOf(doc.text, "Totaal"), ElementsAre("360.25", "360.25", "0", "900", "13"));
    // The credit balance stands under "Credit", the debit one under "Debet".
    EXPECT_LT(std::fabs(rightOf(doc, "360.25") - rightOf(doc, "Credit")), 2.0);
    EXPECT_LT(std::fabs(rightOf(doc, "250.00") - rightOf(doc, "Debet")), 2.0);

    // Without the optional columns, every account, also those without amounts.
    const auto& all = docs[1];
    EXPECT_THAT(all.text, Not(HasSubstr("Budget")));
    EXPECT_THAT(wordsOf(all.text, "Dagboek 1"), ElementsAre("0.00", "0"));
    EXPECT_THAT(wordsOf(all.text, "Entreegelden"), ElementsAre("360.25", "-360"));
    EXPECT_THAT(wordsOf(all.text, "Totaal"), ElementsAre("360.25", "360.25", "0"));
}

}  // namespace
}  // namespace zandor::testing
