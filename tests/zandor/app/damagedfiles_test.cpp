// A damaged list of shows or settings store: the user is told which file and what to do, and
// the error log keeps it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "support/boxdelays.hpp"
#include "support/failing_call.hpp"
#include "support/recording_console.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;

struct Damage {
    const char* name;
    std::function<void(App&, const std::string& file)> apply;
};

void cutInHalf(App&, const std::string& file) {
    const std::string text = INLEZENFILE(file);
    ASSERT_TRUE(SCHRIJFFILE(file, text.substr(0, text.size() / 2)));
}

// A text store cut in the middle of a line, as a copy that stopped leaves it.
void cutInALine(App&, const std::string& file) {
    const std::string text = INLEZENFILE(file);
    const std::size_t lineEnd = text.find('\n', text.size() / 2);
    ASSERT_NE(lineEnd, std::string::npos);
    ASSERT_TRUE(SCHRIJFFILE(file, text.substr(0, lineEnd)));
}

void garble(App&, const std::string& file) {
    std::string text = INLEZENFILE(file);
    for (std::size_t i = 0; i < text.size(); i += 3) text[i] = static_cast<char>(i * 13 + 1);
    ASSERT_TRUE(SCHRIJFFILE(file, text));
}

// Runs `step`, expecting it to wait for a key while a message shows `text` and the way out,
// `advice`. (The file's full name may be wrapped on the screen; the error log has it whole.)
void expectMessage(const std::function<void()>& step, const std::string& text, const std::string& advice = "backup") {
    try {
        step();
        ADD_FAILURE() << "no message was shown";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr(text));
        EXPECT_THAT(e.what(), HasSubstr(advice));
    }
}

class DamagedShowList : public coretest::ShowFolder, public ::testing::WithParamInterface<Damage> {};

// Regression: an empty or damaged list of shows ended the program right after the password,
// with no message. And the log of a damaged list advised the show's backup, where the box
// rightly names the program folder's: the list lies there.
TEST_P(DamagedShowList, LoadingAShowSaysWhatIsWrongAndLogsIt) {
    App& app = one.app;
    GetParam().apply(app, SYSTEMFILE(app, 3));
    expectMessage([&] { (void)LOADSHOW(app); }, "De lijst met shows");
    const std::string log = INLEZENFILE(SYSTEMFILE(app, 7));
    EXPECT_THAT(log, HasSubstr("shows.dat"));
    EXPECT_THAT(log, HasSubstr("backup van de programmamap"));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("backup van de show")));
    one.con.keys({Key::Enter});
    EXPECT_FALSE(LOADSHOW(app));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DamagedShowList,
    ::testing::Values(Damage{"garbled", garble}, Damage{"cut", cutInHalf},
                      Damage{"empty",
                             [](App& app, const std::string& file) {
                                 ASSERT_TRUE(app.db.create(file, {{"CODE", 'C', 1}, {"NAAM", 'C', 30}, {"JAAR", 'C', 4}}).ok());
                             }},
                      Damage{"another_structure",
                             [](App& app, const std::string& file) {
                                 ASSERT_TRUE(app.db.create(file, {{"CODE", 'C', 1}, {"NAAM", 'C', 40}}).ok());
                                 ASSERT_TRUE(app.db.use(1, file).ok());
                                 ASSERT_TRUE(app.db.area(1).appendBlank().ok());
                                 ASSERT_TRUE(app.db.area(1).putText("CODE", "A").ok());
                                 ASSERT_TRUE(app.db.closeAll().ok());
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

// A door whose every open for writing is refused as on a write-protected stick.
class WriteProtectedDisk : public PosixIo {
public:
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        if (writable || create) return refusedOpen(EROFS, path);
        return PosixIo::open(path, writable, create);
    }
};

using ReadOnlyFolder = coretest::ShowFolder;

// Regression: a program folder on a write-protected stick or a read-only share was told as a
// list of shows that "is beschadigd of niet leesbaar", with the advice to put the list back
// from the last backup: over a list that was sound.
TEST_F(ReadOnlyFolder, IsToldAsAFolderThatCannotBeWrittenNeverAsADamagedList) {
    WriteProtectedDisk disk;
    FixedClock clock;
    ScriptedConsole con;
    App app(one.app.folders.cMapMain, clock, con, PasswordHashCost::minimum(), &disk);
    try {
        (void)LOADSHOW(app);
        ADD_FAILURE() << "no message was shown";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr("schrijfbeveiligd"));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("beschadigd of niet leesbaar")));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("backup")));
    }
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("kan niet worden beschreven"));
}

