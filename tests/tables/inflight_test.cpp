// This program beside another xBase program that changes records as those programs do: the
// changed record first, its keys after a pause, under the record's lock. A record on its way
// is no damage; an index another program may be updating is never rebuilt under it, but told
// and left for an open that holds the table alone; and a header that counts fewer records
// than the file holds is told as what it is, never mended by dropping them.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>

#include "indexwalk.hpp"
#include "otherchange.hpp"
#include "platform/tables/ntxindex.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

std::string inflightDay(int i) { return i % 5 == 0 ? "20261218" : "20261219"; }

// The three orders of the table, as this program and as the other program key them.
std::vector<IndexDef> inflightOrders(const std::filesystem::path& dir) {
    return {codeIndex(dir), nameIndex(dir), dateIndex(dir)};
}
std::vector<OtherProgramIndex> otherProgramIndexes(const std::filesystem::path& dir) {
    return {{(dir / "code.i").string(), [](const std::string& r, const XbaseTableLayout& l) { return l.field(r, "CODE"); }},
            {(dir / "naam.i").string(),
             [](const std::string& r, const XbaseTableLayout& l) { return Upper(l.field(r, "NAAM")); }},
            {(dir / "datum.i").string(), [](const std::string& r, const XbaseTableLayout& l) {
                 return l.field(r, "DATUM") + l.field(r, "CODE");
             }}};
}

class InFlight : public TableTest {};

// The other program changes the day of records, their keys following the record after a
// pause, while this program appends and changes days too, and other workstations open the
// table with its indexes meanwhile: none of them takes the moment between a record and its
// keys for damage, nothing is rebuilt, and afterwards every index holds every record once,
// under its key. Run twice, as the moments at which they meet differ from run to run.
TEST_F(InFlight, ARecordWhoseKeysAreOnTheirWayIsNoDamageAndNothingIsRebuilt) {
    constexpr int kStart = 400;        // records before either starts
    constexpr int kMinAppends = 300;   // and at least as many appends of this program
    constexpr int kChanges = 250;      // changes of the other program
    constexpr int kRuns = 2;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        SetUp();
        const std::vector<IndexDef> orders = inflightOrders(dir);
        {
            Database maker;
            WorkArea& a = makeTable(maker, {}, false);
            ASSERT_TRUE(a.setOrderList(orders).ok());
            for (int i = 0; i < kStart; ++i) {
                Status s = a.appendBlank();
                if (s) s = a.putText("CODE", "S" + std::to_string(100000 + i).substr(1));
                if (s) s = a.putText("NAAM", i % 2 ? "Jansen" : "Maes");
                if (s) s = a.putDate("DATUM", Date::fromYmd(2026, 12, inflightDay(i) == "20261218" ? 18 : 19));
                if (s) s = a.unlock();
                ASSERT_TRUE(s.ok()) << s.message();
            }
            ASSERT_TRUE(maker.closeAll().ok());
        }
        OtherProgramChanges job{file("show.dat"), otherProgramIndexes(dir), "DATUM", kChanges, 1500,
                                static_cast<unsigned>(run + 7)};
        const pid_t other = fork();
        ASSERT_GE(other, 0);
        if (other == 0) runOtherProgramChanges(job);

        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList(orders).ok());
        std::mt19937 pick(static_cast<unsigned>(run + 1));
        int status = 0;
        bool otherDone = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; !otherDone || i < kMinAppends; ++i) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the other program did not finish";
            if (!otherDone) {
                const pid_t ended = waitpid(other, &status, WNOHANG);
                ASSERT_GE(ended, 0);
                otherDone = ended == other;
            }
            Status s;
            if (i % 3 == 2) {
                // A change of a day of this program, under the record's lock.
                const std::uint32_t recno = 1 + pick() % a.lastRec();
                s = a.goTo(recno);
                if (s) s = a.lockRecord(recno, 10);
                if (s) s = a.putDate("DATUM", Date::fromYmd(2026, 12, 1 + static_cast<int>(pick() % 9)));
            } else {
                s = a.appendBlank();
                if (s) s = a.putText("CODE", "O" + std::to_string(100000 + i).substr(1));
                if (s) s = a.putText("NAAM", i % 2 ? "Peeters" : "de Vries");
                if (s) s = a.putDate("DATUM", Date::fromYmd(2026, 12, inflightDay(i) == "20261218" ? 18 : 19));
            }
            if (s) s = a.unlock();
            ASSERT_TRUE(s.ok()) << "step " << i << ": " << s.message();
            if (i % 20 == 0) {
                // Another workstation opens the table meanwhile, with its indexes.
                Database third;
                Status opened = third.use(1, file("show.dat"), "DRIE");
                if (opened) opened = third.area(1).setOrderList(orders);
                ASSERT_TRUE(opened.ok()) << "opened while the other changes: " << opened.message();
                const std::vector<std::string> notices = third.takeNotices();
                EXPECT_TRUE(notices.empty()) << "step " << i << ": " << notices[0];
            }
        }
        const std::vector<std::string> notices = db.takeNotices();
        EXPECT_TRUE(notices.empty()) << notices[0];
        ASSERT_TRUE(db.closeAll().ok());
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the other program stopped";

        expectEveryRecordOnceInEveryIndex(file("show.dat"), orders);
    }
}

