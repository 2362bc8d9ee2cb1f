#pragma once
// The steps that the code form and the record edit window share when they save one record
// under the lock of the whole table: the checks that another workstation did not overtake
// the form, and the stamp and commit at the end.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/faultwords.hpp"

namespace zandor {

class App;
class ShowRun;

// What the two forms tell the user when the record being changed was changed or deleted by
// another workstation since it was loaded.
inline const std::string kChangedMeanwhile =
    "Deze gegevens zijn zojuist door een ander gewijzigd. De nieuwe gegevens worden getoond.";
inline const std::string kDeletedMeanwhile =
    "Deze code is zojuist door een ander verwijderd. Bij opslaan wordt een nieuw record gemaakt.";

// Every field of the current record as stored, to compare with later.
std::vector<std::string> recordTexts(const WorkArea& area);
// True when the current record is live and still holds exactly `loaded`.
bool stillAsLoaded(const WorkArea& area, const std::vector<std::string>& loaded);

// With the area on the record being changed, under the lock: whether another workstation
// changed or deleted it since it was loaded. When it did, the lock is released and the user
// told; the form then shows the record as it is now (changed), or saves its values as a new
// record (deleted: reusing that record when it is still there).
enum class Overtaken { no, changed, deleted };
// `deletedText` is what the user is told about a deleted record.
Overtaken overtakenSinceLoaded(App& app, WorkArea& area, const std::vector<std::string>& loaded,
                               const std::string& deletedText = kDeletedMeanwhile);

// The number of a deleted record whose key in the controlling order is `key`; 0 when none.
std::uint32_t deletedRecordWith(Database& db, WorkArea& area, std::string_view key);
// Goes to record `recno` and brings it back, but only while it is still deleted and its
// field `keyField` still holds `key`. True when it was brought back (and is current).
bool recallIfStillDeleted(Database& db, WorkArea& area, std::uint32_t recno, std::string_view keyField,
                          std::string_view key);

// The end of every save: when `st` is ok, stamps `check` and commits; then releases the lock
// and commits the workstation's writes (VEILIG). When anything failed, tells the user that
// `what` (`named`: one thing or several) was not stored, naming the table (reportNotStored).
// True when stored.
bool stampAndCommit(App& app, WorkArea& area, Status st, const std::string& what, Named named = Named::one);

// The end of the save of one form whose writes go through `run` (ShowRun::Kind::formSave,
// begun before the lock): when `st` is ok, stamps `check` and commits the table; then ends the
// run, committed or with every write of the save put back (an appended record removed), so
// that the save is whole or absent; releases the lock and commits the workstation's writes.
// When anything failed, tells the user that `what` was not stored, naming the table, and what
// became of the writes. True when stored.
bool stampAndCommit(App& app, WorkArea& area, Status st, ShowRun& run, const std::string& what,
                    Named named = Named::one);

// The deletion of the current record that a browse's Del asks for, once the user said yes.
// The record is locked and read again as the last holder of the lock left it (deleted records
// shown), so that what another workstation wrote meanwhile counts: a record it deleted or
// replaced meanwhile is left alone. Then the browse's own rules are tested under the lock, and
// the record is deleted, stamped and committed. Every message is the site's own.
struct Deletion {
    std::string keyField;       // the field that names the record ("REKNR")
    std::string what;           // what is not stored when it fails ("De verwijdering van ...")
    std::string goneMeanwhile;  // told when another workstation deleted it meanwhile (empty: nothing)
    std::function<void(const Status& refused)> tellLocked;  // the lock was refused
    // Under the lock: why the record may not go, as the telling of it, which comes once the
    // lock is released; empty when it may go (and when this member is left empty).
    std::function<std::function<void()>()> refusal;
};
enum class DeleteOutcome {
    deleted,        // deleted and stored
    goneMeanwhile,  // another workstation deleted or changed it first (the rows are stale)
    notDeleted,     // refused, or a lock, read or write failed (told)
};
// The lock is released whatever comes of it.
DeleteOutcome deleteUnderLock(App& app, WorkArea& area, const Deletion& deletion);

// The undoing of a deletion that a browse's Del asks for on a deleted record, once the user said
// yes. The whole table is locked (so that no record with the same key becomes live meanwhile)
// and the record read again as the last holder of the lock left it: one another workstation
// brought back or replaced meanwhile is left alone. Then the browse's own rules are tested
// under the lock, and the record is brought back, changed as the browse asks, stamped and
// committed. Every message is the site's own.
struct Undeletion {
    std::string keyField;  // the field that names the record ("REKNR")
    std::string what;      // what is not stored when it fails ("Het herstel van ...")
    std::function<void(const Status& refused)> tellLocked;  // the lock was refused
    // Under the lock: why the record may not come back (a live record holds its key), as the
    // telling of it, which comes once the lock is released; empty when it may. It may move
    // the area.
    std::function<std::function<void()>()> refusal;
    // What else changes in the record brought back; empty: nothing.
    std::function<Status(WorkArea&)> restore;
};
enum class UndeleteOutcome {
    recalled,        // brought back and stored
    backMeanwhile,   // another workstation brought it back or changed it first (the rows are stale)
    notRecalled,     // refused, or a lock, read or write failed (told)
};
// The lock is released whatever comes of it.
UndeleteOutcome undeleteUnderLock(App& app, WorkArea& area, const Undeletion& undeletion);

}  // namespace zandor
