// The document runs of the screens: the offered file name, the messages when a file cannot
// be made, and the finished file shown to the user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "documents_fixture.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/docs/workbook.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "support/boxdelays.hpp"
#include "support/failing_call.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using doctest::readFile;
using testsupport::screenWhereItWaits;

struct DocumentRun : doctest::DocumentsTest {};

TEST_F(DocumentRun, OfferedNameIsShownAndAcceptedWithEnter) {
    RtfRun run;
    run.cBestand = "CAT Lijst keurmeesters";
    std::string shown = screenWhereItWaits([&] { PREPAIRPRINTTOFILE(app, run); });
    EXPECT_THAT(shown, HasSubstr("A_CAT Lijst keurmeesters.rtf"));
    EXPECT_THAT(shown, HasSubstr(tekst.substr(tekst.size() - 20)));  // the folder it goes to
    EXPECT_FALSE(run.isOpen());

    w.con.keys({Key::Enter});
    ASSERT_TRUE(PREPAIRPRINTTOFILE(app, run));
    EXPECT_NE(run.nHandle(), 0);
    ASSERT_TRUE(run.RTFWRITE("{\\rtf1 x}"));
    EXPECT_TRUE(FCLOSE(app, run));
    EXPECT_EQ(readFile(tekst + "A_CAT Lijst keurmeesters.rtf"), "{\\rtf1 x}");
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

// The window cut a long proposed name ("A_INC Specificatie incasso bij Incasso ABNA 2026-12-19 0"):
// a name of the program's own is shown whole.
TEST_F(DocumentRun, ALongOfferedNameIsShownWhole) {
    RtfRun run;
    run.cBestand = "INC Specificatie incasso bij Incasso ABNA 2026-12-19 01";
    const std::string shown = screenWhereItWaits([&] { PREPAIRPRINTTOFILE(app, run); });
    EXPECT_THAT(shown, HasSubstr("Naam: A_INC Specificatie incasso bij Incasso ABNA 2026-12-19 01.rtf"));
}

// Regression: a name typed with a path was cut to its last part, and a long one to 120
// characters, without a word (on a terminal what is typed beyond the field is dropped). The file still lands in the text folder under a plain name, but
// the user is told that name first and accepts it in the window.
TEST_F(DocumentRun, TypedNameStaysOnePlainFileInTheTextFolderAndAnotherNameIsToldFirst) {
    const std::string longName(kMaxDocumentName + 1, 'k');  // longer than a name may be
    struct Case {
        std::string typed;
        std::string file;
        bool told;
    };
    const Case cases[] = {
        {"Mijn lijst", "Mijn lijst.rtf", false},
        {"Mijn lijst.RTF", "Mijn lijst.RTF", false},
        {"../x", "x.rtf", true},
        {"/etc/passwd", "passwd.rtf", true},
        {"a/b", "b.rtf", true},
        {"../../etc/lijst.RTF", "lijst.RTF", true},
        {"C:\\Documenten\\brief", "brief.rtf", true},
        {longName, std::string(116, 'k') + ".rtf", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RtfRun run;
        run.cBestand = "VP Adressenlijst normaal";
        w.con.type(c.typed);
        w.con.keys({Key::Enter});
        if (c.told) {
            // Nothing is made before the user has seen the name and accepted it.
            std::string shown = screenWhereItWaits([&] { PREPAIRPRINTTOFILE(app, run); });
            EXPECT_THAT(shown, HasSubstr("Het document krijgt de naam"));
            EXPECT_FALSE(fs::exists(tekst + c.file));
            w.con.type(c.typed);
            w.con.keys({Key::Enter, Key::Enter, Key::Enter});  // the message; the name it gets
        }
        ASSERT_TRUE(PREPAIRPRINTTOFILE(app, run));
        EXPECT_EQ(run.path(), tekst + c.file);
        EXPECT_TRUE(FCLOSE(app, run));
        EXPECT_TRUE(fs::exists(tekst + c.file));
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

TEST_F(DocumentRun, EscCancelsWithoutFileOrMessage) {
    RtfRun run;
    run.cBestand = "CAT Lijst";
    w.con.keys({Key::Esc});
    EXPECT_FALSE(PREPAIRPRINTTOFILE(app, run));
    EXPECT_FALSE(run.isOpen());
    EXPECT_TRUE(fs::is_empty(tekst));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

TEST_F(DocumentRun, AnEmptyNameIsRefusedInTheWindow) {
    RtfRun run;
    run.cBestand = "CAT Lijst";
    w.con.type("...");
    w.con.keys({Key::Enter});
    std::string shown = screenWhereItWaits([&] { PREPAIRPRINTTOFILE(app, run); });
    EXPECT_THAT(shown, HasSubstr("Geef een geldige bestandsnaam op."));
    EXPECT_FALSE(run.isOpen());
}

TEST_F(DocumentRun, MissingFolderIsToldAndNothingIsOffered) {
    app.user.m_map_tekst = folder + "bestaat-niet/";
    RtfRun run;
    run.cBestand = "CAT Lijst";
    std::string shown = screenWhereItWaits([&] { PREPAIRPRINTTOFILE(app, run); });
    EXPECT_THAT(shown, HasSubstr("bestaat niet"));
    EXPECT_THAT(shown, HasSubstr("Geef de map voor Wordbestanden op"));

    w.con.keys({Key::Enter});  // closes the message
    EXPECT_FALSE(PREPAIRPRINTTOFILE(app, run));
    EXPECT_FALSE(fs::exists(folder + "bestaat-niet"));

    w.con.keys({Key::Enter});
    EXPECT_FALSE(PREPAIRPRINTFILE(app, run, folder + "nergens/A_Beoordelingskaart 001.rtf"));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

// Regression: a document folder that is a file (or lies below one), or whose name is too long
// for the disk, was told as "bestaat niet", and the clerk looked for a folder that was there by
// name, and nothing was logged. It is told by what it is, with the system's words in the error
// log.
TEST_F(DocumentRun, ADocumentFolderThatIsAFileOrTooLongIsToldAsSuchAndLogged) {
    testsupport::writeFile(folder + "geen-map", "een bestand waar de map moet staan");
    const char* const inAFile = "geen map: op die plaats, of op de plaats van een map erboven, staat een";
    const struct {
        std::string documents;
        const char* words;
        const char* system;
    } cases[] = {
        {folder + "geen-map/", inAFile, "Not a directory"},
        {folder + "geen-map/tekst/", inAFile, "Not a directory"},
        {folder + std::string(300, 'x') + "/", "te lang voor de schijf.", "File name too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.documents);
        app.user.m_map_tekst = c.documents;
        RtfRun run;
        run.cBestand = "CAT Lijst";
        const std::string shown = screenWhereItWaits([&] { PREPAIRPRINTTOFILE(app, run); });
        for (const char* words : {c.words, "Er is geen bestand aangemaakt.", "Geef de map voor Wordbestanden op"})
            EXPECT_THAT(shown, HasSubstr(words));
        EXPECT_THAT(shown, Not(HasSubstr("bestaat niet")));
        EXPECT_THAT(shown, Not(HasSubstr(c.system)));
        const std::string log = readFile(SYSTEMFILE(app, 7));
        EXPECT_THAT(log, HasSubstr(c.documents + ": " + c.system));
        std::filesystem::remove(SYSTEMFILE(app, 7));
    }
}

TEST_F(DocumentRun, OtherExtensionAndFolderForTheCollectionFile) {
    const std::string incasso = folder + "incasso/";
    fs::create_directories(incasso);
    RtfRun run;
    run.cBestand = "INC lijst voor conversie SEPA-incasso";
    w.con.keys({Key::Enter});
    ASSERT_TRUE(PREPAIRPRINTTOFILE(app, run, ".csv", incasso));
    EXPECT_EQ(run.path(), incasso + "A_INC lijst voor conversie SEPA-incasso.csv");
}

// A full disk: the document is not made, the user is told so, and the earlier document of the
// name is unchanged.
TEST_F(DocumentRun, FailedWriteIsToldAtTheClose) {
    const std::string path = tekst + "A_Lijst.rtf";
    std::ofstream(path) << "earlier";
    FaultyIo full;
    RtfRun run;
    run.useIo(full);
    ASSERT_TRUE(PREPAIRPRINTFILE(app, run, path));
    full.failAt(full.calls() + 1);
    EXPECT_FALSE(run.RTFWRITE(std::string(100000, 'x')));
    std::string shown = screenWhereItWaits([&] { FCLOSE(app, run); });
    EXPECT_THAT(shown, HasSubstr("is niet gemaakt"));
    EXPECT_THAT(shown, HasSubstr("niet veranderd"));
    EXPECT_FALSE(run.isOpen());
    EXPECT_EQ(readFile(path), "earlier");
}

// Regression: a document its folder refused was told in the system's English words and with
// its path, and no advice: "... A_Lijst.rtf is niet gemaakt: aanmaken tijdelijk bestand mislukt
// (Permission denied)". It is told by its name, with the cause and what helps; the path and the
// system's words go to the error log.
TEST_F(DocumentRun, ADocumentTheFolderRefusesIsToldByItsNameWithTheCauseAndTheAdvice) {
    struct Case {
        int error;
        const char* cause;   // the start of the lines the box shows them on
        const char* advice;
        const char* systemWords;
    };
    const Case cases[] = {
        {EACCES, "Het programma mag in de map van dat bestand niet schrijven:",
         "Laat wie de computer beheert de map schrijfrechten geven", "Permission denied"},
        {EROFS, "De map van dat bestand is alleen te lezen:", "Haal de schrijfbeveiliging eraf",
         "Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemWords);
        FaultyIo refusing;
        refusing.failOpensWith(c.error);
        const auto refused = testsupport::failNthCall(refusing, "open", testsupport::pathHolds(".A_Lijst.rtf.zd"));
        RtfRun run;
        run.useIo(refusing);
        const std::string shown = screenWhereItWaits([&] { PREPAIRPRINTFILE(app, run, tekst + "A_Lijst.rtf"); });
        ASSERT_TRUE(*refused);
        EXPECT_THAT(shown, HasSubstr("Het bestand A_Lijst.rtf is niet gemaakt."));
        EXPECT_THAT(shown, HasSubstr(c.cause));
        EXPECT_THAT(shown, HasSubstr(c.advice));
        EXPECT_THAT(shown, Not(HasSubstr(c.systemWords)));
        EXPECT_THAT(shown, Not(HasSubstr(tekst.substr(tekst.size() - 20))));
        const std::string log = readFile(SYSTEMFILE(app, 7));
        EXPECT_THAT(log, HasSubstr(c.systemWords));
        EXPECT_THAT(log, HasSubstr(tekst + "A_Lijst.rtf"));
        std::filesystem::remove(SYSTEMFILE(app, 7));
    }
}

TEST_F(DocumentRun, FinishedDocumentIsOpenedOrItsPlaceTold) {
    RtfRun run;
    run.cBestand = tekst + "Opgave voor de keurmeester.rtf";
    ASSERT_TRUE(PREPAIRRTFBESTAND(app, run));
    ASSERT_TRUE(run.RTFWRITE("{\\rtf1 }"));
    std::string shown = screenWhereItWaits([&] { finishDocument(app, run, ""); });
    EXPECT_THAT(shown, HasSubstr("Opgave voor de keurmeester.rtf"));
    EXPECT_THAT(shown, HasSubstr("Bestand aangemaakt"));

    const std::string bin = fakeProgram("xdg-open");
    showFinishedFile(app, run.path(), bin);  // opened: no message waits for a key
    EXPECT_EQ(argumentsOf("xdg-open"), run.path() + "\n");
}

TEST_F(DocumentRun, ExportTableBecomesAWorkbookAndTheUserIsTold) {
    w.con.keys({Key::Enter});
    std::optional<std::string> table = PREPAIREXPORTBESTAND(app, ".dbf", "EP Bondsprijzen");
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, tekst + "A_EP Bondsprijzen.dbf");
    {
        Database db;
        ASSERT_TRUE(db.create(*table, {{"CODE", 'C', 6}, {"AANTAL", 'N', 5}}));
        ASSERT_TRUE(db.use(91, *table, "", {.exclusive = true, .waitSeconds = 5}));
        WorkArea& area = db.area(91);
        ASSERT_TRUE(area.appendBlank());
        ASSERT_TRUE(area.putText("CODE", "00123"));
        ASSERT_TRUE(area.putNumber("AANTAL", 7));
        ASSERT_TRUE(db.closeAll());
    }
    std::optional<std::string> book;
    std::string shown = screenWhereItWaits([&] { book = EXCELBESTANDAANMAKEN(app, *table, 2, {"Code", "Aantal"}, ""); });
    EXPECT_THAT(shown, HasSubstr("A_EP Bondsprijzen.xlsx"));
    EXPECT_TRUE(fs::exists(tekst + "A_EP Bondsprijzen.xlsx"));

    w.con.keys({Key::Enter});
    book = EXCELBESTANDAANMAKEN(app, tekst + "A_ontbreekt.dbf", 2, {}, "");
    EXPECT_FALSE(book);
    EXPECT_EQ(w.con.pendingKeys(), 0u);  // the failure was told

    w.con.keys({Key::Esc});
    EXPECT_FALSE(PREPAIREXPORTBESTAND(app, ".dbf", "EP Bondsprijzen"));
}

// An export killed at any disk call of its table (every later call failing, as in a crash)
// leaves the earlier workbook of that name as it was, or the new one complete; never a workbook
// cut off half-way under the real name, and never the export table beside it.
TEST_F(DocumentRun, AnExportAppearsWholeOrNotAtAll) {
    const std::string source = folder + "bron.dbf";
    {
        Database db;
        ASSERT_TRUE(db.create(source, {{"CODE", 'C', 6}}));
        ASSERT_TRUE(db.use(1, source, "", {.exclusive = true, .waitSeconds = 5}));
        for (const char* code : {"1", "2", "3"}) {
            ASSERT_TRUE(db.area(1).appendBlank());
            ASSERT_TRUE(db.area(1).putText("CODE", code));
        }
        ASSERT_TRUE(db.closeAll());
    }
    ExportRun run{"Export", "Bezig", "export"};
    run.column({"CODE", 'C', 6}, "Code", [](const WorkArea& a) { return Value(a.text("CODE")); });
    const std::string book = tekst + "A_Export.xlsx";
    const std::string table = tekst + "A_Export.dbf";
    // One export on a workstation whose disk fails from call `failAt` of the run on (0: never).
    const auto exportWith = [&](std::uint64_t failAt) {
        FaultyIo io;
        testsupport::BasicStation<ScriptedConsole> station(folder);
        App faulty(folder, station.clock, station.con, PasswordHashCost::minimum(), &io);
        faulty.user.m_map_tekst = tekst;
        faulty.session.cActiveShowLetter = "A";
        EXPECT_TRUE(faulty.db.use(1, source, "", {.exclusive = false, .waitSeconds = 5}).ok());
        if (failAt != 0) io.failAt(io.calls() + failAt);
        const std::uint64_t before = io.calls();
        for (int k = 0; k < 20; ++k) station.con.keys({Key::Enter});  // the name offered, the messages
        (void)runExport(faulty, run, faulty.db.area(1), [](const WorkArea&) { return std::string(); });
        io.disarm();
        (void)faulty.db.closeAll();
        return io.calls() - before;
    };
    const auto wholeWorkbook = [&book] {
        const DocResult<Sheet> read = readWorkbook(book);
        return read && read.value().lastRow() == 4;  // the titles and the three codes
    };
    const std::uint64_t calls = exportWith(0);
    ASSERT_TRUE(wholeWorkbook());
    EXPECT_FALSE(fs::exists(table));
    for (std::uint64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE(n);
        testsupport::writeFile(book, "earlier");
        exportWith(n);
        EXPECT_TRUE(readFile(book) == "earlier" || wholeWorkbook());
        EXPECT_FALSE(fs::exists(table));
    }
}

}  // namespace
}  // namespace zandor
