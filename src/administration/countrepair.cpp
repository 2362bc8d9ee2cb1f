// The repair of a table whose header counts fewer records than the file holds: another xBase
// program that appended to it was stopped between its records and their count. The records
// past the count are shown and checked (whole, a deletion byte, every field readable), then,
// as the administrator says, taken into the count, or left out: all of them, or only the
// unreadable ones while the readable ones are taken in. The indexes are built anew. Nothing
// is dropped unasked; the repair holds every table of the show and puts the show back from
// its snapshot when it stops half-way, also after a kill.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "administration/administration.hpp"
#include "administration/repairkit.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr int kShownChecks = 9;  // check lines on the screen, rows 10 to 18
constexpr int kQuestionRow = 20;  // the questions stand below them

// What a field's text is not, or "" when it reads as its type.
std::string fieldFault(const FieldDef& f, const std::string& text) {
    if (text.find('\0') != std::string::npos) return "bevat nul-tekens";
    const std::string trimmed = AllTrim(text);
    switch (f.type) {
    case 'N': {
        if (trimmed.empty()) return {};
        std::size_t at = trimmed[0] == '-' ? 1 : 0;
        bool digits = false, point = false;
        for (; at < trimmed.size(); ++at) {
            const char c = trimmed[at];
            if (c >= '0' && c <= '9') digits = true;
            else if (c == '.' && !point) point = true;
            else return "is geen getal";
        }
        return digits ? std::string() : "is geen getal";
    }
    case 'D':
        if (trimmed.empty()) return {};
        return DTOS(STOD(text)) == text ? std::string() : "is geen datum";
    case 'L':
        return text.size() == 1 && std::string_view("TtFfYyNn ?").find(text[0]) != std::string_view::npos
                   ? std::string()
                   : "is geen J/N-waarde";
    case 'M':
        return std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })
                   ? std::string()
                   : "is geen memoverwijzing";
    default:
        return {};
    }
}

// The text of a field as shown in a check line: trimmed, at most 20 characters, control
// characters as "?".
std::string shownText(const std::string& text) {
    std::string shown = Left(AllTrim(text), 20);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return shown;
}

// What is wrong with a record past the count, or "" when it is sound.
std::string recordFault(const std::vector<FieldDef>& fields, const std::string& record) {
    if (record[0] != ' ' && record[0] != '*') return "het verwijderteken is geen spatie of *";
    std::size_t at = 1;
    for (const FieldDef& f : fields) {
        const std::string text = record.substr(at, static_cast<std::size_t>(f.length));
        if (std::string fault = fieldFault(f, text); !fault.empty())
            return "veld " + Upper(f.name) + " " + fault + " (\"" + shownText(text) + "\")";
        at += static_cast<std::size_t>(f.length);
    }
    return {};
}

// A table of the show whose header counts fewer records than it holds.
struct BehindTable {
    const SchemaTable* schema = nullptr;
    int table = 0;
    std::uint32_t count = 0;
    WorkArea::PastCount past;
};

// Whether the records past the count of table n, opened, are those of a run of this program
// that broke off (runBrokenOff): its journal takes them away, the count never takes them in.
bool brokenOffRunPast(App& app, int n) { return app.db.area(n).nothingPastCount().code() == TableErrc::runBrokenOff; }

// Table n opened alone, without its indexes, for the look past its count. The open rolls back
// what runs left first (openShowTable); a run that broke off between that rollback and the
// open's exclusive hold is rolled back by a second open.
Status openForTheLook(App& app, int n) {
    const Status opened = openShowTable(app, n, true, 5, 0);
    if (!opened.ok() || !brokenOffRunPast(app, n)) return opened;
    app.db.closeQuietly(n);  // only read
    return openShowTable(app, n, true, 5, 0);
}

