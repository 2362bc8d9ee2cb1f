// The debit documents as a word processor shows them: they open on the paper they were made
// for, with accented names, signs and the euro sign as typed, one letter a page.
#include "platform/text/cp850.hpp"
#include "sepadocs_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::sepadocstest {
namespace {

using SepaDocuments = SepaDocsTest;
using testsupport::PageSize;

// One run makes all three documents from the same debtors, and only then are they opened,
// together.
TEST_F(SepaDocuments, OpenOnTheirPaperWithTheirText) {
    app().show.mm_cShowSecretaris = "Jong, A. de";
    // Names are stored in code page 850, while the text read back is compared as UTF-8, so this
    // covers the conversion both ways.
    debtor({.code = "20", .name = utf8ToCp850("Vriës & Zn, J. de"), .status = "Ve", .amount = "12.50", .mandate = "E"});
    // Braces have a meaning of their own in RTF; unescaped they would vanish from the text or
    // upset its groups.
    debtor({.code = "7", .name = "Smit, K.", .status = "Vd", .amount = "7.25", .collections = "3",
            .reference = "M<7>{x}"});
    // Status "S" is in no collection file, so this debtor belongs in the leftover list only.
    debtor({.code = "11", .name = utf8ToCp850("Müller, P."), .status = "S", .amount = "15.00"});
    for (const char* answer : {"J", "J", "J", "J"}) enter(answer);
    con().keys({'J', Key::Enter, Key::Enter, Key::Enter});
    GRBacida(app());
    enter("J");
    con().keys({'J', Key::Enter, Key::Enter});
    GRBacie(app());
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter});
    GRBacidb(app(), "na");
    // A key left over would mean that a form asked less than was queued for it.
    EXPECT_EQ(con().pendingKeys(), 0u);

    const auto docs = testsupport::readDocuments(
        {path("INC Incasso specificatie"), path("INC Overzicht restant"), path("INC Brief aankondiging incasso")});
    // Stops here on a failure, since the checks below index the first page without testing for
    // one.
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;
    // The names refer to elements of docs, in the order of the paths passed above.
    const auto& [itemList, leftover, letters] = std::tie(docs[0], docs[1], docs[2]);
    EXPECT_TRUE(itemList.pageSizes[0].is(PageSize::A4Landscape())) << itemList.pageSizes[0];
    EXPECT_THAT(itemList.text, HasSubstr("Specificatie incasso-opdrachten"));
    EXPECT_THAT(itemList.text, HasSubstr("Vriës & Zn, J. de"));
    EXPECT_THAT(itemList.text, HasSubstr("M<7>{x}"));
    // 12.50 + 7.25 = 19.75; the 15.00 of the selected item stays out.
    EXPECT_THAT(itemList.text, HasSubstr("Totaal 2 opdrachten, totaalbedrag € 19.75"));
    EXPECT_THAT(itemList.text, Not(HasSubstr("Müller")));
    EXPECT_TRUE(leftover.pageSizes[0].is(PageSize::A4Landscape())) << leftover.pageSizes[0];
    EXPECT_THAT(leftover.text, HasSubstr("Restant niet-geïncasseerd"));
    EXPECT_THAT(leftover.text, HasSubstr("Müller, P."));
    EXPECT_THAT(leftover.text, HasSubstr("Totaal niet-geïncasseerd: 1 opdrachten, totaalbedrag € 15.00"));
    EXPECT_TRUE(letters.pageSizes[0].is(PageSize::A4Portrait())) << letters.pageSizes[0];
    ASSERT_EQ(letters.pages.size(), 2u);
    // Smit (code 7) precedes Vriës (code 20) although added later, and the letters put the
    // initials before the surname.
    EXPECT_THAT(letters.pages[0], HasSubstr("K. Smit"));
    EXPECT_THAT(letters.pages[1], HasSubstr("J. de Vriës & Zn"));
    EXPECT_THAT(letters.pages[1], HasSubstr("Wij incasseren op 18-12-2026 € 12.50 van bank NL91 ABNA 0417 1643 00."));
}

}  // namespace
}  // namespace zandor::sepadocstest
