// Catalogue settings: the order of the animal groups in the catalogue, and the groups whose
// marks are printed in the catalogue and on the judging lists and cards.
#include <set>

#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/groups.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

namespace {

const std::string kCatalogueSubtitle = "Instellingen catalogus";

// The typed order numbers are 01 to 18, each once. (Their total being 171 is not enough:
// 01, 01, 04 ... adds up as well and leaves two groups in one place.)
bool isCatalogueOrder(const Form& form) {
    std::set<int> places;
    for (int g = 1; g <= kAnimalGroups; ++g) {
        const int place = static_cast<int>(form.field(g).number());
        if (place < 1 || place > kAnimalGroups) return false;
        places.insert(place);
    }
    return static_cast<int>(places.size()) == kAnimalGroups;
}

// The mark text of fields first .. first + 17 (J: the group is marked).
std::string markText(const Form& form, int first) {
    std::string text = "X";
    for (int g = 1; g <= kAnimalGroups; ++g) {
        if (form.field(first + g - 1).trimmed() == Session::ja) text += groupCode(g) + ",";
    }
    return text;
}

}  // namespace

void SYSc_bba(App& app) {
    Screen& screen = app.con.screen();
    auto paintBackground = [&] {
        BEELDSCHERM(app, "Volgorde diergroepen", kCatalogueSubtitle);
        screen.say(3, 0, "Met deze menukeuze kunt u uw de");
        screen.say(4, 0, "volgorde van de diergroepen in");
        screen.say(5, 0, "de catalogus aanpassen. Gebruik");
        screen.say(6, 0, "hiervoor de cijfers 01 - 18.");
        screen.say(8, 0, "Deze volgorde wordt gebruikt bij:");
        screen.say(10, 0, "-  bladeren catalogus uitgezonderd");
        screen.say(11, 0, "   op volgorde van keurmeester");
        screen.say(13, 0, "-  afdrukken proefcatalogus en");
        screen.say(14, 0, "   de definitieve catalogus.");
        verticalLine(app, 40, 2, 21);
        for (int g = 1; g <= kAnimalGroups; ++g) {
            screen.say(g + 2, 45, PADRIGHT(app.show.aDiergroep[g - 1], 23, '.') + ":");
        }
        statusLine(app, Session::cTekstPagedown);
    };
    paintBackground();
    if (!adminGate(app, kWrongPasswordA)) return;

    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) { paintBackground(); };
    for (int g = 1; g <= kAnimalGroups; ++g) {
        form.add(g + 2, 72, app.show.aDiergroepVolgordeCat[g - 1], "@K 99",
                 [](Field& f) { return Len(AllTrim(f.text())) > 1; });
    }

    while (form.read()) {
        if (!isCatalogueOrder(form)) {
            MEDEDELING(app, Comes::sometimes, "Een of meerdere diergroepen dubbel vermeld?");  // a refusal
            continue;
        }
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Is deze volgorde juist", 2)) continue;  // follows his PgDn
        const bool saved = storeShowSettings(app, [&](ShowSettings& s) {
            for (int g = 1; g <= kAnimalGroups; ++g) {
                s.aDiergroepVolgordeCat[g - 1] = REPLLEFT(JUSTRIGHT(form.field(g).trimmed()), '0');
            }
        }, "Gegevens zijn niet bewaard.");
        if (!saved) continue;  // the user was told why: the form again, with the values as typed
        // The catalogue's indexes hold the order: they are rebuilt at once.
        if (!HERINDEXEREN(app, 2)) {
            MEDEDELING(app, Comes::sometimes,
                       "U MOET(!) het catalogusbestand indexeren. Doe dit nu alsnog met "
                       "Systeembeheer/HerIndexereneren. Andere gebruikers MOETEN terug naar het opstartmenu!",
                       "Belangrijk");  // a fault
        }
        DBCLOSEALL(app);
        return;
    }
}

void SYSc_bbc(App& app) {
    Screen& screen = app.con.screen();
    BEELDSCHERM(app, "Merken afdrukken", kCatalogueSubtitle);
    screen.say(3, 2, "Met deze menukeuze kunt u aangeven bij welke diergroepen in de catalogus");
    screen.say(4, 2, "en op de beoordelingskaart/keurlijst de merken moeten worden afgedrukt.");
    screen.say(5, 2, "Dit is o.a. voor afwijkende shows met internationale klassen etc.");
    screen.say(7, 2, "De standaardinstelling is dat de merken alleen bij groep 01 en 02");
    screen.say(8, 2, "(konijnen) in de catalogus en overige lijsten worden afgedrukt.");
    if (!adminGate(app, kWrongPasswordA)) return;
    MEDEDELING(app, Comes::everyTime, "Info gelezen?");  // the menu choice always shows it

    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        BEELDSCHERM(app, "Merken afdrukken", kCatalogueSubtitle);
        // The group's own name whole (27 characters, as its screen takes it), the headings over two rows.
        screen.say(2, 34, "Merk in");
        screen.say(2, 50, "Merk op keurlijst/");
        screen.say(3, 0, "Groep Uw benaming");
        screen.say(3, 34, "catalogus");
        screen.say(3, 50, "beoord.kaart");
        for (int g = 1; g <= kAnimalGroups; ++g) {
            screen.say(g + 3, 1, groupCode(g));
            screen.say(g + 3, 6, PADRIGHT(app.show.aDiergroep[g - 1], 27));
        }
        statusLine(app, Session::cTekstPagedown);
    };
    const GroupList inCatalogue = GroupList::parseMarks(app.show.mm_MerkInCatalogus);
    const GroupList onLists = GroupList::parseMarks(app.show.mm_MerkAfdrukkenOverig);
    for (int g = 1; g <= kAnimalGroups; ++g) {
        form.add(g + 3, 34, inCatalogue.contains(g) ? Session::ja : Session::nee, "!", oneOf("JN"));
    }
    for (int g = 1; g <= kAnimalGroups; ++g) {
        form.add(g + 3, 50, onLists.contains(g) ? Session::ja : Session::nee, "!", oneOf("JN"));
    }

    while (form.read()) {
        // Follows his PgDn.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Juiste diergroepen op Ja of Nee gezet", 2)) continue;
        if (storeShowSettings(app, [&](ShowSettings& s) {
            s.mm_MerkInCatalogus = markText(form, 1);
            s.mm_MerkAfdrukkenOverig = markText(form, kAnimalGroups + 1);
        }, "De gegevens zijn niet bewaard.")) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

}  // namespace zandor