// The tables of the show found so, each opened alone without its indexes for the look. False
// (told) when one could not be looked at.
bool findBehindTables(App& app, std::vector<BehindTable>& found) {
    for (const SchemaTable& table : showTables()) {
        if (!FILEEXISTS(DBFBESTAND(app, table.number))) continue;
        const Status opened = openForTheLook(app, table.number);
        if (!opened.ok()) {
            DBCLOSEALL(app);
            if (opened.code() == TableErrc::inUse || opened.code() == TableErrc::locked)
                MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, table.number));
            else
                tellFault(app, opened, Situation::doing("De telling in de kop is niet nagekeken: " +
                                                        DBFBESTANDNAAM(app, true, true, table.number) +
                                                        " kan niet worden geopend."));
            return false;
        }
        WorkArea& area = app.db.area(table.number);
        // Another run broken off between the two opens: its records go at the next opening.
        const bool brokenOff = brokenOffRunPast(app, table.number);
        auto past = area.pastCount();
        const std::uint32_t count = area.lastRec();
        app.db.closeQuietly(table.number);  // only read
        if (brokenOff) continue;
        if (!past.ok()) {
            tellFault(app, past.status(), Situation::doing("De telling in de kop is niet nagekeken: " +
                                                           DBFBESTANDNAAM(app, true, true, table.number) +
                                                           " kan niet worden gelezen."));
            return false;
        }
        if (!past.value().records.empty() || past.value().partBytes > 0)
            found.push_back({&table, table.number, count, past.value()});
    }
    return true;
}

// Shows what the file holds past the count and what the check finds; returns the numbers of
// the records that are not readable.
std::set<std::uint32_t> showChecks(App& app, const BehindTable& behind, const std::vector<FieldDef>& fields) {
    Screen& screen = app.con.screen();
    screen.clearRect(8, 0, 19, 79);
    const std::size_t n = behind.past.records.size();
    const std::string file = DBFBESTAND(app, behind.table, 0, false);
    screen.say(8, 3, Left(DBFBESTANDNAAM(app, true, true, behind.table) + " (" + file + "): de kop telt " +
                              std::to_string(behind.count) + " records, het bestand bevat er " +
                              std::to_string(behind.count + n) + ".", 76));
    screen.say(9, 3, "Records na de telling: " + std::to_string(n) + ". Controle:");
    std::vector<std::string> lines;
    std::set<std::uint32_t> faulty;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t recno = behind.count + 1 + static_cast<std::uint32_t>(i);
        const std::string fault = recordFault(fields, behind.past.records[i]);
        if (!fault.empty()) faulty.insert(recno);
        lines.push_back("Record " + std::to_string(recno) + ": " + (fault.empty() ? "in orde" : fault));
    }
    if (behind.past.partBytes > 0)
        lines.push_back("Daarna " + std::to_string(behind.past.partBytes) +
                        " bytes van een onvolledig record; die vervallen in beide gevallen.");
    // The faulty records first when not all fit.
    if (lines.size() > kShownChecks)
        std::stable_partition(lines.begin(), lines.end(),
                              [](const std::string& line) { return line.find(": in orde") == std::string::npos; });
    const std::size_t shown = std::min<std::size_t>(lines.size(), lines.size() > kShownChecks ? kShownChecks - 1 : kShownChecks);
    for (std::size_t i = 0; i < shown; ++i) screen.say(10 + static_cast<int>(i), 5, Left(lines[i], 74));
    if (shown < lines.size())
        screen.say(10 + static_cast<int>(shown), 5, "... en nog " + std::to_string(lines.size() - shown) + " records in orde.");
    const std::string unreadable = std::to_string(faulty.size()) + " van de " + std::to_string(n) + " records " +
                                   (faulty.size() == 1 ? "is" : "zijn") + " niet leesbaar";
    const std::size_t sound = n - faulty.size();
    const std::string verdict = faulty.empty() ? std::string("Alle records na de telling zijn heel en leesbaar.")
                                : sound == 0   ? unreadable + ": ze kunnen niet worden opgenomen."
                                : sound == 1   ? unreadable + ": het andere kan worden opgenomen."
                                               : unreadable + ": de " + std::to_string(sound) +
                                                   " andere kunnen worden opgenomen.";
    screen.say(19, 3, Left(verdict, 76));
    return faulty;
}

// Taken in: every whole record past the count, less those left out (the unreadable ones, on
// the administrator's word). Left out: all of them.
enum class CountChoice { nothing, takeIn, leaveOut };

std::string recordsText(std::size_t n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }

