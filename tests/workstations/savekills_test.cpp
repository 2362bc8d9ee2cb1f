// A workstation killed in the save of a new exhibitor, at one of its writes, beside a clerk who
// stands in the exhibitors' menu: the real program in terminals of their own, the killed one
// through the door to the disk that dies at the write the test names.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "clerks.hpp"
#include "platform/tables/journal.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "support/scratch.hpp"
#include "support/tablecheck.hpp"

namespace zandor::workstationstest {
namespace {

// The exhibitors' records once every program has ended (deletion byte, then the fields), and
// whether the table's indexes agree with them and no bytes follow its records.
struct Exhibitors {
    std::vector<std::string> records;
    std::string indexDisagreement;
    bool endsAtItsRecords = false;
};
Exhibitors exhibitorsOf(const std::string& folder) {
    testsupport::Station check(folder);
    EXPECT_TRUE(activateShow(check.app, 'A'));
    EXPECT_TRUE(openShowTable(check.app, kInzArea, false, 0).ok());
    WorkArea& inz = check.app.db.area(kInzArea);
    Exhibitors e{testsupport::tableImage(inz), testsupport::indexDisagreement(inz),
                 inz.recordsInFile().valueOr(0) == inz.lastRec()};
    return e;
}

bool journalLeft(const std::string& folder) {
    for (const auto& e : std::filesystem::directory_iterator(testsupport::Station(folder).app.folders.showFolder('A')))
        if (isRunJournal(e.path().filename().string())) return true;
    return false;
}

// Whether the screen names damage, a re-index, a backup, another program or the count's repair.
std::string wordOfDamage(const std::string& screen) {
    for (const char* word : {"is beschadigd", "Herindexeer", "backup", "ander programma", "Telling in de kop"})
        if (screen.find(word) != std::string::npos) return word;
    return {};
}

// Clerk A saves the exhibitor "Weg, W." under the code his form proposes, and his program dies
// at the write its door names, while clerk B stands in the exhibitors' menu. The code A's form
// proposed.
std::string killedBesideB(Clerk& a, Clerk& b) {
    if (!b.start() || !b.menu({{"1", "Invoeren van inzenders"}})) return {};
    if (!a.start() || !a.menu({{"1", "Invoeren van inzenders"}, {"1", "Code van de inzender"}})) return {};
    const std::string code = typeExhibitor(a, "Weg, W.", 1);
    if (code.empty()) return {};
    a.terminal().keys("PageDown");
    if (!a.expect("juist?")) return {};
    a.terminal().keys("J");
    if (a.terminal().waitForEnd(30) == -1) return (void)a.fail("not killed"), std::string();
    return code;
}

// B's form for a new exhibitor, opened after A's death: the code it proposes, "" when none
// (the screen then in `screen`).
std::string proposedToB(Clerk& b, std::string& screen) {
    b.terminal().keys("1");
    if (!b.terminal().waitUntil([&](const std::string& s) {
            screen = s;
            return toldABox(s) || !exhibitorCodeShown(s).empty();
        }, 30))
        return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a box to come
    screen = b.terminal().screen();
    return toldABox(screen) ? std::string() : exhibitorCodeShown(screen);
}

// B leaves the form and the menu, opens the exhibitors' menu again (the next opening) and ends
// his program; what the opening showed.
std::string nextOpeningOfB(Clerk& b) {
    ProgramTerminal& t = b.terminal();
    for (const char* back : {"Invoeren van inzenders", "Hoofdmenu"}) {
        t.keys("Escape");
        if (!b.expect(back)) return {};
    }
    t.keys("1");
    std::string screen;
    if (!t.waitUntil([&](const std::string& s) {
            screen = s;
            return toldABox(s) || s.find("Invoeren van inzenders") != std::string::npos;
        }))
        return {};
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    screen = t.screen();
    if (toldABox(screen) && !b.dismiss(screen)) return {};
    t.keys("C-q");
    EXPECT_EQ(t.waitForEnd(30), 0) << t.screen();
    return screen;
}

class ASaveKilledInItsKeys : public ::testing::TestWithParam<std::pair<const char*, testsupport::ProgramCommand>> {};

// Regression: an exhibitor's save writes its index entries before its record. Killed (kill -9)
// after its first index entry, or just before its record, the next clerk who opened the
// exhibitors' form was told in a box "Fout" that an index of Inzenders was damaged, to
// re-index and else to put the last backup back, and no code was proposed. B's form now
// proposes A's code, no word names damage, a re-index or a backup, and B's next opening undoes
// A's save without a word: the table and its indexes as before it.
TEST_P(ASaveKilledInItsKeys, TheNextFormProposesACodeAndTheNextOpeningUndoesTheSave) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("savekeys");
    prepareFolder(folder);
    const Exhibitors before = exhibitorsOf(folder);
    Clerk b(folder, "b");
    Clerk a(folder, "a", GetParam().second);
    const std::string code = killedBesideB(a, b);
    ASSERT_FALSE(code.empty()) << a.trouble() << b.trouble();
    EXPECT_TRUE(journalLeft(folder)) << "not killed in the save";

