// "Statistiek van de punten" and "Statistiek van de predikaten": the entries of every animal
// group counted by their points or by their predicate, with percentages, as a workbook.
#include <cmath>

#include "platform/forms/checks.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/scores/scorereports.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Must equal the length of the arrays in ScoreCounts::rows, since putStatisticRows binds a row to
// std::array<int, kStatGroups>. It also fixes the export width: 1 + 2 * 18 = 37 fields.
constexpr int kStatGroups = 18;
// The points rows: 86.0 to 100.0 in half points.
constexpr int kPointRows = 29;
constexpr double kLowestPoints = 86;

struct StatisticKind {
    const char* title;
    const char* document;
    const char* firstField;
    const char* firstTitle;
};

// Every kind other than points gets the predicate texts.
StatisticKind statisticKind(ScoreStatistic kind) {
    if (kind == ScoreStatistic::points) return {"Statistiek punten", "Keuring Statistiek punten", "PUNTEN", "Punten"};
    return {"Statistiek predikaten", "Keuring Statistiek predikaten", "PREDIKAAT", "Predikaat"};
}

// Finds the code anywhere in the text, so "V" is also found in "VK". The order in which callers
// test codes therefore decides the result.
bool holds(const std::string& text, const char* code) { return text.find(code) != std::string::npos; }

// Gives the index into the points rows of statisticRows: 0 to 28 for points, 29 to 33 for a code,
// 34 for Overig. The code in pred counts only below 86 points. The result is -1 for points that
// have no row, such as 90.25 or 100.5.
int pointsRowOf(double points, const std::string& pred) {
    if (points < kLowestPoints) {
        // Same order as the titles that follow the points rows in statisticRows; the first code
        // found wins.
        const char* codes[] = {"DIS", "VK", "NTB", "NE", "ABS"};
        for (int i = 0; i < 5; ++i)
            if (holds(pred, codes[i])) return kPointRows + i;
        return kPointRows + 5;  // Overig
    }
    // 92.5 gives 6.5 * 2 = 13, and row 13 is titled 86 + 13 * 0.5 = 92.5. Halves are exact in a
    // double, so the comparison with floor is reliable.
    const double half = (points - kLowestPoints) * 2;
    if (half != std::floor(half) || half >= kPointRows) return -1;
    return static_cast<int>(half);
}

// Longer codes before the shorter ones they hold; group 2 has codes of its own.
int predicateRowOf(int group, const std::string& pred) {
    // The enumerators are row indexes and must keep the order of the predicate titles in
    // statisticRows.
    enum Row { U, F, ZG, G, V, O, DIS, VK, NTB, NE, ABS, Overig };
    const bool second = group == 2;
    if (holds(pred, "VK")) return VK;
    if (holds(pred, "NTB")) return NTB;
    // In group 2 this has to precede the tests for "F" and "B", because "FEHLT" holds an F and
    // "ABS" a B.
    if (holds(pred, "ABS") || (second && holds(pred, "FEHLT"))) return ABS;
    // "HV" and "NB" are taken out here because group 2 reads a remaining V as U and a remaining B
    // as V.
    if (second && holds(pred, "HV")) return F;
    if (second && holds(pred, "NB")) return O;
    if (holds(pred, "U") || (second && holds(pred, "V"))) return U;
    if (holds(pred, "F")) return F;
    // "ZG" and "SG" both hold a G, so they come before the plain "G".
    if (holds(pred, "ZG") || (second && holds(pred, "SG"))) return ZG;
    if (holds(pred, "G")) return G;
    if (holds(pred, "V") || (second && holds(pred, "B"))) return V;
    if (holds(pred, "O")) return O;
    // "DIS" and "NE" hold none of the codes tested above, so they can wait until here. An empty
    // predicate passes all tests and ends at Overig.
    if (holds(pred, "DIS")) return DIS;
    if (holds(pred, "NE")) return NE;
    return Overig;
}

