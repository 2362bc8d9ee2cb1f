// The sale records written when an entry is saved (VerkoopVervangen).
#include <functional>
#include <set>

#include <algorithm>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app.hpp"
#include "platform/zandor/stamps.hpp"
#include "platform/zandor/tableservices.hpp"
#include "show/entryrow.hpp"
#include "show/recordwriter.hpp"
#include "show/salecoupling.hpp"

namespace zandor {

namespace {

constexpr int kCat = 2, kVrk = 10;

// Brings the sale data in CAT and VRK from the old set of up to three entries (oud) to the new one
// (nieuw). One object serves one save: apply() undoes the old sale, then writes a single sale or a
// coupling. Most steps act on the current record of CAT or VRK, so their order matters.
class SaleRecords {
public:
    // CAT must stand on the entry being saved, because its record number is taken here and used to
    // come back. The stamp is also taken once, so the records of one save share the same CHECK.
    SaleRecords(App& app, EntryRow& row, EntrySales& sales, EntryMode mode, bool putUpAtShow)
        : app_(app), row_(row), sales_(sales), mode_(mode), putUpAtShow_(putUpAtShow),
          cat_(app.db.area(kCat)), vrk_(app.db.area(kVrk)), stamp_(STAMP(app)), saved_(cat_.recNo()) {}

    Status apply() {
        SaleSlots& nieuw = sales_.nieuw;
        const SaleSlots& oud = sales_.oud;
        // This has to come first: an entry in both the old and the new set gets KOOP N here and J
        // again further on. The other way round, the new sale would be wiped.
        if (oud.filled() + nieuw.filled() > 0) uncoupleOldAndGatherCages();
        // A record whose key stays the same is kept and rewritten. With old key 12 and new key 15,
        // or no new key, record 12 is deleted.
        if (!Empty(oud.key) && (Empty(nieuw.key) || nieuw.key != oud.key)) deleteVrk(oud.key);
        if (mode_ == EntryMode::invoeren && row_.isForSale() && nieuw.forSale == "J") setKeyEntry();
        // Counted after setKeyEntry, which can fill slot 0: a new entry with one other number in
        // the second slot then counts 2 and becomes a coupling.
        const int n = nieuw.filled();
        if (nieuw.forSale != "J" && n == 0 && !row_.isForSale()) return backToSaved();
        if (n == 1 || (n == 0 && row_.isForSale())) {
            singleSale(n);
        } else if (n >= 2) {
            coupling();
        }
        return backToSaved();
    }

private:
    // Step through the exhibitor's entries in CAT order 1.
    void forEachEntryOfExhibitor(const std::function<void()>& action) {
        // The action must leave CAT on the record it was called for, since the skip goes on from
        // there. The walk ends at the first entry with another INZCD.
        if (!cat_.setOrder(1).ok() || !cat_.seek(row_.exhibitor)) return;
        while (!cat_.eof() && cat_.text("INZCD") == row_.exhibitor) {
            action();
            if (!ok(cat_.skip(1))) return;
        }
    }

    void uncoupleOldAndGatherCages() {
        forEachEntryOfExhibitor([&] {
            const std::string nummer = cat_.text("NUMMER");
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string& before = sales_.oud.number[i];
                if (!Empty(before) && before == nummer) {
                    keep(RecordWriter(cat_).text("SAMEN", "").text("KOOP", "N").money("PRYS", Money())
                             .text("CHECK", stamp_).status());
                }
                const std::string& after = sales_.nieuw.number[i];
                // An entry that joins the new sale while KOOP still reads J loses the VRK record
                // under its own number. findOrAddVrk can recall that record later in the same
                // save.
                if (!Empty(after) && after == nummer) {
                    sales_.cage[i] = cat_.text("KOOI");
                    if (cat_.text("KOOP") == "J") deleteVrk(nummer);
                }
            }
        });
    }

    void setKeyEntry() {
        sales_.nieuw.number[0] = row_.number;
        sales_.nieuw.key = row_.number;
    }

    void singleSale(int n) {
        SaleSlots& nieuw = sales_.nieuw;
        if (n == 0) {
            nieuw.number[0] = row_.number;
            sales_.cage[0] = cageCode(row_);
        } else {
            // Ends only because n is 1 here, so that one slot is filled.
            std::size_t at = 0;
            while (Empty(nieuw.number[at])) ++at;
            // A lone number that belongs to another entry writes nothing.
            if (nieuw.number[at] != row_.number) return;
            // The single number moves to slot 0, which is the one written below. A number in the
            // third slot (at = 2) goes to slot 0 and leaves slot 2 empty.
            if (at > 0) {
                nieuw.number[0] = nieuw.number[at];
                nieuw.number[at].clear();
                sales_.cage[at].clear();
                sales_.cage[0] = cageCode(row_);
            }
        }
        // The walk over the exhibitor's entries has moved CAT, and the writer below changes the
        // current record.
        if (!ok(cat_.goTo(saved_))) return;
        keep(RecordWriter(cat_).text("KOOP", "J").money("PRYS", row_.price).text("CHECK", stamp_).status());
        if (!findOrAddVrk(nieuw.number[0])) return;
        RecordWriter w(vrk_);
        w.text("SAMEN", nieuw.number[0]).text("SAMEN1", nieuw.number[0]).text("KOOI", sales_.cage[0])
            .text("KOOI1", sales_.cage[0]).text("INZCD", row_.exhibitor).text("CHECK", stamp_)
            .text("SAMEN2", "").text("KOOI2", "").text("SAMEN3", "").text("KOOI3", "");
        keep(w.status());
        putUp();
    }

