// Whether the exhibitor window of the entry screen also asks the direct-debit data.
#include "finance/settings/financesettings.hpp"
#include "finance/settings/settingsflow.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

using namespace finance;

// Puts one j/n question on the screen, filled with the current setting, and lets readAndStore
// write the answer back through a callback under the administrator right.
void SYSc_bef(App& app) {
    InputScreen screen(app, "Incasso inzenders", kSubtitle);
    screen.explain(5, {{3, "U kunt tijdens het invoeren van de inschrijvingen bij het"},
                       {4, "opvragen van de inzenders de (eenmalige) incassogegevens invoeren."},
                       {5, "Deze worden dan gebruikt voor de automatische incasso."}});
    screen.prompt(9, 5, "Vragen om invoer incasso? (j/n)", 40);
    screen.status(Session::cTekstPagedown);
    Field& ask = screen.field(9, 47, app.show.mm_IncassoInvullenBijInschrijven, "!", yesNo());

    // The callback refers to ask and reads it only when it is called, so screen and its field must
    // still exist then.
    readAndStore(screen, Right::administrator,
                 [&](ShowSettings& s) { s.mm_IncassoInvullenBijInschrijven = ask.trimmed(); });
}

}  // namespace zandor
