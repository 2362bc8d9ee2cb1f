#pragma once
// One open DBF file: its header and field descriptors, reading and writing whole records,
// appending, and the record, file, open and append locks of the lock scheme (locks.hpp).
//
// Header, 32 bytes (little-endian):
//
//   offset size meaning
//   0      1    version: 0x03 without memo file, 0x83 with a ".dbt" memo file
//   1      3    date of last update: year - 1900, month, day
//   4      4    number of records, deleted ones included
//   8      2    header length: where the first record starts
//   10     2    record length, the deletion byte included
//   12     4    reserved, zeros
//   16     8    change stamp: a new value after every change of a record of a shared table
//                (invariant 11 of locks.hpp), zeros until the first; other tools leave it alone
//   24     8    reserved, zeros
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
#include <utility>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/tables/recordcount.hpp"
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

    // The record count as last read from the header (shared use) or kept (exclusive).
    std::uint32_t count() const { return count_; }
    // Shared use (invariant 11): the header is read again before the next use of what this
    // file or its indexes hold in memory; every move starts with it. Under this
    // workstation's file lock nobody else changes the table: the header read once after the
    // lock was taken stands until it goes.
    void recheck() { checked_ = exclusive_ || (fileLocked_ && checked_); }
    // Shared use: reads the record count and the change stamp from the header, unless that
    // was done since the last recheck(). When either moved, the records held in memory go and
    // the indexes are told (through the latch). Errors: damaged (the count went down),
    // ioFailed.
    Status check();
    // recheck() and check(): the latest count of a shared table (other workstations append).
    Status refreshCount();
    // Cuts off what the file holds past its last record and end-of-file mark: records written
    // whose count never reached the header (an append a kill or a failed write cut short),
    // those up to record `ownUpTo` the caller's (a rollback, whose journal knows the records
    // its run appended). Only where no other workstation can be appending: the table
    // exclusive, held alone, under this open's file lock (an append locks its new record
    // first), or else while this open holds the append bytes of this program and of other
    // programs (taken without waiting, and let go afterwards). True when the file ends at its
    // records now; false when the append bytes were taken by another, or when whole records
    // another program left lie past the caller's (nothingPastCount; nothing cut). Errors:
    // handleFailed, ioFailed, damaged, badStructure (during a run, J8).
    Result<bool> trimPastRecords(std::uint32_t ownUpTo);
    // How many writes the tables of this process have made: a long read (Database::LongRead)
    // looks at the headers again after any.
    static std::uint64_t writesInProcess();

    // Reads record `recno` (1..count) into `record`, from memory where it is held and still
    // current (invariant 11), else from the disk: a block of records when the reads run in
    // record order, this one otherwise. `fresh`: from the disk in any case (after a lock).
    // Each read, write and append counts for the table's name (recordcount.hpp).
    // Errors: damaged, ioFailed.
    Status read(std::uint32_t recno, std::string& record, bool fresh = false);
    // Lets go of the records held in memory, so that the next reads come from the disk (with
    // their read-ahead): for a walk that must see what another program changed, which moves
    // no change stamp. Appends and changes not yet written stay.
    void dropHeldRecords() { dropCache(); }
    // Whether record `recno` (1..count) carries the deletion mark. Exclusive use keeps the
    // marks of all records, read in one pass once a walk asks for more than a few, so that
    // the walk reads no record.
    // Errors: damaged, ioFailed.
    Result<bool> deletedMark(std::uint32_t recno);
    // Writes record `recno` (1..count). Errors: handleFailed, ioFailed, damaged.
    Status write(std::uint32_t recno, const std::string& record);
    // The keys of record `recno`, just appended, are about to go into the indexes. A shared
    // index writes them at once, while an append held in memory under a run's file lock
    // (invariant 8) reaches the file at the run's commit: the run's journal names the first
    // record held on the disk before (J3), so that an index entry of a record not yet written
    // is known as the run's own append when the run stops before its record. The records
    // held after it follow it (nobody else appends under the file lock): one write of the
    // journal for them all. Errors: those of writing the journal.
    Status beforeNewKeys(std::uint32_t recno);
    // Appends a record after the last one and raises the header count (invariant 6), and
    // holds the new record's lock (shared use). Returns the new record number. Records
    // another program left past the count are never written over: countBehind, nothing
    // written. Those up to record `journaledUpTo` are the caller's own: a rollback putting
    // back the records its run cut off (J8 of journal.hpp), which a cut killed between the
    // count and the truncation left in the file. Errors: locked, countBehind, handleFailed,
    // ioFailed.
    Result<std::uint32_t> append(const std::string& record, std::uint32_t journaledUpTo = 0);
    // Exclusive use: writes the records appended since the last call, then the header count
    // (invariant 8); in a run whose counts come last (J10 of journal.hpp) the count is held
    // back for its commit (countOwed). Errors: ioFailed, handleFailed.
    Status flushWrites();
    // J10: whether the records appended in the run are past the count on the disk, their
    // count held back for the run's commit; writeOwedCount writes it. Errors: ioFailed,
    // handleFailed.
    bool countOwed() const { return countOwed_; }
    Status writeOwedCount();
    // J10: the count takes in the records up to `count`, which a run wrote whole past it
    // before its W entry and whose count it did not write; nothing when it counts them
    // already. Exclusive use, or under this open's file lock or the locks of those records
    // (nobody else appends meanwhile); the change stamp follows (invariant 11). Errors:
    // notLocked, damaged (the file holds fewer records), ioFailed, handleFailed.
    Status countUpTo(std::uint32_t count);
    // Exclusive use becomes shared use without letting go of the table (invariant 1): the
    // records held in memory are written, then the open byte's write lock becomes a read lock
    // in one step, then the flock(). Errors: ioFailed, handleFailed.
    Status share();
    // Shared use: writes a new change stamp into the header (invariant 11), after a record
    // and its index keys, or a rebuilt index, were written. Errors: ioFailed, handleFailed.
    Status announceChange();
    // Keeps the first `count` records (pack, zap, a rollback). Needs exclusive use, or the
    // table held alone; in a run the records cut off are journaled first (J8 of journal.hpp).
    // Whole records another program left past the count are never cut off (nothingPastCount:
    // countBehind, nothing changed); those up to record `ownUpTo` are the caller's own (a
    // rollback cutting off the records its run appended, which its journal knows). Errors:
    // notExclusive, countBehind, locked, badStructure (a table the run appended to and cut
    // before), ioFailed.
    Status truncateTo(std::uint32_t count, std::uint32_t ownUpTo = 0);
    // Whether what lies past record `from` (the count, or past it the caller's own records)
    // holds no record that a write over it or a cut would lose (invariant 6 of locks.hpp): ok
    // when the file ends within one record past it (its end-of-file mark, a record not
    // written whole), or when every whole record past it is blank, zero bytes or end marks
    // (its deletion byte may be a deletion mark: a record a pack emptied before its cut).
    // Records another program wrote there and never counted (killed before its header) are
    // countBehind, or locked while it holds the first of them (its append under way). Told
    // only when the count, read again after the look at that lock, still leaves them out: an
    // append that ended since the count was read is no fault, however slow the disk.
    // Errors: countBehind, locked, ioFailed.
    Status nothingPastCount(std::uint32_t from);
    // Shared use: takes the open byte for writing when no other workstation has the table
    // open and surely no other program either (invariant 17), and the file lock where this
    // open does not hold it (the record locks it holds stay when it goes), so that its record
    // count may fall (a rollback removes the records a run appended); false when another has
    // it open, or holds a lock of it, or when it cannot be told whether another program has
    // it open. releaseAlone() steps back down to shared use; when that fails (ioFailed) the
    // table stays held alone and a later call tries again. Errors: ioFailed.
    Result<bool> holdAlone();
    Status releaseAlone();
    // Who else has the table open (invariants 1, 16), a look that keeps nothing and changes
    // no lock this open holds: nobody, other workstations of this program (which hide whether
    // another program has it open too), another program, or it cannot be told whether
    // another program has it open (the system does not show this open's locks, or another
    // user's program may have it open and too few readings of the machine's list of locks
    // showed this open's own): what would be wrong under another program is then left
    // undone, as with one.
    // Shared use only; exclusive use, or the table held alone, is `nobody`. Errors: ioFailed.
    enum class OtherOpens { nobody, workstations, otherProgram, cannotTell };
    Result<OtherOpens> otherOpens();
    // How many whole records the file holds by its size; more than the count while an append
    // writes its record before the count, or when a write of another program was cut short
    // after its records (the header then counts too few). Errors: ioFailed.
    Result<std::uint32_t> recordsBySize();
    // Exclusive use: the whole records the file holds past the count, read from the disk into
    // `records`; returns how many bytes of a record not written whole follow them (the
    // end-of-file mark not counted). Errors: notExclusive, ioFailed.
    Result<std::uint64_t> pastRecords(std::vector<std::string>& records);
    // Exclusive use: the count takes in the whole records the file holds past it, less those
    // numbered in `leftOut`, which go: the records after one left out move forward into its
    // place, in their order. The records are written first, then the count, then the
    // end-of-file mark after the last record counted, where the rest (the bytes of a record
    // not written whole, the places the records moved from) is cut off. Errors: notExclusive,
    // damaged, ioFailed, handleFailed.
    Status countPastRecords(const std::set<std::uint32_t>& leftOut = {});
    // Exclusive use: cuts off every record past the count, as truncateTo does at the count,
    // but on the administrator's word: the records another program left there go too.
    // Errors: notExclusive, ioFailed, handleFailed.
    Status leaveOutPastRecords();
    Status sync();

    // The short append lock of invariant 6, also taken while an index is checked on opening.
    Status lockAppend();
    void unlockAppend();

    // The update lock of the table's indexes (invariant 7); it never locks for exclusive use.
    UpdateLatch& latch() { return latch_; }

    Status lockRecord(std::uint32_t recno, int waitSeconds);
    // Lets go of the record lock of `recno` alone (nothing under the file lock, which covers it).
    void unlockRecord(std::uint32_t recno);
    // Whether another workstation holds the lock of record `recno` (an append of its own
    // whose keys are not yet in the indexes, invariant 6).
    bool lockedByOther(std::uint32_t recno);
    Status lockFile(int waitSeconds);
    Status unlockAll();  // a stamp owed for changes under the file lock is written first
    bool isLocked(std::uint32_t recno) const;
    bool fileLocked() const { return exclusive_ || fileLocked_; }
    // The locks this open holds against the other workstations, in words for the tests' look
    // at the boxes: "het hele bestand" (its file lock, also of a hold alone), "record 12",
    // "records 3, 7"; empty when it holds none. An exclusive open holds the table by its open,
    // not by a lock: it is not named.
    std::string locksHeld() const;
    // Another workstation holds the file lock (a look that takes nothing).
    bool fileLockedByOther();
    // A number held by this open (invariant 16): one try, locked while another holds it.
    Status reserveNumber(std::uint32_t number);
    void releaseNumber(std::uint32_t number);

    // The text of a memo whose field holds `block`; empty when there is none.
    Result<std::string> memo(std::string_view block);

    // The journal of the run this table takes part in (journal.hpp): every change, append and
    // write asks it first (J3), and an unlock of a changed table waits for the end of the run
    // (J5). Null outside a run. Appends and changes held under the run's file lock that were
    // not written when the table leaves the run belong to a run that was undone: they go, and
    // so does the count held back for records written past it (J10 of journal.hpp).
    void setJournal(RunJournal* journal);
    // Whether held appends or changes went so since last asked: the open indexes may hold
    // their keys.
    bool lostHeldWrites() { return std::exchange(lostHeld_, false); }
    RunJournal* journal() const { return journal_; }
    // Whether the open file is the one `path` names now.
    bool isFile(const std::string& path) { return io_.sameFile(handle_, path); }
    // After a rollback that did not finish: no further writes until the table is reopened.
    void refuseWrites() { failed_ = true; }
    // Whether the handle refuses writes after one failed. recover() takes writes again, for a
    // rollback of a run that puts back every record the run changed: only in shared use,
    // where every write went to the disk at once (false in exclusive use: what the handle
    // held in memory went with the failure). What is held in memory is read afresh.
    bool refused() const { return failed_; }
    bool recover();

