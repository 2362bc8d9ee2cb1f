// The start of the program on a program folder: clean-up, the list of shows, the choice of a
// show.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "startup_fixture.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

class Start : public ::testing::Test {
protected:
    std::string folder = scratchFolder();
    Station ws{folder};
    void touch(const std::string& name) {
        fs::create_directories(fs::path(folder + name).parent_path());
        ASSERT_TRUE(SCHRIJFFILE(folder + name, "x"));
    }
};

TEST_F(Start, FirstStartOnAnEmptyFolderMakesTheListOfShowsTellsWhereToGoAndChoosesTheShow) {
    // User prompt (9 proposed), the message, the list of shows.
    ws.keys({Key::Enter, Key::Enter, Key::Enter});
    EXPECT_EQ(startUp(ws.app), StartResult::ready);
    EXPECT_EQ(ws.pending(), 0u);

    EXPECT_TRUE(fs::exists(SYSTEMFILE(ws.app, 3)));
    EXPECT_TRUE(fs::is_directory(folder + "showA"));
    EXPECT_TRUE(fs::exists(folder + "showA/" + schemaFileName(1)));
    EXPECT_TRUE(fs::exists(folder + "showA/" + schemaFileName(32, 9)));
    for (const char* made : {"tekst", "incasso", "backup", "tempmap"}) EXPECT_TRUE(fs::is_directory(folder + made)) << made;
    EXPECT_TRUE(ws.saw("Maak eerst de gegevens van de show compleet"));
    EXPECT_TRUE(ws.saw("Gegevens van de show, secretaris en incasso"));
    EXPECT_EQ(ws.app.session.cActiveShowLetter, "A");
    EXPECT_EQ(ws.app.session.cUserNummer, "9");
    EXPECT_EQ(ws.app.session.cModule, "Show");
}

TEST_F(Start, SecondStartAsksOnlyForTheShowAndEscEndsTheProgram) {
    ASSERT_EQ(CREATESHOWS(ws.app), ShowsList::created);
    ws.keys({Key::Enter, Key::Esc});
    EXPECT_EQ(Main(ws.app), 0);
    EXPECT_EQ(ws.pending(), 0u);
    EXPECT_FALSE(ws.saw("Maak eerst"));
    EXPECT_TRUE(ws.app.session.quitRequested);
    EXPECT_EQ(ws.app.session.cActiveShowLetter, "");
}

TEST_F(Start, NoUserChosenEndsTheProgramBeforeAnythingElse) {
    ws.keys({Key::Esc});
    EXPECT_EQ(Main(ws.app), 0);
    EXPECT_FALSE(fs::exists(SYSTEMFILE(ws.app, 3)));
}

// Regression: a damaged or empty list of shows ended the program with status 0 and no word.
TEST_F(Start, AnUnusableListOfShowsEndsTheProgramWithAFailureAndSaysWhatToDo) {
    for (const char* content : {"geen tabel", ""}) {
        SCOPED_TRACE(content);
        Station station{scratchFolder()};
        ASSERT_EQ(CREATESHOWS(station.app), ShowsList::created);
        ASSERT_TRUE(SCHRIJFFILE(SYSTEMFILE(station.app, 3), content));
        station.keys({Key::Enter, Key::Enter});  // the user prompt, the message
        EXPECT_EQ(Main(station.app), 1);
        EXPECT_EQ(station.pending(), 0u);
        EXPECT_TRUE(station.saw("De lijst met shows"));
        EXPECT_TRUE(station.saw("backup"));
    }
}

// A program folder whose show A holds an exhibitor and whose administrator has a password;
// the list of shows (and, when asked, the users file) is then lost. `start` is a second
// workstation that starts the program on it.
class LostList : public ::testing::Test {
protected:
    void SetUp() override {
        App& app = first.app;
        ASSERT_EQ(CREATESHOWS(app), ShowsList::created);
        activateShow(app, 'A');
        ASSERT_TRUE(SHOWCREATEDBF(app, kAllShowTables, true, app.folders.cMapDataShow).ok());
        ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& s) { s.mm_cShowNaam = "Kleindierenshow Ede"; }));
        ASSERT_TRUE(saveUsers(app, [&](UsersFile& f) { f.setPassword(9, "geheim", app.hashCost); }));
        ASSERT_TRUE(openShowTable(app, 1, false, 0).ok());
        ASSERT_TRUE(TOEVOEGENRECORD(app, app.db.area(1)));
        ASSERT_TRUE(app.db.area(1).putText("NAAM", "Jansen").ok());
        DBCLOSEALL(app);
        // Show B's folder with its settings, as adding a show leaves it.
        fs::create_directories(folder + "showB");
        ASSERT_TRUE(SCHRIJFFILE(SHOWSETTINGSFILE(folder + "showB/"),
                                formatSettings(toSettingsMap([] {
                                    ShowSettings b;
                                    b.mm_cShowNaam = "Jongdierendag";
                                    b.mm_cShowJaar = "2025";
                                    return b;
                                }()), "Zandor showinstellingen")));
        const std::string showA = folder + "showA/";
        for (const std::string& file : {showA + schemaFileName(1), showA + schemaFileName(2), SHOWSETTINGSFILE(showA)})
            before[file] = INLEZENFILE(file);
        ASSERT_TRUE(fs::remove(SYSTEMFILE(app, 3)));
    }
    // Every file of show A that was looked at is as it was.
    void expectShowUntouched() {
        for (const auto& [file, content] : before) EXPECT_EQ(INLEZENFILE(file), content) << file;
    }

    std::string folder = scratchFolder();
    Station first{folder};
    Station start{folder};
    std::map<std::string, std::string> before;
};