// The export table's fields: the row title, then per animal group its count and percentage,
// named after the group's abbreviation.
std::vector<FieldDef> statisticFields(const App& app, ScoreStatistic kind) {
    ExportFieldNames names(10);
    const std::string first = statisticKind(kind).firstField;
    names.reserve(first);
    std::vector<FieldDef> fields = {{first, 'C', 10}};
    // Group g gets fields 1 + 2g (count) and 2 + 2g (percentage). putStatisticRows and
    // statisticTitles rely on this order.
    for (int g = 0; g < kStatGroups; ++g) {
        const std::string abbreviation = AllTrim(app.show.aDiergroepAfkorting[static_cast<std::size_t>(g)]);
        fields.push_back({names.take(abbreviation + "_aantal"), 'N', 10, 0});
        fields.push_back({names.take(abbreviation + "_perc"), 'N', 10, 1});
    }
    return fields;
}

// One title for each field of statisticFields, in the same order.
std::vector<ExportTitle> statisticTitles(const App& app, ScoreStatistic kind) {
    std::vector<ExportTitle> titles = {statisticKind(kind).firstTitle};
    for (int g = 0; g < kStatGroups; ++g) {
        titles.emplace_back(AllTrim(app.show.aDiergroep[static_cast<std::size_t>(g)]));
        titles.emplace_back("Procenten");
    }
    return titles;
}

// The percentage to one decimal, half up; 0 for a group without entries.
double percentageOf(int count, int total) {
    if (total == 0) return 0;
    // Works in twentieths of a percent and then halves with rounding: 2 of 3 gives 4000 / 3 =
    // 1333, (1333 + 1) / 2 = 667, so 66.7. The long long keeps count * 2000 from overflowing an
    // int.
    const long long tenths = (static_cast<long long>(count) * 2000 / total + 1) / 2;
    return static_cast<double>(tenths) / 10;
}

// Titles and counts must have the same number of rows; both come from statisticRows for one kind.
// The first failing write ends the loops and its status is returned.
Status putStatisticRows(WorkArea& out, const std::vector<FieldDef>& fields, const std::vector<std::string>& titles,
                        const ScoreCounts& counts) {
    // The last row holds the group totals, so its own percentage comes out as 100, or 0 for a
    // group without entries.
    const std::array<int, kStatGroups>& totals = counts.rows.back();
    Status st;
    for (std::size_t row = 0; row < titles.size() && st.ok(); ++row) {
        st = out.appendBlank();
        if (st.ok()) st = out.putText(fields[0].name, titles[row]);
        for (std::size_t g = 0; g < kStatGroups && st.ok(); ++g) {
            st = out.putNumber(fields[1 + 2 * g].name, counts.rows[row][g]);
            if (st.ok()) st = out.putNumber(fields[2 + 2 * g].name, percentageOf(counts.rows[row][g], totals[g]));
        }
    }
    return st;
}

// Releases the locks on every way out of scoreStatistic once the questions are answered, early
// returns included.
struct StatisticEnd {
    App& app;
    ~StatisticEnd() {
        DBUNLOCKALL(app);
    }
};

// Asks which entries to count, opens the export table, counts the entries in memory, then fills
// the table and makes the workbook from it. A failure or a stop before the table is filled drops
// the export table.
void scoreStatistic(App& app, ScoreStatistic kind) {
    const StatisticKind what = statisticKind(kind);
    WorkArea& cat = app.db.area(kCatArea);
    if (!useCatOrder(app, kCatByCage)) return;
    InputScreen screen(app, what.title, "Predikaten");
    screen.prompt(7, 5, "(A)lles, (V)erkoopdieren of (G)een verkoopdieren ", 60);
    screen.status(Session::cTekstAfbreken + "  F4/F6=Zoeken  PgDn=Klaar");
    // The answer is compared with capital 'G' and 'V' in countScores, hence the upper-case
    // picture.
    Field& sale = screen.field(7, 70, std::string("A"), "@!", oneOf("AVG"));
    // Answering no to the confirmation puts the question again, unless the program is being
    // closed.
    for (;;) {
        if (!screen.read()) return;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
        if (closeRequested(app)) return;
    }
    const StatisticEnd end{app};
    const std::vector<FieldDef> fields = statisticFields(app, kind);
    std::optional<ExportTable> table = openExportTable(app, what.document, fields);
    if (!table) return;
    // Asked all: the entries held while they are counted.
    if (!holdForPrint(app, cat, 5) || !useCatOrder(app, kCatByBreed)) return dropExportTable(app, *table);
    RunLines lines(app);  // they go at the box that tells where the workbook went
    lines.banner("*** Bezig met tellen etc.***");
    lines.hint(Session::cTekstAfbreken);
    std::optional<ScoreCounts> counts;
    bool stopped = false;
    {
        // The progress display lives only in this block, so whether the user stopped has to be
        // copied out before it ends.
        RunProgress progress(app, "aanmaken statistiek");
        counts = countScores(app, kind, sale.text()[0], progress);
        stopped = progress.stopped();
    }
    // The counts are in memory now, so the entries need not stay locked during the export.
    DBUNLOCKALL(app);
    // No counts means a stop or a read failure. countScores has already reported the latter, so
    // only the stop is told here.
    if (!counts) {
        dropExportTable(app, *table);  // no export appears
        if (stopped) tellExportBrokenOff(app);
        return;
    }
    lines.banner("*** Bezig met export ***");
    statusLine(app, "");
    const Status filled = putStatisticRows(app.db.area(kExportArea), fields, statisticRows(kind), *counts);
    if (!closeExportTable(app, *table, filled, what.document)) return;
    EXCELBESTANDAANMAKEN(app, *table, static_cast<int>(fields.size()), statisticTitles(app, kind));
}

}  // namespace

