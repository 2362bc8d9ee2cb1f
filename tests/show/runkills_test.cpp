// Runs of many records killed at every call to the disk: a whole cage numbering (renumbering
// every entry from 5001, sales records following), the renumbering of one breed and a breed
// replacement. The Nth call fails for every N, the workstation dies (as a killed program, or
// as a power cut that loses what was not synced, of every file or of the journal only);
// opened again, the entries and the sales
// records hold the old values or the new ones, never both, and every index agrees with its
// table. A run left half done is rolled back when the entry tables are next opened, and the
// user is told which run was undone.
#include <map>

#include "platform/console/scripted_console.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "show/cages/cagenumbering.hpp"
#include "show/entries/entries.hpp"
#include "show/tables/showtables.hpp"
#include "support/crashio.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/scratch.hpp"
#include "support/tablecheck.hpp"
#include "support/workstation.hpp"

namespace zandor::showtest {
namespace {

using testsupport::CrashIo;

// A workstation whose tables reach the disk through `io`.
template <class ConsoleType = ScriptedConsole>
struct Station {
    Station(const std::string& folder, FileIo& io)
        : clock(Date::fromYmd(2026, 12, 16), 10 * 3600), app(folder, clock, con, PasswordHashCost::minimum(), &io) {
        testsupport::workOnShowT(app);
    }
    FixedClock clock;
    ConsoleType con;
    App app;
};

// The entries and the sales records, record by record.
struct Tables {
    std::vector<std::string> cat, vrk;
    bool operator==(const Tables&) const = default;
};

// A run as a user starts it from its screen; ok, or why it failed or was refused.
using Workload = std::function<Status(App&)>;

Status outcomeOf(const Result<CageRun>& run) {
    if (!run.ok()) return run.status();
    if (!run.value().refused.empty()) return Status(TableErrc::badStructure, run.value().refused);
    return {};
}

struct Case {
    const char* name;
    Workload run;
};

const Case kCases[] = {
    {"WholeNumberingFrom5001",
     [](App& app) {
         return outcomeOf(numberAllEntries(app, {.groups = GroupList::parse("01,03"), .first = 5001}));
     }},
    {"OneBreedRenumbered",
     [](App& app) { return outcomeOf(renumberBreed(app, {.showGroup = " 1", .rascd = "01   7"})); }},
    {"BreedReplaced",
     [](App& app) {
         const auto replaced = replaceEntryCodes(app, {.showGroup = "1", .animalGroup = "1", .breed = "5", .newBreed = "9"});
         return replaced.ok() ? Status() : replaced.status();
     }},
};

class RunKills : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        disk.skipSyncs();  // the crash tests model the syncs themselves
        folder = testsupport::uniqueFolder("runkills");
        Station<> ws(folder, disk);
        App& app = ws.app;
        show = app.folders.showFolder('T');
        ASSERT_TRUE(SHOWCREATEDBF(app, kAllShowTables, true, show).ok());
        ASSERT_TRUE(openEntryTables(app).ok());
        testsupport::appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Jansen"}});
        testsupport::appendRecord(app, kInzArea, {{"INZCD", "    2"}, {"NAAM", "Pietersen"}});
        const std::pair<const char*, int> breeds[] = {{"01   5", 4}, {"01   7", 3}, {"03   2", 3}};
        int number = 0;
        for (const auto& [rascd, count] : breeds) {
            for (int i = 0; i < count; ++i) {
                ++number;
                testsupport::appendRecord(app, kCatArea,
                                          {{"INZCD", PADLEFT(std::to_string(1 + number % 2), 5)},
                                           {"SUBSHOWCD", " 1"}, {"KLASCD", "   1"}, {"RASCD", rascd},
                                           {"NUMMER", PADLEFT(std::to_string(number), 4)},
                                           {"KOOP", number % 4 == 0 ? "J" : "N"}});
            }
        }
        // Numbered once (the animal groups on fresh hundreds), the sales records following;
        // then the breed "01   7" moved to cages 41-43, so that renumbering it changes them.
        ASSERT_TRUE(outcomeOf(numberAllEntries(app, {.groups = GroupList::parse("01,03"), .first = 1, .hundreds = true})).ok());
        WorkArea& cat = app.db.area(kCatArea);
        int moved = 40;
        for (std::uint32_t r = 1; r <= cat.lastRec(); ++r) {
            ASSERT_TRUE(cat.goTo(r).ok());
            if (cat.text("RASCD") != "01   7") continue;
            ASSERT_TRUE(cat.lockRecord(r).ok());
            ASSERT_TRUE(cat.putText("KOOI", cageText(++moved)).ok());
            ASSERT_TRUE(cat.unlock().ok());
        }
        DBCLOSEALL(app);
        for (const auto& f : std::filesystem::directory_iterator(show)) files[f.path().filename()] = testsupport::readFile(f.path());
    }

    void restoreShow() {
        std::filesystem::remove_all(show);
        std::filesystem::create_directories(show);
        for (const auto& [name, bytes] : files) testsupport::writeFile(show + name, bytes);
    }