// The pages of an index file, the header left out: what a rebuild would rewrite.
std::string pagesOf(const std::string& path) { return readFile(path).substr(NtxIndex::kPageSize); }

// Makes the index look as another tool wrote it last: its update counter moves on.
void counterMovedOn(const std::string& path) {
    std::string b = readFile(path);
    put16(b, 2, get16(b, 2) + 1);
    writeFile(path, b);
}

// An index that does not agree with its table (a code changed without its key; its page
// broken besides) while another program has the table open: the open's check and an append
// whose key it cannot take each say so and leave it as it is; the first open that holds the
// table alone rebuilds it, and says so.
TEST_F(InFlight, AnIndexThatDisagreesWhileAnotherProgramHasTheTableOpenIsToldAndLeftForAnOpenAlone) {
    struct Case {
        const char* what;
        bool brokenPage;  // the leaf's count out of range: every read of it fails
    };
    for (const Case& c : {Case{"a key that differs", false}, Case{"a broken page", true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        {
            Database maker;
            makeTable(maker, {{"A", "a"}, {"B", "b"}, {"C", "c"}}, false);
            ASSERT_TRUE(maker.closeAll().ok());
        }
        std::string table = readFile(file("show.dat"));
        const unsigned headerLength = get16(table, 8), recordLength = get16(table, 10);
        table[headerLength + recordLength + 1] = 'X';  // record 2: code B became X
        writeFile(file("show.dat"), table);
        if (c.brokenPage) {
            std::string index = readFile(file("code.i"));
            put16(index, get32(index, 4), 999);
            writeFile(file("code.i"), index);
        }
        counterMovedOn(file("code.i"));
        const std::string before = pagesOf(file("code.i"));

        const int otherProgram = open(file("show.dat").c_str(), O_RDWR);
        ASSERT_GE(otherProgram, 0);
        ASSERT_EQ(flock(otherProgram, LOCK_SH), 0);
        {
            Database db;
            ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW").ok());
            WorkArea& a = db.area(1);
            ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
            std::vector<std::string> notices = db.takeNotices();
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find("code.i"), std::string::npos) << notices[0];
            EXPECT_NE(notices[0].find("niet opnieuw opgebouwd"), std::string::npos) << notices[0];
            EXPECT_EQ(pagesOf(file("code.i")), before) << "rebuilt under the other program";
            // Known to be wrong, it is not asked whether a code is taken: the table is read.
            const KeyTaken x = a.keyTaken(OrderName{"code"}, "X");
            EXPECT_TRUE(x.isTaken() && x.recno() == 2u) << x.why().message();
            EXPECT_TRUE(a.keyTaken(OrderName{"code"}, "B").isFree());

            // An append is stored; an index that cannot take its key is told and left too.
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", "D").ok());
            ASSERT_TRUE(a.unlock().ok());
            notices = db.takeNotices();
            if (c.brokenPage) {
                ASSERT_EQ(notices.size(), 1u);
                EXPECT_NE(notices[0].find("kon record 4 niet opnemen"), std::string::npos) << notices[0];
                EXPECT_NE(notices[0].find("niet opnieuw opgebouwd"), std::string::npos) << notices[0];
                EXPECT_EQ(pagesOf(file("code.i")), before) << "rebuilt under the other program";
            } else {
                EXPECT_TRUE(notices.empty()) << notices[0];
            }
            EXPECT_EQ(a.lastRec(), 4u);
            ASSERT_TRUE(db.closeAll().ok());
        }
        // Another workstation that opens it meanwhile leaves it too.
        {
            Database second;
            ASSERT_TRUE(second.use(1, file("show.dat"), "SHOW").ok());
            ASSERT_TRUE(second.area(1).setOrderList({codeIndex(dir)}).ok());
            const std::vector<std::string> notices = second.takeNotices();
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_NE(notices[0].find("niet opnieuw opgebouwd"), std::string::npos) << notices[0];
        }
        close(otherProgram);

        Database alone;
        ASSERT_TRUE(alone.use(1, file("show.dat"), "SHOW").ok());
        WorkArea& a = alone.area(1);
        ASSERT_TRUE(a.setOrderList({codeIndex(dir)}).ok());
        const std::vector<std::string> notices = alone.takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find("en is opnieuw opgebouwd"), std::string::npos) << notices[0];
        for (const char* code : {"A", "X", "C", "D"}) EXPECT_TRUE(a.seek(code)) << code;
        EXPECT_FALSE(a.seek("B"));
        ASSERT_TRUE(alone.closeAll().ok());
        expectEveryRecordOnceInEveryIndex(file("show.dat"), {codeIndex(dir)});
    }
}

