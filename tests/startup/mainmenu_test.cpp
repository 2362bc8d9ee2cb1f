// The main menu: hot letters, the name of the running branch, reopening on the item used,
// Esc as "Einde", and no table open when the menu is shown again.
#include <filesystem>
#include <sstream>

#include "startup_fixture.hpp"

namespace zandor::testing {
namespace {

class MainMenu : public ShowFixture {
protected:
    struct Call {
        std::string branch, module;
        int historyLevels;
    };
    std::vector<Call> calls;

    std::function<void(App&)> record(std::string branch) {
        return [this, branch](App& a) { calls.push_back({branch, a.session.cModule, a.session.nMKHistorieAantal}); };
    }
    MainBranches recording() {
        MainBranches b;
        b.Vp = record("Vp");
        b.TT = record("TT");
        b.Ep = record("Ep");
        b.GRB = record("GRB");
        b.MEEWERK = record("MEEWERK");
        b.OH = record("OH");
        b.IMPortAO = record("IMPortAO");
        b.SYS = record("SYS");
        b.backup = record("backup");
        return b;
    }
};

TEST_F(MainMenu, HotLettersChooseTheirBranchUnderItsModuleName) {
    // "p" Ereprijzen, "c" Backup/restore, "B" Beheer, "4", Esc = Einde, Esc in the list of shows.
    ws.type("pcB4");
    ws.keys({Key::Esc, Key::Esc});
    mainMenu(app(), recording());
    expectAllKeysUsed();
    ASSERT_EQ(calls.size(), 4u);
    const Call expected[] = {{"Ep", "Ereprijzen", 1},
                             {"backup", "Backup/restore", 1},
                             {"SYS", "Beheer en instellingen", 1},
                             {"GRB", "Fin. administratie", 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].branch, expected[i].branch) << i;
        EXPECT_EQ(calls[i].module, expected[i].module) << i;
        EXPECT_EQ(calls[i].historyLevels, 1) << i;
    }
    EXPECT_EQ(app().session.nMKHistorieAantal, 0);
    EXPECT_EQ(app().session.cModule, "Show");
    EXPECT_TRUE(ws.saw("Hoofdmenu"));
    EXPECT_TRUE(ws.saw("Toevoegen en selecteren van inzenders etc. tevens voor ledenadministratie"));
    EXPECT_TRUE(testsupport::matchesPicture(ws.backend.seen.front(), "startup/pictures/main_menu"));
}

TEST_F(MainMenu, ReopensOnTheItemUsedAndOnItemOneAfterAnotherShow) {
    // "6" OH, Enter = OH again; "E" Einde, Enter chooses show A again; Enter = item 1.
    ws.type("6");
    ws.keys({Key::Enter});
    ws.type("E");
    ws.keys({Key::Enter, Key::Enter, Key::Esc, Key::Esc});
    mainMenu(app(), recording());
    expectAllKeysUsed();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].branch, "OH");
    EXPECT_EQ(calls[0].module, "Stamgegevens");
    EXPECT_EQ(calls[1].branch, "OH");
    EXPECT_EQ(calls[2].branch, "Vp");
    EXPECT_EQ(calls[2].module, "Leden/inzenders");
}

TEST_F(MainMenu, EveryTableIsClosedAndUnlockedAfterABranch) {
    MainBranches b = recording();
    b.TT = [](App& a) {
        ASSERT_TRUE(openShowTable(a, 3, false, 0).ok());
        ASSERT_TRUE(TOEVOEGENRECORD(a, a.db.area(3)));  // left locked
    };
    bool open = true;
    b.Ep = [&open](App& a) {
        open = false;
        for (int n = 1; n <= 32; ++n) open = open || a.db.area(n).used();
    };
    ws.type("23");
    ws.keys({Key::Esc, Key::Esc});
    mainMenu(app(), b);
    expectAllKeysUsed();
    EXPECT_FALSE(open);
    // The record appended is on disk and nobody holds a lock on it.
    Station other{folder};
    activateShow(other.app, 'A');
    ASSERT_TRUE(openShowTable(other.app, 3, true, 0).ok());
    EXPECT_EQ(other.app.db.area(3).lastRec(), 1u);
}

