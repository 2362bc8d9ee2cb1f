// Code files and number files rebuilt from workbooks: the read-back of the base-data export,
// the stored form of every kind of cell, the refusals that leave the old file as it was, and a
// disk that fails while the new file is written.
#include <gmock/gmock.h>

#include "basedata/reports/basedatareports.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "spreadsheets_fixture.hpp"
#include "support/failing_call.hpp"

namespace zandor::spreadsheetstest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The fields of table n that a workbook carries: all but the change stamp and the two work
// flags.
std::vector<std::string> carriedFields(int n) {
    std::vector<std::string> names;
    // Leaves the table's own field order as it is, so lists read from two files of the same table
    // can be compared string by string. Upper makes the three exceptions hold however the schema
    // spells them.
    for (const FieldDef& f : showTable(n)->fields)
        if (Upper(f.name) != "CHECK" && Upper(f.name) != "AFDRUK" && Upper(f.name) != "SYSSELECT")
            names.push_back(f.name);
    return names;
}

// Fills show tables, exports them to workbooks and imports those again, so that the code file and
// the show table can be compared field by field.
class WorkbookReadBackTest : public SpreadsheetsTest {
protected:
    // The base-data export of show table n, as the user makes it: the name and folder offered.
    void exportTable(int n) {
        // Table n is opened in work area n, which is why the export below can be handed area(n).
        EXPECT_TRUE(openShowTable(app(), n, false, 0).ok());
        // Only the breeds export asks these extra questions. Their keys must be queued before the
        // two Enters that every table needs.
        if (n == kRasArea) {
            ws->con.type("N");  // every breed, not only those with a note
            ws->con.keys({Key::Enter});
            ws->con.type("J");
        }
        ws->con.keys({Key::Enter, Key::Enter});  // the file name offered, where it went
        runToEnd([&] { OHde(app(), app().db.area(n)); });
        // Closes the work areas, so that the next export and the importers do not meet a table
        // left open here.
        DBCLOSEALL(app());
    }
    // A text folder apart from the workbook folder. It has to stay empty, which shows that the
    // exports did not land there.
    std::string tekst;
};

// The export writes the workbook where the import looks, under the name the import proposes:
// the user only confirms what both offer.
TEST_F(WorkbookReadBackTest, ExportedBreedsJudgesCountriesAndShowGroupsComeBackAsTheyWereEveryRecordStamped) {
    tekst = folder + "tekst/";
    std::filesystem::create_directories(tekst);
    app().user.m_map_tekst = tekst;
    app().show.aDiergroep[1] = "Konijnen";
    app().show.aDiergroep[10] = "Sierduiven";
    // The values are chosen to be easily damaged on the way through a workbook: leading and inner
    // blanks ("02  12", "  3"), a letter outside ASCII, commas inside names, and records with most
    // fields empty.
    showTable(kRasArea, {{{{"RASCD", "02  12"}, {"RAS", "Vlaamse Reus"}, {"RAS2", "Flämischer"}, {"KOOIMAAT", "K1"},
                           {"GROEPCD", "  3"}, {"VARNODIG", "J"}, {"NOTITIE", "met notitie"}}},
                         {{{"RASCD", "111234"}, {"RAS", "Sierduif"}}}});
    showTable(kKeurmArea, {{{{"KEURMCD", " 123"}, {"NAAM", "Bos, A."}, {"BEVOEGD1", "C"}}},
                           {{{"KEURMCD", "1005"}, {"NAAM", "Vries, J. de"}, {"PLAATS", "Zandoord"}, {"LAND", "NL"},
                             {"EMAIL", "j@vries.nl"}, {"BEVOEGD2", "B"}, {"BEVOEGD11", "A"}, {"BEVOEGD18", "C"}}}});
    showTable(kLandArea, {{{{"LANDCD", "D"}, {"LAND", "Duitsland"}, {"TAAL", "D"}}},
                          {{{"LANDCD", "NL"}, {"LAND", "Nederland"}, {"TAAL", "N"}}}});
    showTable(kSubshowArea, {{{{"SUBSHOWCD", " 5"}, {"NAAM", "Jeugd"}, {"AFKORTING", "JGD"}}}});
    std::filesystem::remove_all(excel);  // made by the export
    for (int n : {kRasArea, kKeurmArea, kLandArea, kSubshowArea}) exportTable(n);
    EXPECT_TRUE(std::filesystem::exists(excel + "Showgroepen.xlsx"));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));

    // An empty name types nothing, so Enter accepts the name already in the form. The keys for all
    // four importers are queued beforehand, and since the four answers are alike, the order of the
    // importers does not matter.
    for (int i = 0; i < 4; ++i) answer("");  // the name proposed
    const std::string screens = screensOf([&] {
        SYSzaaa(app());
        SYSzaae(app());
        SYSzaaj(app());
        SYSzaai(app());
    });
    // A key left over would mean that an importer ended before it had taken its whole answer.
    EXPECT_EQ(ws->con.pendingKeys(), 0u);

    for (int n : {kRasArea, kKeurmArea, kLandArea, kSubshowArea}) {
        const std::string file = codeFilePath(app(), n);
        const std::string show = app().folders.cMapDataShow + DBFBESTAND(app(), n, 0, false);
        // Both sides are read untrimmed, so a code that moved one position within its field counts
        // as a difference.
        EXPECT_EQ(storedRecords(file, carriedFields(n)), storedRecords(show, carriedFields(n))) << file;
        // The stamp is left out of the comparison above because the import sets it anew: each
        // record must carry the present STAMP.
        EXPECT_THAT(storedRecords(file, {"CHECK"}), ::testing::Each(STAMP(app()))) << file;
    }
    // Checks against literal codes as well, because the comparison in the loop would also hold if
    // both files read as empty.
    EXPECT_THAT(storedRecords(codeFilePath(app(), kRasArea), {"RASCD"}), ElementsAre("02  12", "111234"));
    EXPECT_THAT(screens, HasSubstr("║ Klaar "));
}

