// "Bladeren van keurmeesters in catalogusbestand": the entries with their judges, in one of
// four orders.
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/entries/entries.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

// Shows a menu of four entry orders, puts CAT in the order picked and opens the browse on it,
// round after round until the user leaves the menu or picks its last item. A failed change of
// order is reported in place of the browse and the loop goes on; DBUNLOCKALL and MENUKEUSHISTMIN1
// run after either outcome, before the menu returns.
void TTeb(App& app) {
    struct Order {
        const char* word;
        // Position in the menu text, counted from 1: "Op volgorde van " has 16 characters, so 17
        // is the first letter of the word. Kooinummer takes 18, its o, because keurmeester uses
        // the k.
        int hotLetter;
        const char* helpWord;
    };
    // The items are the first four choices of the entry order menu (catOrderOf).
    static constexpr Order kOrders[] = {{"inzender", 17, "inzenderscode"},
                                        {"diergroep en ras", 17, "diergroep/ras"},
                                        {"kooinummer", 18, "kooinummer"},
                                        {"keurmeester", 17, "keurmeesterscode"}};
    Menu menu;
    for (const Order& o : kOrders)
        menu.add(std::string("Op volgorde van ") + o.word, std::string("Bladeren op volgorde van ") + o.helpWord, {},
                 o.hotLetter);
    menu.add("Einde", "Terug naar vorig menu");

    WorkArea& cat = app.db.area(kCatArea);
    int nBrowseVeldNummer = 1;
    int nMenuKeus = 4;
    for (;;) {
        BEELDSCHERM(app, "Bladeren", "Keurmeesters", true);
        if (GETMENU(app, menu, nMenuKeus) == 0 || nMenuKeus == menu.size()) return;
        const Status s = cat.setOrder(catOrderOf(static_cast<EntryOrder>(nMenuKeus)));
        if (s.ok()) {
            BEELDSCHERM(app, "Bladeren", "Keurmeesters");
            TTgaBrowse(app, nBrowseVeldNummer);
        } else {
            reportShowTableFailure(app, kCatArea, s);
        }
        DBUNLOCKALL(app);
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
