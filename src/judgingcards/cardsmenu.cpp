// The cards menu of the show ("Kaarten/labels/bonnen") and the judging-card menu of the seven
// card kinds ("Beoordelingskaarten").
#include "cratelabels/cratelabels.hpp"
#include "judgingcards/cardrun.hpp"
#include "judgingcards/judgingcards.hpp"
#include "judgingcards/kindmenus.hpp"
#include "members/members.hpp"
#include "pickupcards/pickupcards.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The tables the cards read, in the order they are opened.
constexpr TableToOpen kCardTables[] = {
    {kInzArea, "INZ", 3, kInzByCode},
    {kCatArea, "CAT", kCatIndexFiles, kCatByExhibitor},
    {kRasArea, "RAS", 1, kCodeOrder},
    {kKleurArea, "KLEUR", 1, kCodeOrder},
    {kKlasArea, "KLAS", 2, kCodeOrder},
    {kKeurmArea, "KEURM", 2, kCodeOrder},
    {kSpcArea, "SPC", 1, kCodeOrder},
    {kVrkArea, "VRK", 3, kVrkByCoupling},
    {kMeewArea, "MEEW", 2, kCodeOrder},
    {kGroepArea, "GROEP", 1, kCodeOrder},
    {kSubshowArea, "SUBSHOW", 2, kCodeOrder},
    {kVarieteitArea, "VARIETEIT", 2, kCodeOrder},
};

// The entries related to their codes, the exhibitor to his transporter, the breed to its
// points group; the entries table selected.
Status relateCardTables(App& app) {
    Status s = relateEntries(app);
    if (s.ok()) {
        s = app.db.area(kInzArea).setRelation(
            kMeewArea, [](const WorkArea& inz) { return inz.text("RELACD"); }, "INZ->relacd");
    }
    if (s.ok()) {
        s = app.db.area(kRasArea).setRelation(
            kGroepArea, [](const WorkArea& ras) { return ras.text("GROEPCD"); }, "RAS->groepcd");
    }
    return s;
}

// After a card run: every lock released, the run's filter gone, the entries from the top.
void afterCardItem(App& app) {
    DBUNLOCKALL(app);
    WorkArea& cat = app.db.area(kCatArea);
    cat.clearFilter();
    if (cat.used()) {
        if (const Status s = cat.goTop(); !s.ok()) reportReadFailure(app, s);
    }
}

}  // namespace

void TTd(App& app) {
    int failedArea = 0;
    if (const Status s = openTablesShared(app, kCardTables, &failedArea); !s.ok()) {
        tellNotOpened(app, s, failedArea);
        DBCLOSEALL(app);
        return;
    }
    if (const Status s = relateCardTables(app); !s.ok()) {
        reportShowTableFailure(app, kCatArea, s);
        DBCLOSEALL(app);
        return;
    }
    // The messages of the pick-up cards last as long as the visit; the processed flags are
    // reset at every visit of the pick-up card menu, and a reset that fails ends this menu.
    PickupMessages pickupMessages;
    runMenu(app, "Submenu", "Kaarten/labels/bonnen", [&app, &pickupMessages] {
        Menu menu;
        menu.add("Afhaalkaarten", "Afhaalkaarten voor in- en uitkooien etc.", [&app, &pickupMessages] {
            if (resetProcessedFlags(app)) return TTda(app, pickupMessages);
            app.con.keyboard().stuff(Key::Esc);  // the menu ends at once
        });
        menu.add("Kistlabels", "Labels voor op de verzendkist inclusief catalogusbon", [&app] { TTdb(app); });
        menu.add("Beoordelingskaarten", "Aanmaken beoordelingskaarten op (geperforeerd) blanco papier",
                 [&app] { TTdc(app); });
        menu.add("Gezamenlijk vervoer", "Lijsten en duplikaatafhaalkaarten voor vervoerders",
                 [&app] { TTde(app); });
        menu.add("Catalogusbonnen", "Selecteren voor catalogusbon", [&app] { TTdd(app); });
        menu.add("Selecteren doorloopkaart/principieel/mailen afhaalkaart",
                 "Selecteren voor doorloopkaart/principiële inzender/mailen afhaalkaart"_cp,
                 [&app] { TTdf(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.layout = {.col = 5, .width = 60}, .unlockAfterItem = true});
    DBCLOSEALL(app);
}

void TTdc(App& app) {
    CardMenuState state = cardMenuState(app);
    // The item's own card kind, then its menu; afterwards the run's locks and filter are gone.
    const auto item = [&app, &state](const char* kind, std::function<void()> menu) {
        return [&app, &state, kind, menu = std::move(menu)] {
            if (kind != nullptr) state.cKaartTypeKaart = kind;
            menu();
            afterCardItem(app);
        };
    };
    runMenu(app, "Beoordelingskaarten", "Kaarten/labels/bonnen", [&] {
        state.lPortrait = true;
        Menu menu;
        menu.add("Kaarten voor konijnen Nederlandse klasse",
                 "7-positiekaart alleen voor konijnen incl. jongdierendagen etc.",
                 item("konijn", [&app, &state] { TTdcb(app, state); }), 14);
        menu.add("Europese versie voor EE klasse konijnen", "7-positiekaart Europese versie.",
                 item("eekonijn", [&app, &state] { TTdcg(app, state); }), 2);
        menu.add("Kaarten voor cavia's/kk/hoenders/sier+watervogels",
                 "Normale kaart incl. Europese shows/jongdierendagen etc.",
                 item("normaal", [&app, &state] { TTdca(app, state); }), 14);
        menu.add("Kaarten voor sierduiven", "Kaart alleen voor sierduiven incl. Europese shows/jongdierendagen etc.",
                 item("sierduif", [&app, &state] { TtDcd(app, state); }), 18);
        menu.add("Kaarten voor serama's", "7-positiekaart alleen voor serama's",
                 item("serama", [&app, &state] { TTdcc(app, state); }), 14);
        menu.add("Kaarten voor Spiegel der Fokkerij",
                 "Zonder voorbedrukte tekst   : gebruik de kaart voor hoenders etc. (keuze 3)", item(nullptr, [&app, &state] { TtDcf(app, state); }), 26);
        menu.add("Kaarten voor liefhebbers", "Speciale kaarten voor liefhebbers",
                 item("liefhebbers", [&app, &state] { TtDch(app, state); }), 17);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