// One row of a workbook and what one field of the new file holds.
struct StoredCase {
    // The label that CaseName, the name generator, works from. Labels must differ within one
    // suite, as gtest refuses duplicate test names.
    const char* name;
    WorkbookFile which;
    // Cells separated by semicolons, beginning at column A; workbook() puts the heading line above
    // it.
    const char* row;
    const char* field;
    // The whole field including its padding, because storedRecords does not trim.
    const char* stored;
};

// The fixture already brings in gtest's test base, so the parameter comes through
// WithParamInterface and not through TestWithParam.
class WorkbookCellTest : public SpreadsheetsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(WorkbookCellTest, CellBecomesTheStoredForm) {
    const StoredCase c = GetParam();
    const WorkbookRebuild outcome = rebuildFromWorkbook(app(), c.which, workbook("boek.csv", {c.row}));
    // Stops here when the rebuild failed, since there is then no new file to read. The first bad
    // row is printed only if there is one.
    ASSERT_TRUE(outcome.done) << outcome.failure << (outcome.badRows.empty() ? "" : outcome.badRows[0]);
    // ElementsAre with one value also demands that the file holds exactly one record.
    EXPECT_THAT(storedRecords(outcome.target, {c.field}), ElementsAre(c.stored));
}

// Codes are built to fixed positions: group 03 and number 45 give "03  45", the number set right
// in four places, while a variety gets two, so 01 and 5 give "01 5". Judge 123 is set right as "
// 123", but breeder number 4012 is set left as "4012 ". The amount 12,35 is stored with a point,
// as "   12.35". Blanks around " ZG " go, yet the breed's "  3" keeps its own. The long club name
// is cut after 35 characters.
INSTANTIATE_TEST_SUITE_P(
    Cells, WorkbookCellTest,
    ::testing::Values(
        StoredCase{"breed group text and number", WorkbookFile::breeds, "Konijnen;03;45;Naam", "RASCD", "03  45"},
        StoredCase{"breed number one digit", WorkbookFile::breeds, "Hoenders;01;5", "RASCD", "01   5"},
        StoredCase{"breed group as a number", WorkbookFile::breeds, "Sierduiven;11;1234", "RASCD", "111234"},
        StoredCase{"breed text as typed", WorkbookFile::breeds, "Konijnen;03;45;Naam;;K1;  3", "GROEPCD", "  3"},
        StoredCase{"variety two positions", WorkbookFile::varieties, "Hoenders;01;5;Kriel", "SUBRASCD", "01 5"},
        StoredCase{"colour four positions", WorkbookFile::colours, "Cavia's;13;207;Wit", "KLEURCD", "13 207"},
        StoredCase{"class two positions", WorkbookFile::classes, "Konijnen;02;7;Oud", "KLASCD", "02 7"},
        StoredCase{"judge code three digits", WorkbookFile::judges, "123;Bos", "KEURMCD", " 123"},
        StoredCase{"club code four digits", WorkbookFile::clubs, "1398;Club", "SPECCD", "1398"},
        StoredCase{"almanac prize number", WorkbookFile::almanac, "450;Prijs;;;7;2", "EPCD", "  450 "},
        StoredCase{"almanac group with zero", WorkbookFile::almanac, "450;Prijs;;;7;2", "GROEPCD", "07"},
        StoredCase{"almanac kind with zero", WorkbookFile::almanac, "450;Prijs;;;7;2", "EPSOORT", "02"},
        StoredCase{"almanac amount exact", WorkbookFile::almanac, "450;Prijs;;;;;J;J;12,35", "BEDRAG", "   12.35"},
        StoredCase{"almanac minimum trimmed", WorkbookFile::almanac, "450;Prijs;; ZG ", "MINPRED", "ZG  "},
        StoredCase{"almanac minimum number", WorkbookFile::almanac, "450;Prijs;;94", "MINPRED", "94  "},
        StoredCase{"show group two positions", WorkbookFile::showGroups, "5;Jeugd;JGD", "SUBSHOWCD", " 5"},
        StoredCase{"country language", WorkbookFile::countries, "B;Belgie;N", "TAAL", "N"},
        StoredCase{"country code without blanks", WorkbookFile::countries, " NL ;Nederland;N", "LANDCD", "NL "},
        StoredCase{"breeder number four digits", WorkbookFile::breederNumbers, "4012;N12", "NUMMER", "4012 "},
        StoredCase{"breeder number five digits", WorkbookFile::breederNumbers, "40123;N12", "NUMMER", "40123"},
        StoredCase{"club number name cut", WorkbookFile::clubNumbers,
                   "A12;N12;Vereniging met een naam die te lang is voor het veld;Zandoord", "NAAM",
                   "Vereniging met een naam die te lang"}),
    CaseName{});

