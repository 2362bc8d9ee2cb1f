// The runs of the seven-position cards and their menus: rabbits of the Dutch class, rabbits of
// the European class, seramas and the free class, each with its cards for the selected entries
// and its blank cards.
#include "judgingcards/cardruns.hpp"
#include "judgingcards/kindmenus.hpp"
#include "judgingcards/sevenpos.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void TTdcba(App& app, CardMenuState& menu) {
    menu.lPortrait = false;  // seven-position cards are always landscape
    CardRun run(app, menu);
    run.aVasteTekst.fill(" ");
    if (!entriesInJudgeOrder(run) || !TTdcMenu(run, "7pos")) return;
    if (menu.lLegeKaart) run.settings.exhibitorCode = false;
    writeCardsInRunOrder(run, kSevenPositionRules);
}

namespace {

// A run of blank cards, the fixed texts starting as `filler`.
void sevenPosBlankRun(App& app, CardMenuState& menu, const char* filler) {
    menu.lPortrait = false;
    CardRun run(app, menu);
    run.aVasteTekst.fill(filler);
    if (!entriesInJudgeOrder(run) || !TTdcMenu(run, "7pos", "smal", "leeg")) return;
    if (menu.lLegeKaart) run.settings.exhibitorCode = false;
    writeBlankCards(run);
}

struct SevenPosItem {
    const char* text;
    const char* help;
    const char* kind;  // the card kind the item sets; nullptr: the menu's own
    bool blank;        // blank cards
    void (*run)(App&, CardMenuState&);
    const char* hair = "konijnnh";
    int hotLetter = 1;
};

// The menu of a card kind: every item sets its card kind and blank flag and starts its run;
// afterwards no blank cards, normal hair, no locks and no filter are left.
void sevenPosMenu(App& app, CardMenuState& menu, const std::string& title, std::vector<SevenPosItem> items) {
    menu.lPortrait = false;
    runMenu(
        app, title, "Kaarten/labels/bonnen",
        [&] {
            Menu m;
            for (const SevenPosItem& item : items) {
                m.add(item.text, item.help, [&app, &menu, item] {
                    if (item.kind != nullptr) menu.cKaartTypeKaart = item.kind;
                    menu.cKaartNhBh = item.hair;
                    menu.lLegeKaart = item.blank;
                    item.run(app, menu);
                    menu.lLegeKaart = false;
                    menu.cKaartNhBh = "konijnnh";
                    app.db.area(kCatArea).clearFilter();
                }, item.hotLetter);
            }
            m.add("Einde", "Terug naar vorig menu");
            return m;
        },
        {.unlockAfterItem = true});
    menu.cKaartNhBh = "konijnnh";
}

}  // namespace

void TTdcbb(App& app, CardMenuState& menu) { sevenPosBlankRun(app, menu, "^"); }

void TTdcgb(App& app, CardMenuState& menu) { sevenPosBlankRun(app, menu, " "); }

void TTdcb(App& app, CardMenuState& menu) {
    menu.cKaartTypeKaart = "konijn";
    sevenPosMenu(app, menu, "Positiekaart konijn",
                 {{"7-positiekaart konijnen", "Konijnen 7positiekaart, liggend A4, 2 of 3 naast elkaar", nullptr,
                   false, TTdcba},
                  {"Lege kaart 7 pos normaalhaar", "Extra blanco kaarten, liggend A4, voor konijnen normaalhaar",
                   nullptr, true, TTdcbb, "konijnnh", 18},
                  {"Lege kaart 7 pos bijzondere haarstructuur",
                   "Extra blanco kaarten, liggend A4, voor konijnen bijzondere haarstructuur", nullptr, true, TTdcbb,
                   "konijnbh", 18}});
}

void TTdcg(App& app, CardMenuState& menu) {
    sevenPosMenu(app, menu, "Positiekaart konijn",
                 {{"7-positiekaart konijnen EE", "Konijnen 7positiekaart, liggend A4, 2 of 3 naast elkaar", nullptr,
                   false, TTdcba},
                  {"Lege 7-positiekaart konijnen EE", "Extra blanco kaarten / liggend A4", nullptr, true, TTdcgb}});
}

void TTdcc(App& app, CardMenuState& menu) {
    menu.cKaartTypeKaart = "serama";
    sevenPosMenu(app, menu, "Positiekaart Serama",
                 {{"7-positiekaart serama's", "Serama 7positiekaart, liggend A4, 2 of 3 naast elkaar", nullptr, false,
                   TTdcba},
                  {"Lege kaart 7 posities (serama)", "Extra blanco kaarten, liggend A4, voor de seraman", nullptr, true,
                   TTdcbb}});
}

void TtDcf(App& app, CardMenuState& menu) {
    const char* spare = "Extra lege kaarten (zonder kooinummer etc.)";
    sevenPosMenu(app, menu, "Vrije klasse",
                 {{"Konijnen Spiegel der Fokkerij", "Uitsluitend voor konijnen", "VK1", false, TTdcba},
                  {"Hoenders/dwerghoenders Spiegel der Fokkerij", "Puntenkaart voor hoenders etc", "VK2", false, TTdcba},
                  {"Tamme eenden en ganzen Spiegel der Fokkerij", "Puntenkaart voor eenden en ganzen", "VK3", false,
                   TTdcba},
                  {"Kaarten zonder tekst bij beoordeling Spiegel",
                   "Geen enkele tekst bij onderdeel beoordeling (oa cavia en kk)", "VKLEEG", false, TTdcba},
                  {"Lege kaarten konijnen Spiegel der Fokkerij", spare, "VK1", true, TTdcbb},
                  {"Lege kaarten hoenders Spiegel der Fokkerij", spare, "VK2", true, TTdcbb},
                  {"Lege kaarten tamme eenden Spiegel der Fokkerij", spare, "VK3", true, TTdcbb},
                  {"Lege kaarten zonder tekst Spiegel der Fokkerij",
                   "Extra lege kaarten zonder tekst bij onderdeel beoordeling", "VKLEEG", true, TTdcbb}});
}

}  // namespace zandor