// Regression: the start took the missing list for a first start: it made show A's tables anew
// over the existing ones (exhibitors and entries emptied) and renamed the show "Nieuwe show".
TEST_F(LostList, IsMadeAgainFromTheShowFoldersAndNoTableIsTouched) {
    start.keys({Key::Enter}).type("geheim");    // user 9 and the password
    start.keys({Key::Enter, Key::Enter, Key::Enter});  // the message, show A
    EXPECT_EQ(startUp(start.app), StartResult::ready);
    EXPECT_EQ(start.pending(), 0u) << start.lastSeen();
    EXPECT_TRUE(start.saw("De lijst met shows"));
    EXPECT_TRUE(start.saw("A  Kleindierenshow Ede"));
    EXPECT_TRUE(start.saw("B  Jongdierendag 2025"));
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(start.app, 7)), ::testing::HasSubstr("opnieuw gemaakt"));
    const std::vector<ShowEntry> shows = readShows(start.app);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(AllTrim(shows[0].naam), "Kleindierenshow Ede");
    EXPECT_EQ(shows[1].code, "B");
    EXPECT_EQ(start.app.session.cActiveShowLetter, "A");
    expectShowUntouched();
    EXPECT_TRUE(UsersFile::load(start.app).usable());
}

// Regression: with the users file gone too, user 9 entered without a password and was offered
// a new one. The users file is not made again: the gate stays shut until it is restored.
TEST_F(LostList, WithTheUsersFileKeepsTheAdministratorOut) {
    ASSERT_TRUE(fs::remove(SYSTEMFILE(first.app, 10)));
    // User 9, the lost users file, the rebuilt list, show A.
    start.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    EXPECT_EQ(startUp(start.app), StartResult::ready);
    EXPECT_EQ(start.pending(), 0u) << start.lastSeen();
    EXPECT_TRUE(start.saw("gebruikers en hun wachtwoorden"));
    EXPECT_FALSE(start.saw("Nieuw wachtwoord"));
    EXPECT_FALSE(fs::exists(SYSTEMFILE(start.app, 10)));
    EXPECT_EQ(UsersFile::load(start.app).state, UsersFileState::missing);

    start.keys({Key::Enter, Key::Enter});  // the lost users file, the refusal
    EXPECT_FALSE(administratorGate(start.app, Gate::Short));
    EXPECT_EQ(start.pending(), 0u) << start.lastSeen();
    EXPECT_FALSE(fs::exists(SYSTEMFILE(start.app, 10)));
    expectShowUntouched();
}

TEST_F(Start, OldSettingsFilesAreRemovedWithTheWarningAfterTheSettingsAreLoaded) {
    touch("Bdftsys.dat");
    touch("dftusr3.sys");
    touch("dftrtf.sys");
    ws.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    EXPECT_EQ(startUp(ws.app), StartResult::ready);
    EXPECT_FALSE(fs::exists(folder + "Bdftsys.dat"));
    EXPECT_FALSE(fs::exists(folder + "dftusr3.sys"));
    EXPECT_FALSE(fs::exists(folder + "dftrtf.sys"));
    // The first key answers the user prompt; the warning comes after it.
    ASSERT_GE(ws.backend.seen.size(), 2u);
    EXPECT_EQ(ws.backend.seen[0].find("nalopen!"), std::string::npos);
    EXPECT_NE(ws.backend.seen[1].find("nalopen!"), std::string::npos);
}

TEST_F(Start, ObsoleteFilesAndTheVdosFolderGoAtEveryStartTheLogosStay) {
    const char* obsolete[] = {"GRB.exe", "help_12.sys", "tekst/leeg.txt", "dftusr9.sys",
                              "data/agroep.dat", "dftsys2.sys", "vDos/dos.exe"};
    for (const char* name : obsolete) touch(name);
    touch("tekst/brief.rtf");
    const char* logos[] = {"fbmodel.jpg", "logokln.jpg", "logonbs.jpg"};  // the cards need them
    for (const char* name : logos) touch(name);
    ws.keys({Key::Enter, Key::Enter, Key::Enter});
    EXPECT_EQ(startUp(ws.app), StartResult::ready);
    for (const char* name : obsolete) EXPECT_FALSE(fs::exists(folder + name)) << name;
    EXPECT_FALSE(fs::exists(folder + "vDos"));
    EXPECT_TRUE(fs::exists(folder + "tekst/brief.rtf"));
    for (const char* name : logos) EXPECT_TRUE(fs::exists(folder + name)) << name;
    EXPECT_FALSE(ws.saw("nalopen!"));
}

}  // namespace
}  // namespace zandor::testing
