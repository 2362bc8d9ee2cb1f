// The sale records written when an entry is saved (VerkoopVervangen).
#include <functional>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "show/tables/salerecord.hpp"
#include "show/tables/showtables.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "show/tables/salecoupling.hpp"

namespace zandor {

namespace {



// Carries out the sale changes of one saved entry. apply first undoes the old coupling in CAT and
// VRK, then writes the new state as a single sale or a coupling, and last puts CAT back. The steps
// share the slots in `sales_`, whose cages are gathered on the way, and report through ok and
// keep, which hold on to the first failure.
class SaleRecords {
public:
    // CAT must stand on the saved entry when this is built: its record number is the one to which
    // backToSaved returns.
    SaleRecords(App& app, EntryRow& row, EntrySales& sales, EntryMode mode, bool putUpAtShow)
        : app_(app), row_(row), sales_(sales), mode_(mode), putUpAtShow_(putUpAtShow),
          cat_(app.db.area(kCatArea)), vrk_(app.db.area(kVrkArea)), stamp_(STAMP(app)), saved_(cat_.recNo()) {}

    Status apply() {
        SaleSlots& nieuw = sales_.nieuw;
        const SaleSlots& oud = sales_.oud;
        // Without a number on either side there is nothing to uncouple, and the walk through the
        // exhibitor's entries is spared.
        if (oud.filled() + nieuw.filled() > 0) uncoupleOldAndGatherCages();
        // With an unchanged key the record stays and coupling fills it anew, so its other fields
        // are kept.
        if (!Empty(oud.key) && (Empty(nieuw.key) || nieuw.key != oud.key)) deleteVrk(oud.key);
        // Comes before the count below, so that a new entry for sale counts as a member itself.
        if (mode_ == EntryMode::invoeren && row_.isForSale() && nieuw.forSale == "J") setKeyEntry();
        const int n = nieuw.filled();
        if (nieuw.forSale != "J" && n == 0 && !row_.isForSale()) return backToSaved();
        // One member left is a single sale, and so is an entry for sale that stands in no slot.
        if (n == 1 || (n == 0 && row_.isForSale())) {
            singleSale(n);
        } else if (n >= 2) {
            coupling();
        }
        return backToSaved();
    }

private:
    // Step through the exhibitor's entries in CAT order 1. An index that cannot be read there
    // (an entry naming another exhibitor's entry, or one past the file) is the save's failure,
    // so that no sale record is written for members whose entries were not changed with it.
    void forEachEntryOfExhibitor(const std::function<void()>& action) {
        if (!ok(cat_.setOrder(kCatByExhibitor))) return;
        const Result<bool> found = cat_.trySeek(row_.exhibitor);
        // An exhibitor without entries is no failure: the action just does not run.
        if (!ok(found.status()) || !found.value()) return;
        // The actions write SAMEN, KOOP, PRYS and CHECK but not INZCD, on which the end of this
        // walk depends.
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
                // Old members are cleared before the new ones are looked at. One that stays in the
                // coupling gets its key, sale flag and price back in coupling.
                if (!Empty(before) && before == nummer) {
                    keep(RecordWriter(cat_).text("SAMEN", "").text("KOOP", "N").money("PRYS", Money())
                             .text("CHECK", stamp_).status());
                }
                const std::string& after = sales_.nieuw.number[i];
                if (!Empty(after) && after == nummer) {
                    sales_.cage[i] = cat_.text("KOOI");
                    // A member that was in the old coupling reads "N" by now, so this finds only a
                    // newcomer that was for sale before. Its record under its own number goes, as
                    // it will be sold under the coupling's key.
                    if (cat_.text("KOOP") == "J") deleteVrk(nummer);
                }
            }
        });
    }

    void setKeyEntry() {
        // Slot 0 and the key take the same number, so the row must hold its entry number by now.
        sales_.nieuw.number[0] = row_.number;
        sales_.nieuw.key = row_.number;
    }

    void singleSale(int n) {
        SaleSlots& nieuw = sales_.nieuw;
        if (n == 0) {
            nieuw.number[0] = row_.number;
            sales_.cage[0] = cageCode(row_);
        } else {
            // Exactly one slot is filled here, so the search ends within the array.
            std::size_t at = 0;
            while (Empty(nieuw.number[at])) ++at;
            // The one number left belongs to another entry; this entry's record must not be
            // written for it.
            if (nieuw.number[at] != row_.number) return;
            if (at > 0) {
                // A single sale is kept in the first slot: a number found at index 2 moves to
                // index 0, and its cage is taken from the row.
                nieuw.number[0] = nieuw.number[at];
                nieuw.number[at].clear();
                sales_.cage[at].clear();
                sales_.cage[0] = cageCode(row_);
            }
        }
        // The walk has moved CAT, and the write below goes to whichever record is current.
        if (!ok(cat_.goTo(saved_))) return;
        keep(RecordWriter(cat_).text("KOOP", "J").money("PRYS", row_.price).text("CHECK", stamp_).status());
        // Without a current record under this number the writes below would change some other
        // sale.
        if (!findOrAddVrk(nieuw.number[0])) return;
        keep(writeSingleSale(app_, nieuw.number[0], sales_.cage[0], row_.exhibitor));
        putUp();
    }

    void coupling() {
        SaleSlots& nieuw = sales_.nieuw;
        // On a new entry this entry is the key member, whatever key the slots held.
        if (mode_ == EntryMode::invoeren) setKeyEntry();
        forEachEntryOfExhibitor([&] {
            const std::string nummer = cat_.text("NUMMER");
            for (std::size_t i = 0; i < 3; ++i) {
                if (Empty(nieuw.number[i]) || nieuw.number[i] != nummer) continue;
                // Read again, because setKeyEntry may have changed slot 0 after the first walk
                // gathered the cages.
                sales_.cage[i] = cat_.text("KOOI");
                // Each member gets the same price, that of the row, and the key: for 12 and 15
                // under key 12 both carry "12" in SAMEN.
                keep(RecordWriter(cat_).text("SAMEN", nieuw.key).text("KOOP", "J").money("PRYS", row_.price)
                         .text("CHECK", stamp_).status());
            }
        });
        if (!findOrAddVrk(nieuw.key)) return;
        std::string keyCage;
        RecordWriter w(vrk_);
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            // All three slots are written, free ones too, so that no member of an earlier coupling
            // stays behind in a recalled record.
            w.text("SAMEN" + n, nieuw.number[i]).text("KOOI" + n, sales_.cage[i]);
            // KOOI must be the cage of the key member, which need not stand in slot 1.
            if (nieuw.number[i] == nieuw.key) keyCage = sales_.cage[i];
        }
        w.text("SAMEN", nieuw.key).text("KOOI", keyCage).text("INZCD", row_.exhibitor).text("CHECK", stamp_);
        keep(w.status());
        putUp();
    }

    // The VRK record under `key`, current: found, recalled with its state or appended.
    bool findOrAddVrk(const std::string& key) {
        const Result<SaleRecordFound> found = findOrAddSaleRecord(app_, key);
        return ok(found.status());
    }

    // Writes to the current VRK record, so it must follow findOrAddVrk. The amount is the show's
    // sale cost, the date today's.
    void putUp() {
        if (!putUpAtShow_) return;
        keep(RecordWriter(vrk_).text("TEKOOPGEZ", "J").money("TEKBEDRAG", app_.show.mm_VerkoopKosten)
                 .date("TEKDATUM", app_.clock.today()).status());
    }

    void deleteVrk(const std::string& key) { keep(deleteSaleRecord(app_, key)); }

    // Runs after failures too, so the caller finds CAT in exhibitor order on its entry, unless
    // that return itself fails.
    Status backToSaved() {
        keep(cat_.setOrder(kCatByExhibitor));
        keep(cat_.goTo(saved_));
        return first_;
    }

    bool ok(Status s) {
        // Asked before the status is moved away.
        const bool good = s.ok();
        keep(std::move(s));
        return good;
    }
    void keep(Status s) {
        // A later failure does not replace the first, and a later success does not clear it.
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
    // Read from `cat_` on construction, so `cat_` has to be declared before it.
    std::uint32_t saved_;
    Status first_;
};

}  // namespace

Status saleRecordsAtSave(App& app, EntryRow& row, EntrySales& sales, EntryMode mode, bool putUpAtShow) {
    return SaleRecords(app, row, sales, mode, putUpAtShow).apply();
}

}  // namespace zandor
