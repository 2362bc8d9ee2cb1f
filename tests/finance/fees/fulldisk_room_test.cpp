// The room a full disk asks for, tried on a disk of just that much: the fee calculation and the
// posting of a daybook on a show of some size fail on a nearly full disk, say how much room they
// need, and go through once the user has freed that much.
//
// Regression: the message counted only the old images the journal keeps, so the calculation
// that appends a fee record for every exhibitor asked for 1 MB and needed twice that, and a
// posting asked for half the room its mutations and their indexes take.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <string_view>

#include "finance/bookings/bookings.hpp"
#include "finance/finance.hpp"
#include "finance/fees/feecalc.hpp"
#include "finance/posting/posting.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "support/recording_console.hpp"
#include "support/roomio.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {
namespace {

using testsupport::RecordingConsole;

// Appends `count` records to show table n, opened exclusively for the moment.
void appendMany(App& app, int n, int count, const std::function<void(WorkArea&, int)>& fill) {
    ASSERT_TRUE(openShowTable(app, n, true, 0).ok());
    WorkArea& area = app.db.area(n);
    for (int i = 1; i <= count; ++i) {
        ASSERT_TRUE(area.appendBlank().ok());
        fill(area, i);
    }
    ASSERT_TRUE(app.db.closeArea(n).ok());
}

// The records of show table n, counted as a screen opening it finds them.
std::uint32_t recordsOf(App& app, int n) {
    EXPECT_TRUE(openShowTable(app, n, false, 0).ok());
    const std::uint32_t count = app.db.area(n).lastRec();
    app.db.closeQuietly(n);
    return count;
}

struct RoomCase {
    const char* name;
    std::function<void(App&)> fill;  // show T, its tables made and closed
    // Runs the work as the user starts it, answering its messages; whether it was stored.
    std::function<bool(App&, RecordingConsole&)> run;
};
void PrintTo(const RoomCase& c, std::ostream* out) { *out << c.name; }

constexpr int kExhibitors = 8000;
constexpr int kLines = 6000;
const int kDaybook = booking::daybookArea(0);

// A daybook of many lines on one account; MUT empty.
void fillDaybook(App& app) {
    appendMany(app, kRekArea, 9, [](WorkArea& rek, int i) {
        static const char* const numbers[] = {"1000", "8000", "1940", "1941", "1942", "1943", "1944", "1945", "1946"};
        ASSERT_TRUE(rek.putText("REKNR", numbers[i - 1]).ok());
        ASSERT_TRUE(rek.putText("NAAM", "Rekening").ok());
    });
    appendMany(app, kDaybook, kLines, [](WorkArea& line, int i) {
        ASSERT_TRUE(line.putDate("DATUM", Date::fromYmd(2026, 11, 3)).ok());
        ASSERT_TRUE(line.putText("REKNR", "8000").ok());
        ASSERT_TRUE(line.putText("OMSCHR", "Entree " + std::to_string(i)).ok());
        ASSERT_TRUE(line.putNumber("BEDRAG", 5).ok());
        ASSERT_TRUE(line.putText("JOURNAAL", "0").ok());
        ASSERT_TRUE(line.putText("STUKNR", PADLEFT(std::to_string(i % 1000), 3)).ok());
    });
}

// Daybook 0 posted through the menu, with its processing report or without; whether its lines
// are in MUT afterwards.
bool postDaybookZero(App& app, RecordingConsole& con, bool report) {
    con.keysOnlyForWaits();
    con.keys({Key::Enter});  // the backup
    con.type("0");
    con.type(report ? "J" : "N");
    con.keys({Key::Enter});
    con.type("J");
    con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Esc});
    try {
        GRBc(app);
    } catch (const ScriptExhausted&) {
        // a failure asked for a key more: the run is over
        DBCLOSEALL(app);
    }
    return recordsOf(app, kMutArea) == 2 * static_cast<std::uint32_t>(kLines);
}

