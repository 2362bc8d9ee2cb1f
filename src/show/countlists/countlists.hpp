#pragma once
// The printed count lists of the entries ("Overzicht aantallen etc."): counts per show group,
// breed, colour and class, the cage lists, the attention list, the pairs, the counts per
// exhibitor and the entry statistics. Needs the tables the entries menu opens.
//
// While the menu is shown, and when a list starts, CAT's orders are its four index files,
// order 5 (temporary order of type 1) and order 6 (type 2, the catalogue order), order 3
// controlling. After each list the menu releases all locks and clears CAT's filter and
// relations; a list that changed CAT's order list gets it back as it was.
#include <array>
#include <string>
#include <string_view>

namespace zandor {

class App;

void TTbe(App& app);  // the menu "Overzicht aantallen etc."

// The prompt of animal groups alone (the lists of cage numbers and pairs): as TTbdaGet of the
// counts on screen, cage order 3 or order 2.
bool TTbeGetZonderShowgroep(App& app);
// The end of a list that leaves the menu's state behind: CAT's filter cleared, its order list
// back to its own index files (the menu builds its orders anew), all locks released.
void TTbeClose(App& app);

void ttbea(App& app);  // "Aantallen per ras": per show group and breed, with or without varieties
void TTbeb(App& app);  // "Aantallen per ras en kleur"
void TTbec(App& app);  // "Aantallen per ras, kleur en klasse"
void TTbed(App& app);  // "Aantallen per ras (kooienlijst 1)": the compressed cage list
void TTbee(App& app);  // "Verkorte lijst aantallen (kooienlijst 2)": counts per cage size
void TTbeg(App& app);  // "Lege en vervallen kooinummers en A-nummers": the attention list
void TTbeh(App& app);  // "Lijst koppels/nummers watervogels": the entries of pairs classes
void TTbef(App& app);  // "Totalen diergroepen per showgroep"
void TTbei(App& app);  // "Aantallen per inzender": per exhibitor, federation and animal group
void TTbej(App& app);  // "Statistiek van inschrijvingen": the workbook of entries per exhibitor

// The count columns of cage list 2: class abbreviations in capitals, blank for none.
using CageListColumns = std::array<std::string, 6>;
// The count column (1 to 6) that takes an entry of class short name `klaskort`: the first
// column whose abbreviation is not blank and with which the short name (without surrounding
// blanks) begins; 0 for a single entry. With "K", the short names "K" and "KK" both count.
int cageListColumn(std::string_view klaskort, const CageListColumns& columns);

}  // namespace zandor
