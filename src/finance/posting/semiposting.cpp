// "Na boeken": the ledger reports over copies in which every line not yet posted is posted.
// The preparation makes the copies and semi-posts the ten daybooks into them; the menu then
// runs the reports on the copies; the copies go when the menu ends, by whichever way.
#include "finance/posting/posting.hpp"
#include "finance/posting/semiposting.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The relations the reports rely on: MUT to INZ and REK, REK to RUB; each copy on its first
// record. False after telling a failed read.
bool relateCopies(App& app) {
    WorkArea& mut = app.db.area(kMutArea);
    WorkArea& rek = app.db.area(kRekArea);
    Status st = mut.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "MUT->inzcd");
    if (st.ok()) st = mut.setRelation(kRekArea, [](const WorkArea& a) { return a.text("REKNR"); }, "MUT->reknr");
    if (st.ok()) st = mut.goTop();
    if (st.ok()) st = rek.setRelation(kRubArea, [](const WorkArea& a) { return a.text("RUBRIEK"); }, "REK->rubriek");
    if (st.ok()) st = rek.goTop();
    reportReadFailure(app, st);
    return st.ok();
}

// GRBvVoorbereiden: the copies made and every daybook semi-posted into them.
bool prepareCopies(App& app, semipost::LedgerCopies& copies) {
    BEELDSCHERM(app, "Voorbereiding", "Na boeken");
    Screen& screen = app.con.screen();
    screen.say(2, 3, "Eerst vordt een semiverwerking losgelaten op de onverwerkte boekingen.");
    screen.say(3, 3, "Alles wordt in een kopiebestand gezet, de originele bestanden blijven intact.");
    screen.say(18, 3, "Bij de onverwerkte boekingen op de grootboekkaart staat voor de omschrijving");
    screen.say(19, 3, "een sterretje!");
    bool warned = false;
    if (!copies.make() || !semipost::semiPostDaybooks(app, warned)) return false;
    DBUNLOCKALL(app);
    if (!relateCopies(app)) return false;
    // Ends the run he started; after a warning on the way it follows that warning.
    MEDEDELING(app, warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime),
               "Druk op OK om door te gaan.");
    return true;
}

// The list of payment origins on the copies: the MUT copy current and unfiltered, the
// payments of an exhibitor following each other in its exhibitor order; its order by account
// again afterwards.
std::function<void(App&)> paymentOrigins(const SemiPostingReports& reports) {
    if (!reports.paymentOrigins) return {};
    return [&reports](App& app) {
        WorkArea& mut = app.db.area(kMutArea);
        mut.clearFilter();
        reports.paymentOrigins(app);
        reportReadFailure(app, mut.setOrder(kMutByAccount));  // the other reports read by account
    };
}

}  // namespace

void GRBv(App& app, const SemiPostingReports& reports) {
    // The finance menu has asked the rights gate just before: nothing is prepared for a user
    // it refused. Every report chosen asks it again.
    semipost::LedgerCopies copies(app);
    if (!prepareCopies(app, copies)) return;  // the copies go with `copies`
    const auto later = [&app] { notYetAvailable(app); };
    // A report handed over, or "not yet available".
    const auto report = [&app, &later](const std::function<void(App&)>& run) -> std::function<void()> {
        if (!run) return later;
        return [&app, run] { run(app); };
    };
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    options.admit = [&app] { return financeMenuGate(app); };
    runMenu(app, "Menu", "Na boeken", [&] {
        Menu m;
        m.add("Bladeren saldibalans", "Bladeren op het scherm en (btw)kaart inclusief de onverwerkte mutaties",
              [&app, &reports] { semipost::GRBvBladerenBalans(app, reports.card); });
        m.add("Grootboekkaarten", "Aanmaken overzicht grootboekkaarten na boeken", report(reports.printedCards));
        m.add("Financieel verslag", "Aanmaken overzicht financieel verslag na boeken",
              reports.financialReport ? std::function<void()>([&app, &reports, &copies] {
                  reports.financialReport(app, [&copies](App&) { return copies.restoreAccountOrders(); });
              })
                                      : std::function<void()>(later));
        m.add("Specificaties betalingen inschrijfgeld", "Herkomst alle betalingen met datum boeking",
              report(paymentOrigins(reports)));
        m.add("Berekening verschuldigd BTWbedrag",
              "Afdracht over een bepaalde periode op basis van de grootboekmutaties", report(reports.vatReturn));
        m.add("Export grootboek naar Excel", "Omzetting naar een Excel bestand", report(reports.exportMutations), 2);
        m.add("Einde", "Terug naar opstartmenu");
        return m;
    }, options);
}

}  // namespace zandor
