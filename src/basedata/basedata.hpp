#pragma once
// The show's code tables: the base-data menu and the judges/staff menu.
#include <functional>

#include "platform/zandor/app/app.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/screenkit/editwindow_layouts.hpp"

namespace zandor {

// The routines of the base-data menus that other folders give: the reports of the code table
// of the submenu and the reading of new code files. An empty routine answers "nog niet
// beschikbaar".
struct BaseDataRoutines {
    std::function<void(App&, WorkArea&)> overviews;  // "Overzichten, etiketten en export"
    std::function<void(App&)> codeFiles;             // "Inlezen nieuwe codebestanden"
    std::function<void(App&)> judgesFile;            // "Inlezen nieuwe codebestand keurmeesters"
};

// The base-data menu "Basisgegevens": show groups, breeds, colours, classes, clubs, ...
void OH(App& app, const BaseDataRoutines& routines = {});

// The judges and staff menu: judges, staff and carriers.
void MEEWERK(App& app, const BaseDataRoutines& routines = {});

// The workbook of code table `table` in the folder of the imports from Excel: the export of the
// table writes it and its import reads it back ("Rassen.xlsx"); empty for a table that is not
// read from a workbook.
std::string codeWorkbookName(int table);

}  // namespace zandor

namespace zandor {

// OHcKopBalk: colours the "W" of the header bar's "Wijzigen" at row 1, column 15: colour 3
// while a browse of a table whose change key works (exhibitors, breeds, colours, judges,
// clubs, staff, fee records) waits for keys (p1 true), colour 8 otherwise. Returns "".
// `table` is the work area of the browsed table.
std::string OHcKopBalk(App& app, int table, bool p1);

namespace editwindow {
// The layouts of the record edit window for the code tables: judges, clubs, staff, breeds,
// colours and varieties.
std::optional<Layout> codeTableWindows(App& app, int area);
}  // namespace editwindow

}  // namespace zandor