    void coupling() {
        SaleSlots& nieuw = sales_.nieuw;
        // apply() does this only when both the row and the form say for sale, but a new entry
        // always leads its coupling.
        if (mode_ == EntryMode::invoeren) setKeyEntry();
        forEachEntryOfExhibitor([&] {
            const std::string nummer = cat_.text("NUMMER");
            for (std::size_t i = 0; i < 3; ++i) {
                if (Empty(nieuw.number[i]) || nieuw.number[i] != nummer) continue;
                // Read again, because setKeyEntry can have changed slot 0 after the cages were
                // gathered.
                sales_.cage[i] = cat_.text("KOOI");
                keep(RecordWriter(cat_).text("SAMEN", nieuw.key).text("KOOP", "J").money("PRYS", row_.price)
                         .text("CHECK", stamp_).status());
            }
        });
        if (!findOrAddVrk(nieuw.key)) return;
        std::string keyCage;
        RecordWriter w(vrk_);
        // Empty slots are written too, which clears what an earlier, larger coupling left in the
        // record.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            w.text("SAMEN" + n, nieuw.number[i]).text("KOOI" + n, sales_.cage[i]);
            if (nieuw.number[i] == nieuw.key) keyCage = sales_.cage[i];
        }
        w.text("SAMEN", nieuw.key).text("KOOI", keyCage).text("INZCD", row_.exhibitor).text("CHECK", stamp_);
        keep(w.status());
        putUp();
    }

    // The VRK record under `key`: found, recalled (deleted records are visible for the seek)
    // or appended, and current.
    bool findOrAddVrk(const std::string& key) {
        Database& db = app_.db;
        const bool hidden = db.deletedHidden();
        db.setDeletedHidden(false);
        bool ready = false;
        if (vrk_.setOrder(2).ok() && vrk_.seek(key)) {
            ready = true;
            if (vrk_.deleted()) {
                ready = ok(vrk_.recall());
                // A record deleted earlier in this same save keeps its sale and cash data when
                // recalled; only one deleted before it starts afresh.
                if (ready && deletedNow_.count(key) == 0) startNewSale();
            }
        } else if (ok(vrk_.lastError())) {
            const int selected = db.selected();
            ready = db.select(kVrk).ok() && TOEVOEGENRECORD(app_, 3);
            if (!ready) keep(tableError(TableErrc::ioFailed, vrk_.fileName(), "toevoegen"));
            (void)db.select(selected);  // an area in use: a valid number
        }
        db.setDeletedHidden(hidden);
        return ready;
    }

    // A record taken back from an earlier sale starts without its sale, cash and pay-out data.
    void startNewSale() {
        keep(RecordWriter(vrk_).text("VERKOCHT", "").date("DATUM", Date()).text("KASSA", "").text("KASBET", "")
                 .date("KASDATUM", Date()).money("KASBEDRAG", Money()).status());
    }

    void putUp() {
        if (!putUpAtShow_) return;
        keep(RecordWriter(vrk_).text("TEKOOPGEZ", "J").money("TEKBEDRAG", app_.show.mm_VerkoopKosten)
                 .date("TEKDATUM", app_.clock.today()).status());
    }

    void deleteVrk(const std::string& key) {
        if (vrk_.setOrder(2).ok() && vrk_.seek(key)) {
            if (ok(vrk_.deleteRecord())) deletedNow_.insert(key);
        }
    }

    // Runs at each exit of apply(), also after a failure, so the caller finds CAT selected, in
    // order 1 and on the saved entry.
    Status backToSaved() {
        keep(app_.db.select(kCat));
        keep(cat_.setOrder(1));
        keep(cat_.goTo(saved_));
        return first_;
    }

    bool ok(Status s) {
        const bool good = s.ok();
        keep(std::move(s));
        return good;
    }
    // Only the first failure is kept; later steps still run, but cannot replace it.
    void keep(Status s) {
        if (first_.ok() && !s.ok()) first_ = std::move(s);
    }

    App& app_;
    EntryRow& row_;
    EntrySales& sales_;
    EntryMode mode_;
    bool putUpAtShow_;
    WorkArea& cat_;
    WorkArea& vrk_;
    std::string stamp_;
    std::uint32_t saved_;
    std::set<std::string> deletedNow_;
    Status first_;
};

}  // namespace

// Also changes sales: the new numbers, key and cages can be filled in or moved to another slot.
Status saleRecordsAtSave(App& app, EntryRow& row, EntrySales& sales, EntryMode mode, bool putUpAtShow) {
    return SaleRecords(app, row, sales, mode, putUpAtShow).apply();
}

}  // namespace zandor
