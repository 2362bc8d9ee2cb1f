// Finding, creating and filling the records of the sales table (salerecord.hpp).
#include "show/tables/salerecord.hpp"

#include <array>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor {

namespace {

// The two lists run in step: the cage at an index belongs to the member at that index.
const std::array<std::string, 3> kMembers = {"SAMEN1", "SAMEN2", "SAMEN3"};
const std::array<std::string, 3> kCages = {"KOOI1", "KOOI2", "KOOI3"};

}  // namespace

// Looks twice, first as the table is normally seen and then with deleted records visible, so that
// a number once used is found again instead of getting a second record.
Result<SaleRecordPlace> findSaleRecord(App& app, const std::string& key) {
    WorkArea& vrk = app.db.area(kVrkArea);
    if (Status s = vrk.setOrder(kVrkByCoupling); !s.ok()) return s;
    // A record is appended only when none has the number, a deleted one neither.
    KeyTaken found = vrk.keyTaken(kVrkByCoupling, key);
    // Taken before the second look replaces `found`: a record found only there is a deleted one.
    const bool live = found.isTaken();
    if (found.isFree()) {
        // Holds for this block only, so deleted records are hidden again, if they were before,
        // when it ends.
        ShowDeleted showDeleted(app.db);
        found = vrk.keyTaken(kVrkByCoupling, key);
    }
    // A failed lookup is not the same as a free key; treating it as free would let the caller
    // append a duplicate.
    if (found.unknown()) return found.why();
    return SaleRecordPlace{found.recno(), live};
}

// Goes by record number, so the place stays usable after other records have been made current in
// between.
Result<SaleRecordFound> takeSaleRecord(App& app, const SaleRecordPlace& place, int appendWait) {
    WorkArea& vrk = app.db.area(kVrkArea);
    if (place.recno != 0) {
        if (Status s = vrk.goTo(place.recno); !s.ok()) return s;
        // The caller learns which case it was: a live record is returned untouched, a recalled one
        // still holds its old fields.
        if (place.live) return SaleRecordFound::live;
        if (Status s = vrk.recall(); !s.ok()) return s;
        return SaleRecordFound::recalled;
    }
    if (Status s = appendRecord(app, vrk, appendWait); !s.ok()) return s;
    return SaleRecordFound::appended;
}

Result<SaleRecordFound> findOrAddSaleRecord(App& app, const std::string& key, int appendWait) {
    const Result<SaleRecordPlace> place = findSaleRecord(app, key);
    // Stops before anything is appended when the lookup failed.
    if (!place.ok()) return place.status();
    return takeSaleRecord(app, place.value(), appendWait);
}

Status deleteSaleRecord(App& app, const std::string& key) {
    WorkArea& vrk = app.db.area(kVrkArea);
    if (Status s = vrk.setOrder(kVrkByCoupling); !s.ok()) return s;
    const Result<bool> found = vrk.trySeek(key);
    // When the key is not found the status is that of a successful seek, hence ok.
    if (!found.ok() || !found.value()) return found.status();
    return vrk.deleteRecord();
}

Status writeSingleSale(App& app, const std::string& nummer, const std::string& kooi, const std::string& inzcd) {
    return writeSingleSale(app, nummer, kooi, inzcd, STAMP(app));
}

Status writeSingleSale(App& app, std::string_view nummer, std::string_view kooi, std::string_view inzcd,
                       std::string_view stamp) {
    RecordWriter w(app.db.area(kVrkArea));
    w.text("SAMEN", nummer).text("SAMEN1", nummer).text("KOOI", kooi).text("KOOI1", kooi).text("INZCD", inzcd);
    // Slots 2 and 3 are blanked because a recalled record may still hold the members of an earlier
    // coupling. Fields not named here, such as the sale state, keep their values.
    w.text("SAMEN2", "").text("KOOI2", "").text("SAMEN3", "").text("KOOI3", "").text("CHECK", stamp);
    return w.status();
}

Status removeSaleMember(App& app, const std::string& nummer) {
    WorkArea& vrk = app.db.area(kVrkArea);
    RecordWriter w(vrk);
    // Ends at 3 when the number is in no slot; then no slot is emptied and no index below equals
    // `slot`.
    std::size_t slot = 0;
    while (slot < kMembers.size() && vrk.text(kMembers[slot]) != nummer) ++slot;
    if (slot < kMembers.size()) w.text(kMembers[slot], "").text(kCages[slot], "");
    // With members 12 and 15 under key 12, taking out 12 empties slot 1 and sets KOOI to the cage
    // in KOOI2.
    if (vrk.text("SAMEN") == nummer) {
        for (std::size_t i = 0; i < kMembers.size(); ++i) {
            if (i == slot || Empty(vrk.text(kMembers[i]))) continue;
            w.text("KOOI", vrk.text(kCages[i]));
            break;
        }
    }
    w.text("CHECK", STAMP(app));
    // Counts after the slot was emptied, so the last member's leaving deletes the record. The
    // result of the deletion joins the status returned.
    if (saleMembers(vrk) == 0) w.then(vrk.deleteRecord());
    return w.status();
}

int saleMembers(const WorkArea& vrk) {
    int n = 0;
    // Free slots may lie between filled ones, so all three are looked at.
    for (const std::string& f : kMembers) n += Empty(vrk.text(f)) ? 0 : 1;
    return n;
}

}  // namespace zandor
