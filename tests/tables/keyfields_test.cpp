// An order whose key fields are named (IndexDef::keyFields): a change of a record that leaves
// those fields as they were computes no key of it, and one that reaches them keeps its index
// in step, as an order whose key fields are not known is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/tables/tables.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class KeyFields : public TableTest {
protected:
    // The name order, naming its one field (unless `named` is off) and counting its keys.
    IndexDef countedNameIndex(const std::vector<std::string>& named = {"NAAM"}) {
        IndexDef def = nameIndex(dir);
        def.key = [counted = keysMade](const WorkArea& a) {
            ++*counted;
            return Upper(a.text("NAAM"));
        };
        def.keyFields = named;
        return def;
    }
    // Opens show.dat shared with the code order and `names`, the rows given, under the file lock.
    WorkArea& open(Database& db, const IndexDef& names) {
        WorkArea& a = makeTable(db, {{"1", "Jansen"}, {"2", "Bakker"}, {"3", "Visser"}}, false);
        EXPECT_TRUE(a.setOrderList({codeIndex(dir), names}).ok());
        EXPECT_TRUE(a.lockFile().ok());
        return a;
    }
    std::shared_ptr<int> keysMade = std::make_shared<int>(0);
};

TEST_F(KeyFields, AChangeThatLeavesTheKeyFieldsAloneComputesNoKeyOfTheOrder) {
    Database db;
    WorkArea& a = open(db, countedNameIndex());
    ASSERT_TRUE(a.goTo(2).ok());
    *keysMade = 0;
    ASSERT_TRUE(a.putNumber("BEDRAG", 12.5).ok());
    ASSERT_TRUE(a.putText("CODE", "9").ok());  // the code order's key moves all the same
    ASSERT_TRUE(a.commit().ok());
    EXPECT_EQ(*keysMade, 0);
    ASSERT_TRUE(a.setOrderAt(1).ok());
    EXPECT_TRUE(a.seek("9"));
    EXPECT_EQ(a.recNo(), 2u);
    EXPECT_FALSE(a.seek("2"));
    ASSERT_TRUE(a.setOrderAt(2).ok());
    EXPECT_TRUE(a.seek("BAKKER"));
    EXPECT_EQ(a.recNo(), 2u);
}

TEST_F(KeyFields, AChangeThatReachesThemMovesTheKeyFromTheOneTheRecordHadBefore) {
    Database db;
    WorkArea& a = open(db, countedNameIndex());
    ASSERT_TRUE(a.goTo(2).ok());
    *keysMade = 0;
    ASSERT_TRUE(a.putText("NAAM", "Smit").ok());
    ASSERT_TRUE(a.putText("NAAM", "de Vries").ok());  // the key from before is the record's first
    ASSERT_TRUE(a.commit().ok());
    EXPECT_EQ(*keysMade, 2);  // the key before the change and the one after it
    ASSERT_TRUE(a.setOrderAt(2).ok());
    EXPECT_FALSE(a.seek("BAKKER"));
    EXPECT_FALSE(a.seek("SMIT"));
    EXPECT_TRUE(a.seek("DE VRIES"));
    EXPECT_EQ(a.recNo(), 2u);
    EXPECT_EQ(countShown(a), 3);
}

// The walk in the order goes on from the record changed, whose key it knew before the change.
TEST_F(KeyFields, AWalkInTheOrderGoesOnFromARecordWhoseKeyFieldsStayed) {
    Database db;
    WorkArea& a = open(db, countedNameIndex());
    ASSERT_TRUE(a.setOrderAt(2).ok());
    ASSERT_TRUE(a.goTop().ok());  // Bakker, Jansen, Visser
    ASSERT_TRUE(a.putNumber("BEDRAG", 1).ok());
    ASSERT_TRUE(a.skip(1).ok());
    EXPECT_EQ(Trim(a.text("NAAM")), "Jansen");
    ASSERT_TRUE(a.putNumber("BEDRAG", 2).ok());
    ASSERT_TRUE(a.skip(-1).ok());
    EXPECT_EQ(Trim(a.text("NAAM")), "Bakker");
    EXPECT_DOUBLE_EQ(a.number("BEDRAG"), 1);
}

// Not known (no fields named, or a field the table lacks): the key is computed before and
// after every change, and the index follows.
TEST_F(KeyFields, AnOrderWithoutKnownKeyFieldsComputesItsKeyAtEveryChange) {
    for (const std::vector<std::string>& named : {std::vector<std::string>{}, std::vector<std::string>{"NAAM", "PLAATS"}}) {
        SCOPED_TRACE(named.size());
        for (const char* index : {"code.i", "naam.i"}) std::filesystem::remove(file(index));
        Database db;
        WorkArea& a = open(db, countedNameIndex(named));
        ASSERT_TRUE(a.goTo(3).ok());
        *keysMade = 0;
        ASSERT_TRUE(a.putNumber("BEDRAG", 3).ok());
        ASSERT_TRUE(a.commit().ok());
        EXPECT_EQ(*keysMade, 2);
        ASSERT_TRUE(a.putText("NAAM", "Bos").ok());
        ASSERT_TRUE(a.commit().ok());
        ASSERT_TRUE(a.setOrderAt(2).ok());
        EXPECT_TRUE(a.seek("BOS"));
        EXPECT_FALSE(a.seek("VISSER"));
        ASSERT_TRUE(a.unlock().ok());
        ASSERT_TRUE(db.closeAll().ok());
    }
}

}  // namespace
}  // namespace zandor::testing
