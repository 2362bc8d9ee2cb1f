// Deleting and restoring entries (the DEL key of the entry browser); the rules are in
// entrydelete.hpp.
#include "show/entries/entrydelete.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/browser.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kLockWait = 3;
constexpr std::array<const char*, 3> kSlots = {"SAMEN1", "SAMEN2", "SAMEN3"};
constexpr std::array<const char*, 3> kSlotCages = {"KOOI1", "KOOI2", "KOOI3"};

// The first failure of a series of writes, and what the user is told of them once the locks
// are gone.
struct Writes {
    Status status;
    int area = 0;
    std::vector<std::string> notes;
    void add(int where, const Status& s) {
        if (status.ok() && !s.ok()) {
            status = s;
            area = where;
        }
    }
    void note(std::string text) { notes.push_back(std::move(text)); }
};

// Lets go of every lock, then tells the notes and, when the change of the entry was not
// (completely) stored, names the table: no message waits for the user while another
// workstation may wait for the exhibitor, the sales or the entries.
bool reportWrites(App& app, const Writes& writes, std::string_view what) {
    DBUNLOCKALL(app);
    for (const std::string& note : writes.notes) MEDEDELING(app, Comes::sometimes, note, "Let op");  // as the entry was
    if (writes.status.ok()) return true;
    tellFault(app, writes.status, Situation::doing(std::string(what) + " is niet volledig bewaard in het bestand " +
                                                   DBFBESTANDNAAM(app, true, true, writes.area) + "."));
    return false;
}

// A lock another workstation holds: nothing has changed; the locks taken before it go, then
// the user is told which table it is.
bool refused(App& app, int area) {
    DBUNLOCKALL(app);
    MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, area));
    return false;
}

bool lockCurrent(App& app, int area) {
    WorkArea& a = app.db.area(area);
    return a.lockRecord(a.recNo(), kLockWait).ok() || refused(app, area);
}

bool lockWhole(App& app, int area) { return app.db.area(area).lockFile(kLockWait).ok() || refused(app, area); }

// The exhibitor of the current entry, sought in INZ's code order: found only where the record
// holds the entry's code. An index entry naming another exhibitor's record, or one past the
// file, is the error (damaged), as is a failed read: not a missing exhibitor.
Result<bool> findExhibitor(App& app) {
    return app.db.area(kInzArea).trySeekIn(kInzByCode, app.db.area(kCatArea).text("INZCD"));
}

// A look-up that the change writes after could not tell what it sought (`met`, in the table
// of `area`): nothing is written; once every lock is let go the damage, or the failed read,
// is told (tellDamageMet).
bool unread(App& app, int area, const Status& met) {
    DBUNLOCKALL(app);
    tellDamageMet(app, app.db.area(area), met);
    return false;
}

// Raises (+1) or lowers (-1) the counters of the current exhibitor for an entry of `group`.
void countEntry(App& app, Writes& writes, const std::string& group, int delta) {
    WorkArea& inz = app.db.area(kInzArea);
    const double aantal = std::max(0.0, inz.number("AANTAL") + delta);
    writes.add(kInzArea, inz.putNumber("AANTAL", aantal));
    if (const int g = animalGroupNumber(group); g > 0) {
        const std::string counter = "INVOER" + std::to_string(g);
        writes.add(kInzArea, inz.putNumber(counter, std::max(0.0, inz.number(counter) + delta)));
    }
    const bool entered = inz.text("JAAR0") == Session::ja;
    if (delta < 0 && aantal == 0 && entered) {
        writes.add(kInzArea, inz.putText("JAAR0", Session::nee));
        writes.add(kInzArea, inz.putText("CHECK", STAMP(app)));
    } else if (delta > 0 && aantal > 0 && !entered) {
        writes.add(kInzArea, inz.putText("JAAR0", Session::ja));
        writes.add(kInzArea, inz.putText("CHECK", STAMP(app)));
    }
    writes.add(kInzArea, inz.commit());
}

// The slot of the sales record that holds `nummer`; -1 when none.
int slotOf(const WorkArea& vrk, const std::string& nummer) {
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        if (vrk.text(kSlots[i]) == nummer) return static_cast<int>(i);
    }
    return -1;
}

