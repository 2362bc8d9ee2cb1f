// The full year-end closing: the exhibitors' history, the closing of the books, the options
// form with its refusals and confirmations, the backup of today, and a run that stops
// half-way or is killed leaving the show as it was.
#include <sstream>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "support/damagedindex.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/boxdelays.hpp"
#include "support/failing_call.hpp"
#include "support/recording_console.hpp"
#include "yearend/yearend_fixture.hpp"
#include "support/records.hpp"
#include "yearend/yearend.hpp"
#include "startup/startup.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::FieldValues;

// ---- The exhibitors' history --------------------------------------------------------------

struct HistoryCase {
    const char* years;  // jaar0 .. jaar5
    int entries;
    const char* selectvp;
    const char* yearsAfter;
    const char* selectvpAfter;
};

ExhibitorHistory historyOf(const char* years, int entries, const char* selectvp) {
    ExhibitorHistory h;
    for (int y = 0; y < 6; ++y) h.years[y] = std::string(1, years[y]);
    h.entries = entries;
    h.selectvp = selectvp;
    return h;
}

TEST(ClosingHistory, ExhibitorsOfThisYearAreMarkedBeforeTheYearsMoveOn) {
    const HistoryCase cases[] = {
        {"JNJNNJ", 3, "N", "NJNJNN", "J"},  // entries and a history: marked, oldest year dropped
        {"NNNNNN", 2, "J", "NJNNNN", "J"},  // entries while already selected still count this year
        {"NNNNNN", 2, "N", "NJNNNN", "J"},
        {"JNNNNN", 0, "N", "NJNNNN", "J"},  // exhibitor of the year without entries left
        {"NJJJJJ", 0, "N", "NNJJJJ", "N"},  // not this year: nothing marked
        {"NJJJJJ", 0, "J", "NNJJJJ", "J"},  // a selection stays
        {"      ", 0, " ", "N     ", " "},  // an empty history
        {" NNNNN", 1, " ", "NJNNNN", "J"},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(std::string(c.years) + " aantal " + std::to_string(c.entries) + " selectvp " + c.selectvp);
        const ExhibitorHistory after = historyOfNewYear(historyOf(c.years, c.entries, c.selectvp));
        EXPECT_EQ(after, historyOf(c.yearsAfter, 0, c.selectvpAfter));
    }
}

// ---- The show ---------------------------------------------------------------------------

class Closing : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        app().show.mm_cShowJaar = "2025";
        {
            SettingsLock lock(app());
            ASSERT_TRUE(INSTELLINGENSHOWBEWAREN(app()));
        }
        ASSERT_TRUE(writeShowYear("2025"));
    }

    bool writeShowYear(const std::string& year) {
        Database& db = app().db;
        if (!db.use(90, SYSTEMFILE(app(), 3), "SHOWLIST", {.exclusive = true}).ok()) return false;
        WorkArea& list = db.area(90);
        const bool ok = list.goTop().ok() && list.putText("JAAR", year).ok() && list.commit().ok();
        return db.closeArea(90).ok() && ok;
    }

    // Appends records to show tables, then closes them.
    void add(int table, const std::vector<FieldValues>& records) {
        ASSERT_TRUE(openShowTable(app(), table, false, 0).ok());
        for (const FieldValues& r : records) testsupport::appendRecord(app(), table, r);
        ASSERT_TRUE(app().db.closeAll().ok());
    }
    void addDeleted(int table, const FieldValues& record) {
        ASSERT_TRUE(openShowTable(app(), table, false, 0).ok());
        const auto recno = testsupport::appendRecord(app(), table, record);
        WorkArea& area = app().db.area(table);
        ASSERT_TRUE(area.goTo(recno).ok());
        ASSERT_TRUE(area.lockRecord(recno).ok());
        ASSERT_TRUE(area.deleteRecord().ok());
        ASSERT_TRUE(app().db.closeAll().ok());
    }

    // A second workstation reads what the closing left.
    Station& reader() {
        if (!reader_) {
            reader_ = std::make_unique<Station>(folder);
            activateShow(reader_->app, 'A');
        }
        return *reader_;
    }
    std::vector<std::string> rowsOf(int table, std::initializer_list<const char*> fields) {
        App& r = reader().app;
        EXPECT_TRUE(r.db.use(table, DBFBESTAND(r, table), "T").ok());
        auto result = testsupport::rows(r, table, fields);
        EXPECT_TRUE(r.db.closeArea(table).ok());
        return result;
    }
    std::uint32_t recordsIn(int table) {
        App& r = reader().app;
        EXPECT_TRUE(r.db.use(table, DBFBESTAND(r, table), "T").ok());
        const auto n = r.db.area(table).lastRec();
        EXPECT_TRUE(r.db.closeArea(table).ok());
        return n;
    }
    std::map<std::string, std::string> folderBytes() { return yearEndFolderBytes(app()); }
    std::string listedYear() {
        for (const ShowEntry& s : readShows(reader().app))
            if (s.code == "A") return s.jaar;
        return {};
    }

    // A backup of the show on the stick, written on `day` (the fixture's clock: today).
    void backupWritten(Date day) {
        const std::string stick = folder + "stick/";
        fs::create_directories(stick);
        app().user.m_BackupDrive = stick;
        const std::string zip = stick + "Backup_Zandor_A.zip";
        ASSERT_TRUE(SCHRIJFFILE(zip, "zip"));
        std::tm noon{};
        noon.tm_year = day.year() - 1900;
        noon.tm_mon = day.month() - 1;
        noon.tm_mday = day.day();
        noon.tm_hour = 12;
        noon.tm_isdst = -1;
        const utimbuf times{std::mktime(&noon), std::mktime(&noon)};
        ASSERT_EQ(::utime(zip.c_str(), &times), 0);
    }

    static ClosingOptions options2026() {
        return {.newYear = "2026", .removeCarriers = true, .openingDate = Date::fromYmd(2026, 1, 1), .voucher = 'O',
                .privacyToNo = true, .emptyNotes = false};
    }
    // The password, then Enter on every message and Esc to leave the code file menu.
    void answerTheRun(Station& st, int messages) {
        st.type("geheim");
        st.keys({Key::Enter});
        for (int i = 0; i < messages; ++i) st.keys({Key::Enter});
        st.keys({Key::Esc});
    }

    std::unique_ptr<Station> reader_;
};

