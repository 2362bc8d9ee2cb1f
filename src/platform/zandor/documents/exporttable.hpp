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
    // The records that become rows; empty: every record.
    std::function<bool(const WorkArea&)> takes;

    void column(FieldDef field, std::string title, std::function<Value(const WorkArea&)> value) {
        columns.push_back({std::move(field), std::move(title), std::move(value)});
    }
};

// The export table being filled: made under a temporary name beside its file, it takes the
// file's name only when it is complete (closeExportTable). Dropped, an earlier export of that
// name stays as it was.
struct ExportTable {
    std::string path;                      // the export file
    std::unique_ptr<AtomicOutput> output;  // the table under its temporary name
};

// Asks the export file's name for `title` (PREPAIREXPORTBESTAND), creates the table with
// `fields` and opens it exclusively in its work area (`kExportArea`); the selected work area
// stays selected. Nothing when the user cancelled or it could not be made (told).
std::optional<ExportTable> openExportTable(App& app, std::string_view title, const std::vector<FieldDef>& fields);
// The same at `path`, a name already asked (PREPAIREXPORTBESTAND) for a table made later.
std::optional<ExportTable> openExportTableAt(App& app, const std::string& path, const std::vector<FieldDef>& fields);
// Writes the rows filled (`filled` is how filling them went), closes the work area and puts
// the table in place. False when any step failed (told, naming the export `title`); the table
// is then dropped.
bool closeExportTable(App& app, ExportTable& table, Status filled, std::string_view title);

// Runs an export over every record `source` shows from its top, in its controlling order (those
// `run.takes` takes), `rowText` on row 24 for each record read. The workbook's path, or nothing when the user cancelled or
// broke off, or a step failed (each failure is told, naming the step; no export table appears
// then). A row that cannot be appended or filled ends the export the same way: never a blank
// row, never a workbook of part of the rows.
std::optional<std::string> runExport(App& app, const ExportRun& run, WorkArea& source,
                                     const std::function<std::string(const WorkArea&)>& rowText);

}  // namespace zandor