class DamagedSettings : public coretest::ShowFolder, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettings, OpeningTheShowSaysWhichStoreAndLogsIt) {
    App& app = one.app;
    const std::string store = SHOWSETTINGSFILE(app.folders.showFolder('A'));
    GetParam().apply(app, store);
    // The show's backup does not hold the store: the program mends it from what it holds.
    expectMessage([&] { activateShow(app, 'A'); }, "Het instellingenbestand", "Herstellen schrijft het bestand");
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("Showinstellingen.sys"));
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedSettings,
                         ::testing::Values(Damage{"garbled", garble}, Damage{"cut", cutInALine},
                                           Damage{"emptied", [](App&, const std::string& file) {
                                                      ASSERT_TRUE(SCHRIJFFILE(file, ""));
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Regression: a show's removed settings file went unnoticed: the show's name, bank details,
// fee amounts and debit limits fell back to their defaults without a word, and the next save
// made them the show's settings. Now the user is told, naming the file, and chooses: no keeps
// the show closed with nothing written (the file can be put back), yes works on with the
// defaults, written at once.
class MissingSettings : public coretest::ShowFolder {
protected:
    App& app = one.app;
    std::string store = SHOWSETTINGSFILE(app.folders.showFolder('A'));
};

TEST_F(MissingSettings, OpeningTheShowTellsTheFileAndWritesNothingUntilTheUserChooses) {
    ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& s) { s.mm_cShowNaam = "Kleindierenshow Zandvoort"; }));
    const std::string kept = INLEZENFILE(store);
    std::filesystem::remove(store);

    expectMessage([&] { (void)activateShow(app, 'A'); }, "ontbreekt");
    one.con.keys({Key::Enter, Key::Enter});  // the message, then "Nee" as proposed
    EXPECT_FALSE(activateShow(app, 'A'));
    one.con.keys({Key::Enter, Key::Enter, Key::Enter});  // the show in the list, the message, "Nee"
    EXPECT_FALSE(LOADSHOW(app));
    EXPECT_FALSE(FILEEXISTS(store));
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr(store));

    // Put back from the backup, the show opens with its own settings again, without a question.
    ASSERT_TRUE(SCHRIJFFILE(store, kept));
    EXPECT_TRUE(activateShow(app, 'A'));
    EXPECT_EQ(app.show.mm_cShowNaam, "Kleindierenshow Zandvoort");
    EXPECT_EQ(one.con.pendingKeys(), 0u);

    // Chosen to work on with the defaults: the file is written anew. The SEPA numbers it held
    // are lost, so the day's next SEPA file goes on past the day's batch report that the
    // document folder holds (a name of the day would come back).
    std::filesystem::create_directories(app.user.m_map_tekst);
    ASSERT_TRUE(SCHRIJFFILE(app.user.m_map_tekst + "A_INC Specificatie incasso bij Incasso ABNA 2026-12-16 003.xml.rtf", "{}"));
    std::filesystem::remove(store);
    one.con.keys({Key::Enter});
    one.con.type("J");
    one.con.keys({Key::Enter});  // what was done
    EXPECT_TRUE(activateShow(app, 'A'));
    EXPECT_EQ(one.con.pendingKeys(), 0u);
    EXPECT_EQ(app.show.mm_cShowNaam, ShowSettings::defaults().mm_cShowNaam);
    EXPECT_TRUE(FILEEXISTS(store));
    EXPECT_EQ(nextSepaFileNumbers(app, app.clock.today(), [](int) { return false; }).value_or(SepaFileNumbers{}).ofDay, 4);
    one.clock.set(app.clock.today() + 1);
    EXPECT_EQ(nextSepaFileNumbers(app, app.clock.today(), [](int) { return false; }).value_or(SepaFileNumbers{}).ofDay, 1);
    ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& s) { s.mm_cShowNaam = "Opnieuw ingevuld"; }));
    EXPECT_EQ(loadShowSettings(app.folders.showFolder('A')).mm_cShowNaam, "Opnieuw ingevuld");
}