// The ledger of the closing example and an exhibitor of each kind.
class ClosingExample : public Closing {
protected:
    void SetUp() override {
        Closing::SetUp();
        add(kRekArea, {{{"REKNR", "1010"}, {"NAAM", "Bank"}, {"BR", "B"}, {"BEDRAGLJ", "820.00"}, {"BUDGETKJ", "5"}},
                       {{"REKNR", "0800"}, {"NAAM", "Vermogen"}, {"BR", "B"}, {"BEDRAGLJ", "-700.00"}, {"BEDRAGVJ", "-1.00"}},
                       {{"REKNR", "8100"}, {"NAAM", "Inschrijfgeld"}, {"BR", "R"}, {"BEDRAGLJ", "-450.00"}, {"BUDGETKJ", "400"}},
                       {{"REKNR", "4300"}, {"NAAM", "Zaalhuur"}, {"BR", "R"}, {"BEDRAGLJ", "330.00"}, {"BUDGETLJ", "300"}}});
        add(kMutArea, {{{"REKNR", "1010"}, {"OMSCHR", "Contributie"}, {"BEDRAG", "820.00"}, {"JOURNAAL", "1"}}});
        add(kInzArea, {{{"INZCD", "    1"}, {"NAAM", "Jansen"}, {"JAAR0", "N"}, {"JAAR1", "J"}, {"AANTAL", "2"},
                        {"SELECTVP", "J"}, {"RELACD", "0007"}, {"CATBON", "1"}, {"AVG_TT", "J"}, {"AANTEK", "Let op"},
                        {"INVOER3", "2"}, {"DOORLOOP", " 2"}, {"INCMACHT", "E"}, {"MANDAAT", "M-1"},
                        {"INCDATUM", "20250301"}, {"INCAANTAL", "1"}},
                       {{"INZCD", "    2"}, {"NAAM", "Pieters"}, {"JAAR0", "J"}, {"JAAR1", "N"}, {"JAAR2", "J"},
                        {"JAAR3", "N"}, {"JAAR4", "N"}, {"JAAR5", "J"}, {"AANTAL", "3"}, {"SELECTVP", "N"},
                        {"INCMACHT", "D"}, {"MANDAAT", "M-2"}, {"INCDATUM", "20240101"}, {"INCAANTAL", "4"}}});
        addDeleted(kInzArea, {{"INZCD", "    3"}, {"NAAM", "Weg"}});
        add(kCatArea, {{{"NUMMER", "0001"}, {"INZCD", "    1"}}, {{"NUMMER", "0002"}, {"INZCD", "    2"}}});
        add(kFinArea, {{{"INZCD", "    1"}, {"TOTAAL", "12.50"}}});
        add(kKopArea, {{{"REKNR", "8100"}, {"BEDRAG", "99.00"}}});
        add(kCatCodeArea, {{{"NUMMER", "123"}}});
        addDeleted(kRasArea, {{"RASCD", "010001"}, {"RAS", "Oud ras"}});
        addDeleted(kDaybook0, {{"REKNR", "1010"}, {"BEDRAG", "1.00"}});  // deleted lines do not stop it
    }
    static constexpr int kDaybook0 = 18;
};

