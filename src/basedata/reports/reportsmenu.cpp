// "Submenu overzichten" (Ohd): the reports of one code table.
#include "basedata/reports/basedatareports.hpp"
#include "basedata/reports/reportparts.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/menu.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

void Ohd(App& app, WorkArea& area) {
    const int table = area.number();
    // Turns a routine into an action without arguments. `routine` is captured by value because the
    // parameter is gone by the time the menu calls it; `app` and `area` are references that
    // outlast the menu.
    const auto item = [&app, &area](void (*routine)(App&, WorkArea&)) {
        return [&app, &area, routine] { routine(app, area); };
    };
    // The menu is handed over as a function that builds it, so its items depend on `table` at the
    // moment of building.
    runMenu(app, "Submenu overzichten", tableCaption(table), [&] {
        const std::string caption = tableCaption(table);
        Menu menu;
        menu.add("Overzichten van " + caption, "Afdrukken van lijsten van " + caption, item(OHda));
        // The explicit std::function gives both branches one type; two different lambdas have no
        // common type for the conditional operator.
        menu.add("Etiketten van " + caption, "Kant en klare etiketten in Word",
                 table == kGroepArea
                     ? std::function<void()>([&app] {
                           MEDEDELING(app, Comes::everyTime, "Deze keuze is niet beschikbaar voor groepen.",
                                      "Helaas");  // the menu choice always brings it here
                       })
                     : item(OHdw));
        menu.add("Export naar Excel", "Omzetting naar een Excel bestand", item(OHde), 2);
        // Left out for tables without addresses, which moves "Einde" up one place; nothing here
        // relies on an item's number.
        if (basedatareports::withMail(table))
            menu.add("Export E-mailadressen", "Uitvoer voor kopiëren en plakken mailadressen in Outlook"_cp, item(OHdm));
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
