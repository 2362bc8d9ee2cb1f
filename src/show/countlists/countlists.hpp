#pragma once
// The printed count lists of the entries ("Overzicht aantallen etc."): counts per show group,
// breed, colour and class, the cage lists, the attention list, the pairs, the counts per
// exhibitor and the entry statistics. Needs the tables the entries menu opens.
namespace zandor {

class App;

void TTbe(App& app);  // the menu "Overzicht aantallen etc."

}  // namespace zandor
