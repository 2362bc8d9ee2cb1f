#pragma once
// How many records the tables of this process read and wrote, by table: the name of its file
// without folder and extension ("CAT" for .../T/CAT.DBF; the target's name for the hidden
// temporary file of an output, "RASSEN" for .../.RASSEN.DBF.zd4711-kantoor.a8Zq3k), so that
// the tables of the same name in several folders count together, and the temporary tables
// (the given prefix and six letters of mkstemp) together under the prefix and "*". Every read of a record (DbfFile::read, from memory or from
// the disk) counts one, every write and append one. Other work on the machine does not change
// these counts, as it changes the time a run takes: the benchmarks hold a run to them (a
// walk over the entries made twice reads CAT twice). Kept for the first kCountedTables names;
// the tables past them count under the last name.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zandor {

struct RecordCount {
    // Single loads and stores (not an atomic add): the tables of a process are used from one
    // thread, and a count is no lock.
    std::atomic<std::uint64_t> read{0};
    std::atomic<std::uint64_t> written{0};

    static void add(std::atomic<std::uint64_t>& to) {
        to.store(to.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
};

constexpr std::size_t kCountedTables = 96;

// The counts of the table whose file is `path`; the same counts for every open of its name.
RecordCount& recordCountOf(std::string_view path);
// The names of temporary tables: `prefix` and six letters or digits.
void countTemporaryTablesAs(std::string_view prefix);
// The names counted so far (their counts at 0 .. recordCountsKept() - 1), in the order first
// opened.
std::size_t recordCountsKept();
const std::string& recordCountName(std::size_t at);
const RecordCount& recordCountAt(std::size_t at);

}  // namespace zandor
