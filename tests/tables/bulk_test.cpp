// Pack, zap, copying a table and appending from another one.
#include <fstream>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

class Bulk : public TableTest {
protected:
    // Five records, 2 and 4 deleted.
    WorkArea& fiveWithTwoDeleted(Database& db) {
        WorkArea& a = makeTable(db, {{"5", "e"}, {"4", "d"}, {"3", "c"}, {"2", "b"}, {"1", "a"}});
        for (std::uint32_t r : {2u, 4u}) {
            EXPECT_TRUE(a.goTo(r).ok());
            EXPECT_TRUE(a.deleteRecord().ok());
        }
        EXPECT_TRUE(a.commit().ok());
        return a;
    }
    static std::vector<std::string> recordOrder(WorkArea& a) {
        std::vector<std::string> codes;
        for (std::uint32_t r = 1; r <= a.lastRec(); ++r) {
            EXPECT_TRUE(a.goTo(r).ok());
            codes.push_back(Trim(a.text("CODE")) + (a.deleted() ? "*" : ""));
        }
        return codes;
    }
};

TEST_F(Bulk, PackDropsDeletedRecordsAndRebuildsIndexes) {
    Database db;
    WorkArea& a = fiveWithTwoDeleted(db);
    ASSERT_TRUE(a.pack().ok());
    EXPECT_EQ(a.lastRec(), 3u);
    EXPECT_EQ(recordOrder(a), (std::vector<std::string>{"5", "3", "1"}));
    EXPECT_EQ(countShown(a), 3);
    EXPECT_TRUE(a.seek("3"));
    EXPECT_EQ(a.recNo(), 2u);
    EXPECT_FALSE(a.seek("4"));
    ASSERT_TRUE(db.closeAll().ok());
    // The file is three records long, the index agrees after reopening.
    EXPECT_EQ(std::filesystem::file_size(file("show.dat")), 32u + 5 * 32 + 1 + 3 * 55 + 1);
    ASSERT_TRUE(db.use(1, file("show.dat")).ok());
    ASSERT_TRUE(db.area(1).setOrderList({codeIndex(dir)}).ok());
    EXPECT_TRUE(db.area(1).seek("1"));
    EXPECT_EQ(db.area(1).recNo(), 3u);
}

TEST_F(Bulk, ZapEmptiesTheTable) {
    Database db;
    WorkArea& a = fiveWithTwoDeleted(db);
    ASSERT_TRUE(a.zap().ok());
    EXPECT_EQ(a.lastRec(), 0u);
    EXPECT_TRUE(a.eof());
    EXPECT_FALSE(a.seek("1"));
    ASSERT_TRUE(a.appendBlank().ok());
    ASSERT_TRUE(a.putText("CODE", "9").ok());
    EXPECT_TRUE(a.seek("9"));
    EXPECT_EQ(a.recNo(), 1u);
}

TEST_F(Bulk, CopyWholeTableOrShownRecordsInOrder) {
    Database db;
    WorkArea& a = fiveWithTwoDeleted(db);
    ASSERT_TRUE(a.copyTo(file("alles.dat"), CopyScope::allRecords).ok());
    ASSERT_TRUE(a.copyTo(file("zicht.dat"), CopyScope::visibleInOrder).ok());
    ASSERT_TRUE(db.use(2, file("alles.dat")).ok());
    ASSERT_TRUE(db.use(3, file("zicht.dat")).ok());
    EXPECT_EQ(db.area(2).structure(), a.structure());
    EXPECT_EQ(recordOrder(db.area(2)), (std::vector<std::string>{"5", "4*", "3", "2*", "1"}));
    EXPECT_EQ(recordOrder(db.area(3)), (std::vector<std::string>{"1", "3", "5"}));
}

