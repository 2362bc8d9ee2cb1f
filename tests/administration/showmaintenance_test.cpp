// Adding, copying and removing shows.
#include <filesystem>
#include <set>

#include "administration/administration.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "startup/startup_fixture.hpp"
#include "support/recording_console.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

class ShowMaintenance : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        ShowSettings& s = app().show;
        s.mm_cShowNaam = "Voorjaarsshow";
        s.mm_cShowNaamKort = "Voorjaar";
        s.mm_cShowPlaats = "Ede";
        s.mm_cShowSecretaris = "Jansen";
        s.mm_cShowAdres = "Dorpsstraat 1";
        s.mm_cShowPostcode = "1234 AB";
        s.mm_cShowPlaatsSecretaris = "Ede";
        s.mm_cShowTelefoon = "0318-123456";
        {
            SettingsLock lock(app());
            ASSERT_TRUE(INSTELLINGENSHOWBEWAREN(app(), app().folders.cMapDataShow));
        }
        // One exhibitor and one breed, so that the copied tables hold something.
        for (auto [table, field, value] : {std::tuple{1, "INZCD", "  101"}, std::tuple{3, "RASCD", "060001"}}) {
            ASSERT_TRUE(openShowTable(app(), table, true, 0).ok());
            ASSERT_TRUE(TOEVOEGENRECORD(app(), app().db.area(table)));
            ASSERT_TRUE(app().db.area(table).putText(field, value).ok());
        }
        ASSERT_TRUE(app().db.closeAll().ok());
    }
    // Adds a show: the gate, the letter typed over the proposal, the option, the confirmation
    // and the closing message.
    void addShow(const std::string& letter, const std::string& option, const std::string& secretary = {}) {
        ws.type("geheim");
        ws.keys({Key::Enter});
        ws.type(letter);
        int field = 1;
        if (!secretary.empty()) {
            down(4);
            ws.type(secretary);
            ws.keys({Key::Enter});
            field = 6;
        }
        down(11 - field);
        ws.type(option);
        ws.keys({Key::PgDn, Key::Enter});
        if (option != "G") ws.keys({Key::Enter});
        SYSla(app());
    }
    void down(int n) {
        for (int i = 0; i < n; ++i) ws.keys({Key::Down});
    }
    std::vector<std::string> listed() {
        std::vector<std::string> codes;
        for (const ShowEntry& show : readShows(app())) codes.push_back(show.code + "/" + AllTrim(show.naam));
        return codes;
    }
    std::set<std::string> dataFiles(const std::string& folder) {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension().string().rfind(".d", 0) == 0) names.insert(e.path().filename().string());
        return names;
    }
};

