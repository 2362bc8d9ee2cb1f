#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/zandor/app/files.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Users : ::testing::Test {
    std::string folder = coretest::scratchFolder("users");
    coretest::Workstation w{folder};
    App& app = w.app;

    void givePassword(int n, const std::string& password) {
        ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) { ASSERT_TRUE(f.setPassword(n, password, app.hashCost)); }));
    }
    void beUser(int n) {
        app.session.nUserNummer = n;
        app.session.cUserNummer = std::to_string(n);
    }
    // Runs `step` expecting the script to run out while a box shows `text`.
    template <class Step>
    void expectShownWhenWaiting(Step step, const std::string& text) {
        try {
            step();
            ADD_FAILURE() << "the screen did not wait for a key";
        } catch (const ScriptExhausted& e) {
            EXPECT_THAT(e.what(), HasSubstr(text));
        }
    }
};

TEST_F(Users, UsersFileHoldsNoPasswordInAnyRecoverableForm) {
    givePassword(9, "Beheer2026");
    givePassword(3, "drie33");
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setName(3, "Jansen  met een te lange naam"); }));
    const std::string file = INLEZENFILE(SYSTEMFILE(app, 10));
    EXPECT_EQ(file.find("Beheer2026"), std::string::npos);
    EXPECT_EQ(file.find("drie33"), std::string::npos);
    EXPECT_EQ(file.find(CHARXOR("Beheer2026", 'Z')), std::string::npos);
    EXPECT_THAT(file, HasSubstr("$argon2"));

    UsersFile users = UsersFile::load(app);
    EXPECT_TRUE(users.verify(9, "Beheer2026"));
    EXPECT_FALSE(users.verify(9, "beheer2026"));
    EXPECT_FALSE(users.verify(1, ""));  // no password: nothing verifies
    EXPECT_EQ(users.users[2].naam, "Jansen  met");  // cut to 11
    // The same password hashes differently each time (salted).
    givePassword(4, "drie33");
    users = UsersFile::load(app);
    EXPECT_NE(users.users[2].wachtwoordHash, users.users[3].wachtwoordHash);
    EXPECT_TRUE(app.session.aUserHeeftWachtwoord[3]);
    EXPECT_EQ(app.session.aUserNaam[2], "Jansen  met");
}

// The program hashes at Argon2id with 19 MiB and two passes (one lane), and every hash holds
// the cost it was made at: a hash made at another cost (the 64 MiB of before) still verifies,
// and is made anew at the program's cost when its password is next given, at the log-in.
TEST_F(Users, AHashOfAnotherCostVerifiesAndIsMadeAnewAtTheLogIn) {
    const auto storedHash = [&] { return UsersFile::load(app).users[8].wachtwoordHash; };
    UsersFile today;
    ASSERT_TRUE(today.setPassword(9, "Beheer2026", PasswordHashCost::interactive()));
    EXPECT_THAT(today.users[8].wachtwoordHash, testing::StartsWith("$argon2id$v=19$m=19456,t=2,p=1$"));
    EXPECT_FALSE(today.madeAtOtherCost(9, PasswordHashCost::interactive()));
    EXPECT_TRUE(today.madeAtOtherCost(9, app.hashCost));

    // Made at another cost than this App's (the minimum): still the password.
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { ASSERT_TRUE(f.setPassword(9, "Beheer2026", {3, 16384})); }));
    const std::string old = storedHash();
    EXPECT_THAT(old, testing::StartsWith("$argon2id$v=19$m=16,t=3,p=1$"));
    w.con.keys({'9', Key::Enter});
    w.con.type("Beheer2026");
    w.con.keys({Key::Enter});
    ASSERT_TRUE(chooseUserAtStart(app));
    EXPECT_THAT(storedHash(), testing::StartsWith("$argon2id$v=19$m=8,t=1,p=1$"));
    EXPECT_TRUE(UsersFile::load(app).verify(9, "Beheer2026"));

    // At the App's own cost it stays as it is; a wrong password changes nothing either.
    const std::string made = storedHash();
    w.con.type("Beheer2026");
    w.con.keys({Key::Enter});
    EXPECT_TRUE(PASSWORD(app, 9));
    w.con.type("fout");
    w.con.keys({Key::Enter});
    EXPECT_FALSE(PASSWORD(app, 9));
    EXPECT_EQ(storedHash(), made);
}

