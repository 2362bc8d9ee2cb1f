// The VAT return: the period over a year end, the amount to pay or to be refunded, the
// breakdown per VAT account, a break-off, and the return of "Na boeken" over the copies
// with the lines not yet posted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "vat_fixture.hpp"

namespace zandor::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class VatReturn : public VatReportsTest {};

TEST_F(VatReturn, APeriodOverTheYearEndCountsItsMonthsOnlyAndSaysWhatIsDue) {
    mutations({mutation("1944", "20241015", "-50.00"),            // before the period
               mutation("1944", "20241115", "-315.00", "4", "-315.00"),
               mutation("1941", "20250110", "126.00", "1", "126.00"),
               mutation("1941", "20250301", "30.00"),             // after the period
               mutation("1944", "", "-40.00", "4", "-40.00"),     // without a date
               mutation("8000", "20241115", "-1500.00", "4", "-315.00")});
    report('1', "11", "2024", "2", "2025");
    report('1', "1", "2025", "3", "2025");
    menu();
    const auto docs = testsupport::readDocuments({rtf("BTW Overzicht voor BTW-aangifte periode 11-2024 tm 2-2025"),
                                                  rtf("BTW Overzicht voor BTW-aangifte periode 1-2025 tm 3-2025")});
    for (const auto& d : docs) ASSERT_TRUE(d.opened) << d.problem;
    const std::string& due = docs[0].text;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    EXPECT_THAT(due, ::testing::ContainsRegex("Berekening afdracht BTW periode 11/2024 t/m\\s+2/2025"));
    EXPECT_THAT(due, HasSubstr("Kleindierenshow 2026 te Zandvoort"));
    EXPECT_THAT(lineStarting(due, "Geboekte BTW over de opbrengsten"), HasSubstr(" 315"));
    EXPECT_THAT(lineStarting(due, "Geboekte BTW voorheffing"), HasSubstr(" 126"));
    EXPECT_THAT(lineStarting(due, "Te betalen"), HasSubstr(" 189"));
    EXPECT_THAT(due, Not(HasSubstr("Teruggave")));
    // 1944: 315.00 with a code, nothing without; 1941: 126.00 with a code.
    EXPECT_THAT(lineStarting(due, "1944"), ::testing::ContainsRegex("315\\.00 +0\\.00 +315\\.00"));
    EXPECT_THAT(lineStarting(due, "1941"), ::testing::ContainsRegex("126\\.00 +0\\.00 +126\\.00"));
    EXPECT_THAT(lineStarting(due, "1945"), ::testing::ContainsRegex("0\\.00 +0\\.00 +0\\.00"));
    EXPECT_THAT(due, Not(HasSubstr("50.00")));
    EXPECT_THAT(due, Not(HasSubstr("40.00")));
    // More input VAT than output VAT: a refund, shown negative; the uncoded amount in its column.
    const std::string& refund = docs[1].text;
    EXPECT_THAT(lineStarting(refund, "Teruggave"), HasSubstr("-156"));
    EXPECT_THAT(lineStarting(refund, "1941"), ::testing::ContainsRegex("126\\.00 +30\\.00 +156\\.00"));
}

TEST_F(VatReturn, WholeUnitsAreRoundedAfterAddingUpAndEqualSidesMeanNothingToPay) {
    // Output 100.50 + 0.20 = 100.70 -> 101; input 100.60 -> 101: nothing to pay.
    mutations({mutation("1944", "20260301", "-100.50", "4", "-100.50"), mutation("1945", "20260302", "-0.20"),
               mutation("1942", "20260303", "100.60", "2", "100.60")});
    report('1', "3", "2026", "3", "2026");
    menu();
    const auto docs = testsupport::readDocuments({rtf("BTW Overzicht voor BTW-aangifte periode 3-2026 tm 3-2026")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_THAT(lineStarting(docs[0].text, "Geboekte BTW over de opbrengsten"), HasSubstr(" 101"));
    EXPECT_THAT(lineStarting(docs[0].text, "Geboekte BTW voorheffing"), HasSubstr(" 101"));
    EXPECT_THAT(lineStarting(docs[0].text, "Te betalen"), ::testing::EndsWith(" 0"));
    EXPECT_THAT(lineStarting(docs[0].text, "1945"), HasSubstr("0.20"));
}

TEST_F(VatReturn, ABreakOffLeavesNoFileAndSaysSo) {
    mutations({mutation("1944", "20260301", "-10.00", "4", "-10.00")});
    con().keysOnlyForWaits(false);  // the run sees the Esc typed ahead
    con().keys({'1'});
    period("1", "2026", "12", "2026");
    con().type("J");
    con().keys({Key::Enter, Key::Esc, 'J', Key::Enter});  // the name; Esc and stop; the message
    menu();
    EXPECT_TRUE(con().showed("Afgebroken: er is geen overzicht voor de BTW-aangifte gemaakt."));
    EXPECT_FALSE(std::filesystem::exists(rtf("BTW Overzicht voor BTW-aangifte periode 1-2026 tm 12-2026")));
}

TEST_F(VatReturn, NaBoekenIncludesTheLinesNotYetPostedFromTheCopies) {
    mutations({mutation("1944", "20261103", "-100.00", "4", "-100.00")});
    line(0, "1941", "-40.00");  // not yet posted: 40.00 on the account
    const auto before = showFiles();
    // The preparation's message, the return over the year, then Einde of "Na boeken" and of the
    // finance menu.
    con().keys({'3', Key::Enter, '5'});
    period("1", "2026", "12", "2026");
    con().type("J");
    con().keys({Key::Enter, Key::Enter, '0', '0'});
    GRB(app());
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    const auto docs = testsupport::readDocuments({rtf("BTW Overzicht voor BTW-aangifte periode 1-2026 tm 12-2026")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_THAT(lineStarting(docs[0].text, "1941"), ::testing::ContainsRegex("0\\.00 +40\\.00 +40\\.00"));
    EXPECT_THAT(lineStarting(docs[0].text, "Te betalen"), HasSubstr(" 60"));
    EXPECT_EQ(showFiles(), before);  // the show's own files only read
    EXPECT_TRUE(tempFiles().empty());
}

}  // namespace
}  // namespace zandor::testing
