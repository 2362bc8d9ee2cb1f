#pragma once
// The administrator's rebuild of the code files of the DATA folder from workbooks, and of the
// club-number and breeder-number files.
//
//   SYSzaa(app);   // "Import uit Excel": the menu of the twelve importers
//
// Each importer asks the name of a workbook (.xlsx or .csv) in the workbook folder
// (cMapImportExcel), takes the administrator's password, reads the rows from row 2 up to the
// first row whose cell A is empty, and checks every row before anything is written. A workbook
// with bad rows is refused with the list of those rows. The new file is made under a
// temporary name beside the old one, every record stamped (the code files), and takes the old
// file's place only when it is complete; any failure leaves the old file as it was.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/tables/status.hpp"

namespace zandor {

class App;

// The menu "Import uit Excel".
void SYSzaa(App& app);

// The importers of the code files: breeds, varieties, colours, classes, judges, clubs, the
// almanac (honour-prize base file), the groups of the seven-position cards, show groups and
// countries.
void SYSzaaa(App& app);
void SYSzaab(App& app);
void SYSzaac(App& app);
void SYSzaad(App& app);
void SYSzaae(App& app);
void SYSzaaf(App& app);
void SYSzaag(App& app);
void SYSzaah(App& app);
void SYSzaai(App& app);
void SYSzaaj(App& app);
// The club-number file ("Verenigingsnummers.dat") and the breeder-number file
// ("Fokkersnummers.dat").
void SYSzaak(App& app);
void SYSzaal(App& app);

// What a workbook rebuilds.
enum class WorkbookFile {
    breeds,
    varieties,
    colours,
    classes,
    judges,
    clubs,
    almanac,
    pointGroups,
    showGroups,
    countries,
    clubNumbers,
    breederNumbers,
};

// How a rebuild ended.
struct WorkbookRebuild {
    bool done = false;                  // the new file took the old one's place
    std::string target;                 // the file in the DATA folder
    std::vector<std::string> badRows;   // "regel 7, kolom K: ...", one per fault found
    std::string failure;                // why it was not done (also when rows were bad)
    Status cause;                       // the failure of the new table behind it, told with it
    DocStatus fileCause;                // the failure of a file behind it (the workbook, the new file)
    std::size_t records = 0;            // records in the new file
};

// The file `which` rebuilt from the workbook at `workbook` (a full path), without screens but
// the progress line on row 23. Nothing is shown or replaced when it fails: the caller tells.
WorkbookRebuild rebuildFromWorkbook(App& app, WorkbookFile which, const std::string& workbook);

// The full path of the file `which` rebuilds.
std::string workbookTarget(const App& app, WorkbookFile which);

}  // namespace zandor
