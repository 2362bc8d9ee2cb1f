#pragma once
// The judges branch ("Keurmeesters" of the show menu): giving ranges of cage numbers to
// judges (also one judge every n-th entry), the entries by judge, and the runs of cages per
// judge on screen.
//
// The branch opens its own tables (TTeOpen) and relates CAT to its code tables (TTERelation);
// the items work on them and leave them open; leaving the judges menu closes all tables.
namespace zandor {

class App;

void TTe(App& app);  // the judges menu

//   area  alias      index files  controlling order
//    1    INZ        1, 2         1
//    2    CAT        1 - 4        1 (order 3 is the cage order, 4 the judge order)
//    3    RAS        1, 2         1
//    4    KLEUR      1            1
//    5    KLAS       1, 2         1
//    6    KEURM      1, 2         1
//    9    SPC        1, 2         1
//   10    VRK        1 - 3        2
//   28    GROEP      1            1
//   29    SUBSHOW    1, 2         1
//   30    VARIETEIT  1, 2         1
//   11    LAND       1, 2         1  (the language of a judge's documents)
// Opens them shared; true with CAT selected. On failure the user is told which table did not
// open, all tables are closed and false is returned.
bool TTeOpen(App& app);
// CAT (selected) related to its exhibitor, show group, breed, variety, colour, class, judge
// and sales record, on its current entry again. False after telling the user why not.
bool TTERelation(App& app);
// The end of a judges list run: KEURM back to order 1 and both KEURM and CAT without filter,
// every lock released, CAT selected (its order and relations stay).
void TTeClose(App& app);

// The items of the judges menu.
void TTea(App& app);                         // "Invoeren van keurmeesters in catalogusbestand"
void TTeb(App& app);                         // "Bladeren van keurmeesters in catalogusbestand"
void TTec(App& app);                         // "Aantallen op het scherm"
void TTeg(App& app);                         // "Invoeren keurmeesters elke 1 op ... dieren."
// The assignment screen: a judge gets the first entry of each range typed and every
// `nAantalToSkip`-th entry after it in cage order (1: every entry of the range).
void TTeaEdit(App& app, int nAantalToSkip);

}  // namespace zandor
