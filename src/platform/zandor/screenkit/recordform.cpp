// The record form: the run of every input screen of one table record, and its save.
#include "platform/zandor/screenkit/recordform.hpp"

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

RecordForm::RecordForm(App& app, WorkArea& table, Purpose purpose)
    : app_(app), area_(table), form_(app.con), purpose_(purpose) {}

bool RecordForm::run() {
    if (purpose_ == Purpose::change && !standsOnRecord()) return false;
    const OrderName orderBefore = area_.orderName();
    paintScreen();
    if (inCodeOrder()) area_.useOrder(kCodeOrder);  // an order every code table has
    if (purpose_ == Purpose::change) {
        loadRecord();
        paintLoaded();
    } else {
        newRecord();
    }
    next_ = startInput();

    bool saved = false;
    for (;;) {
        paintPass();
        const int start = next_;
        next_ = firstInput();
        const bool read = form_.readFields(firstInput(), lastInput(), start);
        inputsEnded();
        if (!read) break;
        if (!complete()) continue;
        if (!confirmed()) {
            next_ = inputAfterNo();
            continue;
        }
        bool stored = save();
        while (!stored && saveAgain_) {
            saveAgain_ = false;
            stored = save();
        }
        if (!stored) continue;
        saved = true;
        recordSaved();
        if (purpose_ != Purpose::enter) break;
        newRecord();
    }
    form_.clearKeys();
    if (restoresOrder()) area_.useOrder(orderBefore);  // the order it had
    closeWindow();
    return saved;
}

bool RecordForm::confirmed() {
    // Follows the key that ended the inputs, or the key that closed a warning of complete(),
    // every time.
    return ANTWOORDJANEE(app_, Comes::everyTime, confirmQuestion(), 1);
}

void RecordForm::openWindow(int top, int left, int bottom, int right) {
    window_ = app_.con.screen().wopen(top, left, bottom, right, true);
}

void RecordForm::closeWindow() {
    if (window_ != 0) app_.con.screen().wclose(window_);
    window_ = 0;
}

// --- the record the form holds -----------------------------------------------------------------

void RecordForm::loadRecord() {
    loaded_ = recordTexts(area_);
    oldRecno_ = area_.recNo();
    deletedRecno_ = 0;
    isNew_ = false;
    loadValues();
}

void RecordForm::newRecord() {
    form_.clearKeys();
    form_.go(Next::to(form_.field(firstInput())));
    isNew_ = true;
    deletedRecno_ = 0;
    takenKey_.clear();
    loaded_.clear();
    form_.beginRecord();  // a value kept from the record before takes effect again
    blankValues();
}

void RecordForm::makeNew(std::uint32_t deletedRecno) {
    isNew_ = true;
    deletedRecno_ = deletedRecno;
}

std::uint32_t RecordForm::deletedWith(const std::string& key) {
    const OrderName order = area_.orderName();
    area_.useOrder(kCodeOrder);  // an order every code table has
    const std::uint32_t recno = deletedRecordWith(app_.db, area_, key);
    area_.useOrder(order);  // the order it had
    return recno;
}

bool RecordForm::lookUp(const std::string& key, Field& code) {
    if (AllTrim(key).empty()) return false;
    const OrderName order = area_.orderName();
    // Found only where the record holds the code: an index entry that names another code's
    // record is the index's damage, not this code's record.
    const Result<bool> found = area_.trySeekCodeIn(kCodeOrder, key);  // an order every code table has
    if (found.ok() && found.value() && isNew_ && key == takenKey_) {
        // The code a save of this new record found taken meanwhile: that record is another
        // workstation's, not one to change with the values typed for this one.
        area_.useOrder(order);  // the order it had
        MEDEDELING(app_, Comes::sometimes, codeTakenText(), "Attentie");  // a clash
        return false;
    }
    Status unread = found.ok() ? Status() : found.status();
    std::uint32_t deleted = 0;
    if (unread.ok() && !found.value()) {
        // A deleted record with the code is brought back at the save.
        ShowDeleted showDeleted(app_.db);
        const Result<bool> gone = area_.trySeekCode(key);
        if (!gone.ok()) unread = gone.status();
        else if (gone.value()) deleted = area_.recNo();
        // Not found, the code may still be among records past the header's count; those a
        // save broken off left are told and passed over.
        if (unread.ok()) unread = passBrokenOffRun(app_, area_, recordsPastCount(area_));
    }
    if (!unread.ok()) {
        // Neither its record nor a new one. Damage is told in a box once and on the status
        // line at every refusal; a failed read in a box every time.
        tellTableDamage(app_, area_, unread);
        area_.useOrder(order);  // the order it had
        const bool damage = unread.code() == TableErrc::damaged || unread.code() == TableErrc::countBehind;
        return damage ? code.refuse(damageLine(app_, area_, unread)) : false;
    }
    if (found.value()) {
        loadRecord();
        paintLoaded();
    } else {
        makeNew(deleted);
        paintNewCode();
    }
    area_.useOrder(order);  // the order it had
    return true;
}

// --- the save ------------------------------------------------------------------------------------