// ---- A store cut short after a whole line ---------------------------------------------

// A store's text split after each line end (a last line without one as it stands).
std::vector<std::string> storeLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = std::min(text.find('\n', pos), text.size() - 1);
        lines.push_back(text.substr(pos, end + 1 - pos));
        pos = end + 1;
    }
    return lines;
}

std::string firstLines(const std::vector<std::string>& lines, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += lines[i];
    return text;
}

// The heading of a store written before the heading counted its settings.
std::string withoutCount(std::string text) {
    return text.replace(0, text.find('\n'), "# Zandor showinstellingen");
}

class CutSettings : public coretest::ShowFolder, public ::testing::WithParamInterface<bool> {
protected:
    App& app = one.app;
    std::string folder = app.folders.showFolder('A');
    std::string store = SHOWSETTINGSFILE(folder);
    std::string whole;

    void SetUp() override {
        coretest::ShowFolder::SetUp();
        ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& s) {
            s.aDiergroep[0] = "Grote hoenders";
            s.aBond[1] = {"Sierduivenbond \"De Tuimelaar\"", "NBS"};
            s.mm_cShowNaam = "Kleindierenshow Zandvoort";
            s.mm_cShowPlaats = "Zandvoort";
            s.mm_cShowJaar = "2026";
            s.mm_cShowSecretaris = "J. de Vries";
            s.mm_cShowAdres = "Duinweg 12";
            s.mm_cShowPostcode = "2041 AB";
            s.mm_cShowEmail = "secretaris@dekooi.nl";
            s.mm_cShowBank = "NL91ABNA0417164300";
            s.mm_cShowBic = "ABNANL2A";
            s.mm_cShowIncVergunning = "NL98ZZZ999999990000";
            s.aFinancieelGeld[0].senior = Money::cents(350);
            s.mm_btw1 = Rate::whole(19);
            s.mm_nShowIncMaxPosten = 250;
            s.mm_nSepaBestanden = 41;
            s.mm_cSepaDag = "20261216";
            s.mm_nSepaDagBestanden = 12;
        }));
        whole = GetParam() ? INLEZENFILE(store) : withoutCount(INLEZENFILE(store));
        ASSERT_TRUE(SCHRIJFFILE(store, whole));
    }
    SepaFileNumbers nothingTaken() {
        const auto numbers = nextSepaFileNumbers(app, app.clock.today(), [](int) { return false; });
        return numbers.value_or(SepaFileNumbers{});
    }
};

