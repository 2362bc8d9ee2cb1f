// Re-indexing ("Herindexeren") and reorganising ("Reorganiseren") the tables of the active
// show, one chosen table or all of them. The work itself is the library's; these screens
// choose the tables, ask, and report a table that could not be done.
#include <functional>
#include <string>
#include <vector>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "startup/screenparts.hpp"
#include "startup/startup.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr int kReindexTables = Session::nMaxDbfShow - 2;  // CATCODE and table 32 go with "all"
constexpr int kReorganiseTables = Session::nMaxDbfShow - 1;

// The room of a table's name in the pick list and beside "Uw keuze:".
constexpr std::size_t kListNameRoom = 25;

// A table by a name that fits the list: its caption; the one caption longer than the room,
// "Groepen voor puntenkeuring pelsdieren", by its last words.
std::string listName(const App& app, int n) {
    if (n == kGroepArea) return "Puntenkeuring pelsdieren";
    return DBFBESTANDNAAM(app, true, true, n);
}

// The pick list: one line per table ("1".."9", then "B" for table 10 and on), then "A" for
// all tables and "0" to leave.
std::vector<std::string> tableLines(const App& app, int lastTable) {
    std::vector<std::string> lines;
    for (int n = 1; n <= lastTable; ++n) {
        const char key = n <= 9 ? static_cast<char>('0' + n) : static_cast<char>(56 + n);
        lines.push_back(std::string(1, key) + "\xB3" + listName(app, n));
    }
    lines.push_back("A\xB3" "Alle bestanden");
    lines.push_back("0\xB3" "Einde");
    return lines;
}

std::string captionOf(const std::string& line) { return PADRIGHT(SubStr(line, 3, kListNameRoom + 1), kListNameRoom); }

void showChoice(App& app, const std::string& caption) {
    KLEUR(app, 4);
    app.con.screen().say(6, 45, "Uw keuze: " + caption);
    KLEUR(app, 1);
}

void reportFailure(App& app, const std::string& what, const Status& status) {
    tellFault(app, status, Situation::mending(what, Remedy::reindexing));  // both build the indexes
}

struct PickLayout {
    int top, bottom, listBottom;
    std::string keyHelp;
};

// Shows the pick list and returns the chosen line; 0 after Esc. `nMenuKeus` is where the
// bar starts and becomes the line chosen.
int pickTable(App& app, const std::vector<std::string>& lines, const PickLayout& layout, int& nMenuKeus) {
    Screen& screen = app.con.screen();
    screen.say(23, 0, PADRIGHT(Session::cTekstAfbreken, 80));
    screen.say(24, 0, PADRIGHT(layout.keyHelp, 80));
    PickWindow window(app, layout.top, 45, layout.bottom, 76, "Bestanden", 2);
    nMenuKeus = pickLine(app, 0, 0, layout.listBottom, app.con.screen().maxCol(), lines, {}, nMenuKeus);
    return nMenuKeus;
}

// The pick list of tables 1..lastTable and "all" until the user leaves: every line chosen is
// shown and the question "<table> <verb>" asked, then `act` gets the line (lastTable + 1 for
// all tables) and the answer. After "all" the list closes.
void pickTablesUntilDone(App& app, int lastTable, const PickLayout& layout, const std::string& verb,
                         const std::function<void(int chosen, bool yes)>& act) {
    const std::vector<std::string> lines = tableLines(app, lastTable);
    const int all = lastTable + 1;
    int nMenuKeus = 1;
    for (;;) {
        const int chosen = pickTable(app, lines, layout, nMenuKeus);
        if (chosen == 0 || chosen > all) return;
        const std::string caption = captionOf(lines[static_cast<std::size_t>(chosen - 1)]);
        showChoice(app, caption);
        // Follows the table chosen.
        act(chosen, ANTWOORDJANEE(app, Comes::everyTime, AllTrim(caption) + " " + verb, 2));
        if (chosen == all) return;
        nMenuKeus = chosen;
    }
}

