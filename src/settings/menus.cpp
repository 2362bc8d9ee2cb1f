// The menus of the show settings. Each is its table of items; runMenu does the menu protocol
// (paint, read the choice, run the item, release the locks, drop the history level).
#include "finance/settings/financesettings.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/documents/rtfsettings.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/settings.hpp"

namespace zandor {

namespace {

const std::string kBack = "Terug naar vorig menu";

// Builds the options that all the menus here pass to runMenu. Without an argument the layout keeps
// the defaults of MenuLayout; a menu with long captions passes its own column and width.
MenuLoopOptions unlocking(MenuLayout layout = {}) {
    MenuLoopOptions options;
    options.layout = layout;
    // Set for every menu in one place, so that a new menu built with this helper also releases the
    // locks an item leaves behind.
    options.unlockAfterItem = true;
    return options;
}

}  // namespace

// The top menu of the show settings. The function passed to runMenu only builds and returns the
// table; an item's own function runs later, when that item is chosen. The items therefore capture
// app, which outlives the menu, and nothing local to the builder.
void SYSc_b(App& app) {
    runMenu(app, "Submenu", "Instellingen show", [&app] {
        Menu m;
        m.add("Instellingen diergroepen/bonden",
              "Namen bonden en diergropen, diergroepen koppelen aan bonden", [&app] { SYSc_ba(app); }, 14);
        m.add("Instellingen catalogus etc.",
              "Volgorde van de groepen/van trio's/tijdens invoeren/namen groepen/bonden",
              [&app] { SYSc_bb(app); }, 14);
        m.add("Instellingen punten (predikaat)",
              "Bij welke diergroep van toepassing, omrekentabellen en opmaak puntenpredikaat",
              [&app] { SYSc_bc(app); }, 14);
        m.add("Instellingen ereprijzen", "Gebruik afkorting en uitbetaling geldprijzen", [&app] { SYSc_bd(app); });
        // The one caption in these menus with a letter outside ASCII, and the one with the _cp
        // suffix; keep the two together when the text changes.
        m.add("Financiële instellingen"_cp, "Inschrijfgelden / namen \"dagboeken\"",
              [&app] { SYSc_be(app); });
        m.add("Word-instellingen (opmaak Wordbestanden)",
              "RTF-instellingen voor opmaak van de catalogus en andere overzichten", [&app] { RTFINSTELLING(app); });
        m.add("Overige showinstellingen",
              "Secretaris, verkoopprovisie etc., taal, toegestane tekens en klasse viertallen",
              [&app] { SYSc_bg(app); });
        // The closing item has no function to run, unlike the items above it.
        m.add("Einde", kBack);
        return m;
    }, unlocking());
}

void SYSc_ba(App& app) {
    runMenu(app, "Submenu", "Instellingen catalogus", [&app] {
        Menu m;
        m.add("Namen diergroepen en afkortingen", "Eigen (buitenlandse) benamingen aan de groepen geven",
              [&app] { SYSc_baa(app); });
        m.add("Namen bonden", "Eigen (buitenlandse) benamingen aan de bonden geven", [&app] { SYSc_bab(app); }, 7);
        m.add("Diergroepen koppelen aan bonden", "Per diergroep aangeven bij welke bond zij horen",
              [&app] { SYSc_bac(app); });
        m.add("Einde", kBack);
        return m;
    }, unlocking());
}

// Shows the same title as SYSc_ba, so the heading alone does not tell a user which of the two
// menus is open.
void SYSc_bb(App& app) {
    runMenu(app, "Submenu", "Instellingen catalogus", [&app] {
        Menu m;
        m.add("Volgorde van de diergroepen in de catalogus",
              "Wijzigen van de volgorde van de diergroepen in het catalogusbestand", [&app] { SYSc_bba(app); });
        m.add("Merken afdrukken in de catalogus etc.",
              "Per diergroep (!) voor de catalogus, keurlijsten en beoordelingskaarten", [&app] { SYSc_bbc(app); },
              18);
        m.add("Einde", kBack);
        // Members of the layout that are not named here keep their defaults. The named ones must
        // stay in the order in which MenuLayout declares them, or this does not compile.
        return m;
    }, unlocking({.col = 5, .width = 60}));
}

void SYSc_bc(App& app) {
    runMenu(app, "Submenu", "Instellingen punten", [&app] {
        Menu m;
        m.add("Per diergroep het gebruik van punten, predikaat etc. aangeven",
              "Ook voor het gebruik van halve punten en extra ruimte voor koppels in 1 nummer",
              [&app] { SYSc_bca(app); });
        // Depends on the item above: SYSc_bcb lets the user choose only groups whose aCatPunten
        // equals Session::ja, and returns with a message when there are none. A group must first
        // be set to use points before its table can be opened.
        m.add("Predikaat/puntentabellen per groep",
              "Omrekentabellen predikaat voor invoeren punten bij puntenkeuringen", [&app] { SYSc_bcb(app); }, 2);
        m.add("Opmaak punten/predikaat", "Volgorde punten/predikaat of predikaat/punten",
              [&app] { SYSc_bcc(app); });
        m.add("Einde", kBack);
        // The longest caption above, the one about points and predicate per group, has 61
        // characters against the width of 62 given below; look at that width when a caption grows.
        return m;
    }, unlocking({.col = 5, .width = 62}));
}

// Both items ask for the administrator password, but at different moments: sysc_bda after its form
// is filled in, SYSc_bdb before its form appears.
void SYSc_bd(App& app) {
    runMenu(app, "Submenu", "Instellingen ereprijzen", [&app] {
        Menu m;
        m.add("Soorten ereprijzen", "Eigen benamingen aan de soorten ereprijzen geven", [&app] { sysc_bda(app); });
        m.add("Overige instellingen voor ereprijzen",
              "Afkortingen bij ereprijzencode's / geldprijzen tijdens show uitbetalen", [&app] { SYSc_bdb(app); });
        m.add("Einde", kBack);
        return m;
    }, unlocking());
}

void SYSc_bg(App& app) {
    runMenu(app, "Submenu", "Instellingen show", [&app] {
        // A reference to the live settings, used only while the table is built. The captions that
        // show a current value take it at that moment, so a later change appears when the table is
        // built again.
        const ShowSettings& s = app.show;
        Menu m;
        m.add("Gegevens van de show, secretaris en incasso",
              "Naam, adres, telefoonnummer van de secretaris wijzigen, incassolimieten etc.",
              [&app] { SYSc_bga(app); });
        m.add("Systeem verkoopprovisie en kosten",
              "Provisie van koper/verkoper, afronding van verkoopprijzen en kosten kaart", [&app] { SYSc_bgb(app); });
        m.add("Niet-toegestane tekens in namen en adressen",
              "Opgeven van tekens die niet in namen en adressen mogen voorkomen", [&app] { SYSc_bgd(app); });
        // Trimmed so that padding does not show inside the brackets: a stored "3 " reads "(nu 3)",
        // and an empty setting reads "(nu )".
        m.add("Klasse voor viertallen bij EEshow konijnen (nu " + AllTrim(s.mm_ViertalInKlasse) + ")",
              "Opgeven klasse waarin de viertallen zitten", [&app] { SYSc_bge(app); }, 13);
        m.add("Klasse voor koppels watervogels (nu " + AllTrim(s.mm_KoppelInKlasse) + ")",
              "Opgeven klasse waarin de koppels watervogels zitten", [&app] { SYSc_bgi(app); });
        m.add("Markering collecties", "Default teken waarmee collecties moeten worden gemarkeerd",
              [&app] { SYSc_bgh(app); });
        // Only Session::ja shows as Ja; any other value, an empty one included, shows as Nee. The
        // std::string in front is needed because two plain literals cannot be joined with +.
        m.add(std::string("Gebruikt u Animal Office (nu ") + (s.mm_cAnimalOffice == Session::ja ? "Ja" : "Nee") + ")",
              "Opgeven of u het inschrijfsysteem Animal Office gebruikt.", [&app] { SYSc_bgc(app); }, 12);
        m.add("Kleurinstellingen", "Wijzigen kleurinstellingen", [&app] { SYSc_Bgf(app); });
        m.add("Oorspronkelijke kleurinstellingen herstellen", "Eigen aanpassingen in kleurinstellingen ongedaan maken",
              [&app] { SYSc_Bgg(app); });
        m.add("Einde", kBack);
        return m;
    }, unlocking());
}

}  // namespace zandor
