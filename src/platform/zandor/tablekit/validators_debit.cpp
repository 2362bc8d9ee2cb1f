// The checks of direct-debit items and of the show's creditor data.
#include "platform/docs/sepatext.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

// Yes-or-no checks on the data of a direct debit: each reduces finer fault checks to a bool, and
// only the creditor check tells the user. That check leans on isIban(), which refuses an account
// beginning with a digit even when bankNumberFault() finds nothing wrong.
bool isIban(std::string_view account) {
    const std::string compact = bankNumberCompact(account);
    return compact.size() > 4 && IsAlpha(compact[0]) && !bankNumberFault(compact);
}

bool INCBETAALREGELGOED(App& app) {
    const WorkArea& fin = app.db.area(kFinArea);
    // The order matters: the amount is read only when FIN is open and stands on a record. Zero
    // counts as no debit item.
    if (!fin.used() || fin.eof() || fin.money("INCBEDRAG") <= Money()) return false;
    return debitItemFaults(app).empty();
}

bool INCINFOOPDRACHTGEVERGOED(App& app) {
    const ShowSettings& s = app.show;
    // One empty or faulty field is enough to refuse.
    const bool complete = !Empty(s.mm_cShowNaam) && isIban(s.mm_cShowBank) && !Empty(s.mm_cShowBic) &&
                          !Empty(s.mm_cShowIncVergunning) && sepaCreditorIdFault(s.mm_cShowIncVergunning).empty();
    if (!complete)
        MEDEDELING(app, Comes::sometimes,
                   "Gegevens van de opdrachtgever (uw organisatie) zijn niet volledig ingevuld! "
                   "Zie instellingen show en dan overig.",
                   "Melding");  // a refusal
    return complete;
}

}  // namespace zandor
