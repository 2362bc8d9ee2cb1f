// Reading a new chart of accounts: the ledger accounts (REK) and groups (RUB) replaced by one
// of three charts delivered in the folder DATA, the posted mutations (MUT) and the ten
// daybooks emptied, and the fourteen account links (KOP) set to their default accounts (the
// balance accounts 0800 and 0820; the others not yet set).
//
// The replacement is one journaled run over every table it changes, all opened exclusively
// before anything changes: it finishes, or leaves the old chart with its mutations, daybooks
// and links, also when the program is killed. The templates are read and checked before the
// run begins; a template that is not sound is refused naming the file. The kind of chart is
// recorded in the show settings only once the run is committed.
#include <map>
#include <set>
#include <vector>

#include "finance/ledger/ledgerscreens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

struct ChartKind {
    std::string letter;
    std::string menuText;
    std::string help;
    std::string currentLine;
    std::string chosenText;
};

const std::vector<ChartKind>& chartKinds() {
    static const std::vector<ChartKind> kinds = {
        {"T", "Rekeningschema tentoonstelling (TTO)", "Inlezen schema toegespitst op nationale en open shows",
         "Het type van uw huidig rekeningschema is: tentoonstelling (TTO)", "tentoonstellingen/TT-organisaties"},
        {"V", "Rekeningschema verenigingen", "Inlezen schema toegespitst op plaatselijke verenigingen",
         "Het type van uw huidig rekeningschema is: plaatselijke verenigingen", "verenigingen"},
        {"Z", "Rekeningschema bedrijven", "Inlezen schema toegespitst op (kleine) bedrijven",
         "Het type van uw huidig rekeningschema is: (kleine) bedrijven", "bedrijven"},
    };
    return kinds;
}

constexpr int kFirstBookingTable = kMutArea;  // MUT, then the ten daybooks
constexpr int kLastBookingTable = 27;
constexpr int kKopLinks = 14;

using ChartRecord = std::map<std::string, Value>;  // field name (capitals) and value

// The text of `field` of a template record, trimmed; empty when it has none.
std::string chartText(const ChartRecord& record, const std::string& field) {
    const auto it = record.find(field);
    const std::string* text = it == record.end() ? nullptr : std::get_if<std::string>(&it->second);
    return text ? AllTrim(*text) : std::string();
}

// The account of each of the fourteen links, in record order, as the links screen accepts it:
// the balance accounts 0800 and 0820 of the chart for the two balance links of the financial
// report (when the chart holds them as balance accounts). The fee columns and the result link
// ask for result accounts, which a chart holds under numbers of its own: they stay blank, not
// yet set ("nog niet ingesteld" on the links screen), until the user links them there.
std::string defaultLinkAccount(int link, const std::vector<ChartRecord>& accounts) {
    const std::string number = link == 12 ? "0800" : link == 14 ? "0820" : std::string();
    for (const ChartRecord& account : accounts)
        if (!number.empty() && chartText(account, "REKNR") == number && Upper(chartText(account, "BR")) == "B")
            return number;
    return Space(4);
}

