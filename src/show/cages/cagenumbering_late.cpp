// A-numbers for late entries: every entry without a cage number in the chosen animal groups
// gets the cage of the entry before it with a letter (123A, 123B, ...).
#include "platform/text/chartools.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/cages/cagenumbering.hpp"
#include "show/cages/cagenumbering_screens.hpp"

namespace zandor {

void TTbcc(App& app) {
    InputScreen screen(app, "Nummeren na-inschrijvingen", "Inschrijvingen");
    screen.explain(5, {{3, "Aan alle inschrijvingen zonder kooinummers worden zgn. A-nummers"},
                       {4, "toegekend. Hier voor worden de letters A t/m Z voor maximaal 26"},
                       {5, "aaneengesloten lege kooinummers gebruikt."},
                       {6, "Bij blokken van meer dan 26 aaneengesloten lege nummers moet alles"},
                       {7, "overnieuw worden genummerd of handmatig worden genummerd via"},
                       {8, "wijzigen inschrijving en dan ALT-O."}});
    screen.prompt(10, 5, "De volgende diergroepen nummeren:");
    screen.alsoPaint([&app] { paintGroupGuide(app, 17, 5, 20, 17); });
    screen.status(Session::cTekstPagedown);
    Field& groups = screen.field(11, 5, PADRIGHT(Session::cDiergroepnummers, 53), "@K " + std::string(53, 'X'),
                                 groupListCheck(1));
    screen.paint();
    if (app.show.mm_KooiNummerToegekend != Session::ja)
        MEDEDELING(app, Comes::sometimes, "LET OP! Eerst op de normale manier de kooinummers toekennen.",
                   "Let op!");  // a warning
    while (screen.read()) {
        if (!startConfirmed(app)) continue;
        if (!numberingGate(app)) return;
        RunLines lines(app);
        showBusy(app, lines);
        reportRun(app, numberLateEntries(app, GroupList::parse(groups.text())));  // nothing follows a run
        return;
    }
}

}  // namespace zandor
