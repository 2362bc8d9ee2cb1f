#pragma once
// A record form: one record of a table entered or changed on a screen of inputs. Every input
// screen of a table record runs the same way, and this driver is that way:
//
//   1. open: the screen (and, to change a record, the window over the caller's screen);
//   2. start with the record the table stands on (to change it) or with a new, empty record;
//   3. read the inputs; Esc leaves the form;
//   4. the record must be complete: what is missing is told and the inputs are read again;
//   5. "Zijn de ingevoerde/gewijzigde gegevens juist": Nee reads the inputs again;
//   6. save, under the lock of the whole table:
//      - a new code is sought again; taken meanwhile by another workstation, that is told and
//        nothing is written; the code check then refuses that code for this record (told
//        again), so that the values typed never turn into a change of the other's record;
//      - a deleted record with the code is brought back only while it is still deleted and
//        still holds the code; otherwise a record is appended;
//      - a changed record is written only while it is still as it was loaded; changed or
//        deleted by another workstation meanwhile, that is told, and the form shows the record
//        as it is now (changed) or saves its values as a new record (deleted);
//      - a form that writes its changes into the record as it is now (storedStillThere) names
//        the fields it changed (typedChanges): one of them changed by another workstation too
//        since the form loaded it is told, with the value stored meanwhile and the value typed,
//        before anything is written; the user chooses which stays;
//   7. a form that changes one record ends; a form that enters records starts the next one;
//   8. at the end the screen under the form is as it was, and a form that changed or added one
//      record gives the table back in the order it had.
//
// A form gives what is its own: its inputs (`form`), how values come from and go to the record,
// what "complete" means, the code it stores under, and what it paints. The code check of its
// code input calls lookUp: a known code loads that record, any other makes a new one.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/faultwords.hpp"

namespace zandor {

class ShowRun;

class RecordForm {
public:
    // Enters new records one after another, changes the record the table stands on, or adds
    // one new record.
    enum class Purpose { enter, change, addOne };
    // How the record being saved came to be.
    enum class Placed { changed, appended, recalled };

    RecordForm(const RecordForm&) = delete;
    RecordForm& operator=(const RecordForm&) = delete;
    virtual ~RecordForm() = default;

    // Runs the form; true when at least one record was saved.
    bool run();

protected:
    RecordForm(App& app, WorkArea& table, Purpose purpose);

    // --- what every form gives --------------------------------------------------------------
    // The screen, painted once: title, labels, fixed texts.
    virtual void paintScreen() = 0;
    // The current record into the form's values.
    virtual void loadValues() = 0;
    // A new record's values into the form, painted.
    virtual void blankValues() = 0;
    // The code the record is stored under, as the table stores it.
    virtual std::string storedKey() = 0;
    // The form's values into the current record (locked, and placed as `placed` says).
    virtual Status writeValues(Placed placed) = 0;

    // --- what a form may give ---------------------------------------------------------------
    // Before every pass over the inputs.
    virtual void paintPass() {}
    // After every pass over the inputs, also the one left with Esc.
    virtual void inputsEnded() {}
    // The record is complete (after cleaning its values); false after telling what is missing,
    // and readAgainAt() the input to correct. A warning it shows on the way to the question (the
    // save goes on) comes only sometimes; the question follows the key that closed it.
    virtual bool complete() { return true; }
    // The record as loaded is shown (after a look-up that found it).
    virtual void paintLoaded() {}
    // The code typed is a new code.
    virtual void paintNewCode() {}
    // The first and last input of every pass, and where the first pass and the pass after a
    // "Nee" begin.
    virtual int firstInput() const { return 1; }
    virtual int lastInput() const { return form_.fieldCount(); }
    virtual int startInput() const { return firstInput(); }
    virtual int inputAfterNo() const { return firstInput(); }
    // The table stands on a record to change (a form to change one refuses to start otherwise).
    virtual bool standsOnRecord() const { return !area_.eof() && area_.recNo() <= area_.lastRec(); }
    // The table is read in its code order while the form runs.
    virtual bool inCodeOrder() const { return true; }
    // The order the caller had is given back at the end (only a form that changes or adds one).
    virtual bool restoresOrder() const { return purpose_ != Purpose::enter; }
    // After a save, before the next record or the end.
    virtual void recordSaved() { app_.con.screen().clearRect(24, 0, 24, 79); }
    // The save (step 6 above); a form with a save of its own replaces it. False when nothing
    // was stored (the user was told).
    virtual bool save();
    // What the messages of the save name: the record ("De code 12"), whether that is one thing
    // or several ("De budgetten van ...": "zijn niet opgeslagen"), and what is told when its new
    // code was taken meanwhile.
    virtual std::string savedWhat() { return "Het record"; }
    virtual Named savedNamed() { return Named::one; }
    virtual std::string codeTakenText() {
        return "Dit nummer is zojuist door een ander gebruikt! Probeer een ander (hoger) nummer en druk op PgDn.";
    }
    // The question before the save ("Zijn de ingevoerde/gewijzigde gegevens juist").
    virtual std::string confirmQuestion() const {
        return std::string("Zijn de ") + (isNew_ ? "ingevoerde" : "gewijzigde") + " gegevens juist";
    }
    // The field that holds the code (to recall a deleted record only while it still holds it).
    virtual std::string keyField() { return area_.fieldName(1); }
    // A field of the table the form changed: its name, how the form names it, and the value
    // typed as the form shows it.
    struct TypedChange {
        std::string field;
        std::string label;
        std::string typed;
    };
    // The fields the form changed against the record as loaded (for storedStillThere).
    virtual std::vector<TypedChange> typedChanges() { return {}; }
    // How the form shows the value of `field` in the current record.
    virtual std::string shownStored(const std::string& field) { return AllTrim(area_.text(field)); }

