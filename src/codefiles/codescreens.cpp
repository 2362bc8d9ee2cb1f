// The screens that read a new judges list and a new honour-prize base file.
#include <optional>

#include "codefiles/codefiles.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Whether a record not marked as deleted of show table n passes `counts`; nothing when the
// table could not be read (told).
std::optional<bool> codeScreenAnyRecord(App& app, int n, const std::function<bool(const WorkArea&)>& counts) {
    // Three results are possible: no value for a failed open or read, otherwise whether a match
    // exists. Callers must test for the missing value before using the answer.
    if (!useShowTable(app, n, false, 5, 0)) return std::nullopt;
    WorkArea& area = app.db.area(n);
    bool found = false;
    Status s = area.goTop();
    // Stops at the first match, and does not skip past it, so a read error further on cannot spoil
    // an answer already found.
    while (s.ok() && !area.eof() && !found) {
        found = counts(area);
        if (!found) s = area.skip(1);
    }
    app.db.closeQuietly(n);  // only read: closing it writes nothing
    if (!s) {
        reportReadFailure(app, s);
        return std::nullopt;
    }
    return found;
}

// What the screen reads (the code file of table n): where it lies, and its version.
void codeScreenInfo(App& app, const std::string& about, int n) {
    sayInColour(app, 1, 2, 5, about);
    const std::string in = "Het nieuwe bestand staat in de map ";
    // The text starts in column 5 and may take 74 positions, so it ends at column 78 at the
    // latest. The opening words take 35 of them, which leaves 39 for the path; a longer one is
    // shown by its end.
    sayInColour(app, 1, 3, 5, in + shownByItsEnd(app.folders.cMapImportData, 74 - static_cast<int>(in.size())));
    const std::vector<std::string> lines = codeVersionLines(app, {n});
    sayInColour(app, 4, 4, 5, lines[0]);
    sayInColour(app, 4, 5, 5, lines[1]);
}

// The questions every import asks before it replaces: false after a Nee.
bool codeScreenQuestions(App& app, const std::string& removeQuestion) {
    // The first follows the key that closed the warning the fields brought, or the PgDn, every time.
    return ANTWOORDJANEE(app, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 2) &&
           ANTWOORDJANEE(app, Comes::everyTime, removeQuestion, 2) &&                       // follows his J
           sureToReplace(app) &&
           ANTWOORDJANEE(app, Comes::everyTime, "Hebt u al een backup gemaakt?", 2);        // follows his J
}

void codeScreenBusy(App& app, RunLines& lines) {
    // Wipes row 23 over the full 80 columns before the banner announces the work.
    app.con.screen().clearRect(23, 0, 23, 79);
    lines.banner("*** Bezig met inlezen bestand ***");
}

// The import is over: its banner goes, then the closing box.
void codeScreenDone(App& app, RunLines& lines, const CodeImportOutcome& outcome, const std::string& done) {
    // The banner is ended before the outcome is tested, so it also disappears after a failed
    // import.
    lines.end();
    if (!outcome.done) return;  // told by the import
    const std::string notTaken = notTakenText(outcome);
    // Ends the import he started; a warning when records were not taken.
    MEDEDELING(app, notTaken.empty() ? MessageComes(Comes::everyTime) : MessageComes(Comes::sometimes),
               notTaken.empty() ? done : done + Session::cLineFeed + notTaken);
}

}  // namespace

bool sureToReplace(App& app) {
    // Shared by the import screens here and by the selection form of the code tables, so a change
    // in wording or default shows in both.
    return ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten?", 2);  // cannot be undone
}

