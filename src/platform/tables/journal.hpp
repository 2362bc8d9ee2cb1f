#pragma once
// The run journal: a run that changes many records (numbering, replacing, renumbering,
// selecting, converting, calculating, booking, importing) either finishes or leaves nothing.
//
//   TableRun run(app.db, showFolder, "Kooinummers toekennen");  // before the run takes its locks
//   if (!run.began()) ...tell the user, change nothing...
//   ...lock, change records through the work areas as always...
//   Status done = run.finish(outcome);                       // commit, or undo on failure
//
// Before a record of a table in the run's folder changes for the first time in the run, its
// old image goes to the journal (a file beside the tables); before a record the run appends is
// counted in the table, its number does. When the run ends well, the tables and their indexes
// are synced and the journal is removed; when it fails, or the workstation dies, the old images
// are put back: at once by the run itself, or else by the first workstation that next opens
// the folder's tables (rollBackRuns) or begins a run there.
//
// The journal file, "<16 hex digits>.jnl" in the run's folder (".jnn" while it is being made),
// little-endian:
//
//   offset  size  meaning
//   0       8     "ZNDJRNL1"; zeros once the run is finished (committed or rolled back)
//   8       8     nonce: drawn when the run begins; part of every checksum, so that bytes of
//                 another journal never pass as this one's
//   16      2     length n of the run's name (at most 1000)
//   18      n     the run's name, code page 850
//   18+n    8     checksum of bytes 0 .. 17+n (with the nonce)
//
// Entries follow, each:
//
//   offset  size  meaning
//   0       1     kind: 'T' a table, 'I' an old image, 'A' an appended record, 'C' a table
//                 cut short, 'W' every record written, 'D' a table rolled back (or completed)
//   1       4     length L of the payload (at most 1 MiB)
//   5       L     payload (below)
//   5+L     8     checksum of the nonce and bytes 0 .. 4+L
//
//   T: 2 table number (1, 2, ... in the order the run first touched them), 2 record length,
//      then the table's file name in the journal's folder (no folder part)
//   I: 2 table number, 4 record number, the record as it was (record length bytes)
//   A: 2 table number, 4 record number the run appended
//   C: 2 table number, 4 the table's count before the run cut it (pack, zap)
//   W: 2 the number k of tables whose counts the run held back (J10), then k times: 2 table
//      number, 4 the count its commit gives it
//   D: 2 table number (written by a rollback when that table is back and synced, or by the
//      completion of a run when its count is written)
//
// Invariants (the code refers to them by number):
//
//  J1. A journal is made under its ".jnn" name, write-locked, given its header and synced, and
//      only then renamed to its ".jnl" name (the rename syncs the folder). So a journal under
//      its ".jnl" name is locked by its running run, or was left by a run that is gone.
//  J2. The run holds the journal's write lock from its making to its removal. A journal whose
//      lock can be taken, and that is still the file its name points to, belongs to nobody
//      running: the workstation that took the lock rolls it back, and no other can at once.
//  J3. Before a record of a table changes for the first time in the run, its old image is an
//      entry; before a record the run appends reaches the table, its number is an entry.
//      Entries may wait in memory, but every byte written to a table file is preceded by the
//      journal written and synced up to then (one sync covers every entry before it).
//  J4. Every entry carries its checksum. A rollback plays back the entries up to the first
//      whose checksum fails: by J3 no table change depends on an entry that did not reach the
//      disk whole.
//  J5. The run keeps the locks of every table it changed until it ends: an unlock asked for
//      during the run is done at its end. So no other workstation changes a record between
//      its first change and the commit, and a rollback never undoes another's work. (A table
//      closed during the run lets its locks go with its file: runs keep their tables open.)
//  J6. Commit: every changed table writes what it holds in memory, its header count and its
//      index pages, and syncs them; then the journal's first 8 bytes are cleared and synced
//      (the moment the run is done), then the file is removed. A journal with a cleared or
//      incomplete header is not hot: it is removed unread.
//  J7. Rollback, table by table: the old images are written back; the records the run
//      appended are removed (the count lowered when the rollback has the table to itself, else
//      emptied and marked deleted, so that no workstation sees a count fall); the table and its
//      indexes are synced; then a D entry for the table is written and synced. A run that
//      fails puts its tables back itself, through its own work areas, every index following
//      the keys, and the orders it left out of its writes (invariant 13 of locks.hpp) built
//      anew once the records are back (a running run keeps in memory only the images not yet
//      written to the journal: its rollback reads the others back from it first); after a write that failed, a shared table takes the
//      rollback's writes all the same (its records back, every index built anew), an
//      exclusive one is put back when it is next opened. A journal left by a run that is gone
//      is rolled back in a work area of its own and the indexes of its tables are built anew
//      (after a power cut their pages on the disk may be older or newer than the records; an
//      index a run held is marked as well). When every table is done, the journal is cleared
//      and removed as at J6. A rollback interrupted anywhere is run again from the start: an
//      image written back twice is the same record, and tables with a D entry are passed.
//      A running run that puts its tables back on a full disk, which refuses the D entries or
//      the cleared header, removes the journal once every table is back and synced.
//  J8. Only tables in the run's folder are journaled; work files elsewhere (temporary tables)
//      are not part of the show and are not undone. A run that packs or empties a table (or
//      cuts it short) journals first the image of every record it cuts off and a C entry with
//      the count before, synced: its rollback appends those records again (from their images;
//      one the run had appended emptied, to go with its other appends; over what a cut stopped
//      between the count and the truncation left of them past the count, which no other append
//      writes over, invariant 6 of locks.hpp) before it puts the others back, and builds the
//      table's indexes anew. An append after a cut is refused: it
//      would take the place of a record the rollback puts back. So no step of a run changes a
//      table outside its journal, and a run that cuts a table short finishes or leaves nothing.
//  J9. A run made for a killed program only (Durability::killedProgram: the save of one form)
//      keeps J2 to J8 but syncs nothing: its journal is made under its ".jnl" name at once
//      (write-locked before its header is written; when another workstation took the empty
//      file for one left behind and removed it, the run draws another name), its entries are
//      written but not synced before the tables are, and its commit writes the tables without
//      syncing them. The system keeps the writes of a program that is killed, so the run is
//      whole or absent then, and a failed write puts it back at once; a power cut may leave it
//      half done. Where that matters the run is made synced (Durability::powerCut).
// J10. A run whose counts come last (Counts::last: the save of one form) holds back the header
//      count of every table it appends to until its commit, so that its first count is never
//      on the disk before its last record: its new records reach the file, and their keys the
//      indexes, past the count, locked as an append under way (invariant 6 of locks.hpp), and
//      an append of another workstation waits for them. Its commit writes every table's
//      records and index pages (synced at J6), then a W entry with the count of each table it
//      held back, written and synced (unless lean), then those counts (synced unless lean),
//      then it clears the journal. A journal with its W entry is completed, not rolled back:
//      every record and page of the run is on the disk, only counts may be missing. The
//      workstation that claims it (J2) gives each table the W entry names whose header counts
//      fewer the count named (the file holds those records whole), writes its change stamp,
//      marks it done (D) and clears the journal; its indexes hold their keys already. So a
//      save stopped before its W entry is undone whole, its records past the count cut off,
//      and one stopped after it is kept whole: no record of it stays counted half undone. A
//      running run whose W entry reached the file and that cannot end (a count or the
//      clearing not written) leaves its journal to be completed so, by itself at once or at
//      the next opening; a table it closes before its commit has its count written then.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tables/status.hpp"

