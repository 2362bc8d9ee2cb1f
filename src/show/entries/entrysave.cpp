#include "show/entries/entrysave.hpp"

#include <algorithm>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/numbers.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "show/tables/showtables.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"

namespace zandor {

namespace {

std::string counterField(const std::string& animalGroup) {
    return "INVOER" + std::to_string(animalGroupNumber(animalGroup));
}

class EntrySaver {
public:
    EntrySaver(App& app, EntryRow& row, EntrySales& sales, const EntrySave& how)
        : app_(app), row_(row), sales_(sales), how_(how), inz_(app.db.area(kInzArea)), cat_(app.db.area(kCatArea)) {}

    // The save; what it finds is told once its tables are let go of.
    bool save() {
        const bool saved = saveUnderLocks();
        told_.tell();
        return saved;
    }

private:
    bool saveUnderLocks() {
        // A coupling read only in part would be rewritten from the members that were read.
        if (!sales_.unread.ok()) {
            report(sales_.unread, "Inschrijvingen");
            return back();
        }
        showMomentLine();
        // The entry, the exhibitor's counters and the sale records change through one run
        // journal, begun before the locks: when a write fails or the program is killed, the
        // run takes all of them back, the entry's number too, and counts never disagree with
        // the entries they count.
        // Named after the entry as the clerk typed it, so that a save killed half-way tells
        // the next start which form to type again.
        ShowRun run(app_, "Inschrijving " + entryNamed() + " bewaren", ShowRun::Kind::formSave);
        if (!report(run.began(), "Inschrijvingen")) return back();
        if (!lockTable(kVrkArea) || !lockTable(kCatCodeTable) || !lockTable(kCatArea)) return back();
        if (!cageStillFree()) return back();
        const bool newEntry = how_.mode == EntryMode::invoeren;
        const bool groupMoved = !newEntry && how_.oldAnimalGroup != row_.animalGroup;
        if ((newEntry || groupMoved) && !lockExhibitor()) return back();

        const EntrySales salesBefore = sales_;
        std::string failedTable = "Inschrijvingen";
        Status written = writeEntryRecord(newEntry);
        if (written.ok() && (newEntry || groupMoved)) {
            written = raiseCounters(newEntry);
            if (!written.ok()) failedTable = "Inzenders";
        }
        if (written.ok()) {
            written = writeSaleRecords();
            if (!written.ok()) failedTable = "Verkoop";
        }
        // Told once: what failed and that the entry, its number, the counters and the sale
        // records are as they were.
        if (!report(run.finish(written), failedTable)) {
            sales_ = salesBefore;
            return back();
        }
        DBUNLOCKALL(app_);
        if (!VEILIG(app_))
            told_.note([this] {
                MEDEDELING(app_, Comes::sometimes, "De wijzigingen zijn niet veilig op de schijf gezet.",
                           "Fout");  // a fault
            });
        return true;
    }

    void showMomentLine() {
        Screen& screen = app_.con.screen();
        screen.clearRect(23, 0, 24, screen.maxCol());
        screen.say(23, 0, Session::cTekstMoment);
    }

    bool lockTable(int n) {
        if (app_.db.area(n).lockFile(5).ok()) return true;
        told_.note([this, n] { MELDINGINGEBRUIK(app_, tableCaption(n)); });
        return false;
    }

    // The cage number of the row, checked again under the lock: no other entry may have it.
    // When another has it, or when that cannot be told, the user is told and nothing stored.
    bool cageStillFree() {
        const std::string cage = cageCode(row_);
        if (Empty(cage)) return true;
        const std::uint32_t own = how_.mode == EntryMode::invoeren ? 0 : how_.recno;
        const KeyTaken taken = cat_.keyTaken(kCatByCage, cage, own);
        if (taken.unknown())
            told_.note([this, cage, why = taken.why()] {
                reportKeyNotChecked(app_, cat_, "kooinummer " + AllTrim(cage), why);
            });
        else if (taken.isTaken())
            told_.note([this] { MEDEDELING(app_, Comes::sometimes, "Kooinummer al in gebruik!", "Attentie"); });  // a clash
        return taken.isFree();
    }

    // The record whose counters the entry raises: the one that holds the row's exhibitor code,
    // as it stands under its lock. A damaged code index (an entry naming another exhibitor's
    // record, or one past the file) is the seek's error: told, nothing stored, so that no entry
    // is counted on another exhibitor nor stored without its counters.
    bool lockExhibitor() {
        if (const Status s = inz_.setOrder(kInzByCode); !s.ok()) return report(s, "Inzenders");
        const bool standsThere = !inz_.eof() && inz_.text("INZCD") == row_.exhibitor;
        if (!standsThere) {
            const Result<bool> found = inz_.trySeek(row_.exhibitor);
            if (!found.ok()) return report(found.status(), "Inzenders");
            if (!found.value()) return exhibitorNotFound();
        }
        if (!LOCKRECORD(app_, inz_, 5)) {
            told_.note([this] { MELDINGINGEBRUIK(app_, "Inzenders"); });
            return false;
        }
        // Read again under the lock: another workstation may have given him another code.
        return inz_.text("INZCD") == row_.exhibitor || exhibitorNotFound();
    }

