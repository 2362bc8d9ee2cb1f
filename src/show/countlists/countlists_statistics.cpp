// "Statistiek van inschrijvingen": from the entry counts and year marks in the exhibitors
// table, for all animal groups together and each apart how many exhibitors have 1, 2, ... 25
// and 26 or more entries, the exhibitors and entries and the average entry; below it how the
// exhibitors came and went over the show year and the four years before. The counts fill an
// export table, which becomes a workbook of its name and is then removed.
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/docs/workbook_writer.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/countlists/countlists.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kCountRows = 28;       // 1..25, 26 or more, exhibitors, entries
constexpr int kStatisticsRows = 29;  // and the average
constexpr int kCountColumns = 1 + kAnimalGroups;
constexpr int kHistoryYears = 5;

struct EntryStatistics {
    // [row - 1][column - 1]: column 1 all animal groups, 2 to 19 animal groups 1 to 18.
    std::array<std::array<long, kCountColumns>, kCountRows> counts{};
    // [row - 1][year]: entered every year since, entered that year but not every year since,
    // and both; year 0 the show year.
    std::array<std::array<long, kHistoryYears>, 3> history{};
};

std::string statisticsLabel(int row) {
    if (row <= 25) return std::to_string(row);
    static const char* const labels[] = {"26 of meer", "Totaal inzenders", "Totaal nummers", "Gemiddelde inzending"};
    return labels[row - 26];
}

// The count of column `column` of the current exhibitor: his entries in all animal groups
// (`aantal`) or in one (`invoer1` to `invoer18`), read by name.
long exhibitorCount(const WorkArea& inz, int column) {
    return std::lround(inz.number(column == 1 ? std::string("AANTAL") : "INVOER" + std::to_string(column - 1)));
}

void countExhibitor(const WorkArea& inz, EntryStatistics& s) {
    for (int c = 1; c <= kCountColumns; ++c) {
        const long n = exhibitorCount(inz, c);
        if (n == 0) continue;
        const auto col = static_cast<std::size_t>(c - 1);
        ++s.counts[static_cast<std::size_t>(std::min<long>(n, 26) - 1)][col];
        ++s.counts[26][col];
        s.counts[27][col] += n;
    }
}

void countHistory(const WorkArea& inz, EntryStatistics& s) {
    bool everyYear = true;
    for (int k = 0; k < kHistoryYears; ++k) {
        const bool entered = inz.text("JAAR" + std::to_string(k)) == Session::ja;
        everyYear = everyYear && entered;
        if (everyYear) ++s.history[0][static_cast<std::size_t>(k)];
        else if (entered) ++s.history[1][static_cast<std::size_t>(k)];
    }
}

// The average entry of a column: entries per exhibitor to two decimals; none without either.
std::optional<double> statisticsAverage(const EntryStatistics& s, int column) {
    const long exhibitors = s.counts[26][static_cast<std::size_t>(column - 1)];
    const long entries = s.counts[27][static_cast<std::size_t>(column - 1)];
    if (exhibitors == 0 || entries == 0) return std::nullopt;
    return std::round(static_cast<double>(entries) * 100.0 / static_cast<double>(exhibitors)) / 100.0;
}

// Both passes over INZ. False after a confirmed break-off (`stopped`: then nothing was made) or
// a failed read (told).
bool countStatistics(App& app, WorkArea& inz, EntryStatistics& s, bool& stopped) {
    RunProgress progress(app, "aanmaken statistiek");
    Status read = inz.goTop();
    for (; read.ok() && !inz.eof(); read = inz.skip(1)) {
        if ((stopped = progress.stopRequested())) return false;
        countExhibitor(inz, s);
    }
    for (read = read.ok() ? inz.goTop() : read; read.ok() && !inz.eof(); read = inz.skip(1)) countHistory(inz, s);
    if (!read.ok()) {
        reportReadFailure(app, read);
        return false;
    }
    return true;
}

// The export table: the row label, all groups, and a column per animal group named after
// its abbreviation.
std::vector<FieldDef> statisticsFields(App& app) {
    ExportFieldNames names(10);
    names.reserve("AANTAL");
    names.reserve("TOTAAL");
    std::vector<FieldDef> fields = {{"AANTAL", 'C', 30, 0}, {"TOTAAL", 'N', 10, 2}};
    for (const std::string& abbreviation : app.show.aDiergroepAfkorting)
        fields.push_back({names.take(abbreviation), 'N', 10, 2});
    return fields;
}

Status fillStatisticsTable(WorkArea& out, const std::vector<FieldDef>& fields, const EntryStatistics& s) {
    Status st;
    for (int row = 1; st.ok() && row <= kStatisticsRows; ++row) {
        st = out.appendBlank();
        if (st.ok()) st = out.putText("AANTAL", statisticsLabel(row));
        for (int c = 1; st.ok() && c <= kCountColumns; ++c) {
            const std::string& field = fields[static_cast<std::size_t>(c)].name;
            if (row < kStatisticsRows) {
                st = out.putNumber(field, static_cast<double>(s.counts[static_cast<std::size_t>(row - 1)]
                                                                      [static_cast<std::size_t>(c - 1)]));
            } else if (const std::optional<double> average = statisticsAverage(s, c)) {
                st = out.putNumber(field, *average);
            }
        }
    }
    return st;
}

