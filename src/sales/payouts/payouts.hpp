#pragma once
// The money of the sale: the pay-out lists of the cash desk and the bank, and the overviews of
// the numbers sold. Every screen here is entered with CAT in cage order and the relations of
// the sales records in place (TThRelatie 1), as "Verkoop volgsysteem" leaves them;
// none of them changes a table of the show.
namespace zandor {

class App;

// "Betalingsoverzichten": the four pay-out lists.
void tthvd(App& app);
// "Lijst per kas uitbetaalde bedragen (dierinfo)": the cash pay-outs of a period by cage.
void TThvdd(App& app);
// "Lijst per kas uitbetaalde bedragen (inzender)": the same per exhibitor, with subtotals.
void TThvde(App& app);
// "Overzicht (ontbrekende) banknummers": the sellers still to be paid, once each.
void TThvdf(App& app);
// "Betaallijst niet-afgerekende verkoop": the proceeds to pay by bank, per exhibitor.
void tthvdg(App& app);

// "Overzichten verkoop": the overviews of the numbers sold.
void TThve(App& app);
// "Totaaloverzicht voortgang verkoop": the progress of the sale per federation, on the screen or
// as a document.
void TThvea(App& app);
// "Totaaloverzicht verkocht en kasgeld": the totals per date, cash desk or animal group and the
// cash box.
void TThveb(App& app);
// "Gespecificeerd totaaloverzicht verkocht": every number sold, per date or cash desk.
void tthvec(App& app);
// "Export Excel": every sales record with its entry and seller as a workbook.
void TThvex(App& app);

}  // namespace zandor
