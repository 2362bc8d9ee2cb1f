// For every N up to the end of a workload of appends, replaces and deletes, the Nth call to
// the disk fails (as a full disk would). Opened again on the real disk, the table holds every
// record committed before the failure, and its indexes agree with it.
#include <map>

#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

struct Row {
    std::string code, name;
    bool deleted = false;
    bool operator==(const Row&) const = default;
};
using Rows = std::vector<Row>;

// One step of the workload: changes the table and the expected rows alike.
using Step = std::function<Status(WorkArea&, Rows&)>;

Status lockAndGo(WorkArea& a, std::uint32_t recno) {
    if (Status s = a.goTo(recno); !s) return s;
    return a.lockRecord(recno);
}

std::vector<Step> workload() {
    std::vector<Step> steps;
    auto append = [](std::string code, std::string name) {
        return [=](WorkArea& a, Rows& rows) -> Status {
            rows.push_back({code, name});
            if (Status s = a.appendBlank(); !s) return s;
            if (Status s = a.putText("CODE", code); !s) return s;
            return a.putText("NAAM", name);
        };
    };
    auto replace = [](std::uint32_t recno, std::string code) {
        return [=](WorkArea& a, Rows& rows) -> Status {
            if (Status s = lockAndGo(a, recno); !s) return s;
            rows[recno - 1].code = code;
            return a.putText("CODE", code);
        };
    };
    auto mark = [](std::uint32_t recno, bool deleted) {
        return [=](WorkArea& a, Rows& rows) -> Status {
            if (Status s = lockAndGo(a, recno); !s) return s;
            rows[recno - 1].deleted = deleted;
            return deleted ? a.deleteRecord() : a.recall();
        };
    };
    steps.push_back(append("K1", "Kees"));
    steps.push_back(replace(2, "B9"));
    steps.push_back(append("K2", "Anna"));
    steps.push_back(mark(3, true));
    steps.push_back(append("K3", "Piet"));
    steps.push_back(replace(6, "A0"));
    steps.push_back(mark(3, false));
    steps.push_back(append("K4", "Bert"));
    steps.push_back(mark(1, true));
    steps.push_back(replace(8, "C5"));
    return steps;
}

Rows startRows() { return {{"A1", "Jan"}, {"A2", "Els"}, {"A3", "Tom"}, {"A4", "Ria"}}; }

class FaultInjection : public TableTest, public ::testing::WithParamInterface<bool> {
protected:
    std::vector<IndexDef> indexes() { return {codeIndex(dir), nameIndex(dir)}; }

    // Puts the starting table (and its indexes) in place.
    void prepare() {
        for (const char* f : {"show.dat", "code.i", "naam.i"}) std::filesystem::remove(file(f));
        Database db;
        ASSERT_TRUE(db.create(file("show.dat"), showFields()).ok());
        ASSERT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(indexes()).ok());
        for (const Row& r : startRows()) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", r.code).ok());
            ASSERT_TRUE(a.putText("NAAM", r.name).ok());
        }
    }

    // Runs the workload through `io`, each step committed; returns the rows as committed
    // before the first failure and as they would be after the failing step.
    std::pair<Rows, Rows> runWorkload(FileIo& io) {
        Rows committed = startRows();
        Database db(io);
        if (!db.use(1, file("show.dat"), "", {.exclusive = GetParam()}).ok()) return {committed, committed};
        WorkArea& a = db.area(1);
        if (!a.setOrderList(indexes()).ok()) return {committed, committed};
        int number = 0;
        for (const Step& step : workload()) {
            Rows next = committed;
            Status s = step(a, next);
            if (s) s = a.commit(++number % 3 == 0);  // with fsync now and then
            if (s) s = a.unlock();
            if (!s) return {committed, next};
            committed = next;
        }
        return {committed, committed};
    }
};

