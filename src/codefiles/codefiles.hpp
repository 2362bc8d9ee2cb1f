#pragma once
// The standard code files of the DATA folder read into the active show, and rebuilt from
// workbooks.
//
// Replacing the records of a show's code table by those of its code file in the DATA folder.
//
// The table is never emptied in place: the records the show keeps are copied into a new table
// file in the temporary folder, the code file's records are added to it, it is counted, and
// only then does it take the place of the show's table (filereplace.hpp: synced, decided by a
// plan, its indexes rebuilt, finished after a crash). A failure before that leaves the show's
// table as it was and says which table and which step. The old table is first copied whole,
// deleted records included, to the temporary folder (the reserve copy).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/grouplist.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// The menu "Codebestanden": the code tables, the judges list and the honour-prize base file
// read from the DATA folder. The year-end runs end in it.
void OHupdate(App& app);
// The selection form of the code tables to read (the menu's first item).
void OHupdateSub(App& app);
// The check list of breeds with a missing, unknown or unexpected points-card group (RTF).
void OhUpdateLijst(App& app);
// Reading a new judges list (codes 1000 to 3999 and 9000 to 9199), refused while an entry names
// a judge.
void OHUpdateKeurmeester(App& app);
// Reading a new honour-prize base file (the almanac: prizes 400 to 9900).
void OHUpdateAlmanak(App& app);

// What one import replaces.
struct CodeTableImport {
    int table = 0;
    std::string name;        // "rassen": the table in messages
    std::string codeField;   // the field that holds the record's code
    // A record of the show that the code file replaces (dropped); the others stay.
    std::function<bool(const WorkArea&)> replaced;
    // A record of the code file that is wanted (a deleted one never is).
    std::function<bool(const WorkArea&)> wanted;
    // Applied to each record of the new table after the code file was added (may be empty).
    std::function<Status(WorkArea&)> convert;
};

// How an import ended.
struct CodeImportOutcome {
    bool done = false;            // the show's table holds the new records
    std::string failure;          // why not (names the table and the step); empty when done
    std::vector<std::string> notTaken;  // codes of the code file the show keeps a record of
    std::size_t kept = 0;         // records of the show that stayed
    std::size_t taken = 0;        // records taken from the code file
};

// The code file of table n: cMapImportData followed by the table's bare file name.
std::string codeFilePath(const App& app, int n);
// The reserve copy of table n: the temporary folder and the table's bare file name.
std::string reserveCopyPath(const App& app, int n);
// Whether cMapImportData names a folder DATA (any case).
bool codeFolderPresent(const App& app);
// Lines 1 and 2 (at most 70 characters each) of what the code folder holds of the code files
// of `tables`: their names and the day the newest of them was written, or that there is none.
// (The folder's "data.inf" describes the charts of accounts, not the code files.)
std::vector<std::string> codeVersionLines(const App& app, const std::vector<int>& tables);

// Replaces the records of the show's table as `import` says. A missing code file is told
// ("Bestand ... niet gevonden.", "FOUT"); a table that does not open exclusively is told by the
// table services; a failure later on is told naming the table and the step. Nothing is shown
// on success: the caller tells.
CodeImportOutcome importCodeTable(App& app, const CodeTableImport& import);

// The four whole tables.
CodeImportOutcome OHUpdateSubshow(App& app);
CodeImportOutcome OHUpdateVereniging(App& app);
CodeImportOutcome OHUpdateLand(App& app);
CodeImportOutcome OHUpdatePuntenGroep(App& app);

// The four tables by animal group: the groups in `skip` keep the show's records, every other
// group gets the code file's.
CodeImportOutcome OHUpdateRas(App& app, const GroupList& skip);
CodeImportOutcome OHUpdateVarieteit(App& app, const GroupList& skip);
CodeImportOutcome OHUpdateKleur(App& app, const GroupList& skip);
CodeImportOutcome OHUpdateKlasse(App& app, const GroupList& skip);

// The judges: codes 1000 to 3999 and 9000 to 9199 replaced by the code file's judges.
CodeImportOutcome importJudgesTable(App& app);

// The choices of the almanac import.
struct AlmanacChoices {
    bool clearGroups = false;       // every prize loses its animal group
    std::string federationKind = "4";
    std::string clubKind = "6";
    bool bantams = false;           // empty group of chicken prizes becomes "07"
    int lowestChicken = 2800;
    int highestChicken = 6100;
};
// The honour-prize base file: prizes 400 to 9900 replaced by the almanac's, then converted.
CodeImportOutcome importAlmanacTable(App& app, const AlmanacChoices& choices);

// The codes of the live records of show table n that its code file does not hold (the field
// `codeField`): the show's own, which an import of the whole table removes. None without a code
// file (the import then reads nothing); nothing when a table could not be read (told).
std::optional<std::vector<std::string>> ownCodes(App& app, int n, const std::string& codeField);

// The last chance before an import replaces records of the show that only a backup brings
// back: "Zeker weten?", Nee proposed; true for Ja.
bool sureToReplace(App& app);

// The text telling what an import did not take over ("" when all was taken).
std::string notTakenText(const CodeImportOutcome& outcome);

}  // namespace zandor
