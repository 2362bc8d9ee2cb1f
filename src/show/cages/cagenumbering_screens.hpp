#pragma once
// What the cage-numbering screens share: the animal-group guide, the show-group field, the
// questions before a run, the administrator gate, the busy line and the end of a run.
#include <string>

#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "show/cages/cagenumbering.hpp"

namespace zandor {

// The A-numbers of late entries (an item of the menu "Kooinummers").
void TTbcc(App& app);

// Animal groups 1-18 as a guide in the value colour: columns of `rows` rows from `firstRow`,
// `columnWidth` apart, each line a two-digit code and, three columns further, the name padded
// to `nameWidth`.
void paintGroupGuide(App& app, int firstRow, int rows, int columnWidth, int nameWidth);

// The show group: blank (every show group) only when `blankAllowed`, otherwise a show group
// of SUBSHOW, whose name is shown at `nameRow`, `nameCol`; F4/F6 pick it.
Field& showGroupField(InputScreen& screen, int row, int col, const std::string& initial, bool blankAllowed,
                      int nameRow, int nameCol);

// An animal-group list with at least `digits` digits.
Check groupListCheck(int digits);

// The three questions before a run ("Zijn deze gegevens juist", ...); false at the first Nee.
bool startConfirmed(App& app, const std::string& lastQuestion = "U weet zeker dat u wilt beginnen met nummeren");
// Only the administrator numbers, after the password.
bool numberingGate(App& app);
// "*** Bezig met nummeren ***" while the run works, for as long as `lines` lasts.
void showBusy(App& app, RunLines& lines);
// Tells how a run ended, the run's banner gone first (closeRun): a failure naming the table,
// the refusal, the late entries left without a number, the sales records not brought in step.
// True when the numbers were written.
bool reportRun(App& app, const Result<CageRun>& run);
// Did reportRun tell a warning of a run that wrote its numbers (late entries left without a
// number, letters past Z, sales records not brought in step)? The boxes after it then came
// after one that a run does not bring every time.
bool runWarned(const CageRun& run);

}  // namespace zandor
