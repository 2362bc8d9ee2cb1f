#pragma once
// Runs of many records on show T tried against a disk that dies or fails (the run journal,
// platform/tables/journal.hpp). A test folder gives its runs as rows of RunCase and derives a
// fixture from RunTrial:
//
//   - killedAtEveryCall(): the Nth call of the run fails, for every N, and the workstation
//     dies there (the program killed, the system keeping its writes; a power cut losing every
//     write not synced; or one losing only the journal's). The save of one form is whole
//     against a power cut under the user's setting against power failure only (ShowRun): the
//     program is killed with the setting off, and the power cut with it on. The show's tables opened again (as
//     a screen opens them: a run left half done is rolled back first) hold the records from
//     before the run or those after it, never both, every index agreeing with its table, and
//     no journal is left. Every later call fails too, so a death after a call that cannot
//     change the disk (a read, a size, a lock, a listing) leaves what the death before that
//     call left: each such disk and way of dying is tried once.
//   - failedWriteIsUndoneAndTold(): the Nth write of the run fails, once, for every N: the run
//     puts every record back at once, and the user is told what was not stored, naming the
//     table; or the run finished all the same.
//   - brokenOffAndChosenAgainEndsAsAWholeRun(): the user breaks the run off with Esc at its
//     Nth look for a key (once a record), for every N: he is told how far it came, or that it
//     was put back, never "Klaar"; and the run chosen again leaves the tables as a whole run
//     leaves them.
//   - fullDiskIsToldInTheUsersWords(): the disk is full from the Nth write of the run on, for
//     every N: the user is told so with the room the run needs, never the run's own files or
//     the machine's paths, and that the tables will be put back later only where the run left
//     its journal for it; the tables are as before the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "support/crashio.hpp"
#include "support/recording_console.hpp"
#include "support/scratch.hpp"
#include "support/tablecheck.hpp"
#include "support/workstation.hpp"