TEST_P(FaultInjection, EveryCommittedRecordSurvivesAFailingCall) {
    prepare();
    FaultyIo counting;
    auto all = runWorkload(counting);
    ASSERT_EQ(all.first.size(), startRows().size() + 4);  // the workload itself succeeds
    const std::uint64_t calls = counting.calls();
    ASSERT_GT(calls, 20u);

    for (std::uint64_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("failing call " + std::to_string(n) + " of " + std::to_string(calls));
        prepare();
        std::pair<Rows, Rows> expected;
        {
            FaultyIo faulty;
            faulty.failAt(n);
            expected = runWorkload(faulty);
        }  // the failed workstation is gone, with its locks
        const Rows& before = expected.first;
        const Rows& after = expected.second;

        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = GetParam()}).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(indexes()).ok());
        db.setDeletedHidden(false);
        const std::uint32_t count = a.lastRec();
        ASSERT_TRUE(count == before.size() || count == after.size()) << count;
        Rows actual;
        for (std::uint32_t r = 1; r <= count; ++r) {
            ASSERT_TRUE(a.goTo(r).ok());
            Row row{Trim(a.text("CODE")), Trim(a.text("NAAM")), a.deleted()};
            const bool asBefore = r <= before.size() && row == before[r - 1];
            const bool asAfter = r <= after.size() && row == after[r - 1];
            const bool blankNew = r > before.size() && row == Row{};  // an append cut short
            ASSERT_TRUE(asBefore || asAfter || blankNew) << "record " << r << ": " << row.code << " " << row.name;
            actual.push_back(row);
        }
        // Each order walks exactly the records, in key order.
        for (int order = 1; order <= 2; ++order) {
            SCOPED_TRACE("order " + std::to_string(order));
            std::multimap<std::string, std::uint32_t> want;
            for (std::uint32_t r = 1; r <= actual.size(); ++r)
                want.insert({order == 1 ? PadR(actual[r - 1].code, 6) : PadR(Upper(actual[r - 1].name), 30), r});
            ASSERT_TRUE(a.setOrderAt(order).ok());
            std::vector<std::uint32_t> walked, wanted;
            for (const auto& [k, r] : want) wanted.push_back(r);
            ASSERT_TRUE(a.goTop().ok());
            while (!a.eof()) {
                walked.push_back(a.recNo());
                ASSERT_TRUE(a.skip(1).ok());
            }
            ASSERT_EQ(walked, wanted);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FaultInjection, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "exclusive" : "shared"; });

// A walk that does not look at the result of its steps used to spin for ever when the disk
// went away: the failing step left the record where it was. It now ends at end of file.
TEST_F(TableTest, AWalkThatCannotReadOnEndsAtEndOfFile) {
    {
        Database db;
        ASSERT_TRUE(db.create(file("show.dat"), showFields()).ok());
        ASSERT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = true}).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        for (const Row& r : startRows()) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", r.code).ok());
        }
    }
    FaultyIo io;
    Database db(io);
    ASSERT_TRUE(db.use(1, file("show.dat"), "").ok());  // shared: every step reads the disk
    WorkArea& a = db.area(1);
    ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
    ASSERT_TRUE(a.goTop().ok());
    io.failAt(io.calls() + 1);
    int steps = 0;
    while (!a.eof() && steps < 10) {
        ++steps;
        if (a.skip(1).ok()) ADD_FAILURE() << "the step read from a disk that is gone";
    }
    EXPECT_TRUE(a.eof());
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(a.lastError().ok());
}

// A related record changed and not yet written is written when its parent moves on: a failed
// write fails the parent's move, rather than going by unseen.
TEST_F(TableTest, AFailedWriteOfARelatedRecordFailsTheParentsMove) {
    {
        Database db;
        for (const char* name : {"parent.dat", "child.dat"}) {
            ASSERT_TRUE(db.create(file(name), showFields()).ok());
            ASSERT_TRUE(db.use(1, file(name), "", {.exclusive = true}).ok());
            for (const Row& r : startRows()) {
                ASSERT_TRUE(db.area(1).appendBlank().ok());
                ASSERT_TRUE(db.area(1).putText("CODE", r.code).ok());
            }
            ASSERT_TRUE(db.area(1).close().ok());
        }
    }
    for (const bool toEnd : {false, true}) {
        SCOPED_TRACE(toEnd ? "to the end" : "one step");
        FaultyIo io;
        Database db(io);
        ASSERT_TRUE(db.use(1, file("parent.dat"), "PARENT", {.exclusive = true}).ok());
        ASSERT_TRUE(db.use(2, file("child.dat"), "CHILD", {.exclusive = true}).ok());
        WorkArea& parent = db.area(1);
        WorkArea& child = db.area(2);
        ASSERT_TRUE(parent.setRelation(2, [](const WorkArea& p) { return std::to_string(p.recNo()); }, "recno()").ok());
        ASSERT_TRUE(toEnd ? parent.goBottom().ok() : parent.goTop().ok());
        ASSERT_TRUE(child.putText("CODE", "ZZ").ok());
        io.failAt(io.calls() + 1);
        EXPECT_FALSE(parent.skip(1).ok());
        EXPECT_FALSE(parent.lastError().ok());
    }
}

