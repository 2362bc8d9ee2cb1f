// The four lists of the base file and the judging-day preparation as a word processor shows
// them: they open, on the paper they were made for, with their text.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/preparationlists.hpp"
#include "prizelists_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::prizetest {
namespace {

using ListDocuments = PrizeListTest;
using testsupport::PageSize;

TEST_F(ListDocuments, OpenOnTheirPaperWithTheirText) {
    add(kKeurmArea, {{"KEURMCD", "  10"}, {"NAAM", "Vries, J. de"}});
    add(kKeurmArea, {{"KEURMCD", "  11"}, {"NAAM", "Bakker, P."}});
    for (const char* code : {"    1 ", "    2 "})
        add(kEpvArea, {{"EPCD", code}, {"NAAM", "Beste hoen"}, {"GROEPCD", "01"}, {"EPSOORT", "02"}, {"AFDRUK", "J"}});
    // The prizes have different judges, which gives the fill-in list its two pages. The second is
    // not awarded but under consultation with judge 10, so the page of judge 11 shows *OVERLEG*.
    add(kEpiArea, {{"EPCD", "    1 "}, {"NAAM", "Beste hoen"}, {"GROEPCD", "01"}, {"EPSOORT", "02"},
                   {"KEURMCD", "  10"}, {"TOEKEN", "J"}, {"OVERLEG", "N"}, {"UITKEREN", "J"}});
    add(kEpiArea, {{"EPCD", "    2 "}, {"NAAM", "Beste haan"}, {"GROEPCD", "01"}, {"EPSOORT", "02"},
                   {"KEURMCD", "  11"}, {"TOEKEN", "N"}, {"OVERLEG", "J"}, {"K1", "  10"}, {"UITKEREN", "N"}});
    // The tables are related anew between the pairs of lists: with 1 for the two of the base file,
    // with 2 for the two that work on the awarded prizes.
    EPRelatie(app(), 1);
    con().keys({Key::PgDn});
    acceptAndFinish();
    EPaDA(app());
    enter("C");
    enter("A");
    acceptAndFinish();
    EPaCD(app());
    EPRelatie(app(), 2);
    con().keys({Key::PgDn});
    acceptAndFinish();
    EPbd(app());
    con().keys({Key::PgDn});
    acceptAndFinish();
    EPbF(app());
    EXPECT_EQ(con().pendingKeys(), 0u);

    // Read in one go after the four runs. The order of the paths fixes the order of the results,
    // on which the names given below depend.
    const auto docs = testsupport::readDocuments(
        {tekst + "T_EP Basisbestand lijst.rtf", tekst + "T_EP Basisbestand selectie.rtf",
         tekst + "T_EP Invulijsten keurmeesters.rtf", tekst + "T_EP Lijst toegewezen aantallen voorbereiding.rtf"});
    // Stops here if a document did not open, before its first page size is asked for.
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;
    // std::tie makes a tuple of references, so these are names for the elements of `docs`, not
    // copies.
    const auto& [baseFile, selection, judges, counts] = std::tie(docs[0], docs[1], docs[2], docs[3]);
    EXPECT_TRUE(baseFile.pageSizes[0].is(PageSize::A4Landscape())) << baseFile.pageSizes[0];
    EXPECT_THAT(baseFile.text, HasSubstr("Beste hoen"));
    EXPECT_TRUE(selection.pageSizes[0].is(PageSize::A4Portrait())) << selection.pageSizes[0];
    EXPECT_THAT(selection.text, HasSubstr("Geselecteerd: 2 ereprijzen"));
    // A page per judge, each numbered from 1.
    EXPECT_TRUE(judges.pageSizes[0].is(PageSize::A4Portrait())) << judges.pageSizes[0];
    // Has to stop the test on another count, since pages[1] is read below.
    ASSERT_EQ(judges.pages.size(), 2u) << judges.text;
    EXPECT_THAT(judges.pages[0], HasSubstr("J. de Vries"));
    EXPECT_THAT(judges.pages[1], HasSubstr("P. Bakker"));
    // Without the restart of the numbering per section this page would say 2.
    EXPECT_THAT(judges.pages[1], HasSubstr("Blad: 1"));
    EXPECT_THAT(judges.pages[1], HasSubstr("*OVERLEG*"));
    EXPECT_TRUE(counts.pageSizes[0].is(PageSize::A4Landscape())) << counts.pageSizes[0];
    // The end of the line with the totals; the number before it is left open here.
    EXPECT_THAT(counts.text, HasSubstr("stuks EP)"));
}

}  // namespace
}  // namespace zandor::prizetest
