#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "platform/text/cp850.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "support/boxdelays.hpp"
#include "support/failing_call.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using coretest::ShowFolder;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(SettingsFormat, TextsSurviveTheFileExactly) {
    const std::string texts[] = {"", " padded to twenty   ", "with \"quotes\" and \\ back",
                                 "line\nbreak\ttab\r", std::string("ctrl\x01\x7F", 6), "Financiële"_cp, "a = b # c"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        SettingsMap map{{"k", quoteSettingText(text)}};
        SettingsMap back = parseSettings(formatSettings(map, "test"));
        EXPECT_EQ(unquoteSettingText(back.at("k")), text);
    }
}

TEST(SettingsFormat, UnknownKeysAndBrokenLinesAreIgnoredMissingKeysKeepDefaults) {
    SettingsMap map = parseSettings(
        "# kop\n"
        "mm_cShowNaam = \"Zandvoort\"\n"
        "geen gelijkteken\n"
        "onbekend = 12\n"
        "aKleur[3] = \"W/N\"\r\n"
        "mm_btw2 = 5.5\n");
    ShowSettings s = showSettingsFromMap(map);
    EXPECT_EQ(s.mm_cShowNaam, "Zandvoort");
    EXPECT_EQ(s.aKleur[2], "W/N");
    EXPECT_EQ(s.aKleur[0], kDefaultKleur[0]);
    EXPECT_EQ(s.aBtw[1], "Btw kosten 5.50%");  // derived texts follow the stored rate
    EXPECT_EQ(s.aBtw[4], "Btw opbrengst 5.50%");
    EXPECT_EQ(s.aDiergroep, ShowSettings::defaults().aDiergroep);
}

// A text is whole only up to a closing quote that no backslash escapes: one cut before it (a
// garbled line, or the end of a store cut short) is no setting, and the store is not whole.
TEST(SettingsFormat, ATextWithoutItsClosingQuoteIsNoSetting) {
    struct Case {
        const char* line;
        bool setting;
    };
    const Case cases[] = {
        {"k = \"Zandvoort\"", true},
        {"k = \"\"", true},
        {"k = \"a \\\"b\\\"\"", true},  // a "b"
        {"k = \"map\\\\\"", true},       // map and a backslash
        {"k = \"Zandvo", false},
        {"k = \"", false},
        {"k = \"a \\\"b\\\"", false},
        {"k = \"map\\\\\\\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const SettingsText read = readSettingsText("# kop\n" + std::string(c.line) + "\nl = 1\n");
        EXPECT_EQ(read.settings.contains("k"), c.setting);
        EXPECT_EQ(read.whole(), c.setting);
        EXPECT_EQ(read.settings.at("l"), "1");  // the lines after it are read
    }
}

TEST(SettingsDefaults, ColoursAndDerivedTables) {
    ShowSettings s = ShowSettings::defaults();
    EXPECT_EQ(s.aKleur[0], "B/W,GR+/R,,,RB/W");
    EXPECT_EQ(s.aKleur[10], "W/R+,R/W,,,W/R");
    EXPECT_EQ(s.aDiergroepKleurCd[6], "06");  // bantams use the colours of large fowl
    s.mm_cAnimalOffice = "J";
    s.rebuildDerived();
    EXPECT_EQ(s.aDiergroepKleurCd[6], "07");
    EXPECT_EQ(btwTekst(1, Rate::whole(21)), "Btw kosten 21%");
    EXPECT_EQ(btwTekst(6, *Rate::parse("0.5")), "Btw opbrengst 0.50%");
    EXPECT_EQ(s.cKooiNummerVolgende.size(), 5u);
}

TEST_F(ShowFolder, EverySettingRoundTripsThroughTheStore) {
    App& app = one.app;
    ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& s) {
        s.aDiergroep[17] = "Eenden \"extra\"";
        s.aBond[1] = {"Bond twee", "B2"};
        s.aDiergroepPuntenPred[4][6] = 12.5;
        s.aDiergroepLetterPred[4][6] = "X";
        s.aFinancieelGeld[25] = {"Overig", Money::cents(123), Money::cents(-45), Money::cents(1)};
        s.aKleur[4] = PADRIGHT("W/B", 20);
        s.mm_btw1 = *Rate::parse("20.1234");
        s.mm_nShowIncMaxBedrag = 99999;
        s.mm_KortingInschrijfgeldSr = Money::cents(-250);
        s.cKooiNummerVolgende = "  123";
        s.mm_cAnimalOffice = "J";
    }));
    ShowSettings expected = app.show;
    EXPECT_EQ(expected.aDiergroepKleurCd[6], "07");
    auto other = another();
    EXPECT_EQ(other->app.show, expected);
}

