// File names, captions and index definitions of the show's tables (schema.hpp).
#include "platform/zandor/tablekit/schema.hpp"

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

// Index files are numbered from 1 while `k` counts from 0, so the first definition of RAS gets
// "ras1.i". `folder` is put before the name as it stands, so it must already end in its separator.
std::vector<IndexDef> schemaIndexDefs(const App& app, int n, const std::string& folder) {
    std::vector<IndexDef> defs;
    const SchemaTable* table = showTable(n);
    if (table == nullptr) return defs;
    // The key functions keep this pointer, not a copy, so `app` must outlive every definition
    // returned here.
    const App* bound = &app;
    for (std::size_t k = 0; k < table->indexes.size(); ++k) {
        const SchemaIndex& index = table->indexes[k];
        IndexDef def;
        def.fileName = folder + schemaFileName(n, static_cast<int>(k) + 1);
        def.keyText = index.keyText;
        def.key = [bound, fn = index.key](const WorkArea& area) { return fn(*bound, area); };
        def.keyLength = index.keyLength;
        def.keyFields = index.keyFields;
        defs.push_back(std::move(def));
    }
    return defs;
}

std::optional<IndexDef> schemaIndexDef(const App& app, int n, OrderName order, const std::string& folder) {
    std::vector<IndexDef> defs = schemaIndexDefs(app, n, folder);
    for (std::size_t k = 0; k < defs.size(); ++k) {
        // A name with a key is matched on the key text alone and its place is ignored; a name
        // without one goes by place, so kNameOrder takes the second definition (k = 1). Place 0
        // matches nothing.
        const bool named = order.key.empty() ? static_cast<int>(k) + 1 == order.place : defs[k].keyText == order.key;
        if (named) return std::move(defs[k]);
    }
    return std::nullopt;
}

// The names must stand in the order of the table's index files, since schemaOrderChoice picks from
// them by position. Choosing by alias lets the ten daybooks share one list.
std::vector<OrderName> schemaOrderNames(int n) {
    const SchemaTable* table = showTable(n);
    if (table == nullptr || table->indexes.empty()) return {};
    const std::string& alias = table->alias;
    if (alias == "INZ") return {kInzByCode, kInzByName, kInzByPostcode};
    if (alias == "CAT") return {kCatByExhibitor, kCatByBreed, kCatByCage, kCatByJudge};
    if (alias == "EPV") return {kEpvByCode, kEpvByGroup, kEpvByKind};
    if (alias == "EPI") return {kEpiByCode, kEpiByJudge, kEpiByExhibitor, kEpiByCage};
    if (alias == "VRK") return {kVrkByExhibitor, kVrkByCoupling, kVrkByCage};
    if (alias == "FIN") return {kFinByExhibitor, kFinByName};
    if (alias == "REK") return {kRekByNumber, kRekByName, kRekByGroup};
    if (alias == "RUB") return {kRubByCode};
    if (alias == "MUT") return {kMutByAccount, kMutByDate, kMutByDaybook, kMutByExhibitor};
    if (alias == "DAGBOEK") return {kDaybookByDate, kDaybookByAccount, kDaybookByVoucher, kDaybookByExhibitor};
    // GROEP ends here: it has one index, and kNameOrder would point at a second that does not
    // exist.
    if (table->indexes.size() == 1) return {kCodeOrder};
    return {kCodeOrder, kNameOrder};  // the code tables
}

OrderName schemaOrderChoice(int n, int choice) {
    const std::vector<OrderName> names = schemaOrderNames(n);
    // The test for `choice` < 1 comes before the cast, which would turn a negative number into a
    // huge one. With the two names of RAS, choices 1 and 2 pass and 3 is refused.
    if (choice < 1 || static_cast<std::size_t>(choice) > names.size()) return OrderName{"keuze buiten de volgorden"};
    return names[static_cast<std::size_t>(choice - 1)];
}

std::string schemaFileName(int n, int k) {
    const SchemaTable* table = showTable(n);
    if (table == nullptr) return {};
    if (k == 0) return table->baseName + ".dat";
    if (n == kLastShowTable && k == 9) return table->baseName + ".inf";
    if (k >= 1 && k <= static_cast<int>(table->indexes.size()))
        return table->baseName + std::to_string(k) + ".i";
    return {};
}

std::string DBFBESTAND(const App& app, int n, int k, bool lFolder) {
    const std::string name = schemaFileName(n, k);
    // An unknown file stays "" instead of becoming a bare folder, so callers can test for it.
    if (name.empty() || !lFolder) return name;
    const std::string& letter = app.session.cActiveShowLetter;
    const std::string folder =
        letter.empty() ? app.folders.cMapDataShow : app.folders.showFolder(letter[0]);
    return folder + name;
}

std::string tableCaption(int n) {
    // Tested first because 80 lies outside 1..32, where showTable finds nothing and the caption
    // would be empty.
    if (n == kDeliveredArea) return "Animal Office bestand";
    const SchemaTable* table = showTable(n);
    return table == nullptr ? std::string() : table->caption;
}

std::string DBFBESTANDNAAM(const App& /*app*/, bool /*lTitle*/, bool /*lByNumber*/, int n) { return tableCaption(n); }

}  // namespace zandor
