// A users file that was removed, cut or garbled in a program folder that has shows: nobody
// passes a password check, nothing overwrites what is left of it, and the message says how to
// restore it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "platform/zandor/app/files.hpp"
#include "support/scratch.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

struct UsersDamage {
    const char* name;
    std::function<void(const std::string& file)> apply;
};

const UsersDamage kDamages[] = {
    {"removed", [](const std::string& file) { fs::remove(file); }},
    {"emptied", [](const std::string& file) { ASSERT_TRUE(SCHRIJFFILE(file, "")); }},
    {"cut", [](const std::string& file) {
         const std::string text = INLEZENFILE(file);
         ASSERT_TRUE(SCHRIJFFILE(file, text.substr(0, text.size() / 2)));
     }},
    // Cut inside its last line, the administrator's hash: the cut hash is no setting, and still
    // nobody passes.
    {"cutInTheLastHash", [](const std::string& file) {
         const std::string text = INLEZENFILE(file);
         ASSERT_TRUE(SCHRIJFFILE(file, text.substr(0, text.rfind('\n', text.size() - 2) + 40)));
     }},
    {"garbled", [](const std::string& file) {
         std::string text = INLEZENFILE(file);
         for (std::size_t i = text.size() / 3; i < text.size() / 3 + 40; ++i) text[i] = static_cast<char>(i * 7);
         ASSERT_TRUE(SCHRIJFFILE(file, text));
     }},
    // One line edited by hand: the administrator's hash made empty, every other line intact.
    {"hashLineEmptied", [](const std::string& file) {
         const std::string text = INLEZENFILE(file);
         const std::string emptied = std::regex_replace(text, std::regex("wachtwoord9 = \"[^\"]+\""), "wachtwoord9 = \"\"");
         ASSERT_NE(emptied, text);
         ASSERT_TRUE(SCHRIJFFILE(file, emptied));
     }},
};

class LostUsersFile : public coretest::ShowFolder, public ::testing::WithParamInterface<UsersDamage> {
protected:
    App& app = one.app;
    std::string usersFile() { return SYSTEMFILE(app, 10); }

    // Runs `step` and expects it to wait for a key while the lost-file message is shown (the
    // file's full name may be wrapped there; the error log holds it whole).
    void expectRestoreMessage(const std::function<void()>& step) {
        try {
            step();
            ADD_FAILURE() << "no message was shown";
        } catch (const ScriptExhausted& e) {
            EXPECT_THAT(e.what(), HasSubstr("gebruikers en hun wachtwoorden"));
            EXPECT_THAT(e.what(), HasSubstr("backup"));
        }
    }
};

// Regression: removing, emptying or damaging the users file gave user 9 administrator rights
// with no password: the gate offered to set a new one, and storing it erased the hashes of the
// other users too. Now nobody passes until the file is restored.
TEST_P(LostUsersFile, AdmitsNoAdministratorAndIsNotOverwritten) {
    ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) {
        ASSERT_TRUE(f.setPassword(9, "Beheer", app.hashCost));
        ASSERT_TRUE(f.setPassword(3, "drie", app.hashCost));
    }));
    const std::string backup = INLEZENFILE(usersFile());
    GetParam().apply(usersFile());
    const bool existed = fs::exists(usersFile());
    const std::string damaged = INLEZENFILE(usersFile());
    app.session.cUserNummer = "9";
    app.session.nUserNummer = 9;

    EXPECT_FALSE(UsersFile::load(app).usable());
    expectRestoreMessage([&] { (void)administratorGate(app, Gate::Short); });
    one.con.keys({Key::Enter, Key::Enter});  // the message, then the refusal
    EXPECT_FALSE(administratorGate(app, Gate::Short));
    one.con.keys({Key::Enter});
    EXPECT_FALSE(saveUsers(app, [&](UsersFile& f) { (void)f.setPassword(9, "nieuw", app.hashCost); }));
    EXPECT_EQ(fs::exists(usersFile()), existed);
    EXPECT_EQ(INLEZENFILE(usersFile()), damaged) << "what is left of the file was overwritten";
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("Gebruikers.sys"));
    EXPECT_EQ(one.con.pendingKeys(), 0u);

    // Restored from the backup, the old passwords work again.
    ASSERT_TRUE(SCHRIJFFILE(usersFile(), backup));
    one.con.type("Beheer");
    one.con.keys({Key::Enter});
    EXPECT_TRUE(administratorGate(app, Gate::Short));
}

