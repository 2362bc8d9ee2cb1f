// The menu "Vervangen coderingen" and its two forms: a new breed code for every entry of one
// breed, or a new colour code for the entries of one breed with one colour.
#include <string>
#include <vector>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/entries/codereplace.hpp"
#include "show/entries/entries.hpp"
#include "show/tables/showtables.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr int kReplaceValueCol = 75;
constexpr int kReplaceNameCol = 48;
const std::string kNotAllowed = "U bent niet bevoegd! Aleen gebruiker 9 (beheerder) is bevoegd.";
const std::string kQuestionLast = "Voor de laatste maal: zeker weten";

// A field check that says what the field accepts when it refuses.
Validator explained(App& app, std::string accepts, std::function<bool(const std::string&)> test) {
    return [&app, accepts = std::move(accepts), test = std::move(test)](Field& f) {
        if (test(f.text())) return true;
        MEDEDELING(app, Comes::sometimes, accepts, "Attentie");  // a refusal
        return false;
    };
}

// A label at column 42, filled with dots to 31 characters, with "Naam:" on the row below.
void labelWithName(Form& form, int row, const std::string& text) {
    form.label(row, 42, text, 31);
    form.text(row + 1, 42, "Naam:");
}

// The fields both forms begin with: the show group and the animal group, with the rows where
// their names are shown.
struct CommonFields {
    Field& showGroup;
    Field& animalGroup;
};

CommonFields addGroupFields(App& app, Form& form, int showRow, int groupRow, int groupNameRow, int groupNameCol) {
    labelWithName(form, showRow, "Showgroep (leeg = alles)");
    Field& showGroup = form.add(showRow, kReplaceValueCol, std::string("  "), "@K 99",
                                   explained(app, "Laat de showgroep leeg (alle showgroepen) of geef een bestaande showgroep.",
                                             [&app, showRow](const std::string& v) {
                                                 return Empty(v) || ZOEKINDBF(app, kSubshowArea, 2, showGroupCode(v), kCodeOrder,
                                                                              showRow + 1, kReplaceNameCol, 4, 30);
                                             }));
    form.label(groupRow, 42, "Diergroep", 31);
    Field& animalGroup = form.add(groupRow, kReplaceValueCol, app.user.m_DefaultDierGroep, "@K 99", {});
    animalGroup.validator([&app, groupNameRow, groupNameCol](Field& f) {
        f.value() = animalGroupCode(f.text());  // "1" is group "01"
        if (ZOEKINARRAY(app, "aDiergroep", f.text(), groupNameRow, groupNameCol, 4)) return true;
        MEDEDELING(app, Comes::sometimes, "Geef een diergroep van 01 tot en met 18.", "Attentie");  // a refusal
        return false;
    });
    animalGroup.checkOnEveryLeave();  // shows the group's name
    form.onSearch(form.numberOf(showGroup), [&app, &showGroup](SearchBy order) {
        std::string code = showGroup.trimmed();
        if (ZOEKOPINDBF(app, kSubshowArea, "", order, code)) showGroup.value() = code;
    });
    form.onSearch(form.numberOf(animalGroup), [&app, &animalGroup](SearchBy) {
        std::string code = animalGroup.trimmed();
        if (ZOEKOPINARRAY(app, "aDiergroep", "", "", code)) animalGroup.value() = code;
    });
    return {showGroup, animalGroup};
}

