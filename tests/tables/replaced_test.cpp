// A table replaced by a rewrite while a workstation waited to open it: the workstation opens
// the new file, never the replaced one.
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class ReplacedTable : public TableTest {};

// The rewriting workstation holds the table exclusively and renames its work file over it;
// the other one got its handle before the rename and the open byte after it.
TEST_F(ReplacedTable, AnOpenThatWaitedThroughTheRenameGetsTheNewFile) {
    Database rewriting;
    (void)makeTable(rewriting, {{"A1", "Oud"}});
    ASSERT_TRUE(rewriting.create(file("show.reo"), showFields()).ok());
    ASSERT_TRUE(rewriting.use(2, file("show.reo"), "NIEUW", {.exclusive = true}).ok());
    WorkArea& fresh = rewriting.area(2);
    for (const char* code : {"B1", "B2"}) {
        ASSERT_TRUE(fresh.appendBlank().ok());
        ASSERT_TRUE(fresh.putText("CODE", code).ok());
    }
    ASSERT_TRUE(fresh.commit(true).ok());

    FaultyIo io;
    bool replaced = false;
    io.onCall([&](std::string_view call, const std::string&) {
        if (call != "lock" || replaced) return;
        replaced = true;  // between the other's open and its lock: swap, then let both go
        ASSERT_TRUE(rewriting.io().rename(file("show.reo"), file("show.dat")).ok());
        ASSERT_TRUE(rewriting.closeAll().ok());
    });
    Database waiting(io);
    const Status opened = waiting.use(1, file("show.dat"), "SHOW", {.waitSeconds = 2});
    ASSERT_TRUE(opened.ok()) << opened.message();
    ASSERT_TRUE(replaced);
    WorkArea& a = waiting.area(1);
    EXPECT_EQ(a.lastRec(), 2u);
    ASSERT_TRUE(a.goTop().ok());
    EXPECT_EQ(Trim(a.text("CODE")), "B1");
}

}  // namespace
}  // namespace zandor::testing
