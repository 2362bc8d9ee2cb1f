// The cage numbering runs against a disk that dies or fails (testsupport::RunTrial): the whole
// show numbered from 5001 (in the standard and in the random order), the late entries, and
// one breed renumbered (standard and random): killed at any call, the entries and the sales
// records hold the old numbers or the new ones, never both, with every index agreeing; a
// write that fails puts every number back at once and says so. A run left half done is
// rolled back when the entry tables are next opened, and the user is told which run that was.
#include "platform/console/scripted_console.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "show/cages/cagenumbering.hpp"
#include "show/cages/cagenumbering_screens.hpp"
#include "show/show_fixture.hpp"
#include "support/runtrial.hpp"

namespace zandor::showtest {
namespace {

using testsupport::RunCase;

// A run of the cage numbering, told as its screen tells it.
RunCase cageRun(const char* name, std::function<Result<CageRun>(App&)> run) {
    return {name,
            {kCatArea, kVrkArea},
            fillForRuns,
            [](App& app) { ASSERT_TRUE(openEntryTables(app).ok()); },
            [run](App& app, RecordingConsole& con) {
                con.keys({Key::Enter, Key::Enter});  // for the messages
                (void)reportRun(app, run(app));
            },
            "De kooinummers zijn niet opgeslagen in het bestand Inschrijvingen"};
}

const WholeNumbering kWhole{.groups = GroupList::parse("01,03"), .first = 5001};

const RunCase kCases[] = {
    cageRun("WholeFrom5001", [](App& app) { return numberAllEntries(app, kWhole); }),
    cageRun("WholeRandomFrom5001",
            [](App& app) {
                app.random = Random(11);  // each trial draws the order the run that ended well drew
                WholeNumbering random = kWhole;
                random.order = CageOrder::random;
                return numberAllEntries(app, random);
            }),
    cageRun("LateEntries", [](App& app) { return numberLateEntries(app, GroupList::parse("01")); }),
    cageRun("OneBreed", [](App& app) { return renumberBreed(app, {.showGroup = " 1", .rascd = "01   7"}); }),
    cageRun("OneBreedRandom",
            [](App& app) {
                app.random = Random(11);
                return renumberBreed(app, {.showGroup = " 1", .rascd = "01   7", .order = CageOrder::random});
            }),
};

class CageRuns : public testsupport::RunTrial {};

TEST_P(CageRuns, KilledAtAnyCallTheTablesHoldTheOldNumbersOrTheNew) { killedAtEveryCall(); }
TEST_P(CageRuns, AFailedWritePutsEveryNumberBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, CageRuns, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// The run left half done is rolled back when the entry tables are next opened, before anything
// reads them, and the user is told (and the error log holds) which run that was.
class RunLeftBehind : public testsupport::RunTrial {};

TEST_P(RunLeftBehind, IsUndoneWhenTheEntryTablesAreOpenedAndTheUserIsTold) {
    const Image before = reopened();
    // Where the journal is cleared at the end of the numbering: two calls before its removal.
    std::uint64_t removal = 0;
    {
        FaultyIo io;
        io.skipSyncs();
        io.onCall([&](std::string_view call, const std::string& path) {
            if (call == "remove" && path.ends_with(".jnl")) removal = io.calls() + 1;
        });
        (void)runOn(io, {});
    }
    ASSERT_GT(removal, 2u);
    restoreShow();
    {
        // The workstation dies there: every entry renumbered, the journal not yet cleared.
        FaultyIo io;
        io.skipSyncs();
        (void)runOn(io, [&io, removal] { io.failAt(removal - 2); });
    }
    ASSERT_TRUE(journalLeft());

    Station ws(folder, disk);
    ws.con.keys({Key::Enter});
    ASSERT_TRUE(openEntryTables(ws.app).ok());
    EXPECT_TRUE(ws.con.showed("De bewerking \"Nummeren standaard (gebruiker 9)\" is niet afgemaakt en is"));
    EXPECT_TRUE(ws.con.showed("Inschrijvingen: 12 records hersteld."));
    EXPECT_TRUE(ws.con.showed("Verkoop: 2 records hersteld."));
    EXPECT_NE(testsupport::readFile(SYSTEMFILE(ws.app, 7)).find("Nummeren standaard (gebruiker 9)"), std::string::npos);
    EXPECT_FALSE(journalLeft());
    DBCLOSEALL(ws.app);
    EXPECT_EQ(reopened(), before);
}

INSTANTIATE_TEST_SUITE_P(Whole, RunLeftBehind, ::testing::Values(kCases[0]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::showtest
