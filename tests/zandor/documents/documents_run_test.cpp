// The document runs of the screens: the offered file name, the messages when a file cannot
// be made, and the finished file shown to the user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "documents_fixture.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using doctest::readFile;

struct DocumentRun : doctest::DocumentsTest {};

TEST_F(DocumentRun, OfferedNameIsShownAndAcceptedWithEnter) {
    RtfRun run;
    run.cBestand = "CAT Lijst keurmeesters";
    std::string shown = shownWhileWaiting([&] { PREPAIRPRINTTOFILE(app, run); });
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

TEST_F(DocumentRun, TypedNameStaysOnePlainFileInTheTextFolder) {
    struct Case {
        const char* typed;
        const char* file;
    };
    const Case cases[] = {
        {"Mijn lijst", "Mijn lijst.rtf"},
        {"../../etc/lijst.RTF", "lijst.RTF"},
        {"C:\\Documenten\\brief", "brief.rtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RtfRun run;
        run.cBestand = "VP Adressenlijst normaal";
        w.con.type(c.typed);
        w.con.keys({Key::Enter});
        ASSERT_TRUE(PREPAIRPRINTTOFILE(app, run));
        EXPECT_EQ(run.path(), tekst + c.file);
        EXPECT_TRUE(FCLOSE(app, run));
        EXPECT_TRUE(fs::exists(tekst + c.file));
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
    std::string shown = shownWhileWaiting([&] { PREPAIRPRINTTOFILE(app, run); });
    EXPECT_THAT(shown, HasSubstr("Geef een geldige bestandsnaam op."));
    EXPECT_FALSE(run.isOpen());
}

TEST_F(DocumentRun, MissingFolderIsToldAndNothingIsOffered) {
    app.user.m_map_tekst = folder + "bestaat-niet/";
    RtfRun run;
    run.cBestand = "CAT Lijst";
    std::string shown = shownWhileWaiting([&] { PREPAIRPRINTTOFILE(app, run); });
    EXPECT_THAT(shown, HasSubstr("bestaat niet"));
    EXPECT_THAT(shown, HasSubstr("Geef de map voor Wordbestanden op"));

    w.con.keys({Key::Enter});  // closes the message
    EXPECT_FALSE(PREPAIRPRINTTOFILE(app, run));
    EXPECT_FALSE(fs::exists(folder + "bestaat-niet"));

    w.con.keys({Key::Enter});
    EXPECT_FALSE(PREPAIRPRINTFILE(app, run, folder + "nergens/A_Beoordelingskaart 001.rtf"));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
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

TEST_F(DocumentRun, FailedWriteIsToldAtTheClose) {
    RtfRun run;
    ASSERT_TRUE(PREPAIRPRINTFILE(app, run, "/dev/full"));
    EXPECT_FALSE(run.RTFWRITE(std::string(100000, 'x')));
    std::string shown = shownWhileWaiting([&] { FCLOSE(app, run); });
    EXPECT_THAT(shown, HasSubstr("niet volledig"));
    EXPECT_FALSE(run.isOpen());
}

TEST_F(DocumentRun, FinishedDocumentIsOpenedOrItsPlaceTold) {
    RtfRun run;
    run.cBestand = tekst + "Opgave voor de keurmeester.rtf";
    ASSERT_TRUE(PREPAIRRTFBESTAND(app, run));
    ASSERT_TRUE(run.RTFWRITE("{\\rtf1 }"));
    std::string shown = shownWhileWaiting([&] { finishDocument(app, run, ""); });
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
    std::string shown = shownWhileWaiting([&] { book = EXCELBESTANDAANMAKEN(app, *table, 2, {"Code", "Aantal"}, {}, ""); });
    EXPECT_THAT(shown, HasSubstr("A_EP Bondsprijzen.xlsx"));
    EXPECT_TRUE(fs::exists(tekst + "A_EP Bondsprijzen.xlsx"));

    w.con.keys({Key::Enter});
    book = EXCELBESTANDAANMAKEN(app, tekst + "A_ontbreekt.dbf", 2, {}, {}, "");
    EXPECT_FALSE(book);
    EXPECT_EQ(w.con.pendingKeys(), 0u);  // the failure was told

    w.con.keys({Key::Esc});
    EXPECT_FALSE(PREPAIREXPORTBESTAND(app, ".dbf", "EP Bondsprijzen"));
}

}  // namespace
}  // namespace zandor
