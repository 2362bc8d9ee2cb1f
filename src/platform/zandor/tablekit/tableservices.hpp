#pragma once
// Opening, locking, appending and committing the show's tables, and the maintenance of whole
// tables: creating a show's tables, re-indexing and reorganising.
//
// The functions that act on one table take its work area.
//
// Rules every function here keeps:
//  1. A failed append leaves nothing half written and no record current: the area is at end
//     of file, so a caller that does not test the result writes nowhere.
//  2. Maintenance of a whole table (re-index, reorganise) takes the table exclusively; when
//     this workstation itself has the table open in its work area, it is closed for the
//     moment and opened again afterwards (shared or exclusive as it was, with its index files,
//     its order and record); another workstation that has it open makes the work fail.
//  3. A reorganise first rolls back what runs left half done in the show (runs.hpp), as their
//     journals name records by number. A reorganised table is written to its work file in the
//     show folder (workfiles.hpp), synced, and renamed over the table while both are held
//     exclusively; the old index files are removed before the rename and the new ones built
//     before the table is let go. On failure before the rename the work file is removed and
//     the table is as it was; a work file that a crash left behind is removed at the next
//     reorganise or when the show is opened.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// Opens show table n in work area n under its alias (or `alias` when given, e.g. "SHOWGROEP")
// with its first `indexCount` index files (all when negative) and order 1 controlling, and
// selects it. A run left half done in the show's folder is rolled back first and the user
// told (runs.hpp); a table such a run names that could not be rolled back is not opened.
// Status of the first step that failed.
Status openShowTable(App& app, int n, bool exclusive, int waitSeconds, int indexCount = -1,
                     const std::string& alias = {});
// The countries table open for as long as the guard lives, for a run whose texts follow each
// exhibitor's country: opened, and closed again at the end, when it was not open; a failure is
// told, and every text is then Dutch.
class CountriesForLanguages {
public:
    explicit CountriesForLanguages(App& app);
    ~CountriesForLanguages();
    CountriesForLanguages(const CountriesForLanguages&) = delete;
    CountriesForLanguages& operator=(const CountriesForLanguages&) = delete;

private:
    App& app_;
    bool opened_ = false;
};

// The permanent index files of show table n, first `count` of them (all when negative), as
// the order list of `area` (ORDLISTCLEAR + ORDLISTADD of DBFBESTAND(n, 1..k)).
Status setShowOrders(App& app, WorkArea& area, int n, int count = -1);
// The index files of the named orders of show table n, in that order, as the order list of
// its work area n; the first controls. Errors: badStructure (a name the table has no index
// file for).
Status setShowOrders(App& app, int n, const std::vector<OrderName>& orders);

// NETFOPEN(file, true): opens a file exclusively as a lock (no table, just the file; it is
// made when missing). A handle of 0 or more on success, -1 when another has it open
// exclusively or it cannot be opened. Released with FCLOSE.
int NETFOPEN(App& app, const std::string& file, bool lExclusive);
void FCLOSE(App& app, int handle);

// NETTESTFILE(path): false when the file exists and cannot be opened for writing because
// another program or workstation holds it; true for a free or missing file.
bool NETTESTFILE(App& app, const std::string& path);

