// The catalogue models menu and the proof-catalogue menu.
#include <optional>

#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The show-group order (temporary index type `type`) made on CAT, its own orders as they
// are opened; told when it fails.
std::optional<OrderName> addShowGroupOrder(App& app, int type) {
    // Clearing first means a temporary order left by an earlier menu is gone before the new one is
    // added.
    resetCatOrders(app);
    std::string file;
    const Result<OrderName> added = INDEXTIJDELIJK(app, app.db.area(kCatArea), type, file);
    if (added.ok()) return added.value();
    tellFault(app, added.status(), Situation::doing("De volgorde per showgroep kan niet worden gemaakt."));
    // The fault has been told by now, so a caller only has to test for an empty result and return.
    return std::nullopt;
}

// The proof catalogue's browse: the order menu over CAT's four orders and the show-group
// order of its own. That order is built when it is first chosen, not before the menu shows,
// and leaves with its file when the menu is left.
void TTcb(App& app) {
    resetCatOrders(app);
    WorkArea& cat = app.db.area(kCatArea);
    // Declared outside the menu's lambdas, so every browse in this menu gets the same variable,
    // whichever order is chosen.
    int nBrowseVeldNummer = 1;
    std::optional<OrderName> showGroupOrder;
    runMenu(app, "Bladeren", "Proefcatalogus", [&] {
        // Makes the action for one order. The order is captured by value because browseIn has
        // returned by the time the item is chosen; the rest are references to things that last
        // until runMenu returns.
        const auto browseIn = [&app, &cat, &nBrowseVeldNummer, &showGroupOrder](EntryOrder order) {
            return [&app, &cat, &nBrowseVeldNummer, &showGroupOrder, order] {
                // Only the first choice of the show-group order builds it; later choices reuse it.
                // After a failure showGroupOrder stays empty, so choosing the item again makes a
                // new attempt.
                if (order == EntryOrder::showGroup && !showGroupOrder) {
                    std::string file;
                    const Result<OrderName> added = INDEXTIJDELIJK(app, cat, 1, file);
                    if (!added.ok()) {
                        tellFault(app, added.status(), Situation::doing("De volgorde per showgroep kan niet worden gemaakt."));
                        return;
                    }
                    showGroupOrder = added.value();
                }
                // The dereference relies on the block above, which returns unless showGroupOrder
                // holds a value. The other orders are looked up by catOrderOf.
                if (const Status s = cat.setOrder(order == EntryOrder::showGroup ? *showGroupOrder : catOrderOf(order)); !s.ok()) {
                    tellFault(app, s, Situation::doing({}));
                    return;
                }
                reportReadFailure(app, cat.goTop());
                BEELDSCHERM(app, "Bladeren", "Proefcatalogus");
                TTgaBrowse(app, nBrowseVeldNummer);
            };
        };
        return entryOrderMenu("Bladeren proefcatalogus op het scherm in volgorde van ", browseIn);
    }, {.unlockAfterItem = true});
    if (showGroupOrder) resetCatOrders(app);  // the show-group order leaves, its file with it
}

}  // namespace

// Unlike the browse menu, this one builds its order up front, because every printing item runs in
// it; when that fails the menu does not open.
void TTgb(App& app) {
    const std::optional<OrderName> showGroupOrder = addShowGroupOrder(app, 2);
    if (!showGroupOrder) return;
    WorkArea& cat = app.db.area(kCatArea);
    runMenu(app, "Catalogus/vast model", "Catalogus", [&] {
        Menu menu;
        // Wraps a writer into a menu action that sets the show-group order anew at each choice,
        // whatever order the previous item left. The order name and writer are copied, since the
        // action is called after this lambda has returned.
        const auto run = [&app, &cat, byShowGroup = *showGroupOrder](const std::function<void()>& writer) {
            return [&app, &cat, byShowGroup, writer] {
                if (const Status s = cat.setOrder(byShowGroup); !s.ok()) {
                    tellFault(app, s, Situation::doing({}));
                    return;
                }
                writer();
                // A filter set during the writer's run must not narrow the entries of the next
                // item chosen.
                cat.clearFilter();
            };
        };
        // For example, model(3) gives an action that sets the order, calls TTgba with 3 and clears
        // the filter.
        const auto model = [&app, &run](int n) { return run([&app, n] { TTgba(app, n); }); };
        menu.add("Catalogus model 1 / standaard", "Standaard met predikaat en punten voor kooinummer", model(1), 17);
        menu.add("Catalogus model 2 / deels standaard", "Als 1 doch klassebenaming direct na kleur", model(2), 17);
        menu.add("Catalogus model 3 / kooi en predikaat verwisseld",
                 "Predikaat tussen kooinummer en inzendersnaam met inspringen voor ras etc.", model(3), 17);
        menu.add("Catalogus model 4 / als 3 met buitenlandse taal", "Als 3 met dubbele, tweetalige koppen", model(4),
                 17);
        menu.add("Catalogus model 5 / als 3 klas direct achter kleur",
                 "Als 3 klas direct achter de kleur (Zwart, ram jong)", model(5), 17);
        menu.add("Catalogus model 6 / zonder kolommen", "Catalogus zonder kolommen", model(6), 17);
        menu.add("Catalogus model 7 / alleen gemarkeerde collecties",
                 "Catalogus medel 1 met alleen de gemarkeerde nummers voor collecties", model(7), 17);
        // TTc stuffs the key '8' for this menu: this is its eighth item and it runs model 8. Keep
        // that in mind when adding or moving items.
        menu.add("Proefcatalogus", "Proefcatalogus met inzenderscodes op plaats van predikaat", model(8));
        menu.add("Belgisch model - alleen punten - per regel MO etc.",
                 "Is anders dan de gewone catalogus, ook handig voor JD en speciaalclubs", model(9));
        menu.add("Versie voor uw website", "Kale versie voor de website", run([&app] { TTgbw(app); }), 16, "W");
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    resetCatOrders(app);  // the show-group order leaves, its file with it
}

void TTc(App& app) {
    // The menu's items work on the tables opened here, so without them there is no menu.
    if (!TTgOpenDbf(app)) return;
    runMenu(app, "Submenu", "Proefcatalogus", [&app] {
        Menu menu;
        menu.add("Bladeren proefcatalogus", "Bladeren catalogus op scherm in volgorde van kooi/inzender/keurmeester",
                 [&app] { TTcb(app); });
        menu.add("Afdrukken proefcatalogus", "Bladeren catalogus", [&app] {
            // The key must be waiting before TTgb opens its menu, as TTgb returns only once that
            // menu is left.
            app.con.keyboard().stuff('8');
            TTgb(app);
        });
        menu.add("Afdrukken speciaal overzicht inzenders", "Overzicht met telefoonnummers", [&app] { TTcc(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    // Closing waits until the menu is left, because its items share the open tables.
    DBCLOSEALL(app);
}

}  // namespace zandor
