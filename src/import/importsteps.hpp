#pragma once
// The import of a checked Animal Office delivery into the active show: the answers of its
// form, the order of its steps, the normalisation of ring and ear marks, and the steps
// themselves, which run as one journaled run over the show's tables.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "import/deliveryfiles.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// A ring or ear mark as the show keeps it: trimmed, in capitals, and with a dash between the
// leading part (a digit followed by two letters) and the rest; a mark that holds a dash keeps
// only digits, capitals A to Z and dashes.
std::string ImpAoMerk(std::string_view cMerk);

// The seven answers of the import's form.
struct ImportOptions {
    bool youthShow = false;       // entries of youth members to show group 20
    bool recognition = true;      // breeds for recognition "(TE)" to show group 11
    bool introduction = true;     // the introduction class "(KE)" to show group 12
    bool freeClass = true;        // the free class to show group 13
    bool europeanClass = true;    // rabbits of animal group 02 to show group 30
    bool codeFiles = true;        // judges, honour-prize base file and clubs from the code files
    bool deleteDelivered = false; // the delivered files removed after the import
};

// The steps of an import, in the order they run.
enum class ImportStep {
    showGroups,     // SUBSHOW from "subshow.dat", the fixed groups 11, 12, 13 added
    varieties,      // VARIETEIT from "subras.dat"
    cardGroups,     // GROEP from "groep.dat" of the code-file folder
    classes,        // KLAS from "klas.dat", two short names replaced
    countries,      // LAND from "land.dat"
    colours,        // KLEUR from "kleur.dat", names cleaned
    breeds,         // RAS from "ras.dat"
    exhibitors,     // INZ: the accepted delivered exhibitors merged
    fees,           // FIN: fee records rebuilt
    entries,        // CAT and VRK replaced, counters recounted, show groups given
    judges,         // KEURM from "keurm.dat"
    honourPrizes,   // EPV: prizes 400 to 9500 replaced by "epvast.dat"
    clubs,          // SPC: clubs 1000 to 2000 replaced by "speccl.dat"
};

// The steps an import with these answers runs, in order.
std::vector<ImportStep> importPlan(const ImportOptions& options);
// The show table a step changes (its number = work area); the entries step also changes
// VRK, CATCODE and INZ.
int stepTable(ImportStep step);

// The options form with its two confirmations: false after Esc (nothing changes). The
// answers keep what was typed when the form is shown again.
bool askImportOptions(App& app, ImportOptions& options);

// ---- records ----------------------------------------------------------------------------

// One record of a delivered file or of a show table: its fields by name, in capitals. Text as
// stored (padded), amounts as Money, dates, logicals. The fields lie in one vector sorted by
// name, looked up as in a map: a delivery holds tens of thousands of records of some thirty
// fields, read before anything changes, and a map's node per field would double its memory.
class ImportRecord {
public:
    using Field = std::pair<std::string, Value>;
    using iterator = std::vector<Field>::iterator;
    using const_iterator = std::vector<Field>::const_iterator;

    ImportRecord() = default;
    // The fields as given, sorted by name; of a name given twice the first is kept.
    explicit ImportRecord(std::vector<Field> fields);
    ImportRecord(std::initializer_list<Field> fields) : ImportRecord(std::vector<Field>(fields)) {}

    iterator begin() { return fields_.begin(); }
    iterator end() { return fields_.end(); }
    const_iterator begin() const { return fields_.begin(); }
    const_iterator end() const { return fields_.end(); }
    std::size_t size() const { return fields_.size(); }
    // The field of that name, or end().
    iterator find(std::string_view name);
    const_iterator find(std::string_view name) const;
    // The field of that name, added empty (a text) when the record lacks it.
    Value& operator[](std::string_view name);

private:
    std::vector<Field> fields_;
};

// The text of a field of `record`; empty when the record lacks it.
std::string recordText(const ImportRecord& record, std::string_view field);
// The current record of `area`, every field.
ImportRecord readRecord(const WorkArea& area);
// Every record of `area` that a walk in record order shows (deleted ones hidden), or the
// read that failed.
Result<std::vector<ImportRecord>> readAllRecords(WorkArea& area);
// Blanks every field of the current record of `area`, then writes the fields of `record`
// that the table has, of the same kind (text to text, number to number, ...).
Status writeRecord(WorkArea& area, const ImportRecord& record);
// The table of `area` holds `records` in its first records, in their order, and the records
// after them are marked as deleted: existing records are overwritten, so that a table keeps
// its size from one import to the next.
Status replaceRecords(App& app, WorkArea& area, const std::vector<ImportRecord>& records);

// ---- the delivery and the run ------------------------------------------------------------

// The twelve files the import reads, as read before anything changes.
struct Delivery {
    std::map<Delivered, std::vector<ImportRecord>> files;
    const std::vector<ImportRecord>& of(Delivered which) const;
};

// Reads every file the import uses, in the order of the list. Refused, naming the file
// (and the field), when one is missing, is not a table or lacks a field the import names.
Result<Delivery> readDelivery(App& app);
// Whether any delivered exhibitor or entry carries a mark of the check that accepts it.
bool deliveryChecked(const Delivery& delivery);

// The code-table steps: the records each table holds after the import.
std::vector<ImportRecord> showGroupRecords(App& app, const Delivery& delivery);
std::vector<ImportRecord> classRecords(App& app, const Delivery& delivery);
std::vector<ImportRecord> colourRecords(App& app, const Delivery& delivery);
std::vector<ImportRecord> stampedRecords(App& app, const std::vector<ImportRecord>& delivered);
// The prize number of an honour-prize code: the number of its first five characters.
long prizeNumber(std::string_view epcd);
// The honour prizes numbered 400 to 9500 replaced by the delivered ones; the clubs "1000" to
// "2000" marked as deleted and the delivered ones added.
Status replacePrizes(App& app, WorkArea& epv, const Delivery& delivery);
Status replaceClubs(App& app, WorkArea& spc, const Delivery& delivery);

// Runs one step on its open tables (opened exclusively with their index files, inside the
// run). `atWork` is set to each table the step goes on to (it starts on stepTable(step)): the
// table a failure is told for.
Status runImportStep(App& app, ImportStep step, const Delivery& delivery, const ImportOptions& options,
                     int& atWork);

}  // namespace zandor