TEST_F(ShowMaintenance, OptionACopiesEveryTableAndTheSettingsWithTheTypedShowData) {
    addShow("D", "A", "Pietersen");
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("De show is gekopieerd (met de instellingen) naar D"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show", "D/Voorjaarsshow"}));
    const std::string copy = app().folders.showFolder('D');
    for (int n = 1; n < Session::nMaxDbfShow; ++n) {
        SCOPED_TRACE(n);
        const std::string from = DBFBESTAND(app(), n);
        ASSERT_TRUE(fs::exists(copy + schemaFileName(n)));
        EXPECT_EQ(INLEZENFILE(from), INLEZENFILE(copy + schemaFileName(n)));
    }
    EXPECT_FALSE(fs::exists(copy + schemaFileName(Session::nMaxDbfShow)));
    EXPECT_EQ(loadShowSettings(copy).mm_cShowSecretaris, "Pietersen");
    EXPECT_EQ(loadShowSettings(copy).mm_cShowNaam, "Voorjaarsshow");
    EXPECT_EQ(loadShowSettings(app().folders.cMapDataShow).mm_cShowSecretaris, "Jansen");
    EXPECT_EQ(app().show.mm_cShowSecretaris, "Jansen");
    EXPECT_EQ(app().session.cActiveShowLetter, "A");
}

TEST_F(ShowMaintenance, OptionCCopiesExactlyTheSevenCodeTablesAndOptionGOnlyTheRow) {
    addShow("C", "C");
    expectAllKeysUsed();
    std::set<std::string> expected;
    for (int n : {3, 4, 5, 11, 28, 29, 30}) expected.insert(schemaFileName(n));
    EXPECT_EQ(dataFiles(app().folders.showFolder('C')), expected);

    ws.backend.seen.clear();
    addShow("G", "G");
    expectAllKeysUsed();
    EXPECT_FALSE(ws.saw("gekopieerd"));
    EXPECT_FALSE(fs::exists(app().folders.showFolder('G')));
    EXPECT_EQ(listed().back(), "G/Voorjaarsshow");
}

TEST_F(ShowMaintenance, TakenLettersAndEAreRefusedAndTheFirstFreeLetterIsProposed) {
    addShow("B", "G");
    ws.backend.seen.clear();
    ws.type("geheim");
    ws.keys({Key::Enter, Key::PgDn});  // the proposal: C, all files
    ws.keys({Key::Enter, Key::Enter}); // "Zijn de gewijzigde gegevens juist": Ja; "gekopieerd"
    SYSla(app());
    ws.type("geheim");
    ws.keys({Key::Enter});
    ws.type("B");
    down(10);
    ws.type("G");
    ws.keys({Key::PgDn, Key::Enter});  // "al gebruikt"
    ws.type("E");
    ws.keys({Key::PgDn, Key::Enter});  // "niet gebruiken"
    ws.keys({Key::Esc});
    SYSla(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Deze lettercode is al gebruikt!"));
    EXPECT_TRUE(ws.saw("Deze lettercode niet gebruiken."));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show", "B/Voorjaarsshow", "C/Voorjaarsshow"}));
}

TEST_F(ShowMaintenance, OnlyTheAdministratorAddsAShow) {
    actAs(3);
    ws.keys({Key::Enter});
    SYSla(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("U bent niet bevoegd!"));
    EXPECT_EQ(listed().size(), 1u);
}

// The settings lock is taken once the administrator has answered everything. While another
// workstation holds it, the adding says so and shows the form again as he typed it, and the
// removal says so; nothing changes.
TEST_F(ShowMaintenance, ASettingsLockHeldElsewhereIsToldAfterTheAnswersAndNothingChanges) {
    addShow("B", "A");
    Station other{folder};
    SettingsLock held(other.app);
    ASSERT_TRUE(held);
    ws.backend.seen.clear();
    ws.type("geheim");
    ws.keys({Key::Enter});
    ws.type("D");
    ws.keys({Key::PgDn});
    ws.type("J");
    ws.keys({Key::Enter, Key::Esc});  // the message; then the form again, left
    SYSla(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("De show is niet toegevoegd.")) << ws.lastSeen();
    EXPECT_TRUE(ws.saw("op een andere werkplek bewaard"));
    EXPECT_NE(ws.lastSeen().find("Lettercode B-Y"), std::string::npos) << ws.lastSeen();
    EXPECT_NE(ws.lastSeen().find(": D"), std::string::npos) << ws.lastSeen();

    ws.keys({Key::Down, Key::Enter});
    ws.type("JJ");
    ws.keys({Key::Enter});
    SYSlb(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Show B is niet verwijderd."));
    EXPECT_FALSE(app().session.quitRequested);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show", "B/Voorjaarsshow"}));
    EXPECT_FALSE(dataFiles(app().folders.showFolder('B')).empty());
}

// The form, the pick list and the questions of the adding and the removal held the settings lock
// and the list of shows while they waited for the administrator: no other workstation could
// save its settings or choose a show meanwhile. Now nothing is held while one stands.
TEST_F(ShowMaintenance, NothingIsHeldWhileAFormOrAQuestionWaitsForTheAdministrator) {
    addShow("B", "A");
    fs::create_directories(app().folders.showFolder('D'));
    testsupport::writeFile(app().folders.showFolder('D') + "inz.dat", "oud");  // old files in the new show's folder
    testsupport::BasicStation<testsupport::RecordingConsole> admin(folder);
    activateShow(admin.app, 'A');
    std::vector<std::string> heldAt;
    // Done while the box that read the key before it stands: another workstation takes the
    // settings lock and opens the list of shows.
    const auto lookFromElsewhere = [&](const std::string& box) {
        admin.con.then([&, box] {
            Station other{folder};
            if (!SettingsLock(other.app).held()) heldAt.push_back(box + ": de instellingen");
            if (!other.app.db.use(97, SYSTEMFILE(other.app, 3), "SHOWS", {}).ok()) heldAt.push_back(box + ": de lijst met shows");
            other.app.db.closeQuietly(97);
        });
    };
    admin.con.type("geheim");
    admin.con.keys({Key::Enter});
    admin.con.type("D");
    lookFromElsewhere("het formulier");
    admin.con.keys({Key::PgDn, 'J'});
    lookFromElsewhere("Zijn de gewijzigde gegevens juist");
    admin.con.keys({'J'});
    lookFromElsewhere("Er zijn oude bestanden aanwezig");
    admin.con.keys({Key::Enter});  // "gekopieerd"
    SYSla(admin.app);
    EXPECT_TRUE(admin.con.showed("De show is gekopieerd (met de instellingen) naar D"));

    admin.con.keys({Key::Down});
    lookFromElsewhere("de keuze van de show");
    admin.con.keys({Key::Enter, 'J'});
    lookFromElsewhere("Wilt U deze show verwijderen");
    admin.con.keys({'J'});
    lookFromElsewhere("Laatste afbreekkans");
    admin.con.keys({Key::Enter});  // "is verwijderd"
    SYSlb(admin.app);
    EXPECT_TRUE(admin.con.showed("Show B is verwijderd."));
    EXPECT_EQ(admin.con.pendingKeys(), 0u);
    EXPECT_TRUE(heldAt.empty()) << ::testing::PrintToString(heldAt);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show", "D/Voorjaarsshow"}));
}

// Another workstation added show D while the form's question stood: the files in D's folder are
// its new show. The administrator was asked the last chance whether to delete them, and only
// then told that the letter was taken. Now he is told at once, and asked nothing of the files.
TEST_F(ShowMaintenance, ALetterTakenMeanwhileIsToldBeforeAnyQuestionAboutItsFiles) {
    fs::create_directories(app().folders.showFolder('D'));
    testsupport::writeFile(app().folders.showFolder('D') + "inz.dat", "nieuw");
    testsupport::BasicStation<testsupport::RecordingConsole> admin(folder);
    activateShow(admin.app, 'A');
    admin.con.type("geheim");
    admin.con.keys({Key::Enter});
    admin.con.type("D");
    admin.con.keys({Key::PgDn});
    admin.con.then([&] {  // while "Zijn de gewijzigde gegevens juist" stands
        Station other{folder};
        SettingsLock lock(other.app);
        ASSERT_TRUE(lock.held());
        ASSERT_TRUE(other.app.db.use(97, SYSTEMFILE(other.app, 3), "SHOWS", {}).ok());
        WorkArea& shows = other.app.db.area(97);
        ASSERT_TRUE(shows.appendBlank().ok() && shows.putText("CODE", "D").ok() && shows.putText("NAAM", "Elders").ok() &&
                    shows.commit().ok());
        other.app.db.closeQuietly(97);
    });
    admin.con.keys({'J', Key::Enter, Key::Esc});  // the question, the message; the form again, left
    SYSla(admin.app);
    EXPECT_EQ(admin.con.pendingKeys(), 0u);
    EXPECT_TRUE(admin.con.showed("Lettercode D is intussen op een andere werkplek gebruikt."));
    EXPECT_FALSE(admin.con.showed("Er zijn oude bestanden aanwezig"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show", "D/Elders"}));
    EXPECT_EQ(dataFiles(app().folders.showFolder('D')), (std::set<std::string>{"inz.dat"}));
}

TEST_F(ShowMaintenance, AShowInUseElsewhereIsNotCopiedNorRemoved) {
    addShow("B", "A");
    Station other{folder};
    activateShow(other.app, 'B');
    ASSERT_TRUE(openShowTable(other.app, 1, false, 0).ok());

    // Copying the active show while another workstation works in it: refused.
    ws.backend.seen.clear();
    Station third{folder};
    activateShow(third.app, 'A');
    ASSERT_TRUE(openShowTable(third.app, 2, false, 0).ok());
    addShow("D", "A");
    EXPECT_FALSE(ws.saw("gekopieerd"));
    EXPECT_TRUE(dataFiles(app().folders.showFolder('D')).empty());
    ASSERT_TRUE(third.app.db.closeAll().ok());

    // Removing show B while its exhibitors are open elsewhere: refused, files and row intact.
    const auto before = dataFiles(app().folders.showFolder('B'));
    ws.backend.seen.clear();
    ws.keys({Key::Down, Key::Enter});
    ws.type("JJ");
    ws.keys({Key::Enter});
    SYSlb(app());
    expectAllKeysUsed();
    EXPECT_FALSE(ws.saw("is verwijderd"));
    EXPECT_EQ(dataFiles(app().folders.showFolder('B')), before);
    EXPECT_EQ(listed().size(), 3u);

    // Free again: the show goes, with its folder.
    ASSERT_TRUE(other.app.db.closeAll().ok());
    ws.keys({Key::Down, Key::Enter});
    ws.type("JJ");
    ws.keys({Key::Enter});
    SYSlb(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Show B is verwijderd."));
    EXPECT_FALSE(fs::exists(app().folders.showFolder('B')));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show", "D/Voorjaarsshow"}));
}

TEST_F(ShowMaintenance, ShowAAndTheAnswerNeeLeaveEverything) {
    addShow("B", "A");
    ws.keys({Key::Enter, Key::Enter});  // A, "kan niet worden verwijderd"
    SYSlb(app());
    ws.keys({Key::Down, Key::Enter});
    ws.type("N");
    SYSlb(app());
    ws.keys({Key::Down, Key::Enter});
    ws.type("JN");
    SYSlb(app());
    ws.keys({Key::Esc});
    SYSlb(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Deze show kan niet worden verwijderd."));
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_FALSE(dataFiles(app().folders.showFolder('B')).empty());
}

TEST_F(ShowMaintenance, RemovingTheActiveShowEndsTheProgram) {
    addShow("B", "A");
    activateShow(app(), 'B');
    ws.keys({Key::Down, Key::Enter});
    ws.type("JJ");
    ws.keys({Key::Enter, Key::Enter});
    SYSlb(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("U heeft de actieve show verwijderd."));
    EXPECT_TRUE(app().session.quitRequested);
    EXPECT_FALSE(fs::exists(app().folders.showFolder('B')));
}

}  // namespace
}  // namespace zandor::testing
