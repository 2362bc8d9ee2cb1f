// The close request (Ctrl+Q, a lost terminal, SIGHUP, SIGTERM) ends every question, message and
// gate as "no", and a menu item that was holding a lock when it came leaves no lock and no
// table open behind.
#include <gtest/gtest.h>

#include <functional>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

struct CloseRequest : coretest::ShowFolder {
    void SetUp() override {
        coretest::ShowFolder::SetUp();
        ASSERT_TRUE(SHOWCREATEDBF(one.app, kAllShowTables, true, one.app.folders.showFolder('A')).ok());
        for (int n : {8, 9}) {
            ASSERT_TRUE(saveUsers(one.app, [&](UsersFile& f) { ASSERT_TRUE(f.setPassword(n, "geheim", one.app.hashCost)); }));
        }
    }
};

TEST_F(CloseRequest, EveryQuestionAndGateAnswersNo) {
    struct Case {
        const char* name;
        int user;
        std::function<bool(App&)> ask;
    } cases[] = {
        {"ja/nee, ja voorgesteld", 9, [](App& a) { return ANTWOORDJANEE(a, Comes::sometimes, "Doorgaan", 1); }},
        {"bevestiging", 9, [](App& a) { return confirmed(a, Comes::everyTime, "Zijn deze gegevens juist", 1); }},
        {"mededeling met Esc", 9, [](App& a) { return MEDEDELINGMETESC(a, Comes::everyTime, "Overzicht starten"); }},
        {"mededeling", 9, [](App& a) { MEDEDELING(a, Comes::sometimes, "Deze landcode is onbekend!"); return false; }},
        {"mededeling na de eigen toets", 9, [](App& a) { MEDEDELING(a, Comes::everyTime, "Klaar"); return false; }},
        {"beheerder", 9, [](App& a) { return adminGate(a); }},
        {"financieel", 8, [](App& a) { return financeGate(a); }},
        {"eigen wachtwoord", 3, [](App& a) { return administratorGate(a, Gate::OwnPassword); }},
        {"gebruiker bij de start", 9, [](App& a) { return chooseUserAtStart(a); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = another();
        w->app.session.nUserNummer = c.user;
        w->app.session.cUserNummer = std::to_string(c.user);
        w->con.keys({Key::CtrlQ});
        bool answer = true;
        EXPECT_NO_THROW(answer = c.ask(w->app));  // a loop that ignored it would spin, then throw
        EXPECT_FALSE(answer);
        EXPECT_TRUE(w->con.keyboard().closeRequested());
        EXPECT_EQ(w->con.pendingKeys(), 0u);
        EXPECT_FALSE(UsersFile::load(w->app).users[2].heeftWachtwoord()) << "no password set on the way out";
    }
}

// A menu item that holds a record lock and asks a question: the close request ends the
// question, the item and the menu, and the tables are closed, so another workstation gets
// the table to itself.
TEST_F(CloseRequest, AMenuItemAskingWithALockHeldLeavesNoLockAndNoTableOpen) {
    auto w = another();
    App& app = w->app;
    int asked = 0;
    w->con.keys({Key::Enter, Key::CtrlQ});
    runMenu(app, "Menu", "Proef", [&app, &asked] {
        Menu menu;
        menu.add("Inzenders", "", [&app, &asked] {
            ASSERT_TRUE(openShowTable(app, kInzArea, false, 0).ok());
            WorkArea& inz = app.db.area(kInzArea);
            ASSERT_TRUE(inz.appendBlank().ok());  // the new record is locked
            ++asked;
            EXPECT_FALSE(ANTWOORDJANEE(app, Comes::everyTime, "Opslaan"));
        });
        menu.add("Einde", "");
        return menu;
    }, {.closeAllAfterItem = true});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w->con.pendingKeys(), 0u);
    EXPECT_FALSE(app.db.area(kInzArea).used());
    auto other = another();
    EXPECT_TRUE(openShowTable(other->app, kInzArea, true, 0).ok()) << "the table is free for exclusive use";
}

}  // namespace
}  // namespace zandor