TEST_F(ClosingExample, TheShowTheExhibitorsAndTheBooksMoveIntoTheNewYear) {
    answerTheRun(ws, 1);  // "Klaar!"
    EXPECT_EQ(SYSdccSub(app(), options2026()), ClosingEnd::done);
    EXPECT_TRUE(ws.saw("- Beginbalans aangemaakt")) << ws.lastSeen();
    EXPECT_TRUE(ws.saw("Klaar! U kunt nu evt. nieuwe codebestanden inlezen."));

    EXPECT_EQ(rowsOf(kRekArea, {"REKNR", "BR", "BEDRAGLJ", "BEDRAGVJ", "BUDGETLJ"}),
              (std::vector<std::string>{"1010|B|       820.00|       820.00|        5",
                                        "0800|B|      -820.00|      -700.00|        0",
                                        "8100|R|         0.00|      -450.00|      400",
                                        "4300|R|         0.00|       330.00|        0",
                                        "1110|B|             |             |         ",
                                        "1940|B|             |             |         "}));
    EXPECT_EQ(rowsOf(kMutArea, {"DATUM", "REKNR", "OMSCHR", "BEDRAG", "JOURNAAL", "STUKNR", "VERWNR"}),
              (std::vector<std::string>{"20260101|0800|** Beginbalans 2026 **   |     -820.00|9|001|00001",
                                        "20260101|1010|** Beginbalans 2026 **   |      820.00|9|001|00001"}));
    EXPECT_EQ(listedYear(), "2026");
    EXPECT_EQ(loadShowSettings(app().folders.cMapDataShow).mm_cShowJaar, "2026");
    EXPECT_EQ(loadShowSettings(app().folders.cMapDataShow).cKooiNummerVolgende, "1    ");

    EXPECT_EQ(rowsOf(kInzArea, {"INZCD", "JAAR0", "JAAR1", "JAAR2", "JAAR3", "JAAR4", "JAAR5", "SELECTVP", "AANTAL",
                                "INVOER3", "RELACD", "CATBON", "AVG_TT", "AANTEK", "DOORLOOP", "INCMACHT", "MANDAAT",
                                "INCAANTAL"}),
              (std::vector<std::string>{
                  "    1|N|J|J| | | |J|   0|   0|    |1|N|" + PADRIGHT("Let op", 150) + "| 0|N|" + std::string(35, ' ') + "|   0",
                  "    2|N|J|N|J|N|N|J|   0|   0|    | |N|" + std::string(150, ' ') + "| 0|D|M-2" + std::string(32, ' ') +
                      "|   4"}));
    EXPECT_EQ(recordsIn(kInzArea), 2u);  // the deleted exhibitor is gone
    EXPECT_EQ(recordsIn(kCatArea), 0u);
    EXPECT_EQ(recordsIn(kFinArea), 0u);
    EXPECT_EQ(recordsIn(kRasArea), 0u);
    EXPECT_EQ(recordsIn(kDaybook0), 0u);
    EXPECT_EQ(rowsOf(kKopArea, {"BEDRAG"}), std::vector<std::string>{"        0.00"});
    EXPECT_EQ(rowsOf(kCatCodeArea, {"NUMMER"}), (std::vector<std::string>{"!!!", "!!!"}));
}

TEST_F(ClosingExample, ALiveLineInADaybookRefusesTheClosingBeforeAnyChange) {
    add(21, {{{"REKNR", "1010"}, {"BEDRAG", "5.00"}, {"JOURNAAL", "3"}}});  // daybook 3
    const auto before = folderBytes();
    ws.type("geheim");
    ws.keys({Key::Enter, Key::Enter});
    EXPECT_EQ(SYSdccSub(app(), options2026()), ClosingEnd::unchanged);
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("onverwerkte boekingen aangetroffen.")) << ws.lastSeen();
    EXPECT_EQ(folderBytes(), before);  // the daybooks not even packed
    EXPECT_EQ(listedYear(), "2025");
}

// The refusal stood while the run still held the settings lock: no workstation could save its
// settings until the administrator had read it. It is told once the lock is let go.
TEST_F(ClosingExample, ItsRefusalIsToldWithTheSettingsLockLetGo) {
    add(21, {{{"REKNR", "1010"}, {"BEDRAG", "5.00"}, {"JOURNAAL", "3"}}});  // daybook 3
    testsupport::BasicStation<testsupport::RecordingConsole> admin(folder);
    activateShow(admin.app, 'A');
    admin.app.user.m_BackupDrive = app().user.m_BackupDrive;
    bool settingsFree = false;
    admin.con.type("geheim");
    admin.con.keys({Key::Enter, Key::Enter});
    admin.con.then([&] {  // while the refusal stands
        Station other{folder};
        settingsFree = SettingsLock(other.app).held();
    });
    EXPECT_EQ(SYSdccSub(admin.app, options2026()), ClosingEnd::unchanged);
    EXPECT_TRUE(admin.con.showed("onverwerkte boekingen aangetroffen."));
    EXPECT_TRUE(settingsFree);
}

TEST_F(ClosingExample, AnotherUserIsRefusedByTheRunAndNothingChanges) {
    actAs(3);
    const auto before = folderBytes();
    ws.keys({Key::Enter});
    EXPECT_EQ(SYSdccSub(app(), options2026()), ClosingEnd::done);
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("U bent niet bevoegd!"));
    EXPECT_EQ(folderBytes(), before);
}

TEST_F(ClosingExample, OnlyAShowWhoseGroup05IsNotOrnamentalPigeonsIsWarnedOfItsOldGroups) {
    struct GroupCase {
        const char* name;
        bool warned;
        const char* year;
    };
    for (const GroupCase& c : {GroupCase{"sierDUIVEN en meer", false, "2026"}, GroupCase{"Konijnen", true, "2027"}}) {
        SCOPED_TRACE(c.name);
        app().show.aDiergroep[4] = c.name;
        ws.backend.seen.clear();
        answerTheRun(ws, c.warned ? 2 : 1);
        ClosingOptions options = options2026();
        options.newYear = c.year;
        EXPECT_EQ(SYSdccSub(app(), options), ClosingEnd::done);
        expectAllKeysUsed();
        EXPECT_EQ(ws.saw("Deze show heeft mogelijk nog de oude instellingen met 9 diergroepen."), c.warned);
        EXPECT_EQ(listedYear(), c.year);
    }
}