// Regression: a show's settings store cut after a whole line (the copy or the disk stopped
// there) was taken for a whole one: nothing was said, and the show's name, its bank details,
// its amounts and the SEPA numbers took their defaults, which the next save stored, so that the
// next SEPA file took a MsgId and a name that the bank had had before. Cut after any line, the
// store is now told when the show opens; worked on as it is, nothing is written into it and no
// SEPA file is made. A store written before the heading counted is checked by its keys.
TEST_P(CutSettings, IsToldAfterEveryLineAndNothingItHeldIsWrittenOver) {
    const std::vector<std::string> lines = storeLines(whole);
    ASSERT_GT(lines.size(), 600u);
    ASSERT_TRUE(activateShow(app, 'A'));  // whole: opens without a word
    EXPECT_EQ(app.show.mm_cShowNaam, "Kleindierenshow Zandvoort");
    EXPECT_EQ(app.show.mm_nSepaBestanden, 41);
    if (!GetParam()) {
        // As a version before the SEPA numbers, the show's e-mail address and website wrote it.
        std::string older;
        for (const std::string& line : lines)
            if (!line.starts_with("mm_cWebsiteZandor") && !line.starts_with("mm_cShowEmail") &&
                !line.starts_with("mm_nSepa") && !line.starts_with("mm_cSepa"))
                older += line;
        ASSERT_TRUE(SCHRIJFFILE(store, older));
        ASSERT_TRUE(activateShow(app, 'A'));
        EXPECT_EQ(app.show.mm_cShowNaam, "Kleindierenshow Zandvoort");
    }
    for (std::size_t n = 1; n < lines.size(); ++n) {
        SCOPED_TRACE("cut after line " + std::to_string(n) + " of " + std::to_string(lines.size()));
        const std::string cut = firstLines(lines, n);
        std::ofstream(store, std::ios::binary | std::ios::trunc) << cut;  // a copy that stopped there
        const bool sampled = n % 16 == 1 || n + 1 == lines.size();
        if (!GetParam() && !sampled) {  // a store of before the count: its keys tell it
            EXPECT_THAT(showSettingsFault(app, folder).damage, HasSubstr("afgebroken na regel " + std::to_string(n) + ":"));
            continue;
        }
        one.con.keys({Key::Enter, Key::Enter});  // the message; "Nee" (work on, only read) as proposed
        ASSERT_TRUE(activateShow(app, 'A'));
        EXPECT_EQ(one.con.pendingKeys(), 0u) << "nothing was told";
        EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("afgebroken na regel " + std::to_string(n) + ":"));
        std::filesystem::remove(SYSTEMFILE(app, 7));
        if (!sampled) continue;  // the saves at every sixteenth cut and the last

        const SettingsSaved saved = saveShowSettings(app, [](ShowSettings& s) { s.mm_cShowPlaats = "Zandvoort"; });
        EXPECT_FALSE(saved.ok());
        EXPECT_THAT(saved.failure, HasSubstr("Het instellingenbestand Showinstellingen.sys is afgebroken"));
        EXPECT_EQ(saved.file, store);  // for the error log
        one.con.keys({Key::Enter});  // the SEPA file is refused
        EXPECT_EQ(nothingTaken().message, 0);
        EXPECT_EQ(INLEZENFILE(store), cut);
    }
}

// Where a copy that stopped may cut a line of a store (its line end included), as the bytes of
// it kept: all but its last character (a number's last digit, a text's closing quote), and all
// but its line end.
std::vector<std::size_t> cutsInside(const std::string& line) { return {line.size() - 2, line.size() - 1}; }

// The lines of a store but that of `key`: a line cut after them is the store cut inside it.
std::string wholeLinesBut(const std::vector<std::string>& lines, const std::string& key) {
    std::string text;
    for (const std::string& line : lines)
        if (!line.starts_with(key + " = ")) text += line;
    return text;
}

// Regression: a store cut inside a line was told as cut, but what the cut line held was taken:
// "mm_nSepaDagBestanden = 12" cut to "= 1" read as 1, and a text cut before its closing quote
// kept its opening quote. Cut inside any line of a filled-in store, the store is told as cut in
// that line, and the setting of that line keeps its default.
TEST_P(CutSettings, IsToldInsideEveryLineAndTheCutLineIsNoSetting) {
    const std::vector<std::string> lines = storeLines(whole);
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::string& line = lines[n - 1];
        const std::string key = line.substr(0, line.find(" = "));
        for (const std::size_t kept : cutsInside(line)) {
            const std::string cut = firstLines(lines, n - 1) + line.substr(0, kept);
            SCOPED_TRACE("line " + std::to_string(n) + " cut to \"" + line.substr(0, kept) + "\"");
            const SettingsText read = readSettingsText(cut, keysOfEveryShowStore());
            EXPECT_THAT(read.damage, HasSubstr("midden in regel " + std::to_string(n) + " afgebroken"));
            EXPECT_FALSE(read.settings.contains(key));
        }
    }
    // Read into the show's settings, the cut line's setting has its default: the day's last
    // number cut from 12 to 1, the bank's IBAN cut short.
    for (const auto& [key, cutTo] : {std::pair{"mm_nSepaDagBestanden", "mm_nSepaDagBestanden = 1"},
                                     std::pair{"mm_cShowBank", "mm_cShowBank = \"NL91ABNA04"}}) {
        SCOPED_TRACE(cutTo);
        ASSERT_TRUE(SCHRIJFFILE(store, wholeLinesBut(lines, key) + cutTo));
        EXPECT_EQ(toSettingsMap(loadShowSettings(folder)).at(key), toSettingsMap(ShowSettings::defaults()).at(key));
    }
}

