#pragma once
// Posting: the approved lines of one daybook moved into the posted mutations, with their
// processing report ("Verwerken"), and the reports over private copies of the ledger in which
// every line not yet posted is posted ("Overzichten na boeken (niet verwerkt)"); and the account
// screen on which the ledger accounts are browsed with their budgets and amounts.
#include <array>
#include <functional>
#include <string>

#include "platform/tables/tables.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class Browser;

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
    // "Specificaties betalingen inschrijfgeld", on the copies: FIN current.
    std::function<void(App& app)> paymentOrigins;
    std::function<void(App& app)> vatReturn;        // "Berekening verschuldigd BTWbedrag"
    // "Financieel verslag" over the copies; `restoreAccountOrders` gives the REK copy its own
    // order back after the report's temporary one.
    std::function<void(App& app, const std::function<Status(App&)>& restoreAccountOrders)> financialReport;
};
void GRBv(App& app, const SemiPostingReports& reports = {});  // "Na boeken"

// The account screen: the ledger accounts of REK (work area 15, its first order by number) in
// two screen types (F10), with the detail pane of the account under the cursor and, under
// the list, the totals of the balance accounts and of the income and expense accounts per
// year column. The totals are gathered once when the screen opens; a routine that changes an
// account keeps them up to date. The search window comes first and again after Esc in the
// browse; Esc in the search window ends the screen.
struct AccountTotals {
    // Budget next year, budget this year, amount this year, amount last year.
    std::array<Money, 4> balance;  // of the balance accounts (br "B")
    std::array<Money, 4> result;   // of every other account
};
constexpr std::array<const char*, 4> kAccountAmountFields = {"BUDGETKJ", "BUDGETLJ", "BEDRAGLJ", "BEDRAGVJ"};

struct AccountScreen {
    std::string title;     // of the frame
    std::string subtitle;
    std::string keyHints;  // after "/zoeken" and before "F10=Schermtype "
    using Routine = std::function<void(Browser& browser, AccountTotals& totals)>;
    Routine enter;         // Enter on an account; empty: nothing
    Routine f9;            // F9 (and Insert); empty: nothing
    // After Esc in the search window, before the screen ends.
    std::function<void(const AccountTotals& totals)> leaving;
};
void runAccountScreen(App& app, const AccountScreen& screen);

// Enter and F9 of the account screen: the ledger card (`vat`: the VAT card) of the account on
// which `rek` stands, over the MUT that is open, shown by `card`; "Geen mutaties gevonden."
// when MUT holds none. REK is on the account again afterwards.
using AccountCard = std::function<void(App& app, const std::string& account, bool vat)>;
void accountScreenCard(App& app, WorkArea& rek, const AccountCard& card, bool vat);

}  // namespace zandor