TEST_F(ShowFolder, TwoWorkstationsSavingDifferentSettingsLoseNeither) {
    auto two = another();
    // Both loaded the same show; each changes its own setting.
    ASSERT_TRUE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowPlaats = "Zandvoort"; }));
    ASSERT_TRUE(saveShowSettings(two->app, [](ShowSettings& s) { s.cKooiNummerVolgende = "  501"; }));
    // The old way too: change in memory, take the lock, write what changed.
    two->app.show.mm_KoppelInKlasse = " 8";
    {
        SettingsLock lock(two->app);
        ASSERT_TRUE(lock);
        ASSERT_TRUE(INSTELLINGENSHOWBEWAREN(two->app));
    }
    one.app.show.mm_cShowSecretaris = "Jansen";
    {
        SettingsLock lock(one.app);
        ASSERT_TRUE(lock);
        ASSERT_TRUE(INSTELLINGENSHOWBEWAREN(one.app));  // one's copy of cKooiNummerVolgende is stale
    }
    ShowSettings stored = loadShowSettings(one.app.folders.cMapDataShow);
    EXPECT_EQ(stored.mm_cShowPlaats, "Zandvoort");
    EXPECT_EQ(stored.cKooiNummerVolgende, "  501");
    EXPECT_EQ(stored.mm_KoppelInKlasse, " 8");
    EXPECT_EQ(stored.mm_cShowSecretaris, "Jansen");
    EXPECT_EQ(one.app.show, stored);  // the saver sees the whole store afterwards
}

// Regression: the personal settings kept their folders as whole paths, so that a copy of the
// program folder wrote its documents into the text folder of the first one (and its backups
// into a folder below that one). A folder below the program folder is now kept relative to it;
// in a store written before, a folder below the program folder it came from is read as the same
// folder below the copy. A folder elsewhere stays where it is.
TEST_F(ShowFolder, ACopiedProgramFolderWritesIntoItsOwnFolders) {
    namespace fs = std::filesystem;
    const std::string elsewhere = coretest::scratchFolder("elders");
    struct Case {
        const char* name;
        std::string textFolder;  // below the program folder ("tekst/") or a whole path
        bool storedWhole;        // as a version before relative folders stored it
    };
    const Case cases[] = {
        {"below the program folder", "tekst/", false},
        {"below the program folder, stored whole before", "tekst/", true},
        {"elsewhere", elsewhere, false},
    };
    App& app = one.app;
    const std::string first = app.folders.cMapMain;
    fs::create_directories(first + "tekst");
    switchUser(app, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool below = !c.textFolder.starts_with('/');
        ASSERT_TRUE(savePersonalSettings(app, [&](PersonalSettings& p) {
            p.m_map_tekst = below ? first + c.textFolder : c.textFolder;
            p.m_BackupDrive = below ? first + "stick" : elsewhere + "stick";
        }));
        const std::string store = SYSTEMFILE(app, 13);
        if (c.storedWhole) {
            std::string text = INLEZENFILE(store);
            for (const std::string value : {"\"tekst/\"", "\"stick\""}) {
                const std::size_t at = text.find(" = " + value + "\n");
                ASSERT_NE(at, std::string::npos) << value << " in " << text;
                text.replace(at + 3, value.size(), "\"" + first + value.substr(1));
            }
            ASSERT_TRUE(SCHRIJFFILE(store, text));
        }
        const std::string copy = coretest::scratchFolder("kopie");
        fs::copy(first, copy, fs::copy_options::recursive);

        coretest::Workstation two{copy};
        activateShow(two.app, 'A');
        switchUser(two.app, 3);
        const std::string textFolder = below ? copy + c.textFolder : c.textFolder;
        EXPECT_EQ(two.app.user.m_map_tekst, textFolder);
        EXPECT_EQ(two.app.user.m_BackupDrive, below ? copy + "stick" : elsewhere + "stick");
        RtfRun run;
        run.cBestand = std::string("Lijst ") + c.name;
        two.con.keys({Key::Enter});  // the name offered
        ASSERT_TRUE(PREPAIRPRINTTOFILE(two.app, run));
        ASSERT_TRUE(run.RTFWRITE("{\\rtf1 x}"));
        ASSERT_TRUE(FCLOSE(two.app, run));
        EXPECT_TRUE(fs::exists(textFolder + "A_" + run.cBestand + ".rtf"));
        if (below) {
            EXPECT_FALSE(fs::exists(first + "tekst/A_" + run.cBestand + ".rtf"));
        }
        // The first program folder's own settings stay its own.
        switchUser(app, 3);
        EXPECT_EQ(app.user.m_map_tekst, below ? first + c.textFolder : c.textFolder);
    }
}