    bool exhibitorNotFound() {
        told_.note([this] {
            MEDEDELING(app_, Comes::sometimes,
                       "Inzender " + AllTrim(row_.exhibitor) + " niet gevonden." + Session::cLineFeed +
                           "De inschrijving is niet bewaard.",
                       "Fout");  // a clash
        });
        return false;
    }

    // The new entry appended with its number, or the entry's own record, written and committed.
    Status writeEntryRecord(bool newEntry) {
        Status written = newEntry ? appendEntry() : cat_.goTo(how_.recno);
        if (written.ok() && !newEntry) oldKoop_ = cat_.text("KOOP");
        if (written.ok()) written = writeEntry(newEntry);
        if (written.ok()) written = cat_.commit();
        return written;
    }

    // The sale records in step with the entry: its own removed when it is no longer for sale,
    // those of a sale or a coupling written.
    Status writeSaleRecords() {
        if (oldKoop_ == "J" && !row_.isForSale() && Empty(sales_.oud.key)) {
            if (Status s = deleteOwnSaleRecord(); !s.ok()) return s;
        }
        if (row_.isForSale() || sales_.nieuw.forSale == "J" || sales_.oud.forSale == "J")
            return saleRecordsAtSave(app_, row_, sales_, how_.mode, how_.putUpAtShow);
        return {};
    }

    Status appendEntry() {
        row_.number = INVOERNUMMERCAT(app_, 1);
        if (row_.number.empty()) {
            return saidFailure(TableErrc::ioFailed, "Er kon geen nieuw invoernummer worden gegeven (" +
                                                        DBFBESTANDNAAM(app_, true, true, kCatCodeTable) + ").");
        }
        return appendRecord(app_, cat_, 3);
    }

    Status writeEntry(bool newEntry) {
        RecordWriter w(cat_);
        w.text("KOOI", cageCode(row_)).text("CHECK", STAMP(app_)).text("SUBSHOWCD", showGroupKey(row_))
            .text("RASCD", breedKey(row_)).text("SUBRASCD", varietyKey(row_)).text("KLEURCD", colourKey(app_, row_))
            .text("KLASCD", classKey(row_)).text("MERK", row_.mark).text("KOOP", row_.forSale)
            .money("PRYS", row_.isForSale() ? row_.price : Money()).text("MARKCOLL", row_.collection)
            .text("VIERTAL", row_.quartet).text("SAMEN", row_.coupling);
        if (newEntry) w.text("KEURMCD", row_.judge).text("INZCD", row_.exhibitor).text("NUMMER", row_.number);
        return w.status();
    }

    Status raiseCounters(bool newEntry) {
        RecordWriter w(inz_);
        if (newEntry) {
            const double aantal = inz_.number("AANTAL") + 1;
            const std::string counter = counterField(row_.animalGroup);
            w.number("AANTAL", aantal).number(counter, inz_.number(counter) + 1);
            if (aantal > 0 && inz_.text("JAAR0") != "J") w.text("JAAR0", "J").text("CHECK", STAMP(app_));
        } else {
            const std::string from = counterField(how_.oldAnimalGroup);
            const std::string to = counterField(row_.animalGroup);
            w.number(from, inz_.number(from) - 1).number(to, inz_.number(to) + 1);
        }
        return w.then(inz_.commit()).status();
    }

    Status deleteOwnSaleRecord() {
        WorkArea& vrk = app_.db.area(kVrkArea);
        if (Status s = vrk.setOrder(kVrkByCoupling); !s.ok()) return s;
        if (vrk.seek(row_.number)) return vrk.deleteRecord();
        return vrk.lastError();
    }

    // Tells the user what was not stored, naming the table, once the tables are let go of; true
    // for a good status.
    bool report(const Status& s, const std::string& table) {
        if (s.ok()) return true;
        told_.note([this, s, text = "De inschrijving " + entryNamed() + " is niet bewaard in het bestand " + table + "."] {
            tellFault(app_, s, Situation::doing(text));
        });
        return false;
    }

    // The entry as its row shows it: "van inzender 12 (ras 0601, kleur 12, klasse 3, kooi 15)".
    std::string entryNamed() const {
        std::string text = "van inzender " + AllTrim(row_.exhibitor) + " (ras " + AllTrim(row_.breed);
        if (!Empty(row_.variety)) text += "/" + AllTrim(row_.variety);
        text += ", kleur " + AllTrim(row_.colour) + ", klasse " + AllTrim(row_.klass);
        if (!Empty(row_.kooi)) text += ", kooi " + AllTrim(row_.kooi) + AllTrim(row_.kooiLetter);
        if (!Empty(row_.mark)) text += ", " + AllTrim(row_.mark);
        return text + ")";
    }

    bool back() {
        DBUNLOCKALL(app_);
        cat_.useOrder(kCatByExhibitor);
        return false;
    }

    App& app_;
    EntryRow& row_;
    EntrySales& sales_;
    const EntrySave& how_;
    WorkArea& inz_;
    WorkArea& cat_;
    std::string oldKoop_;  // whether a changed entry was for sale before
    TellAfterRelease told_;
};

}  // namespace

bool saveEntry(App& app, EntryRow& row, EntrySales& sales, const EntrySave& how) {
    return EntrySaver(app, row, sales, how).save();
}

}  // namespace zandor