namespace zandor::testsupport {

// One run of many records, as a user starts it.
struct RunCase {
    const char* name;
    // The show tables (their work areas) the run changes: each is compared whole, and each of
    // its indexes is checked against it.
    std::vector<int> tables;
    // Fills show T once, its tables made (every table is closed afterwards).
    std::function<void(App&)> fill;
    // Opens the tables as the screen finds them opened.
    std::function<void(App&)> open;
    // Queues the user's keys and runs the screen. A failure may ask for a key more than the
    // keys given: when they run out, the run ends there.
    std::function<void(App&, RecordingConsole&)> start;
    // What the message of a run that failed says (the table it names included), as the error
    // log holds it.
    std::string notStored;
    // The trials of a run whose kill points are many may be spread over several suites, which
    // ctest runs on several cores at once: this suite tries every `shares`th of them, from
    // number `share` (0-based) on. The trials tried together are the same as in one suite.
    int share = 0;
    int shares = 1;
};

// The run `c` as `shares` cases, one for each share of its trials.
inline RunCase shareOf(RunCase c, int share, int shares) {
    c.share = share;
    c.shares = shares;
    return c;
}

// A failing case shows its name.
inline void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class RunTrial : public ::testing::TestWithParam<RunCase> {
protected:
    // A workstation whose files go through `io`.
    struct Station {
        Station(const std::string& folder, FileIo& io)
            : clock(Date::fromYmd(2026, 12, 16), 10 * 3600),
              app(folder, clock, con, PasswordHashCost::minimum(), &io) {
            workOnShowT(app);
        }
        FixedClock clock;
        RecordingConsole con;
        App app;
    };

    // The records of each table the run changes, as the table holds them (deleted ones with
    // their mark).
    using Image = std::map<int, std::vector<std::string>>;

    void SetUp() override {
        disk.skipSyncs();  // the crash tests model the syncs themselves
        folder = uniqueFolder("runs");
        Station ws(folder, disk);
        show = ws.app.folders.showFolder('T');
        errorLog = SYSTEMFILE(ws.app, 7);
        ASSERT_TRUE(SHOWCREATEDBF(ws.app, kAllShowTables, true, show).ok());
        GetParam().fill(ws.app);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        DBCLOSEALL(ws.app);
        for (const auto& f : std::filesystem::directory_iterator(show)) files[f.path().filename()] = readFile(f.path());
    }

    void restoreShow() {
        std::filesystem::remove_all(show);
        std::filesystem::create_directories(show);
        for (const auto& [name, bytes] : files) writeFile(show + name, bytes);
    }

    // The run on `io`; the calls the run made. `atStart` runs when the tables are open and
    // the run begins, `after` looks at the workstation once the run is over.
    // `escAt`: the look for a key at which the user types Esc (0: none).
    std::uint64_t runOn(FaultyIo& io, const std::function<void()>& atStart,
                        const std::function<void(Station&)>& after = {}, int escAt = 0) {
        Station ws(folder, io);
        ws.con.escAtLook(escAt);
        ws.app.user.m_VeiligAan = againstPowerFailure_ ? "J" : "N";
        GetParam().open(ws.app);
        const std::uint64_t before = io.calls();
        if (atStart) atStart();
        try {
            GetParam().start(ws.app, ws.con);
        } catch (const ScriptExhausted&) {
            // a failure asked for a key more: the run is over
        }
        const std::uint64_t calls = io.calls() - before;
        if (after) after(ws);
        return calls;
    }

    // The tables as a screen opening them finds them (a run left half done is rolled back
    // first, and the user told), every index checked; `told`: whether the user was told.
    Image reopened(bool* told = nullptr) {
        pastRecords_.clear();
        Station ws(folder, disk);
        ws.con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});
        Image image;
        for (int n : GetParam().tables) {
            const Status opened = openShowTable(ws.app, n, false, 5);
            EXPECT_TRUE(opened.ok()) << opened.message();
            WorkArea& area = ws.app.db.area(n);
            image[n] = recordsOf(area);
            EXPECT_EQ(indexDisagreement(area), "");
            if (const std::uint64_t past = bytesPastRecords(area.fileName()); past > 0)
                pastRecords_ += area.fileName() + ": " + std::to_string(past) + " bytes\n";
        }
        if (told) *told = ws.con.showed("is niet afgemaakt en is teruggedraaid");
        return image;
    }

    // A run undone leaves its tables ending at their records: what it appended past the count
    // of a table (killed before the count was written) is cut off with it.
    void expectCutBackToTheirRecords() const {
        EXPECT_EQ(pastRecords_, "") << "other xBase tools read these bytes as records";
    }

    // What the table file holds past its records and end-of-file mark, by its own header
    // (count at offset 4, header length at 8, record length at 10, little-endian).
    static std::uint64_t bytesPastRecords(const std::string& path) {
        const std::string bytes = readFile(path);
        if (bytes.size() < 12) return 0;
        const auto at = [&bytes](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])); };
        const std::uint64_t count = at(4) | at(5) << 8 | at(6) << 16 | at(7) << 24;
        const std::uint64_t end = (at(8) | at(9) << 8) + count * (at(10) | at(11) << 8) + 1;
        return bytes.size() > end ? bytes.size() - end : 0;
    }

    bool journalLeft() const {
        for (const auto& f : std::filesystem::directory_iterator(show))
            if (f.path().extension() == ".jnl" || f.path().extension() == ".jnn") return true;
        return false;
    }

    // The tables before the run and after a run that ended well; the calls of that run, and
    // for each of them whether it can change what the disk holds.
    struct Ends {
        Image before, after;
        std::uint64_t calls = 0, writes = 0;
        std::vector<bool> changes;
    };
    static bool changesDisk(std::string_view call) {
        return call != "read" && call != "size" && call != "lock" && call != "census" && call != "list";
    }
    Ends ends() {
        Ends e;
        e.before = reopened();
        FaultyIo counting;
        counting.skipSyncs();
        bool started = false;
        counting.onCall([&](std::string_view call, const std::string&) {
            if (!started) return;
            e.writes += call == "write";
            e.changes.push_back(changesDisk(call));
        });
        e.calls = runOn(counting, [&started] { started = true; }, [](Station& ws) {
            EXPECT_FALSE(ws.con.showed("teruggedraaid")) << "the run ended well, yet was undone";
        });
        e.after = reopened();
        EXPECT_NE(e.after, e.before) << "the run changed nothing";
        EXPECT_FALSE(journalLeft());
        restoreShow();
        return e;
    }

    void killedAtEveryCall() {
        // The calls of the run with the setting against power failure off (the program killed)
        // and on (the power cuts).
        Ends byDeath[2];
        for (bool on : {false, true}) {
            againstPowerFailure_ = on;
            byDeath[on] = ends();
            ASSERT_EQ(byDeath[on].changes.size(), byDeath[on].calls);
        }
        bool tried[3] = {false, false, false};  // the ways of dying tried on the disk as it is
        const std::uint64_t most = std::max(byDeath[0].calls, byDeath[1].calls);
        std::uint64_t trials = 0;  // of every share
        for (std::uint64_t n = 1; n <= most; ++n) {
            // In turn: the program killed (the system keeps what was written); a power cut
            // losing every unsynced write; one losing only the journal's (the tables written
            // early).
            const int death = static_cast<int>(n % 3);
            againstPowerFailure_ = death != 0;
            const Ends& e = byDeath[againstPowerFailure_];
            if (n > e.calls) continue;
            if (n > 1 && e.changes[n - 2]) tried[0] = tried[1] = tried[2] = false;
            if (tried[death]) continue;
            tried[death] = true;
            if (!ours(trials++)) continue;
            SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(e.calls) + ", death " +
                         std::to_string(death));
            restoreShow();
            beforeEachRun();
            {
                CrashIo io;
                (void)runOn(io, [&io, n] { io.failAt(io.calls() + n); });
                if (death == 0) io.survive();
                if (death == 1) io.crash();
                if (death == 2) io.crash(0, [](const std::string& path) { return path.ends_with(".jnl"); });
            }
            const Image actual = reopened();
            if (actual != e.after) {
                EXPECT_TRUE(actual == e.before) << "neither the records from before nor those after";
            }
            // Undone or finished, every table ends at its records: also one the run cut short.
            expectCutBackToTheirRecords();
            afterDeath(actual == e.after);
            EXPECT_FALSE(journalLeft());
            if (::testing::Test::HasFailure()) return;
        }
        againstPowerFailure_ = false;
    }

    // The records of a table as the outcome of a run is judged: every record, deleted ones with
    // their mark. A run that removes the records it marked once it has finished (a pack after
    // its commit) is judged on the live records.
    virtual std::vector<std::string> recordsOf(WorkArea& area) { return tableImage(area); }

    // For a run that also makes files outside the show's tables: called before each run that
    // dies (to clear what an earlier run made), and once the tables were opened again after
    // it, with whether they hold the records after the run (to check the files go with them).
    virtual void beforeEachRun() {}
    virtual void afterDeath(bool /*recordsAfter*/) {}

    // Whether trial `n` (0-based) of the run is this suite's to try.
    bool ours(std::uint64_t n) const {
        const RunCase& c = GetParam();
        return static_cast<int>(n % static_cast<std::uint64_t>(c.shares)) == c.share;
    }

    void failedWriteIsUndoneAndTold() {
        const Ends e = ends();
        ASSERT_GT(e.writes, 0u);
        for (std::uint64_t k = 1; k <= e.writes; ++k) {
            if (!ours(k - 1)) continue;
            SCOPED_TRACE("failing write " + std::to_string(k) + " of " + std::to_string(e.writes));
            restoreShow();
            FaultyIo io;
            io.skipSyncs();
            std::uint64_t writes = 0;
            bool started = false;
            io.onCall([&](std::string_view call, const std::string&) {
                if (io.failing()) io.disarm();  // a moment's trouble: one call fails
                if (started && call == "write" && ++writes == k) io.failAt(io.calls() + 1);
            });
            const std::size_t logged = readFile(errorLog).size();
            bool said = false, undone = false;
            std::string shown;  // the screens of the run, for a failure
            (void)runOn(io, [&started] { started = true; }, [&](Station& ws) {
                for (const std::string& screen : ws.con.shown()) shown += screen + "\n";
                // The message the user saw, as the error log holds it (in one line).
                const std::string told = readFile(errorLog).substr(logged);
                said = ws.con.showed(" Fout ") && told.find(GetParam().notStored) != std::string::npos;
                // Put back, or a run that could not begin: nothing changed.
                undone = told.find("De wijzigingen zijn teruggedraaid.") != std::string::npos ||
                         told.find("Er is niets gewijzigd.") != std::string::npos;
            });
            EXPECT_FALSE(journalLeft()) << "the run did not put its records back itself";
            bool told = false;
            const Image actual = reopened(&told);
            EXPECT_FALSE(told);
            if (actual != e.after) {
                EXPECT_TRUE(actual == e.before) << "neither the records from before nor those after";
                expectCutBackToTheirRecords();
                EXPECT_TRUE(said) << "the user was not told what was not stored:\n" << shown;
                EXPECT_TRUE(undone) << "the user was not told that the records are as they were";
            }
            if (::testing::Test::HasFailure()) return;
        }
    }

    void brokenOffAndChosenAgainEndsAsAWholeRun() {
        const Ends e = ends();
        const auto run = [this](int escAt, const std::function<void(Station&)>& after) {
            FaultyIo io;
            io.skipSyncs();
            (void)runOn(io, {}, [&](Station& ws) { after(ws); }, escAt);
        };
        int looks = 0;
        run(0, [&looks](Station& ws) { looks = ws.con.looks(); });
        ASSERT_GT(looks, 1) << "the run does not look for Esc as it goes";
        int tried = 0, stopped = 0;
        for (int look = 1; look <= looks; ++look) {
            if (!ours(static_cast<std::uint64_t>(look - 1))) continue;
            SCOPED_TRACE("Esc at look " + std::to_string(look) + " of " + std::to_string(looks));
            restoreShow();
            ++tried;
            std::string shown;
            run(look, [&shown](Station& ws) {
                for (const std::string& screen : ws.con.shown()) shown += screen + "\n";
            });
            EXPECT_FALSE(journalLeft());
            // An Esc after the run had stored all it does (in the document that follows it) stops
            // that document, not the run.
            if (reopened() == e.after) continue;
            ++stopped;
            EXPECT_NE(RecordingConsole::reading(shown).find("Kieshetopnieuw"), std::string::npos)
                << "not told how far it came:\n" << shown;
            // "Klaar" in no box (a form's hint names PgDn "Klaar").
            const auto times = [&shown](std::string_view text) {
                int n = 0;
                for (std::size_t at = shown.find(text); at != std::string::npos; at = shown.find(text, at + 1)) ++n;
                return n;
            };
            EXPECT_EQ(times("Klaar"), times("PgDn=Klaar")) << shown;
            run(0, [](Station&) {});  // chosen again
            EXPECT_EQ(reopened(), e.after) << "chosen again, the run does not end as a whole run";
            if (::testing::Test::HasFailure()) return;
        }
        if (tried > 0) {
            EXPECT_GT(stopped, 0) << "no Esc stopped the run";
        }
    }

    void fullDiskIsToldInTheUsersWords() {
        const Ends e = ends();
        ASSERT_GT(e.writes, 0u);
        for (std::uint64_t k = 1; k <= e.writes; ++k) {
            SCOPED_TRACE("the disk full from write " + std::to_string(k) + " of " + std::to_string(e.writes));
            restoreShow();
            FaultyIo io;
            io.skipSyncs();
            io.failAsFullDisk();
            bool started = false;
            std::uint64_t writes = 0;
            io.onCall([&](std::string_view call, const std::string&) {
                const bool writing = call == "write" || call == "truncate";
                if (io.failing() && !writing) io.disarm();  // reads, locks and removals go on
                if (started && writing && ++writes >= k) io.failAt(io.calls() + 1);
            });
            std::string shown;
            bool left = false;
            (void)runOn(io, [&started] { started = true; }, [&](Station& ws) {
                for (const std::string& screen : ws.con.shown()) shown += screen + "\n";
                left = journalLeft();
            });
            EXPECT_NE(shown.find("chijf van de show is vol"), std::string::npos) << shown;
            for (const char* machine : {".jnl", ".jnn", "/show"}) EXPECT_EQ(shown.find(machine), std::string::npos) << shown;
            // Put back later only where the run left its journal for it.
            EXPECT_EQ(shown.find("teruggedraaid zodra") != std::string::npos, left) << shown;
            // Stored all the same when only what follows the run's end (a change stamp) found
            // the disk full; otherwise nothing is, and the room the run needs is told.
            const Image actual = reopened();
            if (actual != e.after) {
                EXPECT_EQ(actual, e.before);
                EXPECT_NE(shown.find("nodig is ten minste"), std::string::npos) << shown;
            }
            if (::testing::Test::HasFailure()) return;
        }
    }

    PosixIo disk;
    bool againstPowerFailure_ = false;  // the user's setting m_VeiligAan in the runs tried
    std::string folder, show, errorLog;
    std::string pastRecords_;  // what reopened() found past the records of each table
    std::map<std::string, std::string> files;
};

}  // namespace zandor::testsupport
