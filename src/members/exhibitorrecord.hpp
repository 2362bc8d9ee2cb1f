#pragma once
// The exhibitors and members table INZ (work area 1) as the exhibitor screens read and write
// it: codes, the proposal of a new code, the look-up of a typed code, the save of a whole
// record and the checks before a person is deleted.
//
// A record is handled as its values by field position (element i is field i), because the
// form copies whole records in and out.
//
// The rules the save keeps, all under the lock of the whole table:
//  1. A new code is sought again; when another workstation took it meanwhile nothing is
//     written.
//  2. A deleted record with the code is brought back only while it is still deleted and still
//     holds that code; otherwise a record is appended. A failed append writes nothing.
//  3. An existing record is written only while it is still as it was loaded; when another
//     workstation changed or deleted it meanwhile, nothing is written.
//  4. The debit rules (debitrules.hpp) and the show history (`jaar0` "J" while the person has
//     entries) are applied against the record as it is stored at that moment.
//  5. The record is stored whole or not at all: its append and its writes go through the run
//     journal (a form's save: runs.hpp), so that a failed write or a killed program leaves no
//     blank or half-written exhibitor.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "members/members.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

class App;

// What the user is told when the code he typed for a new exhibitor was taken by another
// workstation meanwhile.
inline const std::string kCodeTakenText =
    "Dit codenummer is zojuist door een ander gebruikt! Probeer een ander (hoger) nummer en druk op PgDn.";
// What he is told when the code the form proposed was taken meanwhile and the form filled in
// the next free one, `now`; `saving`: the save found it taken, the form waits for another PgDn.
std::string proposedCodeTakenText(const std::string& taken, const std::string& now, bool saving);

// Field positions of INZ that the screens address by position.
enum InzField : int {
    kInzcd = 1, kNaam = 2, kAdres = 3, kPostcd = 4, kPlaats = 5, kLand = 6, kBondsnr1 = 7,
    kBondsnr2 = 8, kJeugd = 12, kSelectvp = 14, kCatbon = 15, kDoorloop = 16, kAvgTt = 19,
    kRelacd = 20, kSpc1 = 21, kSpc4 = 24, kJaar0 = 25, kJaar5 = 30, kAantek = 31,
    kIncmacht = 32, kIncdatum = 33, kBgnr = 34, kBic = 35, kMandaat = 36, kContrib1 = 37,
    kContrib2 = 38, kDatumlid = 39, kIncaantal = 40, kAantal = 42, kCheck = 61, kCheckin = 62,
    kFormInputs = 31,
};

using ExhibitorValues = std::vector<Value>;  // index i - 1 holds field i

// The stored form of a typed code: leading zeros become blanks, right-aligned in 5
// ("00012" and "12" -> "   12"); blanks when nothing but zeros or blanks was typed.
std::string exhibitorKey(std::string_view typed);
// The same for the codes of clubs and carriers, right-aligned in `width` (4).
std::string numberKey(std::string_view typed, int width);
// The code a form proposes for a new exhibitor, held for that form (invariant 16 of locks.hpp)
// so that the form of another workstation proposes another: the highest code of all records,
// deleted ones included, plus 1, or the first after it that no other form holds; left-aligned
// in 5 ("124  "), "1    " for an empty table. So two clerks saving new exhibitors at the same
// time never clash on a code proposed, and a clash with a code typed by hand (or stored by
// another program) gives the form a code nobody else is offered. The code stays held through
// the save, until the next proposal or the end of the holder: a proposal made meanwhile finds
// the record. A code given up (a form left unsaved after a higher one was stored) is not
// proposed again, as the code of a deleted exhibitor is not. The table keeps its record and
// order. A proposal that cannot read the codes (a damaged index, records past the header's
// count that no append is writing) tells why (tellTableDamage) and proposes none: the code is
// blanks, for the user to type.
class ProposedExhibitorCode {
public:
    explicit ProposedExhibitorCode(App& app) : app_(app) {}
    ~ProposedExhibitorCode() { release(); }
    ProposedExhibitorCode(const ProposedExhibitorCode&) = delete;
    ProposedExhibitorCode& operator=(const ProposedExhibitorCode&) = delete;

    // A new proposal, held when the table lets it (otherwise a clash is found at the save);
    // the code held before goes, unless it is proposed again.
    const std::string& renew();
    const std::string& text() const { return code_; }
    // Why the last proposal proposed none (told in a box once per opening), ok when it did.
    const Status& unread() const { return unread_; }
    void release();

private:
    App& app_;
    std::string code_;
    Status unread_;
    std::uint32_t held_ = 0;
};

// Where a code is: the live record that has it, and a deleted one that has it (0 = none).
// `unread`: what kept the look-up from telling (an index entry whose record the file does not
// hold or that holds another code, records past the header's count that no append is writing,
// a failed read), nothing found then.
struct CodeLookup {
    std::uint32_t live = 0;
    std::uint32_t deleted = 0;
    Status unread;
};
CodeLookup lookupExhibitorCode(App& app, const std::string& key);

// The fields of the current record of INZ, and their texts as stored (to see later whether
// another workstation changed the record).
ExhibitorValues readExhibitor(const WorkArea& inz);
std::vector<std::string> storedTexts(const WorkArea& inz);
// The values of an empty form with the proposed code `code` (left-aligned).
ExhibitorValues emptyExhibitor(App& app, const std::string& code);

struct ExhibitorSave {
    ExhibitorValues values;            // the code (element 1) in its stored form
    bool isNew = true;
    std::uint32_t oldRecno = 0;        // the existing record (isNew false)
    std::uint32_t deletedRecno = 0;    // a deleted record with the code, to reuse
    std::vector<std::string> loaded;   // the existing record as it was loaded
};

enum class SaveOutcome {
    saved,
    notLocked,        // the table lock was not had (LOCKFILE told the user)
    codeTaken,        // rule 1
    codeNotChecked,   // rule 1 could not be checked (told by the save): nothing stored
    changedMeanwhile, // rule 3: another workstation changed the record
    goneMeanwhile,    // rule 3: another workstation deleted it
    failed,           // a write or the append failed; nothing is left half written
};

// Saves under the table lock (rules above), stamps `check` and, when empty, `checkin`, and
// tells the user what was not stored and why (every outcome but saved, notLocked and codeTaken
// shows a message; the form tells the code taken). On success INZ stands on the saved record
// and `save.values` holds what was written.
SaveOutcome saveExhibitor(App& app, ExhibitorSave& save);

// scanExhibitorReferences and releaseReferenceLocks are in the face (members.hpp).
// "Deze inzender is aangetroffen in bestand inschrijfgelden. Verwijderen is niet toegestaan."
// and its counterparts for the other tables.
std::string referenceMessage(int table);

}  // namespace zandor