DocStatus writeStatisticsWorkbook(App& app, const std::string& path, const EntryStatistics& s) {
    WorkbookWriter book;
    const std::string& year = app.show.mm_cShowJaar;
    book.text("A1", "Statistiek d.d. " + DTOC(app.clock.today()));
    book.bold("A1");
    book.text("A2", showNameAndPlace(app.show));
    book.text("A4", "Inschrijvingen:");
    book.text("B4", "Inzenders met dit aantal inschrijvingen:");
    book.bold("A4:B4");
    book.text("A5", "Aantal");
    book.text("B5", "Totaal");
    for (int g = 1; g <= kAnimalGroups; ++g) book.text(5, 2 + g, app.show.aDiergroepAfkorting[static_cast<std::size_t>(g - 1)]);
    book.italic("A5:Z5");
    for (int row = 1; row <= kStatisticsRows; ++row) {
        const int sheetRow = 5 + row;
        book.text(sheetRow, 1, statisticsLabel(row));
        for (int c = 1; c <= kCountColumns; ++c) {
            if (row < kStatisticsRows)
                book.number(sheetRow, 1 + c,
                            static_cast<double>(s.counts[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)]));
            else if (const std::optional<double> average = statisticsAverage(s, c))
                book.number(sheetRow, 1 + c, *average);
        }
    }
    book.text("A37", "Verloop inzenders:");
    const long showYear = static_cast<long>(Val(year));
    for (int k = 0; k < kHistoryYears; ++k)
        book.text(37, 2 + k, k == 0 ? year : PADLEFT(std::to_string(showYear - k), 4));
    book.bold("A37:Z37");
    book.text("A38", "Ingezonden in " + year + " en in vorige jaren:");
    book.text("A39", "Niet ingezonden in " + year + " en wel in vorige jaren:");
    book.text("A40", "Totaal:");
    for (int k = 0; k < kHistoryYears; ++k) {
        const auto y = static_cast<std::size_t>(k);
        book.number(38, 2 + k, static_cast<double>(s.history[0][y]));
        book.number(39, 2 + k, static_cast<double>(s.history[1][y]));
        book.number(40, 2 + k, static_cast<double>(s.history[0][y] + s.history[1][y]));
    }
    book.alignLeft(1);
    book.fitColumn(1);
    book.text("A42", "Denk om het effect van verwijderde inzenders!");
    return book.save(path);
}

}  // namespace

void TTbej(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    inz.useOrder(kInzByCode);
    BEELDSCHERM(app, "Statistiek", "Inschrijvingen");
    Screen& screen = app.con.screen();
    const std::pair<int, const char*> explanation[] = {
        {8, "Deze \"statistiek\" geeft een overzicht van het aantal inschrijvingen"},
        {9, "per diergroep en van alle groepen tezamen. Indien u overzichten van"},
        {10, "vorige jaren ernaast legt kunt u de ontwikkelingen in de tijd vaststellen."},
        {11, "Ook het verLoop van de inzenders wordt berekend. De gepresenteerde cijfers"},
        {12, "zijn basismateriaal voor verdere statistische berekeningen en overzichten."},
        {14, "De 1e kolom geeft het aantal dieren van inzendingen aan, de overige"},
        {15, "kolommen het aantal inzenders met dit aantal dieren."},
        {17, "Bron in het aantal geregistreerde dieren in het inzendersbestand."}};
    for (const auto& [row, text] : explanation) screen.say(row, 4, text);
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Beginnen", 1)) return;  // follows the menu choice
    const std::string title = "Keuring Statistiek aantallen per inzender";
    const std::vector<FieldDef> fields = statisticsFields(app);
    std::optional<ExportTable> table = openExportTable(app, title, fields);
    if (!table) return;
    // Asked all: the exhibitors held while they are counted.
    if (!holdForPrint(app, inz, 5)) return dropExportTable(app, *table);
    RunLines lines(app);  // they go at the box that tells where the workbook went
    lines.banner("*** Bezig met tellen etc.***");
    lines.hint(Session::cTekstAfbreken);

    EntryStatistics statistics;
    bool stopped = false;
    const bool counted = countStatistics(app, inz, statistics, stopped);
    releasePrintHolds(app);  // the counts are read; the export needs no lock
    if (!counted) {
        dropExportTable(app, *table);  // no export appears
        if (stopped) tellExportBrokenOff(app);
        return;
    }
    lines.banner("*** Bezig met export ***");
    statusLine(app, "");
    const Status filled = fillStatisticsTable(app.db.area(kExportArea), fields, statistics);
    if (!closeExportTable(app, *table, filled, title)) return;

    const std::string& workbook = table->path;
    if (const DocStatus saved = writeStatisticsWorkbook(app, workbook, statistics); !saved) {
        // The counts are kept in the table, under its own name, where the clerk finds them.
        const bool kept = static_cast<bool>(table->output->commit());
        lines.end();
        tellFault(app, kept ? saved.withOutcome("De tellingen staan in " + utf8ToCp850(table->output->target()) + ".") : saved,
                  Situation::doing({}));
        return;
    }
    table->output->abandon();  // the workbook holds what the table held
    showFinishedFile(app, workbook);
}

}  // namespace zandor