namespace zandor {

class Database;
class FileIo;
class RunJournal;
class WorkArea;
struct IndexDef;

// The index files of a table, by the table's path: what a rollback of a journal left by
// another run opens with the table, so that every index follows the records it puts back.
using IndexCatalogue = std::function<std::vector<IndexDef>(const std::string& tablePath)>;

// What a rollback put back in one table.
struct UndoneTable {
    std::string path;
    std::uint32_t restored = 0;  // records that had changed and are back as they were
    std::uint32_t removed = 0;   // records the run had appended
    std::uint32_t counted = 0;   // records of a run completed (J10) that its count takes in now
};

// A run that was undone, or completed (J10: its W entry was written, only counts or the
// journal's clearing were missing).
struct UndoneRun {
    std::string name;      // as the run was named when it began
    std::string journal;   // the journal's file
    std::vector<UndoneTable> tables;
    bool completed = false;
    // Whether the run had written anything that was undone: a run killed before its first
    // write concerns nobody but the error log.
    bool wroteAny() const {
        for (const UndoneTable& t : tables)
            if (t.restored > 0 || t.removed > 0) return true;
        return false;
    }
};

// The journals of a folder that were rolled back, and the first that could not be (it stays
// and is tried again at the next opening): why, which run, and the tables it names.
struct RunRollbacks {
    std::vector<UndoneRun> undone;
    Status failure;
    std::string failedRun;
    std::vector<std::string> pendingTables;  // paths of the tables the failed journal names
};

// Rolls back every journal in `folder` that no running run holds (J2), before anything else
// reads the tables: each table named is opened in a work area of its own (exclusively when
// nobody else has it open, else shared under the file lock, waiting up to 5 seconds) with the
// indexes `db`'s catalogue gives for it. Journals whose run never began or has finished are
// removed. Errors (in `failure`): those of the file door, damaged (a journal that does not fit
// its table), locked (a table held by another workstation).
RunRollbacks rollBackRuns(Database& db, const std::string& folder);
// Whether the file `name` of a folder is a journal that rollBackRuns looks at.
bool isRunJournal(const std::string& name);

// What a run's journal in the folder of the table at `tablePath` says of its records `from` to
// `to` past the header's count: none names any of them as one its run appended, or cut off and
// puts back when it is undone; one names them and is rolled back (toUndo); or one that holds
// its W entry names them and is completed (toCount, J10). A record past the count whose lock
// nobody holds and that a journal names so is left by a run that stopped before it was done: a
// running run holds the locks of its records until their count is written and its journal
// cleared (J5, J6). Its rollback (rollBackRuns) takes such a record away, or its completion
// counts it: now, where another workstation is settling the run, else when the tables are next
// opened. The journals are only read, under no lock, so that no run or rollback beside the look
// is kept from its journal; one that cannot be read names nothing.
enum class LeftByRun { none, toUndo, toCount };
LeftByRun runJournalNames(FileIo& io, const std::string& tablePath, std::uint32_t from, std::uint32_t to);

// What was undone, for the user: the run's name and, per table (named by `caption`, else by
// its file name), the records put back and removed; of a run completed, that it was.
std::string undoneText(const UndoneRun& run, const std::function<std::string(const std::string&)>& caption = {});

// One run of many records on a Database. A run begun while another runs on the same Database
// joins it: the outer run commits or undoes the whole.
class TableRun {
public:
    // What the run stays whole against: a power cut (J1 to J8), or a killed program and a
    // failed write only, without a sync (J9).
    enum class Durability { powerCut, killedProgram };
    // When the counts of the tables it appends to are written: as each table commits, or at
    // the run's commit, after its W entry (J10: the save of one form).
    enum class Counts { withRecords, last };
    // Rolls back what other runs left in `folder` (rollBackRuns; every undone run is told
    // through db.notice), then makes the journal (J1). The run should begin before it takes
    // its locks. began() tells why it could not: the journal could not be made, or a journal
    // left behind could not be rolled back (the run must not change records it names).
    TableRun(Database& db, const std::string& folder, std::string name, Durability durability = Durability::powerCut,
             Counts counts = Counts::withRecords);
    // Without finish(): the run is undone (a run that stops on an error or an exception).
    ~TableRun();
    TableRun(const TableRun&) = delete;
    TableRun& operator=(const TableRun&) = delete;