// The partner of a coupling of two that has lost a member: its `samen` emptied, and the sales
// record rebuilt as the partner's own (key, cage and slots), so that the partner is sold by
// its own cage. CAT is left on `recno` again.
void uncouplePartner(App& app, Writes& writes, std::uint32_t recno) {
    WorkArea& cat = app.db.area(kCatArea);
    WorkArea& vrk = app.db.area(kVrkArea);
    statusLine(app, "Verkoop wordt ontkoppeld. Dit kan even duren");
    const std::uint32_t saleRecno = vrk.recNo();
    const std::string key = vrk.text("SAMEN");
    std::string partner, partnerCage;
    for (std::size_t i = 0; i < kSlots.size() && partner.empty(); ++i) {
        if (!Empty(vrk.text(kSlots[i]))) {
            partner = vrk.text(kSlots[i]);
            partnerCage = vrk.text(kSlotCages[i]);
        }
    }
    writes.add(kVrkArea, vrk.commit());

    // The whole table is searched, whatever the browse filters.
    const Filter filter = cat.filter();
    cat.clearFilter();
    const bool found = cat.locate([&](const WorkArea& a) { return a.recNo() != recno && a.text("SAMEN") == key; });
    if (found) {
        writes.add(kCatArea, cat.putText("SAMEN", ""));
        writes.add(kCatArea, cat.commit());
    }
    if (filter.predicate) cat.setFilter(filter);
    writes.add(kCatArea, cat.goTo(recno));
    writes.add(kVrkArea, vrk.goTo(saleRecno));
    if (!found) {
        writes.note("2e koppeling niet gevonden.");
        return;
    }
    writes.add(kVrkArea, writeSingleSale(app, partner, partnerCage, vrk.text("INZCD")));
    writes.add(kVrkArea, vrk.commit());
}

// The sales record of a deleted entry, on which VRK stands: gone, or reduced by one member.
void reduceSale(App& app, Writes& writes, std::uint32_t recno, const std::string& nummer, bool coupled) {
    WorkArea& vrk = app.db.area(kVrkArea);
    if (!coupled) {
        writes.add(kVrkArea, vrk.deleteRecord());
        writes.add(kVrkArea, vrk.commit());
        return;
    }
    const int filled = saleMembers(vrk);
    writes.add(kVrkArea, removeSaleMember(app, nummer));
    if (filled == 2) {
        // The entry leaves the coupling first, so that the search finds the partner only.
        WorkArea& cat = app.db.area(kCatArea);
        writes.add(kCatArea, cat.putText("SAMEN", ""));
        writes.add(kCatArea, cat.commit());
        uncouplePartner(app, writes, recno);
    } else {
        writes.add(kVrkArea, vrk.commit());
    }
}

// What became of the sales record of a restored entry.
enum class SaleBack { restored, taken };

// Gives the restored entry (CAT's current record, `nummer`) its own sales record: the live
// one that holds it, the deleted one recalled, or a new one. `taken` when its number is the
// key of a live coupling of other entries.
SaleBack restoreSale(App& app, Writes& writes, const std::string& nummer) {
    WorkArea& cat = app.db.area(kCatArea);
    WorkArea& vrk = app.db.area(kVrkArea);
    const Result<SaleRecordFound> found = findOrAddSaleRecord(app, nummer, kLockWait);
    if (!found.ok()) {
        writes.add(kVrkArea, found.status());
        return SaleBack::restored;
    }
    if (found.value() == SaleRecordFound::live) return slotOf(vrk, nummer) >= 0 ? SaleBack::restored : SaleBack::taken;
    writes.add(kVrkArea, writeSingleSale(app, nummer, "", cat.text("INZCD")));
    writes.add(kVrkArea, vrk.commit());
    return SaleBack::restored;
}

std::string missingExhibitorText(const std::string& inzcd, std::string_view consequence) {
    return "De inzender " + AllTrim(inzcd) + " van deze inschrijving bestaat niet." + Session::cLineFeed +
           std::string(consequence);
}

}  // namespace

