#pragma once
// One open DBF file: its header and field descriptors, reading and writing whole records,
// appending, and the record, file and open locks of the lock scheme (locks.hpp).
//
// Header, 32 bytes (little-endian):
//
//   offset size meaning
//   0      1    version: 0x03 without memo file, 0x83 with a ".dbt" memo file
//   1      3    date of last update: year - 1900, month, day
//   4      4    number of records, deleted ones included
//   8      2    header length: where the first record starts
//   10     2    record length, the deletion byte included
//   12     20   reserved, zeros
//
// Then one 32-byte descriptor per field, ended by 0x0D (the header length, not the 0x0D, says
// where the records start):
//
//   offset size meaning
//   0      11   field name, ASCII, NUL-padded
//   11     1    type: C, N, D, L, M
//   12     4    reserved
//   16     1    length (for C fields 16-17 together are the length)
//   17     1    decimals
//   18     14   reserved
//
// Records follow without separators: byte 0 is " " (live) or "*" (deleted), then the fields
// as text. After the last record one byte 0x1A, which a reader does not require. A header
// count lower than the records present is accepted (an interrupted append); a higher one is a
// damaged file.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/tables/status.hpp"
#include "platform/tables/tables.hpp"
#include "platform/tables/updatelatch.hpp"
#include "platform/text/date.hpp"

namespace zandor {

class RunJournal;

class DbfFile {
public:
    // Writes a new, empty table. `clock` (when given) dates the header.
    // Errors: badStructure, ioFailed.
    static Status create(FileIo& io, const std::string& path, const std::vector<FieldDef>& fields,
                         const Clock* clock = nullptr);
    // Opens and checks the header. Every write of the record count dates the header with
    // today of `clock` (the system's date without one). Errors: notFound, damaged, inUse,
    // ioFailed.
    static Result<std::unique_ptr<DbfFile>> open(FileIo& io, const std::string& path,
                                                 const OpenOptions& options, const Clock* clock = nullptr);
    ~DbfFile();

    const std::string& path() const { return path_; }
    bool exclusive() const { return exclusive_; }
    bool readOnly() const { return readOnly_; }
    FileIo& io() { return io_; }

    const std::vector<FieldDef>& fields() const { return fields_; }
    int fieldOffset(int index) const { return offsets_[static_cast<std::size_t>(index)]; }
    int recordLength() const { return recordLength_; }
    std::string blankRecord() const { return std::string(static_cast<std::size_t>(recordLength_), ' '); }

    std::uint32_t count() const { return count_; }
    // Shared use: re-reads the header's record count (other workstations append).
    Status refreshCount();

    // Reads record `recno` (1..count) into `record`. Errors: damaged, ioFailed.
    Status read(std::uint32_t recno, std::string& record);
    // Writes record `recno` (1..count). Errors: handleFailed, ioFailed, damaged.
    Status write(std::uint32_t recno, const std::string& record);
    // Appends a record after the last one and raises the header count (invariant 6), and
    // holds the new record's lock (shared use). Returns the new record number.
    // Errors: locked, handleFailed, ioFailed.
    Result<std::uint32_t> append(const std::string& record);
    // Exclusive use: writes the records appended since the last call, then the header count
    // (invariant 8). Errors: ioFailed, handleFailed.
    Status flushWrites();
    // Keeps the first `count` records (pack, zap, a rollback). Needs exclusive use, or the
    // table held alone. Errors: notExclusive, badStructure (during a run), ioFailed.
    Status truncateTo(std::uint32_t count);
    // Shared use: takes the open byte for writing when no other workstation has the table
    // open, so that its record count may fall (a rollback removes the records a run appended);
    // false when another has it open. releaseAlone() gives the byte back for shared use.
    Result<bool> holdAlone();
    void releaseAlone();
    Status sync();

    // The short append lock of invariant 6, also taken while an index is checked on opening.
    Status lockAppend();
    void unlockAppend();

    // The update lock of the table's indexes (invariant 7); it never locks for exclusive use.
    UpdateLatch& latch() { return latch_; }

    Status lockRecord(std::uint32_t recno, int waitSeconds);
    // Whether another workstation holds the lock of record `recno` (an append of its own
    // whose keys are not yet in the indexes, invariant 6).
    bool lockedByOther(std::uint32_t recno);
    Status lockFile(int waitSeconds);
    void unlockAll();
    bool isLocked(std::uint32_t recno) const;
    bool fileLocked() const { return exclusive_ || fileLocked_; }

    // The text of a memo whose field holds `block`; empty when there is none.
    Result<std::string> memo(std::string_view block);

    // The journal of the run this table takes part in (journal.hpp): every change, append and
    // write asks it first (J3), and an unlock of a changed table waits for the end of the run
    // (J5). Null outside a run.
    void setJournal(RunJournal* journal) { journal_ = journal; }
    RunJournal* journal() const { return journal_; }
    // Whether the open file is the one `path` names now.
    bool isFile(const std::string& path) { return io_.sameFile(handle_, path); }
    // After a rollback that did not finish: no further writes until the table is reopened.
    void refuseWrites() { failed_ = true; }

private:
    DbfFile(FileIo& io, std::string path) : io_(io), path_(std::move(path)) {}
    Status readHeader();
    Status writeCount();
    Status failed(Status status);
    Status writeTail();
    std::uint64_t offsetOf(std::uint32_t recno) const {
        return static_cast<std::uint64_t>(headerLength_) + (recno - 1) * static_cast<std::uint64_t>(recordLength_);
    }
    Status waitForLock(std::uint64_t offset, std::uint64_t length, LockKind kind, int waitSeconds);
    Status journalWrite();

    FileIo& io_;
    std::string path_;
    FileHandle handle_ = -1;
    bool exclusive_ = false;
    bool readOnly_ = false;
    bool failed_ = false;  // a write failed: no further writes (until reopened)
    std::vector<FieldDef> fields_;
    std::vector<int> offsets_;
    int headerLength_ = 0;
    int recordLength_ = 0;
    std::uint32_t count_ = 0;
    const Clock* clock_ = nullptr;
    UpdateLatch latch_;
    // Exclusive use (invariant 8), in bounded memory: the records appended since they were
    // last written (from record tailStart_ on), written when they fill kTailBytes or at
    // flushWrites; and a window of records read ahead from the file. A change of a record
    // already in the file is written at once (the indexes carry their mark by then).
    std::string tail_;
    std::uint32_t tailStart_ = 0;
    std::string window_;
    std::uint32_t windowStart_ = 0;  // 0: empty
    std::uint32_t windowCount_ = 0;
    std::uint32_t countOnDisk_ = 0;   // the count in the header as last written or read
    std::set<std::uint32_t> recordLocks_;
    bool fileLocked_ = false;
    bool alone_ = false;
    RunJournal* journal_ = nullptr;
};

}  // namespace zandor