    const Status& began() const { return began_; }
    explicit operator bool() const { return began_.ok(); }

    // Journals the records `recnos` of the table of `area` as they are now, in one write and
    // one sync, so that the changes that follow need no journal write each. The run must hold
    // their locks (or the file lock). Errors: notLocked, notOpen, those of reading the table
    // and writing the journal.
    Status preserve(WorkArea& area, const std::vector<std::uint32_t>& recnos);

    // Ends the run: with `outcome` ok it commits (J6, J10); otherwise, or when the commit fails
    // before its W entry reached the journal, it puts every record back (J7). Returns ok after
    // a commit, also one completed from its journal (J10); otherwise the cause, with what
    // became of the changes as its outcome ("De wijzigingen zijn teruggedraaid." or that they
    // are undone, or stored, when the tables are next opened). A joined run returns `outcome`.
    Status finish(const Status& outcome);
    // After finish(): whether the changes were put back.
    bool undone() const { return undone_; }
    const std::string& name() const { return name_; }

private:
    Status rollback();
    // J10: the W entry and the counts held back, when any were; `onFile` tells whether the W
    // entry reached the journal (from then on the run is completed, never rolled back).
    Status writeCountsLast(bool& onFile);

    Database& db_;
    std::string name_;
    std::unique_ptr<RunJournal> journal_;  // empty when joined or not begun
    Status began_;
    bool finished_ = false;
    bool undone_ = false;
    bool lean_ = false;  // J9
};

}  // namespace zandor
