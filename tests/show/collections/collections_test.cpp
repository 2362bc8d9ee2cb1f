// The point totals per exhibitor and animal group, the overview of the marked collections and
// the collections exports, run through their forms on the catalogue's show.
#include <gmock/gmock.h>

#include <filesystem>

#include "collections_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/screen_picture.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The document checks look for pieces of raw RTF, so the helpers here build those pieces from the
// same style prefixes that the writer uses. The data set is shared because its numbers separate
// the cases: exhibitor 1 gives 94 + 92 = 186 for the best two entries and 94 + 92 + 90 = 276 for
// all three.
struct PointTotals : CollectionsTest {
    // Exhibitor 1 with three singles, exhibitor 12 (youth) with a single of exactly 1 point and
    // one of half a point, all in group 06.
    void threeAndTwo() {
        add("1", {{"PUNTEN", "90"}});
        add("2", {{"PUNTEN", "94"}});
        add("3", {{"PUNTEN", "92"}});
        add("4", {{"INZCD", "12"}, {"PUNTEN", "1"}});
        add("5", {{"INZCD", "12"}, {"PUNTEN", "0.5"}});
    }
    // The total follows directly on the style prefix, so "86.0" could not match inside "186.0".
    // The exhibitor's name goes in as given: a name with special characters must be passed in its
    // escaped form, such as "A\\\\B Vri\\'ebs \\{Jan\\}".
    std::string totalLine(const std::string& total, const std::string& exhibitor) {
        return small() + total + p().rtf_tab + exhibitor + p().rtf_eind;
    }
};

