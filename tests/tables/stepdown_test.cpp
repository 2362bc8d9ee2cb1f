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
    // The step down is the last lock of the table but one after the cut before the table is
    // synced: found in a first pass, failed in the second.
    std::uint64_t stepDownAfterCut = 0;
    for (const bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "the step down fails" : "the calls after the cut");
        SetUp();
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
        std::uint64_t cutAt = 0;
        bool synced = false;
        std::vector<std::uint64_t> locks;
        io.onCall([&](std::string_view call, const std::string& path) {
            if (io.failing()) io.disarm();
            if (call == "truncate" && cutAt == 0) cutAt = io.calls();
            if (cutAt == 0 || synced || failing || path != file("show.dat")) return;
            if (call == "sync") synced = true;
            else if (call == "lock") locks.push_back(io.calls() - cutAt);
            return;
        });
        if (failing) {
            io.onCall([&](std::string_view call, const std::string&) {
                if (io.failing()) io.disarm();
                if (call == "truncate" && cutAt == 0) {
                    cutAt = io.calls();
                    io.failAt(cutAt + stepDownAfterCut + 1);
                }
            });
        }
        const Status ended = run.finish(Status(TableErrc::ioFailed, "schrijven mislukt"));
        io.onCall({});
        if (!failing) {
            // The step down, and one more lock of the table before it is synced.
            ASSERT_GE(locks.size(), 2u);
            stepDownAfterCut = locks[locks.size() - 2];
            EXPECT_TRUE(run.undone());
            continue;
        }
        EXPECT_FALSE(run.undone());
        EXPECT_NE(ended.message().find("vrijgeven voor gedeeld gebruik"), std::string::npos) << ended.message();
        EXPECT_EQ(ended.message().find("De wijzigingen zijn teruggedraaid."), std::string::npos) << ended.message();
    }
}

}  // namespace
}  // namespace zandor::testing
