// The look past the exhibitors' count in the real program beside real workstations: one that
// enters the exhibitors' menu again and again while two clerks save exhibitors as fast as they
// can, its reads of a file's size slowed as on a network share, and one that stands in the
// browse while another is killed between a new exhibitor's record and its count.
//
// ZANDOR_PASTCOUNT_OPENINGS (default 8, where the program that took a save ended meanwhile
// for one broken off was told so at the first) sets how many times the menu and the form are
// opened at each slowness; tools/soak opens them 300 times.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "clerks.hpp"
#include "platform/tables/journal.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "support/scratch.hpp"
#include "support/tablecheck.hpp"

namespace zandor::workstationstest {
namespace {

// What the exhibitors' table holds once every program has ended: each name with how often it
// stands, each code likewise, and whether its indexes agree with it.
struct ExhibitorsStored {
    std::map<std::string, int> names;
    std::map<std::string, int> codes;
    std::string indexDisagreement;
};
ExhibitorsStored exhibitorsIn(const std::string& folder) {
    testsupport::Station check(folder);
    EXPECT_TRUE(activateShow(check.app, 'A'));
    EXPECT_TRUE(openShowTable(check.app, kInzArea, false, 0).ok());
    ExhibitorsStored stored;
    stored.indexDisagreement = testsupport::indexDisagreement(check.app.db.area(kInzArea));
    for (const std::string& row : testsupport::rows(check.app, kInzArea, {"INZCD", "NAAM"})) {
        ++stored.codes[AllTrim(row.substr(0, 5))];
        ++stored.names[AllTrim(row.substr(6))];
    }
    return stored;
}

class PastTheCount : public ::testing::TestWithParam<int> {};

// Regression: a third workstation entering the exhibitors' menu beside two clerks who saved
// exhibitors as fast as they could was told at 2 of 64 openings, with its reads of the file's
// size slowed by 30 ms, that another program's writing had broken off and to have the count
// repaired: a save that wrote its record and its count and let go while the look past the
// count read the file was taken for one broken off. Its menu and form now open without a
// word about the count, and every exhibitor the clerks saw confirmed is stored once.
TEST_P(PastTheCount, TheExhibitorsMenuAndFormBesideTwoClerksSavingTellNoCountWhenTheDiskIsSlow) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("pastcount");
    prepareFolder(folder);
    const int openings = fromEnvironment("ZANDOR_PASTCOUNT_OPENINGS", 8);
    Clerk opener(folder, "opener", testsupport::withSizeReadsSlowed(GetParam()));
    ASSERT_TRUE(opener.start()) << opener.trouble();
    ProgramTerminal& t = opener.terminal();

    std::atomic<bool> opening{true};
    std::mutex mutex;
    std::vector<std::string> confirmed;
    std::vector<std::unique_ptr<Clerk>> savers;
    std::vector<std::thread> saving;
    for (const char* name : {"inz1", "inz2"}) {
        savers.push_back(std::make_unique<Clerk>(folder, name));
        saving.emplace_back([&, clerk = savers.back().get()] {
            addExhibitors(*clerk, "Buur, ", [&] { return opening.load(); }, [&](const std::string& saved) {
                std::lock_guard<std::mutex> lock(mutex);
                confirmed.push_back(saved);
            });
        });
    }
    std::string told;  // a box the opener met
    int opened = 0;
    for (; opened < openings && told.empty() && opener.trouble().empty(); ++opened) {
        std::string screen;
        t.keys("1");  // the menu opens the exhibitors' tables
        if (!t.waitUntil([&](const std::string& s) {
                screen = s;
                return toldABox(s) || s.find("Invoeren van inzenders") != std::string::npos;
            }, 60)) {
            opener.fail("the exhibitors' menu did not open");
            break;
        }
        if (toldABox(screen)) told = boxText(screen);
        if (!told.empty()) break;
        t.keys("1");  // the form, with the next free code
        if (!t.waitUntil([&](const std::string& s) {
                screen = s;
                return toldABox(s) || !exhibitorCodeShown(s).empty();
            }, 60)) {
            opener.fail("the form proposed no code");
            break;
        }
        if (toldABox(screen)) told = boxText(screen);
        if (!told.empty()) break;
        t.keys("Escape");
        if (!opener.expect("Invoeren van inzenders", 60)) break;
        t.keys("Escape");
        if (!opener.expect("Hoofdmenu", 60)) break;
    }
    opening = false;
    for (std::thread& thread : saving) thread.join();
    EXPECT_TRUE(told.empty()) << "at opening " << opened + 1 << ":\n" << told;
    EXPECT_EQ(opened, openings) << opener.trouble() << t.screen();
    for (Clerk* clerk : {&opener, savers[0].get(), savers[1].get()}) {
        clerk->terminal().keys("C-q");
        EXPECT_EQ(clerk->terminal().waitForEnd(30), 0) << clerk->name() << ":\n" << clerk->terminal().screen();
        EXPECT_EQ(clerk->trouble(), "");
    }
    std::cout << "Openings at " << GetParam() << " ms a size read: " << opened << ", exhibitors saved beside them: "
              << confirmed.size() << std::endl;

