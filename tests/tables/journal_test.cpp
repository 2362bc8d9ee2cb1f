// The run journal. A run that renumbers every record (the first three journaled in one go
// beforehand), deletes one, renames one and appends two is interrupted at every call to the
// disk, as a killed program (the system keeps what was written) and as a power cut (what was
// not synced is lost); opened again, the table holds the old records or the new ones, never a
// mix, and both indexes walk exactly its records. The same with the code order held out of the
// writes and built anew at the end (locks.hpp, invariant 13). The rollback itself is
// interrupted the same way and run again. A run that fails puts its records back itself, its
// own orders following; a journal held by a running run, or being rolled back, is left alone.
#include <map>
#include <memory>
#include <numeric>

#include "support/crashio.hpp"
#include "support/tablecheck.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

using testsupport::CrashIo;

struct JournalRow {
    std::string code, name;
    bool deleted = false;
    bool operator==(const JournalRow&) const = default;
};
using JournalRows = std::vector<JournalRow>;

// The last two are alike: a rollback must put back each record, also one whose image equals
// the record put back before it.
JournalRows rowsBeforeTheRun() {
    return {{"A1", "Jan"}, {"A2", "Els"}, {"A3", "Tom"}, {"A4", "Ria"}, {"A5", "Wim"}, {"A5", "Wim"}};
}

// What the run makes of them: every code renumbered backwards (so every key moves), the third
// record deleted, the fifth renamed, two appended.
JournalRows rowsAfterTheRun() {
    JournalRows rows = rowsBeforeTheRun();
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].code = "N" + std::to_string(rows.size() - i);
    rows[2].deleted = true;
    rows[4].name = "Anna";
    rows.push_back({"N7", "Kees"});
    rows.push_back({"N8", "Piet"});
    return rows;
}

// How a run ends in these tests.
enum class Ending { finish, dieBeforeFinish };

class Journal : public TableTest {
protected:
    Journal() { disk.skipSyncs(); }  // the crash tests model the syncs themselves

    bool exclusive() const { return exclusive_; }
    bool held() const { return held_; }
    std::vector<IndexDef> indexes() const { return {codeIndex(dir), nameIndex(dir)}; }
    std::string table() const { return file("show.dat"); }

    void catalogue(Database& db) {
        db.setIndexCatalogue([this](const std::string& path) {
            return std::filesystem::path(path).filename() == "show.dat" ? indexes() : std::vector<IndexDef>{};
        });
    }

