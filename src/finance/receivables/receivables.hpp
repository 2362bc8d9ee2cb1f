#pragma once
// The entry fees still to be received: the open-items lists, the reminders and the export of
// the entry fees. Each runs on the tables the entry-fee branch opened (GRBaOpenDbf): INZ in
// work area 1 in exhibitor-code order, FIN in 13 with its orders 1 (exhibitor code) and 2
// (name), MUT in 17.
namespace zandor {

class App;

// "Overzichten betalingen/openstaand saldo": the menu of the two open-items lists.
void GRBad(App& app);
// "Lijst open posten": the fee records (all, or those with something open) with their totals,
// payments and balance, on landscape A4.
void GRBada(App& app);
// "Lijst open posten met specificatie betalingen": each fee record with the payments the
// posted mutations hold on its exhibitor's code, read in MUT's exhibitor order (the branch's
// tables or the copies of "Na boeken").
void GRBadb(App& app);

// "Aanmaningen": the menu of the reminder letters and labels.
void GRBae(App& app);
// "Betalingsherinnering op blanco papier": a letter for every exhibitor who still owes at
// least a minimum.
void GRBaea(App& app);
// "Etiketten met openstaand bedrag": address labels with the open amount.
void GRBaew(App& app);

// "Export inschrijfgeld naar Excel": the fee records to a workbook, short or extended.
void GRBax(App& app);

}  // namespace zandor
