// Equal keys in an index another xBase tool changed: it puts a new key after the equal keys it
// finds, so without the signature's flag for record-number order equal keys stand in any
// order of their records. Such an index is read, walked, sought in, changed and checked as
// valid; with the flag, that order is kept and demanded.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "otherntx.hpp"
#include "platform/tables/ntxindex.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

IndexDef dayOrderOf(const std::filesystem::path& dir) {
    return {(dir / "dag.i").string(), "DtoS(datum)", [](const WorkArea& a) { return DTOS(a.date("DATUM")); }, 8};
}

Date dayOf(std::uint32_t recno) { return Date::fromYmd(2026, 12, 1 + static_cast<int>(recno % 3)); }

class EqualKeys : public TableTest {
protected:
    static constexpr std::uint32_t kRecords = 300;  // several pages of 54 keys

    // show.dat with kRecords records on three days, and dag.i as the other tool writes it,
    // the keys put in from the last record to the first: every key after equal keys of
    // higher records, across page splits. Returns the order the index holds.
    std::vector<std::uint32_t> makeTable(unsigned signature, bool descending = true) {
        {
            Database db;
            EXPECT_TRUE(db.create(file("show.dat"), showFields()).ok());
            EXPECT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = true}).ok());
            WorkArea& a = db.area(1);
            for (std::uint32_t r = 1; r <= kRecords; ++r) {
                EXPECT_TRUE(a.appendBlank().ok());
                EXPECT_TRUE(a.putText("CODE", std::to_string(r)).ok());
                EXPECT_TRUE(a.putDate("DATUM", dayOf(r)).ok());
            }
        }
        writeFile(file("dag.i"), OtherNtx::emptyFile("DtoS(datum)", 8, signature));
        const int fd = ::open(file("dag.i").c_str(), O_RDWR);
        EXPECT_GE(fd, 0);
        OtherNtx other(fd);
        std::multimap<std::string, std::uint32_t> order;  // equal keys in the order put in
        for (std::uint32_t n = 0; n < kRecords; ++n) {
            const std::uint32_t r = descending ? kRecords - n : n + 1;
            EXPECT_TRUE(other.insert(DTOS(dayOf(r)), r));
            order.insert({DTOS(dayOf(r)), r});
        }
        ::close(fd);
        std::vector<std::uint32_t> recnos;
        for (const auto& [key, r] : order) recnos.push_back(r);
        return recnos;
    }

    static std::vector<std::uint32_t> walk(WorkArea& a, int direction) {
        std::vector<std::uint32_t> walked;
        EXPECT_TRUE((direction > 0 ? a.goTop() : a.goBottom()).ok());
        while (!a.eof() && !a.bof()) {
            walked.push_back(a.recNo());
            if (!a.skip(direction).ok()) break;
        }
        if (direction < 0) std::reverse(walked.begin(), walked.end());
        return walked;
    }
};