// Mended when the show opens: the store is written whole from the whole lines it still held, a
// cut line's setting at its default. Mending closed the day's SEPA numbering, so that no SEPA
// file could be made until the next day, told as "Vandaag zijn de volgnummers 001 tot en met 999
// van de SEPA-bestanden al gebruikt" when one had been. Where the store lost the day's last
// number, the day's next file now goes on past every number of the day that the store still
// held and that the day's batch reports (here the fifth's) show, and the box says from which;
// where it kept it, the day goes on from it. The next day starts at 001, counting the MsgIds on
// from the count of files the store held.
TEST_P(CutSettings, MendedItKeepsItsWholeLinesAndTheDaysFilesGoOnPastEveryNumberItMayHaveUsed) {
    const std::vector<std::string> lines = storeLines(whole);
    std::filesystem::create_directories(app.user.m_map_tekst);
    const std::string report = app.user.m_map_tekst + "A_INC Specificatie incasso bij Incasso ABNA 2026-12-16 005.xml.rtf";
    ASSERT_TRUE(SCHRIJFFILE(report, "{\\rtf1 verslag}"));
    struct Case {
        const char* name;
        std::string text;
        std::string cutKey;  // the setting of the cut line, "" when the cut is after a whole line
        bool dayLost;        // the day's last number, or its day, is gone
        int nextOfDay;       // the day's number of the next file that day
        long message;        // the count of that file
    };
    const Case cases[] = {
        {"after half its lines", firstLines(lines, lines.size() / 2), "", true, 6, 1},
        {"after all but its last line", firstLines(lines, lines.size() - 1), "", false, 13, 42},
        {"inside the day's last number", wholeLinesBut(lines, "mm_nSepaDagBestanden") + "mm_nSepaDagBestanden = 1",
         "mm_nSepaDagBestanden", true, 6, 42},
        // The number kept without its day may be the day's.
        {"inside the day of the last number", wholeLinesBut(lines, "mm_cSepaDag") + "mm_cSepaDag = \"2026121",
         "mm_cSepaDag", true, 13, 42},
        {"inside the IBAN", wholeLinesBut(lines, "mm_cShowBank") + "mm_cShowBank = \"NL91ABNA04", "mm_cShowBank", false,
         13, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SCHRIJFFILE(store, c.text));
        {
            // Mended by a clerk whose screens are kept.
            testsupport::BasicStation<testsupport::RecordingConsole> clerk(ShowFolder::folder,
                                                                           FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
            clerk.con.keys({Key::Enter});
            clerk.con.type("J");  // "Het instellingenbestand nu herstellen"
            clerk.con.keys({Key::Enter});  // what was done
            ASSERT_TRUE(activateShow(clerk.app, 'A'));
            EXPECT_EQ(clerk.con.pendingKeys(), 0u);
            EXPECT_EQ(clerk.con.showed("krijgt volgnummer " + PADLEFT(std::to_string(c.nextOfDay), 3, '0') + " of hoger"),
                      c.dayLost)
                << clerk.con.snapshot();
            EXPECT_FALSE(clerk.con.showed("geen SEPA-bestand meer gemaakt"));
        }
        one.clock.set(Date::fromYmd(2026, 12, 16));
        ASSERT_TRUE(activateShow(app, 'A'));  // whole again: opens without a word
        EXPECT_EQ(one.con.pendingKeys(), 0u);
        const SettingsMap now = toSettingsMap(app.show);
        const SettingsMap defaults = toSettingsMap(ShowSettings::defaults());
        for (const std::string& line : storeLines(c.text)) {
            if (!line.ends_with('\n') || line.starts_with("#")) continue;
            const std::string key = line.substr(0, line.find(" = "));
            if (c.dayLost && (key == "mm_cSepaDag" || key == "mm_nSepaDagBestanden")) continue;
            EXPECT_EQ(now.at(key), line.substr(key.size() + 3, line.size() - key.size() - 4)) << key;
        }
        if (c.cutKey == "mm_cShowBank") {
            EXPECT_EQ(now.at(c.cutKey), defaults.at(c.cutKey));
        }

        const SepaFileNumbers today = nothingTaken();
        EXPECT_EQ(today.ofDay, c.nextOfDay);
        EXPECT_EQ(today.message, c.message);
        EXPECT_EQ(one.con.pendingKeys(), 0u);
        one.clock.set(Date::fromYmd(2026, 12, 17));
        const SepaFileNumbers next = nothingTaken();
        EXPECT_EQ(next.ofDay, 1);
        EXPECT_EQ(next.message, c.message + 1);
        ASSERT_TRUE(SCHRIJFFILE(store, whole));
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, CutSettings, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "counted" : "written_before_the_count"); });

