// A repair killed half-way (the entry counts, the sale numbering, the count of a table another
// program left half-written): the disk dies at a chosen write of the repair (its first, one in
// the middle, its last), the program with it. The show opened again on a new workstation is
// put back from the repair's snapshot, the user told, and the show's folder holds every file
// byte for byte as before the repair, each index agreeing with its table.
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "administration/administration.hpp"
#include "otherappends.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup/startup_fixture.hpp"
#include "support/crashio.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"
#include "support/tablecheck.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

// A workstation on show A whose files go through `io`, with a console that records what it
// showed.
struct KilledStation {
    KilledStation(const std::string& folder, FileIo& io)
        : app(folder, clock, con, PasswordHashCost::minimum(), &io) {
        activateShow(app, 'A');
        app.session.nUserNummer = 9;
        app.session.cUserNummer = "9";
        con.keysOnlyForWaits();
    }
    FixedClock clock;
    testsupport::RecordingConsole con;
    App app;
};

// One repair as the administrator starts it: its keys (texts typed, "\r" for Enter) and the
// screen; the tables it changes.
struct RepairCase {
    const char* name;
    const char* keys;
    void (*repair)(App&);
    std::vector<int> tables;
    const char* undone;  // the repair as the workstation that puts the show back names it
    void (*prepare)(App&) = nullptr;  // the show made ready for the repair, after the records
};

// Two exhibitors appended by another xBase tool that died before it wrote their count.
void exhibitorsPastTheCount(App& app) {
    ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(
        app, {{{"INZCD", "  104"}, {"NAAM", "Maes"}, {"LAND", "B"}, {"POSTCD", "9000"}},
              {{"INZCD", "  105"}, {"NAAM", "Peeters"}, {"LAND", "B"}, {"POSTCD", "2000"}}}));
}

// Three, the second of them with a date that cannot be read.
void exhibitorsPastTheCountOneUnreadable(App& app) {
    ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(
        app, {{{"INZCD", "  104"}, {"NAAM", "Maes"}, {"LAND", "B"}, {"POSTCD", "9000"}},
              {{"INZCD", "  105"}, {"NAAM", "Peeters"}, {"DATUMGEB", "1970AB01"}},
              {{"INZCD", "  106"}, {"NAAM", "Claes"}, {"LAND", "B"}, {"POSTCD", "2000"}}}));
}

void PrintTo(const RepairCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kCountOfExhibitors = "Het herstellen van de telling van Inzenders";

const RepairCase kKilledRepairs[] = {
    // The questions, the gate, the exhibitor made for an entry without one, "Klaar.".
    {"EntryCounts", "JJgeheim\r\r\r", syszaba, {kInzArea}, "Het opbouwen van de aantallen per diergroep"},
    // No cage numbers given yet, the question, the gate, "Klaar!".
    {"SaleNumbering", "\rJgeheim\r\r", syszabb, {kVrkArea}, "Het opbouwen van het verkoopbestand"},
    // The gate, the records past the count taken in or left out, "Klaar.".
    {"CountTakenIn", "geheim\rJ\r", syszac, {kInzArea}, kCountOfExhibitors, exhibitorsPastTheCount},
    {"CountLeftOut", "geheim\rNJJ\r", syszac, {kInzArea}, kCountOfExhibitors, exhibitorsPastTheCount},
    // The readable ones taken in, the unreadable one left out on his word: the one after it
    // moves into its place.
    {"CountTakenInButTheUnreadable", "geheim\rJJ\r", syszac, {kInzArea}, kCountOfExhibitors,
     exhibitorsPastTheCountOneUnreadable},
};

class KilledRepair : public ShowFixture, public ::testing::WithParamInterface<RepairCase> {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        add(kInzArea, {{"INZCD", "  101"}, {"NAAM", "Jansen"}, {"INVOER7", "5"}, {"AANTAL", "9"}});
        add(kInzArea, {{"INZCD", "  102"}, {"NAAM", "Pietersen"}}, true);
        const char* entries[][5] = {{"0001", "  101", "020001", "  120 ", "0001"},
                                    {"0002", "  101", "020002", "   45 ", "0001"},
                                    {"0003", "  101", "150001", "  300 ", "0001"},
                                    {"0004", "  102", "030001", "   12 ", ""},
                                    {"0005", "  103", "030002", "   13 ", ""},
                                    {"0006", "  101", "040001", "   14 ", ""}};
        for (const auto& e : entries)
            add(kCatArea, {{"NUMMER", e[0]}, {"INZCD", e[1]}, {"RASCD", e[2]}, {"KOOI", e[3]},
                           {"KOOP", std::string(e[0]) == "0006" ? "N" : "J"}, {"SAMEN", e[4]}});
        add(kVrkArea, {{"SAMEN", "0001"}, {"SAMEN1", "0001"}, {"KOOI1", "  120 "}, {"SAMEN2", "0003"},
                       {"KOOI2", "  300 "}, {"KOOI", "  120 "}, {"VERKOCHT", "J"}});
        add(kVrkArea, {{"SAMEN", "0006"}, {"SAMEN1", "0006"}, {"KOOI", "   14 "}});
        if (GetParam().prepare) GetParam().prepare(app());
        show = app().folders.cMapDataShow;
        before = folderBytes();
    }

    // Appends a record to show table `table`; `deleted` marks it as deleted.
    void add(int table, const testsupport::FieldValues& fields, bool deleted = false) {
        ASSERT_TRUE(openShowTable(app(), table, true, 0).ok());
        WorkArea& area = app().db.area(table);
        ASSERT_TRUE(area.goTo(testsupport::appendRecord(app(), table, fields)).ok());
        if (deleted) {
            ASSERT_TRUE(area.deleteRecord().ok());
        }
        ASSERT_TRUE(app().db.closeAll().ok());
    }

    std::map<std::string, std::string> folderBytes() {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(show))
            files[e.path().filename().string()] = testsupport::readFile(e.path().string());
        return files;
    }
    void restoreShow() {
        fs::remove_all(show);
        fs::create_directories(show);
        for (const auto& [name, bytes] : before) testsupport::writeFile(show + name, bytes);
    }

    // The repair on `io`, its keys queued; `atStart` runs just before the screen.
    void runOn(FileIo& io, const std::function<void(KilledStation&)>& atStart) {
        KilledStation ws(folder, io);
        for (char c : std::string(GetParam().keys)) {
            if (c == '\r') ws.con.keys({Key::Enter});
            else ws.con.type(std::string(1, c));
        }
        atStart(ws);
        try {
            GetParam().repair(ws.app);
        } catch (const ScriptExhausted&) {
            // a failure asked for a key more: the program ends there
        }
    }

    // The writes to the show's files of a repair that ends well, between its snapshot and the
    // snapshot's removal: the numbers of those calls, counted from the start of the screen.
    std::vector<std::uint64_t> repairWrites() {
        FaultyIo counting;
        counting.skipSyncs();
        std::uint64_t start = 0;
        bool snapshot = false;
        std::vector<std::uint64_t> writes;
        counting.onCall([&](std::string_view call, const std::string& path) {
            if (call == "rename" && path.ends_with("momentopname.zsm")) snapshot = true;
            if (call == "remove" && path.ends_with("momentopname.zsm")) snapshot = false;
            if (snapshot && call == "write" && path.starts_with(show) && path.find(".zs") == std::string::npos)
                writes.push_back(counting.calls() + 1 - start);
        });
        runOn(counting, [&](KilledStation&) { start = counting.calls(); });
        EXPECT_NE(folderBytes(), before) << "the repair changed nothing";
        restoreShow();
        return writes;
    }

    std::string show;
    std::map<std::string, std::string> before;
};