// CATCODE holds at least two records; each record added gets `nummer` "!!!".
void repairCatCodeTable(App& app) {
    if (!app.db.use(kCatCodeTable, DBFBESTAND(app, kCatCodeTable), "CATCODE", {.exclusive = true, .waitSeconds = 5}).ok())
        return;
    WorkArea& catcode = app.db.area(kCatCodeTable);
    Status filled;
    while (filled.ok() && catcode.lastRec() < 2) {
        filled = appendRecord(app, catcode, 5);
        if (filled.ok()) filled = catcode.putText("NUMMER", "!!!");
        if (filled.ok()) filled = catcode.commit();
    }
    if (!filled.ok()) reportNotStored(app, catcode, "Het aanvullen tot twee records", filled);
    app.db.closeQuietly(kCatCodeTable);  // every record added was committed above
}

// Records another program appended past the header's count: no index holds them, and the
// re-index left them as they are.
void tellRecordsPastCount(App& app, const RecordsPastCount& past) {
    const std::string records = past.records == 1 ? "staat 1 heel record" : "staan " + std::to_string(past.records) + " hele records";
    MEDEDELING(app, Comes::sometimes,
               "In het bestand " + DBFBESTANDNAAM(app, true, true, past.table) + " " + records +
                   " na de telling in de kop, door een ander programma toegevoegd. De indexen bevatten ze niet, "
                   "en ze zijn niet gewijzigd." + Session::cLineFeed +
                   "Telling in de kop herstellen (Beheer en instellingen, Overig, Hulpprogramma's) neemt ze op in de "
                   "telling.",
               "Attentie");  // only for a table another program appended to
}

// "Rassen", "Inzenders en Rassen", "Inzenders, Rassen en Keurmeesters".
std::string listedNames(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " en " : ", ") + names[i];
    return text;
}

// The tables a re-index left because another workstation has them open: the open that takes a
// table for the rebuild is refused before anything of it is touched, so they and their indexes
// are as they were. After all tables, the others were done. The tables left are named again
// where they are said to be unchanged, so that it is never read as said of the others.
void tellLeftInUse(App& app, const std::vector<std::string>& names, bool othersDone) {
    const std::string& lf = Session::cLineFeed;
    const bool one = names.size() == 1;
    const std::string left = std::string(one ? "Het bestand " : "De bestanden ") + listedNames(names);
    MEDEDELING(app, Comes::sometimes,
               left + (one ? " is niet opnieuw ge\x8Bndexeerd: het is" : " zijn niet opnieuw ge\x8Bndexeerd: ze zijn") +
                   " in gebruik bij een andere gebruiker." + lf + left +
                   " en de indexen ervan zijn niet veranderd: er is niets beschadigd. " +
                   (one ? "Herindexeer het als het op geen andere werkplek meer open is."
                        : "Herindexeer ze als ze op geen andere werkplek meer open zijn.") +
                   (othersDone ? lf + "Alle andere bestanden zijn wel opnieuw ge\x8Bndexeerd." : std::string()),
               "Attentie");  // only while another workstation has a table open
}

}  // namespace

