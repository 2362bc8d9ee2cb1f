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
    WorkArea& cat = app.db.area(kCatArea);
    WorkArea& vrk = app.db.area(kVrkArea);
    const std::string nummer = cat.text("NUMMER");
    const std::string samen = cat.text("SAMEN");
    const std::string kooi = cat.text("KOOI");
    const bool onItsOwn = Empty(samen);
    const std::string stamp = STAMP(app);

    const Result<SaleRecordFound> found = findOrAddSaleRecord(app, onItsOwn ? nummer : samen);
    if (!found.ok()) return found.status();
    RecordWriter w(vrk);
    if (onItsOwn) {
        w.then(writeSingleSale(app, nummer, kooi, cat.text("INZCD")));
    } else {
        if (found.value() == SaleRecordFound::recalled) w.text("SAMEN2", "").text("KOOI2", "").text("SAMEN3", "").text("KOOI3", "");
        if (found.value() != SaleRecordFound::live) w.text("SAMEN", samen).text("SAMEN1", nummer).text("INZCD", cat.text("INZCD"));
        if (vrk.text("SAMEN") == nummer) w.text("KOOI", kooi);
        // The entry's slot: the one that names it, else the first free one; none when the
        // record already names three other entries.
        for (const char* n : {"1", "2", "3"}) {
            const std::string slot = vrk.text(std::string("SAMEN") + n);
            if (!Empty(slot) && slot == nummer) {
                w.text(std::string("KOOI") + n, kooi).text("CHECK", stamp);
                return w.status();
            }
        }
        for (const char* n : {"2", "3"}) {
            if (Empty(vrk.text(std::string("SAMEN") + n))) {
                w.text(std::string("KOOI") + n, kooi).text(std::string("SAMEN") + n, nummer).text("CHECK", stamp);
                break;
            }
        }
    }
    return w.status();
}

}  // namespace zandor