// An empty or zero cell A marks the end of the data and is not an error: the rebuild still reports
// done.
TEST_F(SpreadsheetsTest, ReadingStopsAtTheFirstEmptyOrZeroCellAAndAnEmptyWorkbookGivesAnEmptyFile) {
    const WorkbookRebuild stops =
        rebuildFromWorkbook(app(), WorkbookFile::breederNumbers, workbook("nummers.csv", {"4012;N12", "0;O34", "4013;M56"}));
    ASSERT_TRUE(stops.done) << stops.failure;
    // 4013 is a good number but stands below the zero, so it is not read.
    EXPECT_THAT(storedRecords(stops.target, {"NUMMER", "VER"}), ElementsAre("4012 |N12"));

    const WorkbookRebuild empty = rebuildFromWorkbook(app(), WorkbookFile::judges, workbook("leeg.csv", {";Geen code"}));
    ASSERT_TRUE(empty.done) << empty.failure;
    // storedRecords expects the file to open, so this asks for a real table without records and
    // not for a missing file.
    EXPECT_THAT(storedRecords(empty.target, {"KEURMCD"}), ::testing::IsEmpty());
}

TEST_F(SpreadsheetsTest, EveryBadRowIsNamedAndNothingIsWritten) {
    const WorkbookRebuild outcome = rebuildFromWorkbook(
        app(), WorkbookFile::breeds,
        workbook("rassen.csv", {"Konijnen;02;12;Goed", "Konijnen;19;1;Geen diergroep", "Konijnen;02;12345;Te breed",
                                "Konijnen;02;1,5;Geen heel getal", "Konijnen;;7;Geen diergroep"}));
    EXPECT_FALSE(outcome.done);
    EXPECT_THAT(outcome.badRows, ElementsAre(HasSubstr("regel 3, kolom B"), HasSubstr("regel 4, kolom C"),
                                             HasSubstr("regel 5, kolom C"), HasSubstr("regel 6, kolom B")));
    EXPECT_FALSE(std::filesystem::exists(outcome.target));
    // The good row is not written either: one bad row holds back the whole file.
    EXPECT_THAT(dataFolderFiles(), ::testing::IsEmpty());
}

