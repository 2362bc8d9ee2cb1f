#pragma once
// The financial administration ("Fin. administratie", main-menu choice 4): the finance menu,
// the fee, contribution and debit menu, and the VAT share of an amount.
#include <string_view>

#include "finance/settings/financesettings.hpp"  // BtwBerekenen, the VAT share of an amount
#include "platform/text/money.hpp"

namespace zandor {

class App;

// The finance menu. Every choice passes the finance gate first (users 8 and 9 with their own
// password, unless the administrator opened finance to every user); a refusal ends the menu.
void GRB(App& app);
// "Inschrijfgelden, contributies en incasso": opens the tables the branch shares (GRBaOpenDbf),
// shows its menu and closes every table when it is left.
void GRBa(App& app);
// Opens, shared with a wait of 5 seconds, INZ (index files 1 to 3), SPC and MEEW (1, 2), FIN
// (1, 2) and MUT (index file 4 only, so that its order 1 is by exhibitor code), each in the
// work area of its number. False, with every table closed and the user told why, as soon as
// one cannot be opened.
bool GRBaOpenDbf(App& app);

}  // namespace zandor