const RoomCase kRoomCases[] = {
    {"FeeCalculation",
     // Every exhibitor with an entry and no fee record yet: the run appends them all.
     [](App& app) {
         appendMany(app, kInzArea, kExhibitors, [](WorkArea& inz, int e) {
             ASSERT_TRUE(inz.putText("INZCD", PADLEFT(std::to_string(e), 5)).ok());
             ASSERT_TRUE(inz.putText("NAAM", "Inzender " + std::to_string(e)).ok());
             ASSERT_TRUE(inz.putNumber("AANTAL", 1).ok());
         });
     },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::Enter, Key::Enter, Key::Enter});  // the messages
         EXPECT_TRUE(GRBaOpenDbf(app));
         EXPECT_TRUE(openShowTable(app, kCatArea, false, 5, 1).ok());
         FeeCalcSettings settings;
         settings.administration = {true, 2, {Money::cents(150), Money::cents(75), Money::cents(50)}};
         const Result<FeeCalcRun> run = calculateFees(app, settings);
         reportFeeCalc(app, run);
         DBCLOSEALL(app);
         return run.ok() && recordsOf(app, kFinArea) == static_cast<std::uint32_t>(kExhibitors);
     }},
    {"Posting", fillDaybook, [](App& app, RecordingConsole& con) { return postDaybookZero(app, con, false); }},
    // The processing report first, on the same disk: its room and the posting's.
    {"PostingWithItsReport", fillDaybook, [](App& app, RecordingConsole& con) { return postDaybookZero(app, con, true); }},
};

class FullDiskRoom : public ::testing::TestWithParam<RoomCase> {
protected:
    struct Station {
        Station(const std::string& folder, FileIo& io)
            : clock(Date::fromYmd(2026, 12, 16), 10 * 3600), app(folder, clock, con, PasswordHashCost::minimum(), &io) {
            testsupport::workOnShowT(app);
            std::filesystem::create_directories(app.user.m_map_tekst);  // the documents' folder
        }
        FixedClock clock;
        RecordingConsole con;
        App app;
    };

    void SetUp() override {
        folder = testsupport::uniqueFolder("room");
        Station ws(folder, disk);
        show = ws.app.folders.showFolder('T');
        errorLog = SYSTEMFILE(ws.app, 7);
        ASSERT_TRUE(SHOWCREATEDBF(ws.app, kAllShowTables, true, show).ok());
        GetParam().fill(ws.app);
        ASSERT_FALSE(HasFatalFailure());
        DBCLOSEALL(ws.app);
        for (const auto& f : std::filesystem::directory_iterator(show))
            files[f.path().filename()] = testsupport::readFile(f.path());
    }

    void restoreShow() {
        std::filesystem::remove_all(show);
        std::filesystem::create_directories(show);
        for (const auto& [name, bytes] : files) testsupport::writeFile(show + name, bytes);
    }

    // Runs the case on a disk with `room` bytes free: whether it was stored, and what the error
    // log got meanwhile (the messages the user saw, each in one line).
    bool runWith(std::uint64_t room, std::string& told, std::uint64_t* peak = nullptr) {
        testsupport::RoomIo io(room);
        const bool stored = runOn(io, told);
        if (peak) *peak = io.peak();
        return stored;
    }
    // `shown`: the screens the user saw.
    bool runOn(FileIo& io, std::string& told, std::string* shown = nullptr) {
        const std::size_t logged = testsupport::readFile(errorLog).size();
        Station ws(folder, io);
        const bool stored = GetParam().run(ws.app, ws.con);
        told = testsupport::readFile(errorLog).substr(logged);
        if (shown)
            for (const std::string& screen : ws.con.shown()) *shown += screen + "\n";
        return stored;
    }

    PosixIo disk;
    std::string folder, show, errorLog;
    std::map<std::string, std::string> files;
};

