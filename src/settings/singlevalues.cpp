// Single-value show settings: the Animal Office switch, the characters not allowed in names
// and addresses, the class of the groups of four, the collection mark and the class of the
// pairs of waterfowl. Each screen reads one field.
#include <functional>
#include <vector>

#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "settings/groups.hpp"
#include "settings/settings.hpp"

namespace zandor {

using namespace settings;

namespace {

const std::string kShowSubtitle = "Instellingen show";

struct HelpLine {
    int row;
    int col;
    std::string text;
    int colour = 1;
};

// One single-value screen: its texts, its field and what it stores.
struct OneValueScreen {
    std::string title;
    std::vector<HelpLine> help;
    bool line = false;  // the vertical line at column 40
    int hintCol = 0;
    int promptRow = 0;
    int promptCol = 0;
    std::string prompt;
    std::string initial;
    std::string picture;
    Check valid;
    int answerDefault = 2;
    std::function<bool()> open;                          // after the gate; false ends the screen
    std::function<void(const std::string&)> showLookUp;  // before the field is read
    std::function<bool(const std::string&)> accept;      // after the read; false reads again
    std::function<void(ShowSettings&, const std::string&)> store;
    bool closeTables = false;
};

void paint(App& app, const OneValueScreen& def) {
    BEELDSCHERM(app, def.title, kShowSubtitle);
    for (const HelpLine& h : def.help) sayInColour(app, h.colour, h.row, h.col, h.text);
    if (def.line) verticalLine(app, 40, 2, 21);
    statusLine(app, Session::cTekstPagedown, def.hintCol);
}

void runOneValue(App& app, const OneValueScreen& def) {
    paint(app, def);
    if (!adminGate(app, kWrongPasswordA)) return;
    if (def.open && !def.open()) return;

    Form form(app.con);
    useScreenColours(app, form);
    // The field begins one column after its prompt.
    Field& value = form.add(def.promptRow, def.promptCol + static_cast<int>(def.prompt.size()) + 1, def.initial,
                            def.picture, def.valid);
    for (;;) {
        if (def.showLookUp) def.showLookUp(value.trimmed());
        app.con.screen().say(def.promptRow, def.promptCol, def.prompt);
        form.paintValues();
        if (!form.readFields(1, 1)) break;
        const std::string typed = value.text();
        if (def.accept && !def.accept(typed)) continue;
        if (!confirmed(app, Comes::everyTime, "Is deze keuze juist", def.answerDefault)) continue;
        if (storeShowSettings(app, [&](ShowSettings& s) { def.store(s, typed); })) break;
        // not saved (the user was told why): the question again, with the value as typed
    }
    if (def.closeTables) DBCLOSEALL(app);
}

// A class number as the class codes hold it: right-justified in two characters.
std::string classNumber(const std::string& typed) { return JUSTRIGHT(PADRIGHT(AllTrim(typed), 2)); }

// The class table of the show in work area 5 under the alias "KLAS", its first index only.
bool openClasses(App& app) { return useShowTable(app, 5, false, 3, 1, "KLAS"); }

// The class `group` + class number (right-justified in two); when it exists its description
// is shown at the given place in colour 4. True when it exists. An index entry that names
// another class, or none the file holds, is told as the damage it is (in a check, as its
// refusal), and nothing is shown.
bool lookUpClass(App& app, const std::string& group, const std::string& number, int row, int col) {
    WorkArea& klas = app.db.area("KLAS");
    const Result<bool> found = klas.trySeek(group + classNumber(number));
    tellDamageMet(app, klas, found.status());
    if (!found.ok() || !found.value()) return false;
    sayInColour(app, 4, row, col, klas.text("KLAS"));
    return true;
}

// The forbidden characters as stored: every character typed except commas (the separator of
// lists) and blanks (names and addresses need them).
std::string forbiddenCharacters(const std::string& typed) { return CHARREM(", ", typed); }

}  // namespace

void SYSc_bgc(App& app) {
    OneValueScreen def;
    def.title = "Animal Office";
    def.help = {{3, 5, "Hier kunt u opgeven of u Animal Office gebruikt."},
                {4, 5, "Bij Ja wordt bij de dwerghoenders niet de kleuren van de grote"},
                {5, 5, "hoenders maar die van de dwerghoenders zelf gebruikt."},
                {6, 5, "Animal Ofice heeft namelijk aparte kleurbestanden."}};
    def.hintCol = 5;
    def.promptRow = 14;
    def.promptCol = 5;
    def.prompt = "Gebruikt u bij deze show Animal Office (j/n): ";
    def.initial = PADRIGHT(app.show.mm_cAnimalOffice, 1);
    def.picture = "!";
    def.valid = oneOf("JN");
    def.answerDefault = 2;
    // The store rebuilds aDiergroepKleurCd from the switch when it saves.
    def.store = [](ShowSettings& s, const std::string& typed) { s.mm_cAnimalOffice = AllTrim(typed); };
    runOneValue(app, def);
}

void SYSc_bgd(App& app) {
    OneValueScreen def;
    def.title = "Niet-toegestane tekens";
    const char* lines[] = {
        "De naam moet in een specifieke volgorde worden ingebracht. Voor nog",
        "meer uniformiteit en vooral netheid kunnen bepaalde tekens worden",
        "geblokkeerd.",
        "De een gebruikt wel punten, de ander een \"/\" en weer anderen niets",
        "Bij invoer door meerdere mensen krijgt u, wanneer U niet oppast een",
        "ratjetoe!",
        "Hier kunt u de tekens opgeven die NIET in namen en adressen mogen",
        "voorkomen. Bij het bewaren van de gegevens worden deze tekens er dan",
        "uitgehaald.",
    };
    int row = 3;
    for (const char* line : lines) def.help.push_back({row++, 5, line});
    def.promptRow = 14;
    def.promptCol = 5;
    def.prompt = "Niet-toegestane tekens: ";
    def.initial = PADRIGHT(app.show.mm_NietToegestaneTekens, 20);
    def.picture = std::string(20, 'X');
    def.answerDefault = 2;
    def.accept = [&app](const std::string& typed) {
        if (!forbiddenCharacters(typed).empty()) return true;
        MEDEDELING(app, Comes::sometimes, "Vul minimaal 1 teken in. Bijvoorbeeld: ~ of $",
                   "Veld mag niet leeg zijn");  // a refusal
        return false;
    };
    def.store = [](ShowSettings& s, const std::string& typed) { s.mm_NietToegestaneTekens = forbiddenCharacters(typed); };
    runOneValue(app, def);
}

void SYSc_bge(App& app) {
    OneValueScreen def;
    def.title = "Klasse viertallen";
    def.help = {{4, 0, "Hier kan de klasse worden opgegeven"},
                {5, 0, "die wordt gebruikt voor de viertallen"},
                {6, 0, "van een rasgebonden Europashow."}};
    def.line = true;
    def.promptRow = 6;
    def.promptCol = 42;
    def.prompt = "Klasse voor de viertallen: ";
    def.initial = PADRIGHT(AllTrim(app.show.mm_ViertalInKlasse), 2);
    def.picture = "@K 99";
    def.valid = {[&app](Field& f) {
        app.con.screen().say(9, 42, Space(20));
        if (tableIsEmpty(app, kKlasArea)) return f.refuse(emptyTableText("klassen", whereCodesAreAdded(kKlasArea)));
        return lookUpClass(app, "02", f.text(), 9, 42);
    }, "een bestaande klasse van diergroep 02"};
    def.valid.onEveryLeave();  // shows the class's name
    def.answerDefault = 1;
    def.open = [&app] { return openClasses(app); };
    def.showLookUp = [&app](const std::string& typed) {
        Screen& screen = app.con.screen();
        screen.say(8, 42, "Omschrijving van de klasse:");
        screen.say(9, 42, Space(20));
        lookUpClass(app, "02", typed, 9, 42);
    };
    def.store = [](ShowSettings& s, const std::string& typed) { s.mm_ViertalInKlasse = classNumber(typed); };
    def.closeTables = true;
    runOneValue(app, def);
}

void SYSc_bgh(App& app) {
    OneValueScreen def;
    def.title = "Markering collecties";
    def.help = {{4, 0, "Hier kan de waarde voor de markering,"},
                {5, 0, "die wordt gebruikt voor de collecties,"},
                {6, 0, "worden opgegeven."}};
    def.line = true;
    def.promptRow = 4;
    def.promptCol = 42;
    def.prompt = "Markering collecties met: ";
    def.initial = PADRIGHT(app.show.mm_cCollectieMarkering, 1);
    def.picture = "X";
    def.valid = notEmpty();
    def.answerDefault = 1;
    def.store = [](ShowSettings& s, const std::string& typed) { s.mm_cCollectieMarkering = Left(typed, 1); };
    runOneValue(app, def);
}

void SYSc_bgi(App& app) {
    OneValueScreen def;
    def.title = "Klasse koppels";
    def.help = {{4, 0, "Hier kan de klasse worden opgegeven"},
                {5, 0, "die wordt gebruikt voor de koppels."},
                {9, 0, "Let op: dit komt alleen voor bij", 4},
                {10, 0, "gedomesticeerde en oorspronkelijke", 4},
                {11, 0, "watervogels en MOET bij beiden", 4},
                {12, 0, "gelijk zijn.", 4}};
    def.line = true;
    def.promptRow = 6;
    def.promptCol = 42;
    def.prompt = "Klasse voor de koppels: ";
    def.initial = PADRIGHT(AllTrim(app.show.mm_KoppelInKlasse), 2);
    def.picture = "@K 99";
    def.valid = notEmpty();
    def.answerDefault = 1;
    def.open = [&app] { return openClasses(app); };
    const auto showBoth = [&app](const std::string& typed) {
        app.con.screen().say(8, 42, "Omschrijving van de klasse:");
        sayInColour(app, 4, 9, 42, PADRIGHT("OW: Niet aanwezig", 37));
        sayInColour(app, 4, 10, 42, PADRIGHT("GW: Niet aanwezig", 37));
        lookUpClass(app, "11", typed, 9, 46);
        lookUpClass(app, "12", typed, 10, 46);
    };
    def.showLookUp = showBoth;
    def.accept = [showBoth](const std::string& typed) {
        showBoth(typed);
        return true;
    };
    def.store = [](ShowSettings& s, const std::string& typed) { s.mm_KoppelInKlasse = classNumber(typed); };
    def.closeTables = true;
    runOneValue(app, def);
}

}  // namespace zandor