void OHUpdateKeurmeester(App& app) {
    BEELDSCHERM(app, "Keurmeesters", "Import");
    statusLine(app, Session::cTekstMoment);
    // Catalogue entries refer to judges by KEURMCD, and the import removes the standard judges'
    // codes. One entry that names a judge is therefore enough to refuse.
    const std::optional<bool> judged =
        codeScreenAnyRecord(app, kCatArea, [](const WorkArea& a) { return !Empty(a.text("KEURMCD")); });
    // No value means that the catalogue could not be read; the user has been told, so the screen
    // just closes.
    if (!judged) return;
    if (*judged) {
        MEDEDELING(app, Comes::sometimes,
                   "Er zijn keurmeesters aangetroffen in de catalogus. Het importeren van een nieuwe lijst is "
                   "niet toegestaan.",
                   "Attentie");  // a refusal
        return;
    }
    InputScreen screen(app, "Keurmeesters", "Import");
    screen.alsoPaint([&app] {
        codeScreenInfo(app, "Informatie over het nieuwe keurmeestersbestand:", kKeurmArea);
        sayInColour(app, 1, 7, 5, "Let op: alle aanwezige keurmeesters met een code");
        sayInColour(app, 1, 8, 5, "vanaf 1.000 t/m 3.999 en 9.000 t/m 9.199 worden verwijderd!");
        sayInColour(app, 1, 10, 5, "Maak eerst een backup en een overzicht van de keurmeesters.");
    });
    screen.prompt(13, 5, "Nieuwe keurmeesterslijst inlezen (j/n)?", 60);
    Field& answer = screen.field(13, 67, Session::nee, "!", yesNo());
    screen.status(Session::cTekstPagedown);
    for (;;) {
        if (!screen.read()) return;
        // Any answer but yes leaves the screen without importing. A No to one of the later
        // questions goes back to the form instead, with the answer still filled in.
        if (answer.text() != Session::ja) return;
        if (codeScreenQuestions(app, "Huidige keurmeesters 1.000-3.999/9000-9199 verwijderen?")) break;
    }
    // The password gate comes after all the questions and directly before the work, so nothing has
    // been changed when it turns the user away.
    if (!administratorGate(app, Gate::Short, {"U bent niet bevoegd!", kWrongPasswordB, "Attentie"})) return;
    RunLines lines(app);
    codeScreenBusy(app, lines);
    // The import runs while the arguments are being evaluated, before codeScreenDone is entered,
    // so the banner stays up for the whole import.
    codeScreenDone(app, lines, importJudgesTable(app), "Klaar!");
}

