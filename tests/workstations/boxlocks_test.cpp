// No box stands while a workstation holds a table (real program processes on one program
// folder): what a step tells comes after it let go, so another clerk's save beside the box is
// stored at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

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

    const TimedSave saved = renameExhibitorOne(saving);
    EXPECT_EQ(saved.result, SaveTry::stored) << saving.trouble();
    EXPECT_LT(saved.afterMs, 3000) << "stored " << saved.afterMs << " ms after PgDn";
    EXPECT_TRUE(u.screen().find("Kooinummer wordt leeggemaakt.") != std::string::npos) << u.screen();

    ASSERT_TRUE(undoing.dismiss(u.screen())) << undoing.trouble();
    for (Clerk* clerk : {&undoing, &saving}) {
        clerk->terminal().keys("C-q");
        EXPECT_EQ(clerk->terminal().waitForEnd(30), 0) << clerk->name() << ":\n" << clerk->terminal().screen();
    }
    EXPECT_EQ(exhibitorName(folder, 1), "Nieuw, 1");
}

// Honour prize 10 in the base file, judge 1, and entries in cages 12 and 15.
void prizeJudgeAndCages(const std::string& folder) {
    testsupport::Station station(folder, FixedClock(Date::fromYmd(2026, 12, 19), 8 * 3600));
    ASSERT_TRUE(activateShow(station.app, 'A'));
    testsupport::fillShowTable(station.app, kKeurmArea, {{{"KEURMCD", "   1"}, {"NAAM", "Jansen"}, {"PLAATS", "Ede"}}});
    testsupport::fillShowTable(station.app, kEpvArea,
                               {{{"EPCD", "   10 "}, {"NAAM", "Bondsprijs"}, {"MINPRED", "ZG"}, {"GROEPCD", "03"},
                                 {"EPSOORT", "02"}, {"UITKEREN", "N"}, {"GELD", "N"}}});
    std::vector<FieldValues> entries;
    for (const char* cage : {"   12 ", "   15 "})
        entries.push_back({{"INZCD", PadL("1", 5)}, {"SUBSHOWCD", "10"}, {"RASCD", "03  12"}, {"KLEURCD", "03  12"},
                           {"KLASCD", "03 5"}, {"KOOI", cage}, {"KOOP", "N"}});
    testsupport::fillShowTable(station.app, kCatArea, entries);
    DBCLOSEALL(station.app);
}

// The direct entry of honour prizes, at judge 1, its first line ready.
bool directEntry(Clerk& clerk) {
    if (!clerk.start() || !clerk.menu({{"3", "Afwerking keurdag"}, {"3", "Verwerken toegekende prijzen"},
                                       {"3", "Code van de keurmeester"}}))
        return false;
    clerk.terminal().type("1");
    clerk.terminal().keys("Enter");
    return clerk.expect("juiste keurmeester") && clerk.answerAsked("J") && clerk.expect("Ereprijsnummer");
}

// Prize 10 typed for `cage` up to the question of its save.
bool prizeForCage(Clerk& clerk, const std::string& cage) {
    ProgramTerminal& t = clerk.terminal();
    t.type("10");
    t.keys("Enter");
    t.type(cage);
    t.keys("Enter Enter Enter");
    return clerk.expect("juist?");
}

// While "Deze ereprijs is zojuist op een ander werkstation ... ingevoerd" stood, the workstation
// that showed it held the prize: the same prize saved elsewhere for another cage waited 4.5 s,
// then was not stored, the prize in use. The clash is now told once the prize is let go of.
// The test holds the prize as a workstation in the middle of its save does, so that the late
// save waits for it, then stores the award there and lets go: the late save finds it.
TEST(BoxLocks, BesideTheClashOfAnHonourPrizeTheSamePrizeIsSavedForAnotherCageAtOnce) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("boxlocksprize");
    prepareFolder(folder);
    prizeJudgeAndCages(folder);
    Clerk late(folder, "laat");
    Clerk other(folder, "ander");
    ASSERT_TRUE(directEntry(late) && prizeForCage(late, "12")) << late.trouble();
    {
        testsupport::Station saving(folder);
        ASSERT_TRUE(activateShow(saving.app, 'A'));
        for (int n : {kEpvArea, kEpiArea}) ASSERT_TRUE(openShowTable(saving.app, n, false, 0).ok());
        WorkArea& prize = saving.app.db.area(kEpvArea);
        ASSERT_TRUE(prize.goTo(1).ok() && prize.lockRecord(1).ok());  // prize 10, the only one
        // His J, at once: the question goes from the screen only once the save has the prize.
        late.terminal().keys("J");
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));  // the late save waits for the prize
        // The award stored, and the prize let go of with it.
        testsupport::appendRecord(saving.app, kEpiArea,
                                  {{"EPCD", "   10 "}, {"TOEKEN", "J"}, {"KEURMCD", "   1"}, {"KOOI", "   12 "}});
        DBCLOSEALL(saving.app);
    }
    ASSERT_TRUE(late.expect("zojuist op een ander werkstation")) << late.trouble();

    ASSERT_TRUE(directEntry(other) && prizeForCage(other, "15")) << other.trouble();
    const auto answered = Clock::now();
    ASSERT_TRUE(other.answerAsked("J")) << other.trouble();
    std::string screen;
    ASSERT_TRUE(other.terminal().waitUntil([&](const std::string& s) {
        screen = s;
        return boxShown(s) || rowsOf(s)[5].find("10") != std::string::npos;  // told, or the next line
    }, 30)) << other.terminal().screen();
    const auto storedAfter = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - answered).count();
    EXPECT_FALSE(boxShown(screen)) << screen;
    EXPECT_LT(storedAfter, 3000) << "stored " << storedAfter << " ms after J";
    EXPECT_NE(late.terminal().screen().find("zojuist op een ander werkstation"), std::string::npos)
        << late.terminal().screen();

    ASSERT_TRUE(late.dismiss(late.terminal().screen())) << late.trouble();
    for (Clerk* clerk : {&late, &other}) {
        clerk->terminal().keys("C-q");
        EXPECT_EQ(clerk->terminal().waitForEnd(30), 0) << clerk->name() << ":\n" << clerk->terminal().screen();
    }
    testsupport::Station station(folder);
    ASSERT_TRUE(activateShow(station.app, 'A') && openShowTable(station.app, kEpiArea, false, 0).ok());
    WorkArea& epi = station.app.db.area(kEpiArea);
    std::vector<std::string> cages;
    for (Status st = epi.goTop(); st.ok() && !epi.eof(); st = epi.skip(1)) cages.push_back(AllTrim(epi.text("KOOI")));
    DBCLOSEALL(station.app);
    std::sort(cages.begin(), cages.end());
    EXPECT_EQ(cages, (std::vector<std::string>{"12", "15"}));
}

}  // namespace
}  // namespace zandor::workstationstest