TEST_F(ClosingExample, AFailedWriteAtTheEmptyingOrTheBooksPutsTheShowBackAndSaysSo) {
    struct FailedWrite {
        const char* file;
        int nth;  // the failing write of that file
    };
    // The entry numbering, early among the emptied tables; the ledger, once the books have
    // begun (its accounts are written first, then 1110 and 1940 appended).
    for (const FailedWrite& at : {FailedWrite{"/catcode.dat", 1}, FailedWrite{"/rek.dat", 8}}) {
        SCOPED_TRACE(at.file);
        const auto before = folderBytes();
        testsupport::DoorStation<RecordingConsole> door(folder);
        activateShow(door.app, 'A');
        door.app.session.nUserNummer = 9;
        door.app.session.cUserNummer = "9";
        const auto failed = testsupport::failNthWrite(door.io, testsupport::pathEndsWith(at.file), at.nth);
        RecordingBackend& keys = static_cast<RecordingBackend&>(door.con.backend());
        for (int k : std::initializer_list<int>{'g', 'e', 'h', 'e', 'i', 'm', Key::Enter, Key::Enter}) keys.keys.push_back(k);
        EXPECT_EQ(SYSdccSub(door.app, options2026()), ClosingEnd::unchanged);
        ASSERT_TRUE(*failed);
        EXPECT_TRUE(keys.keys.empty());
        bool told = false;
        for (const std::string& s : keys.seen) told = told || s.find("De show is teruggezet zoals hij was") != std::string::npos;
        EXPECT_TRUE(told);
        EXPECT_EQ(folderBytes(), before);
        EXPECT_EQ(listedYear(), "2025");
        EXPECT_EQ(door.app.show.mm_cShowJaar, "2025");
    }
}

// Regression: with an entry of the accounts' index naming another account's record, the closing
// ended as done on wrong books. 4300's entry naming the bank's record: the bank counted twice in
// equity and its opening line written twice, 4300 never cleared. 1100's and 1941's entries
// swapped: neither balance moved to its collecting account, without a word. The closing now
// stops at the index's damage, tells it and puts the show back.
TEST_F(ClosingExample, AnAccountTheIndexNamesWronglyStopsTheClosingAndPutsTheShowBack) {
    add(kRekArea, {{{"REKNR", "1100"}, {"NAAM", "Inzenders"}, {"BR", "B"}, {"BEDRAGLJ", "25.00"}},     // record 5
                   {{"REKNR", "1941"}, {"NAAM", "Voorheffing"}, {"BR", "B"}, {"BEDRAGLJ", "8.00"}}});  // record 6
    struct Repointed {
        const char* key;
        std::uint32_t recno, to;
    };
    const std::vector<Repointed> walkedTwice = {{"4300", 4, 1}};
    const std::vector<Repointed> swapped = {{"1100", 5, 6}, {"1941", 6, 5}};
    for (const auto& damage : {walkedTwice, swapped}) {
        SCOPED_TRACE(damage.front().key);
        const std::string index = DBFBESTAND(app(), kRekArea, 1);
        const std::string sound = INLEZENFILE(index);
        for (const Repointed& r : damage) testsupport::repointEntry(DBFBESTAND(app(), kRekArea, 1), r.key, r.recno, r.to);
        const auto before = folderBytes();
        ws.backend.seen.clear();
        ws.type("geheim");
        ws.keys({Key::Enter, Key::Enter});  // the password; the box that tells why
        EXPECT_EQ(SYSdccSub(app(), options2026()), ClosingEnd::unchanged);
        expectAllKeysUsed();
        EXPECT_TRUE(ws.saw("Een index van het bestand Grootboekrekeningen is beschadigd.")) << ws.lastSeen();
        EXPECT_TRUE(ws.saw("De show is teruggezet zoals hij was"));
        EXPECT_EQ(folderBytes(), before);
        EXPECT_EQ(listedYear(), "2025");
        ASSERT_TRUE(SCHRIJFFILE(index, sound));
    }
}

TEST_F(ClosingExample, AClosingKilledHalfWayIsPutBackWhenTheShowIsNextOpened) {
    const auto before = folderBytes();
    {
        // The disk dies at the first write of the exhibitors: nothing the program does
        // afterwards reaches it, the put-back and the settings read again after it included
        // (told first: one Enter more).
        testsupport::DoorStation<RecordingConsole> door(folder);
        activateShow(door.app, 'A');
        door.app.session.nUserNummer = 9;
        door.app.session.cUserNummer = "9";
        bool dead = false;
        door.io.onCall([&](std::string_view call, const std::string& path) {
            if (!dead && call == "write" && path.ends_with("/inz.dat")) {
                door.io.failAt(door.io.calls() + 1);
                dead = true;
            }
        });
        RecordingBackend& keys = static_cast<RecordingBackend&>(door.con.backend());
        for (int k : std::initializer_list<int>{'g', 'e', 'h', 'e', 'i', 'm', Key::Enter, Key::Enter, Key::Enter})
            keys.keys.push_back(k);
        EXPECT_EQ(SYSdccSub(door.app, options2026()), ClosingEnd::putBackLater);
        ASSERT_TRUE(dead);
    }
    EXPECT_NE(folderBytes(), before);

    // The show opened again: put back, and the user told.
    Station next(folder);
    next.keys({Key::Enter});
    activateShow(next.app, 'A');
    ASSERT_TRUE(openShowTable(next.app, kInzArea, false, 0).ok());
    ASSERT_TRUE(next.app.db.closeAll().ok());
    EXPECT_TRUE(next.saw("teruggezet"));
    // Named as every run undone is named (a closing killed used to say only "Een bewerking").
    EXPECT_TRUE(next.saw("De bewerking \"De jaarafsluiting (gebruiker 9)\""));
    EXPECT_EQ(folderBytes(), before);

    // A closing after it moves the history once.
    answerTheRun(ws, 1);
    EXPECT_EQ(SYSdccSub(app(), options2026()), ClosingEnd::done);
    EXPECT_EQ(rowsOf(kInzArea, {"JAAR1", "JAAR2", "JAAR3"}), (std::vector<std::string>{"J|J| ", "J|N|J"}));
}