using CutPersonalSettings = coretest::ShowFolder;

// The personal settings share the store's format: one cut after any line is told when the user
// is loaded (his next save writes it whole).
TEST_F(CutPersonalSettings, IsToldAfterEveryLineWhenTheUserIsLoaded) {
    App& app = one.app;
    switchUser(app, 3);
    ASSERT_TRUE(savePersonalSettings(app, [](PersonalSettings& p) { p.m_Email = "kees@example.nl"; }));
    const std::string file = SYSTEMFILE(app, 13);
    const std::vector<std::string> lines = storeLines(INLEZENFILE(file));
    for (std::size_t n = 1; n < lines.size(); ++n) {
        SCOPED_TRACE("cut after line " + std::to_string(n));
        ASSERT_TRUE(SCHRIJFFILE(file, firstLines(lines, n)));
        one.con.keys({Key::Enter});
        loadUserSettings(app, 3);
        EXPECT_EQ(one.con.pendingKeys(), 0u) << "nothing was told";
        EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("afgebroken na regel " + std::to_string(n) + ":"));
        std::filesystem::remove(SYSTEMFILE(app, 7));
    }
}

// Cut inside any line, the store is told when the user is loaded, and the setting of that line
// keeps its default: a text folder cut to "/home/ke" is never where the documents go.
TEST_F(CutPersonalSettings, IsToldInsideEveryLineAndTheCutLineIsNoSetting) {
    App& app = one.app;
    switchUser(app, 3);
    ASSERT_TRUE(savePersonalSettings(app, [](PersonalSettings& p) {
        p.m_map_tekst = "/home/kees/Documenten/";
        p.m_BackupDrive = "/media/kees/STICK";
        p.m_Email = "kees@example.nl";
        p.m_ScreenSaverTime = 12;
    }));
    const std::string file = SYSTEMFILE(app, 13);
    const std::vector<std::string> lines = storeLines(INLEZENFILE(file));
    const SettingsMap defaults = toSettingsMap(PersonalSettings::defaults(app.folders));
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::string& line = lines[n - 1];
        const std::string key = line.substr(0, line.find(" = "));
        for (const std::size_t kept : cutsInside(line)) {
            SCOPED_TRACE("line " + std::to_string(n) + " cut to \"" + line.substr(0, kept) + "\"");
            ASSERT_TRUE(SCHRIJFFILE(file, firstLines(lines, n - 1) + line.substr(0, kept)));
            one.con.keys({Key::Enter});
            loadUserSettings(app, 3);
            EXPECT_EQ(one.con.pendingKeys(), 0u) << "nothing was told";
            EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("midden in regel " + std::to_string(n) + " afgebroken"));
            std::filesystem::remove(SYSTEMFILE(app, 7));
            if (defaults.contains(key)) {
                EXPECT_EQ(toSettingsMap(app.user).at(key), defaults.at(key));
            }
        }
    }
}

// ---- A store the system does not let the program read ------------------------------------

