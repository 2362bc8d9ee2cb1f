// The menu "Import uit Excel" and the screen every importer shows: the workbook's name, the
// administrator's password, the rebuild and its outcome.
#include "codefiles/spreadsheets/spreadsheets.hpp"
#include "codefiles/spreadsheets/workbookmembers.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// At most this many faulty rows are listed in the refusal; the rest are counted.
constexpr std::size_t kListedRows = 12;

// Leads the administrator from the menu to a finished rebuild. SYSzaa shows a notice and offers
// the twelve importers; each of these hands its WorkbookFile to runWorkbookImporter, which holds
// the whole dialogue. That dialogue takes its texts from the member's layout, reads and checks a
// file name, asks for confirmation and the password, and only then calls rebuildFromWorkbook.
// Whatever that returns is told here, since the rebuild itself shows no message boxes. The steps
// depend on their order: nothing is touched on disk until name, confirmation and password have all
// passed.
bool workbookNameEndsWith(const std::string& lower, std::string_view ending) {
    // The size must be strictly greater, so a bare ".xlsx" without a name before it does not count
    // as a workbook.
    return lower.size() > ending.size() && lower.ends_with(ending);
}

// The workbook's name: a plain file name (no folder, no "..") of an .xlsx or .csv workbook in
// the workbook folder.
Check workbookNameCheck(App& app) {
    // Captures app by reference and reads the folder at each check, so app has to outlive the
    // field. The field is padded with blanks, hence the trim; lower serves the endings only, and
    // the file is looked up as typed.
    return {[&app](Field& f) {
        const std::string& folder = app.folders.cMapImportExcel;
        const std::string name = AllTrim(f.text());
        const std::string lower = Lower(name);
        const auto accepted = [&f](const std::string& what) { return f.refuse("Toegestaan: " + what); };
        // The name is glued to the folder by plain concatenation, so a slash, backslash or drive
        // colon would lead elsewhere. Two dots in a row are refused anywhere, also in "a..b.xlsx".
        if (name.empty() || name.find_first_of("/\\:") != std::string::npos || name.find("..") != std::string::npos)
            return accepted("een bestandsnaam zonder map of ..");
        // Comes before the general test so that an old workbook gets its own advice. "rassen.xlsx"
        // is not caught here: its last four characters are "xlsx", without the dot.
        if (workbookNameEndsWith(lower, ".xls"))
            return f.refuse(".xls wordt niet gelezen: sla het werkboek op als .xlsx");
        if (!workbookNameEndsWith(lower, ".xlsx") && !workbookNameEndsWith(lower, ".csv"))
            return accepted("een werkboek .xlsx of .csv");
        // Tested last, when the name is known to be a plain one. The folder must already end in
        // its separator, as none is put in between.
        if (!FILEEXISTS(folder + name)) return accepted("een werkboek dat in de importmap staat (zie boven)");
        return true;
    }};
}

// The refusal of a workbook with bad rows: which rows and why.
std::string workbookRowsText(const WorkbookRebuild& outcome) {
    std::string text = outcome.failure;
    for (std::size_t i = 0; i < outcome.badRows.size() && i < kListedRows; ++i)
        text += Session::cLineFeed + outcome.badRows[i];
    // With 15 entries, 12 are listed and the last line says "en nog 3 fouten". The count is of
    // faults, not rows: one row with two wrong cells takes two entries.
    if (outcome.badRows.size() > kListedRows)
        text += Session::cLineFeed + "en nog " + std::to_string(outcome.badRows.size() - kListedRows) + " fouten";
    return text;
}