TEST_F(ClosingExample, ASnapshotThatCannotBeLetGoPutsTheShowAndTheListedYearBackAtOnce) {
    // Left behind, the snapshot would put the show back when it is next opened: the closing
    // may not say "Klaar!". The list of shows gets back the year it held, not the settings'.
    ASSERT_TRUE(writeShowYear("2024"));
    const auto before = folderBytes();
    FailingStation door(folder);
    door.failOnce("remove", "/momentopname.zsm");
    door.type("geheim");
    door.keys().keys.insert(door.keys().keys.end(), {Key::Enter, Key::Enter});  // the password, the failure
    EXPECT_EQ(SYSdccSub(door.app, options2026()), ClosingEnd::unchanged);
    ASSERT_TRUE(door.failed());
    EXPECT_TRUE(door.keys().keys.empty());
    EXPECT_TRUE(door.saw("opgeruimd"));
    EXPECT_TRUE(door.saw("De show is teruggezet zoals hij was"));
    EXPECT_FALSE(door.saw("Klaar!"));
    EXPECT_EQ(folderBytes(), before);
    EXPECT_EQ(listedYear(), "2024");
    EXPECT_EQ(door.app.show.mm_cShowJaar, "2025");
}

TEST_F(ClosingExample, AShowMissingFromTheListOfShowsIsPutBack) {
    {
        Database& db = app().db;
        ASSERT_TRUE(db.use(90, SYSTEMFILE(app(), 3), "SHOWLIST", {.exclusive = true}).ok());
        WorkArea& list = db.area(90);
        ASSERT_TRUE(list.goTop().ok());
        ASSERT_TRUE(list.putText("CODE", "Z").ok());
        ASSERT_TRUE(list.commit().ok());
        ASSERT_TRUE(db.closeArea(90).ok());
    }
    const auto before = folderBytes();
    ws.type("geheim");
    ws.keys({Key::Enter, Key::Enter});
    EXPECT_EQ(SYSdccSub(app(), options2026()), ClosingEnd::unchanged);
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("De jaarafsluiting is mislukt")) << ws.lastSeen();
    EXPECT_TRUE(ws.saw("De show is teruggezet zoals hij was"));
    EXPECT_EQ(folderBytes(), before);
}

TEST_F(ClosingExample, AnotherWorkstationReadingTheShowInformationRefusesTheClosing) {
    Station other(folder);
    activateShow(other.app, 'A');
    ASSERT_TRUE(other.app.db.use(50, DBFBESTAND(other.app, kLastShowTable), "INFO").ok());
    const auto before = folderBytes();
    FailingStation door(folder);
    door.type("geheim");
    door.keys().keys.insert(door.keys().keys.end(), {Key::Enter, Key::Enter});  // the password, the table in use
    EXPECT_EQ(SYSdccSub(door.app, options2026()), ClosingEnd::unchanged);
    EXPECT_TRUE(door.keys().keys.empty());
    EXPECT_TRUE(door.saw("Showinformatie"));
    ASSERT_TRUE(other.app.db.closeAll().ok());
    EXPECT_EQ(folderBytes(), before);
    EXPECT_EQ(listedYear(), "2025");
}

TEST_F(ClosingExample, AnEntryNumberMarkedAsDeletedIsTakenBackIntoTheNumbering) {
    addDeleted(kCatCodeArea, {{"NUMMER", "456"}});
    ASSERT_TRUE(openShowTable(app(), kCatCodeArea, true, 0).ok());
    ASSERT_TRUE(app().db.area(kCatCodeArea).goTo(1).ok());
    ASSERT_TRUE(app().db.area(kCatCodeArea).lockRecord(1).ok());
    ASSERT_TRUE(app().db.area(kCatCodeArea).deleteRecord().ok());
    ASSERT_TRUE(app().db.closeAll().ok());
    answerTheRun(ws, 1);
    EXPECT_EQ(SYSdccSub(app(), options2026()), ClosingEnd::done);
    EXPECT_EQ(rowsOf(kCatCodeArea, {"NUMMER"}), (std::vector<std::string>{"!!!", "!!!"}));
}

// ---- The screens in front of the run ---------------------------------------------------------

class ClosingForm : public Closing {
protected:
    void SetUp() override {
        Closing::SetUp();
        backupWritten(ws.clock.today());
        add(kRekArea, {{{"REKNR", "1010"}, {"NAAM", "Bank"}, {"BR", "B"}, {"BEDRAGLJ", "10.00"}}});
    }
    // The warning, "Backup gemaakt?" and the key prompt: on to the form.
    void toTheForm() { ws.keys({Key::Enter, Key::Enter, Key::Enter}); }
    void down(int n) {
        for (int i = 0; i < n; ++i) ws.keys({Key::Down});
    }
};

