// The pick-up card menu, and the processed flags that tell which cards were mailed while the
// user stays in it.
#include "pickupcards/pickupcards.hpp"
#include "pickupcards/pickupruns.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

bool resetProcessedFlags(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    // One journaled run, begun before the lock: every flag is reset, or none.
    ShowRun run(app, "Afhaalkaarten: verwerkt op nee");
    if (!run.began().ok()) {
        reportNotStored(app, inz, "Het kenmerk 'verwerkt' van de inzenders", run.began());
        return false;
    }
    if (!LOCKFILE(app, inz, 5)) return false;
    const OrderName order = inz.orderName();
    Status st = run.preserveAll(inz);
    if (st.ok()) st = inz.setOrder(kRecordOrder);
    Status walk = st.ok() ? inz.goTop() : st;
    for (; st.ok() && walk.ok() && !inz.eof(); walk = inz.skip(1)) st = inz.putText("VERWERKT", Session::nee);
    if (st.ok()) st = walk;
    if (st.ok()) st = inz.commit();
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    inz.release();  // the run is over: committed or put back
    if (const Status back = inz.setOrder(order); st.ok()) st = back;
    if (!st.ok()) reportNotStored(app, inz, "Het kenmerk 'verwerkt' van de inzenders", st);
    return st.ok();
}

namespace {

// Whether a mail run of this visit mailed a card (an exhibitor's processed flag set): only then
// does leaving the menu lose the post document of the cards not mailed, as the flags are reset
// on the way in. A table that cannot be read counts as holding one.
bool anyCardMailed(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    if (!inz.used()) return false;
    KeepView keep(inz);
    inz.clearFilter();
    inz.useOrder(kRecordOrder);
    Status walk = inz.goTop();
    for (; walk.ok() && !inz.eof(); walk = inz.skip(1))
        if (inz.text("VERWERKT") == Session::ja) return true;
    return !walk.ok();
}

}  // namespace

void TTda(App& app, PickupMessages& messages) {
    int choice = 1;
    while (!closeRequested(app)) {
        Menu menu;
        menu.add("Afhaalkaarten voor verzenden per post", "Afhaalkaarten voor in- en uitkooien etc.");
        menu.add("Mailen afhaalkaarten", "Mailen en aanmaken Wordbestand met niet-gemailde afhaalkaarten");
        menu.add("Opnieuw aanmaken niet-gemailde afhaalkaarten",
                 "Nog een keer aanmaken voor het geval iets mis is gegaan met Wordbestand");
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Menu", "Afhaalkaarten", true);
        const int chosen = GETMENU(app, menu, choice);
        if (chosen == 0 || chosen == menu.size()) {
            if (closeRequested(app) || !anyCardMailed(app) ||
                // Only once a card was mailed; its Ja loses the cards not mailed for good.
                ANTWOORDJANEE(app, Comes::lastChance,
                              "Let op!! Wanneer u dit menu verlaat, kunt u NIET meer de niet-gemailde afhaalkaarten "
                              "opnieuw aanmaken om te versturen." +
                                  Session::cLineFeed + Session::cLineFeed +
                                  "U weet zeker dat u dit menu wilt verlaten",
                              2)) {
                return;
            }
            choice = menu.size();
        } else {
            if (chosen == 1) TTdaa(app, messages);
            if (chosen == 2) {
                MEDEDELING(app, Comes::everyTime, "AUB handleiding hoofdstuk \"1.9 Mailen vanuit Zandor\" raadplegen.",
                           "Let op");  // the menu choice always shows it
                TTdam(app, messages);
            }
            if (chosen == 3) TTdab(app, messages);
            MENUKEUSHISTMIN1(app);
        }
        DBUNLOCKALL(app);
        app.db.area(kCatArea).clearFilter();
    }
}

}  // namespace zandor
