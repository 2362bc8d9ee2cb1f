// Predicate conversion tables: per animal group judged with points, the lowest points of each
// predicate, from the best predicate down.
#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/groups.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

namespace {

const std::string kPointsSubtitle = "Instellingen punten";

// The standard predicate of each row, six rows in the Netherlands, seven in Belgium.
std::vector<std::string> standardPredicates(const App& app) {
    if (predicateRows(app) == 7) return {"U", "F", "ZG", "G", "VG", "V", "O"};
    return {"U", "F", "ZG", "G", "V", "O"};
}

// The minimums must fall (or stay equal) from row to row: score entry takes the first row
// whose minimum the points reach, so a row with a higher minimum than the row above it
// could never be given.
bool minimumsFall(const Form& form, int rows) {
    for (int r = 2; r <= rows; ++r) {
        if (form.field(2 * r - 1).number() > form.field(2 * r - 3).number()) return false;
    }
    return true;
}

}  // namespace

void SYSc_bcb(App& app) {
    Screen& screen = app.con.screen();
    int choice = 1;
    for (;;) {
        std::vector<std::string> lines;
        std::vector<bool> selectable;
        int withPoints = 0;
        for (int g = 1; g <= kAnimalGroups; ++g) {
            const bool points = app.show.aCatPunten[g - 1] == Session::ja;
            lines.push_back(PADRIGHT(std::to_string(g), 3) + "\xB3 " + AllTrim(app.show.aDiergroep[g - 1]) +
                            (points ? "" : " (n.v.t.)"));
            selectable.push_back(points);
            if (points) ++withPoints;
        }
        lines.push_back("0  \xB3 Einde");
        selectable.push_back(true);

        BEELDSCHERM(app, "Puntenindeling", kPointsSubtitle, true);
        if (withPoints == 0) {
            MEDEDELING(app, Comes::sometimes, "Geen groepen met punten beschikbaar.");  // nothing found
            return;
        }
        // The box is as wide as the key hint under the list.
        screen.box(2, 19, 21, 78, Session::cFrames);
        screen.say(19, 20, std::string(58, '\xC4'));
        screen.say(20, 20, "Enter = Selecteren  Esc = Afbreken   Gebruik cursortoetsen");
        app.con.keyboard().clearTypeAhead();
        choice = ACHOICE(app.con, 3, 20, 18, 70, lines, selectable, BrowseInAchoice, choice);
        if (choice == 0 || choice == kAnimalGroups + 1) return;
        SYSc_bcb_sub(app, choice);
    }
}

void SYSc_bcb_sub(App& app, int group) {
    if (group < 1 || group > kAnimalGroups) return;
    Screen& screen = app.con.screen();
    const auto g = static_cast<std::size_t>(group - 1);
    const int rows = predicateRows(app);
    const std::vector<std::string> standard = standardPredicates(app);
    const std::string heading = "(" + std::to_string(group) + ") " + AllTrim(GROEP(app, groupCode(group), 3));

    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&](int) {
        BEELDSCHERM(app, "Puntenschema", kPointsSubtitle);
        screen.say(2, 2, "Dit is voor de gebruiken punten in de catalogus. I.p.v. het predikaat");
        screen.say(3, 2, "voert u de punten in het programma in. Dit wordt dan omgerekend tot");
        screen.say(4, 2, "een letterpredikaat. ");
        screen.say(5, 2, "Andere \"predikaten\" zoals DIS/NE etc. worden op normale wijze behandeld.");
        screen.say(8, 2, heading);
        screen.say(9, 2, std::string(heading.size(), '-'));
        screen.say(8, 35, "Punten  Predikaat");
        screen.say(9, 35, "------  ---------");
        for (int r = 1; r <= rows; ++r) {
            const std::string label = "Predikaat \"" + standard[r - 1] + "\" minimaal";
            screen.say(10 + r, 2, PADRIGHT(label, 27, '.') + ":");
        }
        statusLine(app, Session::cTekstPagedown);
    };
    // The predicates of the European rabbits (group 02) keep their case.
    const std::string letterPicture = group == 2 ? "@K AA" : "@K! AA";
    for (int r = 1; r <= rows; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        form.add(10 + r, 35, app.show.aDiergroepPuntenPred[g][i], "@K 99.9");
        form.add(10 + r, 43, PADRIGHT(app.show.aDiergroepLetterPred[g][i], 2), letterPicture);
    }

    while (form.read()) {
        if (!minimumsFall(form, rows)) {
            MEDEDELING(app, Comes::sometimes,
                       "De minimale punten moeten van boven naar beneden aflopen (of gelijk blijven).",
                       "Attentie");  // a refusal
            continue;
        }
        if (!adminGate(app, kWrongPasswordA)) return;
        if (form.field(2 * rows - 1).number() > 0) {
            MEDEDELING(app, Comes::sometimes,
                       "Punten bij predicaat O wel goed ingevuld? Normaal is dit 0.");  // a warning
        }
        // Follows his PgDn (or the password), or the key that closed the warning, every time.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze nieuwe instellingen juist", 2)) continue;
        if (storeShowSettings(app, [&](ShowSettings& s) {
            for (int r = 1; r <= rows; ++r) {
                const auto i = static_cast<std::size_t>(r - 1);
                s.aDiergroepPuntenPred[g][i] = Round(form.field(2 * r - 1).number(), 1);
                s.aDiergroepLetterPred[g][i] = form.field(2 * r).trimmed();
            }
        })) return;
        // not saved (the user was told why): the form again, with the values as typed
    }
}

}  // namespace zandor
