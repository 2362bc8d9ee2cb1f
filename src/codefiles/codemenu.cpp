// The menu "Codebestanden" and the selection form of the code tables to read.
#include <optional>

#include "codefiles/codefiles.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// The number of entries (or, with `judgesOnly`, of entries that name a judge) that are not
// marked as deleted; nothing when the entries could not be read (told).
std::optional<long> codeMenuCountEntries(App& app, bool judgesOnly) {
    if (!useShowTable(app, kCatArea, false, 5, 0)) return std::nullopt;
    WorkArea& cat = app.db.area(kCatArea);
    long count = 0;
    Status s = cat.goTop();
    while (s.ok() && !cat.eof()) {
        if (!judgesOnly || !Empty(cat.text("KEURMCD"))) ++count;
        if (judgesOnly && count > 0) break;
        s = cat.skip(1);
    }
    app.db.closeQuietly(kCatArea);  // only read: closing it writes nothing
    if (!s) {
        reportReadFailure(app, s);
        return std::nullopt;
    }
    return count;
}

// The version of the new code files at rows `row` and `row` + 1, column 5, highlighted.
void codeMenuShowVersion(App& app, int row) {
    const std::vector<std::string> lines = codeVersionLines(
        app, {kSubshowArea, kRasArea, kVarieteitArea, kKleurArea, kKlasArea, kSpcArea, kLandArea, kGroepArea});
    sayInColour(app, 4, row, 5, lines[0]);
    sayInColour(app, 4, row + 1, 5, lines[1]);
}

// One line of the selection form: the table's question and its importer.
struct CodeChoice {
    int row;
    std::string label;
    std::string initial;
};

const std::vector<CodeChoice>& codeChoices() {
    static const std::vector<CodeChoice> choices = {
        {7, "Inlezen nieuwe showgroepen", "N"},
        {8, "Inlezen nieuwe rassen", "J"},
        {9, "Inlezen nieuwe variëteiten"_cp, "J"},
        {10, "Inlezen nieuwe kleuren", "J"},
        {11, "Inlezen nieuwe klassen", "N"},
        {12, "Inlezen nieuwe speciaalclubs", "N"},
        {13, "Inlezen nieuwe landen", "N"},
        {14, "Inlezen nieuwe groepen voor puntenkeuring pelsdieren", "J"},
    };
    return choices;
}

}  // namespace

// The list of groups to skip: two-digit groups separated by commas ("13,14"); a list of more
// than two digits without a comma is refused, never read as several groups.
Check skipGroupsCheck() {
    return {[](Field& f) {
        const std::string typed = AllTrim(f.text());
        bool wellFormed = !typed.empty();
        std::size_t digits = 0;
        for (char c : typed) {
            if (c == ',') {
                digits = 0;
            } else if (IsDigit(c)) {
                wellFormed = wellFormed && ++digits <= 2;
            } else if (c != ' ') {
                wellFormed = false;
            }
        }
        return (wellFormed && !GroupList::parse(typed).empty()) ||
               f.refuse("diergroepen van 1 of 2 cijfers gescheiden door komma's, zoals 13,14");
    }};
}