    // The workload on `io`, the Nth call of the run failing (0: none); the calls the run made.
    std::uint64_t runOn(FaultyIo& io, std::uint64_t failing, Status* outcome = nullptr) {
        Station<> ws(folder, io);
        ws.con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});  // for a message a failure shows
        if (!openEntryTables(ws.app).ok()) ADD_FAILURE() << "the entry tables did not open";
        const std::uint64_t before = io.calls();
        if (failing > 0) io.failAt(before + failing);
        const Status s = GetParam().run(ws.app);
        if (outcome) *outcome = s;
        return io.calls() - before;
    }

    // Rolls back what is left, silently, and reads the tables with every index checked.
    Tables reopened() {
        Station<> ws(folder, disk);
        const RunRollbacks left = rollBackRuns(ws.app.db, show);
        EXPECT_TRUE(left.failure.ok()) << left.failure.message();
        Tables tables;
        for (int n : {kCatArea, kVrkArea}) {
            EXPECT_TRUE(openShowTable(ws.app, n, false, 5).ok());
            WorkArea& area = ws.app.db.area(n);
            (n == kCatArea ? tables.cat : tables.vrk) = testsupport::tableImage(area);
            EXPECT_EQ(testsupport::indexDisagreement(area), "");
        }
        return tables;
    }

    bool journalLeft() const {
        for (const auto& f : std::filesystem::directory_iterator(show))
            if (f.path().extension() == ".jnl" || f.path().extension() == ".jnn") return true;
        return false;
    }

    PosixIo disk;
    std::string folder, show;
    std::map<std::string, std::string> files;
};

TEST_P(RunKills, KilledAtAnyCallTheTablesHoldTheOldValuesOrTheNew) {
    const Tables before = reopened();
    Status done;
    FaultyIo counting;
    counting.skipSyncs();
    const std::uint64_t calls = runOn(counting, 0, &done);
    ASSERT_TRUE(done.ok()) << done.message();
    const Tables after = reopened();
    ASSERT_NE(after.cat, before.cat);

    for (std::uint64_t n = 1; n <= calls; ++n) {
        // In turn: the program killed (the system keeps what was written); a power cut losing
        // every unsynced write; one losing only the journal's (the tables written early).
        const int death = static_cast<int>(n % 3);
        SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(calls) + ", death " +
                     std::to_string(death));
        restoreShow();
        {
            CrashIo io;
            Status outcome;
            (void)runOn(io, n, &outcome);
            if (death == 0) io.survive();
            if (death == 1) io.crash();
            if (death == 2) io.crash(0, [](const std::string& path) { return path.ends_with(".jnl"); });
        }
        const Tables actual = reopened();
        if (actual != after) {
            EXPECT_TRUE(actual == before) << "neither the old values nor the new";
        }
        EXPECT_FALSE(journalLeft());
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RunKills, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// The run left half done is rolled back when the entry tables are next opened, before anything
// reads them, and the user is told (and the error log holds) which run that was.
class RunLeftBehind : public RunKills {};

TEST_F(RunLeftBehind, IsUndoneWhenTheEntryTablesAreOpenedAndTheUserIsTold) {
    const Tables before = reopened();
    // Where the journal is cleared at the end of a numbering: two calls before its removal.
    std::uint64_t removal = 0;
    {
        FaultyIo io;
        io.skipSyncs();
        io.onCall([&](std::string_view call, const std::string& path) {
            if (call == "remove" && path.ends_with(".jnl")) removal = io.calls() + 1;
        });
        Station<> ws(folder, io);
        ASSERT_TRUE(openEntryTables(ws.app).ok());
        ASSERT_TRUE(kCases[0].run(ws.app).ok());
    }
    ASSERT_GT(removal, 2u);
    restoreShow();
    {
        // The workstation dies there: every entry renumbered, the journal not yet cleared.
        FaultyIo io;
        io.skipSyncs();
        io.failAt(removal - 2);
        Station<> ws(folder, io);
        ws.con.keys({Key::Enter, Key::Enter});
        ASSERT_TRUE(openEntryTables(ws.app).ok());
        ASSERT_FALSE(kCases[0].run(ws.app).ok());
    }
    ASSERT_TRUE(journalLeft());

    Station<testsupport::RecordingConsole> ws(folder, disk);
    ws.con.keys({Key::Enter});
    ASSERT_TRUE(openEntryTables(ws.app).ok());
    EXPECT_TRUE(ws.con.showed("De bewerking \"Nummeren standaard (gebruiker 9)\" is niet afgemaakt en is"));
    EXPECT_TRUE(ws.con.showed("Inschrijvingen: 10 records hersteld."));
    EXPECT_TRUE(ws.con.showed("Verkoop: 2 records hersteld."));
    EXPECT_NE(testsupport::readFile(SYSTEMFILE(ws.app, 7)).find("Nummeren standaard (gebruiker 9)"), std::string::npos);
    EXPECT_FALSE(journalLeft());
    DBCLOSEALL(ws.app);
    EXPECT_EQ(reopened(), before);
}

}  // namespace
}  // namespace zandor::showtest
