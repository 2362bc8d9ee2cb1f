#pragma once
// The journal file of one run (journal.hpp has its layout and invariants J1-J10): made by a
// running run, or claimed from a run that is gone so that it can be rolled back. The tables
// call it before they change (DbfFile: beforeChange, beforeAppend, beforeWrite).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/tables/journal.hpp"
#include "platform/tables/status.hpp"

namespace zandor {

class DbfFile;

class RunJournal {
public:
    // One table the journal names, with what the run did to it.
    struct Table {
        std::string name;                 // file name in the journal's folder
        std::uint16_t recordLength = 0;
        bool named = false;               // its T entry is on the disk (synced)
        DbfFile* file = nullptr;          // a running run: the open table, while it is open
        // The first image of each record changed, in one block: image i (recordLength bytes
        // at i * recordLength) is that of record imageRecnos[i]. A running run keeps here only
        // the images whose entries wait to be written; once written they are read back from
        // the journal when the run is rolled back (recallImages).
        std::vector<std::uint32_t> imageRecnos;
        std::string images;
        bool imagesOnFile = false;        // images of this table were let go once written
        void keepImage(std::uint32_t recno, std::string_view image) {
            imageRecnos.push_back(recno);
            images.append(image);
        }
        std::vector<std::uint32_t> appended;
        std::vector<bool> imaged;                      // by record number: in `images`
        // Notes record `recno` as imaged; false when it was already.
        bool markImaged(std::uint32_t recno) {
            if (recno >= imaged.size()) imaged.resize(std::max<std::size_t>(recno + 1, imaged.size() * 2));
            if (imaged[recno]) return false;
            imaged[recno] = true;
            return true;
        }
        bool isImaged(std::uint32_t recno) const { return recno < imaged.size() && imaged[recno]; }
        std::unordered_set<std::uint32_t> appendedSet;
        // The count before the run's first cut of the table (a C entry), 0 when it cut none:
        // a rollback puts the records up to it back from their images.
        std::uint32_t cutFrom = 0;
        // The count the run's commit gives the table (its W entry, J10), 0 when it names none.
        std::uint32_t finalCount = 0;
        bool done = false;                // a D entry: rolled back (or completed) already
        bool unlockWanted = false;        // J5: an unlock waits for the end of the run
        bool waiting = false;             // entries of this table wait to be written
    };