TEST_F(PointTotals, CountsAtMostNNumbersTheBestFirstOrAllOfThem) {
    threeAndTwo();
    struct Case {
        const char* maximum;
        const char* jansen;
        const char* counted;
    };
    // With a maximum of 2 the 90 of cage 1 drops out, although it was entered first; 999 lets all
    // three through. The count line is checked beside the total, so a right sum over a wrong
    // number of entries still fails.
    const Case cases[] = {{"2", "186.0", "Aantal geteld: 2"}, {"999", "276.0", "Aantal geteld: 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        // The answers go by position, and "" keeps what a field holds. Only the fourth field, the
        // maximum, differs between the runs; leaving out one of the empty strings would put it in
        // another field.
        const std::string doc = pointTotals({"", "", "", c.maximum, "", "", "", ""});
        EXPECT_THAT(doc, HasSubstr(p().rtf_regel + totalLine(c.jansen, "P. Jansen (1)")));
        EXPECT_THAT(doc, HasSubstr(RTFCONVERT(c.counted)));
        // A single of 1 point counts in both writers, one of half a point in neither.
        EXPECT_THAT(doc, HasSubstr(totalLine("1.0", "A\\\\B Vri\\'ebs \\{Jan\\} (jeugdlid) (12)")));
        EXPECT_THAT(doc, Not(HasSubstr(p().rtf_tab + "0.5" + p().rtf_tab)));
        EXPECT_THAT(doc, HasSubstr("Hoenders"));
        EXPECT_EQ(openGroups(doc), 0);
        // Checked after each run and not just at the end, so that a filter or temporary index left
        // by one run can't colour the result of the next.
        expectCatAsOpened();
    }
    // With N 2 the 90 is not printed.
    const std::string limited = pointTotals({"", "", "", "2", "", "", "", ""});
    // The tabs on both sides tie the match to a whole column; a bare "90" could also turn up
    // inside another number or a control word.
    EXPECT_THAT(limited, Not(HasSubstr(p().rtf_tab + "90" + p().rtf_tab)));
    EXPECT_THAT(limited, HasSubstr("  (max. 2 dieren)"));
}

// One limit of 2 shows both fates of a pair. Exhibitor 1 has already filled it with 97 + 96 = 193
// when 80/81 comes up, so the pair is left out of the total. Exhibitor 12 has nothing else, so 93
// + 94 = 187 counts and fills the limit by itself.
TEST_F(PointTotals, PairCountsBothAnimalsOrIsPrintedForInformation) {
    add("1", {{"PUNTEN", "95"}});
    add("2", {{"PUNTEN", "96"}});
    add("3", {{"PUNTEN", "97"}});
    add("4", {{"PUNTEN", "80/81"}});
    add("5", {{"INZCD", "12"}, {"PUNTEN", "93/94"}});
    const std::string doc = pointTotals({"", "", "", "2", "", "", "", ""});
    // Exhibitor 1: 97 and 96; 95 passed over, the pair printed but not counted.
    EXPECT_THAT(doc, HasSubstr(small() + "193.0" + p().rtf_tab + "P. Jansen (1)"));
    EXPECT_THAT(doc, Not(HasSubstr(p().rtf_tab + "95" + p().rtf_tab)));
    EXPECT_THAT(doc, HasSubstr(p().rtf_tab + "4" + p().rtf_tab + "80/81" + p().rtf_tab));
    EXPECT_THAT(doc, HasSubstr("*** Dit koppel is NIET meegeteld, afgedrukt ter info."));
    // Exhibitor 12: the pair counts both animals as two numbers.
    EXPECT_THAT(doc, HasSubstr(small() + "187.0" + p().rtf_tab + "A\\\\B"));
    EXPECT_THAT(doc, HasSubstr("Aantal geteld: 2"));
    expectCatAsOpened();
}

TEST_F(PointTotals, YouthOnlyAndOneClubChooseTheExhibitors) {
    threeAndTwo();
    // This exhibitor has an explicit "N" for youth, where exhibitor 1 has an empty field; the
    // youth run must leave out both. The club code is padded with zeros instead of blanks, so the
    // club run finds this exhibitor only if the two spellings are taken as the same club.
    exhibitor("3", "Smit, L.", {{"JEUGD", "N"}, {"SPC4", "0077"}});
    add("6", {{"INZCD", "3"}, {"PUNTEN", "91"}});
    // Youth only: exhibitor 12; the empty youth field of exhibitor 1 is no youth.
    const std::string youth = pointTotals({"", "", "", "", "N", "J", "", ""}, "verkort");
    EXPECT_THAT(youth, HasSubstr("(jeugdlid) (12)"));
    EXPECT_THAT(youth, Not(HasSubstr("Jansen")));
    EXPECT_THAT(youth, Not(HasSubstr("Smit")));
    // Club 77 typed without its blanks: exhibitor 1 ("  77") and exhibitor 3 ("0077").
    const std::string club = pointTotals({"", "", "", "", "N", "", "", "E", "77"}, "verkort");
    EXPECT_THAT(club, HasSubstr("Vereniging: Pluimvee Ede"));
    EXPECT_THAT(club, HasSubstr("Jansen"));
    EXPECT_THAT(club, HasSubstr("Smit"));
    EXPECT_THAT(club, Not(HasSubstr("(12)")));
    expectCatAsOpened();
}

// Traced with a maximum of 3: 96 and 95 make two numbers, which is still below 3, so the pair is
// let in whole and brings the count to 4. The total is 96 + 95 + 93 + 94 = 378. A check made after
// adding the pair would have refused it and printed the note that it was not counted.
TEST_F(PointTotals, NNumbersAreCountedBeforeEachNumberSoAPairMayMakeItOneMore) {
    add("1", {{"PUNTEN", "95"}});
    add("2", {{"PUNTEN", "96"}});
    add("3", {{"PUNTEN", "93/94"}});
    const std::string doc = pointTotals({"", "", "", "3"});
    EXPECT_THAT(doc, HasSubstr(small() + "378.0" + p().rtf_tab + "P. Jansen (1)"));
    EXPECT_THAT(doc, HasSubstr("Aantal geteld: 4"));
    EXPECT_THAT(doc, Not(HasSubstr("NIET meegeteld")));
}

TEST_F(PointTotals, OneCollectionMarkOrNoNumbersAtAll) {
    add("1", {{"PUNTEN", "90"}, {"MARKCOLL", "A"}});
    add("2", {{"PUNTEN", "95"}, {"MARKCOLL", "B"}});
    add("3", {{"PUNTEN", "96"}});
    // Both limits are above the number of entries, so only the mark can keep the 95 and the
    // unmarked 96 out. The exact total of 90.0 proves that neither was added.
    for (const char* maximum : {"999", "5"}) {
        SCOPED_TRACE(maximum);
        const std::string doc = pointTotals({"", "", "A", maximum});
        EXPECT_THAT(doc, HasSubstr("Collectie: A"));
        EXPECT_THAT(doc, HasSubstr(small() + "90.0" + p().rtf_tab + "P. Jansen (1)"));
        EXPECT_THAT(doc, Not(HasSubstr(p().rtf_tab + "95" + p().rtf_tab)));
    }
    // N 0 counts nothing: the group's heading alone.
    const std::string none = pointTotals({"", "", "", "0"});
    EXPECT_THAT(none, HasSubstr("Hoenders"));
    EXPECT_THAT(none, Not(HasSubstr("Jansen")));
    expectCatAsOpened();
}

TEST_F(PointTotals, FormShowsTheClubChosen) {
    // Seven times Enter passes show group, minimum, mark, maximum, perAnimal, youth and groups,
    // and stops at the clubs' question, the eighth field.
    for (int field = 1; field < 8; ++field) con().keys({Key::Enter});
    one().type("E");
    con().keys({Key::Enter});
    one().type("77");
    con().keys({Key::Up});
    // The script ends on purpose while the form is still open. The next read of a key then throws,
    // which leaves the form as the last screen shown, ready to be compared with the stored
    // picture.
    EXPECT_THROW(TTgjc(app()), ScriptExhausted);  // back at the clubs' question
    EXPECT_TRUE(testsupport::matchesPicture(con().shown().back(), "show/collections/pictures/point_totals_form"));
}

// The entry is there so that a run would have something to print: the empty text folder then comes
// from the refusal. The refused form stays open, which is why the script needs an Esc to leave it.
TEST_F(PointTotals, GroupsTypedWithoutCommasAreRefused) {
    add("1", {{"PUNTEN", "90"}});
    answer({"", "", "", "", "", "", "0506"});
    con().keys({Key::Esc});  // the groups refused: read again
    TTgjc(app());
    EXPECT_TRUE(con().showed("diergroepen van 01 t/m 18 gescheiden door komma's, zoals 01,03"));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
    expectCatAsOpened();
}

// These tests answer a form without a maximum, so the fourth answer is perAnimal here, where in
// the point totals it is the limit.
struct MarkedOverview : CollectionsTest {};

// The two collections lie on either side of the minimum of 250. A has 85 + 87 + 78 = 250.0 and
// prints, so reaching the minimum exactly is enough. B has 87 + 80.5 + 82 = 249.5 and stays out by
// half a point, which also shows that totals are not rounded before they are compared.
TEST_F(MarkedOverview, PrintsTheCollectionsThatReachTheMinimum) {
    add("1", {{"PUNTEN", "85/87"}, {"MARKCOLL", "A"}});
    add("2", {{"PUNTEN", "78"}, {"MARKCOLL", "A"}});
    add("3", {{"PUNTEN", "99"}});  // no collection
    add("4", {{"INZCD", "12"}, {"PUNTEN", "/87"}, {"MARKCOLL", "B"}});
    add("5", {{"INZCD", "12"}, {"PUNTEN", "80.5"}, {"MARKCOLL", "B"}});
    add("6", {{"INZCD", "12"}, {"PUNTEN", "82"}, {"MARKCOLL", "B"}});
    const std::string doc = markedOverview({"", "250"});
    const std::string& tab = p().rtf_tab;
    EXPECT_THAT(doc, HasSubstr(p().rtf_regel + small() + "250.0" + tab + "A" + tab + "P. Jansen (1)"));
    EXPECT_THAT(doc, Not(HasSubstr("249.5")));
    EXPECT_THAT(doc, Not(HasSubstr("(12)")));
    // The pair's line and its note; the unmarked entry is not counted.
    EXPECT_THAT(doc, HasSubstr(tab + "85/87" + tab + p().rtf_eind + small() + tab + tab + tab +
                               "Beide dieren worden geteld!"));
    EXPECT_THAT(doc, Not(HasSubstr(tab + "99" + tab)));
    // With minimum 0 the other collection prints; "/87" adds 87 without a note.
    const std::string all = markedOverview({"", "0", "B", "N"}, "verkort");
    EXPECT_THAT(all, HasSubstr(small() + "249.5" + tab + "B" + tab));
    EXPECT_THAT(all, Not(HasSubstr("Jansen")));
    EXPECT_THAT(all, Not(HasSubstr("Beide dieren")));
    EXPECT_EQ(openGroups(all), 0);
    expectCatAsOpened();
}

TEST_F(MarkedOverview, CatInUseByAnotherWorkstationWritesNothing) {
    add("1", {{"PUNTEN", "90"}, {"MARKCOLL", "A"}});
    app().user.m_LockBestand = Session::ja;
    auto other = another();
    ASSERT_TRUE(TTgOpenDbf(other->app));
    // One record held by the second workstation is enough to stop the run. The lock belongs to
    // `other`, which must therefore stay in scope until the run is over.
    ASSERT_TRUE(other->app.db.area(kCatArea).lockRecord(1).ok());
    answer({});
    con().keys({'J', Key::Enter, kLater, Key::Enter});  // right; the name; the message that the table is in use
    TTgjd(app());
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
    // The refused run must not keep a lock of its own, or it would in turn hold up the other
    // workstations.
    EXPECT_FALSE(cat().fileLocked());
    expectCatAsOpened();
}

TEST_F(MarkedOverview, BrokenOffTheDocumentIsClosedWithWhatWasWritten) {
    add("1", {{"PUNTEN", "90"}, {"MARKCOLL", "A"}});
    add("2", {{"INZCD", "12"}, {"PUNTEN", "91"}, {"MARKCOLL", "A"}});
    answer({});
    // Right; the file name; Esc during the run, then yes to stopping; the message.
    con().keys({'J', Key::Enter, Key::Esc, kLater, 'J', Key::Enter});
    TTgjd(app());
    EXPECT_TRUE(con().showed("Wilt u stoppen met aanmaken overzicht collectie"));
    EXPECT_TRUE(con().showedReading("bevat de collecties tot het moment van afbreken."));
    // The document exists and has its title, but no exhibitor: the run stopped before the first
    // collection was written. The groups must balance all the same, since a word processor has to
    // open what is left.
    const std::string doc = readDocument("T_Collectie Overzicht uitgebreid.rtf");
    EXPECT_THAT(doc, HasSubstr("Overzicht collecties"));
    EXPECT_THAT(doc, Not(HasSubstr("Jansen")));
    EXPECT_EQ(openGroups(doc), 0);
    expectCatAsOpened();
}

TEST_F(MarkedOverview, LibreOfficeShowsTheOverviewAndTheTotals) {
    add("1", {{"PUNTEN", "93/95"}, {"MARKCOLL", "A"}});
    // The cage number and the mark consist largely of characters that steer RTF. Written without
    // escaping, the braces would open or close groups and the backslash would start a control
    // word, so the text would vanish from what LibreOffice shows.
    add("{2}\\", {{"INZCD", "12"}, {"PUNTEN", "91"}, {"MARKCOLL", "}"}});
    const std::string overview = tekst + "T_Collectie Overzicht uitgebreid.rtf";
    const std::string totals = tekst + "T_Collectie Teloverzicht uitgebreid.rtf";
    (void)markedOverview({});
    (void)pointTotals({});
    // The results come in the order of the names passed: docs[0] is the overview, docs[1] the
    // totals.
    auto docs = testsupport::readDocuments({overview, totals});
    for (const auto& doc : docs) {
        ASSERT_TRUE(doc.opened) << doc.problem;
        EXPECT_TRUE(doc.pageSizes[0].is(testsupport::PageSize::A4Portrait()));
        EXPECT_NE(doc.text.find("A\\B Vri\u00ebs {Jan} (jeugdlid) (12)"), std::string::npos) << doc.text;
        EXPECT_NE(doc.text.find("{2}\\"), std::string::npos);
    }
    EXPECT_NE(docs[0].text.find("Overzicht collecties"), std::string::npos);
    // Both animals of the pair 93/95 count: 93 + 95 = 188.
    EXPECT_NE(docs[0].text.find("188.0"), std::string::npos);
    EXPECT_NE(docs[0].text.find("Beide dieren worden geteld!"), std::string::npos);
    EXPECT_NE(docs[1].text.find("Overzicht punten alle nummers"), std::string::npos);
}

// The exports are checked in two ways. The workbook, read by LibreOffice, shows formatted values
// such as "96.0"; exportRows reads the table behind it, where the same kind of value is "93".
struct CollectionExports : CollectionsTest {};

TEST_F(CollectionExports, ExtendedExportGivesAPairTwoRows) {
    add("1", {{"PUNTEN", "96/97"}, {"MARKCOLL", "A"}, {"PRED", "U1"}});
    add("2", {{"PUNTEN", "100"}, {"INZCD", "12"}});
    add("3", {});
    acceptFile();
    EXPECT_TRUE(TTgjea(app(), true, " alles"));
    auto books = testsupport::readWorkbooks({workbook("Collecties export alles")});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    // One heading row and four entry rows: two for the pair in cage 1, one for cage 2, and one for
    // cage 3, which has no points and is still exported with 0.0.
    ASSERT_EQ(cells.size(), 5u);
    ASSERT_EQ(cells[0].size(), 24u);
    EXPECT_EQ(cells[0][4], "Punten");
    EXPECT_EQ(cells[0][8], "Vari\u00ebteit");
    const char* points[] = {"96.0", "97.0", "100.0", "0.0"};
    for (std::size_t row = 1; row <= 4; ++row) EXPECT_EQ(cells[row][4], points[row - 1]) << row;
    EXPECT_EQ(cells[1][1], "1");
    EXPECT_EQ(cells[2][1], "1");
    // The entry's "U1" arrives in the export as "U".
    EXPECT_EQ(cells[1][3], "U");
    EXPECT_EQ(cells[1][14], "J. de Vries (A)");
    // A workbook takes the name as plain text, so the RTF escapes seen in the documents must not
    // appear here.
    EXPECT_EQ(cells[3][15], "A\\B Vri\u00ebs {Jan}");
    expectCatAsOpened();
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
}

// The marked entries are exported first, so a filter left on by that run would show in the second:
// it must have four rows, one each for cages 1 and 2 and two for the pair in cage 3.
TEST_F(CollectionExports, MenuExportsTheMarkedEntriesThenAllOfThem) {
    add("1", {{"MARKCOLL", "A"}});
    add("2", {});
    add("3", {{"PUNTEN", "90/91"}, {"MARKCOLL", "B"}});
    con().keys({'2'});
    acceptFile();
    con().keys({'1'});
    acceptFile();
    con().keys({Key::Esc});
    TTgje(app());
    EXPECT_THAT(exportRows("Collecties export alleen collecties", {"KOOI", "PUNTEN"}),
                ::testing::ElementsAre("1|0", "3|90", "3|91"));
    EXPECT_EQ(exportRows("Collecties export alles", {"KOOI"}).size(), 4u);
    EXPECT_TRUE(std::filesystem::exists(workbook("Collecties export alles")));
    expectCatAsOpened();
}

// A suite of its own: LibreOffice reads its workbook.
struct ShortCollectionExport : CollectionsTest {};

TEST_F(ShortCollectionExport, HasTheFirstNNumbersOfEachCollection) {
    // The list counts from zero, so group 06 is at index 5.
    app().show.aCatKoppel[5] = "J";  // group 06 shows pairs: the better animal counts
    add("1", {{"PUNTEN", "93/95"}, {"MARKCOLL", "A"}, {"PRED", "ZG"}});
    add("2", {{"PUNTEN", "90"}, {"MARKCOLL", "A"}});
    add("3", {{"PUNTEN", "97"}, {"MARKCOLL", "A"}});  // the third number of N 2: not exported
    add("4", {{"INZCD", "12"}, {"PUNTEN", "88"}, {"MARKCOLL", "A"}});
    add("5", {{"INZCD", "12"}, {"PUNTEN", "99"}});  // no collection
    // Groups (two: no breed asked), clubs, youth and collection as proposed; 2 numbers; right;
    // cage numbers given.
    answer({"", "", "", "", "2"});
    con().keys({'J', 'J'});
    acceptFile();
    TTgjeb(app());
    auto books = testsupport::readWorkbooks({workbook("Collectie Export verkort")});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 3u);
    // Eleven columns describe the exhibitor and the collection; each number then adds four: cage,
    // points, predicate and class. For 2 numbers that is 11 + 2 x 4 = 19, with the second number
    // starting at column 15.
    ASSERT_EQ(cells[0].size(), 19u) << testing::PrintToString(cells);
    EXPECT_EQ(cells[0][0], "PUNTEN");
    EXPECT_EQ(cells[0][18], "KLAS2");
    // Finds a row by the exhibitor's code in column 4, so the checks don't depend on the order of
    // the rows. An unknown code gives an empty row, which the size check after each call stops
    // before a column is read.
    const auto row = [&cells](const std::string& code) {
        for (const auto& r : cells)
            if (r.size() > 4 && r[4] == code) return r;
        return std::vector<std::string>{};
    };
    const auto jansen = row("1");
    ASSERT_EQ(jansen.size(), 19u);
    // The better animal of 93/95 plus the 90 of cage 2: 95 + 90 = 185. The 97 of cage 3 is higher
    // than the 90 but stays out, because the numbers are taken in order and not best first, unlike
    // in the point totals.
    EXPECT_EQ(jansen[0], "185.0");
    EXPECT_EQ(jansen[5], "Jansen, P.");
    EXPECT_EQ(jansen[11], "    1");
    // The cage keeps its leading blanks in the workbook.
    EXPECT_EQ(jansen[12], "95.0");
    EXPECT_EQ(jansen[13], "ZG");
    EXPECT_EQ(jansen[14], "OH");
    EXPECT_EQ(jansen[16], "90.0");
    const auto vries = row("12");
    ASSERT_EQ(vries.size(), 19u);
    EXPECT_EQ(vries[0], "88.0");
    EXPECT_EQ(vries[10], "J");
    // With one entry, the cage and predicate of the second number stay empty.
    EXPECT_EQ(vries[15], "");
    EXPECT_EQ(vries[17], "");
    expectCatAsOpened();
}