TEST_F(ClosingForm, TheFormProposesNextYearAndTheRunTakesWhatWasTyped) {
    toTheForm();
    ws.type("2027");  // the date stays 1 January of the year proposed
    ws.keys({Key::PgDn, Key::Enter});
    ws.type("JJJ");  // privacy, not recoverable, sure
    answerTheRun(ws, 2);  // no account 0800, "Klaar!"
    SYSdcc(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Het nieuwe jaar wordt.......: 2026"));
    EXPECT_TRUE(ws.saw("administratie ..............: 01-01-26"));
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(ws.backend.seen, "Het nieuwe jaar wordt"),
                                            "yearend/pictures/closing_options"));
    // The explanation keeps off the last column: no "," of it stood beside the boxes over it.
    const std::string explained = testsupport::firstScreenWith(ws.backend.seen, "Backup gemaakt?");
    EXPECT_TRUE(testsupport::matchesPicture(explained, "yearend/pictures/closing_explanation"));
    std::istringstream rows(explained);
    std::string row;
    for (int n = 0; std::getline(rows, row); ++n) {
        if (n >= 2 && n <= 21) {
            EXPECT_TRUE(row.ends_with(" ")) << "row " << n << ": " << row;
        }
    }
    // The report of the run, under its last message.
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(ws.backend.seen, "Klaar! U kunt"),
                                            "yearend/pictures/closing_report"));
    EXPECT_TRUE(ws.saw("AVG toestemming (voor inzenderslijsten) op nee zetten"));
    EXPECT_FALSE(ws.saw("Aantekening bij inzenders leegmaken"));
    EXPECT_TRUE(ws.saw("Grootboekrekening \"0800 Vermogen\" niet aangetroffen"));
    EXPECT_EQ(listedYear(), "2027");
    EXPECT_EQ(rowsOf(kMutArea, {"DATUM", "REKNR", "OMSCHR"}),
              (std::vector<std::string>{"20260101|0800|** Beginbalans 2027 **   ", "20260101|1010|** Beginbalans 2027 **   "}));
}