void OHUpdateAlmanak(App& app) {
    BEELDSCHERM(app, "Almanak", "Import");
    statusLine(app, Session::cTekstMoment);
    const std::optional<bool> given = codeScreenAnyRecord(app, kEpiArea, [](const WorkArea&) { return true; });
    if (!given) return;
    // Unlike the judges import, existing links do not block this one: the user is warned and may
    // go on. Without links the question is skipped.
    if (*given) {
        sayInColour(app, 1, 5, 5, "Er zijn al EP gekoppeld aan keurmeesters!");
        sayInColour(app, 1, 6, 5, "U kunt doorgaan met het importeren van de almanak als u dat wilt.");
        sayInColour(app, 1, 8, 5, "Zorg wel dat u eerst een backup heeft gemaakt.");
        if (!ANTWOORDJANEE(app, Comes::sometimes, "Almanak importeren?", 2)) return;  // only when prizes are linked
    }
    InputScreen screen(app, "Almanak", "Import");
    screen.alsoPaint([&app] {
        codeScreenInfo(app, "Informatie over het nieuwe EP-basisbestand (almanak).", kEpvArea);
        sayInColour(app, 4, 7, 5, "SVP eerst de speciaalclubs inlezen.");
        sayInColour(app, 4, 8, 5, "EP 400 t/m 9.900 worden eerst verwijderd in uw bestand!");
        sayInColour(app, 1, 10, 5, "Lege diergroepcodes bij EP kippen, zullen het meest worden gebruikt");
        sayInColour(app, 1, 11, 5, "voor krielen");
    });
    // An empty kind is refused without a lookup; any other must occur in the list aEpSoort. The
    // same check serves both kind fields.
    const auto kindCheck = [&app](Field& f) {
        const int row = f.row();
        return (!Empty(f.text()) && ZOEKINARRAY(app, "aEpSoort", f.text(), row, 60, 4)) ||
               f.refuse("een soort EP uit de lijst (F4/F6=Zoeken)");
    };
    screen.prompt(13, 5, "Diergroepcode 01-18 bij alle EP, ook eigen EP,");
    screen.prompt(14, 5, "verwijderen (j/n)?", 61);
    Field& clearGroups = screen.field(14, 69, Session::nee, "!", yesNo());
    screen.prompt(15, 5, "Soort EP voor bondsprijzen", 47);
    // Both kinds show their name.
    Field& federation = screen.field(15, 56, std::string("4"), "9", Check(kindCheck).onEveryLeave());
    screen.prompt(16, 5, "Soort EP voor speciaalclubprijzen", 47);
    Field& club = screen.field(16, 56, std::string("6"), "9", Check(kindCheck).onEveryLeave());
    screen.prompt(17, 5, "Bij kippen lege diergroepcode vervangen door 07 krielen (j/n)", 61);
    Field& bantams = screen.field(17, 69, Session::nee, "!", yesNo());
    screen.prompt(18, 5, "Laagste EPnummer bij kippen (Ned Hoenderclub)", 61);
    Field& lowest = screen.field(18, 69, std::string("2800"), "9999");
    screen.prompt(19, 5, "Hoogste EPnummer bij kippen (1e nummer siervogels)", 61);
    Field& highest = screen.field(19, 69, std::string("6100"), "9999");
    // Both kind fields get the same search action. `kind` is captured by value, because the loop
    // variable is gone by the time a search key is pressed; the field it points to belongs to
    // `screen`.
    for (Field* kind : {&federation, &club}) {
        screen.form().onSearch(screen.form().numberOf(*kind), [&app, kind](SearchBy) {
            std::string target;
            if (!ZOEKOPINARRAY(app, "aEpSoort", "", AllTrim(kind->text()), target)) return;
            // The choice comes back as text. Only 1 to 9 fit the one-digit field, so 0 or a value
            // of 10 or more leaves the field as it was.
            const int picked = static_cast<int>(Val(target));
            if (picked > 0 && picked < 10) kind->value() = std::to_string(picked);  // the field holds one digit
        });
    }
    lowest.readOnlyWhen([&bantams] { return bantams.text() == Session::ja; });
    highest.readOnlyWhen([&bantams] { return bantams.text() == Session::ja; });
    screen.status(Session::cTekstZoekPgdn);
    for (;;) {
        if (!screen.read()) return;
        // Clearing also reaches the show's own prizes, so it needs a confirmation of its own.
        // Escaping from it returns to the form with the entries intact, before the general
        // questions are asked.
        if (clearGroups.text() == Session::ja &&  // only when the field "Diergroepcode ... verwijderen" is J
            !MEDEDELINGMETESC(app, Comes::sometimes, "U wilt de diergroepcodes bij alle EP verwijderen?"))
            continue;
        if (codeScreenQuestions(app, "Huidige prijzen 400 - 9.900 verwijderen?")) break;
    }
    if (!administratorGate(app, Gate::Short, {"U bent niet bevoegd!", kWrongPasswordB, "Attentie"})) return;
    RunLines lines(app);
    codeScreenBusy(app, lines);
    // The choices are read from the fields after the loop has ended, so they hold the values the
    // user confirmed last.
    AlmanacChoices choices;
    choices.clearGroups = clearGroups.text() == Session::ja;
    choices.federationKind = AllTrim(federation.text());
    choices.clubKind = AllTrim(club.text());
    choices.bantams = bantams.text() == Session::ja;
    // The numbers are passed as integers because the conversion compares them with the number
    // taken from EPCD; they have an effect just when `bantams` is on and `clearGroups` is off.
    choices.lowestChicken = static_cast<int>(Val(lowest.text()));
    choices.highestChicken = static_cast<int>(Val(highest.text()));
    codeScreenDone(app, lines, importAlmanacTable(app, choices),
                   "Klaar!" + Session::cLineFeed +
                       "In de almanak staan koppelingen naar speciaalclubs. Deze svp ook inlezen als u dat nog niet "
                       "hebt gedaan.");
}

}  // namespace zandor
