// Honour-prize settings: the show's own names and abbreviations of the eighteen kinds of
// honour prizes, and the two switches of the honour-prize lists and money prizes.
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

// Subtitle shared by both screens below, so that they show the same second heading.
const std::string kPrizesSubtitle = "Instellingen ereprijzen";

// The standard names of the kinds, shown beside the show's own names.
const std::array<const char*, kAnimalGroups> kStandardKinds = {
    "Hoofdereprijzen", "Ereprijzen",      "Rasprijzen",       "Bondsprijzen", "Keurmeestersprijzen",
    "Clubprijzen",     "Jeugdprijzen",    "Extra prijzen",    "Diverse prijzen", "KLN 400",
    "NBS R-prijs",     "Leeg",            "Leeg",             "Leeg",         "Predikaatprijzen",
    "Leeg",            "Leeg",            "Leeg",
};

}  // namespace

// Works on a copy of the names and writes it to the settings only after PgDn, the password and a
// confirmation, in that order. A refused password ends the screen and drops what was typed. A No
// at the confirmation, or a store that fails, goes back to the form with the typed values still in
// the copy.
void sysc_bda(App& app) {
    Screen& screen = app.con.screen();
    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        BEELDSCHERM(app, "Soorten ereprijzen", kPrizesSubtitle);
        // The paddings put the headings above the fields: 6 + 23 = 29 for the name and 29 + 27 =
        // 56 for the abbreviation, the columns passed to form.add below.
        screen.say(2, 0, "Code  " + PADRIGHT("Standaard benaming", 23) + PADRIGHT("Uw benaming", 27) + "Afkorting");
        screen.say(3, 0, Session::cStreep);
        for (int k = 1; k <= kAnimalGroups; ++k) {
            sayInColour(app, 4, k + 3, 0, Str(k, 2));
            // k counts from 1, the table from 0, and the list starts on row 4: kind 10 takes entry
            // 9, "KLN 400", on row 13.
            screen.say(k + 3, 6, kStandardKinds[k - 1]);
        }
        screen.clearRect(23, 0, 24, 79);
        screen.say(23, 0, Session::cTekstPagedown);
    };
    auto kinds = app.show.aEpSoort;  // as typed
    for (int k = 1; k <= kAnimalGroups; ++k) {
        // A reference, because the form gets the addresses of these two strings; kinds must stay
        // in place until the last read.
        NaamAfkorting& kind = kinds[static_cast<std::size_t>(k - 1)];
        form.add(k + 3, 29, &kind.naam, "@K !" + std::string(22, 'X'));
        form.add(k + 3, 56, &kind.afkorting, "@K! XXXXX");
    }

    while (form.read()) {
        if (!adminGate(app, kWrongPasswordA)) return;
        // Follows his PgDn.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn de gewijzigde gegevens juist", 2)) continue;
        const bool saved = storeShowSettings(app, [&](ShowSettings& s) {
            for (std::size_t k = 0; k < kinds.size(); ++k) {
                // Trimmed here, so that blanks around a typed name do not reach the settings.
                s.aEpSoort[k].naam = AllTrim(kinds[k].naam);
                s.aEpSoort[k].afkorting = AllTrim(kinds[k].afkorting);
            }
        });
        if (!saved) continue;  // the form again, with the values as typed
        DBCLOSEALL(app);
        return;
    }
}

void SYSc_bdb(App& app) {
    Screen& screen = app.con.screen();
    // Used twice: before the password question, so that the explanation is already on the screen,
    // and again whenever the form paints.
    auto paintBackground = [&] {
        BEELDSCHERM(app, "Overige instellingen EP", kPrizesSubtitle);
        screen.say(4, 0, "Het is mogelijk om in overzichten");
        screen.say(5, 0, "van ereprijzen voor de ereprijscode");
        screen.say(6, 0, "de afkorting van de diergroep (voor");
        screen.say(7, 0, "ereprijzen) te plaatsen.");
        screen.say(9, 0, "U kunt het uitbetalen van geldprijzen");
        screen.say(10, 0, "die door de organisatie worden");
        screen.say(11, 0, "uitgekeerd, tijdens de show blokkeren.");
        screen.say(13, 0, "U kunt deze prijzen dan na afLoop van");
        screen.say(14, 0, "de tentoonstelling via de bank");
        screen.say(15, 0, "uitbetalen.");
        verticalLine(app, 40, 2, 21);
    };
    paintBackground();
    // Asked before the form is built, so nothing can be typed without the password; sysc_bda asks
    // only after the typing.
    if (!adminGate(app, kWrongPasswordB)) return;

    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        paintBackground();
        screen.say(7, 42, "Afkorting voor de ereprijscode");
        screen.say(8, 42, PADRIGHT("plaatsen (j/n)", 25, '.') + ":");
        screen.say(10, 42, "Geldprijzen tijdens de tentoonstelling");
        screen.say(11, 42, PADRIGHT("per kas uitbetalen (j/n)", 25, '.') + ":");
        statusLine(app, Session::cTekstPagedown);
    };
    // Both references are read in the store below, so the first field must stay where it is when
    // the second is added.
    Field& abbreviate = form.add(8, 70, app.show.mm_EpAfkortingAan, "!", oneOf("JN"));
    Field& byCash = form.add(11, 70, app.show.mm_EpPerKasUitbetalen, "!", oneOf("JN"));

    while (form.read()) {
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Is dit juist ingevoerd", 2)) continue;  // follows his PgDn
        const bool saved = storeShowSettings(app, [&](ShowSettings& s) {
            s.mm_EpAfkortingAan = abbreviate.trimmed();
            s.mm_EpPerKasUitbetalen = byCash.trimmed();
        });
        if (saved) return;
    }
}

}  // namespace zandor