    EXPECT_FALSE(confirmed.empty());
    const ExhibitorsStored stored = exhibitorsIn(folder);
    EXPECT_EQ(stored.indexDisagreement, "");
    for (const std::string& name : confirmed) {
        const auto found = stored.names.find(name);
        EXPECT_EQ(found == stored.names.end() ? 0 : found->second, 1) << name;
    }
    for (const auto& [code, times] : stored.codes) EXPECT_EQ(times, 1) << "code " << code;
}

INSTANTIATE_TEST_SUITE_P(SizeReadsSlowed, PastTheCount, ::testing::Values(30, 100),
                         [](const auto& info) { return "By" + std::to_string(info.param) + "ms"; });

// Regression: workstation A was killed between a new exhibitor's record and its count while B
// stood in the exhibitors' browse. B's End was told in a box "Fout" that another program's
// writing had broken off and to have the count repaired, and the browse closed (3 of 3 tries).
// End and a look-up of that exhibitor's code now pass over his record without a word of
// another program or the count's repair, and B's next opening undoes the save, telling it as
// it always did: the table is whole.
TEST(PastTheCountBesideAKill, ASaveKilledBeforeItsCountIsUndoneAtTheNextOpeningOfAClerkInTheBrowse) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("pastcountkill");
    prepareFolder(folder);
    Clerk b(folder, "b");
    ASSERT_TRUE(b.start()) << b.trouble();
    ASSERT_TRUE(b.menu({{"1", "Invoeren van inzenders"}, {"2", "In volgorde van code"}, {"1", "selectie"}})) << b.trouble();
    ASSERT_TRUE(b.answerAsked("N") && b.expect("Code van de inzender:")) << b.trouble();
    ProgramTerminal& browse = b.terminal();
    browse.keys("Enter");  // from the first code
    ASSERT_TRUE(b.expect("Vast, 1")) << b.trouble();

    // Killed as the save's journal would mark its record written: before its count.
    Clerk a(folder, "a", testsupport::killedAtTheJournalsMark());
    ASSERT_TRUE(a.start() && a.menu({{"1", "Invoeren van inzenders"}, {"1", "Code van de inzender"}})) << a.trouble();
    const std::string code = typeExhibitor(a, "Weg, W.", 1);
    ASSERT_FALSE(code.empty()) << a.trouble();
    a.terminal().keys("PageDown");
    ASSERT_TRUE(a.expect("juist?")) << a.trouble();
    a.terminal().keys("J");
    ASSERT_NE(a.terminal().waitForEnd(30), -1) << a.terminal().screen();
    {
        // Killed so: his record in the file, past the count.
        const std::string table = INLEZENFILE(testsupport::Station(folder).app.folders.showFolder('A') + schemaFileName(kInzArea));
        const auto le = [&](std::size_t at, int n) {
            std::size_t v = 0;
            for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(table[at + static_cast<std::size_t>(i)]);
            return v;
        };
        ASSERT_EQ(le(4, 4), static_cast<std::size_t>(kSeededExhibitors));
        ASSERT_EQ(table.size(), le(8, 2) + (kSeededExhibitors + 1) * le(10, 2) + 1);
    }

    const auto noWordOfAnotherProgram = [&](const std::string& step) {
        const std::string screen = browse.screen();
        EXPECT_EQ(screen.find("ander programma"), std::string::npos) << step << ":\n" << screen;
        EXPECT_EQ(screen.find("Telling in de kop"), std::string::npos) << step << ":\n" << screen;
        EXPECT_FALSE(boxShown(screen)) << step << ":\n" << screen;
    };
    browse.keys("End");
    ASSERT_TRUE(b.expect("Vast, " + std::to_string(kSeededExhibitors))) << b.trouble();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // time for a box to come
    noWordOfAnotherProgram("End");
    browse.keys("Escape");
    ASSERT_TRUE(b.expect("Code van de inzender:")) << b.trouble();
    browse.type(code);
    browse.keys("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    noWordOfAnotherProgram("the look-up of " + code);
    for (const char* back : {"Code van de inzender:", "In volgorde van code", "Invoeren van inzenders", "Hoofdmenu"}) {
        browse.keys("Escape");
        ASSERT_TRUE(b.expect(back)) << b.trouble();
    }
    browse.keys("1");  // the next opening
    std::string screen;
    ASSERT_TRUE(browse.waitUntil([&](const std::string& s) {
        screen = s;
        return s.find("Attentie") != std::string::npos || s.find("Invoeren van inzenders") != std::string::npos;
    })) << browse.screen();
    EXPECT_NE(boxWords(screen).find("Inzenders: 1 toegevoegd record verwijderd."), std::string::npos) << screen;
    ASSERT_TRUE(b.dismiss(screen) && b.expect("Invoeren van inzenders")) << b.trouble();
    browse.keys("C-q");
    EXPECT_EQ(browse.waitForEnd(30), 0) << browse.screen();

    // Undone by B, not by the look below (an opening rolls back what runs left).
    for (const auto& e : std::filesystem::directory_iterator(testsupport::Station(folder).app.folders.showFolder('A')))
        EXPECT_FALSE(isRunJournal(e.path().filename().string())) << e.path();
    const ExhibitorsStored stored = exhibitorsIn(folder);
    EXPECT_EQ(stored.indexDisagreement, "");
    EXPECT_EQ(stored.names.size(), static_cast<std::size_t>(kSeededExhibitors));
    EXPECT_EQ(stored.names.count("Weg, W."), 0u);
}

}  // namespace
}  // namespace zandor::workstationstest
