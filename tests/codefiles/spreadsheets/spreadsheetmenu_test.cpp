// The menu "Import uit Excel": its warning, its keys, and the item it shows again after an
// importer returns.
#include <gmock/gmock.h>

#include "spreadsheets_fixture.hpp"

namespace zandor::spreadsheetstest {
namespace {

using ::testing::HasSubstr;

TEST_F(SpreadsheetsTest, MenuWarnsOnceAndEscLeavesItLikeEinde) {
    ws->con.keys({Key::Enter, Key::Esc});
    const std::string escScreens = screensOf([&] { SYSzaa(app()); });
    EXPECT_EQ(ws->con.pendingKeys(), 0u);
    EXPECT_THAT(escScreens, HasSubstr("Deze programmaonderdelen alleen uitvoeren na overleg a.u.b.!"));
    EXPECT_THAT(escScreens, HasSubstr("Fokkersnummers"));

    ws->con.keys({Key::Enter});
    ws->con.type("0");
    runToEnd([&] { SYSzaa(app()); });
    EXPECT_EQ(ws->con.pendingKeys(), 0u);
}

TEST_F(SpreadsheetsTest, MenuLettersChooseTheirImportersAndTheMenuReopensOnTheItemRun) {
    // "L" opens the countries; after Esc there, Enter chooses the countries again.
    ws->con.keys({Key::Enter});
    ws->con.type("L");
    ws->con.keys({Key::Esc, Key::Enter});
    EXPECT_THAT(screensOf([&] { SYSzaa(app()); }), HasSubstr("Import landen"));
    EXPECT_THAT(ws->con.snapshot(), HasSubstr("Import landen"));
    EXPECT_FALSE(app().db.area(kLandArea).used());
}

TEST_F(SpreadsheetsTest, BreederNumbersThroughTheMenuEndWithKlaar) {
    workbook("nummers.csv", {"4012;N12", "40123;O34"});
    ws->con.keys({Key::Enter});
    ws->con.type("F");
    answer("nummers.csv");
    ws->con.keys({Key::Esc});
    const std::string screens = screensOf([&] { SYSzaa(app()); });
    EXPECT_EQ(ws->con.pendingKeys(), 0u);
    EXPECT_THAT(screens, HasSubstr("Import fokkerssnummers"));
    EXPECT_THAT(screens, HasSubstr("║ Klaar "));
    EXPECT_THAT(storedRecords(app().folders.cMapImportData + "Fokkersnummers.dat", {"NUMMER", "VER"}),
                ::testing::ElementsAre("4012 |N12", "40123|O34"));
}

TEST_F(SpreadsheetsTest, NeeAtTheQuestionShowsTheFormAgainWithTheNameTyped) {
    workbook("landen.csv", {"NL;Nederland;N"});
    ws->con.type("landen.csv");
    ws->con.keys({Key::Enter});
    ws->con.type("N");            // "Is dit juist ingevoerd": Nee
    ws->con.keys({Key::Enter});   // the name as typed
    ws->con.type("J");
    ws->con.type("geheim");
    ws->con.keys({Key::Enter, Key::Enter});
    const std::string screens = screensOf([&] { SYSzaaj(app()); });
    EXPECT_EQ(ws->con.pendingKeys(), 0u);
    EXPECT_THAT(screens, HasSubstr("║ Klaar "));
    EXPECT_THAT(storedRecords(codeFilePath(app(), kLandArea), {"LANDCD", "TAAL"}), ::testing::ElementsAre("NL |N"));
}

// A refused workbook name says on the status line what the field accepts, in the words of
// every other refusal.
TEST_F(SpreadsheetsTest, ARefusedWorkbookNameSaysWhatIsAccepted) {
    const std::pair<const char*, const char*> cases[] = {
        {"../landen.csv", "Toegestaan: een bestandsnaam zonder map of .."},
        {"landen.txt", "Toegestaan: een werkboek .xlsx of .csv"},
        {"weg.csv", "Toegestaan: een werkboek dat in de importmap staat (zie boven)"},
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        ws->con.forget();
        ws->con.type(typed);
        ws->con.keys({Key::Enter, Key::Esc});
        const std::string screens = screensOf([&] { SYSzaaj(app()); });
        EXPECT_EQ(ws->con.pendingKeys(), 0u);
        EXPECT_THAT(screens, HasSubstr(shown));
    }
}

}  // namespace
}  // namespace zandor::spreadsheetstest
