#pragma once
// The ledger reports: the mutation browse, the ledger cards on screen and printed, the
// historical journal and the export of the mutations ("Grootboekkaarten etc."). The cards, the
// printed cards and the export also run over the copies of "Na boeken": they read whatever
// stands open as MUT (work area 17, its first order by account and date), REK and INZ, with
// MUT related to REK and INZ.
#include <functional>
#include <string>
#include <string_view>

#include "platform/zandor/documents/exporttable.hpp"

namespace zandor {

class App;
class RtfRun;

void GRBd(App& app);  // "Grootboekkaarten etc."

// The kinds of ledger card on screen.
enum class LedgerCardKind { standard, exhibitor, vat };

// The ledger card of `account` (stored form, four digits) on screen, page by page, over the
// MUT that is open. "Er zijn geen boekingen aanwezig" when the account has no mutation. MUT is
// left in its first order.
void GRBdbCard(App& app, const std::string& account, LedgerCardKind kind);

// "Afdrukken grootboekkaarten": the printed cards of a range of accounts. `afterPosting`: the
// copies of "Na boeken" (the title ends in " na boeken" and the heading says that unposted
// lines are included).
void GRBdc(App& app, bool afterPosting = false);

// "Export grootboekmutaties naar Excel": every mutation with its account, group, exhibitor,
// VAT text, daybook and month.
void GRBde(App& app);

// The screen of an export of a ledger table: its title, the menu it belongs to, and the text
// in its box.
struct LedgerExportScreen {
    std::string title, menu, box;
};
// The export of the ledger table in work area `area` (REK or MUT, open as its menu opened it)
// in the table's order `order`: the screen, the table locked when the user's settings lock
// tables, every record exported by `run` with `rowText` on row 24, and the table in that order
// again afterwards. The export tells its failures and the workbook it made.
void exportLedgerTable(App& app, int area, OrderName order, const LedgerExportScreen& screen, const ExportRun& run,
                       const std::function<std::string(const WorkArea&)>& rowText);

}  // namespace zandor
