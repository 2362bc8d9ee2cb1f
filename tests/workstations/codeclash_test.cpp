// Two clerks typing new exhibitors at two workstations (real program processes on one program
// folder), each saving as soon as his record is typed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "clerks.hpp"
#include "support/scratch.hpp"

namespace zandor::workstationstest {
namespace {

// Both empty forms proposed the same code. The clerk who saved second lost the clash and was
// given the next free code, which the other clerk's emptied form proposed as well; the other
// saved it first again while the slower clerk read the save's question, and the slower clerk
// was refused at every try ("Code 22 is zojuist door een ander gebruikt."), his record never
// stored. Now the code a form proposes is held for it: the other form proposes the next one,
// and each clerk's record is stored at his first try under the code his form showed.
TEST(CodeClash, TwoClerksSavingNewExhibitorsAtOnceEachHaveEveryRecordStoredUnderTheCodeShown) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("codeclash");
    prepareFolder(folder);
    Clerk quick(folder, "snel");
    Clerk slow(folder, "traag");
    for (Clerk* clerk : {&quick, &slow}) {
        ASSERT_TRUE(clerk->start() && clerk->menu({{"1", "Invoeren van inzenders"}, {"1", "Code van de inzender"}}))
            << clerk->trouble();
    }
    std::map<std::string, std::string> shownCode;  // name -> the code its form showed

    // The slow clerk types his exhibitor; while he reads the save's question, the quick one
    // saves one.
    const std::string slowName = "Traag, T.";
    shownCode[slowName] = typeExhibitor(slow, slowName, 1);
    ASSERT_FALSE(shownCode[slowName].empty()) << slow.trouble() << slow.terminal().screen();
    int refusals = 0;
    bool slowStored = false;
    for (int round = 1; round <= 4 && !slowStored; ++round) {
        const std::string quickName = "Snel, " + std::to_string(round) + ".";
        const SaveTry slowTry = trySave(slow, "PageDown", exhibitorFormEmpty, [&] {
            shownCode[quickName] = typeExhibitor(quick, quickName, round);
            EXPECT_EQ(trySave(quick, "PageDown", exhibitorFormEmpty), SaveTry::stored) << quick.trouble();
        });
        ASSERT_FALSE(shownCode[quickName].empty()) << quick.trouble();
        ASSERT_NE(slowTry, SaveTry::trouble) << slow.trouble();
        ASSERT_NE(slowTry, SaveTry::toldThenEmptied) << slow.messages().back();
        slowStored = slowTry == SaveTry::stored;
        if (!slowStored) {
            ++refusals;
            // As he found his form again: the code he has now.
            shownCode[slowName] = exhibitorCodeShown(slow.terminal().screen());
        }
    }
    EXPECT_TRUE(slowStored) << "the slow clerk was refused " << refusals << " times, last:\n"
                            << (slow.messages().empty() ? std::string() : slow.messages().back());
    EXPECT_EQ(refusals, 0) << "refused first:\n" << (slow.messages().empty() ? std::string() : slow.messages().front());
    for (Clerk* clerk : {&quick, &slow}) {
        clerk->terminal().keys("C-q");
        EXPECT_EQ(clerk->terminal().waitForEnd(30), 0) << clerk->name() << ":\n" << clerk->terminal().screen();
    }

    // Every exhibitor a clerk saw stored stands once, under the code his form showed.
    testsupport::Station check(folder);
    ASSERT_TRUE(activateShow(check.app, 'A'));
    ASSERT_TRUE(openShowTable(check.app, kInzArea, false, 0).ok());
    std::map<std::string, std::string> stored;  // name -> code
    std::set<std::string> codes;
    for (const std::string& row : testsupport::rows(check.app, kInzArea, {"INZCD", "NAAM"})) {
        const std::string code = AllTrim(row.substr(0, 5));
        EXPECT_TRUE(codes.insert(code).second) << "code " << code << " given twice";
        stored[AllTrim(row.substr(6))] = code;
    }
    for (const auto& [name, code] : shownCode) {
        if (name == slowName && !slowStored) continue;
        EXPECT_EQ(stored[name], code) << name;
    }
}

}  // namespace
}  // namespace zandor::workstationstest
