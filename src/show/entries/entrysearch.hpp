#pragma once
// The search window of the entry and catalogue browsers ("Zoeken"): the fields of the
// controlling order of CAT, filled from the current entry.
//   order 1  "Code van de inzender"
//   order 2  "Diergroep", "Code van het ras"
//   order 3  "Nummer van de kooi"
//   order 4  "Code van de keurmeester"
//   order 5  "Showgroep", "Nummer van de kooi"
namespace zandor {

class App;

// F4 and F6 open the list of the code (exhibitors, animal groups, breeds of the group, judges,
// show groups). False after Esc (CAT stays where it was). Otherwise CAT is on the first entry
// with the typed key (order 5: show group and cage), or on the last entry when there is none,
// and true is returned.
bool TTgaZoekGet(App& app);

}  // namespace zandor