TEST_P(KilledRepair, TheShowOpenedAgainIsPutBackByteForByte) {
    const std::vector<std::uint64_t> writes = repairWrites();
    ASSERT_GE(writes.size(), 3u);
    const std::uint64_t chosen[] = {writes.front(), writes[writes.size() / 2], writes.back()};
    for (std::size_t k = 0; k < std::size(chosen); ++k) {
        // In turn: the program killed (the system keeps what was written), and a power cut
        // losing every write not synced.
        const bool powerCut = k % 2 == 1;
        SCOPED_TRACE("killed at call " + std::to_string(chosen[k]) + (powerCut ? ", power cut" : ""));
        restoreShow();
        {
            testsupport::CrashIo io;
            runOn(io, [&](KilledStation&) { io.failAt(io.calls() + chosen[k]); });
            ASSERT_TRUE(io.failing()) << "the repair ended before the chosen call";
            if (powerCut) io.crash();
            else io.survive();
        }
        ASSERT_NE(folderBytes(), before) << "the killed repair left no snapshot to put back";
        Station reopened{folder};
        reopened.keys({Key::Enter, Key::Enter});
        activateShow(reopened.app, 'A');
        // The box names the repair that was undone, and who ran it.
        EXPECT_TRUE(reopened.saw(std::string(GetParam().undone) + " (gebruiker 9)")) << reopened.lastSeen();
        EXPECT_TRUE(reopened.saw("De show is teruggezet zoals")) << reopened.lastSeen();
        for (int n : GetParam().tables) {
            const Status reopenedTable = openShowTable(reopened.app, n, false, 0);
            if (GetParam().prepare == exhibitorsPastTheCount ||
                GetParam().prepare == exhibitorsPastTheCountOneUnreadable) {
                // Put back as it was: still counting too few, every record past the count kept.
                EXPECT_EQ(reopenedTable.code(), TableErrc::countBehind) << reopenedTable.message();
                DBCLOSEALL(reopened.app);
                continue;
            }
            ASSERT_TRUE(reopenedTable.ok()) << reopenedTable.message();
            EXPECT_EQ(testsupport::indexDisagreement(reopened.app.db.area(n)), "");
            ASSERT_TRUE(reopened.app.db.closeAll().ok());
        }
        EXPECT_EQ(folderBytes(), before);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Repairs, KilledRepair, ::testing::ValuesIn(kKilledRepairs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
