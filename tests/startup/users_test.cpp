// Users 1-9: creating, naming, giving a password and deleting, and the administrator gate.
#include <filesystem>

#include "startup_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/recording_console.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

class Users : public ShowFixture {
protected:
    UsersFile stored() { return UsersFile::load(app()); }
    // A password typed at the question.
    void password(const std::string& typed = "geheim") {
        ws.type(typed);
        ws.keys({Key::Enter});
    }
    // Creating a user: the administrator's password, the free number on row `row` of the list
    // (1: the first), "Ja" to the question and whether to work as that user now.
    void createUser(int row, bool switchTo) {
        password();
        for (int i = 1; i < row; ++i) ws.keys({Key::Down});
        ws.keys({Key::Enter});
        ws.type(switchTo ? "JJ" : "JN");
    }
    // Deleting the user on the first row of the list, with the administrator's password.
    void deleteFirstUser() {
        ws.keys({Key::Enter});
        password();
        ws.type("J");
    }
};

TEST_F(Users, UserIsCreatedNamedGivenAPasswordAndDeleted) {
    // Create user 4 without switching to it.
    createUser(4, false);
    SYSc_ae(app());
    expectAllKeysUsed();
    EXPECT_TRUE(userCreated(app(), 4));
    EXPECT_EQ(app().session.cUserNummer, "9");
    // The list of users as it stood at the first Down, after the six letters and Enter.
    ASSERT_GT(ws.backend.seen.size(), 7u);
    EXPECT_TRUE(testsupport::matchesPicture(ws.backend.seen[7], "startup/pictures/create_user"));

    // The administrator names user 4 and gives it a password; the password field of user 9,
    // left as it was, keeps that password.
    password();
    for (int i = 0; i < 6; ++i) ws.keys({Key::Down});
    ws.type("Jansen");
    ws.keys({Key::Down});
    ws.type("wacht4");
    ws.keys({Key::PgDn});
    ws.type("J");
    SYSc_af(app());
    expectAllKeysUsed();
    EXPECT_EQ(stored().users[3].naam, "Jansen");
    EXPECT_TRUE(stored().verify(4, "wacht4"));
    EXPECT_TRUE(stored().verify(9, "geheim"));
    EXPECT_EQ(AllTrim(app().session.aUserNaam[3]), "Jansen");
    // The file holds hashes, never the passwords themselves.
    const std::string file = INLEZENFILE(SYSTEMFILE(app(), 10));
    EXPECT_EQ(file.find("wacht4"), std::string::npos);
    EXPECT_EQ(file.find("geheim"), std::string::npos);

    // User 4 renames itself with its own password; only its own row is on the form.
    actAs(4);
    password("wacht4");
    ws.type("Piet");
    ws.keys({Key::Enter, Key::Enter});
    ws.type("J");
    SYSc_af(app());
    expectAllKeysUsed();
    EXPECT_EQ(stored().users[3].naam, "Piet");
    EXPECT_TRUE(stored().verify(4, "wacht4"));
    EXPECT_TRUE(stored().verify(9, "geheim"));

    // The administrator deletes user 4: the settings go, name and password stay.
    actAs(9);
    deleteFirstUser();
    SYSc_ag(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Gebruiker Piet verwijderen"));
    EXPECT_FALSE(userCreated(app(), 4));
    EXPECT_EQ(stored().users[3].naam, "Piet");
}

// A user's settings go for good: "Gebruiker ... verwijderen" takes no J typed with the Enter of
// the password; the J of the administrator who read it, a second after it came, removes user 4.
TEST_F(Users, RemovingAUserWaitsForTheAdministratorWhoReadTheQuestion) {
    createUser(4, false);
    SYSc_ae(app());
    ASSERT_TRUE(userCreated(app(), 4));
    testsupport::BasicStation<testsupport::RecordingConsole> admin(folder);
    activateShow(admin.app, 'A');
    constexpr int pace = 300;
    for (int delay : {0, 1200}) {
        SCOPED_TRACE("J " + std::to_string(delay) + " ms after the password");
        admin.con.typeBlind(pace, {"\r", "geheim", "\r"});  // user 4 chosen, the password
        admin.con.typeBlind(delay, {"J"});
        const bool counts = testsupport::answerCounts(Comes::lastChance, delay, pace);
        const std::string waiting = testsupport::screenWhereItWaits([&] { SYSc_ag(admin.app); });
        EXPECT_EQ(waiting.find("Gebruiker 4 verwijderen?") == std::string::npos, counts) << waiting;
        EXPECT_EQ(userCreated(app(), 4), !counts);
    }
}

// A password emptied on the form is removed after the question ("Nee" keeps it); the
// administrator's cannot be removed, the gate needs it.
TEST_F(Users, AnEmptiedPasswordIsRemovedAfterTheQuestionButNeverTheAdministrators) {
    ASSERT_TRUE(saveUsers(app(), [&](UsersFile& f) {
        EXPECT_TRUE(f.setPassword(3, "wacht3", app().hashCost));
        EXPECT_TRUE(f.setPassword(4, "wacht4", app().hashCost));
    }));
    password();
    for (int i = 0; i < 5; ++i) ws.keys({Key::Down});
    ws.type(" ");  // user 3's password emptied
    for (int i = 0; i < 2; ++i) ws.keys({Key::Down});
    ws.type(" ");  // user 4's password emptied
    for (int i = 0; i < 10; ++i) ws.keys({Key::Down});
    ws.type(" ");  // the administrator's emptied: refused
    ws.keys({Key::PgDn, Key::Enter});  // the reason, too long for the status line, in its box
    password();
    ws.type("J");   // "Zijn deze gegevens juist"
    ws.type("NJ");  // user 3 keeps the password, user 4's goes
    SYSc_af(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Het wachtwoord van de beheerder kan niet worden verwijderd"));
    EXPECT_TRUE(ws.saw("Wachtwoord van gebruiker 4 verwijderen"));
    EXPECT_TRUE(stored().verify(3, "wacht3"));
    EXPECT_FALSE(stored().users[3].heeftWachtwoord());
    EXPECT_FALSE(app().session.aUserHeeftWachtwoord[3]);
    EXPECT_TRUE(stored().verify(9, "geheim"));
}

// With one free number the list has no key handler: Enter chooses that number.
TEST_F(Users, TheOnlyFreeNumberIsChosenWithEnter) {
    for (int n = 1; n <= 9; ++n) {
        if (n != 6) {
            ASSERT_TRUE(SCHRIJFFILE(SYSTEMFILE(app(), 10 + n), ""));
        }
    }
    createUser(1, false);
    SYSc_ae(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Gebruiker 6 aanmaken"));
    EXPECT_TRUE(userCreated(app(), 6));
}

// A user without a name is named by its number in the list and the question; the list shows
// "Niet in gebruik" in full.
TEST_F(Users, AUserWithoutANameIsNamedByItsNumber) {
    ASSERT_TRUE(SCHRIJFFILE(SYSTEMFILE(app(), 15), ""));
    deleteFirstUser();
    SYSc_ag(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("5\u2502Gebruiker 5"));
    EXPECT_TRUE(ws.saw("1\u2502Niet in gebruik"));
    EXPECT_TRUE(ws.saw("Gebruiker 5 verwijderen"));
    EXPECT_FALSE(userCreated(app(), 5));
}

TEST_F(Users, SwitchingToTheNewUserTakesItsRightsAtOnce) {
    createUser(4, true);
    SYSc_ae(app());
    expectAllKeysUsed();
    EXPECT_EQ(app().session.cUserNummer, "4");
    EXPECT_EQ(app().session.nUserNummer, 4);

    ws.keys({Key::Enter});
    SYSc_ag(app());
    EXPECT_TRUE(ws.saw("U bent niet bevoegd!"));
    expectAllKeysUsed();
}

TEST_F(Users, GateRefusals) {
    struct Case {
        const char* name;
        int user;
        std::function<void(App&)> routine;
        std::function<void(Station&)> keys;
        const char* shown;
    };
    const Case cases[] = {
        {"create as user 4", 4, SYSc_ae, [](Station& s) { s.keys({Key::Enter}); }, "U bent niet bevoegd!"},
        {"delete as user 4", 4, SYSc_ag, [](Station& s) { s.keys({Key::Enter}); }, "U bent niet bevoegd!"},
        {"remove demo as user 4", 4, SYSb_b, [](Station& s) { s.keys({Key::Enter}); }, "U bent niet bevoegd!"},
        {"reorganise as user 4", 4, SYSab, [](Station& s) { s.type("J"); s.keys({Key::Enter}); },
         "U bent niet bevoegd!"},
        {"wrong administrator password", 9, SYSc_ae,
         [](Station& s) { s.type("fout"); s.keys({Key::Enter, Key::Enter}); }, "Fout wachtwoord. U bent niet bevoegd!"},
        {"wrong own password", 9, SYSc_af,
         [](Station& s) { s.type("fout"); s.keys({Key::Enter, Key::Enter}); }, "Fout wachtwoord. U bent niet bevoegd!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws.backend.seen.clear();
        actAs(c.user);
        c.keys(ws);
        c.routine(app());
        EXPECT_TRUE(ws.saw(c.shown));
        expectAllKeysUsed();
        for (int n = 1; n <= 9; ++n) EXPECT_FALSE(userCreated(app(), n)) << n;
    }
}

TEST_F(Users, NoBackupNoRefusal) {
    actAs(4);
    ws.type("N");
    SYSab(app());
    expectAllKeysUsed();
    EXPECT_FALSE(ws.saw("bevoegd"));
}

TEST_F(Users, GateNeverPassesOnAnEmptyAdministratorPassword) {
    ASSERT_TRUE(saveUsers(app(), [&](UsersFile& f) { f.setPassword(9, "", app().hashCost); }));
    // Asked to set a password first; Esc there refuses, and nothing wrong was typed.
    ws.keys({Key::Esc});
    SYSc_ae(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Er is nog geen wachtwoord"));
    EXPECT_FALSE(ws.saw("Fout wachtwoord"));
    EXPECT_FALSE(userCreated(app(), 1));
}

TEST_F(Users, NothingToDeleteAndNothingToCreate) {
    ws.keys({Key::Enter});
    SYSc_ag(app());
    EXPECT_TRUE(ws.saw("Geen gebruikers aanwezig (1-8) die kunnen worden verwijderd!"));

    for (int n = 1; n <= 9; ++n) ASSERT_TRUE(SCHRIJFFILE(SYSTEMFILE(app(), 10 + n), ""));
    ws.keys({Key::Enter});
    actAs(4);  // the count comes before the gate
    SYSc_ae(app());
    EXPECT_TRUE(ws.saw("Alle gebruikers zijn al aangemaakt"));
    EXPECT_FALSE(ws.saw("bevoegd"));
    expectAllKeysUsed();
}

TEST_F(Users, UserEightPassesTheFinancialGateWithItsOwnPassword) {
    ASSERT_TRUE(saveUsers(app(), [&](UsersFile& f) { f.setPassword(8, "acht", app().hashCost); }));
    actAs(8);
    password("acht");
    EXPECT_TRUE(administratorGate(app(), Gate::Financial));
    password();
    ws.keys({Key::Enter});  // the refusal
    EXPECT_FALSE(administratorGate(app(), Gate::Financial));
    expectAllKeysUsed();
}


// The administrator opens the finances to every user and keeps them to users 8 and 9 again;
// nobody else may.
TEST_F(Users, TheAdministratorSetsWhoMayUseTheFinances) {
    ASSERT_TRUE(financeRightsActive(app()));
    password();
    ws.type("N");
    ws.keys({Key::Enter});
    ws.type("J");  // "Zijn deze gegevens juist"
    SYSc_ah(app());
    expectAllKeysUsed();
    EXPECT_FALSE(financeRightsActive(app()));

    password();
    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("J");
    SYSc_ah(app());
    expectAllKeysUsed();
    EXPECT_TRUE(financeRightsActive(app()));

    actAs(8);
    ws.keys({Key::Enter});  // "U bent niet bevoegd!"
    SYSc_ah(app());
    expectAllKeysUsed();
    EXPECT_TRUE(financeRightsActive(app()));
}

// A save of the names and passwords, of the finance rights or of a first password that found the
// settings lock taken said only that nothing was saved; now it says why, and what to do.
TEST_F(Users, ASaveTheSettingsLockStopsSaysWhy) {
    const UsersFile before = stored();
    Station other{folder};
    SettingsLock held(other.app);
    ASSERT_TRUE(held);
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* told;
    };
    const Case cases[] = {
        {"the names and passwords",
         [&] {
             password();
             ws.type("Piet");
             ws.keys({Key::PgDn});
             ws.type("J");
             ws.keys({Key::Enter, Key::Esc});  // the message; then the form again, left
             SYSc_af(app());
         },
         "De namen en wachtwoorden zijn NIET bewaard"},
        {"the finance rights",
         [&] {
             password();
             ws.type("N");
             ws.keys({Key::Enter});
             ws.type("J");
             ws.keys({Key::Enter, Key::Esc});
             SYSc_ah(app());
         },
         "De toegang tot de financiële administratie is NIET bewaard."},
        {"a first password",
         [&] {
             for (int i = 0; i < 2; ++i) password("nieuw");
             ws.keys({Key::Enter});
             EXPECT_FALSE(PASSWORD(app(), 4));
         },
         "Het wachtwoord is niet bewaard."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws.backend.seen.clear();
        c.run();
        expectAllKeysUsed();
        EXPECT_TRUE(ws.saw(c.told)) << ws.lastSeen();
        EXPECT_TRUE(ws.saw("De instellingen worden op dit moment op een andere werkplek bewaard.")) << ws.lastSeen();
    }
    EXPECT_EQ(stored().users[0].naam, before.users[0].naam);
    EXPECT_FALSE(stored().users[3].heeftWachtwoord());
    EXPECT_TRUE(financeRightsActive(app()));
}

TEST_F(Users, CreatingAndDeletingUserEightLeavesTheFinanceRightsAlone) {
    ASSERT_TRUE(setFinanceRights(app(), false));  // open to every user
    createUser(8, false);
    SYSc_ae(app());
    ASSERT_TRUE(userCreated(app(), 8));
    EXPECT_FALSE(financeRightsActive(app()));

    deleteFirstUser();
    SYSc_ag(app());
    expectAllKeysUsed();
    EXPECT_FALSE(userCreated(app(), 8));
    EXPECT_FALSE(financeRightsActive(app()));
}

}  // namespace
}  // namespace zandor::testing