// From a disk without room, where the run's journal cannot be made, and from one with a
// little room, where the run stops on its way.
TEST_P(FullDiskRoom, FreeingTheRoomAskedForLetsTheRunThrough) {
    for (const std::uint64_t room : {std::uint64_t{0}, std::uint64_t{64u << 10}}) {
        SCOPED_TRACE("room at first: " + std::to_string(room));
        std::string told, shown;
        {
            testsupport::RoomIo io(room);
            ASSERT_FALSE(runOn(io, told, &shown)) << "the run fitted";
        }
        EXPECT_EQ(shown.find(folder), std::string::npos) << "a machine's path:\n" << shown;
        std::smatch asked;
        ASSERT_TRUE(std::regex_search(told, asked, std::regex("nodig is ten minste ([0-9]+) MB"))) << told;
        const std::uint64_t megabytes = std::stoull(asked[1].str());
        EXPECT_NE(told.find("is vol"), std::string::npos) << told;

        restoreShow();
        std::uint64_t peak = 0;
        EXPECT_TRUE(runWith(megabytes << 20, told, &peak)) << megabytes << " MB asked for:\n" << told;
        // And not much more than it took: the room of what the run removes as it goes (the
        // lines a posting takes out of its daybook) is not counted on.
        EXPECT_LE(megabytes << 20, 3 * peak + (1u << 20)) << "asked for " << megabytes << " MB, took " << peak << " bytes";
        restoreShow();
    }
}

// Regression: the room the message of a full disk said was free was rounded up ("vrij is 1
// MB" with less free) and read before the run had given back what it wrote ("vrij is 9 MB"
// with 12 free after a posting). It is now what is free when the message is shown, rounded
// down.
TEST_P(FullDiskRoom, TheRoomToldFreeIsWhatIsFreeWhenTheMessageShows) {
    std::string told;
    std::uint64_t peak = 0;
    ASSERT_TRUE(runWith(64u << 20, told, &peak)) << told;
    restoreShow();
    // Half of what the run took: it stops on its way, after writing, and gives the room back.
    testsupport::RoomIo io(peak / 2);
    ASSERT_FALSE(runOn(io, told)) << "the run fitted";
    std::smatch free;
    ASSERT_TRUE(std::regex_search(told, free, std::regex("vrij is ([^)]*)\\)"))) << told;
    EXPECT_EQ(free[1].str(), freeMegabytes(io.left())) << told;
}

// Regression: the change stamp that the end of a run writes once its journal is gone (so that
// other workstations drop what they held of the tables) found the disk full and was told as
// "De laatste wijziging is niet opgeslagen ... probeer het opnieuw", though the run was stored,
// which invited a second run.
TEST_P(FullDiskRoom, AChangeStampNotWrittenAfterTheRunIsToldAsStored) {
    FaultyIo io;
    io.skipSyncs();
    io.failAsFullDisk();
    bool journalGone = false, failed = false;
    io.onCall([&](std::string_view call, const std::string& path) {
        if (io.failing()) io.disarm();  // that call only
        if (call == "remove" && path.ends_with(".jnl")) journalGone = true;
        else if (journalGone && !failed && call == "write") {
            io.failAt(io.calls() + 1);
            failed = true;
        }
    });
    std::string told, shown;
    EXPECT_TRUE(runOn(io, told, &shown)) << told;
    ASSERT_TRUE(failed) << "no write after the journal was gone";
    EXPECT_NE(told.find("De wijzigingen zijn opgeslagen."), std::string::npos) << told;
    EXPECT_NE(told.find("alleen het teken voor de andere werkstations"), std::string::npos) << told;
    EXPECT_NE(told.find("Voer de bewerking niet nog eens uit."), std::string::npos) << told;
    for (const char* wrong : {"niet opgeslagen", "probeer het opnieuw"})
        EXPECT_EQ(told.find(wrong), std::string::npos) << wrong << " in: " << told;
    for (const char* machine : {"/show", ".dat"}) EXPECT_EQ(shown.find(machine), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(Runs, FullDiskRoom, ::testing::ValuesIn(kRoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
