// The entries at one workstation at a time (real program processes on one program folder): a
// second clerk who chooses them is told at once that another has them.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "clerks.hpp"
#include "support/scratch.hpp"

namespace zandor::workstationstest {
namespace {

// The second clerk's "Inschrijvingen" changed nothing for five seconds, while the program
// waited for the entry numbers that the first clerk's workstation holds for as long as he
// stays; then the message came. Now it comes at once, and takes his answer as a box that came
// unasked does.
TEST(EntriesGate, ASecondClerkChoosingTheEntriesIsToldAtOnceThatAnotherHasThem) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("entriesgate");
    prepareFolder(folder);
    Clerk first(folder, "eerste");
    Clerk second(folder, "tweede");
    ASSERT_TRUE(first.start() && first.menu({{"2", "Inschrijvingen"}, {"1", "Invoeren van inschrijvingen"}}))
        << first.trouble();
    ASSERT_TRUE(second.start() && second.menu({{"2", "Inschrijvingen"}})) << second.trouble();

    const auto chosen = Clock::now();
    second.terminal().keys("1");
    const std::string inUse = "Het bestand Invoernummers is in gebruik bij een andere gebruiker";
    ASSERT_TRUE(second.expect(inUse)) << second.trouble();
    const auto toldAfter = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - chosen).count();
    EXPECT_LT(toldAfter, 500) << "told " << toldAfter << " ms after his choice";
    ASSERT_TRUE(second.dismiss(second.terminal().screen()) && second.expect("Proefcatalogus")) << second.trouble();

    // Once the first clerk has left the entries, the second gets in.
    first.terminal().keys("Escape");
    ASSERT_TRUE(first.expect("Proefcatalogus")) << first.trouble();
    second.terminal().keys("1");
    ASSERT_TRUE(second.expect("Invoeren van inschrijvingen")) << second.trouble();
    for (Clerk* clerk : {&first, &second}) {
        clerk->terminal().keys("C-q");
        EXPECT_EQ(clerk->terminal().waitForEnd(30), 0) << clerk->name() << ":\n" << clerk->terminal().screen();
    }
}

}  // namespace
}  // namespace zandor::workstationstest