bool chartAllDigits(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// Reads every live record of the template at `path`; the numbers in `keyField` must be
// `width` digits and unique, and `required` must be among them. A message naming the file
// when not.
Result<std::vector<ChartRecord>> readTemplate(App& app, const std::string& path, const std::string& keyField,
                                              std::size_t width, const std::vector<std::string>& required) {
    const int area = app.db.freeArea();
    const auto refused = [&path](const std::string& why) {
        return Result<std::vector<ChartRecord>>(
            saidFailure(TableErrc::badStructure, "Het bestand " + fileNameOf(path) + " is niet bruikbaar:" + Session::cLineFeed + why,
                        path));
    };
    if (area == 0) return refused("geen werkgebied vrij");
    if (const Status opened = app.db.use(area, path, "SJABLOON", {.readOnly = true}); !opened.ok()) {
        return Result<std::vector<ChartRecord>>(opened);
    }
    WorkArea& t = app.db.area(area);
    std::vector<ChartRecord> records;
    std::set<std::string> seen;
    std::string fault;
    if (t.fieldPos(keyField) == 0) fault = "het veld " + Lower(keyField) + " ontbreekt.";
    Status read = t.goTop();
    while (fault.empty() && read.ok() && !t.eof()) {
        ChartRecord record;
        for (const FieldDef& f : t.structure()) record[Upper(f.name)] = t.get(f.name);
        const std::string key = AllTrim(t.text(keyField));
        if (key.size() != width || !chartAllDigits(key)) {
            fault = "nummer \"" + key + "\" is geen nummer van " + std::to_string(width) + " cijfers.";
        } else if (!seen.insert(key).second) {
            fault = "nummer " + key + " komt twee keer voor.";
        }
        records.push_back(std::move(record));
        read = t.skip(1);
    }
    app.db.closeQuietly(area);  // only read
    if (!read.ok()) return Result<std::vector<ChartRecord>>(read);
    for (const std::string& number : required)
        if (fault.empty() && !seen.contains(number)) fault = "rekening " + number + " ontbreekt.";
    if (!fault.empty()) return refused(fault);
    return records;
}

// Every field of the current record blank, then the template's fields that the table has.
Status putChartRecord(WorkArea& area, const ChartRecord& record) {
    for (const FieldDef& f : area.structure()) {
        Status st;
        switch (f.type) {
            case 'N': st = area.putNumber(f.name, 0); break;
            case 'D': st = area.putDate(f.name, Date()); break;
            case 'L': st = area.putLogical(f.name, false); break;
            default: st = area.putText(f.name, ""); break;
        }
        if (!st.ok()) return st;
    }
    for (const auto& [name, value] : record) {
        const int pos = area.fieldPos(name);
        if (pos == 0) continue;
        const FieldDef& f = area.structure()[static_cast<std::size_t>(pos - 1)];
        Status st;
        if (const auto* text = std::get_if<std::string>(&value)) {
            if (f.type == 'C') st = area.putText(f.name, *text);
        } else if (const auto* number = std::get_if<double>(&value)) {
            if (f.type == 'N') st = area.putNumber(f.name, *number);
        }
        if (!st.ok()) return st;
    }
    return {};
}

// The table of `area` holds `records` in its first records, the records after them deleted.
Status replaceRecords(App& app, WorkArea& area, const std::vector<ChartRecord>& records) {
    return rewriteRecords(app, area, records.size(),
                          [&records](WorkArea& a, std::size_t i) { return putChartRecord(a, records[i]); });
}

// The number of records (deleted ones too) in MUT and the daybooks; nothing when one does not
// open exclusively (told, naming it).
std::optional<std::uint32_t> countBookings(App& app) {
    std::uint32_t count = 0;
    for (int n = kFirstBookingTable; n <= kLastBookingTable; ++n) {
        if (!useShowTable(app, n, true, 5, 0)) {
            DBCLOSEALL(app);
            return std::nullopt;
        }
        count += app.db.area(n).lastRec();
        app.db.closeQuietly(n);  // only counted
    }
    return count;
}

void showChoice(App& app, const ChartKind& kind, std::uint32_t bookings) {
    Screen& screen = app.con.screen();
    screen.clearRect(23, 0, 23, 79);
    sayInColour(app, 4, 4, 5, "Uw keuze: rekeningschema voor " + kind.chosenText);
    if (bookings > 0) sayInColour(app, 4, 5, 5, "Er zijn financiële mutaties in de huidige administratie aangetroffen."_cp);
    // The folder and every line of the information whole, broken at a word where long.
    KLEUR(app, 1);
    app.con.screen().say(7, 5, "Het nieuwe bestand staat in de map:");
    sayFolder(app, 8, 5, app.folders.cMapImportData, 74, 1);
    sayInColour(app, 1, 9, 5, "Informatie over het nieuwe rekeningschema:");
    int row = 10;
    std::string info = INLEZENFILE(app.folders.cMapImportData + "data.inf", false);
    KLEUR(app, 4);
    for (std::size_t at = 0; at < info.size() && row <= 20;) {
        std::size_t end = info.find('\n', at);
        if (end == std::string::npos) end = info.size();
        std::string line = info.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        row += sayWrapped(app, row, 5, RTrim(line), 74, 21 - row);
        at = end + 1;
    }
    KLEUR(app, 1);
}

// Opens KOP, REK, RUB, MUT and the daybooks exclusively with their index files; false (told,
// naming the table, everything closed again) when one does not open.
bool openChartTables(App& app) {
    for (int n = kKopArea; n <= kLastBookingTable; ++n) {
        // The daybooks share an alias: each is open under one of its own for the run.
        const std::string alias = n > kMutArea ? "DAGBOEK" + std::to_string(n - kMutArea - 1) : std::string();
        if (!useShowTable(app, n, true, 5, -1, alias)) {
            DBCLOSEALL(app);
            return false;
        }
    }
    return true;
}

// The replacement itself, in one run. Ok when committed. The records it replaces are marked
// deleted, not removed: a table is emptied only outside a run, and a crash while its records
// are removed and its index files rebuilt could leave an index that points past its end.
Status replaceChart(App& app, const std::vector<ChartRecord>& accounts, const std::vector<ChartRecord>& groups) {
    ShowRun run(app, "Nieuw rekeningschema inlezen");
    if (!run.began().ok()) return run.began();
    Status st;
    for (int n = kFirstBookingTable; st.ok() && n <= kLastBookingTable; ++n) st = run.preserveAll(app.db.area(n));
    for (int n = kFirstBookingTable; st.ok() && n <= kLastBookingTable; ++n) st = replaceRecords(app, app.db.area(n), {});
    if (st.ok()) st = replaceRecords(app, app.db.area(kRekArea), accounts);
    if (st.ok()) st = replaceRecords(app, app.db.area(kRubArea), groups);
    if (st.ok()) {
        std::vector<ChartRecord> links;
        for (int link = 1; link <= kKopLinks; ++link) links.push_back({{"REKNR", defaultLinkAccount(link, accounts)}});
        st = replaceRecords(app, app.db.area(kKopArea), links);
    }
    return run.finish(st);
}

void GRBfdSub(App& app, const ChartKind& kind) {
    BEELDSCHERM(app, "Rekeningschema", "Nieuw rekeningschema");
    const std::optional<std::uint32_t> bookings = countBookings(app);
    if (!bookings) return;
    showChoice(app, kind, *bookings);
    // Follows the chart chosen.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt u een nieuw rekeningschema inlezen", 2)) return;
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;  // cannot be undone
    if (!adminGate(app)) return;
    app.con.screen().clearRect(23, 0, 23, 79);
    RunLines lines(app);
    lines.banner("*** Bezig met inlezen ***");
    // The box that tells why the run stopped, the banner gone with the run.
    const auto stopped = [&app, &lines](const std::string& text, const std::string& title) {
        lines.end();
        MEDEDELING(app, Comes::sometimes, text, title);  // the run stopped on a fault
    };

    const std::string folder = app.folders.cMapImportData;
    const std::string accountsFile = folder + kind.letter + "grbrek.dat";
    const std::string groupsFile = folder + (kind.letter == "Z" ? "Z" : "") + "grbrub.dat";
    for (const std::string& file : {accountsFile, groupsFile}) {
        if (!FILEEXISTS(file))  // nothing found
            return stopped("Bestand " + fileNameOf(file) + " is niet gevonden in de map DATA van het programma.", "FOUT");
    }
    const auto accounts = readTemplate(app, accountsFile, "REKNR", 4, {"0800", "0820", "9999"});
    if (!accounts.ok()) {
        lines.end();
        tellFault(app, accounts.status().withOutcome("Er is niets gewijzigd."),
                  Situation::doing("Het nieuwe rekeningschema is niet ingelezen."), "FOUT");
        return;
    }
    const auto groups = readTemplate(app, groupsFile, "RUBRIEK", 3, {});
    if (!groups.ok()) {
        lines.end();
        tellFault(app, groups.status().withOutcome("Er is niets gewijzigd."),
                  Situation::doing("Het nieuwe rekeningschema is niet ingelezen."), "FOUT");
        return;
    }
    if (!openChartTables(app)) return;
    const Status replaced = replaceChart(app, accounts.value(), groups.value());
    if (!replaced.ok()) {
        DBCLOSEALL(app);
        lines.end();
        tellFault(app, replaced, Situation::doing("Het nieuwe rekeningschema is niet ingelezen."));
        return;
    }
    DBCLOSEALL(app);
    lines.end();  // the chart is in: the run's banner goes before the closing box
    // The daybooks are named after the new chart's accounts, in the settings stored too: the
    // store reads the settings anew, which would bring back the names of the chart before.
    loadDaybookNames(app);
    const auto daybookNames = app.show.aJournaalNaam;
    // Not stored: "Instellingen zijn niet bewaard." was told with the reason; the new chart stays.
    const bool stored = storeShowSettings(app, [&kind, &daybookNames](ShowSettings& s) {
        s.mm_SoortRekeningschema = kind.letter;
        s.aJournaalNaam = daybookNames;
    });
    closeRun(app);  // the box after it tells what the run did
    // Ends the import he started; after the settings not stored it follows that fault.
    MEDEDELING(app, stored ? MessageComes(Comes::everyTime) : MessageComes(Comes::sometimes),
               "Klaar. SVP bij Fin. instellingen ook koppeling rekeningnummers (opnieuw) instellen.", "");
}

bool importFolderPresent(const App& app) {
    const std::string folder = Upper(app.folders.cMapImportData);
    return folder.find("/DATA") != std::string::npos || folder.find("\\DATA") != std::string::npos;
}

}  // namespace

