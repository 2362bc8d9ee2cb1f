// "Is this key taken?": free, taken by record n, or could not tell with the reason; an index
// known to be wrong is not asked, the table is read instead.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class KeyTakenTest : public TableTest {};

std::string takenText(const KeyTaken& k) {
    if (k.unknown()) return "unknown: " + k.why().message();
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

// Makes the index look as another tool wrote it last: its update counter moves on.
void counterMovedOnByOther(const std::string& path) {
    std::string b = readFile(path);
    put16(b, 2, get16(b, 2) + 1);
    writeFile(path, b);
}

// An index that does not agree with its table (a code changed without its key; a page broken
// besides), left unrebuilt and told because another program has the table open: the look
// reads the table and finds the changed code taken and the old one free, where a seek in the
// index says the opposite. So does another workstation that had the index open before.
TEST_F(KeyTakenTest, AnIndexLeftAsWrongIsNotAskedButTheTableIsRead) {
    struct Case {
        const char* what;
        bool brokenPage;
    };
    for (const Case& c : {Case{"a key that differs", false}, Case{"a broken page", true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        {
            Database maker;
            makeTable(maker, {{"A", "a"}, {"B", "b"}, {"C", "c"}}, false);
            ASSERT_TRUE(maker.closeAll().ok());
        }
        Database before;  // a workstation that has it open already
        ASSERT_TRUE(before.use(1, file("show.dat"), "SHOW").ok());
        ASSERT_TRUE(before.area(1).setOrderList({codeIndex(dir)}).ok());
        ASSERT_TRUE(before.takeNotices().empty());
        ASSERT_EQ(takenText(before.area(1).keyTaken(OrderName{"code"}, "X     ")), "free");

        std::string table = readFile(file("show.dat"));
        const unsigned headerLength = get16(table, 8), recordLength = get16(table, 10);
        table[headerLength + recordLength + 1] = 'X';  // record 2: code B became X
        writeFile(file("show.dat"), table);
        if (c.brokenPage) {
            std::string index = readFile(file("code.i"));
            put16(index, get32(index, 4), 999);
            writeFile(file("code.i"), index);
        }
        counterMovedOnByOther(file("code.i"));

        const int otherProgram = open(file("show.dat").c_str(), O_RDWR);
        ASSERT_GE(otherProgram, 0);
        ASSERT_EQ(flock(otherProgram, LOCK_SH), 0);
        {
            Database db;
            ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
            WorkArea& a = db.area(1);
            ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
            const std::vector<std::string> notices = db.takeNotices();
            ASSERT_EQ(notices.size(), 1u);
            ASSERT_NE(notices[0].find("niet opnieuw opgebouwd"), std::string::npos) << notices[0];
            if (!c.brokenPage) {
                EXPECT_FALSE(a.seek("X")) << "the index was asked after all";
                EXPECT_TRUE(a.seek("B"));
            }
            ASSERT_TRUE(a.goTo(3).ok());
            for (WorkArea* area : {&a, &before.area(1)}) {
                SCOPED_TRACE(area == &a ? "opened after" : "opened before");
                EXPECT_EQ(takenText(area->keyTaken(OrderName{"code"}, "X     ")), "taken by 2");
                EXPECT_EQ(takenText(area->keyTaken(OrderName{"code"}, "X     ", 2)), "free");
                EXPECT_EQ(takenText(area->keyTaken(OrderName{"code"}, "B     ")), "free");
                EXPECT_EQ(takenText(area->keyTaken(OrderName{"code"}, "C     ")), "taken by 3");
            }
            EXPECT_EQ(a.recNo(), 3u);
            ASSERT_TRUE(db.closeAll().ok());
        }
        ASSERT_TRUE(before.closeAll().ok());
        close(otherProgram);
    }
}

}  // namespace
}  // namespace zandor::testing
