#pragma once
// The lock scheme of the table engine. All locks are open-file-description byte-range locks
// (F_OFD_SETLK): they belong to one open of a file, so two Database objects in one process
// lock against each other exactly as two workstations do, and locks of one open never block
// each other. The ranges lie beyond any real file, so they never stop reading.
//
// Invariants (code refers to them by number):
//
//  1. Opening a table takes a lock on the open byte of the ".dat" file and keeps it until the
//     table is closed: a read lock for shared use, a write lock for exclusive use. So a shared
//     open fails while another holds the table exclusively, and an exclusive open fails while
//     anybody else has it open. An exclusive open turns into a shared one (WorkArea::share)
//     by replacing its write lock with a read lock in one call: the table is never free in
//     between, so an exclusive open can serve as the test of a gate that admits one.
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
//     one engine call): the record count is re-read from the header, the new record number is
//     record-locked (refused while another holds the file lock), the record and the end mark
//     are written, then the header count. The keys of the new record go into every open index
//     once, when the record is written (commit, unlock or a move), under its record lock.
//     Opening an index of a shared table checks it under the append lock: every record beyond
//     the highest one the index was told about must be in it, or be record-locked by another
//     workstation (an append whose keys are still to come); otherwise (a crash, or a
//     workstation that appended without this index open) the index is rebuilt.
//  7. The indexes of a shared table are changed only under the write lock of the table's
//     index update byte (on the ".dat" file, one for all its indexes), and walked only under a
//     read lock of it (both short, inside one engine call). The changer writes the changed
//     pages, then the header with the raised update counter; a change of more than one page
//     sets the "being changed" mark in the header first and clears it with the counter. Every
//     reader compares the counter with the one of its cached pages and drops them when it has
//     moved.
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
// 11. A file the engine creates to work in (an index it builds, the spill file of a sort) is
//     held from its creation until its handle closes: a read lock on the held byte of that
//     handle. A clean-up of left-over files removes a file only under the write lock of its
//     held byte, which it gets only when no open holds the file (heldfile.hpp).
#include <cstdint>

namespace zandor::locks {

constexpr std::uint64_t kRecordLockBase = 1'000'000'000;
constexpr std::uint64_t kFileLockLength = 1'000'000'000;
constexpr std::uint64_t kOpenByte = 2'000'000'001;
constexpr std::uint64_t kAppendByte = 2'000'000'002;
constexpr std::uint64_t kIndexUpdateByte = 2'000'000'003;
constexpr std::uint64_t kHeldByte = 2'000'000'004;

}  // namespace zandor::locks
