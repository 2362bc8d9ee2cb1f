// The records a table keeps in memory: a table that reads its records again holds them all
// where they fit in the room the program shares between its tables, and the program never
// holds more than that room beyond each table's own small part.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/tables/dbffile.hpp"
#include "platform/tables/fileio.hpp"
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

// The real disk, counting the bytes read from the tables.
class CacheByteCountingIo : public PosixIo {
public:
    std::uint64_t bytesRead = 0;
    Result<std::size_t> read(FileHandle h, std::uint64_t offset, void* buffer, std::size_t size) override {
        auto got = PosixIo::read(h, offset, buffer, size);
        if (got) bytesRead += got.value();
        return got;
    }
};

// An exhibitors table of the biggest show: 5,000 records of 570 bytes.
constexpr std::uint32_t kCachedExhibitors = 5000;

std::string makeExhibitorTable(CacheByteCountingIo& io, const std::filesystem::path& dir, const std::string& name) {
    const std::string path = (dir / name).string();
    EXPECT_TRUE(DbfFile::create(io, path, {{"CODE", 'C', 5, 0}, {"ADRES", 'C', 564, 0}}).ok());
    auto opened = DbfFile::open(io, path, OpenOptions{.exclusive = true});
    EXPECT_TRUE(opened.ok()) << opened.status().message();
    DbfFile& table = *opened.value();
    std::string record = table.blankRecord();
    for (std::uint32_t r = 1; r <= kCachedExhibitors; ++r) {
        record.replace(1, 5, std::to_string(100000 + r).substr(1));
        EXPECT_TRUE(table.append(record).ok());
    }
    EXPECT_TRUE(table.flushWrites().ok());
    return path;
}

// Bytes read from the disk by one pass over every record in no order at all, as a list in cage
// order reads the exhibitors.
std::uint64_t bytesOfAPassInNoOrder(CacheByteCountingIo& io, DbfFile& table) {
    std::vector<std::uint32_t> order(kCachedExhibitors);
    for (std::uint32_t r = 0; r < kCachedExhibitors; ++r) order[r] = r + 1;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    const std::uint64_t before = io.bytesRead;
    std::string record;
    for (std::uint32_t recno : order) EXPECT_TRUE(table.read(recno, record).ok()) << recno;
    return io.bytesRead - before;
}

TEST(RecordCache, ATableReadAgainHoldsItsRecordsWhileTheSharedRoomLasts) {
    const auto dir = scratchFolder();
    CacheByteCountingIo io;
    const std::string first = makeExhibitorTable(io, dir, "inz1.dat");
    const std::string second = makeExhibitorTable(io, dir, "inz2.dat");

    auto openedFirst = DbfFile::open(io, first, OpenOptions{.exclusive = true});
    ASSERT_TRUE(openedFirst.ok()) << openedFirst.status().message();
    auto firstTable = std::move(openedFirst.value());
    EXPECT_GT(bytesOfAPassInNoOrder(io, *firstTable), 0u);
    EXPECT_GT(bytesOfAPassInNoOrder(io, *firstTable), 0u) << "the second pass fills the memory";
    EXPECT_EQ(bytesOfAPassInNoOrder(io, *firstTable), 0u) << "every record is held after it was read again";

    // The shared room is the first table's now: the second keeps only its own part.
    {
        auto openedSecond = DbfFile::open(io, second, OpenOptions{.exclusive = true});
        ASSERT_TRUE(openedSecond.ok()) << openedSecond.status().message();
        DbfFile& secondTable = *openedSecond.value();
        for (int pass = 0; pass < 3; ++pass)
            EXPECT_GT(bytesOfAPassInNoOrder(io, secondTable), kCachedExhibitors * 570u / 2) << pass;
    }

    // Closed, the first table gives its room back, and the second takes it.
    firstTable.reset();
    auto openedSecond = DbfFile::open(io, second, OpenOptions{.exclusive = true});
    ASSERT_TRUE(openedSecond.ok()) << openedSecond.status().message();
    DbfFile& secondTable = *openedSecond.value();
    (void)bytesOfAPassInNoOrder(io, secondTable);
    (void)bytesOfAPassInNoOrder(io, secondTable);
    EXPECT_EQ(bytesOfAPassInNoOrder(io, secondTable), 0u);
}

}  // namespace
}  // namespace zandor::testing
