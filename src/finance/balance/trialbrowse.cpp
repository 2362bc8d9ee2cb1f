// "Bladeren saldibalans" (GRBea): the ledger accounts on the account screen, searched first,
// with the ledger card (Enter) and the VAT card (F9) of the account under the cursor.
#include "finance/balance/balance.hpp"
#include "finance/balance/balancereports.hpp"
#include "finance/posting/posting.hpp"
#include "platform/forms/browser.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRBea(App& app) {
    AccountScreen screen;
    screen.title = "Bladeren saldibalans";
    screen.subtitle = "Balansen";
    screen.keyHints = "    ENTER=Grootboekkaart    F9=Btwkaart    ";
    screen.enter = [&app](Browser& browser, AccountTotals&) { accountScreenCard(app, browser.area(), GRBeaCard, false); };
    screen.f9 = [&app](Browser& browser, AccountTotals&) { accountScreenCard(app, browser.area(), GRBeaCard, true); };
    runAccountScreen(app, screen);
}

}  // namespace zandor