// A record whose key an index fails to take (a write of the index that fails once, a page of
// it found damaged) is not left outside that index: the index is rebuilt at once and the user
// told which index of which table, and the record is found through it.
TEST_F(TableTest, AnIndexThatFailsToTakeAKeyIsRebuiltAtOnceAndTold) {
    struct Case {
        const char* what;
        bool append;          // else record 2 gets another name
        int failingWrite;     // the write of naam.i that fails, 0 for none
        bool damagedPage;     // the root page of naam.i, as another program left it
    } cases[] = {
        {"append, the page write fails", true, 1, false},
        {"change, the page write fails", false, 2, false},
        {"append, a damaged page", true, 0, true},
        {"change, a damaged page", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        {
            Database maker;
            makeTable(maker, {{"A1", "Jan"}, {"A2", "Els"}, {"A3", "Tom"}, {"A4", "Ria"}}, false);
            ASSERT_TRUE(maker.area(1).setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
        }
        FaultyIo io;
        Database db(io);
        ASSERT_TRUE(db.use(1, file("show.dat")).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir), nameIndex(dir)}).ok());
        if (c.damagedPage) {
            std::string b = readFile(file("naam.i"));
            put16(b, get32(b, 4), 0xFFFF);   // more keys than a page holds
            put16(b, 2, get16(b, 2) + 1);    // and the counter raised
            writeFile(file("naam.i"), b);
        }
        int writes = 0;
        io.onCall([&](std::string_view call, const std::string& path) {
            if (io.failing()) io.disarm();  // once only
            if (call == "write" && path == file("naam.i") && ++writes == c.failingWrite) io.failAt(io.calls() + 1);
        });
        const std::uint32_t recno = c.append ? 5 : 2;
        const std::string name = c.append ? "Bram" : "Zus";
        if (c.append) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", "B5").ok());
        } else {
            ASSERT_TRUE(a.goTo(2).ok());
            ASSERT_TRUE(a.lockRecord(2).ok());
        }
        ASSERT_TRUE(a.putText("NAAM", name).ok());
        EXPECT_TRUE(a.unlock().ok()) << a.lastError().message();
        io.onCall(nullptr);
        io.disarm();
        const std::vector<std::string> notices = db.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        const std::string told = "De index " + file("naam.i") + " van tabel " + file("show.dat") + " kon record " +
                                 std::to_string(recno) + " niet opnemen (";
        EXPECT_EQ(notices[0].substr(0, told.size()), told);
        EXPECT_TRUE(notices[0].ends_with(") en is opnieuw opgebouwd.")) << notices[0];
        ASSERT_TRUE(a.setOrderAt(2).ok());
        EXPECT_TRUE(a.seek(Upper(name)));
        EXPECT_EQ(a.recNo(), recno);
        EXPECT_EQ(countShown(a), c.append ? 5 : 4);
        ASSERT_TRUE(db.closeAll().ok());

        Database again;
        ASSERT_TRUE(again.use(1, file("show.dat")).ok());
        ASSERT_TRUE(again.area(1).setOrderList({nameIndex(dir), codeIndex(dir)}).ok());
        EXPECT_TRUE(again.area(1).seek(Upper(name)));
        EXPECT_EQ(again.area(1).recNo(), recno);
        EXPECT_EQ(countShown(again.area(1)), c.append ? 5 : 4);
        EXPECT_TRUE(again.takeNotices().empty());
    }
}

}  // namespace
}  // namespace zandor::testing
