// Screen colours: the eleven colour strings that KLEUR selects by number, and putting back
// the colours the program is installed with.
#include <array>
#include <optional>

#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/groups.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

namespace {

const std::string kColoursSubtitle = "Universele instellingen";
const std::string kColoursNotSaved = "Instellingen zijn niet bewaard!";

const std::array<const char*, 15> aKleurInstelling = {
    "N    =    zwart",   "B    =    blauw",   "G    =    groen",       "BG   =    cyan",
    "R    =    rood",    "RB   =    magenta", "GR   =    bruin",       "W    =    wit",
    "N+   =    grijs",   "GR+  =    geel",    "X    =    blank",       "U    =    onderstreept",
    "I    =    omgekeerd", "+    =    intensief", "*    =    knipperen",
};

// The colour of the password field: its letters are meant to be invisible.
constexpr int kPasswordColour = 9;

// Why colour n cannot be used as typed; nothing when it can. Every pair must be one the
// console can read, at most five of them, and no pair may hide its text (the same
// foreground and background, or "X"), except in the password colour.
std::optional<std::string> colourFault(int n, const std::string& typed) {
    const std::string colour = AllTrim(typed);
    if (colour.empty()) return std::nullopt;  // leaves the colours as they are
    std::vector<std::string> pairs(1);
    for (char c : colour) {
        if (c == ',') pairs.emplace_back();
        else pairs.back() += c;
    }
    if (pairs.size() > 5) return "Een kleur bestaat uit hoogstens vijf kleurparen.";
    for (const std::string& pair : pairs) {
        if (AllTrim(pair).empty()) continue;
        Attr attr;
        if (!parseColorPair(pair, attr)) return "Kleurpaar \"" + AllTrim(pair) + "\" is geen geldige kleurcode.";
        if (n != kPasswordColour && (attr.hidden || attr.fg == attr.bg)) {
            return "Kleurpaar \"" + AllTrim(pair) + "\" heeft dezelfde voor- en achtergrond: de tekst is dan onleesbaar.";
        }
    }
    return std::nullopt;
}

void paintColourForm(App& app) {
    Screen& screen = app.con.screen();
    BEELDSCHERM(app, "Kleurinstellingen", kColoursSubtitle);
    for (int i = 1; i <= 15; ++i) {
        const std::string line = aKleurInstelling[i - 1];
        screen.say(i + 3, 0, line);
        if (i <= 11) {
            const std::string code = CHARREM(" ", Left(line, 4));
            const ColorSet before = screen.colors();
            screen.setColor(code + "/" + code);
            screen.say(i + 3, 8, "\xDB");
            screen.setColors(before);
        }
    }
    screen.box(2, 22, 21, 22, FrameSingle);
    screen.say(15, 22, "\xC3" + std::string(57, '\xC4'));
    screen.say(2, 0, "Verklaring codes");
    screen.say(3, 0, std::string(16, '\xC4'));
    screen.say(2, 35, "Kleurenscherm");
    screen.say(3, 35, std::string(16, '\xC4'));
    for (int n = 1; n <= 11; ++n) screen.say(n + 3, 24, "Kleur " + Str(n, 2) + ":");
    screen.say(16, 24, "Kleur 1  = standaard    Kleur 2  = zoek en menuvenster");
    screen.say(17, 24, "Kleur 3  = keuzeletters Kleur 4  = vet afdrukken invoer");
    screen.say(18, 24, "Kleur 5  = Ja/nee-vraag Kleur 6  = balk in menu");
    screen.say(19, 24, "Kleur 7  = \"Bezig met \" Kleur 8  = schermbalken");
    screen.say(20, 24, "Kleur 9  = Wachtwoord   Kleur 10 = bovenste regel scherm");
    screen.say(21, 24, "Kleur 11 = Attentie/foutvensters");
    statusLine(app, Session::cTekstPagedown);
}

}  // namespace

void SYSc_Bgf(App& app) {
    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) { paintColourForm(app); };
    for (int n = 1; n <= 11; ++n) {
        form.add(n + 3, 35, PADRIGHT(app.show.aKleur[n - 1], 20), "@! XXXXXXXXXXXXXXXXXXXX", [&app, n](Field& f) {
            const auto fault = colourFault(n, f.text());
            if (fault) MEDEDELING(app, Comes::sometimes, *fault, "Attentie");  // a refusal
            return !fault;
        });
    }
    app.con.keyboard().setInsertMode(false);

    while (form.read()) {
        // Follows his PgDn.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn de gewijzigde gegevens juist", 2)) continue;
        if (!adminGate(app, kWrongPasswordB)) return;
        if (storeShowSettings(app, [&](ShowSettings& s) {
            for (int n = 1; n <= 11; ++n) s.aKleur[n - 1] = form.field(n).trimmed();
        }, kColoursNotSaved)) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

void SYSc_Bgg(App& app) {
    Screen& screen = app.con.screen();
    BEELDSCHERM(app, "Kleuren herstellen", kColoursSubtitle);
    screen.say(3, 5, "De door u aangebrachte wijzigingen kunt u hier ongedaan maken.");
    screen.say(4, 5, "De kleurinstellingen zoals die waren bij de installatie van het ");
    screen.say(5, 5, "programma komen hiervoor weer in de plaats.");

    const std::string question = "Uw eigen kleurinstellingen verwijderen (j/n): ";
    Form form(app.con);
    useScreenColours(app, form);
    Field& answer = form.add(9, 3 + static_cast<int>(question.size()), Session::nee, "!", oneOf("JN"));
    for (;;) {
        KLEUR(app, 1);
        statusLine(app, Session::cTekstPagedown);
        screen.say(9, 3, question);
        form.paintValues();
        screen.setCursor(CursorShape::Normal);
        const bool read = form.readFields(1, 1);
        screen.setCursor(CursorShape::Off);
        if (!read || answer.trimmed() != Session::ja) return;
        if (ANTWOORDJANEE(app, Comes::everyTime, "Zijn de gewijzigde gegevens juist", 1)) break;  // follows his J
    }
    if (!adminGate(app, kWrongPasswordB)) return;
    // Nothing typed to keep: a failure is told, and the colours stay as they were.
    (void)storeShowSettings(app, [](ShowSettings& s) {  // told when it fails
        for (std::size_t n = 0; n < s.aKleur.size(); ++n) s.aKleur[n] = PADRIGHT(kDefaultKleur[n], 20);
    }, kColoursNotSaved);
}

}  // namespace zandor
