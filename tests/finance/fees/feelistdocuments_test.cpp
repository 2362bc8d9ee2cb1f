// The three fee overviews as a word processor shows them: they open, on the paper they were
// made for, with their text, accented names and the euro sign as typed.
#include "feelists_fixture.hpp"
#include "platform/text/cp850.hpp"
#include "support/libreoffice.hpp"

namespace zandor::feeliststest {
namespace {

using FeeListDocuments = FeeListTest;
using testsupport::PageSize;

TEST_F(FeeListDocuments, OpenOnTheirPaperWithTheirText) {
    // The table holds code page 850 bytes, while the document is read back as UTF-8, so the ë must
    // survive the conversion on the way out.
    exhibitor("12", utf8ToCp850("Vriës, J. de"), "Ede");
    exhibitor("3", "Bakker, A.", "Putten");
    fee("12", "VRIES", {"20.00", "5.00", "0", "10.00"}, "35.00");
    fee("3", "BAKKER", {"7.50", "0", "0", "4.00"}, "11.50");
    // Name order, and zero mark 1, which prints a zero column as "0,00".
    enter("N");
    enter("1");
    acceptAndFinish();
    con().keys({Key::Enter});  // the tip
    GRBaaca(app());
    acceptAndFinish();
    con().keys({Key::Enter});  // "Klaar!"
    GRBaacb(app());
    enter("I");
    // Column 4, Ereprijzen, in the layout with every address field; the minimum of 1 lets both
    // 10.00 and 4.00 through.
    enter("4");
    enter("A");
    enter("1");
    acceptAndFinish();
    GRBaace(app());
    // A key left over from one list would be read by the next, so an empty queue shows that each
    // took just its own.
    EXPECT_EQ(con().pendingKeys(), 0u);

    const auto docs = testsupport::readDocuments({path("FIN Specificatie inschrijfgelden"),
                                                  path("FIN Totaallijst inschrijfgeld"),
                                                  path("FIN overzicht specifieke kolom Ereprijzen")});
    // Stops here on failure, because the checks below index the first page without looking whether
    // there is one.
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;
    const auto& [breakdown, totals, column] = std::tie(docs[0], docs[1], docs[2]);
    EXPECT_TRUE(breakdown.pageSizes[0].is(PageSize::A4Landscape())) << breakdown.pageSizes[0];
    EXPECT_THAT(breakdown.text, HasSubstr("Inschrijfgelden (uitgesplitst)"));
    EXPECT_THAT(breakdown.text, HasSubstr("Kleindiershow 2026"));
    EXPECT_THAT(breakdown.text, HasSubstr("Vriës, J. de"));
    // Amounts are written with a point, so the comma can only come from the zero mark.
    EXPECT_THAT(breakdown.text, HasSubstr("0,00"));
    // The grand total stands under the records' totals, right-aligned with them.
    const auto rightOf = [&breakdown](const std::string& text) {
        for (const auto& line : breakdown.lines[0])
            if (line.text == text) return line.area.right();
        // FAIL() and ASSERT_ return void and cannot be used in a lambda that returns a number. Two
        // missing texts would both give 0.0 and compare as aligned, but the test has failed by
        // then.
        ADD_FAILURE() << text << " is not on the page";
        return 0.0;
    };
    EXPECT_NEAR(rightOf("46.50"), rightOf("35.00"), 1.0);
    EXPECT_NEAR(rightOf("27.50"), rightOf("20.00"), 1.0);
    EXPECT_TRUE(totals.pageSizes[0].is(PageSize::A4Landscape())) << totals.pageSizes[0];
    EXPECT_THAT(totals.text, HasSubstr("Totaal inschrijfgeld"));
    EXPECT_THAT(totals.text, HasSubstr("27.50"));
    EXPECT_THAT(totals.text, HasSubstr("14.00"));
    // The columns add up to 27.50 + 5.00 + 14.00 = 46.50, as do the records' totals, 35.00 +
    // 11.50.
    EXPECT_THAT(totals.text, Not(HasSubstr("Verschil geconstateerd")));
    EXPECT_TRUE(column.pageSizes[0].is(PageSize::A4Portrait())) << column.pageSizes[0];
    EXPECT_THAT(column.text, HasSubstr("Opgave ereprijzen"));
    EXPECT_THAT(column.text, HasSubstr("J. de Vriës"));
    EXPECT_THAT(column.text, HasSubstr("Totaalbedrag (van de selectie): € 14.00"));
}

}  // namespace
}  // namespace zandor::feeliststest