CountChoice askChoice(App& app, std::size_t records, std::size_t faulty) {
    const std::size_t sound = records - faulty;
    // Each question comes only where the check found records past the count, and asks about
    // what it found: it is answered after the check has been read, never by typing on.
    if (sound > 0 && faulty == 0 &&
        ANTWOORDJANEE(app, Comes::sometimes, "De " + recordsText(records) + " na de telling opnemen in de telling", 1,
                      kQuestionRow))
        return CountChoice::takeIn;
    // The unreadable ones go with it, so the administrator says so twice.
    const std::string readable =
        sound == 1 ? std::string("Het leesbare record") : "De " + std::to_string(sound) + " leesbare records";
    const std::string unreadable =
        faulty == 1 ? std::string("het onleesbare") : "de " + std::to_string(faulty) + " onleesbare";
    if (sound > 0 && faulty > 0 &&
        ANTWOORDJANEE(app, Comes::sometimes, readable + " opnemen in de telling en " + unreadable + " weglaten", 1,
                      kQuestionRow) &&
        ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2, kQuestionRow))  // the unreadable go for good
        return CountChoice::takeIn;
    const std::string question = records == 0 ? "Het onvolledige record weglaten"
                                              : "De " + recordsText(records) + " na de telling weglaten (ze gaan verloren)";
    if (ANTWOORDJANEE(app, Comes::sometimes, question, 2, kQuestionRow) &&
        ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2, kQuestionRow))  // the records go for good
        return CountChoice::leaveOut;
    return CountChoice::nothing;
}

// The choice carried out on the table held for the repair; the file must hold what was shown.
Status repairCount(App& app, const BehindTable& behind, CountChoice choice, const std::set<std::uint32_t>& faulty) {
    WorkArea& area = app.db.area(behind.table);
    // Held whole since it was opened, after its rollback: a run broken off before its hold left
    // records past the count that its journal takes away, which are not counted in.
    if (const Status past = area.nothingPastCount(); past.code() == TableErrc::runBrokenOff) return past;
    auto now = area.pastCount();
    if (!now.ok()) return now.status();
    if (area.lastRec() != behind.count || now.value().records != behind.past.records ||
        now.value().partBytes != behind.past.partBytes)
        return saidFailure(TableErrc::damaged,
                           "Het bestand " + DBFBESTANDNAAM(app, true, true, behind.table) +
                               " is veranderd sinds de controle; voer deze actie opnieuw uit.",
                           DBFBESTAND(app, behind.table));
    if (Status s = choice == CountChoice::takeIn ? area.takeInPastCount(faulty) : area.leaveOutPastCount(); !s.ok()) return s;
    // The indexes built anew from the records as they are counted now: no index file left
    // behind is trusted.
    for (const IndexDef& def : schemaIndexDefs(app, behind.table, app.folders.cMapDataShow))
        if (Status s = app.db.io().remove(def.fileName); !s.ok()) return s;
    return setShowOrders(app, area, behind.table);
}

}  // namespace

void syszac(App& app) {
    BEELDSCHERM(app, "Telling in de kop herstellen", "Systeembeheer");
    Screen& screen = app.con.screen();
    screen.say(4, 3, "Een ander programma dat tijdens het toevoegen werd afgebroken, kan records");
    screen.say(5, 3, "in een bestand laten staan die de kop niet telt. Deze actie zoekt en");
    screen.say(6, 3, "controleert ze, en neemt ze op in de telling of laat ze op uw verzoek weg.");
    if (!administratorGate(app, Gate::Short)) return;

    std::vector<BehindTable> found;
    if (!findBehindTables(app, found)) return;
    if (found.empty()) {
        // Nothing found.
        MEDEDELING(app, Comes::sometimes,
                   "Geen bestand van de show bevat records na de telling in de kop: er is niets te herstellen.");
        return;
    }
    for (const BehindTable& behind : found) {
        const std::string caption = DBFBESTANDNAAM(app, true, true, behind.table);
        const std::size_t records = behind.past.records.size();
        const std::set<std::uint32_t> faulty = showChecks(app, behind, behind.schema->fields);
        const CountChoice choice = askChoice(app, records, faulty.size());
        if (choice == CountChoice::nothing) {
            MEDEDELING(app, Comes::everyTime, "Er is niets gewijzigd aan " + caption + ".");  // follows his N
            continue;
        }
        const bool done = runRepair(app, "Het herstellen van de telling van " + caption, {{behind.table, 0}},
                                    [&] { return repairCount(app, behind, choice, faulty); }, Remedy::countRepair);
        if (!done) return;
        const std::uint32_t counted =
            behind.count + (choice == CountChoice::takeIn ? static_cast<std::uint32_t>(records - faulty.size()) : 0);
        closeRun(app);  // the box after it tells what the run did
        MEDEDELING(app, Comes::everyTime,
                   "Klaar. De kop van " + caption + " telt nu " + std::to_string(counted) +
                       " records; de indexen zijn opnieuw opgebouwd.");  // ends the repair he started
    }
}

}  // namespace zandor
