#pragma once
// What the export, the import and the one-field replacement of exhibitors share: the exchange
// layout and the workbook the user names in the spreadsheet folder.
#include <optional>
#include <string>
#include <vector>

#include "platform/docs/workbook.hpp"
#include "platform/forms/field.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class App;
class InputScreen;

// The exchange layout: the 39 fields in which exhibitors leave one show and enter another,
// one workbook column per field, A (`inzcd`, the code as a number) to AM (`datumlid`), each
// field after the first carrying the exhibitors' field of the same name. Other shows import
// it: the order, names, types and widths never change.
const std::vector<FieldDef>& exchangeLayout();

// The check of a typed workbook name: a plain file name (no folder, no "..") of an .xlsx or
// .csv workbook that stands in the spreadsheet folder. An old ".xls" name is refused with the
// request to save it as ".xlsx".
Check workbookNameCheck(App& app);
// The path of the typed (and checked) name in the spreadsheet folder.
std::string workbookInFolder(App& app, const std::string& typed);

// Reads the form of a workbook import until "Is dit juist ingevoerd" is answered Ja (Nee
// shows it again, values kept); false after Esc.
bool readImportForm(App& app, InputScreen& screen);
// The administrator's gate of the workbook imports, his password always asked, then the
// workbook at `path` read; nothing when refused or unreadable (the user was told).
std::optional<Sheet> gateAndReadWorkbook(App& app, const std::string& path);

// A cell as text: a text as it stands, a whole number without decimals, a date as
// dd-mm-yyyy, empty for an empty cell.
std::string cellText(const CellValue& cell);
// A cell that counts as empty: no value, only blanks, or the number zero.
bool cellIsBlank(const CellValue& cell);

}  // namespace zandor
