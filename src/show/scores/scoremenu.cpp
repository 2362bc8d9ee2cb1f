// The score entry menu, the tables it opens, the entry submenu and the scores browse.
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/entries/entries.hpp"
#include "show/scores/scorereports.hpp"
#include "show/scores/scores.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// One row of the table list below: the work area, the alias it is opened under and the order that
// is left in control.
struct ScoreTable {
    int area;
    const char* alias;
    OrderName order;  // the controlling order afterwards; record order: opened without index
};

// In the order they are opened, each with all its index files.
constexpr ScoreTable kScoreTables[] = {
    {kInzArea, "INZ", kInzByCode},
    {kCatArea, "CAT", kCatByExhibitor},
    {kRasArea, "RAS", kCodeOrder},
    {kKleurArea, "KLEUR", kCodeOrder},
    {kKlasArea, "KLAS", kCodeOrder},
    {kKeurmArea, "KEURM", kCodeOrder},
    {kSpcArea, "SPC", kCodeOrder},
    {kVrkArea, "VRK", kVrkByCoupling},
    {kMeewArea, "MEEW", kCodeOrder},
    {kSubshowArea, "SUBSHOW", kCodeOrder},
    {kVarieteitArea, "VARIETEIT", kCodeOrder},
    {kCatCodeArea, "CATCODE", kRecordOrder},
};

// Handed to openShowTable for each table of the list.
constexpr int kScoreMenuWait = 5;
constexpr int kBrowseColumnSet = 2;

}  // namespace

// Stops at the first table that can't be opened or ordered, reports it and returns false with the
// earlier tables still open; closing them is left to the caller.
bool TTfOpen(App& app) {
    for (const ScoreTable& t : kScoreTables) {
        // The fifth argument follows from the order: CATCODE, in record order, passes 0, the other
        // tables pass -1.
        Status s = openShowTable(app, t.area, false, kScoreMenuWait, t.order.isRecordOrder() ? 0 : -1, t.alias);
        // Runs only after a good open, so `s` keeps the first failure for the report below.
        if (s.ok()) s = app.db.area(t.area).setOrder(t.order);
        if (!s.ok()) {
            reportShowTableFailure(app, t.area, s);
            return false;
        }
    }
    // Comes after the loop, when all twelve tables are open and have their order.
    setCatRelations(app);
    return true;
}

void TTf(App& app) {
    if (!TTfOpen(app)) {
        // A failed open may leave part of the tables open, so this exit closes them too.
        DBCLOSEALL(app);
        return;
    }
    runMenu(app, "Submenu", "Predikaten", [&app] {
        Menu menu;
        menu.add("Invoeren van punten en/of predikaten", "Punten/predikaten van de diverse diergroepen invoeren",
                 [&app] { TTfa(app); });
        menu.add("Bladeren van punten/predikaten",
                 "Alleen bladeren van predikaten (bij invoeren kunt u de wijzigingen invoeren)", [&app] { TTfd(app); });
        menu.add("Controlelijst niet-ingevulde punten/predikaten",
                 "Per keurmeester een lijst met kooinummers van de niet-ingevulde predikaten",
                 [&app] { TTfe(app); });
        menu.add("Uitslagen mailen naar inzenders", "Soort afhaalkaart met predikaten", [&app] {
            MEDEDELING(app, Comes::everyTime, "AUB handleiding hoofdstuk \"1.9 Mailen vanuit Zandor\" raadplegen.",
                       "Let op");  // the menu choice always shows it
            TTfm(app);
        });
        menu.add("Statistiek van de punten", "Overzicht aantallen per puntentotaal voor Word (voor Windows)",
                 [&app] { TTff(app); });
        // The closing 4 counts to a letter of the caption, from 1: the "t" in "Stat", because the
        // item above already begins with the same "S".
        menu.add("Statistiek van de predikaten", "Overzicht aantallen per soort predikaat voor Word (voor Windows)",
                 [&app] { TTfg(app); }, 4);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.unlockAfterItem = true});
    DBCLOSEALL(app);
}

// CAT must be in judge order and on its first record before the menu appears; if either step fails
// there is no menu.
void TTfa(App& app) {
    if (!useCatOrder(app, kCatByJudge)) return;
    if (const Status s = app.db.area(kCatArea).goTop(); !s.ok()) {
        reportShowTableFailure(app, kCatArea, s);
        return;
    }
    const std::string fur = "Punten die automatisch worden aangevuld met het letterpredikaat (F etc.)";
    const std::string pigeons = "Punten en rang etc. ZONDER letterpredikaten (F etc.)";
    runMenu(app, "Submenu", "Predikaten", [&] {
        Menu menu;
        // The flag is true for the two plain items and false for the two "kleine letters" items.
        // Position 17 is the "p" of "pelsdieren"; its twin further down takes 19, the "l", so that
        // the letters within this menu differ.
        menu.add("Invoeren punten pelsdieren/hoenders etc.", fur, [&app] { TTfaa(app, true); }, 17);
        menu.add("Invoeren punten sierduiven", pigeons, [&app] { ttfab(app, true); }, 17);
        menu.add("Invoeren punten pelsdieren/hoenders etc. met kleine letters", fur, [&app] { TTfaa(app, false); }, 19);
        menu.add("Invoeren punten sierduiven met kleine letters", pigeons, [&app] { ttfab(app, false); }, 18);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.layout = {.col = 6, .width = 59}});
}

void TTfd(App& app) {
    if (!useCatOrder(app, kCatByCage)) return;
    // Declared outside the loop, so the menu starts on the judge order the first time and on the
    // previous choice after that.
    int nMenuKeus = static_cast<int>(EntryOrder::judge);
    while (!closeRequested(app)) {
        Menu menu;
        // The items get an empty action: the choice is handled below, from its number.
        const auto order = [&menu](const std::string& word, int letter, const std::string& help) {
            menu.add("Op volgorde van " + word, "Bladeren op volgorde van " + help, {}, letter);
        };
        // Keep these four in the sequence of the EntryOrder values, because the item number is
        // cast straight to that type: "kooinummer", the third item, becomes EntryOrder 3.
        order("inzender", 17, "inzenderscode");
        order("diergroep en ras", 17, "diergroep/ras");
        order("kooinummer", 18, "kooinummer");
        order("keurmeester", 17, "keurmeesterscode");
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Bladeren", "Predikaten", true);
        GETMENU(app, menu, nMenuKeus);
        // 0 is no choice and menu.size(), here 5, is "Einde"; both leave before the cast.
        if (nMenuKeus == 0 || nMenuKeus == menu.size()) return;
        if (!useCatOrder(app, catOrderOf(static_cast<EntryOrder>(nMenuKeus)))) return;
        BEELDSCHERM(app, "Bladeren", "Keurmeesters");
        // A fresh copy each round, so every browse starts with the same column set.
        int columnSet = kBrowseColumnSet;
        TTgaBrowse(app, columnSet);
        // Sets the relations again as TTfOpen did and releases the locks before the menu returns.
        setCatRelations(app);
        DBUNLOCKALL(app);
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