// A store that exists but cannot be read used to read as the defaults, and the save wrote
// them over every setting it held. Now the save stops and says which file; only a missing
// store reads as the defaults.
TEST_F(ShowFolder, AnUnreadableStoreRefusesTheSave) {
    const std::string file = SHOWSETTINGSFILE(one.app.folders.cMapDataShow);
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);  // there, but no file that can be read
    const SettingsSaved saved = saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Nieuw"; });
    EXPECT_FALSE(saved);
    // Told by its cause, the folder in its place: no backup to put back.
    const std::string box = faultText(one.app, saved.written, Situation::storing("Instellingen zijn niet bewaard.")).box;
    EXPECT_NE(box.find("Op de plaats van het bestand Showinstellingen.sys staat een map met die naam."),
              std::string::npos) << box;
    EXPECT_EQ(box.find("backup"), std::string::npos) << box;
    EXPECT_NE(one.app.show.mm_cShowNaam, "Nieuw");
    EXPECT_TRUE(std::filesystem::is_directory(file));

    std::filesystem::remove(file);  // missing: the defaults, and the save goes ahead
    EXPECT_TRUE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Nieuw"; }));
    EXPECT_EQ(loadShowSettings(one.app.folders.cMapDataShow).mm_cShowNaam, "Nieuw");
}

