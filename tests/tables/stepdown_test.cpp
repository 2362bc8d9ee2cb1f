// The rollback of a run that appended to a shared table it had to itself: the table is cut
// back to its count and then stepped down to shared use again.
#include <gtest/gtest.h>

#include "platform/tables/journal.hpp"
#include "platform/tables/tables.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

using StepDown = TableTest;

// A step down that failed was dropped without a word: the rollback said the changes were put
// back while the table stayed held alone. The failure is the rollback's, and finish() says so.
TEST_F(StepDown, AFailedStepDownToSharedUseIsTold) {
    {
        Database made;
        (void)makeTable(made, {{"A1", "Oud"}});
    }
    FaultyIo io;
    Database db(io);
    ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
    TableRun run(db, dir.string(), "Proef toevoegen");
    ASSERT_TRUE(run.began().ok());
    ASSERT_TRUE(a.lockFile().ok());
    ASSERT_TRUE(a.appendBlank().ok());
    ASSERT_TRUE(a.putText("CODE", "B1").ok());
    ASSERT_TRUE(a.commit().ok());
    // The first whole-file lock after the cut is the step down.
    bool cut = false;
    io.onCall([&](std::string_view call, const std::string& path) {
        if (io.failing()) io.disarm();
        if (call == "truncate") cut = true;
        else if (cut && call == "lock" && path.empty()) {
            cut = false;
            io.failAt(io.calls() + 1);
        }
    });
    const Status ended = run.finish(Status(TableErrc::ioFailed, "schrijven mislukt"));
    EXPECT_FALSE(run.undone());
    EXPECT_NE(ended.message().find("vrijgeven voor gedeeld gebruik"), std::string::npos) << ended.message();
    EXPECT_EQ(ended.message().find("De wijzigingen zijn teruggedraaid."), std::string::npos) << ended.message();
}

}  // namespace
}  // namespace zandor::testing