TEST_F(MainMenu, TheOneTimeMenuOfTheImportReachesTheRenumberingOfExhibitors) {
    // "7" the Animal Office menu, "4" its one-time menu, "1" the renumbering of exhibitors,
    // left at its form.
    ws.type("741");
    ws.keys({Key::Esc, Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    mainMenu(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Volgorde van welke bond eerst te gebruiken"));
}

TEST_F(MainMenu, CloseRequestEndsTheLoopWithoutAskingForAShow) {
    ws.keys({Key::CtrlQ});
    mainMenu(app(), recording());  // LOADSHOW would wait for a key that does not come
    expectAllKeysUsed();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(app().session.quitRequested);
}

// A table of the exhibitors' and the entries' menus that is not the table it should be.
struct BrokenTable {
    const char* name;
    int table;
    bool foreign;  // another table in its place; otherwise its first bytes garbled
    const char* caption;
    const char* reason;
};

const BrokenTable kBroken[] = {
    {"exhibitors_another_table", 1, true, "Inzenders", "niet het bestand dat het programma verwacht"},
    {"exhibitors_garbled", 1, false, "Inzenders", "beschadigd"},
    {"staff_garbled", 12, false, "Medewerkers", "beschadigd"},
};

class BrokenMenuTable : public ShowFixture, public ::testing::WithParamInterface<BrokenTable> {};

// Regression: choosing 1 in the main menu showed nothing and logged nothing (the opening of
// the exhibitors' tables dropped the error); the entries menu said it without logging it.
TEST_P(BrokenMenuTable, ExhibitorsAndEntriesMenusSayWhichTableAndWhyAndLogIt) {
    const BrokenTable& broken = GetParam();
    const std::string file = DBFBESTAND(app(), broken.table);
    if (broken.foreign) {
        ASSERT_TRUE(app().db.create(file, showTable(3)->fields).ok());
    } else {
        std::string bytes = INLEZENFILE(file);
        bytes.replace(0, 12, std::string(12, '\xFF'));
        ASSERT_TRUE(SCHRIJFFILE(file, bytes));
    }
    const std::string before = INLEZENFILE(file);
    ws.type("1");
    ws.keys({Key::Enter});  // the message
    ws.type("21");          // the show menu, its entries menu
    ws.keys({Key::Enter});  // the message
    ws.keys({Key::Esc, Key::Esc, Key::Esc});  // the show menu, the main menu, the list of shows
    mainMenu(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw(broken.caption));
    EXPECT_TRUE(ws.saw(broken.reason));
    // One line of the error log for each menu, naming the file.
    std::istringstream log(INLEZENFILE(SYSTEMFILE(app(), 7)));
    const std::string name = std::filesystem::path(file).filename().string();
    int logged = 0;
    for (std::string line; std::getline(log, line);) logged += line.find(name) != std::string::npos;
    EXPECT_EQ(logged, 2);
    EXPECT_EQ(INLEZENFILE(file), before);
}

INSTANTIATE_TEST_SUITE_P(Tables, BrokenMenuTable, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

class Management : public ShowFixture {};

TEST_F(Management, YearEndHelpShowsTheNextYearAndTheShowYear) {
    struct Case {
        const char* year;
        const char* help;
    } cases[] = {{"2026", "Bestanden omzetten naar het jaar 2027 of 2026"},
                 {"", "Bestanden omzetten naar het jaar    1 of "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        ws.backend.seen.clear();
        app().show.mm_cShowJaar = c.year;
        ws.keys({Key::Down, Key::Down, Key::Esc});
        SYS(app());
        expectAllKeysUsed();
        EXPECT_TRUE(ws.saw(c.help));
    }
}

TEST_F(Management, SubmenuHotLetterBChoosesTheExtraBackupAndEscReturnsToNineItems) {
    ws.type("4b");
    ws.keys({Key::Esc, Key::Esc, Key::Esc});
    SYS(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("HerIndexereneren/reorganiseren"));
    EXPECT_TRUE(ws.saw("Backup naar schijf (extern/USB etc.)"));
    EXPECT_NE(ws.lastSeen().find("Overig"), std::string::npos);  // back in the menu of nine
    EXPECT_EQ(app().session.nMKHistorieAantal, 0);
}

}  // namespace
}  // namespace zandor::testing