bool deleteEntry(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    WorkArea& vrk = app.db.area(kVrkArea);
    const std::uint32_t recno = cat.recNo();
    const std::string nummer = cat.text("NUMMER");
    const std::string samen = cat.text("SAMEN");
    const std::string inzcd = cat.text("INZCD");
    const std::string group = Left(cat.text("RASCD"), 2);
    const bool forSale = cat.text("KOOP") == Session::ja;

    if (!lockWhole(app, kCatArea)) return false;
    // The sale record and the exhibitor whose records the deletion changes: a look-up that
    // cannot tell deletes nothing, so that no entry goes without its counters and its sale.
    const Result<bool> sale = forSale ? vrk.trySeekIn(kVrkByCoupling, Empty(samen) ? nummer : samen) : Result<bool>(false);
    if (!sale.ok()) return unread(app, kVrkArea, sale.status());
    const bool saleFound = sale.value();
    if (saleFound && !lockCurrent(app, kVrkArea)) return false;
    const Result<bool> exhibitor = findExhibitor(app);
    if (!exhibitor.ok()) return unread(app, kInzArea, exhibitor.status());
    const bool exhibitorFound = exhibitor.value();
    if (exhibitorFound && !lockCurrent(app, kInzArea)) return false;

    Writes writes;
    if (exhibitorFound) countEntry(app, writes, group, -1);
    if (saleFound) reduceSale(app, writes, recno, nummer, !Empty(samen));
    writes.add(kCatArea, cat.goTo(recno));
    writes.add(kCatArea, cat.putText("SAMEN", ""));
    writes.add(kCatArea, cat.putText("CHECK", STAMP(app)));
    writes.add(kCatArea, cat.deleteRecord());
    writes.add(kCatArea, cat.commit());
    if (!VEILIG(app)) writes.add(kCatArea, tableError(TableErrc::ioFailed, cat.fileName()));
    if (!exhibitorFound)
        writes.note(missingExhibitorText(inzcd, "De inschrijving is verwijderd; er waren geen tellers van de inzender bij te werken."));
    return reportWrites(app, writes, "De verwijdering");
}

bool restoreEntry(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    const std::uint32_t recno = cat.recNo();
    const std::string nummer = cat.text("NUMMER");
    const std::string inzcd = cat.text("INZCD");
    const std::string group = Left(cat.text("RASCD"), 2);
    const bool forSale = cat.text("KOOP") == Session::ja;

    const Result<bool> exhibitor = findExhibitor(app);
    if (!exhibitor.ok()) return unread(app, kInzArea, exhibitor.status());
    if (!exhibitor.value()) {
        MEDEDELING(app, Comes::sometimes, missingExhibitorText(inzcd, "De verwijdering wordt niet ongedaan gemaakt."),
                   "Let op");  // a check that failed
        return false;
    }
    if (!lockCurrent(app, kInzArea)) return false;
    if (forSale && !lockWhole(app, kVrkArea)) return false;
    if (!cat.lockRecord(recno, kLockWait).ok()) return refused(app, kCatArea);

    Writes writes;
    countEntry(app, writes, group, +1);
    const SaleBack sale = forSale ? restoreSale(app, writes, nummer) : SaleBack::restored;
    writes.add(kCatArea, cat.recall());
    writes.add(kCatArea, cat.putText("CHECK", STAMP(app)));
    if (!Empty(cat.text("KOOI"))) {
        writes.note("Kooinummer wordt leeggemaakt.");
        writes.add(kCatArea, cat.putText("KOOI", ""));
    }
    if (sale == SaleBack::taken) {
        writes.note("Het verkoopnummer van deze inschrijving is al in gebruik bij een koppeling van andere "
                    "inschrijvingen." + Session::cLineFeed + "De inschrijving is niet meer te koop.");
        writes.add(kCatArea, cat.putText("KOOP", Session::nee));
    }
    writes.add(kCatArea, cat.commit());
    if (!VEILIG(app)) writes.add(kCatArea, tableError(TableErrc::ioFailed, cat.fileName()));
    return reportWrites(app, writes, "Het ongedaan maken van de verwijdering");
}

void TTbbDelete(App& app, Browser& browser) {
    WorkArea& cat = app.db.area(kCatArea);
    if (cat.eof()) return;

    // The row under the cursor stays marked while the question is asked.
    highlightBrowsedRow(app, browser, cat);

    // Del asks the deletion every time where the browse hides deleted entries; where it shows
    // them, the one or the other by the state of the entry: a J typed with it may meet either.
    const bool restore = cat.deleted();
    const bool showsDeleted = browseShowsDeleted(app);
    const bool yes =
        restore ? ANTWOORDJANEE(app, Comes::sometimes, "Verwijdering ongedaan maken", 1)
                : ANTWOORDJANEE(app, showsDeleted ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime),
                                "Wilt U deze echt verwijderen", 2);
    if (yes) {
        // Read again whatever came of it: a write that failed halfway may have changed rows.
        browser.nRet = 2;
        if (restore) restoreEntry(app);
        else deleteEntry(app);
    }
    DBUNLOCKALL(app);
}

}  // namespace zandor
