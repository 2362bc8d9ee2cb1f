#pragma once
// The money prizes the show pays: the counts per money prize, the bank payment control list,
// the payment list and the credit-transfer file.
namespace zandor {

class App;

// "Submenu betaalopdrachten": the money prizes the show pays by bank after the show. Called
// from the overviews of awarded prizes with the honour-prize tables open.
void EPec(App& app);

// "Aantallen en totaalbedrag per geldprijs": a landscape document with one line per prize code,
// animal group and amount of the money prizes the show pays, with their number and total. It
// orders the show's prizes itself, so the exhibitor-lists menu offers it as well.
void EPebc(App& app);

// "Controlelijst uitbetaling geldprijzen": the winners of money prizes with their bank details
// and what is missing or wrong in them, their prizes and totals.
void EPecb(App& app);

// "Uitbetalingslijst in Excel": a workbook with a row per money prize that can be paid.
void EPecc(App& app);

// "XML Uitbetalingslijst": the SEPA credit-transfer file of the money prizes not yet paid, the
// marks of the prizes paid by it, and its batch report.
void EPecd(App& app);

}  // namespace zandor