// Each early return before the rebuild leaves the old file alone. A new importer needs no code
// here, only its layout and an entry in the menu.
void runWorkbookImporter(App& app, WorkbookFile which) {
    const WorkbookMember& member = workbookMember(which);
    InputScreen screen(app, member.title, "Systeembeheer");
    if (!member.warning.empty()) screen.explain(5, {{11, member.warning}}, 4);
    screen.explain(5, {{2, "Het ingelezen bestand komt te staan in: "},
                       {3, shownByItsEnd(app.folders.cMapImportData, 74)},
                       {5, "Het te importeren Xlsx-bestand (of .csv) moet exact dezelfde structuur"},
                       {6, "resp. volgorde hebben als het normale exportbestand."},
                       {8, "Het importbestand moet staan in: " + shownByItsEnd(app.folders.cMapImportExcel, 41)},
                       {10, "Het bestaande bestand wordt leeggemaakt!"}});
    screen.prompt(13, 5, member.label, 55);
    // The reference is used again after the loop, so screen must stay alive until the name has
    // been taken from it.
    Field& name = screen.field(14, 5, PADRIGHT(member.workbook, 70), "@K " + std::string(70, 'X'),
                               workbookNameCheck(app));
    screen.status(Session::cTekstPagedown);
    // Leaving the form ends the import. A refused confirmation brings the form back for
    // correction, unless the program has been asked to close, in which case asking again would
    // hold that up.
    for (;;) {
        if (!screen.read()) return;
        // Follows his PgDn, but its Ja empties the code file before the workbook fills it anew.
        if (confirmed(app, Comes::lastChance, "Is dit juist ingevoerd", 2)) break;
        if (closeRequested(app)) return;
    }
    const std::string workbook = app.folders.cMapImportExcel + AllTrim(name.text());
    // The field's check has already seen the file, but it can be moved or removed while the
    // confirmation is open.
    if (!FILEEXISTS(workbook)) {
        MEDEDELING(app, Comes::sometimes, "Bestand is niet aanwezig.", "Fout");  // nothing found
        return;
    }
    if (!adminGate(app, kWrongPasswordA)) return;
    app.con.screen().clearRect(23, 0, 23, 79);
    // Only the two number files have a subtitle, so only they get a separate screen and a waiting
    // text while the work runs.
    if (!member.dataSubtitle.empty()) {
        BEELDSCHERM(app, "Export omnummering", member.dataSubtitle);
        KLEUR(app, 2);
        app.con.screen().say(23, 0, "Bezig met voorbereidingen. " + Session::cTekstMoment);
    }
    const WorkbookRebuild outcome = rebuildFromWorkbook(app, which, workbook);
    app.con.screen().clearRect(23, 0, 23, 79);
    KLEUR(app, 1);
    // The boxes after it tell what the run did: the rows refused, a step that failed, its end.
    closeRun(app);
    // Has to precede the test of done: failure is filled for bad rows as well, and the branch
    // below would tell that sentence without the list of rows.
    if (!outcome.badRows.empty()) {
        MEDEDELING(app, Comes::sometimes, workbookRowsText(outcome), "Fout");  // a check that failed
        return;
    }
    if (!outcome.done) {
        // The table's status is tried first, then the file's; the first that is not ok explains
        // the failure. With neither set, the text of failure is all there is to tell.
        if (!outcome.cause.ok()) tellFault(app, outcome.cause, Situation::doing(outcome.failure));
        else if (!outcome.fileCause.ok()) tellFault(app, outcome.fileCause, Situation::doing(outcome.failure));
        else reportFault(app, outcome.failure);
        return;
    }
    MEDEDELING(app, Comes::everyTime, "Klaar");  // ends the import he started
}

}  // namespace

// The twelve wrappers share the signature void(App&), which lets the menu table keep them as plain
// function pointers.
void SYSzaaa(App& app) { runWorkbookImporter(app, WorkbookFile::breeds); }
void SYSzaab(App& app) { runWorkbookImporter(app, WorkbookFile::varieties); }
void SYSzaac(App& app) { runWorkbookImporter(app, WorkbookFile::colours); }
void SYSzaad(App& app) { runWorkbookImporter(app, WorkbookFile::classes); }
void SYSzaae(App& app) { runWorkbookImporter(app, WorkbookFile::judges); }
void SYSzaaf(App& app) { runWorkbookImporter(app, WorkbookFile::clubs); }
void SYSzaag(App& app) { runWorkbookImporter(app, WorkbookFile::almanac); }
void SYSzaah(App& app) { runWorkbookImporter(app, WorkbookFile::pointGroups); }
void SYSzaai(App& app) { runWorkbookImporter(app, WorkbookFile::showGroups); }
void SYSzaaj(App& app) { runWorkbookImporter(app, WorkbookFile::countries); }
void SYSzaak(App& app) { runWorkbookImporter(app, WorkbookFile::clubNumbers); }
void SYSzaal(App& app) { runWorkbookImporter(app, WorkbookFile::breederNumbers); }

void SYSzaa(App& app) {
    MEDEDELING(app, Comes::everyTime, "Deze programmaonderdelen alleen uitvoeren na overleg a.u.b.!",
               "Attentie");  // the menu choice always shows it
    const std::string help = "Import rechtstreeks uit Excel volgens veldendefinitie Zandor";
    struct Entry {
        WorkbookFile which;
        int hotLetter;
        const char* key;
        void (*run)(App&);
    };
    // Pairs each layout with its own wrapper. The two are not checked against each other: a wrong
    // pair would show one file's name in the menu and rebuild another.
    static const Entry entries[] = {
        {WorkbookFile::breeds, 1, "", SYSzaaa},        {WorkbookFile::varieties, 1, "", SYSzaab},
        {WorkbookFile::colours, 1, "", SYSzaac},       {WorkbookFile::classes, 4, "", SYSzaad},
        {WorkbookFile::judges, 3, "", SYSzaae},        {WorkbookFile::clubs, 1, "", SYSzaaf},
        {WorkbookFile::almanac, 1, "", SYSzaag},       {WorkbookFile::pointGroups, 1, "", SYSzaah},
        {WorkbookFile::showGroups, 2, "", SYSzaai},    {WorkbookFile::countries, 1, "L", SYSzaaj},
        {WorkbookFile::clubNumbers, 12, "N", SYSzaak}, {WorkbookFile::breederNumbers, 1, "F", SYSzaal},
    };
    runMenu(app, "Submenu", "Systeembeheer",
            [&app, &help] {
                // The table is static and so needs no capture, while help is held by reference and
                // must last until runMenu returns. Each item copies its function pointer, so it
                // does not depend on the loop variable.
                Menu menu;
                for (const Entry& e : entries)
                    menu.add(workbookMember(e.which).menuText, help, [&app, run = e.run] { run(app); }, e.hotLetter,
                             e.key);
                // Has no action attached, unlike the importers above it.
                menu.add("Einde", "Terug naar vorig menu");
                return menu;
            },
            {.closeAllAfterItem = true});
}

}  // namespace zandor
