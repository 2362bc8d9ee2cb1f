// The personal settings form: two screens, the end-of-screen checks, the confirmation and
// the store.
#include <unistd.h>

#include <filesystem>

#include "startup_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

class Personal : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        ASSERT_TRUE(openShowTable(app(), 29, false, 0).ok());
        ASSERT_TRUE(TOEVOEGENRECORD(app(), app().db.area(29)));
        WorkArea& subshow = app().db.area(29);
        ASSERT_TRUE(subshow.putText("SUBSHOWCD", " 1").ok());
        ASSERT_TRUE(subshow.putText("NAAM", "Grote hoenders").ok());
        ASSERT_TRUE(subshow.commit().ok());
        ASSERT_TRUE(app().db.closeAll().ok());

        PersonalSettings& m = app().user;
        m.m_map_tekst = folder + "tekst/";
        m.m_BackupDrive = "";
        m.m_DefaultDierGroep = "01";
        m.m_DefaultGroepen = "01,02,03";
        m.m_ShowGroep = " 1";
        m.m_Cc = "";
        m.m_Bcc = "";
        before = m;
    }
    void down(int times) {
        for (int i = 0; i < times; ++i) ws.keys({Key::Down});
    }
    PersonalSettings stored() { return loadPersonalSettings(app(), 9); }
    PersonalSettings before;
};

TEST_F(Personal, TypedSettingsAreCheckedStoredAndTheFolderIsMade) {
    ws.type(folder + "docs");
    ws.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    ws.type("5");
    ws.keys({Key::Enter});
    ws.type("01,02,");
    ws.keys({Key::Enter, Key::Enter});
    ws.type("cc@club.nl");
    ws.keys({Key::Enter, Key::Enter});
    ws.type("piet@club.nl");  // the sender of the outbox mails when the show has none
    ws.keys({Key::Enter});
    ws.type("J");
    VasteInstellingen(app());
    expectAllKeysUsed();

    EXPECT_TRUE(ws.saw("Grote hoenders"));
    EXPECT_TRUE(fs::is_directory(folder + "docs"));
    for (const PersonalSettings& m : {app().user, stored()}) {
        EXPECT_EQ(m.m_map_tekst, folder + "docs/");
        EXPECT_EQ(m.m_DefaultDierGroep, "05");
        EXPECT_EQ(m.m_DefaultGroepen, "01,02,");
        EXPECT_EQ(m.m_ShowGroep, " 1");
        EXPECT_EQ(m.m_Cc, "cc@club.nl");
        EXPECT_EQ(m.m_Email, "piet@club.nl");
    }
    EXPECT_FALSE(app().db.area(29).used());
}

