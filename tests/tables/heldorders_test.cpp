// A run that changes one key of many records of a table it holds whole leaves the indexes of
// that key out of its writes and builds them anew afterwards: each changed record is written
// once; another workstation meanwhile uses the index as it was; a crash leaves the index
// marked, and it is rebuilt at the next open.
#include <string_view>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

constexpr int kRecords = 200;

class HeldOrders : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        Database maker;
        std::vector<std::pair<std::string, std::string>> rows;
        for (int i = 1; i <= kRecords; ++i) rows.emplace_back("A" + std::to_string(i), "naam " + std::to_string(i));
        makeTable(maker, rows);
    }
    WorkArea& openShared(Database& db) {
        EXPECT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        EXPECT_TRUE(db.area(1).setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
        return db.area(1);
    }
    // Every record gets the code "B" + its number, in record order.
    static Status recode(WorkArea& a) {
        for (std::uint32_t r = 1; r <= kRecords; ++r) {
            if (Status s = a.goTo(r); !s) return s;
            if (Status s = a.putText("CODE", "B" + std::to_string(r)); !s) return s;
        }
        return a.commit();
    }
    // The code order finds every new code on its record, and none of the old ones.
    static void expectNewCodes(WorkArea& a) {
        ASSERT_TRUE(a.setOrderAt(1).ok());
        for (std::uint32_t r = 1; r <= kRecords; r += 37) {
            EXPECT_TRUE(a.seek("B" + std::to_string(r))) << r;
            EXPECT_EQ(a.recNo(), r);
            EXPECT_FALSE(a.seek("A" + std::to_string(r))) << r;
        }
        EXPECT_EQ(countShown(a), kRecords);
    }
};

TEST_F(HeldOrders, EachChangedRecordIsWrittenOnceAndTheOrderIsBuiltAnew) {
    FaultyIo io;
    int writes = 0;
    Database db(io);
    WorkArea& a = openShared(db);
    ASSERT_TRUE(a.setOrderAt(2).ok());
    ASSERT_TRUE(a.lockFile().ok());
    ASSERT_TRUE(a.holdOrdersAt({1}).ok());
    io.onCall([&writes](std::string_view call, const std::string&) { writes += call == "write"; });
    ASSERT_TRUE(recode(a).ok());
    EXPECT_EQ(writes, kRecords);  // the records, and no index page
    ASSERT_TRUE(a.rebuildHeldOrders().ok());
    ASSERT_TRUE(a.unlock().ok());
    expectNewCodes(a);

    // Taken back into the writes: a change after the run moves its key at once.
    ASSERT_TRUE(a.goTo(5).ok());
    ASSERT_TRUE(a.lockRecord(5).ok());
    ASSERT_TRUE(a.putText("CODE", "C5").ok());
    ASSERT_TRUE(a.unlock().ok());
    EXPECT_TRUE(a.seek("C5"));
}

TEST_F(HeldOrders, AnotherWorkstationUsesTheIndexAsItWasUntilTheRunRebuildsIt) {
    Database one, two, three;
    WorkArea& a = openShared(one);
    WorkArea& b = openShared(two);
    ASSERT_TRUE(b.setOrderAt(1).ok());
    ASSERT_TRUE(b.seek("A7"));  // its pages in the cache
    ASSERT_TRUE(a.setOrderAt(0).ok());
    ASSERT_TRUE(a.lockFile().ok());
    ASSERT_TRUE(a.holdOrdersAt({1}).ok());
    ASSERT_TRUE(recode(a).ok());

    // Meanwhile: the old keys, found by a workstation that had the table open and by one that
    // opens it now (which does not rebuild the marked index under the run).
    const std::string index = readFile(codeIndex(dir).fileName);
    WorkArea& c = openShared(three);
    EXPECT_EQ(readFile(codeIndex(dir).fileName), index);
    for (WorkArea* other : {&b, &c}) {
        ASSERT_TRUE(other->setOrderAt(1).ok());
        EXPECT_TRUE(other->seek("A7"));
        EXPECT_EQ(other->recNo(), 7u);
    }

    ASSERT_TRUE(a.rebuildHeldOrders().ok());
    ASSERT_TRUE(a.unlock().ok());
    expectNewCodes(b);
    expectNewCodes(c);
}

TEST_F(HeldOrders, AnIndexLeftHeldByACrashIsRebuiltAtTheNextOpen) {
    {
        Database one;
        WorkArea& a = openShared(one);
        ASSERT_TRUE(a.setOrderAt(2).ok());
        ASSERT_TRUE(a.lockFile().ok());
        ASSERT_TRUE(a.holdOrdersAt({1}).ok());
        ASSERT_TRUE(recode(a).ok());
    }  // gone before the rebuild, as in a crash: the locks go, the mark stays
    Database two;
    expectNewCodes(openShared(two));
}

TEST_F(HeldOrders, OnlyATableHeldWholeAndNeverTheControllingOrder) {
    Database one;
    WorkArea& a = openShared(one);
    ASSERT_TRUE(a.setOrderAt(1).ok());
    EXPECT_EQ(a.holdOrdersAt({2}).code(), TableErrc::notLocked);
    ASSERT_TRUE(a.lockFile().ok());
    EXPECT_EQ(a.holdOrdersAt({1}).code(), TableErrc::badStructure);
    EXPECT_EQ(a.holdOrdersAt({3}).code(), TableErrc::noSuchOrder);
    EXPECT_TRUE(a.holdOrdersAt({2}).ok());
    EXPECT_TRUE(a.rebuildHeldOrders().ok());
}

}  // namespace
}  // namespace zandor::testing
