#pragma once
// The ledger reports: the mutation browse, the ledger cards on screen and printed, the
// historical journal and the export of the mutations ("Grootboekkaarten etc."). The cards, the
// printed cards and the export also run over the copies of "Na boeken": they read whatever
// stands open as MUT (work area 17, its first order by account and date), REK and INZ, with
// MUT related to REK and INZ.
#include <string>
#include <string_view>

namespace zandor {

class App;
class RtfRun;

void GRBd(App& app);  // "Grootboekkaarten etc."

// The tables of the ledger and balance reports opened shared in their work areas, each with
// its first order controlling: INZ (index files 1 and 2), REK (1 to 3), RUB (1) and MUT (1 to
// 4). False after telling which table failed; every area is closed then.
bool openLedgerTables(App& app);

// The kinds of ledger card on screen.
enum class LedgerCardKind { standard, exhibitor, vat };

// The ledger card of `account` (stored form, four digits) on screen, page by page, over the
// MUT that is open. "Er zijn geen boekingen aanwezig" when the account has no mutation. MUT is
// left in its first order; the selected work area is MUT.
void GRBdbCard(App& app, const std::string& account, LedgerCardKind kind);

// "Afdrukken grootboekkaarten": the printed cards of a range of accounts. `afterPosting`: the
// copies of "Na boeken" (the title ends in " na boeken" and the heading says that unposted
// lines are included).
void GRBdc(App& app, bool afterPosting = false);

// "Export grootboekmutaties naar Excel": every mutation with its account, group, exhibitor,
// VAT text, daybook and month.
void GRBde(App& app);

}  // namespace zandor
