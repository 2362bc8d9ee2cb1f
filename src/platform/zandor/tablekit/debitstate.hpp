#pragma once
// The debit item of a fee record: its status (FIN `incstatus`), what each status means, the one
// table of the operations that change it, and what the debit menu allows while which statuses
// exist. Every screen of the debit runs writes `incstatus`, `oldincsta` and `incbedrag` only as the
// transition table says.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/tables.hpp"

namespace zandor {

enum class DebitStatus {
    None,       // empty: in no run, `incbedrag` is 0
    Selected,   // "S": `incbedrag` is what the next SEPA file collects
    OneOff,     // "Ve": written to a one-off file
    First,      // "V1": written to a first-of-recurring file
    Recurring,  // "Vd": written to a recurring file
    Returned,   // "XX": marked as returned by the bank, `oldincsta` holds the status before
    Unknown,    // anything else found in older data
};

// The status a stored code stands for (blanks trimmed; a blank is empty).
DebitStatus debitStatusOf(std::string_view code);
// The code written for a status (empty for None and Unknown).
std::string_view debitStatusCode(DebitStatus status);
// Written to a file and neither booked nor marked as returned.
bool isProcessed(DebitStatus status);
// The debit menu's wider test: a code holding "V", "D", "E" or "1" counts as processed, so that the
// codes "D", "E" and "1" of older data do too.
bool codeCountsAsProcessed(std::string_view code);

// Every operation that changes a debit status.
enum class DebitOperation {
    AutoSelect,       // automatic selection, the item passing its rules
    BrowseEnter,      // selection browse: Enter on a selected item
    BrowseDeselect,   // selection browse: the key N
    FormCollect,      // item form: collect yes with an amount of at least 0.01
    FormDrop,         // item form: collect no, or an amount below 0.01
    FileWritten,      // SEPA file of one kind took the item
    UndoSelection,    // management: undo of the selection
    UndoRun,          // management: undo of a run of a ticked kind
    StornoMark,       // storno browse: the key N
    StornoUnmark,     // storno browse: the key J
    StornoRestore,    // entering the storno screen, or declining to make the marks final
    StornoFinal,      // storno corrections made final
    Booked,           // booking into the daybook
    FeeRecordReused,  // a deleted fee record taken into use again
};

enum class DebitFrom { Any, Selected, Processed, Returned, HoldsV };
enum class DebitTo { Empty, Selected, FileKind, Returned, SavedStatus };
enum class DebitAmount { Kept, Zero, Computed, Entered };

struct DebitTransition {
    DebitOperation operation;
    DebitFrom from;
    DebitTo to;
    DebitAmount amount;
    bool stamp;         // `check` is written in the same step
    bool saveOldStatus; // `oldincsta` := the status before
};

// The transition an operation makes from a stored code, or none when the operation does not
// apply to an item in that status.
std::optional<DebitTransition> debitTransition(DebitOperation operation, std::string_view fromCode);

// The new stored code after a transition; `fileKind` is the status of the file's kind for
// FileWritten, `savedCode` the item's `oldincsta` for a return to the saved status.
std::string debitStatusAfter(const DebitTransition& transition, std::string_view fromCode,
                             DebitStatus fileKind = DebitStatus::None, std::string_view savedCode = {});

// Writes what `operation` makes of the current fee record of `fin` (locked by the caller):
// `incstatus`, `oldincsta` when the transition saves the status before, and `incbedrag` (0, or
// `amount` for a computed or entered one). `fileKind` is the kind of the SEPA file for
// FileWritten; a return to the saved status reads `oldincsta`. Nothing is written when the
// operation does not apply to the item's status. The change stamp is the caller's, with the
// commit.
Status writeDebitItem(WorkArea& fin, DebitOperation operation, Money amount = Money(),
                      DebitStatus fileKind = DebitStatus::None);

// What the debit menu allows, from the statuses met on a walk over all fee records.
class DebitMenuGates {
public:
    void see(std::string_view code);
    // Preparation only while no item is processed.
    bool preparationAllowed() const { return !anyProcessed_; }
    // Storno corrections and booking only while one is.
    bool correctionsAllowed() const { return anyProcessed_; }

private:
    bool anyProcessed_ = false;
};

class App;
// The walk of the debit menus over every fee record, in FIN's first order, under the box
// "Status incasso wordt gecontroleerd.": `see` is given each record's `incstatus`. A failed read
// is returned (for the caller to tell).
Status readDebitStatusCodes(App& app, const std::function<void(std::string_view)>& see);

inline constexpr std::string_view kDebitProcessedRefusal =
    "Er zijn verwerkte xml-betaalbestand incassoposten aanwezig. U moet deze eerst doorboeken.";
inline constexpr std::string_view kDebitNoneProcessedRefusal =
    "Er zijn geen verwerkte incassoposten aanwezig. U moet deze eerst selecteren en een incassobestand aanmaken.";

}  // namespace zandor