    void prepare() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Database db(disk);
        ASSERT_TRUE(db.create(table(), showFields()).ok());
        ASSERT_TRUE(db.use(1, table(), "", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(indexes()).ok());
        for (const JournalRow& r : rowsBeforeTheRun()) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", r.code).ok());
            ASSERT_TRUE(a.putText("NAAM", r.name).ok());
        }
    }

    // The run on `io`; what finish() said, and whether it undid the changes itself.
    struct Outcome {
        Status status;
        bool undone = false;
        bool began = false;
    };
    // With `checkOrders` the orders of the run's own work area are walked afterwards when the
    // run finished or put its records back itself (the disk then working again).
    Outcome runWorkload(FaultyIo& io, Ending ending = Ending::finish, bool checkOrders = false) {
        Database db(io);
        catalogue(db);
        Status s = db.use(1, table(), "", {.exclusive = exclusive()});
        WorkArea& a = db.area(1);
        if (s) s = a.setOrderList(indexes());
        if (!s) return {s};
        TableRun run(db, dir.string(), "Proef hernummeren");
        if (!run) return {run.began()};
        s = a.lockFile();
        if (s) s = run.preserve(a, {1, 2, 3});  // journaled in one go; the others one by one
        if (s && held()) s = a.setOrderAt(0);
        if (s && held()) s = a.holdOrdersAt({1});
        const JournalRows end = rowsAfterTheRun();
        for (std::uint32_t r = 1; s && r <= rowsBeforeTheRun().size(); ++r) {
            s = a.goTo(r);
            if (s) s = a.putText("CODE", end[r - 1].code);
            if (s && r == 3) s = a.deleteRecord();
            if (s && r == 5) s = a.putText("NAAM", end[r - 1].name);
        }
        for (std::size_t i = rowsBeforeTheRun().size(); s && i < end.size(); ++i) {
            s = a.appendBlank();
            if (s) s = a.putText("CODE", end[i].code);
            if (s) s = a.putText("NAAM", end[i].name);
        }
        if (s && held()) s = a.rebuildHeldOrders();  // a run that fails leaves them to its rollback
        if (ending == Ending::dieBeforeFinish) {
            if (s) s = a.commit();
            io.failAt(io.calls() + 1);  // the workstation dies with every change written
        }
        Outcome outcome;
        outcome.began = true;
        outcome.status = run.finish(s);
        outcome.undone = run.undone();
        // Finished or put back by the run itself: the workstation goes on with its orders, and
        // a change it makes afterwards moves its key in every one of them.
        if (checkOrders && !io.failing() && (outcome.status.ok() || outcome.undone)) {
            io.disarm();
            EXPECT_EQ(testsupport::indexDisagreement(a), "") << outcome.status.message();
            const auto recode = [&a](const std::string& code) {
                Status s = a.goTo(1);
                if (s) s = a.lockRecord(1);
                if (s) s = a.putText("CODE", code);
                if (s) s = a.unlock();
                return s;
            };
            const std::string code = a.goTo(1).ok() ? a.text("CODE") : std::string();
            EXPECT_TRUE(recode("Z9").ok());
            EXPECT_EQ(testsupport::indexDisagreement(a), "") << "after a change";
            EXPECT_TRUE(recode(code).ok());
        }
        return outcome;
    }

    // Rolls back what is left, on the real disk; returns the runs undone.
    std::vector<UndoneRun> reopen() {
        Database db(disk);
        catalogue(db);
        RunRollbacks left = rollBackRuns(db, dir.string());
        EXPECT_TRUE(left.failure.ok()) << left.failure.message();
        return left.undone;
    }

    JournalRows rows(WorkArea& a) {
        JournalRows out;
        for (std::uint32_t r = 1; r <= a.lastRec(); ++r) {
            EXPECT_TRUE(a.goTo(r).ok());
            out.push_back({Trim(a.text("CODE")), Trim(a.text("NAAM")), a.deleted()});
        }
        return out;
    }

    // The table as it is, with each index checked: it walks exactly the records in key order.
    JournalRows checkedTable() {
        Database db(disk);
        db.setDeletedHidden(false);
        EXPECT_TRUE(db.use(1, table(), "", {.exclusive = exclusive()}).ok());
        WorkArea& a = db.area(1);
        EXPECT_TRUE(a.setOrderList(indexes()).ok());
        const JournalRows actual = rows(a);
        for (int order = 1; order <= 2; ++order) {
            std::multimap<std::string, std::uint32_t> want;
            for (std::uint32_t r = 1; r <= actual.size(); ++r)
                want.insert({order == 1 ? PadR(actual[r - 1].code, 6) : PadR(Upper(actual[r - 1].name), 30), r});
            std::vector<std::uint32_t> wanted, walked;
            for (const auto& [key, r] : want) wanted.push_back(r);
            EXPECT_TRUE(a.setOrderAt(order).ok());
            EXPECT_TRUE(a.goTop().ok());
            while (!a.eof()) {
                walked.push_back(a.recNo());
                EXPECT_TRUE(a.skip(1).ok());
            }
            EXPECT_EQ(walked, wanted) << "order " << order;
        }
        return actual;
    }

    // What the table file holds past its records and end-of-file mark, by its header (count
    // at offset 4, header length at 8, record length at 10): other xBase tools read it too.
    std::uint64_t bytesPastTheRecords() const {
        const std::string bytes = readFile(table());
        if (bytes.size() < 12) return 0;
        const auto at = [&bytes](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])); };
        const std::uint64_t end = (at(8) | at(9) << 8) + (at(4) | at(5) << 8 | at(6) << 16 | at(7) << 24) * (at(10) | at(11) << 8) + 1;
        return bytes.size() > end ? bytes.size() - end : 0;
    }

    bool journalLeft() const {
        for (const auto& f : std::filesystem::directory_iterator(dir)) {
            const std::string ext = f.path().extension().string();
            if (ext == ".jnl" || ext == ".jnn") return true;
        }
        return false;
    }

    // The files of the folder, to put back for each try.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& f : std::filesystem::directory_iterator(dir)) files[f.path().filename()] = readFile(f.path());
        return files;
    }
    void restore(const std::map<std::string, std::string>& files) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& [name, bytes] : files) writeFile(file(name), bytes);
    }

    std::uint64_t callsOfWholeRun() {
        prepare();
        FaultyIo counting;
        counting.skipSyncs();
        const Outcome outcome = runWorkload(counting);
        EXPECT_TRUE(outcome.status.ok()) << outcome.status.message();
        EXPECT_EQ(checkedTable(), rowsAfterTheRun());
        EXPECT_FALSE(journalLeft());
        return counting.calls();
    }

    bool exclusive_ = false;
    bool held_ = false;
    PosixIo disk;
};

