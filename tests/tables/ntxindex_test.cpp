// One index file on its own: built from more entries than the sort buffer holds, then changed
// at random with a page cache far smaller than the file, checked against an ordered set after
// every round and after reopening.
#include <map>
#include <random>
#include <set>

#include "platform/tables/indexsorter.hpp"
#include "platform/tables/ntxindex.hpp"
#include "support/failing_call.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

using Entries = std::set<std::pair<std::string, std::uint32_t>>;

std::string keyFor(std::mt19937& random) {
    std::string key = std::to_string(random() % 3000);  // many equal keys
    key.resize(8, ' ');
    return key;
}

Entries walk(NtxIndex& index) {
    Entries out;
    auto at = index.first();
    EXPECT_TRUE(at.ok()) << at.status().message();
    if (!at.ok() || !at.value()) return out;
    IndexEntry entry = *at.value();
    for (;;) {
        out.insert({entry.key, entry.recno});
        auto moved = index.step(entry, +1);
        EXPECT_TRUE(moved.ok()) << moved.status().message();
        if (!moved.ok() || !moved.value()) return out;
    }
}

class NtxIndexTest : public TableTest {};

TEST_F(NtxIndexTest, SpilledSortAndSmallCacheKeepEveryEntryInOrder) {
    PosixIo io;
    std::mt19937 random(5);
    Entries model;
    IndexSorter sorter(io, file("x.i.srt"), 8, 16 << 10);  // a few hundred entries per run
    for (std::uint32_t r = 1; r <= 6000; ++r) {
        const std::string key = keyFor(random);
        ASSERT_TRUE(sorter.add(key, r).ok());
        model.insert({key, r});
    }
    const IndexShape shape{"x", 8, 0, false};
    auto created = NtxIndex::create(io, file("x.i"), shape, sorter, 6000, nullptr);
    ASSERT_TRUE(created.ok()) << created.status().message();
    NtxIndex& index = *created.value();
    index.limitCache(24 << 10);
    ASSERT_EQ(walk(index), model);

    std::uint32_t next = 6001;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(index.beginChanges(false).ok());
        for (int n = 0; n < 1500; ++n) {
            if (random() % 3 == 0 && !model.empty()) {
                auto it = model.begin();
                std::advance(it, static_cast<long>(random() % model.size()));
                ASSERT_TRUE(index.remove({it->first, it->second}).ok());
                model.erase(it);
            } else {
                const std::string key = keyFor(random);
                ASSERT_TRUE(index.insert({key, next}).ok());
                model.insert({key, next++});
            }
        }
        ASSERT_TRUE(index.endChanges(true).ok());
        ASSERT_EQ(walk(index), model);
        ASSERT_TRUE(index.checkOrder().ok());
        if (round % 2 == 1) {
            ASSERT_TRUE(index.flush(false).ok());
        }
    }
    created.value().reset();  // written out on closing
    auto reopened = NtxIndex::open(io, file("x.i"), nullptr);
    ASSERT_TRUE(reopened.ok()) << reopened.status().message();
    EXPECT_EQ(walk(*reopened.value()), model);
    auto health = reopened.value()->health();
    ASSERT_TRUE(health.ok());
    EXPECT_TRUE(health.value().ours);
    EXPECT_FALSE(health.value().marked);
}

TEST_F(NtxIndexTest, UniqueIndexKeepsTheFirstRecordOfEachKeyAcrossRuns) {
    PosixIo io;
    IndexSorter sorter(io, file("u.i.srt"), 4, 4 << 10);
    std::map<std::string, std::uint32_t> firsts;
    for (std::uint32_t r = 1; r <= 3000; ++r) {
        std::string key = std::to_string((r * 7919) % 500);
        key.resize(4, ' ');
        ASSERT_TRUE(sorter.add(key, r).ok());
        firsts.emplace(key, r);  // keeps the first
    }
    auto created = NtxIndex::create(io, file("u.i"), IndexShape{"u", 4, 0, true}, sorter, 3000, nullptr);
    ASSERT_TRUE(created.ok()) << created.status().message();
    Entries want;
    for (const auto& [key, recno] : firsts) want.insert({key, recno});
    EXPECT_EQ(walk(*created.value()), want);
}

// Regression: a sort file that found the disk full said "lezen of schrijven mislukt" with the
// machine's path, so that no screen could tell the user of a full disk and the room needed.
TEST_F(NtxIndexTest, ASortFileOnAFullDiskSaysTheDiskIsFull) {
    FaultyIo io;
    io.failAsFullDisk();
    (void)testsupport::failNthWrite(io, testsupport::pathEndsWith(".srt"));
    IndexSorter sorter(io, file("f.i.srt"), 8, 4 << 10);
    Status added;
    for (std::uint32_t r = 1; added.ok() && r <= 3000; ++r) added = sorter.add("key" + std::to_string(r), r);
    EXPECT_EQ(added.code(), TableErrc::diskFull) << added.message();
}

// The real disk, counting the reads.
class ReadCountingIo : public PosixIo {
public:
    int reads = 0;
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer, std::size_t size) override {
        ++reads;
        return PosixIo::read(h, offset, buffer, size);
    }
};