TEST_F(EqualKeys, InAnyRecordOrderTheyAreReadSoughtWalkedAndChanged) {
    for (bool exclusive : {false, true}) {
        SCOPED_TRACE(exclusive ? "exclusive" : "shared");
        std::vector<std::uint32_t> order = makeTable(6);
        const std::string written = readFile(file("dag.i"));
        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat"), "", {.exclusive = exclusive}).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({dayOrderOf(dir)}).ok()) << a.lastError().message();
        EXPECT_EQ(db.takeNotices(), std::vector<std::string>{}) << "a valid index rebuilt";
        EXPECT_EQ(readFile(file("dag.i")).substr(1024), written.substr(1024)) << "pages rewritten";

        EXPECT_EQ(walk(a, +1), order);
        EXPECT_EQ(walk(a, -1), order);
        // A seek finds the first of the equal keys; a step from a record reached by number
        // goes to its neighbours in the index, among equal keys too.
        ASSERT_TRUE(a.seek(DTOS(dayOf(2))));
        EXPECT_EQ(a.recNo(), *std::find_if(order.begin(), order.end(), [](std::uint32_t r) { return r % 3 == 2; }));
        for (std::size_t at : {std::size_t{1}, std::size_t{57}, std::size_t{150}, std::size_t{298}}) {
            for (int direction : {+1, -1}) {
                SCOPED_TRACE("record " + std::to_string(order[at]) + ", step " + std::to_string(direction));
                ASSERT_TRUE(a.goTo(order[at]).ok());
                ASSERT_TRUE(a.skip(direction).ok());
                EXPECT_EQ(a.recNo(), order[at + static_cast<std::size_t>(direction)]);
            }
        }
        // A record changed to another day leaves its old place; a new one comes in once.
        const std::uint32_t moved = order[100];
        ASSERT_TRUE(a.goTo(moved).ok());
        ASSERT_TRUE(a.lockRecord(moved).ok());
        ASSERT_TRUE(a.putDate("DATUM", Date::fromYmd(2026, 11, 30)).ok());
        ASSERT_TRUE(a.unlock().ok()) << a.lastError().message();
        ASSERT_TRUE(a.appendBlank().ok());
        ASSERT_TRUE(a.putDate("DATUM", dayOf(1)).ok());
        ASSERT_TRUE(a.unlock().ok()) << a.lastError().message();
        std::vector<std::uint32_t> now = walk(a, +1);
        ASSERT_EQ(now.size(), kRecords + 1);
        EXPECT_EQ(now.front(), moved);
        EXPECT_EQ(std::count(now.begin(), now.end(), moved), 1);
        EXPECT_EQ(std::count(now.begin(), now.end(), kRecords + 1), 1);
        EXPECT_TRUE(db.takeNotices().empty());
        ASSERT_TRUE(db.closeAll().ok());

        // Opened again, and on its own, it is still valid.
        PosixIo io;
        auto index = NtxIndex::open(io, file("dag.i"), nullptr);
        ASSERT_TRUE(index.ok());
        EXPECT_TRUE(index.value()->checkOrder().ok());
        Database again;
        ASSERT_TRUE(again.use(1, file("show.dat")).ok());
        ASSERT_TRUE(again.area(1).setOrderList({dayOrderOf(dir)}).ok());
        EXPECT_EQ(walk(again.area(1), +1), now);
        EXPECT_TRUE(again.takeNotices().empty());
    }
}

// With the flag for record-number order in the signature that order is demanded of the file
// and kept by the program's own changes, and the flag stays.
TEST_F(EqualKeys, TheSignaturesFlagForRecordOrderIsKeptAndDemanded) {
    struct Case {
        const char* what;
        unsigned signature;
        bool inRecordOrder;
        const char* notice;  // null: taken over as it is
    } cases[] = {
        {"no flag, equal keys after higher records", 6, false, nullptr},
        {"the flag, equal keys by record", 0x26, true, nullptr},
        {"the flag, equal keys after higher records", 0x26, false, "had een andere sorteervolgorde"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> order = makeTable(c.signature, !c.inRecordOrder);
        Database db;
        ASSERT_TRUE(db.use(1, file("show.dat")).ok());
        WorkArea& a = db.area(1);
        ASSERT_TRUE(a.setOrderList({dayOrderOf(dir)}).ok()) << a.lastError().message();
        const std::vector<std::string> notices = db.takeNotices();
        if (c.notice) {
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(notices[0], "De index " + file("dag.i") + " van tabel " + file("show.dat") + " " + c.notice +
                                      " en is opnieuw opgebouwd.");
            std::sort(order.begin(), order.end(), [](std::uint32_t x, std::uint32_t y) {
                return std::make_pair(DTOS(dayOf(x)), x) < std::make_pair(DTOS(dayOf(y)), y);
            });
        } else {
            EXPECT_TRUE(notices.empty()) << notices[0];
        }
        EXPECT_EQ(walk(a, +1), order);
        // Record 4 moves to the day of record 3: with the flag it goes before the higher records.
        ASSERT_TRUE(a.goTo(4).ok());
        ASSERT_TRUE(a.lockRecord(4).ok());
        ASSERT_TRUE(a.putDate("DATUM", dayOf(3)).ok());
        ASSERT_TRUE(a.unlock().ok()) << a.lastError().message();
        ASSERT_TRUE(a.seek(DTOS(dayOf(3))));
        if (c.signature & 0x20) {
            EXPECT_EQ(a.recNo(), 3u);
            ASSERT_TRUE(a.skip(1).ok());
            EXPECT_EQ(a.recNo(), 4u);
        }
        EXPECT_EQ(walk(a, +1).size(), kRecords);
        ASSERT_TRUE(db.closeAll().ok());
        EXPECT_EQ(get16(readFile(file("dag.i")), 0), c.signature) << "signature";
    }
}

}  // namespace
}  // namespace zandor::testing
