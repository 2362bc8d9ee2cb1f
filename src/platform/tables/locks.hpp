#pragma once
// The lock scheme of the table engine. This program's own locks are open-file-description
// byte-range locks (F_OFD_SETLK): they belong to one open of a file, so two Database objects in
// one process lock against each other exactly as two workstations do, and locks of one open
// never block each other. The ranges lie beyond any real file, so they never stop reading.
//
// Another xBase program may work on the same folder at the same time (a mixed installation).
// The locks it takes are taken here as well, so that each keeps the other out:
//
//   file            what                                   offset          length          kind
//   table (.dat)    record n                               1,000,000,000+n 1               write (ours too)
//   table           the file lock                          1,000,000,000   1,000,000,000   write (ours too)
//   table           an append (count and new record)       1,000,000,000   1               write
//   index (.i)      an update of that index                1,000,000,000   1               write
//   table           opened shared / opened exclusively     whole file      -               flock() LOCK_SH / LOCK_EX
//
// and this program's own, which the other program does not know:
//
//   table (.dat)    open byte (invariant 1)                2,000,000,001   1               read / write
//   table           append lock (invariant 6)              2,000,000,002   1               write
//   table           index update lock (invariant 7)        2,000,000,003   1               read / write
//   a work file     held while open (invariant 14)         2,000,000,004   1               read / write
//   table (.dat)    a number reserved (invariant 16)       3,000,000,000+n 1               write
//
// flock() locks belong to the open file description too (two opens in one process exclude
// each other, as with the byte locks) and, on a local disk, never meet the byte locks.
//
// Invariants (code refers to them by number):
//
//  1. Opening a table takes a lock on the open byte of the ".dat" file and keeps it until the
//     table is closed: a read lock for shared use, a write lock for exclusive use; and the
//     whole-file flock() of the same kind (LOCK_SH, LOCK_EX), which other xBase programs take.
//     So a shared open fails while another holds the table exclusively, and an exclusive open
//     fails while anybody else has it open, this program or another. Both are awaited together
//     for the open's wait. An exclusive open turns into a shared one (WorkArea::share) by
//     replacing its write lock on the open byte with a read lock in one call, then its flock():
//     the table is never free to this program in between, so an exclusive open can serve as the
//     test of a gate that admits one.
//  2. A record lock is a write lock on byte kRecordLockBase + record number. A file lock is a
//     write lock on kFileLockLength bytes from kRecordLockBase, so it conflicts with every
//     record lock of another workstation and with its file lock.
//  3. A workstation may take the file lock of a table while it holds record locks on it (its
//     own locks never conflict); the file lock then covers them, and releasing it releases them
//     too. Re-locking a lock already held succeeds.
//  4. A table opened exclusively needs no record or file locks: every lock call succeeds at
//     once and records may be written without one.
//  5. A record of a shared table is written only by the holder of its record lock or of the
//     file lock.
//  6. Appending to a shared table happens under the append byte lock (short, held only inside
//     one engine call) and, inside it, the other programs' append byte (invariant 12): the
//     record count is re-read from the header, the new record number is record-locked (refused
//     while another holds the file lock), the record and the end mark are written, then the
//     header count. The keys of the new record go into every open index once, when the
//     record is written (commit, unlock or a move), under its record lock.
//     An append writes over nothing past the count but the end-of-file mark, a record not
//     written whole, or records that hold nothing (blanks, zero bytes, end marks: an append
//     of a blank record stopped before its count; such a record marked deleted: what a
//     pack emptied before its cut). Whole records another program left there (killed
//     between its records and its header) are refused (countBehind), nothing written,
//     whether an index knows them or not; while another holds the first of them locked, its
//     append is under way (locked). Nor does a cut (pack, zap, a rollback, the drop of the
//     deleted records at the end) or a rewrite (the reorganise) take them: refused as
//     countBehind before anything changed. Past the count only the records a rollback's
//     journal knows as its run's own go, and those the count repair leaves out on the
//     administrator's word.
//     Opening an index of a shared table checks it under the append lock: every record beyond
//     the highest one the index was told about must be in it, or be record-locked by another
//     workstation (an append whose keys are still to come); otherwise (a crash, or a
//     workstation that appended without this index open) the index is rebuilt. The check and
//     a rebuild also hold the index update lock (invariant 7), so that no record changes
//     meanwhile. An index another program wrote last is checked against the table key by key
//     instead, and then taken over or rebuilt (WorkArea::orderUsable). In that check a
//     record another holds locked is on its way, not a mismatch: an append whose keys are
//     still to come, or a change whose keys follow it (other xBase programs write a changed
//     record first and its keys after, under its lock). An index that knows records past the
//     header's count which the file holds is refused (countBehind), never rebuilt: a rebuild
//     from the records counted would drop them. Unless the append is on its way: a run under
//     its file lock puts the keys of its new records in first, then writes the records, the
//     count last; another program may do alike under the new record's lock. So a record past
//     the count whose lock (or the file lock) another holds is an append under way, and one
//     that the count takes in when read again after that look is one just ended: neither is
//     a fault, and a walk or a key check passes over the entry of one under way until it is
//     counted (WorkArea::beyondCount).
//  7. The indexes of a shared table are changed only under the write lock of the table's
//     index update byte (on the ".dat" file, one for all its indexes; short, inside one engine
//     call). Inside it, the changer also holds the other programs' update byte of each index
//     file it changes (invariant 12). It writes the changed pages, then the header with the
//     raised update counter; a change of more than one page sets the "being changed" mark in
//     the header first and clears it with the counter. A reader uses the pages it holds in
//     memory without any lock while the table has not changed since it last read the index
//     header (invariant 11). It reads pages from the disk only under a read lock of the update
//     byte, after reading the index header again; when the counter has moved it drops its
//     cached pages and starts that read over.
//  8. For an exclusively opened table the records and index pages are cached and reach the
//     disk at commit or close: first the records (and the end mark), then the header count,
//     then the index pages. The index header gets the "being changed" mark before the first
//     change and loses it only after its pages are written. An index found with the mark set
//     when it is opened is rebuilt; a crash loses only what was not committed.
//  9. Waiting n seconds means: try, and while refused, pause through the file door and try
//     again until n seconds of its clock have passed. Internal short locks (invariants 6, 7)
//     block instead, as they are never held between engine calls; the append lock is always
//     taken before the index update lock.
// 10. A table is replaced (rewritten to a work file and renamed over it) only while the old
//     file and the work file are both held exclusively, and the old index files are removed
//     before the rename. An open that gets the open byte checks that its handle is still the
//     file the name points at; when the file was replaced while it waited, it opens the name
//     again. So nobody ever writes to a replaced file, and no index outlives its table.
// 11. Reading a shared table takes no lock. Every change of a record of a shared table, and
//     every rebuild of one of its indexes, ends with a new change stamp in the table header
//     (written after the record and the index pages; under the file lock, once, before the
//     file lock goes), and every append raises the record count there. A workstation reads
//     the count and the stamp (one read) at most once per move (in a long read,
//     Database::LongRead, once per span of it and after any write of its own), and before it
//     uses a record or an index page held in memory; when either has moved, the
//     records held go and every index reads its header again before it uses its pages.
//     Records are read a block at a time while the reads run in record order, one at a time
//     otherwise; a record whose lock (or the file lock) was just taken is read from the disk.
// 12. The other programs' short locks (the append byte of the table, the update byte of an
//     index file) are taken only inside this program's own lock of the same purpose, so two
//     workstations of this program never meet on them: only another program holds them when
//     they are refused. They are tried again for up to kOtherProgramWaitSeconds (the other
//     program holds them for the moment of its write), then the write is refused as locked,
//     changing nothing. The append byte lies inside the file lock's range: while another holds
//     a file lock an append is refused at once, and a workstation holding the file lock
//     itself takes no append byte (an unlock would cut a hole in its file lock).
// 13. A run that changes a key of many records of a table it holds whole (its file lock, or
//     opened exclusively) may leave the indexes of that key out of its writes: each first gets
//     the "being changed" mark, and is built anew from the records (under the latch, the
//     counter raised, invariant 7) when the run's writes are done. So each changed record is
//     written once and each index page once. An index found with the mark set while another
//     workstation holds the file lock of its table is such an index: it is used as it is (with
//     the keys from before the run) until the run rebuilds it. Found marked while nobody holds
//     the file lock, it was left so by a crash and is rebuilt (invariant 8).
// 14. A file the engine creates to work in (an index it builds, the spill file of a sort) is
//     held from its creation until its handle closes: a read lock on the held byte of that
//     handle. A clean-up of left-over files removes a file only under the write lock of its
//     held byte, which it gets only when no open holds the file (heldfile.hpp).
// 15. A shared index is never rebuilt (on opening, or after a key it could not take) while
//     another program may be changing it: while another program has the table open (an
//     open holds the whole-file lock without the open byte, invariant 17), or may have it
//     (other workstations of this program hold the open byte, so that this open cannot hold
//     the table alone) and another program changed the index last. Such a rebuild would take in a
//     record the other program has written and whose keys it has still to put in, which it
//     then puts in a second time. The index is checked key by key instead and taken over when
//     it agrees; otherwise it is left as it is, without this program's checks (so that every
//     open checks it again), and the user is told. The first open while nobody else has the
//     table open, or the re-index, rebuilds it.
// 16. A number a workstation holds for a while on a table (the code a form proposes for a new
//     record) is a write lock on byte kReservationBase + number, taken with one try and held
//     by that open of the table until it is released or the table is closed (a killed
//     workstation's reservations go with its open). It stops no read, write or other lock: it
//     only tells the other workstations that seek a number to propose that this one is
//     somebody's, so that two forms never propose the same number. Whoever stores a record
//     under a reserved number keeps the reservation until the record is written and the table
//     unlocked, so that a proposal made meanwhile finds either the reservation or the record.
// 17. No lock an open holds is changed in a way that could let go of it. A byte-range lock
//     tried for writing stays as it was when refused; a refused flock() conversion does not
//     (the shared lock is gone before the exclusive one is refused, and in that moment a
//     third program could take the table exclusively). So a shared open's whole-file lock
//     is never tried for exclusive use: who else holds one is seen open by open, in the
//     locks the system shows each open of the file to hold (FileIo::lockCensus). Every open
//     of this program holds the open byte beside it, another program's only the whole-file
//     lock; a whole-file lock of a process whose opens the system does not show (another
//     user's, or one /proc does not list) counts as another program's. Those are seen only in
//     the machine's list of all locks, which moves while it is read on a busy machine: a
//     reading may leave a lock out, so the locks of the file are gathered from several
//     readings that each show this open's own lock. Where it cannot be told (too few such
//     readings, or the system does not show this open's own locks), the table is taken to
//     be open in another program: it is not held alone, and no index of it is
//     rebuilt while it is shared (invariant 15). A shared open held alone
//     (DbfFile::holdAlone) holds the open byte for writing, and the file lock, so that no
//     other program changes the table meanwhile; another program may still open it for
//     reading.
// 18. While a shared open holds the file lock (lockFile, or holdAlone), nobody else changes the
//     table, nor an index with this program's checks in its header: another workstation's
//     record locks, file lock and appends, and another program's, all meet the file lock
//     (invariants 2, 12), and a workstation that opens the table meanwhile trusts such an
//     index as it is (every record is locked to it, invariant 6); it may only take over or
//     rebuild an index without the checks, which leaves it no less sound. So what the open
//     read of the table's header once the lock was taken stands until the lock goes
//     (DbfFile::recheck), and so does what an index read of its own header then
//     (NtxIndex::health); the open's own changes keep both in step. The table tells its
//     indexes through the latch (UpdateLatch::wholeHold), which numbers each hold, so that
//     nothing read in one hold is taken for known in the next.
#include <cstdint>

namespace zandor::locks {

constexpr std::uint64_t kRecordLockBase = 1'000'000'000;
constexpr std::uint64_t kFileLockLength = 1'000'000'000;
constexpr std::uint64_t kOpenByte = 2'000'000'001;
constexpr std::uint64_t kAppendByte = 2'000'000'002;
constexpr std::uint64_t kIndexUpdateByte = 2'000'000'003;
constexpr std::uint64_t kHeldByte = 2'000'000'004;
constexpr std::uint64_t kReservationBase = 3'000'000'000;
// Other xBase programs' locks (invariant 12): on the table, and on each index file.
constexpr std::uint64_t kOtherAppendByte = 1'000'000'000;
constexpr std::uint64_t kOtherIndexUpdateByte = 1'000'000'000;
constexpr int kOtherProgramWaitSeconds = 10;
// A byte only a file lock covers (no table has that many records).
constexpr std::uint64_t kFileLockOnlyByte = kRecordLockBase + kFileLockLength - 1;

}  // namespace zandor::locks
