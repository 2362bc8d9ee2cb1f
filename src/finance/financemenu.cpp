/*
 * Runs the finance menu and, beneath it, the submenu for fees, contributions and debit collection.
 * Each menu reaches runMenu as a function that builds it, and its items are small closures that
 * call into the other finance modules. The first item leads to GRBa, which goes on only when
 * GRBaOpenDbf has opened its five tables. The items of that submenu share those open work areas,
 * so each is wrapped to start and leave FIN in a known state.
 */
#include "finance/finance.hpp"

#include <vector>

#include "finance/balance/balance.hpp"
#include "finance/bookings/bookings.hpp"
#include "finance/contributions/contributions.hpp"
#include "finance/debits/debits.hpp"
#include "finance/fees/fees.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/posting/posting.hpp"
#include "finance/receivables/receivables.hpp"
#include "finance/reports/reports.hpp"
#include "finance/vat/vat.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void GRB(App& app) {
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    options.admit = [&app] { return financeMenuGate(app); };
    runMenu(app, "Submenu", "", [&] {
        Menu m;
        m.add("Inschrijfgelden, contributies en incasso", "Inschrijfgeld, contributie, incasso en openstaande posten",
              [&app] { GRBa(app); });
        // GRBb gets the posting step as a callback: it supplies the int itself, while the last
        // argument of GRBcSub is fixed to false here.
        m.add("Boeken", "Invoeren en overzichten van financiële mutaties kas/bank/giro etc"_cp, [&app] { GRBb(app, [](App& a, int d) { GRBcSub(a, d, false); }); });
        m.add("Overzichten na boeken (niet verwerkt)",
              "Bladeren saldibalans / afdrukken grootboek, balans en betalingen inschrijfgeld", [&app] {
                  // GRBv gets its reports as callbacks with their flags already filled in. For the
                  // financial report it also supplies restoreAccountOrders, which is passed on to
                  // GRBec unchanged.
                  SemiPostingReports reports;
                  reports.card = GRBeaCard;
                  reports.printedCards = [](App& a) { GRBdc(a, true); };
                  reports.exportMutations = [](App& a) { GRBde(a); };
                  reports.paymentOrigins = [](App& a) { GRBadb(a); };
                  reports.vatReturn = [](App& a) { GRBga(a); };
                  reports.financialReport = [](App& a, const std::function<Status(App&)>& restoreAccountOrders) {
                      GRBec(a, true, restoreAccountOrders);
                  };
                  GRBv(app, reports);
              });
        m.add("Verwerken", "Doorboeken van de ingevoerde mutaties", [&app] { GRBc(app); });
        m.add("Grootboekkaarten etc.", "Grootboekoverzichten en historisch journaal", [&app] { GRBd(app); });
        m.add("Balansen", "Overzichten balans en staat van baten en lasten", [&app] { GRBe(app); }, 2);
        m.add("BTW-overzichten", "Overzichten / controlelijsten btw", [&app] { GRBg(app); }, 3);
        m.add("Vaste gegevens", "Onderhoud en overzichten van de stambestanden", [&app] { GRBf(app); }, 4);
        m.add("Einde", "Terug naar opstartmenu");
        return m;
    }, options);
}

// Opens each table in two steps, first the table and then its index files, and stops at the first
// failure. The caller therefore has all five tables or none.
bool GRBaOpenDbf(App& app) {
    struct TableToOpen {
        int area;
        std::vector<OrderName> orders;  // their index files in this order; the first controls
    };
    // MUT with its exhibitor index alone.
    static const TableToOpen kTables[] = {
        {kInzArea, {kInzByCode, kInzByName, kInzByPostcode}},
        {kSpcArea, {kCodeOrder, kNameOrder}},
        {kMeewArea, {kCodeOrder, kNameOrder}},
        {kFinArea, {kFinByExhibitor, kFinByName}},
        {kMutArea, {kMutByExhibitor}},
    };
    for (const TableToOpen& t : kTables) {
        bool open = useShowTable(app, t.area, false, 5, 0);
        if (open) {
            // The status goes to reportShowTableFailure whether or not it is ok. A table that
            // opened without its index files counts as not opened.
            const Status orders = setShowOrders(app, t.area, t.orders);
            reportShowTableFailure(app, t.area, orders);
            open = orders.ok();
        }
        // Tables from earlier rounds are closed too: if MEEW fails, INZ and SPC do not stay open.
        if (!open) {
            DBCLOSEALL(app);
            return false;
        }
    }
    return true;
}

// The early return needs no clean-up, because GRBaOpenDbf has closed everything before it returns
// false.
void GRBa(App& app) {
    if (!GRBaOpenDbf(app)) return;
    // Every item works on the fee records: it starts on FIN without relations, and FIN gets
    // its code order back afterwards.
    WorkArea& fin = app.db.area(kFinArea);
    // Turns a plain function into a menu action. The inner closure copies run, because it is
    // called after item has returned; app and fin are references to objects that outlast the menu.
    const auto item = [&app, &fin](void (*run)(App&)) {
        return [&app, &fin, run] {
            fin.clearRelations();
            run(app);
            fin.useOrder(kFinByExhibitor);
        };
    };
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    runMenu(app, "Submenu", "Inschrijfgelden", [&] {
        Menu m;
        m.add("Inschrijfgelden", "Invoeren, bladeren, berekenen en overzichten van inschrijfgelden + open posten",
              item(GRBaa));
        m.add("Contributies", "Invoeren, bladeren, berekenen en overzichten van contributies", item(GRBab));
        m.add("Incasso", "Aanmaken en doorboeken incassobestanden", item(GRBac), 2);
        m.add("Overzichten betalingen/openstaand saldo",
              "Lijsten inschrijfgelden met openstaande posten, lijsten per dagboek", item(GRBad), 13);
        m.add("Aanmaningen", "Acceptgirokaarten, aanmaningen op blanco papier, etiketten", item(GRBae));
        m.add("Export inschrijfgeld naar Excel", "Omzetting naar een Excel bestand zonder specificatie", item(GRBax), 2);
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
    DBCLOSEALL(app);
}

}  // namespace zandor