void SYSaa(App& app) {
    BEELDSCHERM(app, "Herindexeren", "");
    paintExplanation(app, 0,
                     {{3, "Herindexeren is het opnieuw maken"},
                      {4, "van hulpbestanden, die het eigenlijke"},
                      {5, "bestand in een bepaalde volgorde"},
                      {6, "toegankelijk maken."},
                      {8, "Het is noodzakelijk dit uit te voeren,"},
                      {9, "wanneer U foutmeldingen over indexen"},
                      {10, "krijgt of wanneer U buiten het"},
                      {11, "programma om in de bestanden heeft"},
                      {12, "gemuteerd."}});
    const PickLayout layout{4, 19, 13, "Enter=Selecteren    Gebruik: PgUp, PgDn of cursortoetsen"};
    pickTablesUntilDone(app, kReindexTables, layout, "herindexeren", [&app](int chosen, bool yes) {
        if (!yes) return;
        const bool all = chosen > kReindexTables;
        std::vector<RecordsPastCount> pastCount;
        // A table another workstation has open is left as it is and the run goes on: after
        // all of them, it is told which were left.
        std::vector<std::string> inUse;
        Status failed;
        const auto reindex = [&](int n) {
            const Status done = herindexeren(app, n, &pastCount);
            if (done.code() == TableErrc::inUse || done.code() == TableErrc::locked) inUse.push_back(tableNameOf(done));
            else if (!done.ok() && failed.ok()) failed = done;
        };
        if (all)
            for (const SchemaTable& table : showTables()) reindex(table.number);
        else
            reindex(chosen);
        closeRun(app);  // the boxes after it tell what the run did, the tables it left too
        if (!failed.ok()) reportFailure(app, "Herindexeren is mislukt.", failed);
        if (!inUse.empty()) tellLeftInUse(app, inUse, all && failed.ok());
        if (failed.ok() && inUse.empty())
            MEDEDELING(app, Comes::everyTime,
                       all ? std::string("Alle bestanden zijn opnieuw ge\x8Bndexeerd.")
                           : "Het bestand " + DBFBESTANDNAAM(app, true, true, chosen) + " is opnieuw ge\x8Bndexeerd.",
                       "Klaar!");  // ends the run he started
        for (const RecordsPastCount& past : pastCount) tellRecordsPastCount(app, past);
    });
}

void SYSab(App& app) {
    BEELDSCHERM(app, "Reorganiseren", "");
    paintExplanation(app, 0,
                     {{3, "Bij reorganiseren worden de regels"},
                      {4, "in het bestand op fysieke volgorde"},
                      {5, "van de code geplaatst."},
                      {6, "Bovendien worden nieuwe hulpbestanden"},
                      {7, "aangemaakt."},
                      {9, "Hierdoor wordt het opvragen van"},
                      {10, "gegevens bij grote bestanden"},
                      {11, "versneld."},
                      {13, "Verwijderde gegevens blijven"},
                      {14, "in de bestanden aanwezig!"},
                      {16, "Het is verstandig om eerst een"},
                      {17, "een backup te maken. Het programma"},
                      {18, "controleert de vrije diskruimte doch"},
                      {19, "de actie is dermate ingrijpend, dat"},
                      {20, "voorzorgsmaatregelen niet overbodig"},
                      {21, "zijn."}});
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Heeft U een backup gemaakt", 2)) return;  // follows the menu choice
    if (!administratorGate(app, Gate::Short)) return;

    const PickLayout layout{3, 20, 15, "Enter=Selecteren    Gebruik: PgUp, PgDn en cursortoetsen"};
    pickTablesUntilDone(app, kReorganiseTables, layout, "reorganiseren", [&app](int chosen, bool yes) {
        if (!yes) return;
        if (chosen > kReorganiseTables) {
            bool reorganised = true;
            for (int n = 1; n <= kReindexTables; ++n) {
                const Status done = reorganiseren(app, n);
                if (!done.ok()) {
                    reorganised = false;
                    closeRun(app);  // the box after it tells how far the run came
                    reportFailure(app, "Reorganiseren is afgebroken bij " + DBFBESTANDNAAM(app, true, true, n) +
                                           "; de bestanden daarna zijn niet gereorganiseerd.", done);
                    break;
                }
            }
            repairCatCodeTable(app);
            if (!reorganised) return;
            closeRun(app);  // the box after it tells what the run did
            MEDEDELING(app, Comes::everyTime, "Alle bestanden zijn gereorganiseerd.",
                       "Klaar!");  // ends the run he started
            return;
        }
        const Status done = reorganiseren(app, chosen);
        closeRun(app);  // the box after it tells what the run did
        if (!done.ok()) return reportFailure(app, "Reorganiseren is mislukt.", done);
        MEDEDELING(app, Comes::everyTime,
                   "Het bestand " + DBFBESTANDNAAM(app, true, true, chosen) + " is gereorganiseerd.",
                   "Klaar!");  // ends the run he started
    });
}

}  // namespace zandor