INSTANTIATE_TEST_SUITE_P(Damages, LostUsersFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: emptying the hash line of user 8 or 9 by hand (`wachtwoord8 = ""`) made the start
// ask no password and the gates offer "Nieuw wachtwoord" with all the data still there. That a
// password was set is now kept beside the users file as well, and a file that disagrees is
// refused, naming it; a password the administrator removes through the program is removed
// from both, so that user may set a new one.
class PasswordMarks : public coretest::ShowFolder {
protected:
    App& app = one.app;
    void beUser(int n) {
        app.session.nUserNummer = n;
        app.session.cUserNummer = std::to_string(n);
    }
    void emptyHashLine(int n) {
        const std::string file = SYSTEMFILE(app, 10);
        const std::string line = "wachtwoord" + std::to_string(n) + " = ";
        const std::string text = INLEZENFILE(file);
        const std::string emptied =
            std::regex_replace(text, std::regex(line + "\"[^\"]+\""), line + "\"\"");
        ASSERT_NE(emptied, text);
        ASSERT_TRUE(SCHRIJFFILE(file, emptied));
    }
};

TEST_F(PasswordMarks, AHashLineEmptiedByHandOpensNeitherTheStartNorTheFinanceGate) {
    ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) {
        ASSERT_TRUE(f.setPassword(8, "Penning", app.hashCost));
        ASSERT_TRUE(f.setPassword(9, "Beheer", app.hashCost));
    }));
    emptyHashLine(8);
    const std::string edited = INLEZENFILE(SYSTEMFILE(app, 10));
    const UsersFile users = UsersFile::load(app);
    EXPECT_EQ(users.state, UsersFileState::passwordLost);
    EXPECT_THAT(users.fault(app), HasSubstr("(Gebruikers.sys)"));
    EXPECT_THAT(users.fault(app), HasSubstr("gebruiker 8"));

    // The start tells it before anything else (and asks no new password).
    try {
        (void)chooseUserAtStart(app);
        ADD_FAILURE() << "the start did not tell the lost password";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr("gebruikers en hun wachtwoorden"));
        EXPECT_THAT(e.what(), Not(HasSubstr("Nieuw wachtwoord")));
    }
    beUser(8);
    one.con.keys({Key::Enter, Key::Enter});  // the fault, then the refusal
    EXPECT_FALSE(administratorGate(app, Gate::Financial));
    EXPECT_EQ(one.con.pendingKeys(), 0u);
    EXPECT_EQ(INLEZENFILE(SYSTEMFILE(app, 10)), edited);
}

TEST_F(PasswordMarks, APasswordRemovedThroughTheProgramMayBeSetAgain) {
    ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) {
        ASSERT_TRUE(f.setPassword(3, "drie", app.hashCost));
        ASSERT_TRUE(f.setPassword(9, "Beheer", app.hashCost));
    }));
    ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) { ASSERT_TRUE(f.setPassword(3, "", app.hashCost)); }));
    EXPECT_EQ(UsersFile::load(app).state, UsersFileState::present);
    beUser(3);
    one.con.type("nieuw3");
    one.con.keys({Key::Enter});
    one.con.type("nieuw3");
    one.con.keys({Key::Enter});
    EXPECT_TRUE(administratorGate(app, Gate::OwnPassword));
    EXPECT_TRUE(UsersFile::load(app).verify(3, "nieuw3"));

    // A folder whose passwords were set before their marks were kept gets the mark at the
    // next correct password, and is then guarded as well.
    fs::remove(PASSWORDMARKFILE(app, 9));
    fs::remove(SHOWPASSWORDMARKFILE(app.folders.showFolder('A'), 9));
    beUser(9);
    one.con.type("Beheer");
    one.con.keys({Key::Enter});
    EXPECT_TRUE(administratorGate(app, Gate::Short));
    emptyHashLine(9);
    EXPECT_FALSE(UsersFile::load(app).usable());
}

// Regression: the mark lay only beside the users file, so emptying the administrator's hash
// line and deleting the mark opened the start and the gates as at a first start, with all the
// shows' data there. The shows keep the mark too: the program folder's files alone do not
// open a gate.
TEST_F(PasswordMarks, TheShowsKeepThePasswordWhenTheMarkBesideTheUsersFileIsDeleted) {
    ASSERT_TRUE(fs::is_directory(app.folders.showFolder('A')));
    ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) { ASSERT_TRUE(f.setPassword(9, "Beheer", app.hashCost)); }));
    EXPECT_TRUE(fs::exists(SHOWPASSWORDMARKFILE(app.folders.showFolder('A'), 9)));
    emptyHashLine(9);
    ASSERT_TRUE(fs::remove(PASSWORDMARKFILE(app, 9)));
    EXPECT_EQ(UsersFile::load(app).state, UsersFileState::passwordLost);
    beUser(9);
    one.con.keys({Key::Enter, Key::Enter});  // the fault, then the refusal
    EXPECT_FALSE(administratorGate(app, Gate::Financial));
    EXPECT_EQ(one.con.pendingKeys(), 0u);
}

class FirstStart : public coretest::ShowFolder {};

TEST_F(FirstStart, UsersFileIsMadeWithTheListOfShowsAndNoWiderOpenThanTheTables) {
    const std::string users = SYSTEMFILE(one.app, 10);
    ASSERT_TRUE(fs::exists(users));
    EXPECT_TRUE(UsersFile::load(one.app).usable());
    ASSERT_TRUE(saveUsers(one.app, [&](UsersFile& f) { ASSERT_TRUE(f.setPassword(9, "Beheer", one.app.hashCost)); }));
    const auto secret = fs::status(users).permissions();
    EXPECT_EQ(secret, fs::status(SYSTEMFILE(one.app, 3)).permissions());
    EXPECT_EQ(secret & fs::perms::others_write, fs::perms::none);
}

}  // namespace
}  // namespace zandor
