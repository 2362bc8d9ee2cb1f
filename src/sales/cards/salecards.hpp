#pragma once
// The sale cards of the tracking system: the card run, the reprint marks, and putting a number
// up for sale during the show with its control lists. Every routine expects the tables as
// "Verkoop volgsysteem" leaves them before its items: CAT in cage order, VRK related
// (TThRelatie 1).
#include <string>

namespace zandor {

class App;

// "Afdrukken verkoopkaarten (van de inschrijving)": the card run and the reprint marks.
void TThva(App& app);
// "Te koop zetten tijdens de show": putting numbers up, the card run, the reprint browse and
// the two control lists.
void TThvb(App& app);

// "Verkoopkaarten afdrukken": one document "Verkoop Verkoopkaarten <n>" (n the first number
// without a document) with a card for every cage of every sales record whose card is not
// printed yet; those records are marked printed once the document is whole.
void TThvaa(App& app);
// "Handmatig nummers op opnieuw afdrukken zetten": the browse of the print marks.
void TThvab(App& app);
// "Alle nummers op opnieuw afdrukken zetten".
void tthvac(App& app);
// "Te koop zetten van nummers": a cage number looked up and put up for sale in the entry screen.
void TThvba(App& app);
// The control lists of the numbers put up for sale in a period: per cage with the animal
// (TThvbb) and per exhibitor with subtotals (TThvbc).
void TThvbb(App& app);
void TThvbc(App& app);

}  // namespace zandor
