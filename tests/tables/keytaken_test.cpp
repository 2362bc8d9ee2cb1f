// "Is this key taken?": free, taken by record n, or could not tell with the reason; an index
// known to be wrong is not asked, the table is read instead.
#include "support/wrongindex.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class KeyTakenTest : public TableTest {};

std::string takenText(const KeyTaken& k) {
    if (k.unknown()) return "unknown: " + k.why().message().logText();
    return k.isFree() ? "free" : "taken by " + std::to_string(k.recno());
}

// Shared and exclusive, the answers of a plain table; the area stays where it was, and the
// deleted switch decides about deleted records as it does for a seek.
TEST_F(KeyTakenTest, AnswersFreeTakenOrNotKnownAndLeavesTheAreaWhereItWas) {
    for (bool exclusive : {true, false}) {
        SCOPED_TRACE(exclusive ? "exclusive" : "shared");
        SetUp();
        Database db;
        WorkArea& a = makeTable(db, {{"A", "een"}, {"B", "twee"}, {"B", "drie"}, {"C", "vier"}}, exclusive);
        ASSERT_TRUE(a.addOrder(nameIndex(dir)).ok());
        ASSERT_TRUE(a.goTo(3).ok());
        ASSERT_TRUE(a.lockRecord(3).ok() || exclusive);
        ASSERT_TRUE(a.deleteRecord().ok());  // the second B
        ASSERT_TRUE(a.goTo(4).ok());
        const OrderName code{"code"}, name{"Upper(naam)"};
        struct Case {
            const char* what;
            OrderName order;
            std::string key;
            std::uint32_t except;
            bool deletedShown;
            std::string expected;
        };
        const Case cases[] = {
            {"a free code", code, "D     ", 0, false, "free"},
            {"a taken code", code, "A     ", 0, false, "taken by 1"},
            {"the record's own code", code, "A     ", 1, false, "free"},
            {"a code held by a second record too", code, "B     ", 0, false, "taken by 2"},
            {"its own, the other deleted", code, "B     ", 2, false, "free"},
            {"its own, the other deleted but shown", code, "B     ", 2, true, "taken by 3"},
            {"a shorter key on its own length", code, "C", 0, false, "taken by 4"},
            {"in another order", name, "VIER", 0, false, "taken by 4"},
            {"in another order, free", name, "VIJF", 0, false, "free"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            db.setDeletedHidden(!c.deletedShown);
            EXPECT_EQ(takenText(a.keyTaken(c.order, c.key, c.except)), c.expected);
            db.setDeletedHidden(true);
            EXPECT_EQ(a.recNo(), 4u);
            EXPECT_EQ(a.orderName().key, "code");
        }
        // An order the open lacks, and record order, are no answer: never "free".
        for (OrderName wrong : {OrderName{"kooi"}, OrderName{}}) {
            const KeyTaken k = a.keyTaken(wrong, "A     ");
            ASSERT_TRUE(k.unknown());
            EXPECT_FALSE(k.isFree());
            EXPECT_EQ(k.why().code(), TableErrc::noSuchOrder) << k.why().message();
        }
        EXPECT_EQ(a.recNo(), 4u);
        ASSERT_TRUE(db.closeAll().ok());
    }
}

// Another program changed a code without its key: the index no longer carries this program's
// checks, so a workstation that has it open reads the table, and finds the new code taken and
// the old one free, where a seek in the index says the opposite.
TEST_F(KeyTakenTest, AnIndexChangedByAnotherProgramIsNotAskedButTheTableIsRead) {
    Database db;
    WorkArea& a = makeTable(db, {{"A", "a"}, {"B", "b"}, {"C", "c"}}, false);
    ASSERT_EQ(takenText(a.keyTaken(OrderName{"code"}, "X     ")), "free");
    testsupport::changeBehindIndex(file("show.dat"), 2, "CODE", "X", file("code.i"));  // B became X
    EXPECT_FALSE(a.seek("X")) << "the index knows it";
    EXPECT_TRUE(a.seek("B")) << "the index knows it";
    ASSERT_TRUE(a.goTo(3).ok());
    EXPECT_EQ(takenText(a.keyTaken(OrderName{"code"}, "X     ")), "taken by 2");
    EXPECT_EQ(takenText(a.keyTaken(OrderName{"code"}, "X     ", 2)), "free");
    EXPECT_EQ(takenText(a.keyTaken(OrderName{"code"}, "B     ")), "free");
    EXPECT_EQ(takenText(a.keyTaken(OrderName{"code"}, "C     ")), "taken by 3");
    EXPECT_EQ(a.recNo(), 3u);
    ASSERT_TRUE(db.closeAll().ok());
}

}  // namespace
}  // namespace zandor::testing