// Regression: a store the clerk may not read (another user's file, no rights to it) was told as
// damaged. Showinstellingen.sys was offered a mend ("nu herstellen?") that failed ("niet
// hersteld"); Gebruikers.sys was to be put back from the last backup, which loses every user and
// password set since; and the log had the path but not the system's words. It is told by its
// cause, the file named, with what to ask of whoever keeps the folder; nothing is offered, the
// store stays as it was, byte for byte, and the log has the path and the system's words.
TEST(RefusedRead, AStoreTheProgramMayNotReadIsToldByItsRightsWithNothingOfferedAndNothingWritten) {
    using Door = testsupport::DoorStation<testsupport::RecordingConsole>;
    struct Row {
        const char* name;
        int error;
        std::function<std::string(const App&)> store;
        std::function<void(App&)> step;  // what reads it, and waits for a key after its box
        std::string said;                 // the box's first line
    };
    const auto showStore = [](const App& app) { return SHOWSETTINGSFILE(app.folders.showFolder('A')); };
    const auto usersFile = [](const App& app) { return SYSTEMFILE(app, 10); };
    const auto openShow = [](App& app) {
        activateShow(app, 'A');
        (void)MEDEDELING(app, Comes::everyTime, "Verder");  // where it waits once the show is open
    };
    const auto chooseUser = [](App& app) { (void)chooseUserAtStart(app); };
    const std::string showSaid = "Het instellingenbestand Showinstellingen.sys kan niet worden gelezen.";
    const std::string usersSaid =
        "Het bestand met de gebruikers en hun wachtwoorden (Gebruikers.sys) kan niet worden gelezen.";
    const Row rows[] = {
        {"the show's store, no rights to it", EACCES, showStore, openShow, showSaid},
        {"the show's store, another user's file", EPERM, showStore, openShow, showSaid},
        {"the users file, no rights to it", EACCES, usersFile, chooseUser, usersSaid},
        {"the users file, another user's file", EPERM, usersFile, chooseUser, usersSaid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string folder = coretest::scratchFolder("refusedread");
        {
            testsupport::BasicStation<testsupport::RecordingConsole> first(folder);
            ASSERT_EQ(CREATESHOWS(first.app), ShowsList::created);
            activateShow(first.app, 'A');
            ASSERT_TRUE(saveShowSettings(first.app, [](ShowSettings& s) { s.mm_cShowNaam = "Najaarsshow"; }));
        }
        Door door(folder);
        const std::string store = row.store(door.app);
        const std::string before = INLEZENFILE(store);
        door.io.failOpensWith(row.error);
        door.io.onCall([&io = door.io, store](std::string_view call, const std::string& path) {
            if (io.failing()) io.disarm();
            if (call == "open" && path == store) io.failAt(io.calls() + 1);
        });
        door.con.keys({Key::Enter});  // the box
        const std::string waiting = testsupport::screenWhereItWaits([&] { row.step(door.app); });
        door.io.onCall({});
        EXPECT_TRUE(door.con.showed(row.said.substr(0, 60))) << waiting;
        for (const char* words : {"niet lezen: de rechten van het bestand staan", "Laat wie de computer beheert het",
                                  "lezen en schrijven toestaan voor"})
            EXPECT_TRUE(door.con.showed(words)) << words;
        for (const char* never : {"herstellen", "hersteld", "backup", "beschadigd", "Permission", "permitted"})
            EXPECT_FALSE(door.con.showed(never)) << never;
        EXPECT_EQ(INLEZENFILE(store), before);
        const std::string log = INLEZENFILE(SYSTEMFILE(door.app, 7));
        EXPECT_THAT(log, HasSubstr(store));
        EXPECT_THAT(log, HasSubstr(std::strerror(row.error)));
    }
}

// ---- How the boxes of the stores name them ----------------------------------------------

// Regression: every box of the settings stores, the list of shows and the users file gave the
// file's whole path, which the box broke over two lines in the middle of a word
// (".../Showinstellingen.sy" / "s is midden in regel 634 afgebroken"), also the box after the
// mend. A box names the store by its file name, the path goes to the error log.
TEST(StoreBoxes, NameTheStoreByItsNameAndTheLogKeepsItsPath) {
    using Station = testsupport::BasicStation<testsupport::RecordingConsole>;
    const auto showStore = [](const App& app) { return SHOWSETTINGSFILE(app.folders.showFolder('A')); };
    const auto userStore = [](const App& app) { return SYSTEMFILE(app, 13); };
    const auto cutInItsLastLine = [](const std::string& file) {
        const std::string text = INLEZENFILE(file);
        ASSERT_TRUE(SCHRIJFFILE(file, text.substr(0, text.size() - 2)));
    };
    const auto cutShowStore = [&](App& app) {
        cutInItsLastLine(showStore(app));
        return showStore(app);
    };
    struct Row {
        const char* name;
        std::function<std::string(App&)> damage;  // damages a store; returns its path
        std::function<void(App&)> step;           // what shows the boxes
        std::vector<int> keys;                    // the answers
        std::vector<std::string> shown;           // lines of the boxes, the store named in them
    };
    const Row rows[] = {
        {"the show's store cut inside a line, mended",
         cutShowStore,
         [](App& app) { activateShow(app, 'A'); }, {Key::Enter, 'J', Key::Enter},
         {"Het instellingenbestand Showinstellingen.sys is midden in regel",
          "Het instellingenbestand Showinstellingen.sys is opnieuw geschreven."}},
        {"the show's store gone, worked on with the defaults",
         [&](App& app) {
             std::filesystem::remove(showStore(app));
             return showStore(app);
         },
         [](App& app) { activateShow(app, 'A'); }, {Key::Enter, 'J', Key::Enter},
         {"Het instellingenbestand Showinstellingen.sys van show A ontbreekt.",
          "Het instellingenbestand Showinstellingen.sys is opnieuw geschreven."}},
        {"the show's store cut, a save refused",
         cutShowStore,
         [](App& app) { (void)storeShowSettings(app, [](ShowSettings& s) { s.mm_cShowPlaats = "Zandvoort"; }); },
         {Key::Enter}, {"Het instellingenbestand Showinstellingen.sys is midden in regel"}},
        {"the personal store cut",
         [&](App& app) {
             switchUser(app, 3);
             EXPECT_TRUE(savePersonalSettings(app, [](PersonalSettings& p) { p.m_Email = "kees@example.nl"; }));
             cutInItsLastLine(userStore(app));
             return userStore(app);
         },
         [](App& app) { loadUserSettings(app, 3); }, {Key::Enter},
         {"Het instellingenbestand UserInstellingen3.sys is midden in regel"}},
        {"the personal store unreadable, a save refused",
         [&](App& app) {
             switchUser(app, 3);
             std::filesystem::remove(userStore(app));
             std::filesystem::create_directories(userStore(app));
             return userStore(app);
         },
         [](App& app) { (void)storePersonalSettings(app, [](PersonalSettings& p) { p.m_ScreenSaverTime = 5; }); },
         {Key::Enter}, {"Op de plaats van het bestand UserInstellingen3.sys staat een map met die"}},
        {"the list of shows damaged",
         [](App& app) {
             EXPECT_TRUE(SCHRIJFFILE(SYSTEMFILE(app, 3), std::string(600, 'x')));
             return SYSTEMFILE(app, 3);
         },
         [](App& app) { (void)LOADSHOW(app); }, {Key::Enter},
         {"De lijst met shows (shows.dat) is beschadigd of niet leesbaar."}},
        {"the users file empty",
         [](App& app) {
             EXPECT_TRUE(SCHRIJFFILE(SYSTEMFILE(app, 10), ""));
             return SYSTEMFILE(app, 10);
         },
         [](App& app) { (void)chooseUserAtStart(app); }, {Key::Enter},
         {"Het bestand met de gebruikers en hun wachtwoorden (Gebruikers.sys) is"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string folder = coretest::scratchFolder("storeboxes");
        Station one(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600 + 30 * 60));
        ASSERT_EQ(CREATESHOWS(one.app), ShowsList::created);
        activateShow(one.app, 'A');
        const std::string store = row.damage(one.app);
        one.con.forget();
        for (int key : row.keys) one.con.keys({key});
        // The step waits for a key after its boxes (the choice of the user).
        (void)testsupport::screenWhereItWaits([&] { row.step(one.app); });
        for (const std::string& line : row.shown) EXPECT_TRUE(one.con.showed(line)) << line;
        // The program folder's own name (unique to the scratch folder) is in no box.
        const std::string leaf = std::filesystem::path(folder).parent_path().filename().string();  // ends in "/"
        ASSERT_FALSE(leaf.empty());
        for (const std::string& screen : one.con.shown()) EXPECT_EQ(screen.find(leaf), std::string::npos) << screen;
        EXPECT_THAT(INLEZENFILE(SYSTEMFILE(one.app, 7)), HasSubstr(store));
    }
}

}  // namespace
}  // namespace zandor