void GRBfd(App& app) {
    int choice = 1;
    BEELDSCHERM(app, "Nieuw rekeningschema", "");
    for (const ChartKind& kind : chartKinds())
        if (app.show.mm_SoortRekeningschema == kind.letter) sayInColour(app, 4, 3, 5, kind.currentLine);
    KLEUR(app, 1);
    sayInColour(app, 1, 6, 5, "Bij een nieuw rekeningschema worden alle boekingen en saldi verwijderd!");
    sayInColour(app, 1, 7, 5, "Maak daarom eerst een back-up ingeval u zich heeft vergist.");
    sayInColour(app, 1, 8, 5, "Het kiezen van hetzelfde rekeningschema kan ook worden gebruikt om");
    sayInColour(app, 1, 9, 5, "proefboekingen te verwijderen en geheel opnieuw, schoon te beginnen.");
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Dit is akkoord", 2)) return;  // follows the menu choice
    for (;;) {
        Menu menu;
        for (const ChartKind& kind : chartKinds()) menu.add(kind.menuText, kind.help, {}, 16);
        menu.add("Einde", "Terug naar vorig menu");
        BEELDSCHERM(app, "Nieuw rekeningschema", "", true);
        GETMENU(app, menu, choice);
        if (!importFolderPresent(app)) {
            MEDEDELING(app, Comes::sometimes, "Map DATA niet aanwezig en dus ook niet de benodigde bestanden!",
                       "Fout");  // nothing found
            return;
        }
        if (choice < 1 || choice > static_cast<int>(chartKinds().size()) || closeRequested(app)) return;
        GRBfdSub(app, chartKinds()[static_cast<std::size_t>(choice - 1)]);
        MENUKEUSHISTMIN1(app);
    }
}

}  // namespace zandor
