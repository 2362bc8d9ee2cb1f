// The records read and written of each table, by its name: every read of a record counts,
// from the disk or from memory, so that a walk made twice counts twice; the tables of one name
// count together wherever they lie, an output's hidden temporary file under its target's name,
// and the temporary tables under their prefix.
#include "platform/tables/recordcount.hpp"

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

struct Counted {
    std::uint64_t read = 0;
    std::uint64_t written = 0;
};

Counted countsOf(const std::string& path) {
    const RecordCount& count = recordCountOf(path);
    return {count.read.load(), count.written.load()};
}

// Reads the name of every record from the top; the records shown.
int readEveryName(WorkArea& a) {
    int n = 0;
    for (Status s = a.goTop(); s.ok() && !a.eof(); s = a.skip(1), ++n) (void)a.text("NAAM");
    return n;
}

class RecordCounts : public TableTest {};

TEST_F(RecordCounts, EveryRecordReadCountsAndAWalkMadeTwiceCountsTwice) {
    for (const bool exclusive : {true, false}) {
        SCOPED_TRACE(exclusive ? "exclusive" : "shared");
        Database db;
        const std::string path = file(exclusive ? "walked.dat" : "shared.dat");
        ASSERT_TRUE(db.create(path, showFields()).ok());
        ASSERT_TRUE(db.use(1, path, "", {.exclusive = exclusive}).ok());
        WorkArea& a = db.area(1);
        const Counted before = countsOf(path);
        for (int i = 1; i <= 300; ++i) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", StrZero(i, 5)).ok());
            ASSERT_TRUE(a.commit().ok());
        }
        (void)a.unlock();
        const Counted made = countsOf(path);
        EXPECT_GE(made.written - before.written, 300u);
        EXPECT_LE(made.written - before.written, 600u);  // the new record, and its fields
        ASSERT_EQ(readEveryName(a), 300);
        const Counted first = countsOf(path);
        ASSERT_EQ(readEveryName(a), 300);  // from memory now
        const Counted second = countsOf(path);
        ASSERT_EQ(readEveryName(a), 300);
        const Counted third = countsOf(path);
        EXPECT_GE(first.read - made.read, 300u);
        EXPECT_GE(second.read - first.read, 300u);
        EXPECT_EQ(third.read - second.read, second.read - first.read);
        EXPECT_EQ(third.written, made.written);
    }
}

TEST_F(RecordCounts, TablesCountByTheNameOfTheirFile) {
    countTemporaryTablesAs("zd");
    const struct {
        std::string path, sameAs;
    } cases[] = {
        {"/a/T/CAT.DBF", "/b/S/cat.dbf"},
        {"/a/.RASSEN.DBF.zd4711-kantoor.a8Zq3k", "/a/RASSEN.DBF"},
        {"/a/zdAb12Xy.dbf", "/b/zd99QQzz.DBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(&recordCountOf(c.path), &recordCountOf(c.sameAs));
        EXPECT_NE(&recordCountOf(c.path), &recordCountOf("/a/INZ.DBF"));
    }
    EXPECT_NE(&recordCountOf("/a/zdFormats.dbf"), &recordCountOf("/a/zdAb12Xy.dbf"));  // no mkstemp name
    bool named = false;
    for (std::size_t at = 0; at < recordCountsKept(); ++at) named = named || recordCountName(at) == "ZD*";
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace zandor::testing
