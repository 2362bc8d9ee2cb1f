#pragma once
// The files of an Animal Office delivery: which files, in which folder, what each must hold,
// how they are opened, and the marks the check writes for the import.
//
// A delivered file is a table in the format of the show's own tables, without index files,
// whose field names are those of the show table of the same kind. The check and the import
// name some fields directly (requiredFields); a file that lacks one of them, that is missing
// or that is not a table is refused with a message naming the file (and the field), before
// anything is written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// The fourteen delivered files, numbered as the check lists them.
enum class Delivered {
    inz = 1,      // exhibitors          (Animal Office folder)
    cat,          // entries
    ras,          // breeds
    kleur,        // colours
    land,         // countries
    klas,         // classes
    subras,       // varieties
    subshow,      // show groups
    groep,        // groups of the seven-position cards (code-file folder "DATA")
    keurm,        // judges
    epvast,       // honour-prize base file
    speccl,       // clubs
    grbrub,       // account groups
    tgrbrek,      // ledger accounts
};

constexpr int kDeliveredFileCount = 14;

enum class DeliveryFolder {
    animalOffice,  // cMapImportAO: the files the user puts there from Animal Office
    codeFiles,     // cMapImportData: the program's code-file folder "DATA"
};

// A field the check or the import names directly: its name (lower case, as the show table
// spells it) and its kind ('C' text, 'N' number, 'D' date).
struct DeliveredField {
    std::string name;
    char type = 'C';
};

struct DeliveredFile {
    Delivered which;
    std::string fileName;         // "inz.dat"
    DeliveryFolder folder;
    int showTable;                // the show table of the same kind (its number = work area)
    bool testedByCheck;           // must be present before the check runs
    bool requiredByImport;        // read by the import
    bool removedAfterImport;      // deleted by an import that is asked to clean up
    std::vector<DeliveredField> requiredFields;
};

// All fourteen, in their order.
const std::vector<DeliveredFile>& deliveredFiles();
const DeliveredFile& deliveredFile(Delivered which);
// The full name: the folder of the file followed by its name.
std::string deliveredPath(const App& app, Delivered which);
// The paths of the files among those `wanted` that are not there, folder by folder, for one
// message (tellMissingFiles). Empty when every one is there.
std::vector<std::string> missingDeliveredFiles(const App& app, const std::function<bool(const DeliveredFile&)>& wanted);
// The show table's alias for a delivered file ("INZ" for "inz.dat").
std::string deliveredAlias(Delivered which);

// ---- opening and validating ----

// Every failure below carries as its message the Dutch text for the user: the file missing
// ("Dit bestand is niet aanwezig: <path>"), not a table, in use, unreadable, or lacking a field
// ("Het bestand <path> mist het veld <field>."), each saying what is accepted.

// The first named field that `area` (holding the delivered file `which`) lacks or holds in
// another kind; ok when all are there. The error is badStructure, naming the file and field.
Status checkDeliveredFields(const WorkArea& area, Delivered which);

// Opens the delivered file in `area` under its show table's alias (or `alias`), exclusively
// when asked (waiting up to `waitSeconds` for another workstation to let go), and checks its
// fields; on any failure the area is closed again and the failure returned (notFound,
// damaged, inUse, badStructure, ...).
Status openDelivered(App& app, Delivered which, int area, bool exclusive, std::string alias = {},
                     int waitSeconds = 5);

// Opens each file read-only to test it, closing it again: the first failure, or ok.
Status validateDelivered(App& app, const std::vector<Delivered>& files);

// ---- the marks the check writes, and the import reads ----

// Fields: on "inz.dat" the exhibitor mark and the fee mark, on "cat.dat" the entry mark.
inline constexpr std::string_view kExhibitorMark = "sysselect1";
inline constexpr std::string_view kFeeMark = "sysselect2";
inline constexpr std::string_view kEntryMark = "sysselect";
// The values: accepted and refused. The check never writes another value.
inline constexpr std::string_view kMarkAccepted = "0";
inline constexpr std::string_view kMarkRefused = "2";
// Whether a mark lets the record into the import: one of the characters "0" or "1". A blank
// mark (a delivery never checked) or any other character keeps the record out.
bool markAccepts(std::string_view mark);

}  // namespace zandor