// Each in both modes: the table opened exclusively (records and index pages cached until the
// commit) and shared (written at once); and in each with the code order held by the run.
struct Mode {
    const char* name;
    bool exclusive, held;
};
const Mode kModes[] = {{"exclusive", true, false}, {"shared", false, false}, {"exclusiveHeld", true, true},
                       {"sharedHeld", false, true}};

class JournalModes : public Journal, public ::testing::WithParamInterface<Mode> {
protected:
    void SetUp() override {
        Journal::SetUp();
        exclusive_ = GetParam().exclusive;
        held_ = GetParam().held;
    }
};

// How the disk goes when the Nth call fails: the program killed (the system keeps every
// write); a power cut losing every unsynced write, or some of each file's last ones; or one
// losing only the journal's (the system having written the tables early).
enum class Death { programKilled, powerCutLosingAll, powerCutLosingSome, powerCutLosingTheJournal };
const Death kDeaths[] = {Death::programKilled, Death::powerCutLosingAll, Death::powerCutLosingSome,
                         Death::powerCutLosingTheJournal};

void die(CrashIo& io, Death death, std::uint64_t n) {
    switch (death) {
    case Death::programKilled: io.survive(); break;
    case Death::powerCutLosingAll: io.crash(); break;
    case Death::powerCutLosingSome: io.crash(static_cast<std::uint32_t>(n)); break;
    case Death::powerCutLosingTheJournal:
        io.crash(0, [](const std::string& path) { return path.ends_with(".jnl"); });
        break;
    }
}

