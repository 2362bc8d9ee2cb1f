// The judge pop-up of the assignment form and its change of a prize in the base file.
#include "basedata/editwindow.hpp"
#include "honourprizes/assignform.hpp"
#include "honourprizes/preparation.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/frame.hpp"
#include "platform/zandor/lookups.hpp"
#include "platform/zandor/messages.hpp"
#include "platform/zandor/screenkit.hpp"
#include "platform/zandor/session.hpp"
#include "platform/zandor/tableareas.hpp"
#include "platform/zandor/tablefaults.hpp"

namespace zandor {

namespace {

// Back on EPI in its judge order, as the form works on it.
void backToShowPrizes(App& app) {
    if (app.db.select(kEpiArea).ok()) setPrizeTableOrder(app, kEpiArea, 2);  // EPI is open all the time the form runs
}

}  // namespace

std::string EPbaNewKeurm(App& app, const std::string& proposed) {
    Screen& screen = app.con.screen();
    const ColorSet colours = screen.colors();
    KLEUR(app, 1);
    const int window = screen.wopen(5, 11, 13, 68, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, 1, EXPAND("Nieuwe-keurmeester", 1, '\xC4'));
    const char* labels[] = {"Code van de keurmeester", "Naam, voorletters etc", "Adres", "Postcode", "Plaats"};
    for (int row = 0; row < 5; ++row) screen.say(row, 1, PADRIGHT(labels[row], 25, '.') + ":");
    screen.say(5, 0, std::string(56, '\xC4'));
    screen.say(6, 1, Session::cTekstAfbreken + " F4=Zoeken op naam F6=Zoeken op code");

    Form form(app.con);
    Field& code = form.add(0, 28, JUSTLEFT(proposed), "@K 9999", Check([&app](Field& f) {
        if (f.trimmed().empty()) return false;
        if (tableIsEmpty(app, kKeurmArea))
            return f.refuse(emptyTableText("keurmeesters", "Basisgegevens, keurmeesters"));
        return ZOEKINDBF(app, kKeurmArea, 2, PADLEFT(f.trimmed(), 4), 1, 1, 28, 4);
    }, "een bestaande keurmeester"));
    form.onSearch(1, [&app, &code](int order) {
        std::string target = code.text();
        if (ZOEKOPINDBF(app, kKeurmArea, "", order, target)) code.value() = PADRIGHT(JUSTLEFT(target), 4);
    });
    form.paintValues();

    std::string chosen;
    WorkArea& keurm = app.db.area(kKeurmArea);
    while (form.readFields(1, 1)) {
        const std::string key = PADLEFT(code.trimmed(), 4);
        setPrizeTableOrder(app, kKeurmArea, 1);
        if (!keurm.seek(key)) {
            MEDEDELING(app, "Keurmeester niet gevonden");
            continue;
        }
        KLEUR(app, 4);
        screen.say(2, 28, PADRIGHT(keurm.text("ADRES"), 27));
        screen.say(3, 28, PADRIGHT(keurm.text("POSTCD"), 27));
        screen.say(4, 28, PADRIGHT(keurm.text("PLAATS"), 27));
        KLEUR(app, 1);
        if (ANTWOORDJANEE(app, "Is dit de juiste keurmeester", 1)) {
            chosen = keurm.text("KEURMCD");
            break;
        }
        if (closeRequested(app)) break;
    }
    screen.wclose(window);
    screen.setColors(colours);
    backToShowPrizes(app);
    return chosen;
}

bool EPbaAltToetsWijzigEpvast(App& app, const std::string& epcd) {
    bool takenOver = false;
    if (const Status st = app.db.select(kEpvArea); !st.ok()) return false;  // EPV is open all the time the form runs
    WorkArea& epv = app.db.current();
    setPrizeTableOrder(app, kEpvArea, 1);
    if (!epv.seek(epcd)) {
        MEDEDELING(app, "Niet gevonden in basisbestand", "Attentie");
    } else {
        const std::uint32_t recno = epv.recNo();
        // The take-over follows what the window did: only a prize it saved is offered,
        // whatever key confirmed the save.
        const bool saved = OHinVenster(app, false);
        setPrizeTableOrder(app, kEpvArea, 1);  // the window may have left another order
        if (const Status back = epv.goTo(recno); !back.ok()) reportReadFailure(app, back);
        else takenOver = saved && ANTWOORDJANEE(app, "De gewijzigde gegevens overnemen", 1);
    }
    backToShowPrizes(app);
    return takenOver;
}

}  // namespace zandor
