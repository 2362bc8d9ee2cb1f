#pragma once
// Telling the user why a show table did not open, was not read or did not take a change (in
// the words of faultwords.hpp), and refusing a table of another structure.
//
// A table whose fields (names, types, lengths, decimals, in their order) differ from the
// schema is not the table the program expects (a file of another program or version put in
// its place): it is never browsed or written, as every screen would misread it.
#include <string>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/faultwords.hpp"

namespace zandor {

class App;

// badStructure, naming the file and the first field that differs, when `area` does not hold
// table n as the schema defines it; ok otherwise.
Status checkShowTableStructure(const WorkArea& area, int n);

// Tells the user why table n did not open or could not be used (Situation::opening): another
// workstation holding it gets the usual "in use" message; a damaged, unreadable or foreign
// table is named with what to do (re-index, restore a backup), and the failure goes to the
// error log. An order the open lacks (noSuchOrder) is told as a fault of the program, not of
// the file, here and in the reports below. Nothing for ok.
void reportShowTableFailure(App& app, int n, const Status& failure);

// Tells the user that `what` ("De code 0150"; `named`: one thing or several, "De punten van
// kooi 2") was not stored in the table of `area`, naming the table and the cause
// (Situation::saving); the failure also goes to the error log. For every failed append, write
// or commit of a save (the screen keeps what was typed).
void reportNotStored(App& app, const WorkArea& area, const std::string& what, const Status& cause,
                     Named named = Named::one);

// Tells the user that nothing was stored because it could not be checked whether `code`
// ("kooinummer 12", "code 0150") is still free in the table of `area` (KeyTaken::unknown, its
// reason `cause`; Situation::checkingKey): the table, the cause and what to do; the failure
// also goes to the error log. A deletion, or its undoing, that the check refused says that
// nothing was deleted, or restored (`undone`).
void reportKeyNotChecked(App& app, const WorkArea& area, const std::string& code, const Status& cause,
                         LeftUndone undone = LeftUndone::stored);

// Tells the user of changes that are stored (`stored`: "De wijzigingen zijn opgeslagen.")
// whose change stamp (stampNotWritten) could not be written: what that means for the other
// workstations, that the work is not to be done again, and on a full disk the room to free
// before working on. The failure also goes to the error log.
void tellStampNotWritten(App& app, const std::string& stored, const Status& failure);

// Tells the user that a table could not be read (a browser or a list that stopped on it;
// Situation::reading), naming it and what to do; the failure also goes to the error log.
// Nothing for ok.
void reportReadFailure(App& app, const Status& failure);

// What a step met that keeps the table of `area` from being read whole where it looked
// (`met`): an index entry whose record the file does not hold (damaged), or whole records past
// the header's count that no append is writing (countBehind), or that a run of this program
// left when it broke off (runBrokenOff). Told in the words the browse and the save use, the
// table by its name and what mends it, or that the run is undone: in a box once per table,
// kind and opening (the opening of a menu and the next step of the same choice tell one box),
// then on the status line. Any other failure is told as a read failure. True when a box told
// it now; false when it was told before in this opening, and the caller says it in its own
// line (damageLine), or nothing was met (ok). The caller holds no lock.
bool tellTableDamage(App& app, const WorkArea& area, const Status& met);
// Whether `met` is what tellTableDamage tells as the table's own state (a damaged index, a
// short count, a run broken off), rather than a failure to read it.
bool isTableDamage(const Status& met);
// What a look-up of `area` met (`met`: a code sought to show its record or to write it, a
// browse's search), told where the clerk meets it: tellTableDamage, and where that told it
// before in this opening its first sentence (damageLine) on the status line; the check of the
// field that runs now (Field::checking) refuses its value with that sentence. Told only while
// the workstation holds no lock and no print's hold (a step that holds one tells the failure
// it returns once it let go). Nothing for ok; true when something was met.
bool tellDamageMet(App& app, const WorkArea& area, const Status& met);
// The index damage the tables met since this was last called (Database::takeDamageMet: a
// relation's child put at end of file, a seek whose caller only asked whether it found), told
// by tellDamageMet for each table still in its opening; kept while the workstation holds a
// lock or a print's hold, for the next call.
void tellDamageTheTablesMet(App& app);
// The first sentence of those words ("Een index van het bestand Inzenders is beschadigd."), for
// the status line of a step that meets the damage again: within the line, a sentence longer
// than it up to a word and followed by " ...", so that a refusal in these words brings no
// box of its own.
std::string damageLine(const App& app, const WorkArea& area, const Status& met);
// Whether a step of the table in `area` that would read past the header's count (a code sought
// and not found, the next free code) meets records there that no append is writing: the
// countBehind or runBrokenOff of nothingPastCount, else ok. Records another workstation is
// appending are no damage.
Status recordsPastCount(WorkArea& area);
// Records past the count that a run of this program broke off (`met` runBrokenOff) hold no
// record of the table: its journal takes them away before anything is saved here (ShowRun)
// and at the next opening. Told once (tellTableDamage), and ok returned, so that the step (a
// code sought and not found) goes on as if nothing lay there; any other `met` is returned.
// The caller holds no lock.
Status passBrokenOffRun(App& app, const WorkArea& area, const Status& met);

// openShowTable (tableservices.hpp) for screens: true when open; otherwise the user is told
// (reportShowTableFailure) and false. A table opened whose header counts fewer records than
// its file holds, which no append is writing, is told then (tellTableDamage), while this
// workstation holds no lock.
bool useShowTable(App& app, int n, bool exclusive, int waitSeconds, int indexCount = -1,
                  const std::string& alias = {});

}  // namespace zandor
