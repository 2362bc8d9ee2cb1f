#pragma once
// The work of a benchmark case as the program counts it: the allocations it makes (every
// operator new) and the bytes its tables read from and write to the disk. Unlike the time of a
// pass, other work on the machine does not change these counts, so a budget on them holds on a
// busy machine too: a case that starts doing twice the work shows it here
// (tools/run-benchmarks-once). Bytes rather than disk calls: a long read looks at the headers
// of its shared tables again every 50 ms, so their number grows with the time a pass takes on a
// busy machine (a hundred calls more in a catalogue that took twice as long); those few bytes
// do not weigh against the records read.
#include <cstdint>

namespace zandor::bench {

struct Work {
    std::uint64_t allocations = 0;
    std::uint64_t diskBytes = 0;

    Work operator-(const Work& since) const {
        return {allocations - since.allocations, diskBytes - since.diskBytes};
    }
};

// The work since the program started.
Work workSoFar();
// Bytes read from or written to the disk through the tables' door (CountingIo, benchshow.hpp).
void countDiskBytes(std::uint64_t bytes);

}  // namespace zandor::bench
