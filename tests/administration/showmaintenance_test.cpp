// Adding, copying and removing shows.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "administration/administration.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/tablekit/showremoval.hpp"
#include "startup/startup_fixture.hpp"
#include "support/failing_call.hpp"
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
    EXPECT_TRUE(ws.saw("Show B (Inzenders) is in gebruik")) << ws.lastSeen();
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

// Show B, a copy of show A, removed from the main menu at a workstation whose disk the test
// chooses.
class ShowRemoval : public ShowMaintenance {
protected:
    using Door = testsupport::DoorStation<testsupport::RecordingConsole>;

    void SetUp() override {
        ShowMaintenance::SetUp();
        addShow("B", "A");
        ASSERT_TRUE(ws.saw("De show is gekopieerd"));
        ws.backend.seen.clear();
        showB = app().folders.showFolder('B');
        markPasswordSet(app(), 9);  // in every show folder, as the administrator's gate writes it
        asItWas = filesOfB();
        ASSERT_GT(asItWas.size(), 10u);
    }
    std::unique_ptr<Door> door() {
        auto at = std::make_unique<Door>(folder);
        activateShow(at->app, 'A');
        at->app.session.nUserNummer = 9;
        at->app.session.cUserNummer = "9";
        return at;
    }
    // "8 Beheer en instellingen", "5 Shows kopiëren/verwijderen", the password, "2 Verwijderen
    // van een show", show B, J to the question, `atTheLastChance` done while the last chance
    // stands, J to it; Enter at the box that ends it, `afterTheBox` done then, out of the menus
    // to the list of shows, Enter at each of `boxesAtTheList` boxes there (what a removal left,
    // settled), and Esc at the list. What the boxes said, read over their lines.
    std::string removeB(Door& at, const std::function<void()>& atTheLastChance = {},
                        const std::function<void()>& afterTheBox = {}, int boxesAtTheList = 0) {
        at.con.type("85");
        at.con.type("geheim");
        at.con.keys({Key::Enter, '2', Key::Down, Key::Enter, 'J'});
        if (atTheLastChance) at.con.then(atTheLastChance);
        at.con.keys({'J', Key::Enter});
        if (afterTheBox) at.con.then(afterTheBox);
        at.con.keys({Key::Esc, Key::Esc, Key::Esc});
        for (int i = 0; i < boxesAtTheList; ++i) at.con.keys({Key::Enter});
        at.con.keys({Key::Esc});
        mainMenu(at.app);
        EXPECT_EQ(at.con.pendingKeys(), 0u) << at.con.shown().back();
        std::string told;
        for (const std::string& screen : at.con.shown()) told += testsupport::RecordingConsole::reading(screen) + "|";
        return told;
    }
    // Whether the list of shows the workstation showed last offers show B.
    static bool offersB(Door& at) {
        return says(testsupport::RecordingConsole::reading(at.con.shown().back()), "B │ Voorjaarsshow");
    }
    static bool says(const std::string& told, std::string_view words) {
        std::string wanted;
        for (char c : words)
            if (c != ' ') wanted += c;
        return told.find(wanted) != std::string::npos;
    }
    // Every file below B's folder, by its path there, with its size and a checksum of its bytes.
    std::map<std::string, std::string> filesOfB() {
        std::map<std::string, std::string> files;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(showB, ec)) {
            if (!e.is_regular_file()) continue;
            const std::string bytes = INLEZENFILE(e.path().string());
            files[fs::relative(e.path(), showB).string()] =
                std::to_string(bytes.size()) + " bytes, " + std::to_string(CHECKSUM(bytes));
        }
        return files;
    }
    // The names of B's files, as its folder lists them sorted.
    std::vector<std::string> namesInB() {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : asItWas) names.push_back(name);
        return names;
    }
    // Removed for good: the folder gone, the list without B.
    void removedWhole(std::unique_ptr<Door> at) {
        const std::string told = removeB(*at);
        EXPECT_TRUE(says(told, "Show B is verwijderd.")) << told;
        EXPECT_FALSE(fs::exists(showB));
        EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show"}));
    }

    std::string showB;
    std::map<std::string, std::string> asItWas;
};

const std::vector<std::string> kBothListed{"A/Nieuwe show", "B/Voorjaarsshow"};

