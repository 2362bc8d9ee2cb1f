// No box stands while a workstation holds a table (real program processes on one program
// folder): what a step tells comes after it let go, so another clerk's save beside the box is
// stored at once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "clerks.hpp"
#include "support/scratch.hpp"

namespace zandor::workstationstest {
namespace {

// Exhibitor 1's entry in cage 12, deleted.
void deletedEntryWithACage(const std::string& folder) {
    testsupport::Station station(folder, FixedClock(Date::fromYmd(2026, 12, 19), 8 * 3600));
    ASSERT_TRUE(activateShow(station.app, 'A'));
    testsupport::fillShowTable(station.app, kCatArea,
                               {{{"INZCD", PadL("1", 5)}, {"NUMMER", "0001"}, {"SUBSHOWCD", "10"}, {"RASCD", "03  12"},
                                 {"KLEURCD", "03  12"}, {"KLASCD", "03 5"}, {"KOOI", "   12 "}, {"KOOP", "N"}}});
    ASSERT_TRUE(openShowTable(station.app, kCatArea, false, 0).ok());
    WorkArea& cat = station.app.db.area(kCatArea);
    ASSERT_TRUE(cat.goTo(1).ok() && cat.lockRecord(1).ok() && cat.deleteRecord().ok() && cat.commit().ok());
    DBCLOSEALL(station.app);
}

std::string exhibitorName(const std::string& folder, int code) {
    testsupport::Station station(folder);
    if (!activateShow(station.app, 'A') || !openShowTable(station.app, kInzArea, false, 0).ok()) return {};
    WorkArea& inz = station.app.db.area(kInzArea);
    const std::string name = inz.seek(PadL(std::to_string(code), 5)) ? AllTrim(inz.text("NAAM")) : std::string();
    DBCLOSEALL(station.app);
    return name;
}

// While "Kooinummer wordt leeggemaakt." stood on the workstation that undid the deletion, it
// held the exhibitor's record, the sales table and the entry: another clerk saving that
// exhibitor waited 4.5 s without a word, then read that the exhibitors were in use, and nothing
// was stored. The undo now lets go before it tells: the other save is stored at once.
TEST(BoxLocks, BesideTheUndoneDeletionsMessageTheExhibitorIsSavedAtOnce) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("boxlocks");
    prepareFolder(folder);
    deletedEntryWithACage(folder);
    Clerk undoing(folder, "herstel");
    Clerk saving(folder, "inzender");
    ASSERT_TRUE(undoing.start() && undoing.menu({{"2", "Inschrijvingen"}, {"1", "Invoeren van inschrijvingen"}, {"7", "Bladeren in volgorde van inzenderscode"}, {"1", "Code van de inzender"}}))
        << undoing.trouble();
    ProgramTerminal& u = undoing.terminal();
    u.type("1");
    u.keys("Enter");
    ASSERT_TRUE(undoing.expect("Barnevelder")) << undoing.trouble();
    u.keys("DC");
    ASSERT_TRUE(undoing.expect("Verwijdering ongedaan maken?") && undoing.answerBox("J") &&
                undoing.expect("Kooinummer wordt leeggemaakt."))
        << undoing.trouble();

    ASSERT_TRUE(saving.start() && saving.menu({{"1", "Invoeren van inzenders"}, {"1", "Code van de inzender"}}))
        << saving.trouble();
    ProgramTerminal& s = saving.terminal();
    s.type("1");
    s.keys("Enter");
    ASSERT_TRUE(saving.expect("Vast, 1")) << saving.trouble();
    s.keys("C-y");
    s.type("Nieuw, 1");
    const auto asked = Clock::now();
    EXPECT_EQ(trySave(saving, "PageDown", exhibitorFormEmpty), SaveTry::stored) << saving.trouble();
    const auto storedAfter = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked).count();
    EXPECT_LT(storedAfter, 3000) << "stored " << storedAfter << " ms after PgDn";
    EXPECT_TRUE(u.screen().find("Kooinummer wordt leeggemaakt.") != std::string::npos) << u.screen();

    ASSERT_TRUE(undoing.dismiss(u.screen())) << undoing.trouble();
    for (Clerk* clerk : {&undoing, &saving}) {
        clerk->terminal().keys("C-q");
        EXPECT_EQ(clerk->terminal().waitForEnd(30), 0) << clerk->name() << ":\n" << clerk->terminal().screen();
    }
    EXPECT_EQ(exhibitorName(folder, 1), "Nieuw, 1");
}

}  // namespace
}  // namespace zandor::workstationstest