TEST_F(Personal, RefusalsKeepTheFormOnScreenOneAndStoreNothing) {
    struct Case {
        const char* name;
        std::function<void(Station&)> keys;
        const char* shown;  // "" when the refusal shows nothing
    };
    // A file with a short name, whatever the length of the checkout's path: the folder fields
    // hold 120 characters.
    const std::string docs = (fs::temp_directory_path() / ("zandor-docs-" + std::to_string(::getpid()))).string();
    const Case cases[] = {
        {"groups without two digits",
         [&](Station& s) { down(6); s.type("1,2,3"); s.keys({Key::PgDn, Key::Enter}); },  // the message
         "Diergroepen niet goed ingevuld."},
        // Each refusal says on the status line what is wrong, the cursor on that field.
        {"folder without a leading slash", [](Station& s) { s.type("docs"); s.keys({Key::Enter, Key::PgDn}); },
         "Een map begint met / (bijvoorbeeld /home/show/tekst), niet met d"},
        {"empty folder", [](Station& s) { s.type(" "); s.keys({Key::Enter, Key::PgDn}); },
         "Geef een map op, beginnend met /"},
        {"folder is a file", [&](Station& s) { s.type(docs + ".txt"); s.keys({Key::Enter, Key::PgDn}); },
         "Dat is een bestand, geen map: "},
        {"unknown animal group", [&](Station& s) { down(5); s.type("19"); s.keys({Key::Enter, Key::PgDn}); },
         "Toegestaan: een diergroep 01 - 18, F4 = zoeken"},
        {"show group not in the table", [&](Station& s) { down(7); s.type("7"); s.keys({Key::Enter, Key::PgDn}); },
         "Toegestaan: een bestaande showgroep, F4 = zoeken"},
        {"empty show group", [&](Station& s) { down(7); s.keys({Key::Del, Key::Del, Key::Enter, Key::PgDn}); },
         "Toegestaan: een bestaande showgroep, F4 = zoeken"},
        {"backup target is a file", [&](Station& s) { down(3); s.type(docs + ".txt"); s.keys({Key::Enter, Key::PgDn}); },
         "Dat is een bestand, geen map: "},
    };
    ASSERT_TRUE(SCHRIJFFILE(docs + ".txt", "x"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws.backend.seen.clear();
        c.keys(ws);
        ws.keys({Key::Esc});
        VasteInstellingen(app());
        expectAllKeysUsed();
        EXPECT_TRUE(ws.saw(c.shown));
        EXPECT_FALSE(ws.saw("Scherm 2 van 2"));
        EXPECT_EQ(app().user, before);
        EXPECT_FALSE(fs::exists(SYSTEMFILE(app(), 19)));
    }
    fs::remove(docs + ".txt");
}

TEST_F(Personal, BackupFolderOnTheProgramDiskIsWarnedAboutAndStored) {
    fs::create_directories(folder + "stick");
    // A short name for the folder, whatever the length of the checkout's path: the field holds
    // 120 characters.
    const std::string shortName =
        (fs::temp_directory_path() / ("zandor-stick-" + std::to_string(::getpid()))).string();
    fs::remove(shortName);
    fs::create_directory_symlink(folder + "stick", shortName);
    down(3);
    ws.type(shortName);
    ws.keys({Key::PgDn, Key::Enter, Key::PgDn});
    ws.type("J");
    VasteInstellingen(app());
    fs::remove(shortName);
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("GEVAARLIJK"));
    EXPECT_EQ(stored().m_BackupDrive, shortName);
}

TEST_F(Personal, PageUpKeepsWhatWasTypedAndNeeKeepsScreenTwo) {
    ws.keys({Key::PgDn});
    ws.type("x@club.nl");
    ws.keys({Key::PgUp, Key::PgDn, Key::PgDn});
    ws.type("N");
    ws.keys({Key::PgDn});
    ws.type("J");
    VasteInstellingen(app());
    expectAllKeysUsed();
    EXPECT_EQ(stored().m_Cc, "x@club.nl");
}

TEST_F(Personal, EscOnScreenTwoLeavesEverythingAsItWas) {
    ws.type(folder + "ander");
    ws.keys({Key::PgDn});
    ws.type("x@club.nl");
    ws.keys({Key::Esc});
    VasteInstellingen(app());
    expectAllKeysUsed();
    EXPECT_EQ(app().user, before);
    EXPECT_FALSE(fs::exists(SYSTEMFILE(app(), 19)));
}

TEST_F(Personal, FailedSaveSaysSoAndShowsTheFormAgainWithTheValuesAsTyped) {
    Station other{folder};
    SettingsLock held(other.app);
    ASSERT_TRUE(held);
    ws.keys({Key::PgDn});
    ws.type("x@club.nl");
    ws.keys({Key::PgDn});
    ws.type("J");
    ws.keys({Key::Enter, Key::Esc});  // the message; then the second screen again, left
    VasteInstellingen(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("NIET bewaard!"));
    EXPECT_NE(ws.lastSeen().find("x@club.nl"), std::string::npos) << ws.lastSeen();
    EXPECT_EQ(app().user, before);
    EXPECT_FALSE(fs::exists(SYSTEMFILE(app(), 19)));
}