Entries walkBack(NtxIndex& index) {
    Entries out;
    auto at = index.last();
    EXPECT_TRUE(at.ok()) << at.status().message();
    if (!at.ok() || !at.value()) return out;
    IndexEntry entry = *at.value();
    for (;;) {
        EXPECT_TRUE(out.insert({entry.key, entry.recno}).second) << "twice: " << entry.recno;
        auto moved = index.step(entry, -1);
        EXPECT_TRUE(moved.ok()) << moved.status().message();
        if (!moved.ok() || !moved.value()) return out;
    }
}

TEST_F(NtxIndexTest, WalksOverMoreThanTheCacheReadOnlyThePagesThatDidNotStay) {
    // Pages split at random as the keys come in; the cache holds a fifth of them.
    ReadCountingIo io;
    std::mt19937 random(11);
    Entries model;
    IndexSorter none(io, file("w.i.srt"), 8, 4 << 10);
    const IndexShape shape{"w", 8, 0, false};
    {
        auto created = NtxIndex::create(io, file("w.i"), shape, none, 0, nullptr);
        ASSERT_TRUE(created.ok()) << created.status().message();
        NtxIndex& index = *created.value();
        index.limitCache(24 << 10);
        ASSERT_TRUE(index.beginChanges(false).ok());
        for (std::uint32_t r = 1; r <= 8000; ++r) {
            const std::string key = keyFor(random);
            ASSERT_TRUE(index.insert({key, r}).ok());
            model.insert({key, r});
        }
        ASSERT_TRUE(index.endChanges(true).ok());
        ASSERT_TRUE(index.flush(false).ok());
    }
    auto opened = NtxIndex::open(io, file("w.i"), nullptr);
    ASSERT_TRUE(opened.ok()) << opened.status().message();
    NtxIndex& index = *opened.value();
    index.limitCache(48 << 10);  // some forty pages
    io.reads = 0;
    ASSERT_EQ(walk(index), model);
    const int firstWalk = io.reads;
    io.reads = 0;
    ASSERT_EQ(walk(index), model);
    const int secondWalk = io.reads;
    EXPECT_GT(firstWalk, 150);  // every page once: far more than the cache holds
    EXPECT_LE(secondWalk, firstWalk - 30) << "the pages the first walk left in the cache were read again";
    // Backwards, and on after going back and forth where a page ends, every entry once.
    EXPECT_EQ(walkBack(index), model);
    auto at = index.first();
    ASSERT_TRUE(at.ok() && at.value());
    IndexEntry entry = *at.value();
    auto expected = model.begin();
    for (int n = 0; n < 6000; ++n) {
        const int direction = n % 7 == 3 || n % 7 == 5 ? -1 : +1;  // five on, two back
        auto moved = index.step(entry, direction);
        ASSERT_TRUE(moved.ok() && moved.value()) << n;
        direction > 0 ? ++expected : --expected;
        ASSERT_EQ(std::make_pair(entry.key, entry.recno), *expected) << n;
    }
}

TEST_F(NtxIndexTest, SharedIndexChangedAnEntryAtATimeKeepsEveryEntryAndTheTopOfTheTree) {
    // As appends and saves of a shared table change it: one entry per change, the cache a
    // few pages of a file of hundreds, seeks in between; after each change its leaves go first.
    ReadCountingIo io;
    auto table = io.open(file("t.dat"), true, true);
    ASSERT_TRUE(table.ok()) << table.status().message();
    UpdateLatch latch(io, table.value());
    std::mt19937 random(17);
    Entries model;
    IndexSorter none(io, file("s.i.srt"), 8, 4 << 10);
    auto created = NtxIndex::create(io, file("s.i"), IndexShape{"s", 8, 0, false}, none, 0, &latch);
    ASSERT_TRUE(created.ok()) << created.status().message();
    NtxIndex& index = *created.value();
    index.limitCache(24 << 10);  // some twenty pages
    std::uint32_t next = 1;
    int lastReads = 0;
    for (int change = 1; change <= 12000; ++change) {
        if (change == 11000) io.reads = 0;
        ASSERT_TRUE(index.beginChanges(false).ok()) << change;
        if (random() % 4 == 0 && !model.empty()) {
            auto it = model.begin();
            std::advance(it, static_cast<long>(random() % model.size()));
            ASSERT_TRUE(index.remove({it->first, it->second}).ok()) << change;
            model.erase(it);
        } else {
            const std::string key = keyFor(random);
            ASSERT_TRUE(index.insertNew({key, next}).ok()) << change;
            model.insert({key, next++});
        }
        ASSERT_TRUE(index.endChanges(true).ok()) << change;
        if (change == 12000) lastReads = io.reads;
        if (change % 7 == 0) {
            auto it = model.begin();
            std::advance(it, static_cast<long>(random() % model.size()));
            auto held = index.holds({it->first, it->second});
            ASSERT_TRUE(held.ok() && held.value()) << change;
        }
        if (change % 3000 == 0) {
            ASSERT_EQ(walk(index), model) << change;
            ASSERT_TRUE(index.checkOrder().ok()) << change;
        }
    }
    // A change reads the header and, mostly, the leaf it changes: the pages above stay.
    EXPECT_LE(lastReads, 2600) << "reads in the last thousand changes";
    created.value().reset();
    auto reopened = NtxIndex::open(io, file("s.i"), nullptr);
    ASSERT_TRUE(reopened.ok()) << reopened.status().message();
    EXPECT_EQ(walk(*reopened.value()), model);
}

}  // namespace
}  // namespace zandor::testing