// A code of table `area` (RAS or KLEUR) under `group`: the check and the pick list;
// `alsoNeeded` is a further condition (the new code differs from the old one).
Field& addCodeField(App& app, Form& form, int row, const std::string& label, int area,
                 std::function<std::string()> group, std::function<bool(const std::string&)> alsoNeeded = {}) {
    labelWithName(form, row, label);
    const std::string what = area == kRasArea ? "een bestaand ras" : "een bestaande kleur";
    Field& n = form.add(row, kReplaceValueCol, std::string(4, ' '), "@K 9999",
                           explained(app, "Geef de code van " + what + " van deze diergroep" +
                                              (alsoNeeded ? ", anders dan de te vervangen code." : "."),
                                     [&app, row, area, group, alsoNeeded](const std::string& v) {
                                         return !Empty(v) && (!alsoNeeded || alsoNeeded(v)) &&
                                                ZOEKINDBF(app, area, 2, group() + codeNumber(v), kCodeOrder, row + 1, kReplaceNameCol, 4, 30);
                                     }));
    form.onSearch(form.numberOf(n), [&app, &n, area, group](SearchBy order) {
        std::string code = n.trimmed();
        const std::string g = group();
        const bool picked = area == kRasArea ? ZOEKOPINDBF(app, area, "", order, code, 3, Left(g, 2))
                                             : ZOEKOPINDBF(app, area, "", order, code, 0, g);
        if (picked) n.value() = JUSTLEFT(code);
    });
    return n;
}

void paintFrame(App& app, const std::string& subtitle, const std::vector<std::pair<int, std::string>>& explanation) {
    BEELDSCHERM(app, "Vervangen van coderingen", subtitle);
    Screen& screen = app.con.screen();
    for (const auto& [row, text] : explanation) screen.say(row, 0, text);
    for (int row = 2; row <= 21; ++row) screen.say(row, 40, "\xB3");
}

// The end both replacements share, once the user has said yes twice and is admitted.
void runReplacement(App& app, const CodeReplacement& what, const std::string& progress) {
    if (!administratorGate(app, Gate::Short, {kNotAllowed, "Fout wachtwoord. U bent niet bevoegd!", "Waarschuwing"}))
        return;
    RunLines lines(app);
    lines.banner(progress, 23);
    const Result<int> rewritten = replaceEntryCodes(app, what);
    lines.end();  // the run is over: its banner goes before the box that closes it
    if (!rewritten.ok()) {
        if (rewritten.status().code() == TableErrc::locked) return;  // the lock message was shown
        tellFault(app, rewritten.status(), Situation::doing("De codes zijn niet vervangen in " + DBFBESTANDNAAM(app, true, true, kCatArea) + "."));
        return;
    }
    closeRun(app);  // the box after it tells what the run did
    // Ends the run he started; a count of 0 warns that the run found nothing to change.
    MEDEDELING(app, rewritten.value() == 0 ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime),
               "Klaar! Aantal gewijzigde inschrijvingen: " + std::to_string(rewritten.value()));
}

// Reads the form until it is confirmed (true) or left with Esc.
bool readForm(App& app, Form& form) {
    form.hint(PADRIGHT(Session::cTekstZoek, 80));
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1); };
    return form.run();
}

bool noEntries(App& app) {
    if (app.db.area(kCatArea).lastRec() >= 1) return false;
    MEDEDELING(app, Comes::sometimes, "Er zijn geen inschrijvingen aanwezig!", "Attentie");  // nothing found
    return true;
}

