// The debit menu and the preparation menu. The debit menu reads the status of every fee record
// each time it shows itself and refuses preparation while a processed item exists, and the
// storno corrections and the booking while none does.
#include "finance/debits/debitscreens.hpp"
#include "finance/sepa/sepa.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The fee records, which every item works on, without relations and in code order.
void backOnFees(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    fin.clearRelations();
    fin.useOrder(kFinByExhibitor);
}

// The gates from a walk over all fee records, without locks, while a box tells the user.
Status readDebitStatuses(App& app, DebitMenuGates& gates) {
    return readDebitStatusCodes(app, [&gates](std::string_view code) { gates.see(code); });
}

}  // namespace

void GRBac(App& app) {
    backOnFees(app);
    INCINFOOPDRACHTGEVERGOED(app);  // tells the user when the creditor data are incomplete; the menu opens anyway
    DebitMenuGates gates;
    bool readable = true;
    const auto refuse = [&app](std::string_view message) {
        MEDEDELING(app, Comes::sometimes, message, "Waarschuwing");  // a refusal
    };
    // An item that runs only when its gate allows, and leaves FIN as the menu needs it.
    const auto gated = [&](bool (DebitMenuGates::*allowed)() const, std::string_view refusal, void (*run)(App&)) {
        return [&, allowed, refusal, run] {
            if (allowed != nullptr) {
                if (!readable) return;  // the statuses are not known: the read failure has been told
                if (!(gates.*allowed)()) return refuse(refusal);
            }
            run(app);
            backOnFees(app);
        };
    };
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", "Incasso", [&] {
        gates = DebitMenuGates();
        const Status read = readDebitStatuses(app, gates);
        readable = read.ok();
        if (!readable) reportReadFailure(app, read);
        Menu m;
        m.add("Voorbereiden en selecteren voor incasso", "Bladeren / wijzigen incasso-opdrachten / automatisch vullen BIC",
              gated(&DebitMenuGates::preparationAllowed, kDebitProcessedRefusal, GRBaca));
        m.add("Incasso aanmaken", "Incassobestanden voor internetbankieren", gated(nullptr, {}, GRBaci));
        m.add("Stornoposten corrigeren", "Stornoposten handmatig op niet verwerkt zetten",
              gated(&DebitMenuGates::correctionsAllowed, kDebitNoneProcessedRefusal, GRBacg));
        m.add("Doorboeken incasso-opdracht in fin. administratie", "Het zgn. afboeken van de openstaande post.",
              gated(&DebitMenuGates::correctionsAllowed, kDebitNoneProcessedRefusal, GRBacc));
        m.add("Beheerfuncties", "Het aanpassen van de status van de opdrachten/eenmalige omzetting SEPA",
              gated(nullptr, {}, GRBacd));
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

void GRBaca(App& app) {
    WorkArea& fin = app.db.area(kFinArea);
    const auto onFeesWithMembers = [&app, &fin] {
        fin.clearRelations();
        const Status related =
            fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->inzcd");
        if (!related.ok()) reportReadFailure(app, related);
    };
    onFeesWithMembers();
    const auto item = [&](void (*run)(App&)) {
        return [&, run] {
            onFeesWithMembers();  // each item starts with FIN related to the members anew
            run(app);
            fin.useOrder(kFinByExhibitor);
        };
    };
    const auto announcement = [](App& a) { GRBacidb(a, "voor"); };
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Voorbereiding", "Incasso", [&] {
        Menu m;
        m.add("Automatisch selecteren voor incasso",
              "Alle posten automatisch beschikbaar stellen van een of meerdere verenigingen", item(GRBacaa));
        m.add("Handmatig bijwerken selectie en bedragen", "Bladeren en wijzigen", item(GRBacab));
        m.add("Controlelijst", "Overzichten van de selectie of foute posten maken", item(GRBacac));
        m.add("Brief aankondiging incasso", "Brief met specificatie van de vordering", item(announcement));
        m.add("Mailadressen voor aankondiging per mail", "Om per mail de inzenders te informeren over de incasso",
              item(grbacam));
        m.add("BIC invullen bij de inzender", "BIC invullen bij Nederlandse SEPA nummers", item(GRBacae));
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
    fin.clearRelations();
}

}  // namespace zandor
