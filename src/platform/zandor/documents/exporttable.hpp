#pragma once
// The export table of every spreadsheet export: a DBF table in work area 91, filled with one
// row per record of a source walk, closed, and turned into a workbook under Dutch column
// titles (EXCELBESTANDAANMAKEN).
//
//   ExportRun run{"EP Basisbestand export", "***  Bezig met export ereprijzen  ***", "export ereprijzen"};
//   run.column({"EPCODE", 'C', 6}, "EPnummer", [](const WorkArea& a) { return Value(a.text("EPCD")); });
//   ...
//   runExport(app, run, app.db.area(kEpvArea), rowText);
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/atomic_output.hpp"
#include "platform/docs/export_workbook.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

class App;

struct ExportColumn {
    FieldDef field;
    std::string title;
    std::function<Value(const WorkArea&)> value;  // texts longer than the column are cut
};

struct ExportRun {
    std::string title;     // names the export file ("EP Basisbestand export")
    std::string progress;  // the line shown centred on row 21 while the rows are made
    std::string breakOff;  // what the break-off question names ("export ereprijzen")
    std::vector<ExportColumn> columns;
    std::string folder;    // where the workbook goes; empty: the user's document folder
    std::string fileName;  // the name offered; empty: the show's letter, "_", the title
    // The records that become rows; empty: every record.
    std::function<bool(const WorkArea&)> takes;
    // The print's hold on the tables the export reads (holdForPrint), taken once the workbook's
    // name is asked (ask first, then hold), with what the export makes under it (a temporary
    // order). False (told) ends the export with no file; empty: nothing held.
    std::function<bool()> hold;

    void column(FieldDef field, std::string title, std::function<Value(const WorkArea&)> value) {
        columns.push_back({std::move(field), std::move(title), std::move(value)});
    }
};

// The export table being filled, under a temporary name beside its file. A table kept as a
// file of its own (openExportTableAt) takes the file's name when it is complete
// (closeExportTable); the table of a workbook (openExportTable) never does: the workbook is
// made from it and it goes (EXCELBESTANDAANMAKEN). Dropped, an earlier file of that name stays
// as it was.
struct ExportTable {
    std::string path;                      // the file the user named: the workbook, or the table kept
    std::unique_ptr<AtomicOutput> output;  // the table under its temporary name
    bool intoWorkbook = false;             // the table is only the source of the workbook at `path`
};

// Asks the name of the workbook for `title` (PREPAIREXPORTBESTAND, ".xlsx", in `folder` or the
// user's document folder, `fileName` offered when given), creates its export table with
// `fields` and opens it exclusively in its work area (`kExportArea`); the selected work area
// stays selected. Nothing when the user cancelled or it could not be made (told).
std::optional<ExportTable> openExportTable(App& app, std::string_view title, const std::vector<FieldDef>& fields,
                                           const std::string& folder = {}, const std::string& fileName = {});
// A table kept as a file of its own at `path`, a name already asked (PREPAIREXPORTBESTAND).
std::optional<ExportTable> openExportTableAt(App& app, const std::string& path, const std::vector<FieldDef>& fields);
// Drops the export table: its work area closed, nothing of it appears (the user broke off, or
// the hold of the tables it reads was refused).
void dropExportTable(App& app, ExportTable& table);
// Writes the rows filled (`filled` is how filling them went) and closes the work area; a table
// kept as a file of its own is put in place. False when any step failed (told, naming the
// export `title`); the table is then dropped.
bool closeExportTable(App& app, ExportTable& table, Status filled, std::string_view title);
// The workbook of a closed export table of openExportTable, at the name the user gave; the
// table goes, made or not. The user is shown where the workbook went (or it is opened). Nothing,
// after a message, when it could not be made.
std::optional<std::string> EXCELBESTANDAANMAKEN(App& app, ExportTable& table, int nColumns,
                                                const std::vector<ExportTitle>& titles = {});

// An export the user broke off, its table dropped and its locks let go of: no file appears, and
// choosing it again makes it whole.
void tellExportBrokenOff(App& app);

// Runs an export over every record `source` shows from its top, in its controlling order (those
// `run.takes` takes), `rowText` on row 24 for each record read: the workbook's name asked
// first, then the run's hold taken (`run.hold`), then the rows read. The workbook's path, or
// nothing when the user cancelled or broke off (told: tellExportBrokenOff), or a step failed
// (each failure is told, naming the step; no export table appears
// then). A row that cannot be appended or filled ends the export the same way: never a blank
// row, never a workbook of part of the rows.
std::optional<std::string> runExport(App& app, const ExportRun& run, WorkArea& source,
                                     const std::function<std::string(const WorkArea&)>& rowText);

}  // namespace zandor