// A removal refused before anything went: at the last chance a cause is met that keeps every
// file of the show where it is.
struct RefusedRemoval {
    const char* name;
    // Done while the last chance stands, at the door of the removing workstation.
    std::function<void(FaultyIo& io, const std::string& folder)> meet;
    std::vector<const char*> told;  // what the box says, in its order
    bool listed;                    // B stays in the list of shows
};

class RemovalRefusedWhole : public ShowRemoval, public ::testing::WithParamInterface<RefusedRemoval> {};

// Regression: a file of show B that could not be removed (protected against change) was told as
// "Show B is niet verwijderd: deze bestanden konden niet worden verwijderd:
// Showinstellingen.sys", while every table of B was gone, and B stayed in the list as a show
// whose first menu said a table was missing. Every file is now moved aside first, by a rename
// that is refused where the removal would be: one refused, all go back. Each refusal leaves B
// whole, byte for byte, says so, and B is removed whole once the cause is gone.
TEST_P(RemovalRefusedWhole, LeavesEveryFileOfTheShowAndSaysWhy) {
    auto at = door();
    const std::string told = removeB(*at, [&] { GetParam().meet(at->io, folder); });
    at->io.onCall({});
    std::size_t from = 0;
    for (const char* words : GetParam().told) {
        std::string wanted;
        for (const char* c = words; *c != 0; ++c)
            if (*c != ' ') wanted += *c;
        const std::size_t at = told.find(wanted, from);
        EXPECT_NE(at, std::string::npos) << words << "\n" << told;
        if (at != std::string::npos) from = at;
    }
    EXPECT_FALSE(says(told, "Show B is verwijderd."));
    EXPECT_EQ(filesOfB(), asItWas);
    EXPECT_EQ(listed(), GetParam().listed ? kBothListed : std::vector<std::string>{"A/Nieuwe show"});
    if (!GetParam().listed) return;
    // B works as before: its exhibitors' menu opens every table.
    Station next{folder};
    activateShow(next.app, 'B');
    next.keys({'1', Key::Esc, Key::Esc, Key::Esc});
    mainMenu(next.app);
    EXPECT_TRUE(next.saw("Vraagprogramma")) << next.lastSeen();
    EXPECT_FALSE(next.saw("ontbreekt")) << next.lastSeen();
    removedWhole(door());
}

INSTANTIATE_TEST_SUITE_P(
    Stopped, RemovalRefusedWhole,
    ::testing::Values(
        RefusedRemoval{"AStoreProtectedAgainstChange",
                       [](FaultyIo& io, const std::string&) {
                           io.failRenamesWith(EPERM);  // as chattr +i makes it
                           testsupport::failEveryCall(io, "rename", testsupport::pathEndsWith("/Showinstellingen.sys"));
                       },
                       {"Show B is niet verwijderd: deze bestanden konden niet worden verwijderd: Showinstellingen.sys.",
                        "Het bestand Showinstellingen.sys is beschermd tegen wijzigen",
                        "Laat wie de computer beheert die bescherming van het bestand afhalen",
                        "Er is niets verwijderd: Show B is heel en staat nog in de lijst met shows."},
                       true},
        RefusedRemoval{"ATableThatDoesNotOpen",
                       [](FaultyIo& io, const std::string&) {
                           (void)testsupport::failNthCall(io, "open", testsupport::pathHolds("/showB/"));
                       },
                       {"De show is niet verwijderd."},
                       true},
        RefusedRemoval{"TheListOfShowsThatDoesNotOpen",
                       [](FaultyIo& io, const std::string&) {
                           (void)testsupport::failNthCall(io, "open", testsupport::pathEndsWith("/shows.dat"));
                       },
                       {"De lijst met shows kan niet worden gebruikt.", "Er is geen show verwijderd."},
                       true},
        RefusedRemoval{"ARemovalElsewhere",
                       [](FaultyIo&, const std::string& folder) {
                           Station other{folder};
                           SettingsLock lock(other.app);
                           ASSERT_TRUE(lock.held());
                           ASSERT_TRUE(other.app.db.use(97, SYSTEMFILE(other.app, 3), "SHOWS", {.exclusive = true}).ok());
                           WorkArea& shows = other.app.db.area(97);
                           ASSERT_TRUE(shows.goTo(2).ok());
                           ASSERT_EQ(AllTrim(shows.text("CODE")), "B");
                           ASSERT_TRUE(shows.deleteRecord().ok() && shows.pack().ok());
                           other.app.db.closeQuietly(97);
                       },
                       {"Show B is intussen op een andere werkplek verwijderd."},
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// A removal that every file passed, stopped as it removed them: the box names the file left
// and says that the others went and that B, still in the list, is of no use until its removal
// is finished; the list of shows the workstation goes to next finishes it, and says so.
TEST_F(ShowRemoval, StoppedPartWayTellsTheFileLeftAndIsFinishedAtTheNextChoice) {
    const std::string second = namesInB().at(1);
    auto at = door();
    std::map<std::string, std::string> afterTheBox;
    bool listedAfterTheBox = false;
    const std::string told = removeB(
        *at, [&] { (void)testsupport::failNthCall(at->io, "remove", testsupport::pathHolds("/showB/.verwijderen/"), 2); },
        [&] {
            afterTheBox = filesOfB();
            listedAfterTheBox = listed() == kBothListed;
        },
        1);
    EXPECT_TRUE(says(told, "Show B is maar voor een deel verwijderd: deze bestanden konden niet worden verwijderd: " +
                               second + "."))
        << told;
    EXPECT_TRUE(says(told, "De andere bestanden van de show zijn verwijderd. Show B staat nog in de lijst met shows, "
                           "maar is niet meer te gebruiken: het verwijderen wordt afgemaakt wanneer er weer een show "
                           "wordt gekozen"));
    EXPECT_TRUE(afterTheBox.contains(".verwijderen/" + second));
    EXPECT_EQ(afterTheBox.size(), 2u) << "the file left and the removal's mark";
    EXPECT_TRUE(listedAfterTheBox);
    EXPECT_TRUE(says(told, "Het verwijderen van show B was niet afgemaakt en is nu afgemaakt.")) << told;
    EXPECT_FALSE(offersB(*at));
    EXPECT_FALSE(fs::exists(showB));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show"}));
}

// A file refused, and one of those moved aside that did not go back: the show lacks it, and the
// box says so. The list of shows the workstation goes to next, the file still refusing, says so
// again and does not offer B; the next one puts it back without a word, and B is whole.
TEST_F(ShowRemoval, AFileThatDidNotGoBackIsToldAndPutBackAtTheNextChoice) {
    const std::vector<std::string> names = namesInB();
    const std::string first = *std::find_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(".dat"); });
    auto at = door();
    std::map<std::string, std::string> afterTheBox;
    const std::string told = removeB(
        *at,
        [&] {
            at->io.failRenamesWith(EPERM);
            testsupport::failEveryCall(at->io, "rename", [first](const std::string& path) {
                return path.ends_with("/.verwijderen/Showinstellingen.sys") || path.ends_with("/showB/" + first);
            });
        },
        [&] { afterTheBox = filesOfB(); }, 1);
    EXPECT_TRUE(says(told, "Show B is niet verwijderd: deze bestanden konden niet worden verwijderd: Showinstellingen.sys."))
        << told;
    EXPECT_TRUE(says(told, "Deze bestanden konden daarna niet worden teruggezet: " + first +
                               ". Show B staat nog in de lijst met shows, maar is niet te gebruiken tot ze zijn "
                               "teruggezet; dat gebeurt wanneer er weer een show wordt gekozen."));
    EXPECT_FALSE(says(told, "Er is niets verwijderd"));
    std::map<std::string, std::string> left = asItWas;
    left.erase(first);
    left[".verwijderen/" + first] = asItWas.at(first);
    EXPECT_EQ(afterTheBox, left);
    EXPECT_TRUE(says(told, "Het verwijderen van show B was afgebroken voordat er iets was verwijderd, maar deze "
                           "bestanden konden niet worden teruggezet: " + first + "."))
        << told;
    EXPECT_FALSE(offersB(*at));
    EXPECT_EQ(filesOfB(), left);
    EXPECT_EQ(listed(), kBothListed);

    Station next{folder};
    next.keys({Key::Esc});
    EXPECT_EQ(chooseShow(next.app), ShowChoice::notChosen);
    EXPECT_TRUE(next.saw("B │ Voorjaarsshow")) << next.lastSeen();
    EXPECT_FALSE(next.saw("verwijderen")) << next.lastSeen();
    EXPECT_EQ(filesOfB(), asItWas);
    removedWhole(door());
}

// Every file went, and then the list of shows did not take its change: B stays in it, and the
// box says that its files are gone. The list of shows the workstation goes to next takes B's
// row, and says that the removal is finished.
TEST_F(ShowRemoval, ARowThatStaysIsToldWithTheFilesGoneAndGoesAtTheNextChoice) {
    auto at = door();
    std::map<std::string, std::string> afterTheBox;
    bool listedAfterTheBox = false;
    const std::string told = removeB(
        *at,
        [&] {
            (void)testsupport::failNthCall(at->io, "write", [this](const std::string& path) {
                return path.ends_with("/shows.dat") && !fs::exists(showB + "Showinstellingen.sys");
            });
        },
        [&] {
            afterTheBox = filesOfB();
            listedAfterTheBox = listed() == kBothListed;
        },
        1);
    EXPECT_TRUE(says(told, "De bestanden van show B zijn verwijderd, maar de show staat nog in de lijst met shows."))
        << told;
    EXPECT_TRUE(says(told, "Ze gaat uit de lijst wanneer er weer een show wordt gekozen."));
    EXPECT_FALSE(says(told, "Show B is verwijderd."));
    EXPECT_EQ(afterTheBox.size(), 1u) << "the removal's mark alone";
    EXPECT_TRUE(listedAfterTheBox);
    EXPECT_TRUE(says(told, "Het verwijderen van show B was niet afgemaakt en is nu afgemaakt.")) << told;
    EXPECT_FALSE(fs::exists(showB));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show"}));
}

// Every file went, but the folder kept a file another program put there meanwhile: B is
// removed, its row too, and the box says that the folder stayed.
TEST_F(ShowRemoval, AFolderThatStaysIsToldWithTheShowRemoved) {
    auto at = door();
    const std::string told = removeB(*at, [&] {
        (void)testsupport::failNthCall(at->io, "remove", [this](const std::string& path) {
            if (path.find("/showB/.verwijderen/") != std::string::npos) testsupport::writeFile(showB + "notitie.txt", "x");
            return false;
        });
    });
    EXPECT_TRUE(says(told, "Show B is verwijderd, maar de map van de show (showB) kon niet worden verwijderd.")) << told;
    EXPECT_TRUE(says(told, "Er staat niets meer van de show in; de map mag blijven staan."));
    EXPECT_EQ(filesOfB().size(), 1u);
    EXPECT_TRUE(filesOfB().contains("notitie.txt"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show"}));
}

// While a removal is under way, another workstation's look at what removals left (its list of
// shows) leaves it alone, as it moves the files aside and as it removes them: the removal ends
// whole.
TEST_F(ShowRemoval, ALookElsewhereLeavesARemovalUnderWayAlone) {
    for (const char* moment : {"rename", "remove"}) {
        SCOPED_TRACE(moment);
        if (!fs::exists(showB)) addShow("B", "A");  // removed by the moment before
        auto at = door();
        std::map<std::string, std::string> before, after;
        bool told = true;
        const std::string removal = removeB(*at, [&] {
            at->io.onCall([&, seen = 0](std::string_view call, const std::string& path) mutable {
                if (call != moment || path.find("/.verwijderen/") == std::string::npos || ++seen != 5) return;
                Door other(folder);
                before = filesOfB();
                TellAfterRelease look;
                settleLeftRemovals(other.app, look);
                after = filesOfB();
                told = other.con.showed("verwijderen");
                look.tell();
            });
        });
        EXPECT_FALSE(before.empty());
        EXPECT_EQ(after, before);
        EXPECT_FALSE(told);
        EXPECT_TRUE(says(removal, "Show B is verwijderd.")) << removal;
        EXPECT_FALSE(fs::exists(showB));
    }
}

// Show B removed by a workstation, a process of its own, that is killed (SIGKILL) just before
// one disk call of the removal, for every call that follows one that can change the disk (a
// death after a read, a listing or a lock leaves what the death before it left). The next start
// settles it as it chooses a show: B is whole, listed and offered, and opens, put back without
// a word; or it is gone and unlisted, and where the removal was decided the user is told that
// it was finished. Never in between.
class KilledRemoval : public ShowRemoval {
protected:
    void SetUp() override {
        ShowRemoval::SetUp();
        for (const auto& e : fs::recursive_directory_iterator(showB))
            if (e.is_regular_file()) bytesOfB[fs::relative(e.path(), showB).string()] = testsupport::readFile(e.path().string());
        listOfShows = testsupport::readFile(SYSTEMFILE(app(), 3));
    }
    // B's folder and the list of shows as they were before the removal.
    void asBefore() {
        fs::remove_all(showB);
        fs::create_directories(showB);
        for (const auto& [name, bytes] : bytesOfB) testsupport::writeFile(showB + name, bytes);
        testsupport::writeFile(SYSTEMFILE(app(), 3), listOfShows);
    }
    static bool changesDisk(std::string_view call) {
        return call != "read" && call != "size" && call != "lock" && call != "census" && call != "list";
    }
    // Whether the disk call `call` on `path` is one of the removal's own, which begin at its
    // mark (the calls before it open and hold the show's tables and the list of shows).
    static bool removing(bool& begun, const std::string& path) {
        begun = begun || path.ends_with("/showB/verwijderen.zvx");
        return begun;
    }
    // The disk calls of a whole removal, up to the box that ends it: for each, whether it can
    // change the disk.
    std::vector<bool> callsOfTheRemoval() {
        std::vector<bool> changes;
        auto at = door();
        bool begun = false, ended = false;
        at->io.onCall([&](std::string_view call, const std::string& path) {
            if (removing(begun, path) && !ended) changes.push_back(changesDisk(call));
        });
        const std::string told = removeB(*at, {}, [&] { ended = true; });
        EXPECT_TRUE(says(told, "Show B is verwijderd.")) << told;
        return changes;
    }
    // The removal in a process of its own, killed just before its disk call `n`: how it ended.
    int removalKilledAt(std::size_t n) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            auto at = door();
            std::size_t seen = 0;
            bool begun = false;
            at->io.onCall([&](std::string_view, const std::string& path) {
                if (removing(begun, path) && ++seen == n) ::raise(SIGKILL);
            });
            (void)removeB(*at);
            ::_exit(0);
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return status;
    }

    std::map<std::string, std::string> bytesOfB;
    std::string listOfShows;
};

TEST_F(KilledRemoval, LeavesBWholeAndListedOrGoneAndUnlistedAtTheNextStart) {
    const std::vector<bool> changes = callsOfTheRemoval();
    ASSERT_GT(changes.size(), 2 * asItWas.size()) << "not every file moved aside and removed";
    int whole = 0, gone = 0;
    for (std::size_t n = 1; n <= changes.size(); ++n) {
        if (n > 1 && !changes[n - 2]) continue;
        SCOPED_TRACE("killed just before disk call " + std::to_string(n) + " of " + std::to_string(changes.size()));
        asBefore();
        const int ended = removalKilledAt(n);
        ASSERT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == SIGKILL) << "the removal did not come to its call";
        const bool decided = fs::exists(showB + "verwijderen.zvm");

        // The next start: a box where there is one, then show A chosen.
        Station next{folder};
        next.keys({Key::Enter, Key::Enter});
        EXPECT_EQ(chooseShow(next.app), ShowChoice::chosen);
        const bool listedB = listed() == kBothListed;
        EXPECT_EQ(next.saw("B │ Voorjaarsshow"), listedB) << "offered and listed disagree";
        if (listedB) {
            ++whole;
            EXPECT_EQ(filesOfB(), asItWas) << "listed, but not whole";
            EXPECT_FALSE(next.saw("verwijderen")) << next.lastSeen();
            ASSERT_TRUE(activateShow(next.app, 'B'));
            EXPECT_TRUE(openShowTable(next.app, 1, false, 0).ok());
            DBCLOSEALL(next.app);
        } else {
            ++gone;
            EXPECT_EQ(listed(), (std::vector<std::string>{"A/Nieuwe show"}));
            EXPECT_TRUE(filesOfB().empty()) << "unlisted, but files left";
            EXPECT_FALSE(fs::exists(showB + ".verwijderen"));
            EXPECT_EQ(next.saw("is nu afgemaakt"), decided) << next.lastSeen();
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(gone, 0);
}

}  // namespace
}  // namespace zandor::testing
