// The list of payment origins from "Na boeken": a payment still in a daybook is listed among the
// posted ones, on the copies, and the show's own files stay as they were.
#include "../posting/semiposting_fixture.hpp"
#include "finance/receivables/receivables.hpp"
#include "support/rtf_text.hpp"
#include "support/textfolder.hpp"

namespace zandor::testing {
namespace {

using PaymentSpecAfterPosting = SemiPostingTest;

TEST_F(PaymentSpecAfterPosting, ListsThePaymentStillInADaybook) {
    app().show.aJournaalAfkorting[1] = "Bank";
    const std::string tekst = testsupport::useTextFolder(app(), folder);
    app().user.m_LockBestand = "J";  // the copy of MUT is locked: it is the copies' own
    fill(kInzArea, {{{"INZCD", "    5"}, {"NAAM", "Vijf, V."}}});
    fill(kFinArea, {{{"INZCD", "    5"}, {"NAAM", "VIJF"}, {"BEDRAG1", "20.00"}, {"TOTAAL", "20.00"},
                     {"ONVERWERK", "20.00"}}});
    fill(kMutArea, {{{"INZCD", "    5"}, {"JOURNAAL", "1"}, {"DATUM", "20261020"}, {"BEDRAG", "-4.00"},
                     {"REKNR", "1100"}}});
    line(1, "1100", "20.00", {{"INZCD", "    5"}, {"DATUM", "20261104"}});  // received
    const auto before = showFiles();

    SemiPostingReports reports;
    reports.paymentOrigins = [](App& a) { GRBadb(a); };
    con().keys({Key::Enter, '4'});                      // the preparation's message; the item
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter});  // the form; the file name; where it went
    con().keys({'0'});
    GRBv(app(), reports);
    EXPECT_EQ(con().pendingKeys(), 0u);

    const std::string rtf = testsupport::fileText(tekst + "A_FIN Betaalspecificaties inschrijfgeld.rtf");
    EXPECT_THAT(rtf, ::testing::HasSubstr("Vijf, V."));
    EXPECT_THAT(rtf, ::testing::HasSubstr("Bank\\tab 20-10-2026\\tab 4.00"));
    EXPECT_THAT(rtf, ::testing::HasSubstr("\\line \\tab \\tab \\tab \\tab \\tab \\tab Bank\\tab 04-11-2026\\tab 20.00\\tab -\\par}"));
    // Nothing is left unposted in the copy: the payment went from unposted to posted.
    EXPECT_THAT(rtf, ::testing::HasSubstr("Vijf, V.\\tab \\tab \\tab 20.00\\tab 0.00\\tab Bank"));
    EXPECT_EQ(testsupport::openGroups(rtf), 0);
    EXPECT_EQ(showFiles(), before);
    EXPECT_TRUE(tempFiles().empty());
}

}  // namespace
}  // namespace zandor::testing
