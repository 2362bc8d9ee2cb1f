// The start of the program on a program folder: clean-up, the list of shows, the choice of a
// show.
#include <filesystem>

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