// Each entry but cage 2 fails exactly one condition: cage 1 is not of a youth member, cage 3 is of
// another breed and cage 4 is in another collection.
TEST_F(CollectionExports, ShortExportOfOneBreedAndTheYouth) {
    add("1", {{"MARKCOLL", "A"}, {"PUNTEN", "90"}});
    add("2", {{"INZCD", "12"}, {"MARKCOLL", "A"}, {"PUNTEN", "91"}});
    add("3", {{"INZCD", "12"}, {"MARKCOLL", "A"}, {"RASCD", "06   2"}, {"PUNTEN", "92"}});
    add("4", {{"INZCD", "12"}, {"MARKCOLL", "B"}, {"PUNTEN", "93"}});
    // Group 06 alone, one breed (code 1), youth only, collection A.
    answer({"06", "E", "", "J", "A", "1"});
    con().keys({'J', 'J'});
    acceptFile();
    TTgjeb(app());
    EXPECT_THAT(exportRows("Collectie Export verkort", {"CODE", "COLLECTIE", "PUNTEN", "KOOI1", "KOOI2"}),
                ::testing::ElementsAre("12|A|91|2|"));
    expectCatAsOpened();
}

TEST_F(CollectionExports, ShortExportCountsThePairsBetterAnimalWhereTheCatalogueShowsPairs) {
    add("1", {{"PUNTEN", "93/95"}, {"MARKCOLL", "A"}});
    add("2", {{"PUNTEN", "/95"}, {"MARKCOLL", "A"}});
    add("3", {{"PUNTEN", ""}, {"MARKCOLL", "A"}});
    struct Case {
        const char* pairs;
        const char* row;
    };
    // Where pairs are shown the better animal counts: 95 for "93/95", 95 for "/95" and 0 for the
    // empty score, together 190. Otherwise the first animal's score counts, and "/95" has none, so
    // the total is 93 + 0 + 0.
    const Case cases[] = {{"J", "190|95|95|0"}, {"N", "93|93|0|0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pairs);
        app().show.aCatKoppel[5] = c.pairs;
        answer({});
        con().keys({'J', 'J'});
        acceptFile();
        TTgjeb(app());
        EXPECT_THAT(exportRows("Collectie Export verkort", {"PUNTEN", "PUNT1", "PUNT2", "PUNT3"}),
                    ::testing::ElementsAre(c.row));
        expectCatAsOpened();
    }
}

// Unlike the overview, which keeps what was written so far, a broken-off export returns false and
// leaves nothing in the text folder, neither workbook nor table.
TEST_F(CollectionExports, ExportBrokenOffLeavesNoFile) {
    add("1", {{"PUNTEN", "93/95"}});
    con().keys({Key::Enter, Key::Esc, kLater, 'J', Key::Enter});  // the file name; Esc and yes to stopping
    EXPECT_FALSE(TTgjea(app(), true, " alles"));
    EXPECT_TRUE(con().showed("Wilt u stoppen met export catalogus"));
    EXPECT_TRUE(con().showedReading("Er is geen exportbestand gemaakt. Kies het opnieuw om het te maken."));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
    expectCatAsOpened();
}

// The two entries are of different breeds, so both exhibitors appear only if the choice of one
// breed is really dropped. If it stayed, the form would still ask for a code and the remaining
// keys would land in the wrong questions.
TEST_F(CollectionExports, ShortExportAsksOneBreedOnlyOfOneGroup) {
    add("1", {{"MARKCOLL", "A"}});
    add("2", {{"MARKCOLL", "A"}, {"RASCD", "06   2"}, {"INZCD", "12"}});
    // Group 06 and one breed; back to the groups, a second added: the breed question goes
    // back to all breeds and the breed's code is not asked.
    one().type("06");
    con().keys({Key::Enter});
    one().type("E");
    con().keys({Key::Up});
    one().type("05,06");
    con().keys({Key::Enter, Key::PgDn, 'J', 'J'});
    acceptFile();
    TTgjeb(app());
    EXPECT_THAT(exportRows("Collectie Export verkort", {"CODE"}), ::testing::ElementsAre("1", "12"));
    expectCatAsOpened();
}

// The entry has no collection mark and is exported all the same; the pair again gives two rows
// with the same cage.
TEST_F(CollectionExports, XtalExportHasItsOwnName) {
    add("1", {{"PUNTEN", "93/95"}});
    acceptFile();
    EXPECT_TRUE(TTgjea(app(), false));
    EXPECT_TRUE(con().showed("Export info Xtallen"));
    EXPECT_THAT(exportRows("Catalogus export X-tallen", {"KOOI", "PUNTEN"}), ::testing::ElementsAre("1|93", "1|95"));
    expectCatAsOpened();
}

struct CollectionsMenu : CollectionsTest {};

// The unmarked entry is of another breed, so the breed's name alone tells whether it slipped
// through. All keys are queued before the menu starts, because browse and catalogue run within one
// call; the screen is checked for the first and the document for the second.
TEST_F(CollectionsMenu, BrowseAndCatalogueShowOnlyTheMarkedEntries) {
    add("1", {{"MARKCOLL", "A"}});
    add("2", {{"RASCD", "06   2"}});
    // Browse in cage order, the search accepted, then left (back to the search, out of it, out
    // of the order menu); then the catalogue of model 7 as proposed.
    con().keys({'1', '3', Key::PgDn, Key::Esc, Key::Esc, Key::Esc});
    con().keys({'2', Key::PgDn, 'J', 'J', Key::Enter, kLater, Key::Enter, Key::Esc, Key::Esc});
    TTgj(app());
    EXPECT_TRUE(con().showed("Wyandotte"));
    EXPECT_FALSE(con().showed("Barnevelder"));
    const std::string doc = readDocument("T_" + catalogueTitle(7) + ".rtf");
    EXPECT_THAT(doc, HasSubstr("Wyandotte"));
    EXPECT_THAT(doc, Not(HasSubstr("Barnevelder")));
    expectCatAsOpened();
}

}  // namespace
}  // namespace zandor::showtest
