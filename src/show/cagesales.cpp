// The sales record of an entry for sale follows the entry's cage number (TTbcVerkoopNummeren).
//
// The record's key is the entry's own number (sold on its own) or the coupling key `samen` of
// the entries sold together. A record is found, recalled from a deleted one or appended, in
// that order, so that no second record with one key is ever added; a rebuild that first marks
// every record deleted and then follows the entries in cage order thus puts a coupling's
// members in slots 1 to 3 in cage order.
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tableservices_guards.hpp"
#include "platform/zandor/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/cagenumbering.hpp"
#include "show/recordwriter.hpp"

namespace zandor {

namespace {

constexpr int kVrkSamenOrder = 2;
constexpr int kAppendWait = 3;

// The live record under `key` is current in VRK: true. Otherwise a deleted one is recalled
// (`recalled` true) or a blank one appended, and the key fields are written by the caller.
Result<bool> findSaleRecord(App& app, const std::string& key, bool& recalled) {
    WorkArea& vrk = app.db.area(kVrkArea);
    if (Status s = vrk.setOrder(kVrkSamenOrder); !s.ok()) return s;
    Result<bool> found = vrk.trySeek(key);
    if (!found.ok() || found.value()) return found;
    {
        ShowDeleted showDeleted(app.db);
        found = vrk.trySeek(key);
        if (!found.ok()) return found;
    }
    if (found.value()) {
        recalled = true;
        if (Status s = vrk.recall(); !s.ok()) return s;
        return false;
    }
    KeepSelection keep(app);
    if (Status s = app.db.select(kVrkArea); !s.ok()) return s;
    if (Status s = appendRecord(app, kAppendWait); !s.ok()) return s;
    return false;
}

}  // namespace

Status TTbcVerkoopNummeren(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    WorkArea& vrk = app.db.area(kVrkArea);
    const std::string nummer = cat.text("NUMMER");
    const std::string samen = cat.text("SAMEN");
    const std::string kooi = cat.text("KOOI");
    const bool onItsOwn = Empty(samen);
    const std::string stamp = STAMP(app);

    bool recalled = false;
    const Result<bool> live = findSaleRecord(app, onItsOwn ? nummer : samen, recalled);
    if (!live.ok()) return live.status();
    RecordWriter w(vrk);
    if (!live.value()) {
        if (recalled && !onItsOwn) w.text("SAMEN2", "").text("KOOI2", "").text("SAMEN3", "").text("KOOI3", "");
        w.text("SAMEN", onItsOwn ? nummer : samen).text("SAMEN1", nummer).text("INZCD", cat.text("INZCD"));
    }
    if (onItsOwn) {
        w.text("KOOI", kooi).text("KOOI1", kooi).text("CHECK", stamp);
    } else {
        if (vrk.text("SAMEN") == nummer) w.text("KOOI", kooi);
        // The entry's slot: the one that names it, else the first free one; none when the
        // record already names three other entries.
        for (const char* n : {"1", "2", "3"}) {
            const std::string slot = vrk.text(std::string("SAMEN") + n);
            if (!Empty(slot) && slot == nummer) {
                w.text(std::string("KOOI") + n, kooi).text("CHECK", stamp);
                return w.then(vrk.commit()).status();
            }
        }
        for (const char* n : {"2", "3"}) {
            if (Empty(vrk.text(std::string("SAMEN") + n))) {
                w.text(std::string("KOOI") + n, kooi).text(std::string("SAMEN") + n, nummer).text("CHECK", stamp);
                break;
            }
        }
    }
    return w.then(vrk.commit()).status();
}

}  // namespace zandor