bool RecordForm::save() {
    // The append and the writes of the values go through the run journal, begun before the
    // lock: the record is stored whole or not at all, also when the program is killed.
    ShowRun run(app_, savedWhat() + " bewaren", ShowRun::Kind::formSave);
    if (!run.began().ok()) {
        area_.release();  // a form that checked under the lock before the save holds it
        reportNotStored(app_, area_, savedWhat(), run.began(), savedNamed());
        return false;
    }
    if (!LOCKFILE(app_, area_, 5)) return false;
    const std::string key = storedKey();
    Placed placed = Placed::changed;
    if (isNew_ ? !placeNewRecord(key, placed, run) : !stillAsLoaded()) return false;
    return stampAndCommit(app_, area_, writeValues(placed), run, savedWhat(), savedNamed());
}

bool RecordForm::placeNewRecord(const std::string& key, Placed& placed, ShowRun& run) {
    // The look that keeps a code from being given twice asks the code order (an order every
    // code table has); a code that cannot be told free is not stored, nor a record whose number
    // an index knows under another key.
    if (const Status known = area_.noKeysPastTheFile(); !known.ok()) {
        area_.release();
        reportKeyNotChecked(app_, area_, "code " + AllTrim(key), known);
        return false;
    }
    const KeyTaken taken = area_.keyTaken(kCodeOrder, key);
    if (!taken.isFree()) {
        area_.release();
        if (taken.unknown()) {
            reportKeyNotChecked(app_, area_, "code " + AllTrim(key), taken.why());
        } else {
            takenKey_ = key;
            MEDEDELING(app_, Comes::sometimes, codeTakenText(), "Attentie");  // a clash
        }
        return false;
    }
    if (deletedRecno_ != 0 && recallIfStillDeleted(app_.db, area_, deletedRecno_, keyField(), key)) {
        placed = Placed::recalled;
        return true;
    }
    if (const Status added = appendRecord(app_, area_, 3); !added.ok()) {
        const Status undone = run.finish(added);  // what became of the append
        area_.release();
        reportNotStored(app_, area_, savedWhat(), undone, savedNamed());
        return false;
    }
    placed = Placed::appended;
    return true;
}

bool RecordForm::storedStillThere(const std::string& key, const std::string& goneText) {
    Status st;
    {
        ShowDeleted showDeleted(app_.db);
        st = area_.goTo(oldRecno_);
    }
    if (!st.ok()) {
        area_.release();
        reportReadFailure(app_, st);
        return false;
    }
    const std::string field = keyField();
    if (!area_.eof() && !area_.deleted() && area_.text(field) == key) return changesMeanwhileAccepted();
    const bool reusable = !area_.eof() && area_.deleted() && area_.text(field) == key;
    area_.release();
    MEDEDELING(app_, Comes::sometimes, goneText + Session::cLineFeed + "Bij opslaan wordt een nieuw record gemaakt.",
               "Attentie");  // a clash
    makeNew(reusable ? oldRecno_ : 0);
    return false;
}

bool RecordForm::changesMeanwhileAccepted() {
    const std::vector<TypedChange> typed = typedChanges();
    if (typed.empty() || loaded_.empty()) return true;
    const std::vector<std::string> now = recordTexts(area_);
    std::string told;
    for (const TypedChange& change : typed) {
        const int pos = area_.fieldPos(change.field);
        if (pos <= 0 || static_cast<std::size_t>(pos) > now.size() || static_cast<std::size_t>(pos) > loaded_.size())
            continue;
        const std::size_t i = static_cast<std::size_t>(pos - 1);
        if (now[i] == loaded_[i]) continue;  // nobody else changed it
        const std::string stored = shownStored(change.field);
        if (AllTrim(stored) == AllTrim(change.typed)) continue;  // changed to the same value
        told += Session::cLineFeed + change.label + ": opgeslagen " + AllTrim(stored) + ", door u ingevuld " +
                AllTrim(change.typed);
    }
    if (told.empty()) return true;
    area_.release();
    MEDEDELING(app_, Comes::sometimes, "Deze gegevens zijn zojuist ook door een ander gewijzigd:" + told,
               "Attentie");  // a clash
    if (ANTWOORDJANEE(app_, Comes::sometimes, "Uw ingevulde waarden toch opslaan", 2)) {  // a clash
        loaded_ = now;  // the values told are the ones the typed values now replace
        saveAgain_ = true;
        return false;
    }
    loadRecord();
    paintLoaded();
    return false;
}

bool RecordForm::stillAsLoaded(const std::string& deletedText) {
    if (const Status back = area_.goTo(oldRecno_); !back.ok()) {
        area_.release();
        reportReadFailure(app_, back);
        return false;
    }
    switch (overtakenSinceLoaded(app_, area_, loaded_, deletedText.empty() ? kDeletedMeanwhile : deletedText)) {
        case Overtaken::no:
            return true;
        case Overtaken::changed:
            loadRecord();
            return false;
        case Overtaken::deleted:
            makeNew(area_.eof() ? 0 : oldRecno_);
            return false;
    }
    return false;
}

}  // namespace zandor
