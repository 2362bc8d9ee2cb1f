// The workbook of a code table, read back as the rebuild of the code tables reads it, and the
// export of the e-mail addresses.
#include <gmock/gmock.h>

#include "reports_fixture.hpp"

namespace zandor::basedatatest {
namespace {

using ExportRow = std::vector<std::string>;

// Keys are queued before the export runs, because the export takes them from the script while it
// is busy. Queue exactly what it asks for: a key too many shows up as a pending key at the end of
// a test.
class ExportsTest : public ReportsTest {
protected:
    // The file name as offered, and the message where the workbook went.
    void save() { con().keys({Key::Enter, Key::Enter}); }
};

// Breeds answer a question about notes first and so use confirmAndSave(); judges and countries
// need only save(). The three workbooks are read back together after the last export.
TEST_F(ExportsTest, BreedsJudgesAndCountriesKeepTheLayoutTheRebuildReads) {
    open(kRasArea);
    // RASCD holds two codes in one field: "020012" is animal group "02" followed by breed "0012".
    // The export splits them over two columns and drops the zeros of the breed only, giving "02"
    // and "12".
    append(kRasArea, {{"RASCD", "020012"}, {"RAS", "Vlaamse Reus"}, {"KOOIMAAT", "K1"}, {"GROEPCD", "  3"},
                      {"VARNODIG", "J"}, {"NOTITIE", "met notitie"}});
    // Appended second but with the lower code, so a workbook in record order would fail the row
    // checks below. It has no note either, and must still be exported after the answer N.
    append(kRasArea, {{"RASCD", "020001"}, {"RAS", "*Verborgen"}});
    answers({"N"});
    confirmAndSave();
    OHde(app(), app().db.area(kRasArea));
    open(kKeurmArea);
    // BEVOEGD2 is the second of the 18 group columns that follow ten fixed ones, so its "B" is
    // expected at index 10 + 2 - 1 = 11.
    append(kKeurmArea, {{"KEURMCD", "1005"}, {"NAAM", "Vries, J. de"}, {"LAND", "NL "}, {"BEVOEGD2", "B"}});
    save();
    OHde(app(), app().db.area(kKeurmArea));
    open(kLandArea);
    append(kLandArea, {{"LANDCD", "NL "}, {"LAND", "Nederland"}, {"TAAL", "N"}});
    save();
    OHde(app(), app().db.area(kLandArea));
    EXPECT_EQ(con().pendingKeys(), 0u);
    // The export leaves the table open for its caller.
    EXPECT_TRUE(app().db.area(kLandArea).used());

    const auto books = testsupport::readWorkbooks({app().folders.cMapImportExcel + "Rassen.xlsx",
                                                   app().folders.cMapImportExcel + "Keurmeesters.xlsx",
                                                   app().folders.cMapImportExcel + "Landen.xlsx"});
    for (const auto& book : books) ASSERT_TRUE(book.opened) << book.problem;
    const auto& breeds = books[0].cells;
    // The title row plus two breeds. This is an ASSERT because the lines below index the rows
    // directly.
    ASSERT_EQ(breeds.size(), 3u);
    EXPECT_EQ(breeds[0], (ExportRow{"Naam diergroep", "Code diergroep", "Code ras", "Naam ras", "2e Naam ras", "Kooimaat",
                              "Groep 7poskaart", "Variëteit vereist", "Notitie"}));
    // The group name is not in the breed record; it goes with the code "02" split from RASCD.
    EXPECT_EQ(breeds[1][0], "Konijnen");
    EXPECT_EQ(breeds[1][1], "02");
    EXPECT_EQ(breeds[1][2], "1");  // in code order; a hidden name is exported like any other
    EXPECT_EQ(breeds[1][3], "*Verborgen");
    EXPECT_EQ(breeds[2][2], "12");
    EXPECT_EQ(breeds[2][5], "K1");
    EXPECT_EQ(breeds[2][6], "  3");  // a code of another table stays text, as stored
    EXPECT_EQ(breeds[2][7], "J");
    EXPECT_EQ(breeds[2][8], "met notitie");

    const auto& judges = books[1].cells;
    ASSERT_EQ(judges.size(), 2u);
    ASSERT_EQ(judges[0].size(), 28u);
    // A group column is titled with its number, a space and the group name. Without a name the
    // space remains, as in "1 ", so trimming the titles would break this match.
    EXPECT_THAT(judges[0], ::testing::ElementsAreArray(
                               {"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Land", "Telefoon", "Mobiel", "E-mail",
                                "Aantekening", "1 ", "2 Konijnen", "3 ", "4 ", "5 ", "6 ", "7 ", "8 ", "9 ",
                                "10 ", "11 Sierduiven", "12 ", "13 ", "14 ", "15 ", "16 ", "17 ", "18 "}));
    EXPECT_EQ(judges[1][0], "1005");
    EXPECT_EQ(judges[1][1], "Vries, J. de");
    // Stored as "NL ": the trailing blank goes, whereas the leading blanks of "  3" in the breeds
    // are kept.
    EXPECT_EQ(judges[1][5], "NL");
    EXPECT_EQ(judges[1][11], "B");

    const auto& countries = books[2].cells;
    ASSERT_EQ(countries.size(), 2u);
    EXPECT_EQ(countries[0], (ExportRow{"Code", "Land", "Taalcode"}));
    EXPECT_EQ(countries[1], (ExportRow{"NL", "Nederland", "N"}));

    // Printed as they are, on A4 landscape: the breeds across two pages, the judges' 28
    // columns across three, each page with the titles and the first column.
    const auto printed = testsupport::readDocuments(
        {app().folders.cMapImportExcel + "Rassen.xlsx", app().folders.cMapImportExcel + "Keurmeesters.xlsx"});
    // In the order of the documents read above: the highest number of pages allowed, and the title
    // of the first column, which has to return on every page. Fewer pages also pass.
    const std::pair<std::size_t, const char*> expected[] = {{2, "Naam diergroep"}, {3, "Code"}};
    for (std::size_t i = 0; i < printed.size(); ++i) {
        ASSERT_TRUE(printed[i].opened) << printed[i].problem;
        EXPECT_LE(printed[i].pages.size(), expected[i].first) << i;
        for (std::size_t page = 0; page < printed[i].pages.size(); ++page) {
            EXPECT_TRUE(printed[i].pageSizes[page].is(testsupport::PageSize::A4Landscape())) << i << " " << page;
            EXPECT_THAT(printed[i].pages[page], ::testing::HasSubstr(expected[i].second)) << i << " " << page;
        }
    }
}

// The answer J keeps only the breed whose NOTITIE is filled. The show groups are never given a
// record, and their export asks nothing about notes, so save() is enough.
TEST_F(ExportsTest, OnlyBreedsWithANoteWhenAskedAndAnEmptyTableGivesTheTitlesOnly) {
    open(kRasArea);
    append(kRasArea, {{"RASCD", "020012"}, {"RAS", "Met"}, {"NOTITIE", "x"}});
    append(kRasArea, {{"RASCD", "020013"}, {"RAS", "Zonder"}});
    answers({"J"});
    confirmAndSave();
    OHde(app(), app().db.area(kRasArea));
    open(kSubshowArea);
    save();
    OHde(app(), app().db.area(kSubshowArea));
    const auto books = testsupport::readWorkbooks(
        {app().folders.cMapImportExcel + "Rassen.xlsx", app().folders.cMapImportExcel + "Showgroepen.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    ASSERT_EQ(books[0].cells.size(), 2u);
    EXPECT_EQ(books[0].cells[1][3], "Met");
    ASSERT_TRUE(books[1].opened) << books[1].problem;
    // No records still gives a workbook that opens, with one row.
    ASSERT_EQ(books[1].cells.size(), 1u);
    EXPECT_EQ(books[1].cells[0], (ExportRow{"Code", "Naam", "Afkorting"}));
}

class ReportsMailExportTest : public ReportsTest {
protected:
    // Three cases in one table: the records are out of code order (3, 1, 2), code 2 has no
    // address, and the address of code 3 starts with two blanks.
    void staff() {
        open(kMeewArea);
        append(kMeewArea, {{"RELACD", "   3"}, {"NAAM", "Cc"}, {"EMAIL", "  c@x.nl"}});
        append(kMeewArea, {{"RELACD", "   1"}, {"NAAM", "Aa"}, {"EMAIL", "a@x.nl"}});
        append(kMeewArea, {{"RELACD", "   2"}, {"NAAM", "Bb"}});
    }
};

TEST_F(ReportsMailExportTest, TheDocumentHoldsEachAddressFollowedBySemicolon) {
    staff();
    // The second answer picks the form: W writes the document, E in the next test the workbook.
    answers({"A", "W"});
    confirmAndSave();
    OHdm(app(), app().db.area(kMeewArea));
    EXPECT_EQ(con().pendingKeys(), 0u);
    const std::string rtf = text("Stamgegevens Medewerkers e-mailadressen");
    EXPECT_TRUE(rtf.ends_with("\\sectd a@x.nl; c@x.nl; " + app().rtf.rtf_enddoc)) << rtf;
    EXPECT_TRUE(app().db.area(kMeewArea).inOrder(kCodeOrder));
}

TEST_F(ReportsMailExportTest, TheWorkbookHasARowPerAddressAndAClubsWholeName) {
    staff();
    answers({"A", "E"});
    confirmAndSave();
    OHdm(app(), app().db.area(kMeewArea));
    // Fifty characters, to show that a long club name reaches the workbook uncut.
    const std::string longName(50, 'V');
    open(kSpcArea);
    append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", longName}, {"EMAIL", "club@x.nl"}});
    answers({"A", "E"});
    confirmAndSave();
    OHdm(app(), app().db.area(kSpcArea));
    const auto books = testsupport::readWorkbooks({file("Stamgegevens Medewerkers e-mailadressen", ".xlsx"),
                                                   file("Stamgegevens Verenigingen e-mailadressen", ".xlsx")});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    // Titles plus two rows for three staff records, as Bb has no address.
    ASSERT_EQ(books[0].cells.size(), 3u);
    EXPECT_EQ(books[0].cells[0], (ExportRow{"Code", "Naam", "E-mail"}));
    // The code is stored as "   1" and exported without its leading blanks, unlike the address in
    // the next row.
    EXPECT_EQ(books[0].cells[1], (ExportRow{"1", "Aa", "a@x.nl"}));
    EXPECT_EQ(books[0].cells[2], (ExportRow{"3", "Cc", "  c@x.nl"}));  // as stored
    ASSERT_TRUE(books[1].opened) << books[1].problem;
    ASSERT_EQ(books[1].cells.size(), 2u);
    EXPECT_EQ(books[1].cells[1], (ExportRow{"12", longName, "club@x.nl"}));
}

}  // namespace
}  // namespace zandor::basedatatest
