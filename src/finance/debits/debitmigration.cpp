// The one-off SEPA migration menu "Omzetting SEPA" (the exchange of old bank numbers with an
// IBAN conversion service, and the purge of old mandate data). The purge takes the mandate
// kind, date, count and identifier from every member in one journaled run under a lock of the
// whole members table; bank account, BIC and the fee records stay as they are.
#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitmanage_shared.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

void debitPurgeMandates(App& app) {
    BEELDSCHERM(app, "Oude incassoinfo verwijderen", "Incasso");
    Screen& screen = app.con.screen();
    screen.say(8, 5, "In het verleden zijn bij veel shows eenmalige incasso's");
    screen.say(9, 5, "ingevoerd als normale incasso met (J)a i.p.v. (E)enmalig.");
    screen.say(10, 5, "Alle incasso-info voor de normale en eenmalige incasso wordt hier ");
    screen.say(11, 5, "bij de inzender verwijderd. Ook overbodige info bij geen");
    screen.say(12, 5, "incassomachtiging wordt verwijderd.");
    screen.say(13, 5, "Maak voor alle zekerheid eerst een backup.");
    KLEUR(app, 4);
    screen.say(15, 5, "Dit mag alleen bij update naar Zuzediv 2016.1 worden gedaan!");
    KLEUR(app, 1);
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt u doorgaan", 2)) return;            // follows the menu choice
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;               // cannot be undone
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Heeft u een backup gemaakt", 2)) return;  // follows his J
    if (!debitManagementGate(app)) return;
    const MemberRun run{.title = "Oude incassoinfo verwijderen",
                        .work = "verwijderen",
                        .notStored = "de oude incassogegevens zijn niet verwijderd",
                        .walked = kInzArea,
                        .order = kInzByCode,
                        .tables = {kInzArea},
                        .changed = kInzArea,
                        // What was removed stays so: choosing it again removes the rest.
                        .brokenOff = doneForTheFirst("inzenders/leden", "is de oude incassoinfo verwijderd")};
    const MemberRunEnd end = runOverMembers(app, run, [&app](WorkArea& inz) {
        Status st = inz.putText("INCMACHT", Session::nee);
        if (st.ok()) st = inz.putDate("INCDATUM", Date());
        if (st.ok()) st = inz.putNumber("INCAANTAL", 0);
        if (st.ok()) st = inz.putText("MANDAAT", "");
        if (st.ok()) st = stampRecord(app, inz);
        return st;
    });
    closeRun(app);  // the box after it tells what the run did
    if (end == MemberRunEnd::ended) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

}  // namespace

void GRBacdc(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    const auto item = [&app, &fin](void (*run)(App&)) { return managementItem(app, fin, run); };
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Omzetting SEPA", "Incasso", [&] {
        Menu m;
        m.add("Export banknummers voor conversie naar SEPA",
              "CSV-exportbestand voor " + std::string(kIbanConversionService), item(GRBacdca), 2);
        m.add("Import geconverteerde banknummers", "De geconverteerde SEPA-nummers weer importeren", item(GRBacdcb));
        m.add("Verwijderen oude incassogegevens", "Alle als normale incasso ingevoerde eenmalige incasso verwijderen",
              item(debitPurgeMandates));
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

}  // namespace zandor