// Regression: a settings store that could not be written (a read-only share, a full disk, no
// rights to make a file in its folder) refused the save with "Het bestand Showinstellingen.sys kan
// niet worden geschreven." and the SEPA numbers with the path of the show's folder, without the
// cause or what to do, and the error log got nothing of a read-only store; a store protected
// against change (chattr +i) refused the rename over it, and a new show's store found a folder of
// its name, with "de schijf of het netwerk gaf een fout. Probeer het opnieuw". The store is named
// by its name, with the cause and what to do; the path and the system's words go to the log.
TEST(RefusedStore, EverySaveTellsTheStoreByItsNameWithTheCauseAndLogsIt) {
    testsupport::DoorStation<> ws(coretest::scratchFolder("refusedstore"));
    App& app = ws.app;
    ASSERT_EQ(CREATESHOWS(app), ShowsList::created);
    activateShow(app, 'A');
    const std::string personal = SYSTEMFILE(app, 10 + app.session.nUserNummer);
    const std::string show = SHOWSETTINGSFILE(app.folders.cMapDataShow);
    const std::string newShow = app.folders.showFolder('B');
    std::filesystem::create_directories(SHOWSETTINGSFILE(newShow) + "/eerder");  // a folder of the store's name
    struct Case {
        const char* name;
        const char* call;  // the door's call that fails (nullptr: the disk itself refuses)
        int error;         // the system's error number it fails with (0: a full disk)
        std::string store;
        std::function<void()> save;
        const char* line;     // the start of the box
        const char* cause;    // the start of its line of the cause
        const char* advice;   // the start of its line of what to do
        const char* system;   // the system's words, in the log only
    };
    const Case cases[] = {
        {"a show setting saved over a store protected against change", "rename", EPERM, show,
         [&] { (void)storeShowSettings(app, [](ShowSettings& s) { s.mm_cShowPlaats = "Zandvoort"; }); },
         "Instellingen zijn niet bewaard.", "Het bestand Showinstellingen.sys is beschermd tegen wijzigen",
         "Laat wie de computer beheert die bescherming van het bestand afhalen", "Operation not permitted"},
        {"a new show's store where a folder has its name", nullptr, EISDIR, SHOWSETTINGSFILE(newShow),
         [&] { tellNotSaved(app, "De nieuwe show heeft geen bestanden gekregen.", INSTELLINGENSHOWBEWAREN(app, newShow)); },
         "De nieuwe show heeft geen bestanden gekregen.", "Op de plaats van het bestand Showinstellingen.sys staat een map",
         "Geef die map een andere naam of zet hem elders", "Is a directory"},
        {"a show setting saved on a read-only share", "open", EROFS, show,
         [&] { (void)storeShowSettings(app, [](ShowSettings& s) { s.mm_cShowPlaats = "Zandvoort"; }); },
         "Instellingen zijn niet bewaard.", "De map van het bestand Showinstellingen.sys is alleen te lezen",
         "Haal de schrijfbeveiliging eraf", "Read-only file system"},
        {"a personal setting saved where the folder's rights refuse a file", "open", EACCES, personal,
         [&] { (void)storePersonalSettings(app, [](PersonalSettings& s) { s.m_Cc = "a@b.nl"; }); },
         "Instellingen zijn niet bewaard.", "Het programma mag in de map van het bestand ",
         "Laat wie de computer beheert de map schrijfrechten geven", "Permission denied"},
        {"the SEPA numbers on a full disk", "write", 0, show,
         [&] { (void)nextSepaFileNumbers(app, app.clock.today(), [](int) { return false; }); },
         "Het volgnummer van de SEPA-bestanden is niet bewaard", "De schijf voor het bestand Showinstellingen.sys is vol.",
         "Maak ruimte vrij op die schijf", "geen ruimte meer op de schijf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(SYSTEMFILE(app, 7));
        const std::string before = INLEZENFILE(c.store);
        const ShowSettings shown = app.show;
        ws.io.failOpensWith(c.error);
        ws.io.failRenamesWith(c.error);
        if (c.error == 0) ws.io.failAsFullDisk();
        // The rename goes over the store itself; the other calls are on its temporary file.
        const auto refused = c.call == nullptr ? std::make_shared<const bool>(true)
                                               : testsupport::failNthCall(ws.io, c.call,
                                                                          std::string(c.call) == "rename"
                                                                              ? testsupport::pathEndsWith(c.store)
                                                                              : testsupport::pathHolds(
                                                                                    "." + fileNameOf(c.store) + ".zd"));
        const std::string screen = testsupport::screenWhereItWaits(c.save);
        ws.io.onCall({});
        ASSERT_TRUE(*refused);
        for (const char* words : {c.line, c.cause, c.advice}) EXPECT_THAT(screen, HasSubstr(words));
        EXPECT_THAT(screen, HasSubstr(fileNameOf(c.store)));
        EXPECT_THAT(screen, Not(HasSubstr(app.folders.cMapMain.substr(0, 20))));
        EXPECT_THAT(screen, Not(HasSubstr(c.system)));
        const std::string log = INLEZENFILE(SYSTEMFILE(app, 7));
        EXPECT_THAT(log, HasSubstr(c.store));
        EXPECT_THAT(log, HasSubstr(c.system));
        EXPECT_EQ(INLEZENFILE(c.store), before);
        EXPECT_EQ(app.show.mm_cShowPlaats, shown.mm_cShowPlaats);
        EXPECT_EQ(app.show.mm_nSepaBestanden, shown.mm_nSepaBestanden);
        EXPECT_EQ(app.user.m_Cc, "");
    }
}

TEST_F(ShowFolder, SaveWithoutTheLockChangesNothing) {
    auto two = another();
    SettingsLock held(two->app);  // another workstation holds the settings lock
    ASSERT_TRUE(held);
    const std::string before = INLEZENFILE(SHOWSETTINGSFILE(one.app.folders.cMapDataShow));
    EXPECT_FALSE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Nieuw"; }));
    EXPECT_FALSE(savePersonalSettings(one.app, [](PersonalSettings& s) { s.m_Cc = "a@b.nl"; }));
    EXPECT_NE(one.app.show.mm_cShowNaam, "Nieuw");
    EXPECT_EQ(one.app.user.m_Cc, "");
    EXPECT_EQ(INLEZENFILE(SHOWSETTINGSFILE(one.app.folders.cMapDataShow)), before);
    held.release();
    EXPECT_TRUE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Nieuw"; }));

    // The screens' own way of taking the lock excludes the same saves.
    int handle = NETFOPEN(two->app, SYSTEMFILE(two->app, 1), true);
    ASSERT_GE(handle, 0);
    EXPECT_FALSE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Weer"; }));
    EXPECT_LT(NETFOPEN(one.app, SYSTEMFILE(one.app, 1), true), 0);
    FCLOSE(two->app, handle);
    EXPECT_TRUE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Weer"; }));
    SettingsLock mine(one.app);
    EXPECT_LT(NETFOPEN(two->app, SYSTEMFILE(two->app, 1), true), 0);

    // Within one workstation the lock nests: a save during a run that holds it goes ahead,
    // and the lock stays until the run lets go.
    EXPECT_TRUE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Genest"; }));
    EXPECT_FALSE(SettingsLock(two->app).held());
    mine.release();
    EXPECT_TRUE(SettingsLock(two->app).held());
}

TEST_F(ShowFolder, SettingsLockHeldByAnotherProcess) {
    int locked[2], release[2];
    ASSERT_EQ(::pipe(locked), 0);
    ASSERT_EQ(::pipe(release), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // the other workstation: take the lock, say so, hold it until told
        bool held = false;
        {
            SettingsLock lock(one.app);
            held = lock.held();
            char c = held ? '1' : '0';
            if (::write(locked[1], &c, 1) != 1) ::_exit(2);
            if (::read(release[0], &c, 1) != 1) ::_exit(3);
        }
        ::_exit(held ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(locked[0], &c, 1), 1);
    EXPECT_EQ(c, '1');
    EXPECT_FALSE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Tijdens"; }));
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(saveShowSettings(one.app, [](ShowSettings& s) { s.mm_cShowNaam = "Daarna"; }));
    for (int fd : {locked[0], locked[1], release[0], release[1]}) ::close(fd);
}

TEST_F(ShowFolder, ResetWritesEveryDefaultAndCopyWritesAnotherShow) {
    ASSERT_TRUE(saveShowSettings(one.app, [](ShowSettings& s) {
        s.mm_cShowNaam = "Eigen";
        s.aKleur[0] = "N/W";
    }));
    {
        SettingsLock lock(one.app);
        VULSHOWGEBONDENINSTELLINGEN(one.app);
        ASSERT_TRUE(INSTELLINGENSHOWBEWAREN(one.app));
        one.app.show.mm_cShowNaam = "Kopie";
        ASSERT_TRUE(INSTELLINGENSHOWBEWAREN(one.app, one.app.folders.showFolder('B')));
    }
    EXPECT_EQ(loadShowSettings(one.app.folders.cMapDataShow), ShowSettings::defaults());
    EXPECT_EQ(loadShowSettings(one.app.folders.showFolder('B')).mm_cShowNaam, "Kopie");
}

TEST_F(ShowFolder, PersonalSettingsPerUserWithRtfSettings) {
    App& app = one.app;
    switchUser(app, 3);
    EXPECT_FALSE(userCreated(app, 3));
    EXPECT_EQ(app.user.m_map_tekst, app.folders.cMapMain + "tekst/");
    ASSERT_TRUE(savePersonalSettings(app, [](PersonalSettings& s) {
        s.m_ScreenSaverTime = 2.5;
        s.m_DefaultGroepen = "01,05";
        s.r.r_lettertype = "A";
    }));
    EXPECT_TRUE(userCreated(app, 3));
    EXPECT_FALSE(userCreated(app, 4));

    // A second workstation as user 3 changes another setting; neither change is lost.
    auto two = another();
    switchUser(two->app, 3);
    EXPECT_EQ(two->app.user.r.r_lettertype, "A");
    two->app.user.m_Bcc = "bcc@club.nl";
    {
        SettingsLock lock(two->app);
        ASSERT_TRUE(INSTELLINGENUSERBEWAREN(two->app));
    }
    app.user.m_LockBestand = "J";
    {
        SettingsLock lock(app);
        ASSERT_TRUE(INSTELLINGENUSERBEWAREN(app));
    }
    PersonalSettings stored = loadPersonalSettings(app, 3);
    EXPECT_EQ(stored.m_ScreenSaverTime, 2.5);
    EXPECT_EQ(stored.m_DefaultGroepen, "01,05");
    EXPECT_EQ(stored.m_Bcc, "bcc@club.nl");
    EXPECT_EQ(stored.m_LockBestand, "J");

    // Creating user 4 from user 3's screen copies user 3's settings.
    app.session.nUserNummer = 4;
    app.session.cUserNummer = "4";
    {
        SettingsLock lock(app);
        ASSERT_TRUE(INSTELLINGENUSERBEWAREN(app));
    }
    EXPECT_TRUE(userCreated(app, 4));
    EXPECT_EQ(loadPersonalSettings(app, 4).m_DefaultGroepen, "01,05");

    // No user number outside 1-9 has a settings file: 10 + 0 would be the users file.
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setName(1, "Een"); }));
    const std::string users = INLEZENFILE(SYSTEMFILE(app, 10));
    app.session.nUserNummer = 0;
    {
        SettingsLock lock(app);
        EXPECT_FALSE(INSTELLINGENUSERBEWAREN(app));
    }
    EXPECT_FALSE(savePersonalSettings(app, [](PersonalSettings&) {}));
    EXPECT_EQ(INLEZENFILE(SYSTEMFILE(app, 10)), users);
}

}  // namespace
}  // namespace zandor