TEST_F(ClosingForm, RefusedValuesKeepTheCursorInTheirField) {
    toTheForm();
    ws.keys({Key::CtrlY, Key::Enter});  // an empty year
    ws.keys({Key::CtrlU, Key::Enter});  // as proposed; on to the carriers
    down(1);
    ws.keys({Key::CtrlY, Key::Enter});  // an empty opening date
    ws.keys({Key::CtrlU, Key::Enter});
    ws.type("x");  // not a voucher choice, in capitals
    ws.keys({Key::Enter, Key::Home});
    ws.type("o");
    ws.keys({Key::Enter});
    ws.keys({Key::Esc});
    const auto before = folderBytes();
    SYSdcc(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Geef het nieuwe jaar op in vier cijfers"));
    EXPECT_TRUE(ws.saw("mag niet leeg zijn"));
    EXPECT_TRUE(ws.saw("Toegestaan: J, N of O"));
    EXPECT_TRUE(ws.saw("  of (O)ngewijzigd laten....: X"));
    EXPECT_TRUE(ws.saw("Bij inzenders het veld AVG"));
    EXPECT_EQ(folderBytes(), before);
}

TEST_F(ClosingForm, NeeToThePrivacyQuestionShowsTheFormAgainAndNeeToTheNotesEndsIt) {
    toTheForm();
    ws.type("2027");
    ws.keys({Key::PgDn, Key::Enter});
    ws.type("N");  // privacy: the form again, as typed
    down(5);
    ws.type("J");  // empty the notes
    ws.keys({Key::PgDn, Key::Enter});
    ws.type("JN");  // privacy yes, notes no: the end
    const auto before = folderBytes();
    SYSdcc(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Het nieuwe jaar wordt.......: 2027"));
    EXPECT_TRUE(ws.saw("Aantekening bij inzenders leegmaken"));
    EXPECT_FALSE(ws.saw("Afsluiten is niet herstelbaar"));
    EXPECT_FALSE(ws.saw("afgebroken"));
    EXPECT_EQ(folderBytes(), before);
}

// "AVG toestemming ... op nee zetten" and "Aantekening bij inzenders leegmaken" come only when
// their fields are J: a J typed with the key before them, meant for the question the clerk
// expects next, answers neither; his J once he read the question is taken.
TEST_F(ClosingForm, ThePrivacyAndNotesQuestionsTakeOnlyTheJOfAClerkWhoReadThem) {
    struct Case {
        const char* question;
        bool notes;  // the notes emptied too: its question after the J to the privacy
    };
    for (const Case& c : {Case{"AVG toestemming (voor inzenderslijsten) op nee zetten?", false},
                          Case{"Aantekening bij inzenders leegmaken?", true}}) {
        for (int delay : {0, 450, 1600}) {
            SCOPED_TRACE(std::string(c.question) + " J " + std::to_string(delay) + " ms after the key before it");
            testsupport::BasicStation<testsupport::RecordingConsole> clerk(folder);
            activateShow(clerk.app, 'A');
            clerk.app.user.m_BackupDrive = app().user.m_BackupDrive;  // where today's backup is
            testsupport::RecordingConsole& con = clerk.con;
            con.keys({Key::Enter, Key::Enter, Key::Enter});  // on to the form
            if (c.notes) {
                for (int i = 0; i < 5; ++i) con.keys({Key::Down});
                con.type("J");
            }
            con.keys({Key::PgDn, Key::Enter});  // "Zijn de ingevoerde gegevens juist": Ja
            if (c.notes) con.type("J");         // the privacy
            con.typeBlind(delay, {"J"});
            // Where it waits: at the question, or at "Afsluiten is niet herstelbaar". The J comes
            // after keys of a clerk who reads the screen: his pace is not known.
            EXPECT_EQ(testsupport::fateOfBox(con, c.question, [&] { SYSdcc(clerk.app); }),
                      testsupport::fateOfAnswer(Comes::sometimes, delay, std::nullopt))
                << con.shown().back();
            EXPECT_EQ(con.beeps(), delay == 450 ? 1 : 0);
            EXPECT_EQ(listedYear(), "2025");
        }
    }
}

// An arrow the closing's questions refused as too soon left the proposal where it was, though
// the clerk meant to move it: from the main menu (8 3 3 3) to the form's "Zijn de ingevoerde
// gegevens juist?" (Ja proposed) and to "Afsluiten is niet herstelbaar! Doorgaan?" (Nee), his
// Enter then takes nothing, 0.3 s after it nor 1.6 s after that, nor after fifteen keys at 150 ms
// and an Enter 0.5 s after the other, and the status line says the arrow did not count and what
// to press. The arrow pressed again 1.6 s later counts, and his Enter after it takes what it
// chose; so does J.
TEST_F(ClosingForm, AnEnterAfterARefusedArrowTakesNothingUntilHeChoseAgain) {
    const char* kRight = "\x1b[C";
    const char* kLeft = "\x1b[D";
    const struct {
        const char* name;
        bool lastChance;      // at "Afsluiten is niet herstelbaar", else at the form's question
        bool typedOn;         // the form typed at 150 ms a key
        const char* chooses;  // 1.6 s after the second Enter: nothing, the arrow again or J
        const char* next;     // what the choice brings
    } cases[] = {
        {"the form's question", false, false, nullptr, nullptr},
        {"the form's question, the arrow again", false, false, kRight, "Het nieuwe jaar wordt"},
        {"the form's question, J", false, false, "J", "AVG toestemming"},
        {"the form's question after typing on", false, true, nullptr, nullptr},
        {"the last chance", true, false, nullptr, nullptr},
        {"the last chance, the arrow again", true, false, kLeft, "Zeker weten?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::BasicStation<testsupport::RecordingConsole> clerk(folder);
        activateShow(clerk.app, 'A');
        clerk.app.user.m_BackupDrive = app().user.m_BackupDrive;  // where today's backup is
        testsupport::RecordingConsole& con = clerk.con;
        con.keysOnlyForWaits();
        con.type("8333");
        con.keys({Key::Enter, Key::Enter, Key::Enter});  // the warning, "Backup gemaakt?", the key prompt
        if (c.typedOn) con.typeBlind(150, {"2026", "\x1b[A", "\x1b[B", "\x1b[A", "\x1b[B", "\x1b[A", "\x1b[B",
                                           "\x1b[A", "\x1b[B", "\x1b[A", "\x1b[B", "\x1b[6~"});
        else con.keys({Key::PgDn});
        if (c.lastChance) {
            con.keys({Key::Enter});  // "Zijn de ingevoerde gegevens juist": Ja
            con.type("J");           // the privacy
        }
        const char* arrow = c.lastChance ? kLeft : kRight;
        con.typeBlind(c.typedOn ? 250 : 300, {arrow});
        con.typeBlind(c.typedOn ? 500 : 300, {"\r"});
        con.typeBlind(c.typedOn ? 500 : 1600, {"\r"});
        if (c.chooses) con.typeBlind(1600, {c.chooses});
        if (c.chooses == arrow) con.typeBlind(150, {"\r"});
        con.keys({Key::CtrlQ});
        EXPECT_NO_THROW(mainMenu(clerk.app));
        EXPECT_TRUE(con.showed("Pijltje telde niet, Enter telt niet: kies eerst J, N, Esc of pijltjes"));
        EXPECT_EQ(con.showed(c.lastChance ? "Zeker weten?" : "AVG toestemming"), c.next && std::string(c.next) != "Het nieuwe jaar wordt");
        if (c.next) {
            EXPECT_NE(con.shown().back().find(c.next), std::string::npos) << con.shown().back();
        }
        EXPECT_EQ(listedYear(), "2025");
    }
}

TEST_F(ClosingForm, WithoutPrivacyAndNotesOnlyThreeQuestionsAreAsked) {
    toTheForm();
    down(4);
    ws.type("N");
    ws.keys({Key::PgDn, Key::Enter});
    ws.type("N");  // not recoverable: Nee
    SYSdcc(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Afsluiten is niet herstelbaar! Doorgaan"));
    EXPECT_FALSE(ws.saw("AVG toestemming"));
    EXPECT_EQ(listedYear(), "2025");
}

TEST_F(ClosingForm, AnotherUserPassesTheQuestionsAndIsRefusedByTheRun) {
    actAs(3);
    toTheForm();
    ws.keys({Key::PgDn, Key::Enter});
    ws.type("JJJ");
    ws.keys({Key::Enter});  // "U bent niet bevoegd!"
    const auto before = folderBytes();
    SYSdcc(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("U bent niet bevoegd!"));
    EXPECT_FALSE(ws.saw("afgebroken"));
    EXPECT_EQ(folderBytes(), before);
}

TEST_F(ClosingForm, EscOnTheWarningOrTheKeyPromptEndsWithoutTheForm) {
    for (const bool atWarning : {true, false}) {
        SCOPED_TRACE(atWarning ? "the warning" : "the key prompt");
        ws.backend.seen.clear();
        if (atWarning) ws.keys({Key::Esc});
        else ws.keys({Key::Enter, Key::Enter, Key::Esc});
        SYSdcc(app());
        expectAllKeysUsed();
        EXPECT_EQ(ws.saw("Druk op een toets  ESC=Afbreken"), !atWarning);
        EXPECT_FALSE(ws.saw("Het nieuwe jaar wordt"));
    }
}

TEST_F(ClosingForm, WithoutABackupOfTodayTheClosingIsRefusedBeforeItsForm) {
    for (const bool any : {false, true}) {
        SCOPED_TRACE(any ? "a backup of yesterday" : "no backup");
        if (any) backupWritten(ws.clock.today() - 1);
        else app().user.m_BackupDrive.clear();
        ws.backend.seen.clear();
        ws.keys({Key::Enter, Key::Enter, Key::Enter});
        SYSdcc(app());
        expectAllKeysUsed();
        EXPECT_TRUE(ws.saw("Van deze show is vandaag nog geen backup gemaakt"));
        EXPECT_EQ(ws.saw("15-12-26)."), any) << ws.lastSeen();
        EXPECT_EQ(ws.saw("(er is nog geen map voor"), !any) << ws.lastSeen();
        EXPECT_FALSE(ws.saw("Het nieuwe jaar wordt"));
    }
}

// ---- The books ----------------------------------------------------------------------------

struct BooksCase {
    const char* name;
    std::vector<FieldValues> accounts;
    std::vector<std::string> accountsAfter;  // REKNR|NAAM|BR|BEDRAGLJ in record order
    std::vector<std::string> lines;          // REKNR|OMSCHR|BEDRAG of MUT
    bool budgetsLine;
};

using ClosingBooks = Closing;

TEST_F(ClosingBooks, TheBooksAreClosedIntoEquityWithTheOpeningBalanceAndTheMoves) {
    const auto name = [](const char* n) { return PADRIGHT(n, 25); };
    const BooksCase cases[] = {
        {"an empty ledger",
         {},
         {"0800|" + name("Eigen vermogen") + "|B|         0.00", "1110|" + name("Onbekende inzenders") + "|B|             ",
          "1940|" + name("BTW afdracht") + "|B|             "},
         {},
         false},
        {"exhibitors' account and VAT moved, a result account without br, 0800 made",
         {{{"REKNR", "1100"}, {"NAAM", "Inzenders"}, {"BR", "B"}, {"BEDRAGLJ", "250.00"}},
          {{"REKNR", "1941"}, {"NAAM", "Voorheffing"}, {"BR", "B"}, {"BEDRAGLJ", "80.00"}},
          {{"REKNR", "1944"}, {"NAAM", "Opbrengst"}, {"BR", "B"}, {"BEDRAGLJ", "-120.00"}},
          {{"REKNR", "1940"}, {"NAAM", "Afdracht"}, {"BR", "B"}, {"BEDRAGLJ", "0.00"}},
          {{"REKNR", "7000"}, {"NAAM", "Kosten"}, {"BEDRAGLJ", "15.00"}}},
         {"1100|" + name("Inzenders") + "|B|         0.00", "1941|" + name("Voorheffing") + "|B|         0.00",
          "1944|" + name("Opbrengst") + "|B|         0.00", "1940|" + name("Afdracht") + "|B|       -40.00",
          "7000|" + name("Kosten") + "| |         0.00", "0800|" + name("Eigen vermogen") + "|B|      -210.00",
          "1110|" + name("Onbekende inzenders") + "|B|       250.00"},
         {"0800|** Beginbalans 2026 **   |     -210.00", "1100|** Beginbalans 2026 **   |      250.00",
          "1941|** Beginbalans 2026 **   |       80.00", "1944|** Beginbalans 2026 **   |     -120.00",
          "1100|** Inzenders 2025 **     |     -250.00", "1110|** Inzenders 2025 **     |      250.00",
          "1941|** BTW voorheffing 2025 *|      -80.00", "1940|** BTW voorheffing 2025 *|       80.00",
          "1944|** BTW opbrengst 2025 ** |      120.00", "1940|** BTW opbrengst 2025 ** |     -120.00"},
         true},
    };
    for (const BooksCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kRekArea, true, app().folders.cMapDataShow).ok());
        ASSERT_TRUE(SHOWCREATEDBF(app(), kMutArea, true, app().folders.cMapDataShow).ok());
        add(kRekArea, c.accounts);
        ASSERT_TRUE(openShowTable(app(), kRekArea, true, 0, 1).ok());
        ASSERT_TRUE(openShowTable(app(), kMutArea, true, 0, 0).ok());
        std::vector<std::string> report;
        const Status s = closeBooks(app(), app().db.area(kRekArea), app().db.area(kMutArea), options2026(),
                                    [&](const std::string& line) { report.push_back(line); });
        ASSERT_TRUE(s.ok()) << s.message();
        ASSERT_TRUE(app().db.closeAll().ok());
        ASSERT_TRUE(herindexeren(app(), kRekArea).ok());
        App& r = reader().app;
        ASSERT_TRUE(openShowTable(r, kRekArea, false, 0, 1).ok());
        EXPECT_EQ(testsupport::rows(r, kRekArea, {"REKNR", "NAAM", "BR", "BEDRAGLJ"}), c.accountsAfter);
        ASSERT_TRUE(r.db.closeAll().ok());
        EXPECT_EQ(rowsOf(kMutArea, {"REKNR", "OMSCHR", "BEDRAG"}), c.lines);
        EXPECT_EQ(report.front() == "- Budgetten etc. bijgewerkt", c.budgetsLine);
        EXPECT_EQ(report.back(), "- Beginbalans aangemaakt");
    }
}

}  // namespace
}  // namespace zandor::testing
