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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    ExportLayout layout;

    void column(FieldDef field, std::string title, std::function<Value(const WorkArea&)> value) {
        columns.push_back({std::move(field), std::move(title), std::move(value)});
    }
};

// Asks the export file's name for `title` (PREPAIREXPORTBESTAND), creates the table with
// `fields` and opens it exclusively in its work area (`kExportArea`); the selected work area stays selected.
// The table's path, or nothing when the user cancelled or it could not be made (told).
std::optional<std::string> openExportTable(App& app, std::string_view title, const std::vector<FieldDef>& fields);

// Runs an export over every record `source` shows from its top, in its controlling order,
// `rowText` on row 24 for each. The workbook's path, or nothing when the user cancelled or
// broke off, or a step failed (each failure is told, naming the step). A row that cannot be
// appended ends the filling; the rows made so far still become the workbook.
std::optional<std::string> runExport(App& app, const ExportRun& run, WorkArea& source,
                                     const std::function<std::string(const WorkArea&)>& rowText);

}  // namespace zandor
