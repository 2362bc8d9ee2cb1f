/*
 * Carries the locked part of saving, deleting and recalling one record. Deleting and recalling
 * follow one path: remember the record number and key, lock, read the record again, compare, ask
 * the caller's refusal, write, and end in stampAndCommit. A Status is passed along that path, so
 * the first failure skips the later writes while the lock is still released. Messages about a
 * clash, a refusal or a failed read come after the release, so no lock is held while the user
 * reads them.
 */
#include "platform/zandor/tablekit/recordsave.hpp"

#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

std::vector<std::string> recordTexts(const WorkArea& area) {
    std::vector<std::string> texts;
    for (int f = 1; f <= area.fieldCount(); ++f) texts.push_back(area.text(f));
    return texts;
}

bool stillAsLoaded(const WorkArea& area, const std::vector<std::string>& loaded) {
    // The stamp in CHECK is compared along with the other fields, so a save elsewhere that altered
    // nothing but the stamp also counts as a change.
    return !area.eof() && !area.deleted() && recordTexts(area) == loaded;
}

Overtaken overtakenSinceLoaded(App& app, WorkArea& area, const std::vector<std::string>& loaded,
                               const std::string& deletedText) {
    if (stillAsLoaded(area, loaded)) return Overtaken::no;
    // Settled while the lock still holds, so that the message and the returned value describe the
    // same state.
    const bool deleted = area.eof() || area.deleted();
    area.release();
    MEDEDELING(app, Comes::sometimes, deleted ? deletedText : kChangedMeanwhile, "Attentie");  // a clash
    return deleted ? Overtaken::deleted : Overtaken::changed;
}

std::uint32_t deletedRecordWith(Database& db, WorkArea& area, std::string_view key) {
    ShowDeleted showDeleted(db);
    return area.seek(key) ? area.recNo() : 0;
}

bool recallIfStillDeleted(Database& db, WorkArea& area, std::uint32_t recno, std::string_view keyField,
                          std::string_view key) {
    ShowDeleted showDeleted(db);
    area.goToOrEnd(recno);
    // The tests run left to right, so the recall is reached only on an existing, deleted record
    // with the right key. It is not committed here; that is left to the caller.
    return !area.eof() && area.deleted() && area.text(keyField) == key && area.recall().ok();
}

bool stampAndCommit(App& app, WorkArea& area, Status st, const std::string& what, Named named) {
    if (st.ok()) st = area.putText("CHECK", STAMP(app));
    if (st.ok()) st = area.commit();
    // The unlock runs even when `st` has already failed; its own result counts only when nothing
    // failed before it, so the first cause is the one reported.
    if (Status released = area.unlock(); st.ok()) st = released;
    if (st.ok()) st = commitWrites(app);
    if (st.ok()) return true;
    reportNotStored(app, area, what, st, named);
    return false;
}

bool stampAndCommit(App& app, WorkArea& area, Status st, ShowRun& run, const std::string& what, Named named) {
    if (st.ok()) st = area.putText("CHECK", STAMP(app));
    if (st.ok()) st = area.commit();
    // The run ends before the lock goes, so that putting back its writes happens while other
    // workstations are still kept out. It gets the failure of the stamp or commit too, and then
    // undoes the whole save.
    st = run.finish(st);
    if (st.ok()) {
        st = area.unlock();
    } else {
        area.release();  // the run put back what was written; nothing is pending
    }
    if (st.ok()) st = commitWrites(app);
    if (st.ok()) return true;
    releaseAll(app);  // the other tables of the save (a member beside his fee record) too
    reportNotStored(app, area, what, st, named);
    return false;
}

DeleteOutcome deleteUnderLock(App& app, WorkArea& area, const Deletion& deletion) {
    const std::uint32_t recno = area.recNo();
    // Taken before the lock, as the user saw it; the comparison after the second read shows
    // whether the record number still stands for the same record.
    const std::string key = area.text(deletion.keyField);
    if (const Status locked = area.lockRecord(recno, 3); !locked.ok()) {
        deletion.tellLocked(locked);
        return DeleteOutcome::notDeleted;
    }
    Status reread;
    {
        // The guard ends with this block, so deleted records are shown for this one read and not
        // while the refusal runs.
        ShowDeleted showDeleted(app.db);
        reread = area.goTo(recno);  // what the last holder of the lock wrote
    }
    if (!reread.ok()) {
        area.release();  // nothing was written; the failed read is told here
        reportReadFailure(app, reread);
        return DeleteOutcome::notDeleted;
    }
    if (area.eof() || area.deleted() || area.text(deletion.keyField) != key) {
        area.release();
        if (!deletion.goneMeanwhile.empty())
            MEDEDELING(app, Comes::sometimes, deletion.goneMeanwhile, "Attentie");  // a clash
        return DeleteOutcome::goneMeanwhile;
    }
    if (const std::function<void()> tellWhy = deletion.refusal ? deletion.refusal() : nullptr) {
        area.release();
        tellWhy();
        return DeleteOutcome::notDeleted;
    }
    // The deletion acts on the record the area stands on, so the refusal must leave the area where
    // it was. If deleteRecord fails, stampAndCommit writes no stamp but still unlocks and tells
    // the user.
    return stampAndCommit(app, area, area.deleteRecord(), deletion.what) ? DeleteOutcome::deleted
                                                                          : DeleteOutcome::notDeleted;
}

namespace {

// Goes back to record `recno` as it is stored, deleted or not; false when the read failed (told,
// the lock released).
bool rereadUnderLock(App& app, WorkArea& area, std::uint32_t recno) {
    Status reread;
    {
        ShowDeleted showDeleted(app.db);
        reread = area.goTo(recno);
    }
    if (reread.ok()) return true;
    area.release();  // nothing was written; the failed read is told here
    reportReadFailure(app, reread);
    return false;
}

}  // namespace

UndeleteOutcome undeleteUnderLock(App& app, WorkArea& area, const Undeletion& undeletion) {
    const std::uint32_t recno = area.recNo();
    const std::string key = area.text(undeletion.keyField);
    if (const Status locked = area.lockFile(3); !locked.ok()) {
        undeletion.tellLocked(locked);
        return UndeleteOutcome::notRecalled;
    }
    if (!rereadUnderLock(app, area, recno)) return UndeleteOutcome::notRecalled;
    // The mirror of the test in deleteUnderLock: here a record that is no longer deleted is the
    // one that was overtaken.
    if (area.eof() || !area.deleted() || area.text(undeletion.keyField) != key) {
        area.release();  // nothing was written
        return UndeleteOutcome::backMeanwhile;
    }
    if (const std::function<void()> tellWhy = undeletion.refusal ? undeletion.refusal() : nullptr) {
        area.release();  // nothing was written
        tellWhy();
        return UndeleteOutcome::notRecalled;
    }
    // The refusal may have moved the area, for instance to look for a live record with this key;
    // without this second read the recall could hit another record.
    if (!rereadUnderLock(app, area, recno)) return UndeleteOutcome::notRecalled;
    Status st = area.recall();
    // Runs on the recalled record before the stamp, so its changes share one commit with the
    // recall; its failure keeps stampAndCommit from stamping and committing.
    if (st.ok() && undeletion.restore) st = undeletion.restore(area);
    return stampAndCommit(app, area, st, undeletion.what) ? UndeleteOutcome::recalled : UndeleteOutcome::notRecalled;
}

}  // namespace zandor