TEST_F(Bulk, AppendFromMatchesFieldsByName) {
    Database db;
    ASSERT_TRUE(db.create(file("bron.dat"), {{"NAAM", 'C', 40}, {"EXTRA", 'C', 3}, {"BEDRAG", 'N', 12, 3}, {"CODE", 'C', 4}}).ok());
    ASSERT_TRUE(db.use(2, file("bron.dat"), "BRON", {.exclusive = true}).ok());
    WorkArea& bron = db.area(2);
    struct Row {
        const char* code;
        const char* name;
        double amount;
        bool deleted;
    } rows[] = {{"A", "Een naam die langer is dan dertig tekens", 1.5, false}, {"B", "weg", 2, true}, {"C", "drie", 3.25, false}};
    for (const Row& r : rows) {
        ASSERT_TRUE(bron.appendBlank().ok());
        ASSERT_TRUE(bron.putText("CODE", r.code).ok());
        ASSERT_TRUE(bron.putText("NAAM", r.name).ok());
        ASSERT_TRUE(bron.putText("EXTRA", "xyz").ok());
        ASSERT_TRUE(bron.putNumber("BEDRAG", r.amount).ok());
        if (r.deleted) {
            ASSERT_TRUE(bron.deleteRecord().ok());
        }
    }
    ASSERT_TRUE(db.closeArea(2).ok());

    WorkArea& a = makeTable(db, {{"0", "bestaand"}});
    ASSERT_TRUE(a.appendFrom(file("bron.dat")).ok());
    EXPECT_EQ(recordOrder(a), (std::vector<std::string>{"0", "A", "C"}));  // deleted skipped
    ASSERT_TRUE(a.goTo(2).ok());
    EXPECT_EQ(a.text("NAAM"), "Een naam die langer is dan der");  // cut to the field
    EXPECT_EQ(a.text("BEDRAG"), "     1.50");
    EXPECT_TRUE(a.date("DATUM").empty());  // not in the source: empty
    EXPECT_TRUE(a.seek("C"));              // the index follows

    db.setDeletedHidden(false);  // with the switch off deleted records come along, marked
    ASSERT_TRUE(a.appendFrom(file("bron.dat")).ok());
    EXPECT_EQ(recordOrder(a), (std::vector<std::string>{"0", "A", "C", "A", "B*", "C"}));

    EXPECT_EQ(a.appendFrom(file("nergens.dat")).code(), TableErrc::notFound);
}

TEST_F(Bulk, AppendFromDelimitedText) {
    Database db;
    WorkArea& a = makeTable(db, {});
    {
        std::ofstream out(file("in.txt"), std::ios::binary);
        out << "\"000001\",\"Jansen, Piet\",12.5,20260309,T\r\n"
               "000002,Een heel lange naam die niet in dertig past,,,F\n"
               "\n"
               "000003\n";
    }
    ASSERT_TRUE(a.appendDelimited(file("in.txt")).ok());
    ASSERT_EQ(a.lastRec(), 3u);
    ASSERT_TRUE(a.goTo(1).ok());
    EXPECT_EQ(Trim(a.text("NAAM")), "Jansen, Piet");  // the separator inside quotes stays
    EXPECT_EQ(a.money("BEDRAG"), Money::cents(1250));
    EXPECT_EQ(a.date("DATUM"), Date::fromYmd(2026, 3, 9));
    EXPECT_TRUE(a.logical("ACTIEF"));
    ASSERT_TRUE(a.goTo(2).ok());
    EXPECT_EQ(a.text("NAAM"), "Een heel lange naam die niet i");
    EXPECT_EQ(a.text("BEDRAG"), "         ");
    ASSERT_TRUE(a.goTo(3).ok());
    EXPECT_EQ(a.text("CODE"), "000003");
    EXPECT_TRUE(a.seek("000002"));

    // A value that does not fit refuses the line, naming it, and adds nothing for it.
    {
        std::ofstream out(file("fout.txt"), std::ios::binary);
        out << "000004;Goed;1;;\n000005;Fout;12345678.9;;\n";
    }
    Status s = a.appendDelimited(file("fout.txt"), ';');
    EXPECT_EQ(s.code(), TableErrc::tooWide);
    EXPECT_NE(s.message().find("regel 2"), std::string::npos) << s.message();
    EXPECT_EQ(a.lastRec(), 4u);
}

}  // namespace
}  // namespace zandor::testing
