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
// The ledger reports that "Na boeken" runs over its copies (MUT, REK and INZ open and related
// as the reports read them); they lie beyond posting, so the finance menu hands them over. An
// empty one leaves its item "not yet available".
struct SemiPostingReports {
    // The ledger card of the account (stored form) on screen: the VAT card when `vat`.
    std::function<void(App& app, const std::string& account, bool vat)> card;
    std::function<void(App& app)> printedCards;     // "Grootboekkaarten"
    std::function<void(App& app)> exportMutations;  // "Export grootboek naar Excel"
    // "Specificaties betalingen inschrijfgeld", on the copies: FIN current, MUT in order
    // `mutByExhibitor` on the exhibitor code.
    std::function<void(App& app, int mutByExhibitor)> paymentSpecification;
    std::function<void(App& app)> vatReturn;        // "Berekening verschuldigd BTWbedrag"
};
void GRBv(App& app, const SemiPostingReports& reports = {});  // "Na boeken"

}  // namespace zandor