    std::string screen;
    EXPECT_EQ(proposedToB(b, screen), code) << screen;
    EXPECT_EQ(wordOfDamage(screen), "") << screen;
    const std::string opened = nextOpeningOfB(b);
    EXPECT_EQ(wordOfDamage(opened), "") << opened;
    EXPECT_FALSE(toldABox(opened)) << "nothing of the record was written:\n" << opened;
    EXPECT_EQ(b.trouble(), "");

    EXPECT_FALSE(journalLeft(folder));
    const Exhibitors after = exhibitorsOf(folder);
    EXPECT_EQ(after.records, before.records);
    EXPECT_EQ(after.indexDisagreement, "");
    EXPECT_TRUE(after.endsAtItsRecords);
}

INSTANTIATE_TEST_SUITE_P(Kills, ASaveKilledInItsKeys,
                         ::testing::Values(std::pair{"AfterItsFirstIndexEntry", testsupport::killedAtIndexWrite(2)},
                                           std::pair{"JustBeforeItsRecord",
                                                     testsupport::killedAtARecordOf(schemaFileName(kInzArea))}),
                         [](const auto& info) { return std::string(info.param.first); });

// Regression: killed after its count, before its journal's end, the exhibitor stood in the
// table; a colleague who changed him and saved got the undo of the save, then "Deze inzender is
// zojuist door een ander verwijderd en is niet bewaard", and a blank deleted record stayed
// counted, after the next opening too. Every record of the save was written then: the save is
// kept whole. B's change of that exhibitor is stored, and after the next opening every record
// counted is a live exhibitor of his own code.
TEST(ASaveKilledAfterItsCount, IsKeptWholeAndAColleaguesChangeOfTheExhibitorIsStored) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("savecount");
    prepareFolder(folder);
    const Exhibitors before = exhibitorsOf(folder);
    Clerk b(folder, "b");
    Clerk a(folder, "a", testsupport::killedAtTheJournalsEnd());
    const std::string code = killedBesideB(a, b);
    ASSERT_FALSE(code.empty()) << a.trouble() << b.trouble();
    EXPECT_TRUE(journalLeft(folder)) << "not killed before the journal's end";

    std::string screen;
    EXPECT_EQ(proposedToB(b, screen), std::to_string(std::stoi(code) + 1)) << "A's exhibitor is counted:\n" << screen;
    ProgramTerminal& t = b.terminal();
    t.keys("C-y");
    t.type(code);
    t.keys("Enter");
    ASSERT_TRUE(b.expect("Weg, W.")) << b.trouble();
    t.keys("C-y");
    t.type("Veranderd, V.");
    EXPECT_EQ(trySave(b, "PageDown", exhibitorFormEmpty), SaveTry::stored) << b.trouble() << "\n"
                                                                           << (b.messages().empty() ? "" : b.messages().back());
    for (const std::string& told : b.messages()) EXPECT_EQ(told.find("verwijderd"), std::string::npos) << told;
    const std::string opened = nextOpeningOfB(b);
    EXPECT_FALSE(toldABox(opened)) << opened;
    EXPECT_EQ(b.trouble(), "");

    EXPECT_FALSE(journalLeft(folder));
    const Exhibitors after = exhibitorsOf(folder);
    ASSERT_EQ(after.records.size(), before.records.size() + 1);
    EXPECT_EQ(std::vector<std::string>(after.records.begin(), after.records.end() - 1), before.records);
    const std::string& kept = after.records.back();
    EXPECT_EQ(kept[0], ' ') << "deleted";
    EXPECT_NE(kept.find("Veranderd, V."), std::string::npos) << kept;
    EXPECT_EQ(AllTrim(kept.substr(1, 5)), code) << kept;
    EXPECT_EQ(after.indexDisagreement, "");
    EXPECT_TRUE(after.endsAtItsRecords);
}

}  // namespace
}  // namespace zandor::workstationstest