private:
    DbfFile(FileIo& io, std::string path) : io_(io), path_(std::move(path)), counted_(recordCountOf(path_)) {}
    Status readHeader();
    // readHeader(), read again while another program's append is under way (its raised count
    // written before its record), for up to kOtherProgramWaitSeconds.
    Status readHeaderSettled();
    // Whether records from..to are each locked by another: appends of another program whose
    // records are still to be written. Never in exclusive use.
    bool othersAppendUnderWay(std::uint32_t from, std::uint32_t to);
    Status appendUnderWay();  // locked: "een ander programma voegt toe"
    // The last whole record the file holds past record `from` when what lies there holds a
    // record that a write over it or a cut would lose (nothingPastCount); `from` otherwise.
    Result<std::uint32_t> lastRecordHeldPast(std::uint32_t from);
    // The count lowered to `count` (at most the count), then the end-of-file mark after the
    // last record kept, where the file is cut off; journaled first in a run (J8).
    Status cutAt(std::uint32_t count);
    Status writeCount();
    // Every write of the file goes this way (counted for writesInProcess()).
    Status writeAt(std::uint64_t offset, const void* bytes, std::size_t size);
    Status failed(Status status);
    // The next change stamp into the header; the system's failure as it is.
    Status writeStamp();
    Status writeTail();
    std::uint64_t offsetOf(std::uint32_t recno) const {
        return static_cast<std::uint64_t>(headerLength_) + (recno - 1) * static_cast<std::uint64_t>(recordLength_);
    }
    Status waitForLock(std::uint64_t offset, std::uint64_t length, LockKind kind, int waitSeconds);
    Status journalWrite();
    std::uint32_t recordsInFile() const { return !tail_.empty() ? tailStart_ - 1 : count_; }
    // Appends are held in the tail: in exclusive use, and under the file lock of a run (nobody
    // else appends; the run journals them in one write before they are written).
    bool holdsAppends() const { return exclusive_ || (fileLocked_ && journal_ != nullptr); }
    // Changes of records in the file are held too under a run's file lock, written in blocks
    // of records that follow one another.
    bool holdsChanges() const { return !exclusive_ && fileLocked_ && journal_ != nullptr; }
    Status writeChanged();
    char* held(std::uint32_t recno);  // where record `recno` is held; null when it is not
    void written(std::uint32_t recno, const std::string& record);  // what is held follows
    void fitCache();
    void dropCache();
    Status readMarks();
    // Other xBase programs' append byte (invariant 12). Errors: locked, ioFailed.
    Status lockOtherAppend();
    // The open byte back to a shared (read) lock; ioFailed when not.
    Status stepDownToShared();
    // Whether another program holds a whole-file lock of the table (invariant 17): nobody,
    // otherProgram or cannotTell.
    OtherOpens otherProgramsOpens();
    void unlockOtherAppend();

    FileIo& io_;
    std::string path_;
    RecordCount& counted_;  // the records read and written of tables of this name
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
    // Exclusive use, or a run's file lock (invariant 8): the records appended since they were
    // last written (from record tailStart_ on), written when they fill kTailBytes or at
    // flushWrites. A change of a record already in the file is written at once (the indexes
    // carry their mark by then).
    std::string tail_;
    std::uint32_t tailStart_ = 0;
    bool tailNamed_ = false;  // the journal on the disk names the append of record tailStart_
    // Under a run's file lock: the changed records changedStart_ on, one after another, not
    // yet written (journaled already); written when the next change is not the next record,
    // when they fill kTailBytes, or at flushWrites.
    std::string changed_;
    std::uint32_t changedStart_ = 0;
    bool lostHeld_ = false;
    std::uint32_t countOnDisk_ = 0;   // the count in the header as last written or read
    bool countOwed_ = false;          // J10: count_ is the run's, held back for its commit
    bool holdsCountBack() const;
    // Records read, in bounded memory: record r in slot r % slots_ while tags_ holds r there.
    // Exclusive use keeps them; shared use while the header stays as last checked.
    std::string cache_;
    std::vector<std::uint32_t> tags_;
    std::uint32_t slots_ = 0;
    std::uint32_t lastRead_ = 0;      // the next record after it is read with a block ahead
    std::uint64_t fetched_ = 0;       // records read from the disk since the open
    std::size_t shared_ = 0;          // bytes of the cache taken from the program's shared room
    // Exclusive use: the deletion marks of all records, once asked for often enough.
    std::vector<bool> marks_;
    bool marksKnown_ = false;
    int marksAsked_ = 0;
    // Shared use: the change stamp as last read, and whether the header was read since the
    // last recheck (invariant 11).
    std::uint64_t stamp_ = 0;
    bool stampKnown_ = false;
    bool stampOwed_ = false;  // changes made under the file lock not yet stamped
    bool checked_ = false;
    std::set<std::uint32_t> recordLocks_;
    std::set<std::uint32_t> reserved_;
    bool fileLocked_ = false;
    bool alone_ = false;
    bool aloneFileLock_ = false;  // holdAlone() took the file lock, releaseAlone() lets it go
    RunJournal* journal_ = nullptr;
};

}  // namespace zandor