TEST_F(SpreadsheetsTest, AnUnreadableWorkbookIsToldAndTheOldFileStays) {
    const WorkbookRebuild before = rebuildFromWorkbook(app(), WorkbookFile::countries, workbook("oud.csv", {"NL;Nederland;N"}));
    ASSERT_TRUE(before.done) << before.failure;
    const std::string old = bytesOf(before.target);

    // Plain separated text under an .xlsx name, so the name passes but the contents cannot be
    // opened as a workbook.
    const WorkbookRebuild outcome =
        rebuildFromWorkbook(app(), WorkbookFile::countries, workbook("Landen.xlsx", {"geen;werkboek;N"}));
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.failure, "Het werkboek Landen.xlsx is niet ingelezen.");
    // The outcome holds two parts: failure says what was not done, and fileCause is turned by
    // faultText into the reason shown in the box.
    EXPECT_THAT(faultText(app(), outcome.fileCause, Situation::doing(outcome.failure)).box,
                HasSubstr("Het bestand Landen.xlsx is geen leesbaar werkboek"));
    EXPECT_EQ(bytesOf(before.target), old);
}

// A refusal through the importer's screen: the message, and the old file byte for byte.
struct RefusalCase {
    const char* name;
    WorkbookFile which;
    // Must be the importer of the same file as `which`: that one builds the old file directly,
    // this one runs the refused import through the screen.
    void (*importer)(App&);
    std::vector<std::string> rows;  // of the workbook "boek.csv"
    const char* typed;              // the name typed in the form
    // Put in the session as the user number; 9 gets past the check on the user and 4 does not.
    const char* user;
    const char* password;
    const char* told;
};

class WorkbookRefusalTest : public SpreadsheetsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WorkbookRefusalTest, TellsWhyAndLeavesTheOldFileAsItWas) {
    const RefusalCase c = GetParam();
    // The old file is made by a direct call, without form, user or password. The row fits judges
    // or breeder numbers only, so a case for another file needs a row of its own here.
    const WorkbookRebuild before =
        rebuildFromWorkbook(app(), c.which,
                            workbook("oud.csv", {c.which == WorkbookFile::judges ? judgeRow("1001", "Oud", "A")
                                                                                 : std::string("4001;N01")}));
    ASSERT_TRUE(before.done) << before.failure;
    const std::string old = bytesOf(before.target);
    workbook("boek.csv", c.rows);
    app().session.cUserNummer = c.user;
    // Queues the keys of a complete run even where the refusal comes sooner. Keys may therefore be
    // left over, and this test does not count them.
    answer(c.typed, c.password);

    EXPECT_THAT(screensOf([&] { c.importer(app()); }), HasSubstr(c.told));
    EXPECT_EQ(bytesOf(before.target), old);
    EXPECT_EQ(dataFolderFiles().size(), 1u);  // no new file beside it
}

// Rows that import without complaint, so in the cases using them the refusal has to come from the
// name, the user or the password. They also form the old file in the failure tests.
const std::vector<std::string> kGoodJudges = {judgeRow("1001", "Een", "A"), judgeRow("1002", "Twee", "B")};