void OHupdateSub(App& app) {
    BEELDSCHERM(app, "Bestanden", "Update");
    statusLine(app, Session::cTekstMoment);
    const std::optional<long> entries = codeMenuCountEntries(app, false);
    if (!entries) return;
    if (*entries > 0) {
        MEDEDELING(app, Comes::sometimes, "Er zijn inschrijvingen aangetroffen. U mag geen nieuw bestand inlezen!",
                   "Attentie");  // a refusal
        return;
    }
    if (!adminGate(app)) return;

    InputScreen screen(app, "Bestanden", "Update");
    screen.alsoPaint([&app] {
        sayInColour(app, 4, 2, 5, "Eerst een back-up maken!");
        sayInColour(app, 4, 3, 5, "Versie nieuwe bestanden:");
        codeMenuShowVersion(app, 4);
    });
    // The groups of the points card go with the breeds, when the code files hold them.
    const bool pointGroupsDelivered = FILEEXISTS(codeFilePath(app, kGroepArea));
    std::vector<Field*> fields;
    for (const CodeChoice& choice : codeChoices()) {
        screen.prompt(choice.row, 5, choice.label, 60);
        fields.push_back(&screen.field(choice.row, 68, choice.initial, "!", yesNo()));
    }
    if (!pointGroupsDelivered) fields[7]->value() = std::string("N");
    fields[7]->readOnlyWhen([pointGroupsDelivered] { return pointGroupsDelivered; });  // else nothing to read
    screen.explain(5, {{16, "De volgende diergroepen (zie F1) OVERSLAAN bij rassen,"},
                       {17, "variëteiten, kleuren en klassen:"_cp}});
    Field& skip = screen.field(18, 5, PADRIGHT("13,14,15,16,17,18", 53), "@K " + std::string(53, 'X'), skipGroupsCheck());
    screen.status(Session::cTekstPagedown);
    Form& form = screen.form();
    Field& breeds = *fields[1];
    Field& groups = *fields[7];
    // The breeds bring the groups along as the clerk answers them (passed unchanged, they
    // leave the groups as he typed them).
    if (pointGroupsDelivered) {
        breeds.bringsAlong([&](Field&) {
            groups.value() = breeds.text();
            form.paintValues();
        });
    }
    for (;;) {
        if (!screen.read()) return;
        // The show's own groups, those the code file does not hold, go for good: asked only when
        // the field "Inlezen nieuwe showgroepen" is J and the show has groups of its own.
        if (fields[0]->text() == "J") {
            const std::optional<std::vector<std::string>> ownGroups = ownCodes(app, kSubshowArea, "SUBSHOWCD");
            if (!ownGroups) continue;  // told; the form again
            if (!ownGroups->empty() &&
                !ANTWOORDJANEE(app, Comes::lastChance, "Wilt u uw eigen showgroepen verwijderen", 2)) {
                fields[0]->value() = std::string("N");
                MEDEDELING(app, Comes::everyTime,
                           "Uw eigen showgroepen blijven staan: de showgroepen worden niet ingelezen.");  // follows his N
                continue;
            }
        }
        if (pointGroupsDelivered && breeds.text() != groups.text()) {
            MEDEDELING(app, Comes::sometimes, "Rassen en groepen moeten beide of op ja of op nee staan!");  // a refusal
            continue;
        }
        if (fields[4]->text() == "J")
            MEDEDELING(app, Comes::sometimes,
                       "Wanneer u bij klassen een Ja invult, krijgt u de nieuwe klasse-indeling met jaarlingen e.d. "
                       "Wanneer u die niet gebruikt moet u bij klassen een Nee invullen!",
                       "Let op");  // a warning
        // Follows the key that closed the warning, or the PgDn, every time.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 2)) continue;
        // The countries and the groups of the points card are replaced whole: a code the show
        // added to them is gone.
        const bool replacedWhole = fields[6]->text() == "J" || fields[7]->text() == "J";
        if (replacedWhole && !sureToReplace(app)) continue;
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Heeft u al een back-up gemaakt", 2)) continue;  // follows his J
        break;
    }
    app.con.screen().clearRect(23, 0, 23, 79);

    const GroupList skipped = GroupList::parse(skip.text());
    using Importer = std::function<CodeImportOutcome(App&)>;
    const std::vector<std::pair<std::string, Importer>> importers = {
        {"Bezig met inlezen showgroepen", OHUpdateSubshow},
        {"Bezig met inlezen rassen", [&skipped](App& a) { return OHUpdateRas(a, skipped); }},
        {"Bezig met inlezen variëteiten"_cp, [&skipped](App& a) { return OHUpdateVarieteit(a, skipped); }},
        {"Bezig met inlezen kleuren", [&skipped](App& a) { return OHUpdateKleur(a, skipped); }},
        {"Bezig met inlezen klassen", [&skipped](App& a) { return OHUpdateKlasse(a, skipped); }},
        {"Bezig met inlezen verenigingen", OHUpdateVereniging},
        {"Bezig met inlezen landen", OHUpdateLand},
        {"Bezig met inlezen groepen voor de puntenkeuring", OHUpdatePuntenGroep},
    };
    // The step at work is the run's line: a box a step shows (a code file missing, a table
    // in use or damaged) tells what the run did, as its last one does.
    RunLines lines(app);
    std::string report;
    for (std::size_t i = 0; i < importers.size(); ++i) {
        if (fields[i]->text() != "J") continue;
        lines.line(importers[i].first, 23);
        const CodeImportOutcome outcome = importers[i].second(app);
        if (outcome.done) app.con.screen().say(codeChoices()[i].row, 71, "Verwerkt");
        const std::string line = outcome.done ? notTakenText(outcome) : outcome.failure;
        if (!line.empty()) report += Session::cLineFeed + line;
    }
    closeRun(app);  // the box after it tells what the run did
    // Ends the import he started; a warning when a table was not read.
    MEDEDELING(app, report.empty() ? MessageComes(Comes::everyTime) : MessageComes(Comes::sometimes),
               report.empty() ? std::string("Klaar") : "Klaar, maar niet alles is ingelezen:" + report);
}

void OHupdate(App& app) {
    int choice = 1;
    for (;;) {
        Menu menu;
        menu.add("Inlezen nieuwe codebestanden rassen etc.",
                 "Showgroep, ras, variëteit, kleur, klasse, vereniging, land en 7pos groep"_cp);
        menu.add("Controlelijst rassen met foute groepcode", "Staan er geen verdwenen codes in het rassenbestand?");
        menu.add("Inlezen nieuwe codebestand keurmeesters", "Nieuwe bestanden inlezen van keurmeesters");
        menu.add("Inlezen nieuwe codebestand almanak (EP basis)", "Nieuwe bestanden inlezen van EP basisbestand");
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Codebestanden", "Update", true);
        if (!codeFolderPresent(app)) {
            MEDEDELING(app, Comes::sometimes, "Map DATA niet aanwezig en dus ook niet de bestanden!",
                       "Attentie");  // nothing found
            return;
        }
        // Without an address of the maker's web site the hint names none.
        const std::string site = AllTrim(app.show.mm_cWebsiteZandor);
        sayInColour(app, 8, 20, 0,
                    CENTREER(site.empty() ? std::string("Heeft u al de meest recente versie van Zandor gedownload?")
                                          : "Heeft u al de meest recente versie van Zandor gedownload van " + site + "?",
                             80));
        KLEUR(app, 1);
        GETMENU(app, menu, choice);
        if (choice < 1 || choice >= menu.size() || closeRequested(app)) return;
        switch (choice) {
            case 1: OHupdateSub(app); break;
            case 2: OhUpdateLijst(app); break;
            case 3: OHUpdateKeurmeester(app); break;
            default: OHUpdateAlmanak(app); break;
        }
        DBCLOSEALL(app);
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