    // Makes the journal of a run named `name` in `folder` (J1; `lean`: J9). Errors: those of
    // the door.
    static Result<std::unique_ptr<RunJournal>> create(FileIo& io, const std::string& folder, const std::string& name,
                                                      bool lean = false);
    // Takes the journal at `path` when no running run holds it (J2) and reads it. Null when it
    // is held, gone, or not hot (then it is removed: a cleared or incomplete header, J6).
    // Errors: those of the door; damaged (an entry that passes its checksum but names no
    // table, a record of the wrong length, a file name with a folder).
    static Result<std::unique_ptr<RunJournal>> claim(FileIo& io, const std::string& path);
    // Reads the journal at `path` as it stands, taking no lock and changing nothing, for a look
    // at the runs beside this one (runJournalNames). Null when it is gone or not hot (J6).
    // Errors: those of the door; damaged.
    static Result<std::unique_ptr<RunJournal>> look(FileIo& io, const std::string& path);
    ~RunJournal();
    RunJournal(const RunJournal&) = delete;
    RunJournal& operator=(const RunJournal&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // J10: the run writes the counts of the tables it appends to last (set by a running run).
    void holdCountsBack() { countsLast_ = true; }
    bool countsLast() const { return countsLast_; }
    // J10: the journal holds its W entry: the run is to be completed, not rolled back.
    bool completes() const { return completes_; }
    const std::string& folder() const { return folder_; }
    std::vector<Table>& tables() { return tables_; }

    // Whether a table at `tablePath` is journaled by this run (J8).
    bool covers(const std::string& tablePath) const;
    // Attaches an open table of the run's folder, or lets it go (closed: when the run changed
    // it, its writes were synced if `synced` is ok; else the run cannot commit).
    void attach(DbfFile& file);
    void detach(DbfFile& file, const Status& synced);
    // Lets every table go, the deferred unlocks not yet done: a rollback writes through them,
    // then releaseLocks() does the unlocks the run put off (J5).
    void detachAll();
    // Errors: those of the change stamp an unlock writes (invariant 11 of locks.hpp).
    Status releaseLocks();
    // After a rollback that did not finish: every table of the run refuses further writes,
    // as what they hold in memory is not journaled (J3).
    void refuseWrites();

    // ---- called by the tables (J3) ----
    // Record `recno` of `file` is about to change: its image is kept for the journal when it
    // is the first change of the record in the run.
    Status beforeChange(DbfFile& file, std::uint32_t recno);
    // About `n` records of `file` are about to be preserved: room for their images at once.
    void expectImages(DbfFile& file, std::size_t n);
    // Record `recno` is about to be appended to `file`.
    Status beforeAppend(DbfFile& file, std::uint32_t recno);
    // `file` is about to be cut to its first `count` records: every record cut off that was
    // there before the run is imaged first, and the cut is an entry, written and synced.
    // Errors: those of reading the table and writing the journal.
    Status beforeCut(DbfFile& file, std::uint32_t count);
    // Bytes of `file` are about to be written: when entries of it wait, every waiting entry is
    // written and synced (the entries of other tables need not be on the disk before it).
    Status beforeWrite(const DbfFile& file);
    // Whether the run changed `file`.
    bool touched(const DbfFile& file) const;
    // J5: true when `file` was changed in the run (its unlock then waits; noted here).
    bool keepLocks(DbfFile& file);

    // Writes the waiting entries and syncs (also before the first table write: beforeWrite).
    Status writeEntries();
    // Writes the waiting entries, without a sync, once they fill kSpillBytes: a run that
    // preserves many records holds no more than that of them in memory.
    Status spillEntries();
    // Before the rollback of a running run: the images it let go once they were written are
    // read back from the journal, before the ones still waiting. Errors: those of the door,
    // damaged.
    Status recallImages();
    // J10: every record and index page of the run is written; `counts` (the table and the
    // count its commit gives it, for each table whose count was held back) follow. A W entry,
    // written and synced (unless lean); completes() from the moment it reached the file,
    // synced or not. Errors: those of writing the journal.
    Status markWritten(const std::vector<std::pair<const DbfFile*, std::uint32_t>>& counts);
    // Marks table i rolled back (a D entry, synced).
    Status markDone(std::size_t i);
    // The run is done or undone: the header is cleared and synced, the file removed (J6).
    Status finish();
    // The run is undone, every table put back and synced, but a full disk refuses the
    // journal's last bytes: the file is removed without them (J7). Errors: those of removing.
    Status discard();
    // Why the run cannot commit (a table closed during the run whose writes failed).
    const Status& spoiled() const { return spoiled_; }

private:
    RunJournal(FileIo& io, std::string path) : io_(io), path_(std::move(path)) {}
    // J9: one try at a lean journal; null when another workstation removed it as it was made.
    static Result<std::unique_ptr<RunJournal>> createLean(FileIo& io, const std::string& folder, const std::string& name);
    Table* tableOf(DbfFile& file, Status& status);
    void addEntry(char kind, const std::string& payload);
    // An entry made in place among the waiting ones: beginEntry writes its kind and the
    // length of its payload and says where it starts; the payload follows; endEntry adds the
    // checksum.
    std::size_t beginEntry(char kind, std::size_t payloadSize);
    void endEntry(std::size_t start);
    // The waiting entries reached the file: their images need not stay in memory.
    void letWrittenImagesGo();
    Status parse(const std::string& bytes);
    // The journal at `path` opened (`writable` to claim it), its folder known; null when it is
    // gone. Errors: those of the door.
    static Result<std::unique_ptr<RunJournal>> openLeft(FileIo& io, const std::string& path, bool writable);
    // The whole file read through its handle and parsed.
    Status readWhole();
    void close();

    FileIo& io_;
    std::string path_;
    std::string folder_;
    std::string name_;
    FileHandle handle_ = -1;
    std::uint64_t nonce_ = 0;
    std::uint64_t end_ = 0;      // where the next entry goes
    std::string waiting_;        // entries not yet written
    std::string image_;          // the record last read for its image (beforeChange), kept for its room
    bool unsynced_ = false;      // entries written since the last sync
    bool lean_ = false;          // J9: written, never synced
    bool countsLast_ = false;    // J10: the counts are held back until the commit
    bool completes_ = false;     // J10: a W entry was written or read
    std::vector<Table> tables_;
    std::vector<DbfFile*> attached_;  // every open table of the folder, changed or not
    bool runningImages_ = false;      // a running run: images written are let go (recallImages)
    Status spoiled_;
};

}  // namespace zandor