// Row titles in the order of the indexes from pointsRowOf and predicateRowOf, with the total last:
// 13 rows for predicates, 29 + 7 = 36 for points.
std::vector<std::string> statisticRows(ScoreStatistic kind) {
    if (kind == ScoreStatistic::predicates)
        return {"U", "F", "ZG", "G", "V", "O", "DIS", "VK", "NTB", "NE", "ABS", "Overig", "Totaal"};
    std::vector<std::string> rows;
    for (int i = 0; i < kPointRows; ++i) rows.push_back(AllTrim(Str(kLowestPoints + i * 0.5, 5, 1)));
    for (const char* row : {"DIS", "VK", "NTB", "NE", "ABS", "Overig", "Totaal"}) rows.emplace_back(row);
    return rows;
}

// Empty points count as 0, which is below 86, so the predicate code then decides the row. Nothing
// is returned when the points fit no row.
std::optional<int> statisticRow(ScoreStatistic kind, int group, const std::string& punten, const std::string& pred) {
    const std::string code = Upper(pred);
    const int row = kind == ScoreStatistic::points ? pointsRowOf(Val(punten), code) : predicateRowOf(group, code);
    if (row < 0) return std::nullopt;
    return row;
}

// Returns nothing when the user stops or a read fails, so a partial count is not passed on.
std::optional<ScoreCounts> countScores(App& app, ScoreStatistic kind, char sale, RunProgress& progress) {
    WorkArea& cat = app.db.area(kCatArea);
    ScoreCounts counts;
    counts.rows.assign(statisticRows(kind).size(), {});
    Status read = cat.goTop();
    for (; read.ok() && !cat.eof(); read = cat.skip(1)) {
        if (progress.stopRequested()) return std::nullopt;
        const bool forSale = cat.text("KOOP") == Session::ja;
        // 'A' matches neither test and lets all entries through. A continue still runs the skip in
        // the loop head.
        if ((sale == 'G' && forSale) || (sale == 'V' && !forSale)) continue;
        progress.line([&cat] { return "Kooi " + JUSTLEFT(cat.text("KOOI")); });
        // The first two characters of the breed code are the animal group; an empty code gives 0
        // and is left out, also from the totals.
        const int group = static_cast<int>(Val(Left(cat.text("RASCD"), 2)));
        if (group < 1 || group > kStatGroups) continue;
        const std::size_t g = static_cast<std::size_t>(group - 1);
        if (const std::optional<int> row = statisticRow(kind, group, cat.text("PUNTEN"), cat.text("PRED")))
            ++counts.rows[static_cast<std::size_t>(*row)][g];
        // Entries without a row count here too: with one of four entries at 90.25 points, the rows
        // above add up to 75 percent.
        ++counts.rows.back()[g];
    }
    // The loop ends both at the end of the table and on a failed read; the status tells them
    // apart.
    if (!read.ok()) {
        reportShowTableFailure(app, kCatArea, read);
        return std::nullopt;
    }
    return counts;
}

void TTff(App& app) { scoreStatistic(app, ScoreStatistic::points); }
void TTfg(App& app) { scoreStatistic(app, ScoreStatistic::predicates); }

}  // namespace zandor
