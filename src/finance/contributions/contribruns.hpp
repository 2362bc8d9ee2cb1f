#pragma once
// What the runs over the members share (the calculation, the purge of old amounts and the
// transfer into the fee column): one journaled run over INZ under file locks, with its progress
// line and break-off. The run finishes or leaves nothing: a failed read or write (or a
// workstation that dies) puts every record back, and the user is told what was not stored,
// naming the table.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

class App;

struct MemberRun {
    std::string title;        // the run as the journal names it ("Doorboeken contributie")
    std::string work;         // the question after Esc ("Wilt u stoppen met <work>")
    std::string notStored;    // "de contributies zijn niet doorgeboekt"
    int walked = kInzArea;    // the work area the run walks (the members, or the fee records)
    OrderName order = kInzByCode;   // the order it walks in
    bool deletedToo = false;  // records marked as deleted are visited as well
    std::vector<int> tables;  // the work areas locked as a whole, in this order; INZ first
    int changed = 0;          // the work area whose records the run changes (journaled at once)
    std::vector<int> alsoChanged;  // further work areas whose records it changes, journaled at once too
    // When given, the run changes only the records of the walked table (which is then `changed`)
    // that this picks: only those are journaled at once, and the records of `alsoChanged` as
    // they change, so that the journal, and the room it takes on the disk, follows the records
    // the run changes rather than the size of the tables.
    std::function<bool(const WorkArea& walked)> changes;
    // Steps of the run under its locks: before the walk, and after it before the commit. A
    // failure ends the run as a failure of `each` does.
    std::function<Status()> before;
    std::function<Status()> after;
    // What the run says when the user broke it off, told once it has let go of its tables: from
    // how far the walk came (the records of the walked table it handled, of how many), and
    // whether it put back what it did. Without it the run cannot be broken off: it shows no
    // "Esc=Afbreken" and looks for no key (a step of a screen that must go whole).
    std::function<std::string(const WalkStop&)> brokenOff;
    // The run is one step that must not stand half done (it books under one document number,
    // or reports on every row of a file): a break-off puts every record back.
    bool undoneWhenBrokenOff = false;
};

// How a run over the members ended. Whatever it was is told by the run.
enum class MemberRunEnd {
    ended,      // committed, every record walked
    brokenOff,  // the user broke it off: what it did stays, or was put back (undoneWhenBrokenOff)
    notStored,  // refused or failed: nothing changed, or every record put back
};

// Locks the tables (a refusal is told by the lock, naming the table; nothing changes), walks
// the walked table from its first record and calls `each` for every record, showing its code
// and name on row 24 and `paint` with it. A run that can be broken off shows "Esc=Afbreken" on
// row 23 while it lasts (empty after it); Esc stops it at once, keeping what was done or, for a
// run that must not stand half done, putting it back (no question waits while the run holds
// its tables), and the run says so (MemberRun::brokenOff). A failure of `each`,
// of a read or of the commit puts every record back and is told: "<title> is afgebroken;
// <notStored> in het bestand <table>: <why>"; a run that could not note the records before
// changing any says that in plain words, ending in "Er is niets gewijzigd.". The locks are
// released either way, before anything is told.
MemberRunEnd runOverMembers(App& app, const MemberRun& run, const std::function<Status(WorkArea& walked)>& each,
                            const std::function<void()>& paint = {});

// The words of a run over the members broken off whose choice, made again, finishes it (its
// MemberRun::brokenOff): "Van de eerste 7037 van de 60003 <records> <done>; van de rest niet.
// Kies het opnieuw om het af te maken." (`records` "inzenders/leden", `done` "is de BIC
// ingevuld").
std::function<std::string(const WalkStop&)> doneForTheFirst(std::string records, std::string done);

// The change stamp written with every changed record.
Status stampRecord(App& app, WorkArea& area);

// The administrator gate of the calculation and the purge.
bool contributionAdministrator(App& app);

// The club code field of a selection form (F4/F6 the pick list of the clubs): a code of the
// clubs table, its name shown at nameRow/nameCol; an empty or unknown code is refused saying
// so.
Field& addClubCodeField(App& app, Form& form, int row, int col, int nameRow, int nameCol);
// A typed club code as the members' club fields store it ("12  " and "0012" give "  12").
std::string clubKey(const Field& code);
// Whether the member carries the club (as stored) in one of its four club fields.
bool memberOfClub(const WorkArea& inz, const std::string& club);
// A breeder-number kind's name as a column heading ("KLN", "NBS"): trimmed, without dots.
std::string breederHeading(int kind);

}  // namespace zandor
