// The judge pop-up of the assignment form and its change of a prize in the base file.
#include "platform/zandor/screenkit/editwindow.hpp"
#include "honourprizes/preparation/assignform.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "honourprizes/basefile/basefile.hpp"

namespace zandor {

namespace {

// Back on EPI in its judge order, as the form works on it.
void backToShowPrizes(App& app) {
    setPrizeTableOrder(app, kEpiArea, kEpiByJudge);  // EPI is open all the time the form runs
}

}  // namespace

std::string EPbaNewKeurm(App& app, const std::string& proposed) {
    const std::string chosen = chooseJudge(app, proposed, [](const std::string&) { return true; },
                                           {.withCountry = false, .accepts = "een bestaande keurmeester"});
    backToShowPrizes(app);
    return chosen;
}

bool EPbaAltToetsWijzigEpvast(App& app, const std::string& epcd) {
    bool takenOver = false;
    WorkArea& epv = app.db.area(kEpvArea);  // open all the time the form runs
    setPrizeTableOrder(app, kEpvArea, kEpvByCode);
    // The prize only where its record holds the code: an index entry naming another prize, or
    // none the file holds, is told as the damage it is, and no prize is opened to change.
    const Result<bool> found = epv.trySeek(epcd);
    if (!found.ok()) {
        tellDamageMet(app, epv, found.status());
    } else if (!found.value()) {
        MEDEDELING(app, Comes::sometimes, "Niet gevonden in basisbestand", "Attentie");  // nothing found
    } else {
        const std::uint32_t recno = epv.recNo();
        // The take-over follows what the window did: only a prize it saved is offered,
        // whatever key confirmed the save.
        const bool saved = OHinVenster(app, epv, editwindow::prizeWindow, false);
        setPrizeTableOrder(app, kEpvArea, kEpvByCode);  // the window may have left another order
        if (const Status back = epv.goTo(recno); !back.ok()) reportReadFailure(app, back);
        // Only when the window saved the prize: after Esc or a refused save it is not asked.
        else takenOver = saved && ANTWOORDJANEE(app, Comes::sometimes, "De gewijzigde gegevens overnemen", 1);
    }
    backToShowPrizes(app);
    return takenOver;
}

}  // namespace zandor