TEST_F(Personal, CloseRequestLeavesTheFormAndAsksTheProgramToEnd) {
    ws.type(folder + "ander");
    ws.keys({Key::CtrlQ});
    VasteInstellingen(app());
    expectAllKeysUsed();
    EXPECT_TRUE(closeRequested(app()));
    EXPECT_EQ(app().user, before);
    EXPECT_FALSE(app().db.area(29).used());
}


TEST_F(Personal, SearchKeysPickTheAnimalGroupAndTheShowGroup) {
    app().user.m_ShowGroep = "  ";
    down(5);
    ws.keys({Key::F4, Key::Down, Key::Down, Key::Down, Key::Down, Key::Enter});
    down(2);
    ws.keys({Key::F6, Key::Enter, Key::PgDn, Key::PgDn});
    ws.type("J");
    VasteInstellingen(app());
    expectAllKeysUsed();
    EXPECT_EQ(stored().m_DefaultDierGroep, "05");
    EXPECT_EQ(stored().m_ShowGroep, " 1");
}

// A new installation: no show groups yet, and the settings as the program proposes them (the
// show group " 1" among them).
class PersonalOnANewInstallation : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        ASSERT_EQ(app().user.m_ShowGroep, " 1");
        app().user.m_map_tekst = "/show/tekst/";  // the picture holds no scratch folder
    }
    PersonalSettings stored() { return loadPersonalSettings(app(), 9); }
};

TEST_F(PersonalOnANewInstallation, TheProposedShowGroupDoesNotHoldUpTheFirstSave) {
    // A short folder, whatever the length of the checkout's path: the field holds 120 characters.
    const std::string docs = (fs::temp_directory_path() / ("zandor-first-" + std::to_string(::getpid()))).string();
    ws.type(docs);
    ws.keys({Key::Enter});
    ws.type("5");  // minutes before the screen is blanked
    ws.keys({Key::PgDn, Key::PgDn});
    ws.type("J");
    VasteInstellingen(app());
    fs::remove(docs);
    expectAllKeysUsed();
    EXPECT_FALSE(ws.saw("showgroepen"));
    EXPECT_EQ(stored().m_map_tekst, docs + "/");
    EXPECT_EQ(stored().m_ScreenSaverTime, 5);
    EXPECT_EQ(stored().m_ShowGroep, " 1");
}

// Passed with Enter, the proposed group holds up nothing either: its check runs on a group typed.
TEST_F(PersonalOnANewInstallation, TheProposedShowGroupPassedWithEnterDoesNotHoldUpTheSave) {
    for (int i = 0; i < 7; ++i) ws.keys({Key::Down});
    ws.keys({Key::Enter, Key::PgDn});
    ws.type("J");
    VasteInstellingen(app());
    expectAllKeysUsed();
    EXPECT_FALSE(ws.saw("showgroepen"));
    EXPECT_EQ(stored().m_ShowGroep, " 1");
}

// A group typed while there are none is refused on the status line, whole, naming the menu
// where they are filled in; the field may be left empty.
TEST_F(PersonalOnANewInstallation, ATypedShowGroupIsRefusedWithWhereTheGroupsAreMade) {
    for (int i = 0; i < 7; ++i) ws.keys({Key::Down});
    ws.type("3");
    ws.keys({Key::Enter, Key::Esc});
    VasteInstellingen(app());
    expectAllKeysUsed();
    EXPECT_TRUE(testsupport::matchesPicture(ws.lastSeen(), "startup/pictures/personal_no_show_groups"));
    EXPECT_FALSE(fs::exists(SYSTEMFILE(app(), 19)));

    ws.backend.seen.clear();
    for (int i = 0; i < 7; ++i) ws.keys({Key::Down});
    ws.keys({Key::Del, Key::Del, Key::PgDn, Key::PgDn});
    ws.type("J");
    VasteInstellingen(app());
    expectAllKeysUsed();
    EXPECT_EQ(stored().m_ShowGroep, "  ");
}

}  // namespace
}  // namespace zandor::testing
