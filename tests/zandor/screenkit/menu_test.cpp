#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;

// The main menu's items: hot letters 1, except "Ereprijzen" (4, the "p") and
// "Backup/restore" (3, the "c"); keys "1".."9" and "0".
Menu mainMenu() {
    Menu m;
    const char* texts[] = {"Vraagprogramma / leden / inzenders", "Tentoonstelling", "Ereprijzen",
                           "Financi\x89le administratie", "Keurmeesters / medewerkers",
                           "Rassen, kleuren, klassen, verenigingen etc.", "Import uit Animal Office",
                           "Beheer en instellingen", "Backup/restore", "Einde"};
    for (int i = 0; i < 10; ++i) m.add(texts[i], "Hulp " + std::to_string(i + 1), {}, i == 2 ? 4 : i == 8 ? 3 : 1);
    return m;
}

struct Menus : ::testing::Test {
    coretest::Workstation w{coretest::scratchFolder("menu")};
    App& app = w.app;
};

TEST_F(Menus, KeysHotLettersEnterAndEsc) {
    const Menu menu = mainMenu();
    struct Case {
        std::vector<int> keys;
        int result;
    } cases[] = {
        {{'p'}, 3},  {{'P'}, 3},  {{'c'}, 9},  {{'E'}, 10}, {{'b'}, 8},  {{'4'}, 4},
        {{'0'}, 10}, {{Key::Esc}, 0}, {{Key::Enter}, 2}, {{Key::Down, Key::Down, Key::Enter}, 4},
        {{Key::Up, Key::Up, Key::Enter}, 10}, {{Key::End, Key::Enter}, 10}, {{'x', 'q', '6'}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("first key " + std::to_string(c.keys.front()));
        for (int k : c.keys) w.con.keys({k});
        int choice = 2;
        EXPECT_EQ(GETMENU(app, menu, choice), c.result);
        EXPECT_EQ(choice, c.result);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

TEST_F(Menus, SharedHotLetterMovesTheBarKeysOfLaterItems) {
    Menu m;
    m.add("Kopi\x89ren naar diskette", "a").add("Kopi\x89ren tekstmap", "b").add("Terugzetten", "c");
    for (const char* t : {"4", "5", "6", "7", "8", "9", "Nummer tien", "Nummer elf"}) m.add(t, "");
    m.items[9].key = "W";
    m.add("Einde", "");
    int choice = 1;
    w.con.keys({'k', Key::Enter});  // from the first "Kopiëren" on to the second
    EXPECT_EQ(GETMENU(app, m, choice), 2);
    w.con.keys({'k', 'K', Key::Enter});  // and round again
    EXPECT_EQ(GETMENU(app, m, choice), 2);
    w.con.keys({Key::Home, 'k', 't'});  // a letter of one item chooses it at once
    EXPECT_EQ(GETMENU(app, m, choice), 3);
    w.con.keys({'w'});  // the key of item 10
    EXPECT_EQ(GETMENU(app, m, choice), 10);
    EXPECT_EQ(m.keyOf(12), "0");
}

TEST_F(Menus, HistoryGrowsOnItemsNotOnEindeOrEsc) {
    const Menu menu = mainMenu();
    int choice = 1;
    w.con.keys({'8'});
    GETMENU(app, menu, choice);
    w.con.keys({'3'});
    GETMENU(app, menu, choice);
    ASSERT_EQ(app.session.nMKHistorieAantal, 2);
    EXPECT_EQ(app.session.aMkHistorieNummer[0], "8");
    EXPECT_EQ(app.session.aMkHistorieOmschrijving[1], "Ereprijzen");
    w.con.keys({Key::Esc});
    GETMENU(app, menu, choice);
    w.con.keys({'0'});
    GETMENU(app, menu, choice);
    EXPECT_EQ(app.session.nMKHistorieAantal, 2);

    BEELDSCHERM(app, "Submenu", "Instellingen", true);
    EXPECT_THAT(w.con.row(24), HasSubstr("8 Beheer en instellingen > 3 Ereprijzen"));
    EXPECT_THAT(w.con.row(1), HasSubstr("Submenu"));
    EXPECT_THAT(w.con.row(1), HasSubstr("Instellingen "));

    MENUKEUSHISTMIN1(app);
    MENUKEUSHISTMIN1(app);
    MENUKEUSHISTMIN1(app);  // never below zero
    EXPECT_EQ(app.session.nMKHistorieAantal, 0);
    EXPECT_TRUE(app.session.aMkHistorieNummer.empty());
}

// A menu path longer than the bottom row was cut inside a word: it is shown by its end, the
// first levels giving way to "...".
TEST_F(Menus, ALongMenuPathIsShownByItsEndWithoutACutWord) {
    const char* levels[][2] = {{"8", "Beheer en instellingen"}, {"8", "Overig"}, {"2", "Hulpprogramma's"},
                               {"3", "Importeren nieuw rekeningschema"}, {"4", "Rekeningschema vervangen"}};
    for (const auto& level : levels) {
        app.session.aMkHistorieNummer.push_back(level[0]);
        app.session.aMkHistorieOmschrijving.push_back(level[1]);
        ++app.session.nMKHistorieAantal;
    }
    BEELDSCHERM(app, "Submenu", "Instellingen", true);
    const std::string row = w.con.row(24);
    const std::string shown = " ... > 3 Importeren nieuw rekeningschema > 4 Rekeningschema vervangen";
    EXPECT_EQ(row, shown + std::string(80 - shown.size(), ' ')) << row;
}

// A help longer than its row was cut inside a sentence ("... onder een ander"): it is broken at
// a word over rows 22 and 23, and row 22 comes back with the next item's short help.
TEST_F(Menus, ALongHelpIsBrokenAtAWordOverTwoRows) {
    Menu menu;
    menu.add("Show toevoegen", "Een show toevoegen, eventueel met een kopie van de huidige show onder een andere letter");
    menu.add("Einde", "Terug naar het vorige menu");
    const auto padded = [](std::string text) { return text + std::string(80 - text.size(), ' '); };
    int choice = 1;
    app.con.screen().say(22, 0, "onder het menu");
    try {
        GETMENU(app, menu, choice);  // the screen as it stands when the menu waits
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(w.con.row(22), padded(" Een show toevoegen, eventueel met een kopie van de huidige show onder een"));
    EXPECT_EQ(w.con.row(23), padded(" andere letter"));

    app.con.screen().say(22, 0, padded("onder het menu"));
    w.con.keys({Key::Down, Key::Esc});
    GETMENU(app, menu, choice);
    EXPECT_EQ(w.con.row(22), padded("onder het menu"));
    EXPECT_EQ(w.con.row(23), padded(" Terug naar het vorige menu"));
}

TEST_F(Menus, ScreenShowsItemsHighlightAndHelp) {
    const Menu menu = mainMenu();
    BEELDSCHERM(app, "Hoofdmenu", "", true);
    int choice = 3;
    try {
        GETMENU(app, menu, choice, {.col = 5, .width = 60});
        ADD_FAILURE();
    } catch (const ScriptExhausted&) {
    }
    const std::string screen = w.con.snapshot();
    EXPECT_THAT(screen, HasSubstr("3  Ereprijzen"));
    EXPECT_THAT(screen, HasSubstr("0  Einde"));
    EXPECT_THAT(w.con.row(23), HasSubstr("Hulp 3"));
    // The box starts in column 5 and the bar lies on item 3.
    const Screen& s = w.con.screen();
    int row3 = -1;
    for (int r = 0; r < 25; ++r)
        if (w.con.row(r).find("3  Ereprijzen") != std::string::npos) row3 = r;
    ASSERT_GE(row3, 0);
    EXPECT_EQ(s.rowText(row3).find("3  Ereprijzen"), 7u);
    const Attr bar = ColorSet::parse(app.show.aKleur[5]).standard;
    EXPECT_EQ(s.at(row3, 10).attr, bar);
    EXPECT_NE(s.at(row3 + 1, 10).attr, bar);
}

TEST_F(Menus, StuffedKeysAndTheCloseRequest) {
    const Menu menu = mainMenu();
    int choice = 1;
    app.con.keyboard().stuff("7");
    EXPECT_EQ(GETMENU(app, menu, choice), 7);

    w.con.keys({Key::CtrlQ});
    EXPECT_EQ(GETMENU(app, menu, choice), 0);
    EXPECT_TRUE(app.session.quitRequested);
    EXPECT_EQ(GETMENU(app, menu, choice), 0);  // every menu leaves at once
}

TEST_F(Menus, ScreenSaverBlanksAndTheWakingKeyChoosesNothing) {
    const Menu menu = mainMenu();
    int choice = 1;
    // After the screen-saver time the screen goes blank; the waking key chooses nothing.
    app.user.m_ScreenSaverTime = 0.05;  // 3 seconds
    BEELDSCHERM(app, "Hoofdmenu", "", true);
    w.con.keys({0, 0, 0});  // three seconds pass
    try {
        GETMENU(app, menu, choice);
        ADD_FAILURE();
    } catch (const ScriptExhausted&) {
    }
    for (int r = 0; r < 25; ++r) EXPECT_EQ(w.con.row(r), std::string(80, ' ')) << r;
    w.con.keys({0, 0, 0, 'x', '2'});
    w.con.screen().clear();
    BEELDSCHERM(app, "Hoofdmenu", "", true);
    EXPECT_EQ(GETMENU(app, menu, choice), 2);
    EXPECT_THAT(w.con.row(1), HasSubstr("Hoofdmenu"));  // the screen came back
}

TEST_F(Menus, RunMenuFollowsTheProtocol) {
    std::vector<int> ran;
    int builds = 0;
    auto build = [&] {
        ++builds;
        Menu m;
        m.add("Een", "", [&] {
            ran.push_back(1);
            EXPECT_EQ(app.session.nMKHistorieAantal, 1);
        });
        m.add("Twee", "", [&] { ran.push_back(2); });
        m.add("Einde", "Terug naar vorig menu");
        return m;
    };
    w.con.keys({'1', Key::Enter, '2', Key::Esc});  // Enter: the menu reopens on item 1
    runMenu(app, "Submenu", "Test", build);
    EXPECT_EQ(ran, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(builds, 4);
    EXPECT_EQ(app.session.nMKHistorieAantal, 0);
}

}  // namespace
}  // namespace zandor

namespace zandor {
namespace {

// One finance report asked the administrator's password two or three times. A password the
// gate accepted holds for the rest of the menu choice; the next choice asks again, and a gate
// outside any choice always asks.
struct GateOfAChoice : coretest::ShowFolder {
    void SetUp() override {
        coretest::ShowFolder::SetUp();
        ASSERT_TRUE(saveUsers(one.app, [&](UsersFile& f) { ASSERT_TRUE(f.setPassword(9, "geheim", one.app.hashCost)); }));
    }
    void password() {
        one.con.type("geheim");
        one.con.keys({Key::Enter});
    }
};

TEST_F(GateOfAChoice, ThePasswordIsAskedOncePerMenuChoice) {
    App& app = one.app;
    int passed = 0;
    const auto build = [&] {
        Menu m;
        m.add("Overzicht", "", [&] {
            for (int i = 0; i < 3; ++i) passed += adminGate(app) ? 1 : 0;
            passed += administratorGate(app, Gate::Management) ? 1 : 0;  // the administrator's password too
        });
        m.add("Einde", "");
        return m;
    };
    for (int choice = 0; choice < 2; ++choice) {
        one.con.keys({Key::Enter});
        password();
    }
    one.con.keys({Key::Esc});
    runMenu(app, "Menu", "Proef", build);
    EXPECT_EQ(passed, 8);
    EXPECT_EQ(one.con.pendingKeys(), 0u);

    // A menu read by a loop of its own: each of its choices asks afresh too.
    passed = 0;
    one.con.keys({Key::Enter, Key::Enter});  // the item, then its own menu's first choice
    password();
    one.con.keys({Key::Enter});  // its second choice
    password();
    one.con.keys({Key::Esc});
    runMenu(app, "Menu", "Proef", [&] {
        Menu m;
        m.add("Eigen menu", "", [&] {
            const Menu inner = build();
            for (int round = 0; round < 2; ++round) {
                int choice = 1;
                if (GETMENU(app, inner, choice) == 1) inner.items[0].action();
                MENUKEUSHISTMIN1(app);
            }
        });
        m.add("Einde", "");
        return m;
    });
    EXPECT_EQ(passed, 8);
    EXPECT_EQ(one.con.pendingKeys(), 0u);

    password();
    password();
    EXPECT_TRUE(adminGate(app));
    EXPECT_TRUE(adminGate(app));
    EXPECT_EQ(one.con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor
