// The backup of shows, the information display, the copies, the restore and the menu.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

#include "backup_fixture.hpp"
#include "platform/docs/atomic_output.hpp"
#include "platform/docs/zip.hpp"
#include "startup/startup.hpp"
#include "support/boxdelays.hpp"
#include "support/failing_call.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

using BackupShows = BackupTest;

TEST_F(BackupShows, RoundTripPutsBackTheExactTablesAndEndsTheProgram) {
    fillShow("Jansen");
    const ShowImage saved = image();
    backUpCurrentShow();
    ASSERT_TRUE(fs::exists(stick + "Backup_Zandor_A.zip"));
    EXPECT_EQ(readFile(stick + "Backup_Zandor_info.txt"), "16-12-26 10:30:00");
    EXPECT_TRUE(con().showed("Vergeet niet om ook de essent"));

    fillShow("Pietersen");  // work after the backup
    ASSERT_NE(image(), saved);
    restoreUpToGroups();
    groups("JJJJJ");
    con().keys({Key::Enter});  // "Conversie"
    Backupb(app());
    EXPECT_TRUE(con().showed("bestandscontrole"));
    EXPECT_TRUE(app().session.quitRequested);
    EXPECT_EQ(image(), saved);
    EXPECT_FALSE(fs::exists(show() + "vervangen.zrp"));
    // Regression: a restore that went well left the unpacked show, personal data included, in
    // the working folder; only a failed one cleared it.
    EXPECT_TRUE(fs::is_empty(app().folders.cMapBackup));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// Regression: the backup folder typed on the backup screen lived only as long as the program
// run: after the next start the year-end closing looked in no folder ("geen backup gevonden in
// ") for a backup made minutes before. The folder chosen is kept in the user's settings.
TEST_F(BackupShows, TheFolderChosenIsRememberedForTheNextStartAndTheClosing) {
    app().session.nUserNummer = 9;
    app().session.cUserNummer = "9";
    backUpCurrentShow();
    ASSERT_TRUE(fs::exists(stick + "Backup_Zandor_A.zip"));

    Station next{folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 35 * 60)};
    EXPECT_TRUE(activateShow(next.app, 'A'));
    switchUser(next.app, 9);
    EXPECT_EQ(AllTrim(next.app.user.m_BackupDrive), stick);
    EXPECT_FALSE(lastShowBackupDay(next.app).empty()) << "the closing finds no backup";
}

// "Zijn deze gegevens juist" follows the PgDn of the groups form every time, and takes the J typed
// with it; a PgDn from the field of the finances, J, brings the warning that they go first,
// which takes only the Enter of a clerk who read it, and the question then follows that Enter
// every time and takes the J typed with it. The last chance after it stands.
TEST_F(BackupShows, TheGroupsQuestionTakesTheJTypedWithThePgDnOrWithTheEnterThatClosedTheWarning) {
    backUpCurrentShow();
    struct Case {
        const char* from;
        int downs;  // to the field the PgDn is pressed in
    };
    for (const Case& c : {Case{"the first field", 0}, Case{"the finances", 2}}) {
        SCOPED_TRACE(c.from);
        restoreUpToGroups();
        for (int i = 0; i < c.downs; ++i) con().keys({Key::Down});
        con().keys({Key::PgDn});
        if (c.downs == 2) con().keys({Key::Enter});  // the warning
        con().typeBlind(0, {"J"});
        EXPECT_EQ(testsupport::fateOfBox(con(), "Uw huidige gegevens OVERSCHRIJVEN?", [&] { Backupb(app()); }),
                  testsupport::BoxFate::stood)
            << con().shown().back();
    }
}

// "Uw huidige gegevens OVERSCHRIJVEN" is the last chance before the show's data go: a J half a
// second after it, however quickly the clerk typed his PgDn and J, goes with a beep, and the
// question stands; a J read a second and more after it counts.
TEST_F(BackupShows, TheOverwriteQuestionTakesOnlyAJReadASecondAfterItStands) {
    backUpCurrentShow();
    for (const int delay : {450, testsupport::kLookMs}) {
        SCOPED_TRACE("J " + std::to_string(delay) + " ms after the question");
        restoreUpToGroups();
        con().typeBlind(testsupport::kQuickPaceMs, {"\x1b[6~", "J"});
        con().typeBlind(delay, {"J"});
        EXPECT_EQ(testsupport::fateOfBox(con(), "Uw huidige gegevens OVERSCHRIJVEN?", [&] { Backupb(app()); }),
                  testsupport::fateOfAnswer(Comes::lastChance, delay, testsupport::kQuickPaceMs))
            << con().shown().back();
    }
}

TEST_F(BackupShows, GroupsAnsweredNeeKeepTheirTablesAsTheyAre) {
    fillShow("Jansen");
    const ShowImage saved = image();
    backUpCurrentShow();
    fillShow("Pietersen");
    const ShowImage later = image();
    restoreUpToGroups();
    groups("JNNNN");
    con().keys({Key::Enter});
    Backupb(app());
    const ShowImage now = image();
    EXPECT_EQ(now.at(kInzArea), saved.at(kInzArea));
    EXPECT_EQ(now.at(kCatArea), saved.at(kCatArea));
    EXPECT_EQ(now.at(kFinArea), later.at(kFinArea));
    EXPECT_EQ(now.at(kMutArea), later.at(kMutArea));
    EXPECT_FALSE(con().showed("U raakt al uw huidige financi"));
}

TEST_F(BackupShows, TooLittleSpaceOnTheStickWritesNothing) {
    fillShow("Jansen");
    DiskFreeOverride nearlyFull([](const std::string&) { return std::optional<std::uint64_t>(1000); });
    enter(stick);
    enter("H");
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Enter});  // the refusal
    Backupa(app());
    EXPECT_TRUE(con().showed("Er is te weinig ruimte op de stick"));
    EXPECT_TRUE(fs::is_empty(stick));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// Regression: a backup killed while it wrote its zip left the partial zip under a hidden name
// on the stick (the zip library's temporary file beside ours), and no later backup removed it.
TEST_F(BackupShows, TheNextBackupRemovesWhatKilledBackupsLeftAndKeepsARunningOne) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // a process that is gone
    // The temporary names of a zip written by process `pid` of this computer.
    const auto writerOf = [&](const std::string& zip, pid_t pid) {
        std::string name = fs::path(ownedTemporaryPattern(stick + zip)).filename().string();
        const std::string own = ".zd" + std::to_string(::getpid()) + "-";
        name.replace(name.find(own), own.size(), ".zd" + std::to_string(pid) + "-");
        return name.substr(0, name.size() - 6) + "k3Xq9a";
    };
    const std::string deadA = writerOf("Backup_Zandor_A.zip", child);
    const std::string deadB = writerOf("Backup_Zandor_B.zip", child);
    const std::string running = writerOf("Backup_Zandor_C.zip", ::getpid());
    for (const std::string& writer : {deadA, deadB, running}) {
        writeFile(stick + writer, "");
        writeFile(stick + writer + ".Zq81mP", std::string(4096, 'P'));  // the zip so far
    }
    writeFile(stick + ".eigen.Zq81mP", "a user's own hidden file");
    backUpCurrentShow();
    ASSERT_TRUE(fs::exists(stick + "Backup_Zandor_A.zip"));
    for (const std::string& dead : {deadA, deadB}) {
        EXPECT_FALSE(fs::exists(stick + dead)) << dead;
        EXPECT_FALSE(fs::exists(stick + dead + ".Zq81mP")) << dead;
    }
    EXPECT_TRUE(fs::exists(stick + running));
    EXPECT_TRUE(fs::exists(stick + running + ".Zq81mP"));
    EXPECT_TRUE(fs::exists(stick + ".eigen.Zq81mP"));
}

TEST_F(BackupShows, AStickFolderThatIsMissingOrAFileIsRefusedInTheField) {
    writeFile(folder + "bestand", "x");
    for (const std::string& typed : {folder + "geen", folder + "bestand", std::string("stick")}) {
        con().forget();
        enter(typed);
        if (typed != "stick") con().keys({Key::Enter});  // the reason names the folder: in a box
        con().keys({Key::Esc});
        Backupa(app());
        EXPECT_TRUE(con().showed("De map ") || con().showed("beginnend met /")) << typed;
    }
    EXPECT_TRUE(fs::is_empty(stick));
}