INSTANTIATE_TEST_SUITE_P(
    Refusals, WorkbookRefusalTest,
    ::testing::Values(
        RefusalCase{"qualification D in row 7", WorkbookFile::judges, SYSzaae,
                    {judgeRow("1001", "Een", "A"), judgeRow("1002", "Twee"), judgeRow("1003", "Drie"),
                     judgeRow("1004", "Vier"), judgeRow("1005", "Vijf", "C"), judgeRow("1006", "Zes", "ABD")},
                    "boek.csv", "9", "geheim", "regel 7, kolom M: bevoegdheid \"D\" (toegestaan: leeg, A, B of C)"},
        RefusalCase{"six digit breeder number", WorkbookFile::breederNumbers, SYSzaal, {"4012;N12", "401234;N12"},
                    "boek.csv", "9", "geheim", "regel 3, kolom A: fokkersnummer 401234"},
        RefusalCase{"folder above", WorkbookFile::judges, SYSzaae, kGoodJudges, "../boek.csv", "9", "geheim",
                    "zonder map of .."},
        RefusalCase{"path from the root", WorkbookFile::judges, SYSzaae, kGoodJudges, "/x/y.xlsx", "9", "geheim",
                    "zonder map of .."},
        RefusalCase{"old workbook", WorkbookFile::judges, SYSzaae, kGoodJudges, "x.xls", "9", "geheim",
                    "sla het werkboek op als .xlsx"},
        RefusalCase{"not in the folder", WorkbookFile::judges, SYSzaae, kGoodJudges, "ander.xlsx", "9", "geheim",
                    "een werkboek dat in"},
        RefusalCase{"user 4", WorkbookFile::judges, SYSzaae, kGoodJudges, "boek.csv", "4", "geheim",
                    "U bent niet bevoegd!"},
        RefusalCase{"wrong password", WorkbookFile::judges, SYSzaae, kGoodJudges, "boek.csv", "9", "fout",
                    "Fout wachtwoord! U bent niet bevoegd."}),
    CaseName{});

// A disk call that fails while the new file is made: the old code file stays as it was, the
// user is told which file, and no temporary file is left.
struct FailingCall {
    const char* name;
    const char* call;
    // The leading slash keeps the two names apart: "/keurm.dat" does not match the temporary
    // "/.keurm.dat".
    const char* pathPart;  // of the file the call is on
    int nth;               // the nth such call fails
};

class WorkbookFailureTest : public SpreadsheetsTest, public ::testing::WithParamInterface<FailingCall> {};

TEST_P(WorkbookFailureTest, OldJudgesFileStaysByteForByte) {
    const FailingCall point = GetParam();
    const WorkbookRebuild before = rebuildFromWorkbook(app(), WorkbookFile::judges, workbook("oud.csv", kGoodJudges));
    ASSERT_TRUE(before.done) << before.failure;
    const std::string old = bytesOf(before.target);
    std::vector<std::string> rows;
    // 300 judges with codes 1001 to 1300 make the file big enough to need several writes; the case
    // that fails the third write depends on that.
    for (int i = 1; i <= 300; ++i) rows.push_back(judgeRow(std::to_string(1000 + i), "Keurmeester " + std::to_string(i), "AB"));
    workbook("nieuw.csv", rows);

    // Set only after the old file has been built, so the disk calls of that first rebuild are not
    // counted.
    const auto fired = testsupport::failNthCall(ws->io, point.call, testsupport::pathHolds(point.pathPart), point.nth);
    answer("nieuw.csv");
    const std::string screens = screensOf([&] { SYSzaae(app()); });
    // The failing call is taken away as soon as the import ends, so that it cannot strike a later
    // disk call.
    ws->io.onCall({});
    ws->io.disarm();

    // Shows that the chosen call was really reached and failed.
    EXPECT_TRUE(*fired);
    EXPECT_THAT(screens, HasSubstr("Het bestand keurm.dat is niet vervangen"));
    EXPECT_THAT(screens, Not(HasSubstr("║ Klaar ")));
    EXPECT_EQ(bytesOf(before.target), old);
    // The directory listing includes names that begin with a dot, so a temporary .keurm.dat left
    // behind would show up here.
    EXPECT_THAT(dataFolderFiles(), ElementsAre("keurm.dat"));
}

// The points follow the making of the file: writing the temporary file, syncing it, and renaming
// it over the old one. Up to the rename the old file has not been touched.
INSTANTIATE_TEST_SUITE_P(Failures, WorkbookFailureTest,
                         ::testing::Values(FailingCall{"first write", "write", "/.keurm.dat", 1},
                                           FailingCall{"a later write", "write", "/.keurm.dat", 3},
                                           FailingCall{"sync", "sync", "/.keurm.dat", 1},
                                           FailingCall{"rename", "rename", "/keurm.dat", 1}),
                         CaseName{});

}  // namespace
}  // namespace zandor::spreadsheetstest