// Regression: workstations starting at once each made the outdated hash anew under the settings
// lock; the one that found it held logged an error although nothing was wrong.
TEST_F(Users, AHashMadeAnewWhileAnotherHoldsTheSettingsWaitsForTheNextLogInWithoutAnError) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { ASSERT_TRUE(f.setPassword(9, "Beheer2026", {3, 16384})); }));
    const std::string old = UsersFile::load(app).users[8].wachtwoordHash;
    coretest::Workstation other{folder};
    const SettingsLock held(other.app);
    ASSERT_TRUE(held);
    w.con.keys({'9', Key::Enter});
    w.con.type("Beheer2026");
    w.con.keys({Key::Enter});
    ASSERT_TRUE(chooseUserAtStart(app));
    EXPECT_EQ(UsersFile::load(app).users[8].wachtwoordHash, old);
    EXPECT_EQ(INLEZENFILE(SYSTEMFILE(app, 7)).find("niet opnieuw versleuteld"), std::string::npos);
}

TEST_F(Users, DamagedHashIsAPasswordThatNeverVerifies) {
    // Regression: a users file whose hash was damaged must not read as "no password", or the
    // next gate would let anybody set the administrator's password.
    ASSERT_TRUE(SCHRIJFFILE(SYSTEMFILE(app, 10), "naam9 = \"Beheer\"\nwachtwoord9 = \"kapot\"\n"));
    UsersFile users = UsersFile::load(app);
    EXPECT_TRUE(users.users[8].heeftWachtwoord());
    EXPECT_FALSE(users.verify(9, "kapot"));
    w.con.keys({Key::Enter, Key::Enter});  // the damaged file, then the refusal
    EXPECT_FALSE(administratorGate(app, Gate::Short));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

TEST_F(Users, AdministratorGateWithPassword) {
    givePassword(9, "geheim");
    w.con.type("geheim");
    w.con.keys({Key::Enter});
    EXPECT_TRUE(administratorGate(app, Gate::Short));

    w.con.type("fout");
    w.con.keys({Key::Enter});
    expectShownWhenWaiting([&] { administratorGate(app, Gate::Short); }, "Fout wachtwoord. U bent niet bevoegd!");

    // Typed characters show as asterisks only.
    w.con.type("geheim");
    try {
        administratorGate(app, Gate::Short);
        ADD_FAILURE() << "the prompt did not wait";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr("Wachtwoord gebruiker 9: ******"));
        EXPECT_THAT(e.what(), Not(HasSubstr("geheim")));
    }

    // Esc at the password: no entry, and no "wrong password" either (nothing wrong was typed).
    w.con.keys({Key::Esc});
    EXPECT_FALSE(administratorGate(app, Gate::Short));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

TEST_F(Users, EmptyAdministratorPasswordNeverPassesTheFirstGateSetsOne) {
    // Esc at the new password: refused without a "wrong password" message, nothing stored.
    w.con.keys({Key::Esc});
    EXPECT_FALSE(administratorGate(app, Gate::Short));
    EXPECT_FALSE(UsersFile::load(app).users[8].heeftWachtwoord());

    // An empty password and two different ones are refused; then one is set.
    w.con.keys({Key::Enter, Key::Enter, Key::Enter});  // both empty, message acknowledged
    w.con.type("een");
    w.con.keys({Key::Enter});
    w.con.type("twee");
    w.con.keys({Key::Enter, Key::Enter});  // not equal, message acknowledged
    w.con.type("beheer");
    w.con.keys({Key::Enter});
    w.con.type("beheer");
    w.con.keys({Key::Enter});
    EXPECT_TRUE(administratorGate(app, Gate::Short));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
    EXPECT_TRUE(UsersFile::load(app).verify(9, "beheer"));

    // From now on the password is asked.
    w.con.type("beheer");
    w.con.keys({Key::Enter});
    EXPECT_TRUE(administratorGate(app, Gate::Short));
}

TEST_F(Users, NumberTestsOfTheGates) {
    givePassword(8, "acht");
    givePassword(9, "negen");
    struct Case {
        int user;
        Gate gate;
        bool asksPassword;
        bool passes;
    } cases[] = {
        {8, Gate::Financial, true, true},   {9, Gate::Financial, true, true},
        {5, Gate::Financial, false, false}, {8, Gate::Short, false, false},
        {5, Gate::OwnPassword, true, true}, {1, Gate::Short, false, false},
    };
    givePassword(5, "vijf");
    const char* passwords[] = {"", "", "", "", "", "vijf", "", "", "acht", "negen"};
    for (const Case& c : cases) {
        SCOPED_TRACE("user " + std::to_string(c.user) + " gate " + std::to_string(static_cast<int>(c.gate)));
        beUser(c.user);
        if (c.asksPassword) {
            w.con.type(passwords[c.user]);
            w.con.keys({Key::Enter});
        } else {
            w.con.keys({Key::Enter});  // acknowledges the refusal
        }
        EXPECT_EQ(administratorGate(app, c.gate), c.passes);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

TEST_F(Users, RefusalMessageOfTheGate) {
    beUser(5);
    expectShownWhenWaiting([&] { administratorGate(app, Gate::Short, {"U bent niet bevoegd! Alleen toegestaan aan de beheerder."}); },
                           "Alleen toegestaan aan de beheerder.");
}

// Finance is kept to users 8 and 9 (with their own password) unless the administrator opened
// it to every user; a rights file that is missing, damaged or holds no such choice keeps it so.
TEST_F(Users, FinanceGateFollowsTheAdministratorsChoice) {
    givePassword(8, "acht");
    enum class Choice { none, openToAll, users8And9, garbled };
    struct Case {
        int user;
        Choice choice;
        const char* password;  // typed when asked; nullptr: not asked
        bool passes;
        const char* message;   // shown on refusal
    } cases[] = {
        {5, Choice::none, nullptr, false, "U bent niet bevoegd voor dit onderdeel"},
        {5, Choice::openToAll, nullptr, true, nullptr},
        {5, Choice::users8And9, nullptr, false, "U bent niet bevoegd voor dit onderdeel"},
        {5, Choice::garbled, nullptr, false, "U bent niet bevoegd voor dit onderdeel"},
        {8, Choice::none, "acht", true, nullptr},
        {8, Choice::none, "negen", false, "Fout wachtwoord. U bent niet bevoegd!"},
        {8, Choice::openToAll, nullptr, true, nullptr},
        {8, Choice::users8And9, "acht", true, nullptr},
        {8, Choice::garbled, "acht", true, nullptr},
    };
    const std::string file = FINANCERIGHTSFILE(app);
    for (const Case& c : cases) {
        SCOPED_TRACE("user " + std::to_string(c.user) + " choice " + std::to_string(static_cast<int>(c.choice)));
        std::remove(file.c_str());
        if (c.choice == Choice::openToAll) {
            ASSERT_TRUE(setFinanceRights(app, false));
        } else if (c.choice == Choice::users8And9) {
            ASSERT_TRUE(setFinanceRights(app, true));
        } else if (c.choice == Choice::garbled) {
            ASSERT_TRUE(SCHRIJFFILE(file, "financieel = \"iede"));  // cut short
        }
        EXPECT_EQ(financeRightsActive(app), c.choice != Choice::openToAll);
        beUser(c.user);
        if (c.password) {  // asked: otherwise the keys stay unused
            w.con.type(c.password);
            w.con.keys({Key::Enter});
        }
        if (c.message) {
            expectShownWhenWaiting([&] { financeMenuGate(app); }, c.message);
        } else {
            EXPECT_EQ(financeMenuGate(app), c.passes);  // a question not expected runs out of keys
        }
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
    // Creating and deleting user 8's settings leaves the choice alone.
    ASSERT_TRUE(setFinanceRights(app, false));
    switchUser(app, 8);
    {
        SettingsLock lock(app);
        ASSERT_TRUE(INSTELLINGENUSERBEWAREN(app));
    }
    std::remove(SYSTEMFILE(app, 18).c_str());
    EXPECT_FALSE(financeRightsActive(app));
}

TEST_F(Users, UserChosenAtStart) {
    givePassword(2, "twee");
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setName(2, "Piet"); }));
    ASSERT_TRUE(savePersonalSettings(app, [](PersonalSettings& s) { s.m_Cc = "negen@club.nl"; }));

    w.con.keys({'3', Key::Enter});  // user 3 has no password
    EXPECT_TRUE(chooseUserAtStart(app));
    EXPECT_EQ(app.session.cUserNummer, "3");
    EXPECT_EQ(app.session.nUserNummer, 3);
    EXPECT_EQ(app.user.m_Cc, "");  // user 3's own settings

    w.con.keys({'2', Key::Enter});
    w.con.type("fout");
    w.con.keys({Key::Enter, Key::Enter});  // wrong, message acknowledged
    w.con.type("twee");
    w.con.keys({Key::Enter});
    EXPECT_TRUE(chooseUserAtStart(app));
    EXPECT_EQ(app.session.cUserNummer, "2");

    w.con.keys({Key::Esc});
    EXPECT_FALSE(chooseUserAtStart(app));
    EXPECT_EQ(app.session.cUserNummer, "2");
}

}  // namespace
}  // namespace zandor