// Regression: a stick folder that refused files was refused with "In de map <its path> kan niet
// worden geschreven; kies een andere map", without the cause, and nothing was logged. The folder
// is named by its name, with the cause and what to do; its path and the system's words go to the
// error log.
TEST_F(BackupShows, AStickFolderThatRefusesFilesIsToldWithTheCauseAndLogged) {
    testsupport::DoorStation<RecordingConsole> door(folder);
    activateShow(door.app, 'A');
    door.io.failOpensWith(EROFS);
    const auto refused = testsupport::failNthCall(door.io, "open", testsupport::pathHolds(stick));
    door.con.type(stick);
    door.con.keys({Key::Enter});
    door.con.keys({Key::Enter});  // the box of the refusal
    door.con.keys({Key::Esc});
    Backupa(door.app);
    ASSERT_TRUE(*refused);
    for (const char* words : {"In die map kan geen backup worden gezet.", "De map stick is alleen te lezen",
                              "Haal de schrijfbeveiliging eraf", "of kies een andere map"})
        EXPECT_TRUE(door.con.showed(words)) << words;
    EXPECT_FALSE(door.con.showed("Read-only"));
    EXPECT_FALSE(door.con.showed("In de map /"));
    const std::string log = readFile(SYSTEMFILE(door.app, 7));
    EXPECT_NE(log.find(stick), std::string::npos) << log;
    EXPECT_NE(log.find("Read-only file system"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_empty(stick));
}

// Regression: a stick folder whose path runs through a file, or whose name is too long for the
// disk, read "De map ... bestaat niet; is de stick aangesloten?". It is told by what it is, with
// what to do; the path and the system's words go to the error log.
TEST_F(BackupShows, AStickFolderThatIsThereButNoFolderIsToldByWhatItIs) {
    using Door = testsupport::DoorStation<RecordingConsole>;
    writeFile(stick + "bestand", "geen map");
    struct Case {
        const char* name;
        std::string typed;
        int error;  // what the door's open in the folder says (0: the system's own)
        std::vector<const char*> told;
        const char* system;
    };
    const Case cases[] = {
        {"a file in the place of a folder above it", stick + "bestand/backup", 0,
         {"De map backup is geen map: op die plaats, of op de plaats van een map erboven, staat een bestand.",
          "Kies een andere map, of geef dat bestand een andere naam en maak de map"},
         "Not a directory"},
        {"a name too long for the disk", stick, ENAMETOOLONG,
         {"De naam van de map stick is, met de mappen erboven, te lang voor de schijf.",
          "Kies een map die minder diep ligt"},
         "File name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Door door(folder);
        activateShow(door.app, 'A');
        if (c.error != 0) {
            door.io.failOpensWith(c.error);
            testsupport::failNthCall(door.io, "open", testsupport::pathHolds(stick));
        }
        door.con.type(c.typed);
        door.con.keys({Key::Enter});
        door.con.keys({Key::Enter});  // the box of the refusal
        door.con.keys({Key::Esc});
        Backupa(door.app);
        for (const char* words : c.told) EXPECT_TRUE(sawOn(door.con, words)) << words;
        for (const char* never : {"bestaat niet", "aangesloten", c.system}) EXPECT_FALSE(sawOn(door.con, never)) << never;
        const std::string log = readFile(SYSTEMFILE(door.app, 7));
        EXPECT_NE(log.find(c.typed), std::string::npos) << log;
        EXPECT_NE(log.find(c.system), std::string::npos) << log;
        fs::remove(SYSTEMFILE(door.app, 7));
    }
}

// Regression: when the stick's information file could not be written after the zips were made,
// the box said only that the file does not mention this backup: the clerk took the backup for
// not made. It is told as made, by its name and its folder, then what of the information file
// went wrong and why; the path and the system's words go to the error log. A file protected
// against change (chattr +i) and a folder of its name were then told as a fault of the disk or
// the network, with "Probeer het opnieuw": the backup again. The cause is named with what mends
// it, never the backup again nor another folder: the backup is on this stick.
TEST_F(BackupShows, ABackupWhoseInformationFileIsNotWrittenIsToldAsMade) {
    using Door = testsupport::DoorStation<RecordingConsole>;
    const std::string info = stick + "Backup_Zandor_info.txt";
    struct Case {
        const char* name;
        std::function<std::shared_ptr<const bool>(Door&)> refuse;  // true once the information file was refused
        std::vector<const char*> told;
        const char* system;  // the system's words, in the log only
    };
    const Case cases[] = {
        {"a full stick",
         [&](Door& door) {
             door.io.failOpensWith(ENOSPC);
             return testsupport::failNthCall(door.io, "open", testsupport::pathHolds("Backup_Zandor_info"));
         },
         {"is vol.", "Maak ruimte vrij op die schijf"}, "No space left on device"},
        {"the clerk's quota on the stick's disk spent: not a full disk with room free",
         [&](Door& door) {
             door.io.failOpensWith(EDQUOT);
             return testsupport::failNthCall(door.io, "open", testsupport::pathHolds("Backup_Zandor_info"));
         },
         {"Uw deel van de schijf voor dat bestand is op", "Verwijder eigen bestanden die u niet meer nodig hebt"},
         "Disk quota exceeded"},
        {"an information file protected against change",
         [&](Door& door) {
             door.io.failRenamesWith(EPERM);
             return testsupport::failNthCall(door.io, "rename", testsupport::pathEndsWith(info));
         },
         {"Dat bestand is beschermd tegen wijzigen: het programma mag het niet vervangen.",
          "Laat wie de computer beheert die bescherming van het bestand afhalen."},
         "Operation not permitted"},
        {"a folder of the information file's name",
         [&](Door&) {
             fs::create_directories(info + "/oud");
             return std::make_shared<const bool>(true);
         },
         {"Op de plaats van dat bestand staat een map met die naam.", "Geef die map een andere naam of zet hem elders."},
         "Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(stick);
        fs::create_directories(stick);
        Door door(folder);
        activateShow(door.app, 'A');
        const auto refused = c.refuse(door);
        door.con.type(stick);
        door.con.keys({Key::Enter});
        door.con.type("H");
        door.con.keys({Key::Enter});
        door.con.keys({Key::Enter});  // the advice to back up every show
        door.con.type("J");           // "Zijn deze instellingen juist"
        door.con.keys({Key::Enter});  // the box of the information file
        Backupa(door.app);
        ASSERT_TRUE(*refused);
        EXPECT_TRUE(fs::exists(stick + "Backup_Zandor_A.zip"));
        for (const char* words : {"De backup is gemaakt: Backup_Zandor_A.zip in de map stick.",
                                  "Het controlebestand Backup_Zandor_info.txt is niet bijgewerkt"})
            EXPECT_TRUE(door.con.showed(words)) << words;
        for (const char* words : c.told) EXPECT_TRUE(sawOn(door.con, words)) << words;
        for (const char* never : {"opnieuw", "de schijf of het netwerk", "kies een andere map", "In de map /", c.system})
            EXPECT_FALSE(sawOn(door.con, never)) << never;
        const std::string log = readFile(SYSTEMFILE(door.app, 7));
        EXPECT_NE(log.find(stick), std::string::npos) << log;
        EXPECT_NE(log.find(c.system), std::string::npos) << log;
        fs::remove(SYSTEMFILE(door.app, 7));
    }
}

// Regression: a zip the stick did not take was told with its path and no cause ("De backup van
// show A kon niet worden geschreven naar /media/..."). The zip is named by its name with the
// cause and what mends it; its path and the system's words go to the error log.
TEST_F(BackupShows, AZipTheStickDoesNotTakeIsToldByItsNameWithTheCause) {
    const std::string zip = stick + "Backup_Zandor_A.zip";
    fs::create_directories(zip + "/oud");  // a folder of the zip's name
    backUpCurrentShow();
    for (const char* words : {"De backup van show A is niet gemaakt.",
                              "Op de plaats van het bestand Backup_Zandor_A.zip staat een map met die naam.",
                              "Geef die map een andere naam, of kies een andere map voor het bestand, en probeer het "
                              "opnieuw.",
                              "Het controlebestand van de stick is niet bijgewerkt."})
        EXPECT_TRUE(saw(words)) << words;
    for (const char* never : {"Vergeet niet", "geschreven naar", "de schijf of het netwerk", "Is a directory",
                              "Een eerdere backup"})
        EXPECT_FALSE(saw(never)) << never;
    EXPECT_FALSE(con().showed(stick));
    const std::string log = readFile(SYSTEMFILE(app(), 7));
    EXPECT_NE(log.find(zip), std::string::npos) << log;
    EXPECT_NE(log.find("Is a directory"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_directory(zip + "/oud"));
}

// While the box says the backup was not made, the show is no longer held: another workstation
// opens its tables for itself at once.
TEST_F(BackupShows, AZipNotMadeIsToldWithTheShowLetGo) {
    fs::create_directories(stick + "Backup_Zandor_A.zip");  // a folder of the zip's name
    testsupport::BasicStation<testsupport::RecordingConsole> other(folder);
    activateShow(other.app, 'A');
    std::optional<bool> opened;  // by the other workstation, while the box stood
    con().whenOutOfKeys([&] {
        if (opened || con().shown().back().find("is niet gemaakt") == std::string::npos) return false;
        opened = openShowTable(other.app, kInzArea, true, 0).ok();
        DBCLOSEALL(other.app);
        con().keys({Key::Enter});
        return true;
    });
    enter(stick);
    enter("H");
    con().keys({Key::Enter});  // the advice to save all shows
    con().type("J");           // "Zijn deze instellingen juist"
    Backupa(app());
    EXPECT_TRUE(saw("De backup van show A is niet gemaakt."));
    ASSERT_TRUE(opened.has_value()) << "the box did not come";
    EXPECT_TRUE(*opened) << "the show was still held while the box stood";
    con().whenOutOfKeys({});
}

TEST_F(BackupShows, AllShowsIsForTheAdministratorAndMakesAZipPerShowFolder) {
    fs::create_directories(app().folders.showFolder('B'));
    ASSERT_TRUE(SHOWCREATEDBF(app(), kInzArea, false, app().folders.showFolder('B')).ok());
    app().session.cUserNummer = "3";
    enter(stick);
    enter("A");
    con().type("J");
    con().keys({Key::Enter});  // "U bent niet bevoegd!"
    Backupa(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_TRUE(fs::is_empty(stick));

    app().session.cUserNummer = "9";
    enter(stick);
    enter("A");
    con().type("J");
    password();
    con().keys({Key::Enter});
    Backupa(app());
    EXPECT_TRUE(fs::exists(stick + "Backup_Zandor_A.zip"));
    EXPECT_TRUE(fs::exists(stick + "Backup_Zandor_B.zip"));
    EXPECT_TRUE(fs::exists(stick + "Backup_Zandor_info.txt"));
    EXPECT_EQ(app().user.m_BackupDrive, stick);
    auto reader = TLtUnZip::Open(stick + "Backup_Zandor_A.zip");
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->FindItem("showinf.inf").has_value());  // the last table's further file too
    EXPECT_TRUE(reader->FindItem("inz.dat").has_value());
    EXPECT_FALSE(reader->FindItem("inz1.i").has_value());
}

// The backup of all shows left "Bezig met backuppen ShowA" on the bottom row under its closing
// box: the progress line stood after its run. It goes with the run.
TEST_F(BackupShows, TheProgressLineGoesWithTheRunBeforeTheClosingBox) {
    enter(stick);
    enter("A");
    con().type("J");
    password();
    con().keys({Key::Enter});  // "Vergeet niet ..."
    Backupa(app());
    EXPECT_TRUE(con().showed("Bezig met backuppen ShowA"));
    const std::string closing = testsupport::firstScreenWith(con().shown(), "Vergeet niet om ook");
    ASSERT_FALSE(closing.empty());
    EXPECT_NE(closing.find("Vergeet niet om ook de essenti\u00eble bestanden te kopi\u00ebren."), std::string::npos) << closing;
    EXPECT_EQ(closing.find("Bezig met backuppen"), std::string::npos) << closing;
}

TEST_F(BackupShows, ATableInUseStopsTheBackupNamingIt) {
    Station other(folder);
    activateShow(other.app, 'A');
    ASSERT_TRUE(openShowTable(other.app, kFinArea, false, 0).ok());
    enter(stick);
    enter("H");
    con().keys({Key::Enter});
    con().type("J");
    con().keys({Key::Enter});
    Backupa(app());
    EXPECT_TRUE(con().showed("Backuppen wordt afgebroken"));
    EXPECT_TRUE(con().showed("Inschrijfgelden"));
    EXPECT_TRUE(fs::is_empty(stick));
}

using BackupRestore = BackupTest;

// A backup of show A whose zip holds `files` (names in the show folder), and the stick's
// information file.
void zipOf(const std::string& show, const std::string& stick, const std::vector<std::string>& names,
           const std::string& extraName = {}) {
    TLtZip zip(stick + "Backup_Zandor_A.zip");
    for (const std::string& name : names) ASSERT_TRUE(zip.AddFile(name, show + name));
    if (!extraName.empty()) {
        ASSERT_TRUE(zip.AddStr(extraName, "boos"));
    }
    zip.Release();
    writeFile(stick + "Backup_Zandor_info.txt", "01-12-26 09:00:00");
}

std::vector<std::string> namesOf(const std::vector<std::string>& paths) {
    std::vector<std::string> names;
    for (const std::string& p : paths) names.push_back(fs::path(p).filename().string());
    return names;
}

// A backup whose fees table is missing, cut short or another table: the restore counts it as
// not read and stops before anything changes.
struct SpoiledBackup {
    const char* name;
    // The fees table as the zip holds it, made from the show's files; "" leaves it out.
    std::string (*fees)(const std::string& show);
};

const SpoiledBackup kSpoiledBackups[] = {
    {"Missing", [](const std::string&) { return std::string(); }},
    {"CutShort",
     [](const std::string& show) {
         const std::string whole = readFile(show + "fin.dat");
         return whole.substr(0, whole.size() - 20);
     }},
    {"AnotherTable", [](const std::string& show) { return readFile(show + "inz.dat"); }},
};

class SpoiledRestore : public BackupTest, public ::testing::WithParamInterface<SpoiledBackup> {};

TEST_P(SpoiledRestore, IsRefusedBeforeAnythingChanges) {
    fillShow("Jansen");
    {
        TLtZip zip(backupZipFile(stick, 'A'));
        for (const std::string& path : showDataFiles(show())) {
            const std::string name = fs::path(path).filename().string();
            if (name != "fin.dat") {
                ASSERT_TRUE(zip.AddFile(name, path));
            }
        }
        const std::string fees = GetParam().fees(show());
        if (!fees.empty()) {
            ASSERT_TRUE(zip.AddStr("fin.dat", fees));
        }
        zip.Release();
        writeFile(stick + "Backup_Zandor_info.txt", "01-12-26 09:00:00");
    }
    fillShow("Pietersen");
    const ShowImage before = image();
    restoreUpToGroups();
    con().keys({Key::Enter});  // the refusal
    Backupb(app());
    EXPECT_TRUE(saw("Van de 33 zijn er 32 ingelezen"));
    EXPECT_EQ(image(), before);
    EXPECT_TRUE(fs::is_empty(app().folders.cMapBackup));
    EXPECT_FALSE(app().session.quitRequested);
    EXPECT_EQ(con().pendingKeys(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backups, SpoiledRestore, ::testing::ValuesIn(kSpoiledBackups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackupRestore, AHostileArchiveIsRefusedAndNothingLeavesTheWorkFolder) {
    fillShow("Jansen");
    zipOf(show(), stick, namesOf(showDataFiles(show())), "../../boos.dat");
    const ShowImage before = image();
    restoreUpToGroups();
    con().keys({Key::Enter});
    Backupb(app());
    EXPECT_TRUE(saw("bevat namen buiten de map"));
    EXPECT_FALSE(fs::exists(folder + "boos.dat"));
    EXPECT_EQ(image(), before);
    EXPECT_TRUE(fs::is_empty(app().folders.cMapBackup));
}

// Regression: a restore onto a disk without room for the unpacked show said that the backup
// "is beschadigd of bevat namen buiten de map", so that a user could throw a good backup away.
TEST_F(BackupRestore, TooLittleRoomOnTheDiskIsToldWithWhatIsNeededAndFree) {
    fillShow("Jansen");
    backUpCurrentShow();
    fillShow("Pietersen");
    const ShowImage before = image();
    con().forget();
    DiskFreeOverride nearlyFull([](const std::string&) { return std::optional<std::uint64_t>(1000); });
    restoreUpToGroups();
    con().keys({Key::Enter});  // the refusal
    Backupb(app());
    EXPECT_TRUE(saw("Er is te weinig ruimte op de schijf van de programmamap"));
    EXPECT_TRUE(saw("vrij is minder dan 1 MB. Er is niets teruggezet."));  // not rounded up to 1 MB
    EXPECT_FALSE(saw("beschadigd"));
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(image(), before);
    EXPECT_TRUE(fs::is_empty(app().folders.cMapBackup));
}

// Regression: the unpacking of a backup of many files stood still on the screen for minutes.
// Its progress is shown, each file counted, and the line says when the backup is unpacked.
TEST_F(BackupRestore, TheUnpackingShowsHowFarItIsAndWhenItIsDone) {
    fillShow("Jansen");
    backUpCurrentShow();
    std::size_t files = 0;
    if (std::unique_ptr<TLtUnZip> reader = TLtUnZip::Open(stick + "Backup_Zandor_A.zip"); reader && reader->AllOk) {
        files = reader->ListItems().value_or(std::vector<ZipListRow>{}).size();
        reader->Release();
    }
    ASSERT_GT(files, 30u);
    con().forget();
    restoreUpToGroups();
    con().keys({Key::Esc});  // the groups form: the restore stops there
    Backupb(app());
    const std::string n = std::to_string(files);
    EXPECT_TRUE(saw("Bezig met uitpakken van de backup: bestand 1 van " + n));
    EXPECT_TRUE(saw("Bezig met uitpakken van de backup: bestand " + n + " van " + n));
    EXPECT_TRUE(saw("De backup is uitgepakt (" + n + " bestanden)"));
}

// Regression: a restore killed half-way left the unpacked show, personal data included, in the
// working folder for good. The next start clears it, unless a restore is at work right then.
TEST_F(BackupRestore, WhatARestoreKilledHalfWayUnpackedGoesAtTheNextStart) {
    const std::string work = app().folders.cMapBackup;
    fs::create_directories(work);
    for (const std::string& file : showDataFiles(show())) fs::copy_file(file, work + fs::path(file).filename().string());
    {
        // A restore on another workstation holds its lock: its files stay.
        const int held = ::open((folder + "Terugzetten.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);
        clearInterruptedRestore(app());
        EXPECT_FALSE(fs::is_empty(work));
        ::close(held);
    }
    con().keys({Key::Enter});  // user 9
    password();
    con().keys({Key::Esc});    // no show chosen
    (void)startUp(app());
    EXPECT_TRUE(fs::is_empty(work));
    EXPECT_NE(INLEZENFILE(SYSTEMFILE(app(), 7)).find("afgebroken restore"), std::string::npos);
}

TEST_F(BackupRestore, WhatAnEarlierRestoreUnpackedIsClearedFirst) {
    fillShow("Jansen");
    std::vector<std::string> names = namesOf(showDataFiles(show()));
    std::erase(names, "fin.dat");
    zipOf(show(), stick, names);
    fs::create_directories(app().folders.cMapBackup);
    fs::copy_file(show() + "fin.dat", app().folders.cMapBackup + "fin.dat");  // an old unpacking
    restoreUpToGroups();
    con().keys({Key::Enter});
    Backupb(app());
    EXPECT_TRUE(saw("Van de 33 zijn er 32 ingelezen"));
}

TEST_F(BackupRestore, NoInformationFileOrNoZipEndsWithAWarning) {
    enter(stick);
    con().type("JJJ");
    password();
    con().keys({Key::Enter, Key::Enter});  // the stick put in; the warning
    Backupb(app());
    EXPECT_TRUE(con().showed("Dit is NIET de juiste stick!"));
    EXPECT_EQ(con().pendingKeys(), 0u);

    writeFile(stick + "Backup_Zandor_info.txt", "01-12-26 09:00:00");
    restoreUpToGroups();
    con().keys({Key::Enter});
    Backupb(app());
    EXPECT_TRUE(saw("Niet gevonden. Controleer met de verkenner"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// "Is dit de juiste stick voor deze show" comes only when the stick holds a backup, and asks the
// clerk to look at its day and time first: a J typed with the Enter that said the stick is in
// does not answer it.
TEST_F(BackupRestore, TheStickQuestionWaitsUntilItsDetailsAreRead) {
    writeFile(stick + "Backup_Zandor_info.txt", "01-12-26 09:00:00");
    enter(stick);
    con().type("JJJ");
    password();
    con().keys({Key::Enter});  // the stick put in
    con().typeBlind(0, {"J"});
    EXPECT_EQ(testsupport::fateOfBox(con(), "Is dit de juiste stick voor deze show?", [&] { Backupb(app()); }),
              testsupport::BoxFate::stood)
        << con().shown().back();
}

TEST_F(BackupRestore, AnotherUserIsNotAllowed) {
    app().session.cUserNummer = "3";
    enter(stick);
    con().type("JJJ");
    con().keys({Key::Enter});
    Backupb(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

using BackupCopies = BackupTest;

TEST_F(BackupCopies, TheTextFolderIsCopiedAndAnUnreadableFileIsNamed) {
    const std::string text = app().folders.cMapMain + "tekst/";
    fs::create_directories(text + "brieven");
    writeFile(text + "brieven/brief.rtf", "brief");
    enter(stick);
    con().type("J");
    Backupd(app());
    EXPECT_EQ(readFile(stick + "Tekst/brieven/brief.rtf"), "brief");
    EXPECT_EQ(readFile(stick + "Backup_Zandor_info.txt"), "16-12-26 10:30:00");

    fs::create_symlink(text + "weg.rtf", text + "brieven/kwijt.rtf");
    one.clock = FixedClock(Date::fromYmd(2026, 12, 17), 9 * 3600);
    enter(stick);
    con().type("J");
    con().keys({Key::Enter});  // what was not copied
    Backupd(app());
    EXPECT_TRUE(saw("Het bestand kwijt.rtf bestaat niet."));
    EXPECT_EQ(readFile(stick + "Backup_Zandor_info.txt"), "16-12-26 10:30:00");  // not stamped
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// What a copy of the text folder did not copy ends the copy he started: the Enter typed with his
// J goes with a beep, told as too soon, and the box stands until his Enter after reading it.
TEST_F(BackupCopies, TheBoxOfWhatWasNotCopiedIsReadBeforeAKeyClosesIt) {
    const std::string text = app().folders.cMapMain + "tekst/";
    fs::create_directories(text + "brieven");
    writeFile(text + "brieven/brief.rtf", "brief");
    fs::create_directories(stick + "Tekst/brieven/brief.rtf/oud");
    enter(stick);
    con().type("J");
    con().typeBlind(0, {"\r"});
    con().keys({Key::Enter});
    Backupd(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(con().beeps(), 1);
    EXPECT_TRUE(con().showedTogether("Niet alles is gekopieerd", "Te snel, telt niet")) << con().shown().back();
}

// Regression: the copies of the text folder and of the essential files said only "Niet alles
// is gekopieerd naar <path>; niet gekopieerd: <names>", whatever stopped them. Each file is named
// with its cause and what mends it; the paths and the system's words go to the error log.
TEST_F(BackupCopies, AFileTheStickDoesNotTakeIsNamedWithItsCause) {
    using Door = testsupport::DoorStation<RecordingConsole>;
    const std::string text = app().folders.cMapMain + "tekst/";
    fs::create_directories(text + "brieven");
    writeFile(text + "brieven/brief.rtf", "brief");
    for (int n = 10; n < 40; ++n) writeFile(text + "lijst" + std::to_string(n) + ".rtf", "lijst");
    struct Case {
        const char* name;
        void (*copy)(App&);
        std::function<void(Door&)> refuse;
        std::vector<const char*> told;
        const char* system;  // the system's words, in the log only
    };
    const Case cases[] = {
        {"the text folder on a full stick", Backupd,
         [&](Door& door) {
             door.io.failAsFullDisk();
             testsupport::failNthWrite(door.io, testsupport::pathHolds(stick));
         },
         {"Niet alles is gekopieerd naar de map Tekst in de map stick.", "is vol.", "Maak ruimte vrij op die schijf"},
         "geen ruimte meer op de schijf"},
        {"a folder under a file's name on the stick", Backupd,
         [&](Door&) { fs::create_directories(stick + "Tekst/brieven/brief.rtf/oud"); },
         {"Op de plaats van het bestand brief.rtf staat een map met die naam.",
          "Geef die map een andere naam, of kies een andere map voor het bestand, en probeer het opnieuw."},
         "Is a directory"},
        {"a folder under each of thirty files' names: the box holds what it names, the rest counted", Backupd,
         [&](Door&) {
             for (int n = 10; n < 40; ++n) fs::create_directories(stick + "Tekst/lijst" + std::to_string(n) + ".rtf/oud");
         },
         {"staat een map met die naam.", "andere; die staan in Foutmeldingen.txt."},
         "Is a directory"},
        {"an earlier essential file protected against change", Backupe,
         [&](Door& door) {
             door.io.failRenamesWith(EPERM);
             testsupport::failNthCall(door.io, "rename", testsupport::pathEndsWith("ZD-Systeem/Gebruikers.sys"));
         },
         {"Niet alles is gekopieerd naar de map ZD-Systeem in de map stick.",
          "Het bestand Gebruikers.sys is beschermd tegen wijzigen: het programma mag het niet vervangen.",
          "Laat wie de computer beheert die bescherming van het bestand afhalen, of kies een andere map, en probeer "
          "het opnieuw."},
         "Operation not permitted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(stick);
        fs::create_directories(stick);
        Door door(folder);
        activateShow(door.app, 'A');
        c.refuse(door);
        door.con.type(stick);
        door.con.keys({Key::Enter});
        door.con.type("J");
        door.con.keys({Key::Enter});  // what was not copied
        c.copy(door.app);
        for (const char* words : c.told) EXPECT_TRUE(sawOn(door.con, words)) << words;
        // The box's last line stands on the screen: nothing of it is cut.
        EXPECT_TRUE(door.con.showed("Het controlebestand van de stick is niet bijgewerkt."));
        for (const char* never : {"niet gekopieerd:", "de schijf of het netwerk", c.system})
            EXPECT_FALSE(sawOn(door.con, never)) << never;
        EXPECT_FALSE(door.con.showed(stick.substr(0, 20)));
        EXPECT_FALSE(fs::exists(stick + "Backup_Zandor_info.txt"));
        const std::string log = readFile(SYSTEMFILE(door.app, 7));
        EXPECT_NE(log.find(stick), std::string::npos) << log;
        EXPECT_NE(log.find(c.system), std::string::npos) << log;
        fs::remove(SYSTEMFILE(door.app, 7));
    }
}

// Regression: on a stick whose folder's name takes two lines of the box, with 15 or more files
// left out, the box dropped its last line "Het controlebestand van de stick is niet
// bijgewerkt."; and it named the files in the order the folder listed them. It keeps every line
// and names the files by name.
TEST_F(BackupCopies, TheBoxOfTheFilesLeftOutKeepsItsLastLineAndNamesThemByName) {
    using Door = testsupport::DoorStation<RecordingConsole>;
    const std::string text = app().folders.cMapMain + "tekst/";
    const std::string longStick = folder + "stick_van_de_secretaris_van_de_kleindiervereniging_met_een_lange_naam/";
    fs::create_directories(text);
    for (int n : {27, 12, 33, 18, 41, 10, 25, 39, 14, 30, 22, 36, 16, 44, 20, 28, 11, 35})
        writeFile(text + "lijst" + std::to_string(n) + ".rtf", "lijst");
    for (int n = 10; n < 45; ++n) fs::create_directories(longStick + "Tekst/lijst" + std::to_string(n) + ".rtf/oud");
    Door door(folder);
    activateShow(door.app, 'A');
    door.con.type(longStick);
    door.con.keys({Key::Enter});
    door.con.type("J");
    door.con.keys({Key::Enter});  // what was not copied
    Backupd(door.app);
    const auto box = std::find_if(door.con.shown().rbegin(), door.con.shown().rend(), [](const std::string& screen) {
        return screen.find("Niet alles is gekopieerd") != std::string::npos;
    });
    ASSERT_NE(box, door.con.shown().rend());
    EXPECT_NE(box->find("Het controlebestand van de stick is niet bijgewerkt."), std::string::npos) << *box;
    EXPECT_NE(box->find("andere; die staan in Foutmeldingen.txt."), std::string::npos) << *box;
    // The files named are the first by name, in that order.
    std::vector<int> named;
    for (std::size_t at = box->find("lijst"); at != std::string::npos; at = box->find("lijst", at + 1))
        named.push_back(std::stoi(box->substr(at + 5, 2)));
    ASSERT_GE(named.size(), 5u) << *box;
    const std::vector<int> sorted = {10, 11, 12, 14, 16, 18, 20, 22, 25, 27, 28, 30, 33, 35, 36, 39, 41, 44};
    EXPECT_EQ(named, std::vector<int>(sorted.begin(), sorted.begin() + static_cast<long>(named.size()))) << *box;
}

TEST_F(BackupCopies, EssentialFilesGoToZdSysteemAndTheInformationFileIsShownLater) {
    writeFile(app().folders.cMapMain + "logokln.jpg", "logo");
    writeFile(app().folders.cMapMain + "oud.dat", "oud");
    writeFile(app().folders.cMapMain + "los.txt", "los");
    enter(stick);
    con().type("J");
    Backupe(app());
    EXPECT_EQ(readFile(stick + "ZD-Systeem/logokln.jpg"), "logo");
    EXPECT_EQ(readFile(stick + "ZD-Systeem/oud.dat"), "oud");
    EXPECT_TRUE(fs::exists(stick + "ZD-Systeem/Gebruikers.sys"));
    EXPECT_FALSE(fs::exists(stick + "ZD-Systeem/los.txt"));

    enter(stick);
    con().type("J");
    con().keys({Key::Enter, Key::Enter});  // the stick put in; "Klaar"
    Backupc(app());
    EXPECT_NE(con().row(10).find("16-12-26"), std::string::npos);
    EXPECT_NE(con().row(11).find("10:30:00"), std::string::npos);
    EXPECT_EQ(con().pendingKeys(), 0u);
    // The box "Klaar" stood over the end of the day and the time, by which the user picks the
    // stick: both stay whole beside it.
    bool boxShown = false;
    for (const std::string& screen : con().shown()) {
        if (screen.find("\u2551 Klaar") == std::string::npos) continue;  // the box's text
        boxShown = true;
        EXPECT_NE(screen.find("Gemaakt op    :  16-12-26"), std::string::npos) << screen;
        EXPECT_NE(screen.find("Tijd          :  10:30:00"), std::string::npos) << screen;
    }
    EXPECT_TRUE(boxShown);

    // They are read before "Klaar" goes: an Enter typed with the one that said the stick is in
    // does not close it.
    enter(stick);
    con().type("J");
    con().keys({Key::Enter});
    con().typeBlind(0, {"\r"});
    EXPECT_EQ(testsupport::fateOfBox(con(), "\u2551 Klaar", [&] { Backupc(app()); }), testsupport::BoxFate::stood)
        << con().shown().back();
}

TEST_F(BackupCopies, InformationOfAStickWithoutItsFileWarns) {
    enter(stick);
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    Backupc(app());
    EXPECT_TRUE(con().showed("Dit is NIET de juiste stick!"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST(BackupInfo, DateAndTimeAreTakenFromTheEndOfTheText) {
    EXPECT_EQ(backupInfoDate("16-12-26 10:30:00"), "16-12-26");
    EXPECT_EQ(backupInfoTime("16-12-26 10:30:00"), "10:30:00");
    EXPECT_EQ(backupInfoDate("xx16-12-26 10:30:00"), "16-12-26");
    EXPECT_EQ(backupInfoDate("kort"), "kort");
    EXPECT_EQ(backupInfoTime("kort"), "kort");
}

using BackupMenu = BackupTest;

TEST_F(BackupMenu, ItemFiveShowsTheStickAndEscLeaves) {
    writeFile(stick + "Backup_Zandor_info.txt", "01-12-26 09:00:00");
    con().type("5");
    enter(stick);
    con().type("J");
    con().keys({Key::Enter, Key::Enter, Key::Esc});
    backup(app());
    EXPECT_TRUE(con().showed("Identificeren stick/externe harde schijf"));
    EXPECT_TRUE(saw("Doe de stick in de computer"));
    EXPECT_EQ(app().session.nMKHistorieAantal, 0);
    EXPECT_EQ(con().pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::testing