// A header that counts two records fewer than the file holds, whose index knows them all
// (another program's write cut short): the open says that the table's count and size
// disagree, and rebuilds nothing, so that no record drops out of the lists. Whoever wrote
// the index last.
TEST_F(InFlight, RecordsPastTheHeadersCountAreToldAndNeverDroppedByARebuild) {
    for (const bool otherWroteIt : {false, true}) {
        SCOPED_TRACE(otherWroteIt ? "another tool wrote the index last" : "this program wrote the index last");
        SetUp();
        {
            Database maker;
            makeTable(maker, {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}, {"E", "e"}}, false);
            ASSERT_TRUE(maker.closeAll().ok());
        }
        std::string table = readFile(file("show.dat"));
        put32(table, 4, 3);
        writeFile(file("show.dat"), table);
        if (otherWroteIt) counterMovedOn(file("code.i"));
        const std::string before = readFile(file("code.i"));

        for (const bool exclusive : {false, true}) {
            Database db;
            ASSERT_TRUE(db.use(1, file("show.dat"), "SHOW", {.exclusive = exclusive}).ok());
            EXPECT_EQ(db.area(1).lastRec(), 3u);
            const Status s = db.area(1).setOrderList({codeIndex(dir)});
            EXPECT_EQ(s.code(), TableErrc::countBehind) << s.message();
            for (const char* part : {"show.dat", "telt 3 records", "bevat er 5", "code.i"})
                EXPECT_NE(s.message().find(part), std::string::npos) << s.message();
            EXPECT_TRUE(db.takeNotices().empty());
            EXPECT_EQ(readFile(file("code.i")), before) << "rebuilt from the records counted";
        }
    }
}

}  // namespace
}  // namespace zandor::testing
