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
    // synced: found in a first pass, failed in the second. Locks are counted by their order
    // (how often the list of the system's locks is read depends on the machine's load).
    std::size_t stepDown = 0;  // which lock of the table after the cut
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
        bool cut = false;
        bool synced = false;
        std::size_t locks = 0;  // of the table after the cut, before it is synced
        io.onCall([&](std::string_view call, const std::string& path) {
            if (io.failing()) io.disarm();
            if (call == "truncate") cut = true;
            if (!cut || synced || path != file("show.dat")) return;
            if (call == "sync") synced = true;
            if (call != "lock") return;
            if (++locks == stepDown && failing) io.failAt(io.calls() + 1);  // this call
        });
        const Status ended = run.finish(Status(TableErrc::ioFailed, "schrijven mislukt"));
        io.onCall({});
        if (!failing) {
            // The step down, and one more lock of the table before it is synced.
            ASSERT_GE(locks, 2u);
            stepDown = locks - 1;
            EXPECT_TRUE(run.undone());
            continue;
        }
        EXPECT_FALSE(run.undone());
        EXPECT_NE(ended.message().find("vrijgeven voor gedeeld gebruik"), std::string::npos) << ended.message();
        EXPECT_NE(ended.outcome(), "De wijzigingen zijn teruggedraaid.") << ended.message();
    }
}

}  // namespace
}  // namespace zandor::testing
