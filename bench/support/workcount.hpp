#pragma once
// The work of a benchmark case as the program counts it: the allocations it makes (every
// operator new), the bytes its tables read from and write to the disk, and the records it
// reads and writes of each table (platform/tables/recordcount.hpp). Unlike the time of a
// pass, other work on the machine does not change these counts, so a budget on them holds on
// a busy machine too: a case that starts doing twice the work shows it here
// (tools/run-benchmarks-once). The records of each table are the finest of them: a phase of a
// run that reads its table once more shows in that table's count, where the allocations and
// bytes of the whole run hide it. Bytes rather than disk calls: a long read looks at the
// headers of its shared tables again every 50 ms, so their number grows with the time a pass
// takes on a busy machine (a hundred calls more in a catalogue that took twice as long); those
// few bytes do not weigh against the records read.
#include <array>
#include <cstdint>
#include <string>

#include "platform/tables/recordcount.hpp"

namespace zandor::bench {

struct TableRecords {
    std::uint64_t read = 0;
    std::uint64_t written = 0;
};

struct Work {
    std::uint64_t allocations = 0;
    std::uint64_t diskBytes = 0;
    // By the place of the table's name (tableName()).
    std::array<TableRecords, kCountedTables> tables{};

    Work operator-(const Work& since) const;
    Work& operator+=(const Work& more);
    // Each count the larger of the two.
    void keepMost(const Work& other);
};

// The work since the program started. Takes no memory, so that it counts none.
Work workSoFar();
// Bytes read from or written to the disk through the tables' door (CountingIo, benchshow.hpp).
void countDiskBytes(std::uint64_t bytes);
// The name of the table at place `at` of Work::tables, empty where none was opened.
std::string tableName(std::size_t at);

}  // namespace zandor::bench