TEST_P(JournalModes, ARunKilledAtAnyCallLeavesTheOldRecordsOrTheNew) {
    const std::uint64_t calls = callsOfWholeRun();
    ASSERT_GT(calls, 40u);
    for (Death death : kDeaths) {
        for (std::uint64_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(calls) + ", death " +
                         std::to_string(static_cast<int>(death)));
            prepare();
            Outcome outcome;
            CrashIo io;
            io.failAt(n);
            outcome = runWorkload(io);
            die(io, death, n);
            reopen();
            const JournalRows actual = checkedTable();
            if (outcome.status.ok()) {
                EXPECT_EQ(actual, rowsAfterTheRun());
            } else if (actual != rowsAfterTheRun()) {
                EXPECT_EQ(actual, rowsBeforeTheRun());
            }
            // The records a run undone had appended past the count (killed before the count
            // was written) are cut off with it.
            EXPECT_EQ(bytesPastTheRecords(), 0u);
            EXPECT_FALSE(journalLeft());
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST_P(JournalModes, ARollbackKilledAtAnyCallIsRunAgain) {
    prepare();
    {
        FaultyIo io;
        const Outcome outcome = runWorkload(io, Ending::dieBeforeFinish);
        ASSERT_FALSE(outcome.status.ok());
        ASSERT_FALSE(outcome.undone);
    }
    ASSERT_TRUE(journalLeft());
    const auto hot = snapshot();

    FaultyIo counting;
    counting.skipSyncs();
    {
        Database db(counting);
        catalogue(db);
        const RunRollbacks done = rollBackRuns(db, dir.string());
        ASSERT_TRUE(done.failure.ok()) << done.failure.message();
        ASSERT_EQ(done.undone.size(), 1u);
        EXPECT_EQ(done.undone[0].name, "Proef hernummeren");
        ASSERT_EQ(done.undone[0].tables.size(), 1u);
        EXPECT_EQ(done.undone[0].tables[0].restored, 6u);
        EXPECT_EQ(done.undone[0].tables[0].removed, 2u);
    }
    EXPECT_EQ(checkedTable(), rowsBeforeTheRun());
    const std::uint64_t calls = counting.calls();
    for (Death death : kDeaths) {
        for (std::uint64_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(calls) + ", death " +
                         std::to_string(static_cast<int>(death)));
            restore(hot);
            {
                CrashIo io;
                io.failAt(n);
                Database db(io);
                catalogue(db);
                (void)rollBackRuns(db, dir.string());  // cut short: what it says does not matter
                (void)db.closeAll();
                die(io, death, n);
            }
            reopen();
            EXPECT_EQ(checkedTable(), rowsBeforeTheRun());
            EXPECT_FALSE(journalLeft());
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST_P(JournalModes, ARunThatFailsOncePutsItsRecordsBackItself) {
    // A moment's trouble: only the Nth call fails. The run either finishes, or tells that it
    // failed with the old records back; when it says it put them back, nothing is left to undo.
    const std::uint64_t calls = callsOfWholeRun();
    for (std::uint64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(calls));
        prepare();
        FaultyIo io;
        io.skipSyncs();
        io.onCall([&io](std::string_view, const std::string&) {
            if (io.failing()) io.disarm();
        });
        io.failAt(n);
        const Outcome outcome = runWorkload(io, Ending::finish, true);
        const std::vector<UndoneRun> undoneLater = reopen();
        const JournalRows actual = checkedTable();
        if (outcome.status.ok()) {
            EXPECT_EQ(actual, rowsAfterTheRun());
        } else {
            EXPECT_EQ(actual, rowsBeforeTheRun()) << outcome.status.message();
        }
        // A shared table is put back at once, also after a write that failed (an exclusive
        // one lost what it held in memory: it is put back when it is next opened).
        if (!exclusive() && outcome.began && !outcome.status.ok()) {
            EXPECT_TRUE(outcome.undone) << outcome.status.message();
        }
        if (outcome.undone) {
            EXPECT_EQ(outcome.status.outcome(), "De wijzigingen zijn teruggedraaid.");
            EXPECT_TRUE(undoneLater.empty());
        }
        EXPECT_FALSE(journalLeft());
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, JournalModes, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- two workstations ----------------------------------------------------------------------

using JournalShared = Journal;

TEST_F(JournalShared, ARecordLockedByAnotherUndoesTheRunAndKeepsTheLocksToTheEnd) {
    prepare();
    Database other(disk);
    ASSERT_TRUE(other.use(1, table()).ok());
    ASSERT_TRUE(other.area(1).lockRecord(4).ok());

    Database db(disk);
    ASSERT_TRUE(db.use(1, table()).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList(indexes()).ok());
    TableRun run(db, dir.string(), "Proef");
    ASSERT_TRUE(run.began().ok());
    Status s;
    for (std::uint32_t r = 1; s && r <= 6; ++r) {
        s = a.lockRecord(r);
        if (s) s = a.goTo(r);
        if (s) s = a.putText("CODE", "X" + std::to_string(r));
        if (s) s = a.unlock();  // asked for; kept until the run ends
        if (s && r == 2) {
            EXPECT_FALSE(other.area(1).lockRecord(1).ok()) << "a changed record was let go during the run";
        }
    }
    ASSERT_EQ(s.code(), TableErrc::locked);
    const Status ended = run.finish(s);
    EXPECT_TRUE(run.undone());
    EXPECT_EQ(ended.outcome(), "De wijzigingen zijn teruggedraaid.");
    EXPECT_TRUE(other.area(1).lockRecord(1).ok()) << "the locks go with the end of the run";
    (void)other.unlockAll();
    EXPECT_EQ(checkedTable(), rowsBeforeTheRun());
    EXPECT_FALSE(journalLeft());
}

// A run that only appends, under the file lock of a shared table: the records wait in memory,
// the index pages go to the disk at once. A power cut that loses the journal's last writes
// leaves no key of a record that never reached the table.
TEST_F(JournalShared, ARunThatOnlyAppendsLeavesNoKeyOfARecordThatNeverReachedTheTable) {
    const auto appendTwo = [this](FaultyIo& io) {
        Database db(io);
        catalogue(db);
        Status s = db.use(1, table());
        WorkArea& a = db.area(1);
        if (s) s = a.setOrderList(indexes());
        if (!s) return s;
        TableRun run(db, dir.string(), "Proef toevoegen");
        if (!run) return run.began();
        s = a.lockFile();
        for (const char* code : {"B1", "B2"}) {
            if (s) s = a.appendBlank();
            if (s) s = a.putText("CODE", code);
            if (s) s = a.putText("NAAM", "Nieuw");
        }
        return run.finish(s);
    };
    prepare();
    FaultyIo counting;
    counting.skipSyncs();
    ASSERT_TRUE(appendTwo(counting).ok());
    JournalRows after = rowsBeforeTheRun();
    for (const char* code : {"B1", "B2"}) after.push_back({code, "Nieuw"});
    for (std::uint64_t n = 1; n <= counting.calls(); ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n));
        prepare();
        CrashIo io;
        io.failAt(n);
        (void)appendTwo(io);
        io.crash(0, [](const std::string& path) { return path.ends_with(".jnl"); });
        reopen();
        const JournalRows actual = checkedTable();
        if (actual != after) {
            EXPECT_EQ(actual, rowsBeforeTheRun());
        }
        if (::testing::Test::HasFailure()) return;
    }
}

TEST_F(JournalShared, AJournalOfARunningRunIsLeftAlone) {
    prepare();
    Database db(disk);
    ASSERT_TRUE(db.use(1, table()).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList(indexes()).ok());
    auto run = std::make_unique<TableRun>(db, dir.string(), "Lopend");
    ASSERT_TRUE(run->began().ok());
    ASSERT_TRUE(a.lockFile().ok());
    ASSERT_TRUE(a.goTo(1).ok());
    ASSERT_TRUE(a.putText("CODE", "Z1").ok());
    ASSERT_TRUE(a.commit().ok());

    EXPECT_TRUE(reopen().empty());  // another workstation opens the tables meanwhile
    ASSERT_TRUE(journalLeft());
    EXPECT_TRUE(run->finish(Status()).ok());
    run.reset();
    (void)db.closeAll();
    JournalRows expected = rowsBeforeTheRun();
    expected[0].code = "Z1";
    EXPECT_EQ(checkedTable(), expected);
    EXPECT_FALSE(journalLeft());
}

// A run that preserves more records than the journal keeps waiting in memory writes them out
// as it goes: a workstation that dies before the end leaves every old record to be put back.
TEST_F(JournalShared, ARunPreservingManyRecordsIsPutBackWholeAfterADeath) {
    prepare();
    {
        Database db(disk);
        ASSERT_TRUE(db.use(1, table(), "", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(indexes()).ok());
        for (int i = 0; i < 30'000; ++i) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", "M" + std::to_string(i)).ok());
        }
    }
    const JournalRows before = checkedTable();
    {
        FaultyIo io;
        io.skipSyncs();
        Database db(io);
        catalogue(db);
        ASSERT_TRUE(db.use(1, table()).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(indexes()).ok());
        TableRun run(db, dir.string(), "Alles hernummeren");
        ASSERT_TRUE(run.began().ok());
        ASSERT_TRUE(a.lockFile().ok());
        std::vector<std::uint32_t> all(a.lastRec());
        std::iota(all.begin(), all.end(), 1u);
        ASSERT_TRUE(run.preserve(a, all).ok());
        for (std::uint32_t r = 1; r <= a.lastRec(); ++r) {
            ASSERT_TRUE(a.goTo(r).ok());
            ASSERT_TRUE(a.putText("NAAM", "Nieuw").ok());
        }
        ASSERT_TRUE(a.commit().ok());
        io.failAt(io.calls() + 1);  // the workstation dies with every change written
    }
    ASSERT_EQ(reopen().size(), 1u);
    EXPECT_EQ(checkedTable(), before);
    EXPECT_FALSE(journalLeft());
}

TEST_F(JournalShared, TwoWorkstationsNeverRollBackOneJournalAtOnce) {
    prepare();
    {
        FaultyIo io;
        ASSERT_FALSE(runWorkload(io, Ending::dieBeforeFinish).status.ok());
    }
    ASSERT_TRUE(journalLeft());
    // While the first rolls back, at the moment it opens the table, a second looks.
    FaultyIo io;
    std::vector<UndoneRun> second;
    bool looked = false;
    io.onCall([&](std::string_view call, const std::string& path) {
        if (looked || call != "open" || std::filesystem::path(path).filename() != "show.dat") return;
        looked = true;
        second = reopen();
    });
    Database db(io);
    catalogue(db);
    const RunRollbacks first = rollBackRuns(db, dir.string());
    ASSERT_TRUE(looked);
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(first.failure.ok());
    EXPECT_EQ(first.undone.size(), 1u);
    EXPECT_EQ(checkedTable(), rowsBeforeTheRun());
    EXPECT_FALSE(journalLeft());
}

// A run for a killed program only (the save of one form) that ends well syncs and renames
// nothing (a failed one syncs what it put back). Its journal
// is made under its own name: another workstation that takes it, still empty, for one left
// behind removes it, and the run makes another and is undone or finished as any run.
TEST_F(JournalShared, ARunForAKilledProgramSyncsNothingAndOutlivesItsEmptyJournalTakenAway) {
    prepare();
    FaultyIo io;
    int syncs = 0, renames = 0, takenAway = 0;
    io.onCall([&](std::string_view call, const std::string& path) {
        syncs += call == "sync";
        renames += call == "rename";
        if (call == "lock" && path.ends_with(".jnl") && takenAway++ == 0) {
            EXPECT_TRUE(reopen().empty());
        }
    });
    Database db(io);
    ASSERT_TRUE(db.use(1, table()).ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList(indexes()).ok());
    for (bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "finished" : "failed");
        syncs = 0;  // a rollback syncs what it put back
        TableRun run(db, dir.string(), "Bewaren", TableRun::Durability::killedProgram);
        ASSERT_TRUE(run.began().ok()) << run.began().message();
        ASSERT_TRUE(a.lockFile().ok());
        ASSERT_TRUE(a.goTo(1).ok());
        ASSERT_TRUE(a.putText("NAAM", "Nieuw").ok());
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.putText("CODE", "B1").ok());
        ASSERT_TRUE(a.commit().ok());
        const Status ended = run.finish(finish ? Status() : Status(TableErrc::ioFailed, "schijf vol"));
        EXPECT_EQ(ended.ok(), finish);
        ASSERT_TRUE(a.unlock().ok());
    }
    (void)db.closeAll();
    EXPECT_GE(takenAway, 2);  // the first journal was taken away, the next ones were made
    EXPECT_EQ(syncs, 0);
    EXPECT_EQ(renames, 0);
    JournalRows expected = rowsBeforeTheRun();
    expected[0].name = "Nieuw";
    expected.push_back({"B1", ""});
    EXPECT_EQ(checkedTable(), expected);
    EXPECT_FALSE(journalLeft());
}

TEST_F(JournalShared, AJournalWithoutAValidHeaderIsRemovedUnread) {
    prepare();
    writeFile(file("0123456789abcdef.jnl"), std::string(200, 'x'));
    writeFile(file("fedcba9876543210.jnn"), "");  // a journal whose making was cut short
    EXPECT_TRUE(reopen().empty());
    EXPECT_FALSE(journalLeft());
    EXPECT_EQ(checkedTable(), rowsBeforeTheRun());
}

// A run that deletes two records and packs the table (the records moved down and the rest cut
// off inside the run), on `io`; what finish() said.
Status deleteAndPack(Database& db, const std::string& folder) {
    TableRun run(db, folder, "Proef inpakken");
    if (!run) return run.began();
    WorkArea& a = db.area(1);
    Status s;
    for (std::uint32_t r : {2u, 4u}) {
        if (s) s = a.goTo(r);
        if (s) s = a.deleteRecord();
    }
    if (s) s = a.pack();
    return run.finish(s);
}

TEST_F(JournalShared, APackInARunKilledAtAnyCallLeavesTheTableBeforeOrPacked) {
    exclusive_ = true;
    JournalRows packed = rowsBeforeTheRun();
    packed.erase(packed.begin() + 3);
    packed.erase(packed.begin() + 1);
    std::uint64_t calls = 0;
    {
        prepare();
        FaultyIo counting;
        counting.skipSyncs();
        Database db(counting);
        ASSERT_TRUE(db.use(1, table(), "", {.exclusive = true}).ok());
        ASSERT_TRUE(db.area(1).setOrderList(indexes()).ok());
        const std::uint64_t before = counting.calls();
        const Status done = deleteAndPack(db, dir.string());
        ASSERT_TRUE(done.ok()) << done.message();
        calls = counting.calls() - before;
    }
    EXPECT_EQ(checkedTable(), packed);
    for (Death death : kDeaths) {
        for (std::uint64_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(calls) + ", death " +
                         std::to_string(static_cast<int>(death)));
            prepare();
            {
                CrashIo io;
                Database db(io);
                ASSERT_TRUE(db.use(1, table(), "", {.exclusive = true}).ok());
                ASSERT_TRUE(db.area(1).setOrderList(indexes()).ok());
                io.failAt(io.calls() + n);
                (void)deleteAndPack(db, dir.string());
                die(io, death, n);
            }
            reopen();
            const JournalRows actual = checkedTable();
            if (actual != packed) {
                EXPECT_EQ(actual, rowsBeforeTheRun());
            }
            EXPECT_EQ(bytesPastTheRecords(), 0u);
            EXPECT_FALSE(journalLeft());
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST_F(JournalShared, ARunThatCutsATableAppendsNothingAfterItAndIsPutBackWhole) {
    prepare();
    Database db(disk);
    ASSERT_TRUE(db.use(1, table(), "", {.exclusive = true}).ok());
    WorkArea& a = db.area(1);
    {
        // Its own record cut off with the others: the rollback leaves none of the run's.
        TableRun run(db, dir.string(), "Proef");
        ASSERT_TRUE(run.began().ok());
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.putText("CODE", "B1").ok());
        ASSERT_TRUE(a.zap().ok());
        EXPECT_FALSE(run.finish(Status(TableErrc::ioFailed, "schijf vol")).ok());
        EXPECT_TRUE(run.undone());
    }
    {
        // Appended after a cut, a record would take the place of one the rollback puts back.
        TableRun run(db, dir.string(), "Proef");
        ASSERT_TRUE(run.began().ok());
        ASSERT_TRUE(a.zap().ok());
        Status appended = a.appendBlank();  // exclusive: written when the area is flushed
        if (appended) appended = a.commit();
        EXPECT_EQ(appended.code(), TableErrc::badStructure);
        EXPECT_FALSE(run.finish(appended).ok());
        EXPECT_TRUE(run.undone());
    }
    (void)db.closeAll();
    EXPECT_EQ(checkedTable(), rowsBeforeTheRun());
    EXPECT_EQ(bytesPastTheRecords(), 0u);
    EXPECT_FALSE(journalLeft());
}

}  // namespace
}  // namespace zandor::testing