void TTbia(App& app) {
    if (noEntries(app)) return;
    Form form(app.con);
    form.paintScreen = [&app](int) {
        paintFrame(app, "_Eén ras"_cp,
                   {{3, "In verband met de opstelling van"}, {4, "de kooien of om andere redenen"},
                    {5, "(speciaalclubbelangen) kan het"}, {6, "soms nodig zijn een ras te"},
                    {7, "verplaatsen. De nieuwe rascode"}, {8, "moet al in \"Codebestanden\" zijn"},
                    {9, "aangemaakt."}, {11, "Alle inschrijvingen in één ras"_cp}, {12, "worden verplaatst!"}});
    };
    const CommonFields common = addGroupFields(app, form, 6, 9, 10, 53);
    const auto group = [&animalGroup = common.animalGroup] { return animalGroupCode(animalGroup.trimmed()); };
    Field& oldBreed = addCodeField(app, form, 12, "Te vervangen code van het ras", kRasArea, group);
    Field& newBreed = addCodeField(app, form, 15, "Nieuwe code van het ras", kRasArea, group,
                                      [&oldBreed](const std::string& v) { return AllTrim(v) != oldBreed.trimmed(); });
    if (!readForm(app, form)) return;

    const CodeReplacement what{.showGroup = common.showGroup.trimmed(), .animalGroup = common.animalGroup.trimmed(),
                               .breed = oldBreed.trimmed(), .newBreed = newBreed.trimmed()};
    const std::string g = animalGroupCode(what.animalGroup);
    const std::string oldName = ZOEKVELDINDBF(app, kRasArea, 2, g + codeNumber(what.breed), kCodeOrder);
    const std::string newName = ZOEKVELDINDBF(app, kRasArea, 2, g + codeNumber(what.newBreed), kCodeOrder);
    // A warning, only when the two breeds are named differently.
    if (oldName != newName && !MEDEDELINGMETESC(app, Comes::sometimes, "Rasnamen wijken af!!!", "Wat doet u?")) return;
    // Follows the form's J, or the key that closed the warning, every time.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt u deze rascode vervangen", 2)) return;
    if (!ANTWOORDJANEE(app, Comes::lastChance, kQuestionLast, 2)) return;  // cannot be undone
    runReplacement(app, what, "*** Bezig met vervangen van rascode ***");
}

void TTbib(App& app) {
    if (noEntries(app)) return;
    Form form(app.con);
    form.paintScreen = [&app](int) {
        paintFrame(app, "Kleur van één ras"_cp,
                   {{3, "Het kan soms voorkomen (vooral bij"}, {4, "de sierduiven) dat er een systema-"},
                    {5, "tische fout is gemaakt bij het"}, {6, "coderen van kleuren. Bijvoorbeeld"},
                    {7, "i.v.m. verschillende officiële namen"_cp}, {8, "voor nagenoeg dezelfde kleur!"},
                    {10, "De kleurcode wordt slechts bij het"}, {11, "opgegeven ras vervangen!"}});
    };
    const CommonFields common = addGroupFields(app, form, 5, 7, 8, 48);
    const auto group = [&animalGroup = common.animalGroup] { return animalGroupCode(animalGroup.trimmed()); };
    const auto colourGroup = [&app, group] { return KLEURCODEGROEP(app, group()); };
    Field& breed = addCodeField(app, form, 9, "Code van het ras", kRasArea, group);
    Field& oldColour = addCodeField(app, form, 13, "Te vervangen code van de kleur", kKleurArea, colourGroup);
    Field& newColour = addCodeField(app, form, 16, "Code van de nieuwe kleur", kKleurArea, colourGroup,
                                       [&oldColour](const std::string& v) { return AllTrim(v) != oldColour.trimmed(); });
    if (!readForm(app, form)) return;

    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt U deze kleurcode vervangen", 2)) return;  // follows the form
    if (!ANTWOORDJANEE(app, Comes::lastChance, kQuestionLast, 2)) return;  // cannot be undone
    runReplacement(app, {.colour = true, .showGroup = common.showGroup.trimmed(),
                         .animalGroup = common.animalGroup.trimmed(), .breed = breed.trimmed(),
                         .colourOld = oldColour.trimmed(), .colourNew = newColour.trimmed()},
                   "*** Bezig met vervangen van kleurcode ***");
}

}  // namespace

void TTbi(App& app) {
    runMenu(app, "Vervangen coderingen", "", [&app] {
        Menu menu;
        menu.add("Rascode vervangen van een ras", "Alle inschrijvingen van één ras van nieuwe rascode voorzien"_cp,
                 [&app] { TTbia(app); });
        menu.add("Kleurcode bij één ras vervangen"_cp, "De kleurcode van de inschrijvingen bij één ras vervangen"_cp,
                 [&app] { TTbib(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
