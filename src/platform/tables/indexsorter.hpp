#pragma once
// The entries a new index is built from, sorted in bounded memory: keys are gathered in a
// buffer of fixed size; a full buffer is sorted and written to a spill file beside the index
// as a sorted run, and reading merges the runs with the last buffer. The buffer with its
// sorting list, and the pieces of the runs read back while merging, each stay within the
// memory given, whatever the number of records.
//
//   IndexSorter sorter(io, indexPath + ".srt", 30);
//   for (...) sorter.add(key, recno);
//   sorter.start(false);
//   IndexEntry e;
//   while (sorter.next(e).valueOr(false)) ...
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/tables/status.hpp"

namespace zandor {

struct IndexEntry;

// How the name of the spill file of an index build ends: "<index file>.srt" beside the index.
inline constexpr std::string_view kSortFileEnd = ".srt";

class IndexSorter {
public:
    static constexpr std::size_t kDefaultMemory = 2u << 20;

    // `keyLength`: every key is cut or padded with blanks to it. `spillPath` is written only
    // when the entries outgrow `memory` bytes, held while it is open (invariant 14), and
    // removed again by the destructor.
    IndexSorter(FileIo& io, std::string spillPath, int keyLength, std::size_t memory = kDefaultMemory);
    ~IndexSorter();
    IndexSorter(const IndexSorter&) = delete;
    IndexSorter& operator=(const IndexSorter&) = delete;

    std::size_t keyLength() const { return keyLength_; }
    std::uint64_t added() const { return added_; }
    // Errors: ioFailed (writing a run).
    Status add(std::string_view key, std::uint32_t recno);
    // Ends adding (the first time) and starts reading from the smallest entry; may be called
    // again to read once more. `unique`: of equal keys only the first (lowest record number)
    // is read. Errors: ioFailed.
    Status start(bool unique);
    // The next entry in order (key, then record number); false at the end. Errors: ioFailed,
    // damaged (the spill file came back short).
    Result<bool> next(IndexEntry& out);

private:
    struct Run {
        std::uint64_t offset = 0;  // in the spill file
        std::uint64_t count = 0;
        std::uint64_t taken = 0;   // read so far
        std::string buffer;        // entries read ahead: key then 4 bytes record number
        std::size_t at = 0;        // next entry in `buffer`
    };
    // The positions of the buffer's entries in sorted order.
    std::vector<std::uint32_t> sortBuffer();
    Status spill();
    Status fill(Run& run);
    const char* head(const Run& run) const;  // the run's next entry, or null
    bool less(const char* x, const char* y) const;

    FileIo& io_;
    std::string spillPath_;
    std::size_t keyLength_;
    std::size_t entrySize_;
    std::size_t memory_;
    std::size_t capacity_;      // entries in the buffer before it spills
    std::string buffer_;        // entries side by side: key then 4 bytes record number
    std::vector<std::uint32_t> order_;  // the last buffer's entries in sorted order
    std::size_t readAhead_ = 0;         // bytes read back at once from a run on disk
    FileHandle spill_ = -1;
    std::uint64_t spillEnd_ = 0;
    std::uint64_t added_ = 0;
    std::vector<Run> runs_;     // on disk; the sorted buffer is read as the last one
    bool started_ = false;
    bool unique_ = false;
    std::string lastKey_;
    bool haveLast_ = false;
    std::vector<std::size_t> heap_;  // runs with entries left, smallest head first
};

}  // namespace zandor
