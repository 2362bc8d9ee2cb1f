// Animal groups and federations: the names and abbreviations of the eighteen animal groups,
// the names of the two federations, and the federation of each group.
#include <array>

#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/groups.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

namespace {

// The fixed names of the groups, shown beside the names the show gives them.
const std::array<const char*, kAnimalGroups> kSystemNames = {
    "Konijnen",          "Kaninchen (EE)",    "Cavia's",
    "Kleine knaagdieren", "Sierduiven",        "Hoenders",
    "Dwerghoenders",      "Parkvogels",        "Kleine siervogels",
    "Oorspronkelijke duiven", "Oorspronkelijke watervogels", "Gedomesticeerde watervogels",
    "Serama's",           "Spiegel der fokkerij", "Leeg",
    "Leeg",               "Leeg",              "Leeg",
};

const std::string kNamesTitle = "Namen diergroepen";
const std::string kGroupsSubtitle = "Instellingen diergroep/bond";

}  // namespace

void SYSc_baa(App& app) {
    Screen& screen = app.con.screen();
    BEELDSCHERM(app, kNamesTitle, kGroupsSubtitle);
    MEDEDELING(app, Comes::everyTime,
               "Met deze menukeuze kunt u aan de diergroepen een eigen (buitenlandse) naam geven. Breng bij "
               "Nederlandse benamingen bij voorkeur geen veranderingen aan in de groepen 1 t/m 14!",
               "Info");  // the menu choice always shows it

    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        BEELDSCHERM(app, kNamesTitle, kGroupsSubtitle);
        screen.say(3, 0, "Groep Systeemnaam");
        screen.say(3, 35, "Uw benaming");
        screen.say(3, 65, "Afkorting");
        for (int g = 1; g <= kAnimalGroups; ++g) {
            screen.say(g + 3, 0, groupCode(g));
            screen.say(g + 3, 6, PADRIGHT(kSystemNames[g - 1], 27));
        }
        statusLine(app, Session::cTekstPagedown);
        screen.say(24, 0, PADRIGHT("02 Kaninchen (EE) en 07 dwerghoenders mogen niet verplaatst worden!", 80));
    };
    auto names = app.show.aDiergroep;  // as typed
    auto shortNames = app.show.aDiergroepAfkorting;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = PADRIGHT(names[i], 27);
        form.add(static_cast<int>(i) + 4, 35, &names[i], "@K !" + std::string(26, 'X'), notEmpty());
    }
    for (std::size_t i = 0; i < shortNames.size(); ++i) form.add(static_cast<int>(i) + 4, 65, &shortNames[i], "@K !X", notEmpty());

    while (form.read()) {
        if (!adminGate(app, kWrongPasswordA)) return;
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze nieuwe namen juist", 2)) continue;  // follows his PgDn
        if (storeShowSettings(app, [&](ShowSettings& s) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                s.aDiergroep[i] = AllTrim(names[i]);
                s.aDiergroepAfkorting[i] = AllTrim(shortNames[i]);
            }
        })) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

void SYSc_bab(App& app) {
    Screen& screen = app.con.screen();
    const bool belgian = app.session.cLandOrganisatie == "B";

    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        BEELDSCHERM(app, "Namen bonden etc.", kGroupsSubtitle);
        screen.say(5, 0, "Code Gereserveerd voor   Naam bond (sectie)       Afkorting van de bondsnaam");
        screen.say(6, 0, Session::cStreep);
        screen.say(7, 5, belgian ? "1    Bond 1 (VIVFN)" : "1    KLN");
        screen.say(8, 5, belgian ? "2    Bond 2" : "2    NBS");
        statusLine(app, Session::cTekstPagedown);
    };
    const std::string namePicture = "@K !" + std::string(22, 'X');
    const std::string shortPicture = "@K !" + std::string(8, 'X');
    auto federations = app.show.aBond;  // as typed
    form.add(7, 25, &federations[0].naam, namePicture, notEmpty());
    form.add(8, 25, &federations[1].naam, namePicture, notEmpty());
    form.add(7, 50, &federations[0].afkorting, shortPicture, notEmpty());
    form.add(8, 50, &federations[1].afkorting, shortPicture, notEmpty());

    while (form.read()) {
        if (!adminGate(app, kWrongPasswordA)) return;
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze nieuwe namen juist", 2)) continue;  // follows his PgDn
        if (storeShowSettings(app, [&](ShowSettings& s) {
            for (std::size_t n = 0; n < 2; ++n) {
                s.aBond[n].naam = AllTrim(federations[n].naam);
                s.aBond[n].afkorting = AllTrim(federations[n].afkorting);
            }
        })) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

namespace {

// The name of the federation typed in each field, beside it; blank where none is typed.
void showFederationNames(App& app, Form& form) {
    for (int g = 1; g <= kAnimalGroups; ++g) {
        const std::string code = form.field(g).trimmed();
        const std::string name = code == "1" || code == "2" ? BOND(app, code) : std::string();
        sayInColour(app, 4, g + 3, 46, PADRIGHT(name, 33));
    }
}

// The pick list of the two federations (F4 and F6): the chosen code goes into field n.
void SYSc_bacZoek(App& app, Field& field) {
    Screen& screen = app.con.screen();
    const SavedRegion saved = screen.save(9, 44, 14, 79);
    const ColorSet before = screen.colors();
    screen.setColor(app.show.aKleur[1]);
    screen.clearRect(9, 44, 14, 79);
    screen.box(9, 44, 14, 79, FrameDouble);
    std::vector<std::string> lines;
    for (int code = 1; code <= 2; ++code) {
        lines.push_back(PADRIGHT(std::to_string(code) + "  " + app.show.aBond[code - 1].naam, 32));
    }
    const std::string current = field.trimmed();
    const int chosen = ACHOICE(app.con, 11, 46, 12, 77, lines, {}, BrowseInAchoice, current == "2" ? 2 : 1);
    screen.setColors(before);
    screen.restore(saved);
    if (chosen > 0) field.value() = std::to_string(chosen);
}

}  // namespace

void SYSc_bac(App& app) {
    Screen& screen = app.con.screen();
    auto paintBackground = [&] {
        BEELDSCHERM(app, kNamesTitle, kGroupsSubtitle);
        screen.say(3, 0, "Diergroep");
        screen.say(3, 12, "Uw benaming");
        screen.say(3, 42, "Bond");
        for (int g = 1; g <= kAnimalGroups; ++g) {
            screen.say(g + 3, 0, groupCode(g));
            screen.say(g + 3, 12, PADRIGHT(app.show.aDiergroep[g - 1], 27));
        }
    };
    paintBackground();
    if (!adminGate(app, kWrongPasswordB)) return;

    Form form(app.con);
    useScreenColours(app, form);
    for (int g = 1; g <= kAnimalGroups; ++g) {
        Field& federation = form.add(g + 3, 42, app.show.aDiergroepBond[g - 1], "9", oneOf("12"));
        form.onSearch(g, [&app, &federation](SearchBy) { SYSc_bacZoek(app, federation); });
    }
    form.paintScreen = [&](int) {
        paintBackground();
        statusLine(app, Session::cTekstZoekF4F6);
    };
    form.prepareField = [&](Field&) { showFederationNames(app, form); };

    while (form.read()) {
        showFederationNames(app, form);
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 2)) continue;  // follows his PgDn
        if (storeShowSettings(app, [&](ShowSettings& s) {
            for (int g = 1; g <= kAnimalGroups; ++g) s.aDiergroepBond[g - 1] = form.field(g).trimmed();
        })) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

}  // namespace zandor
