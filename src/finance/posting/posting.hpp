#pragma once
// Posting: the approved lines of one daybook moved into the posted mutations, with their
// processing report ("Verwerken"), and the reports over private copies of the ledger in which
// every line not yet posted is posted ("Overzichten na boeken (niet verwerkt)").
namespace zandor {

class App;

void GRBc(App& app);  // "Verwerken"
void GRBv(App& app);  // "Na boeken": the reports over the semi-posted copies

}  // namespace zandor
