// The sales record of an entry for sale follows the entry's cage number (TTbcVerkoopNummeren).
//
// The record's key is the entry's own number (sold on its own) or the coupling key `samen` of
// the entries sold together. A record is found, recalled from a deleted one or appended, in
// that order, so that no second record with one key is ever added; a rebuild that first marks
// every record deleted and then follows the entries in cage order thus puts a coupling's
// members in slots 1 to 3 in cage order.
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/tables/salerecord.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"

namespace zandor {

Status TTbcVerkoopNummeren(App& app) {
    const WorkArea& cat = app.db.area(kCatArea);
    const std::string nummer = cat.text("NUMMER");
    const std::string samen = cat.text("SAMEN");
    const std::string kooi = cat.text("KOOI");
    const std::string inzcd = cat.text("INZCD");
    return followSaleEntry(app, {nummer, samen, kooi, inzcd}, STAMP(app));
}

Status followSaleEntry(App& app, const SaleEntry& entry, std::string_view stamp) {
    WorkArea& vrk = app.db.area(kVrkArea);
    const std::string nummer(entry.nummer);
    const bool onItsOwn = Empty(entry.samen);

    const Result<SaleRecordFound> found = findOrAddSaleRecord(app, onItsOwn ? nummer : std::string(entry.samen));
    if (!found.ok()) return found.status();
    RecordWriter w(vrk);
    if (onItsOwn) {
        w.then(writeSingleSale(app, entry.nummer, entry.kooi, entry.inzcd, stamp));
    } else {
        if (found.value() == SaleRecordFound::recalled) w.text("SAMEN2", "").text("KOOI2", "").text("SAMEN3", "").text("KOOI3", "");
        if (found.value() != SaleRecordFound::live) w.text("SAMEN", entry.samen).text("SAMEN1", nummer).text("INZCD", entry.inzcd);
        if (vrk.text("SAMEN") == nummer) w.text("KOOI", entry.kooi);
        // The entry's slot: the one that names it, else the first free one; none when the
        // record already names three other entries.
        for (const char* n : {"1", "2", "3"}) {
            const std::string slot = vrk.text(std::string("SAMEN") + n);
            if (!Empty(slot) && slot == nummer) {
                w.text(std::string("KOOI") + n, entry.kooi).text("CHECK", stamp);
                return w.status();
            }
        }
        for (const char* n : {"2", "3"}) {
            if (Empty(vrk.text(std::string("SAMEN") + n))) {
                w.text(std::string("KOOI") + n, entry.kooi).text(std::string("SAMEN") + n, nummer).text("CHECK", stamp);
                break;
            }
        }
    }
    return w.status();
}

}  // namespace zandor