    // --- what the driver gives the form -----------------------------------------------------
    // The code check of the input `code`: looks up `key` in the code order; a known code loads
    // its record, any other makes the record a new one (remembering a deleted record with the
    // code). A record is known by the code only where it holds it (WorkArea::trySeekCode).
    // False for an empty key, for the code a save of this new record found taken meanwhile
    // (told), and, `code` refused naming the cause, for a failed read, an index entry that
    // names a record the file does not hold or another code's record, and a code not found
    // while records lie past the header's count that no append is writing (the damage told in
    // a box once: tellTableDamage).
    bool lookUp(const std::string& key, Field& code);
    // The current record loaded as the record the form changes.
    void loadRecord();
    // A new, empty record; the next read is of the first input (F8 and after a save).
    void newRecord();
    // The next pass begins at input n.
    void readAgainAt(int n) { next_ = n; }
    bool isNew() const { return isNew_; }
    bool changing() const { return purpose_ == Purpose::change; }
    // The record's fields as loaded (empty for a new record).
    const std::vector<std::string>& loaded() const { return loaded_; }
    // The record becomes a new one (its code is new, or the record loaded is gone), reusing
    // the deleted record `deletedRecno` when it is not 0.
    void makeNew(std::uint32_t deletedRecno = 0);
    // The deleted record with the code `key`, to reuse; 0 when none.
    std::uint32_t deletedWith(const std::string& key);
    std::uint32_t oldRecno() const { return oldRecno_; }
    std::uint32_t deletedRecno() const { return deletedRecno_; }
    // With the table on the record loaded: still as loaded? Otherwise the user is told, and the
    // form shows it as it is now or makes it a new record. False: nothing is written.
    bool stillAsLoaded(const std::string& deletedText = {});
    // Under the caller's lock of the table: the record loaded, read again for a change written
    // into it as it is now. False (the lock released, nothing written) when it cannot be read
    // (told), or when it no longer holds `key`: `goneText` is told and the record becomes a
    // new one at the next confirmation (the deleted record reused while it holds `key`).
    // False too when another workstation changed a field of typedChanges() since it was
    // loaded: both values are told and the user asked whether the typed ones are stored; yes
    // saves again at once (over the values told), no shows the record as it is now.
    bool storedStillThere(const std::string& key, const std::string& goneText);
    // Opens the window over the caller's screen (the whole screen unless told), closed at the end
    // of the run, or by closeWindow() where a form opened it and ends before it runs.
    void openWindow(int top = 0, int left = 0, int bottom = 24, int right = 79);
    void closeWindow();
    App& app_;
    WorkArea& area_;
    Form form_;

private:
    bool confirmed();
    // Of the fields typed, those changed meanwhile by another workstation (storedStillThere).
    bool changesMeanwhileAccepted();
    // Places a new record (a recalled deleted one, or appended, in `run`); false (lock released,
    // the user told) when the code was taken meanwhile or no record could be added.
    bool placeNewRecord(const std::string& key, Placed& placed, ShowRun& run);

    Purpose purpose_;
    bool isNew_ = true;
    std::uint32_t oldRecno_ = 0;
    std::uint32_t deletedRecno_ = 0;
    std::vector<std::string> loaded_;
    int next_ = 0;
    int window_ = 0;
    bool saveAgain_ = false;  // the user chose to store the typed values over those told
    std::string takenKey_;    // the code of this new record that another workstation took meanwhile
};

}  // namespace zandor