// LOCKRECORD(area, nWait): locks the current record of `area`, waiting up to nWait seconds;
// false when refused or when there is no current record (end of file). Re-locking an own lock
// succeeds.
bool LOCKRECORD(App& app, WorkArea& area, int nWait = 0);
// LOCKFILE(area, nWait): locks the table of `area` as a whole; false when given up, after
// telling the user that another workstation has the table, or why it could not be read once
// locked (then not held); callers show no message of their own.
bool LOCKFILE(App& app, WorkArea& area, int nWait = 0);
// LOCKFILE of the tables of `areas` in turn, for a run that holds them all: when one is
// refused, the locks taken here are let go of first, then the refusal is told as LOCKFILE
// tells it, so that no box stands while this workstation holds the others. False then.
bool LOCKFILES(App& app, std::initializer_list<int> areas, int nWait);
// The hold of a print on the table it reads: with "Bestanden blokkeren tijdens printen" on (the
// personal setting m_LockBestand) a list, document or export holds the table whole from its
// first read to its last line (LOCKFILE: false when another workstation has it, told); with
// the setting off it holds nothing and is true. A print writes nothing under its hold.
//
// Ask first, then hold: nothing waits for the user while the hold stands, so every question
// of the print, its file-name window (PREPAIRPRINTTOFILE, PREPAIREXPORTBESTAND) and every
// form come before it, and the print then reads to its end without a box; Esc stops it at
// once (RunProgress::stopRequested). The box that tells how it ended lets go of the hold
// before it appears (App::heldForPrint), as DBUNLOCKALL does. With the setting off the print
// reads in the same steps, and the tests' look at the waits for a key sees its hold all the
// same (Console::locksHeld), so that a print that asks under its hold is seen in every test.
bool holdForPrint(App& app, WorkArea& area, int nWait);
// The same hold, whatever the setting: for a document that always reads its tables held.
bool holdForReading(App& app, WorkArea& area, int nWait);
// TOEVOEGENRECORD(area, nWait): appends a blank record to the table of `area`, makes it current
// and locked; retries while another workstation holds the file lock, up to nWait seconds.
// False on failure, with end of file current (rule 1).
bool TOEVOEGENRECORD(App& app, WorkArea& area, int nWait = 0);
// The same, with why it failed: locked (the wait ran out), ioFailed (a full disk), ...
Status appendRecord(App& app, WorkArea& area, int nWait = 0);
// A run that replaces every record of a table: `write` fills record i (0 .. count - 1) in the
// table's record i + 1, an existing one (recalled when it was deleted) or one appended; the
// records after them are marked as deleted and the table is committed. The records keep their
// places, so that the table keeps its size from one replacement to the next (a run does not
// pack: platform/tables/journal.hpp, J8). The first failure is returned.
Status rewriteRecords(App& app, WorkArea& area, std::size_t count,
                      const std::function<Status(WorkArea& area, std::size_t i)>& write);
// VEILIG(): commits the writes of every area; with the personal setting m_VeiligAan "J" also
// has the system put them on the disk (fsync). False when a write failed; commitWrites tells
// which file and why.
bool VEILIG(App& app);
Status commitWrites(App& app);
// DBUNLOCKALL(): releases every lock of every area. DBCLOSEALL(): closes every area. Both
// first write what is still pending; when that fails the user is told which file did not take
// the change (the message also goes to the error log).
void DBUNLOCKALL(App& app);
void DBCLOSEALL(App& app);
// Every lock of every area let go of after a step that left nothing to store (it only read, or
// its run put back what it wrote): before the user is told why it stopped.
void releaseAll(App& app);

// What a step that holds tables tells the user once it has let go of them: no box waits for the
// user while another workstation may wait for a table this one holds. The step notes each
// telling where it finds it, lets go of its tables, then tells them all, in the order noted.
//
//   TellAfterRelease told;
//   ... under the lock: told.note([&] { tellLimit(app, file); });
//   fin.release();
//   told.tell();
class TellAfterRelease {
public:
    void note(std::function<void()> telling) { tellings_.push_back(std::move(telling)); }
    // Tells every telling noted, once.
    void tell() {
        for (const std::function<void()>& telling : std::exchange(tellings_, {})) telling();
    }

private:
    std::vector<std::function<void()>> tellings_;
};

// SHOWCREATEDBF(n, lIndexes, folder): creates table n of a show, empty, with its fields in
// their fixed order, in `folder` (a separator is added when missing); with lIndexes also its
// index files (and for table 32 its companion file). n = 99 creates every table of a show
// with index files. An existing file is replaced. Status of the first failure.
constexpr int kAllShowTables = 99;
Status SHOWCREATEDBF(App& app, int n, bool lIndexes, const std::string& folder);

// HERINDEXEREN(n): rebuilds every index file of table n of the active show (99: of every
// table) from the table taken exclusively (rule 2). The Status names the table that failed;
// HERINDEXEREN also tells the user (title "Fout"), as most callers ignore its result.
// With `pastCount`, every table rebuilt whose file holds whole records past its header's count
// is added to it: records another xBase program appended without counting them, which no index
// holds and the re-index leaves as they are (the count repair takes them in).
struct RecordsPastCount {
    int table = 0;
    std::size_t records = 0;  // whole records past the count
};
Status herindexeren(App& app, int n, std::vector<RecordsPastCount>* pastCount = nullptr);
bool HERINDEXEREN(App& app, int n);

// REORGANISEREN(n): rewrites table n of the active show in its order 1 (record order when it
// has no index), records marked as deleted kept with their mark, and makes new index files
// (rules 2, 3). The Status names the table that failed; REORGANISEREN also tells the user.
Status reorganiseren(App& app, int n);
bool REORGANISEREN(App& app, int n);

}  // namespace zandor
