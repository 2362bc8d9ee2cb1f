#pragma once
// Posting: the approved lines of one daybook moved into the posted mutations, with their
// processing report ("Verwerken"), and the reports over private copies of the ledger in which
// every line not yet posted is posted ("Overzichten na boeken (niet verwerkt)").
namespace zandor {

class App;

void GRBc(App& app);  // "Verwerken"
// The form before a daybook is posted (lVerwerken) or test-listed: asks whether the report is to
// be made, makes it, and posts. Daybook d (0..9) is open exclusively as DAGBOEK in its work
// area with its four orders; INZ, FIN, REK and MUT are open (exclusively when posting). False
// when posting was left with Esc, broken off or failed (told); the test report always gives
// true.
bool GRBcSub(App& app, int d, bool lVerwerken);
void GRBv(App& app);  // "Na boeken": the reports over the semi-posted copies

}  // namespace zandor
