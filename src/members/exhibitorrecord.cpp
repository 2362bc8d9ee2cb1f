#include "members/exhibitorrecord.hpp"

#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

constexpr int kCodeWidth = 5;

std::string valueText(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

// The tables that refer to an exhibitor by `inzcd`, with the order whose key begins with it.
struct Reference {
    int table;
    OrderName order;
    const char* fileWord;
};
const std::vector<Reference>& references() {
    static const std::vector<Reference> all = [] {
        std::vector<Reference> r = {{kCatArea, kCatByExhibitor, "inschrijvingen"},
                                    {kFinArea, kFinByExhibitor, "inschrijfgelden"},
                                    {kVrkArea, kVrkByExhibitor, "verkoop"},
                                    {kEpiArea, kEpiByExhibitor, "ereprijzen"},
                                    {kMutArea, kMutByExhibitor, "mutaties grootboek"}};
        for (int d = 0; d <= 9; ++d) r.push_back({18 + d, kDaybookByExhibitor, "dagboeken"});
        return r;
    }();
    return all;
}

Money moneyOf(const Value& v) {
    if (const auto* m = std::get_if<Money>(&v)) return *m;
    return Money::parse(valueText(v)).value_or(Money());
}

DebitData typedDebitData(const ExhibitorValues& values) {
    DebitData typed;
    typed.incmacht = valueText(values[kIncmacht - 1]);
    if (const auto* d = std::get_if<Date>(&values[kIncdatum - 1])) typed.incdatum = *d;
    typed.bgnr = valueText(values[kBgnr - 1]);
    typed.mandaat = valueText(values[kMandaat - 1]);
    if (const auto* n = std::get_if<double>(&values[kIncaantal - 1])) typed.incaantal = static_cast<int>(*n);
    return typed;
}

bool exhibitorStillAsLoaded(const WorkArea& inz, const std::vector<std::string>& loaded) {
    if (inz.eof() || inz.deleted() || static_cast<int>(loaded.size()) != inz.fieldCount()) return false;
    for (int i = 1; i <= inz.fieldCount(); ++i)
        if (inz.text(i) != loaded[static_cast<std::size_t>(i - 1)]) return false;
    return true;
}

// Places the record to write on (rules 1 to 3). False with the outcome when it cannot, and
// for a failed append, or a code that could not be checked, why (`failure`); it tells nothing.
bool placeRecord(App& app, WorkArea& inz, ExhibitorSave& save, const std::string& key, SaveOutcome& outcome,
                 Status& failure) {
    if (!save.isNew) {
        {
            ShowDeleted showDeleted(app.db);
            inz.goToOrEnd(save.oldRecno);
        }
        if (exhibitorStillAsLoaded(inz, save.loaded)) return true;
        outcome = inz.eof() || inz.deleted() ? SaveOutcome::goneMeanwhile : SaveOutcome::changedMeanwhile;
        return false;
    }
    // A record appended now would take a number an index may know under another key.
    if (Status known = inz.noKeysPastTheFile(); !known.ok()) {
        outcome = SaveOutcome::codeNotChecked;
        failure = known;
        return false;
    }
    const KeyTaken taken = inz.keyTaken(kInzByCode, key);
    if (!taken.isFree()) {
        outcome = taken.isTaken() ? SaveOutcome::codeTaken : SaveOutcome::codeNotChecked;
        if (taken.unknown()) failure = taken.why();  // told once INZ is let go of
        return false;
    }
    if (save.deletedRecno != 0) {
        ShowDeleted showDeleted(app.db);
        inz.goToOrEnd(save.deletedRecno);
        if (!inz.eof() && inz.deleted() && inz.text(kInzcd) == key && inz.recall().ok()) return true;
    }
    failure = appendRecord(app, inz, 3);
    if (failure.ok()) return true;
    outcome = SaveOutcome::failed;
    return false;
}

Status writeValues(App& app, WorkArea& inz, const ExhibitorValues& values) {
    Status st;
    for (int i = 1; i <= inz.fieldCount() && i <= static_cast<int>(values.size()) && st.ok(); ++i) {
        if (i == kContrib1 || i == kContrib2) st = inz.putMoney(inz.fieldName(i), moneyOf(values[i - 1]));
        else st = inz.put(i, values[i - 1]);
    }
    if (st.ok()) st = inz.putText("CHECK", STAMP(app));
    if (st.ok() && Empty(inz.text("CHECKIN"))) st = inz.putText("CHECKIN", DATUMTOCODE(app));
    if (st.ok()) st = inz.commit();
    return st;
}

// The exhibitor as a clerk finds him on his form: "inzender 12 Jansen".
std::string exhibitorNamed(const ExhibitorValues& values) {
    return "inzender " + AllTrim(valueText(values[kInzcd - 1])) + " " + AllTrim(valueText(values[kNaam - 1]));
}

// The code taken is told by the form, which knows whether it fills in another.
void tellOutcome(App& app, SaveOutcome outcome, const Status& why, const std::string& who) {
    switch (outcome) {
        case SaveOutcome::changedMeanwhile:
            // A clash.
            MEDEDELING(app, Comes::sometimes,
                       "Deze inzender is zojuist door een ander gewijzigd en is niet bewaard. De nieuwe gegevens worden getoond.",
                       "Attentie");
            break;
        case SaveOutcome::goneMeanwhile:
            // A clash.
            MEDEDELING(app, Comes::sometimes,
                       "Deze inzender is zojuist door een ander verwijderd en is niet bewaard. Bij opslaan wordt een nieuw record gemaakt.",
                       "Attentie");
            break;
        case SaveOutcome::failed:
            // Also logged: a failed write is looked into afterwards.
        {
            const std::string notSaved =
                "De gegevens van " + who + " zijn niet bewaard in het bestand " + DBFBESTANDNAAM(app, true, true, kInzArea) + ".";
            if (why.ok()) reportFault(app, notSaved);
            else tellFault(app, why, Situation::doing(notSaved));
            break;
        }
        default:
            break;
    }
}

}  // namespace

std::string numberKey(std::string_view typed, int width) {
    std::string t = AllTrim(typed);
    std::size_t zeros = 0;
    while (zeros < t.size() && t[zeros] == '0') ++zeros;
    return PadL(t.substr(zeros), width);
}

std::string exhibitorKey(std::string_view typed) { return numberKey(typed, kCodeWidth); }

namespace {

// The highest code of all records, deleted ones included; 0 for an empty table. A failure
// when the codes cannot all be read: the last entry of the code order names a record the file
// does not hold, or records lie past the header's count that no append is writing. Records
// there that a run broke off hold no code of the table: its journal takes them away before
// the save of the code proposed.
Result<std::uint32_t> highestExhibitorCode(App& app) {
    WorkArea& inz = app.db.area(kInzArea);
    double highest = 0;
    KeepView keep(inz);
    ShowDeleted showDeleted(app.db);
    inz.clearFilter();
    if (inz.useOrder(kInzByCode)) {
        // The last entry's record holds its code: one of another code is the index's damage.
        if (const Status last = inz.goBottomCode(); !last.ok()) return last;
        if (!inz.eof()) highest = Val(inz.text(kInzcd));
    }
    if (const Status past = recordsPastCount(inz); !past.ok() && past.code() != TableErrc::runBrokenOff) return past;
    return highest > 0 ? static_cast<std::uint32_t>(highest) : 0;
}

}  // namespace

const std::string& ProposedExhibitorCode::renew() {
    WorkArea& inz = app_.db.area(kInzArea);
    constexpr std::uint32_t kLastCode = 99998;  // 99999 is never given
    constexpr int kTries = 200;                 // other forms holding codes, records stored meanwhile
    Result<std::uint32_t> highest = highestExhibitorCode(app_);
    unread_ = highest.status();
    if (!highest.ok()) {
        release();
        code_ = Space(kCodeWidth);
        tellTableDamage(app_, inz, highest.status());
        return code_;
    }
    std::uint32_t code = highest.value() + 1;
    std::uint32_t reserved = 0;
    for (int tries = 0; tries < kTries && code <= kLastCode; ++tries) {
        const Status st = inz.reserve(code);
        if (st.code() == TableErrc::locked) {  // another form proposes it
            ++code;
            continue;
        }
        if (!st.ok()) break;  // not to be held: proposed all the same, the save looks again
        // Stored by another between the look and the reservation (he held it no longer); a
        // look that fails now proposes the code held, and the save looks again.
        const std::uint32_t now = highestExhibitorCode(app_).valueOr(0);
        if (now < code) {
            reserved = code;
            break;
        }
        if (code != held_) inz.releaseReservation(code);
        code = now + 1;
    }
    if (held_ != 0 && held_ != reserved) inz.releaseReservation(held_);
    held_ = reserved;
    code_ = PadR(LTrim(Str(code, kCodeWidth, 0)), kCodeWidth);
    return code_;
}

void ProposedExhibitorCode::release() {
    if (held_ != 0) app_.db.area(kInzArea).releaseReservation(held_);
    held_ = 0;
}

CodeLookup lookupExhibitorCode(App& app, const std::string& key) {
    WorkArea& inz = app.db.area(kInzArea);
    const OrderName order = inz.orderName();
    const Filter filter = inz.filter();
    inz.clearFilter();
    CodeLookup found;
    if (inz.useOrder(kInzByCode)) {  // refused (and told): nothing found, and the save looks again
        // A record is found by the code only where it holds it: an entry that names another
        // exhibitor is the index's damage.
        const bool hidden = app.db.deletedHidden();
        app.db.setDeletedHidden(true);
        Result<bool> sought = inz.trySeekCode(key);
        if (sought.ok() && sought.value()) found.live = inz.recNo();
        app.db.setDeletedHidden(false);
        if (sought.ok() && !found.live) {
            sought = inz.trySeekCode(key);
            if (sought.ok() && sought.value()) found.deleted = inz.recNo();
        }
        app.db.setDeletedHidden(hidden);
        if (!sought.ok()) found = {.unread = sought.status()};
        // Not found: it may be among records past the count.
        else if (!found.live && !found.deleted) found.unread = recordsPastCount(inz);
    }
    if (filter.predicate || !filter.text.empty()) inz.setFilter(filter);
    inz.useOrder(order);
    if (found.live) inz.goToOrEnd(found.live);
    else if (found.deleted) inz.goToOrEnd(found.deleted);
    return found;
}

ExhibitorValues readExhibitor(const WorkArea& inz) {
    ExhibitorValues values;
    for (int i = 1; i <= inz.fieldCount(); ++i) {
        if (i == kContrib1 || i == kContrib2) values.emplace_back(inz.money(i));
        else values.push_back(inz.get(i));
    }
    return values;
}

std::vector<std::string> storedTexts(const WorkArea& inz) {
    std::vector<std::string> texts;
    for (int i = 1; i <= inz.fieldCount(); ++i) texts.push_back(inz.text(i));
    return texts;
}

ExhibitorValues emptyExhibitor(App& app, const std::string& code) {
    const WorkArea& inz = app.db.area(kInzArea);
    ExhibitorValues values;
    for (const FieldDef& f : inz.structure()) {
        switch (f.type) {
            case 'N': values.emplace_back(0.0); break;
            case 'D': values.emplace_back(Date()); break;
            case 'L': values.emplace_back(false); break;
            default: values.emplace_back(Space(f.length)); break;
        }
    }
    auto set = [&](int k, Value v) {
        if (k <= static_cast<int>(values.size())) values[static_cast<std::size_t>(k - 1)] = std::move(v);
    };
    set(kInzcd, PadR(code, kCodeWidth));
    for (int k : {12, 17, 18, 19, 32, 63}) set(k, Session::nee);
    for (int k = kJaar0; k <= kJaar5; ++k) set(k, Session::nee);
    set(kSelectvp, Session::ja);
    set(kCatbon, std::string("1"));
    set(kDoorloop, std::string(" 0"));
    set(kMandaat, defaultMandate(code, app.clock.today()));
    set(kContrib1, Money());
    set(kContrib2, Money());
    set(kCheck, kNeverStamped);
    set(kCheckin, DATUMTOCODE(app));
    return values;
}

std::string proposedCodeTakenText(const std::string& taken, const std::string& now, bool saving) {
    return "Code " + AllTrim(taken) + " is zojuist door een ander gebruikt." + Session::cLineFeed +
           "De volgende vrije code, " + AllTrim(now) + ", is ingevuld." +
           (saving ? Session::cLineFeed + "Druk opnieuw op PgDn om deze inzender te bewaren." : std::string());
}

SaveOutcome saveExhibitor(App& app, ExhibitorSave& save) {
    WorkArea& inz = app.db.area(kInzArea);
    const OrderName order = inz.orderName();
    // Rule 5: the writes go through the run journal, begun before the lock. The run is named
    // after the exhibitor, so that a save killed half-way tells the next start whose form it was.
    const std::string who = exhibitorNamed(save.values);
    ShowRun run(app, "Gegevens van " + who + " bewaren", ShowRun::Kind::formSave);
    if (!run.began().ok()) {
        tellOutcome(app, SaveOutcome::failed, run.began(), who);
        return SaveOutcome::failed;
    }
    if (!LOCKFILE(app, inz, 5)) return SaveOutcome::notLocked;  // LOCKFILE told why, holding nothing

    const std::string key = exhibitorKey(valueText(save.values[kInzcd - 1]));
    save.values[kInzcd - 1] = key;
    SaveOutcome outcome = SaveOutcome::saved;
    Status detail;
    Status failure;
    if (!placeRecord(app, inz, save, key, outcome, failure)) {
        if (outcome == SaveOutcome::codeNotChecked) detail = failure;
        else if (!failure.ok()) detail = run.finish(failure);  // what became of the append
    } else {
        const DebitData saved = applyDebitRules(typedDebitData(save.values), storedDebitData(inz), key, app.clock.today());
        save.values[kMandaat - 1] = saved.mandaat;
        save.values[kIncaantal - 1] = static_cast<double>(saved.incaantal);
        if (valueText(save.values[kJaar0 - 1]) == Session::nee && inz.number("AANTAL") > 0)
            save.values[kJaar0 - 1] = Session::ja;
        const Status st = run.finish(writeValues(app, inz, save.values));
        if (!st.ok()) {
            outcome = SaveOutcome::failed;
            detail = st;
        }
    }
    Status released;
    if (outcome == SaveOutcome::failed) inz.release();  // the run put back what was written
    else released = inz.unlock();
    if (released.ok()) released = commitWrites(app);
    if (outcome == SaveOutcome::saved && !released.ok()) {
        outcome = SaveOutcome::failed;
        detail = released;
    }
    inz.useOrder(order);
    if (outcome == SaveOutcome::codeNotChecked) reportKeyNotChecked(app, inz, "inzendercode " + AllTrim(key), detail);
    tellOutcome(app, outcome, detail, who);
    return outcome;
}

namespace {

enum class ReferenceHolding { no, yes, unreadable };

// Every table that refers to exhibitors, opened when it is not and locked as a whole when
// `lockTables`, until `holds` finds a reference in one (read with deleted records hidden or
// shown as `withDeleted`; where it cannot read the table, it says why in its second argument).
// The table stands in its exhibitor order.
ReferenceScan scanReferenceTables(App& app, bool lockTables, bool withDeleted,
                                  const std::function<ReferenceHolding(WorkArea&, Status&)>& holds) {
    const bool hidden = app.db.deletedHidden();
    app.db.setDeletedHidden(!withDeleted);
    ReferenceScan scan;
    for (const Reference& ref : references()) {
        WorkArea& other = app.db.area(ref.table);
        if (!other.used()) {
            // The daybooks share one alias; each needs its own while several are open.
            const std::string alias = ref.table >= 18 && ref.table <= 27 ? "DAGBOEK" + std::to_string(ref.table - 18) : "";
            if (!openShowTable(app, ref.table, false, 5, -1, alias).ok()) {
                scan.blockedBy = ref.table;
                break;
            }
            scan.opened.push_back(ref.table);
        }
        if (lockTables) {
            if (!other.lockFile(3).ok()) {
                scan.blockedBy = ref.table;
                break;
            }
            scan.locked.push_back(ref.table);
        }
        ReferenceHolding held = ReferenceHolding::no;
        Status why;
        {
            KeepView keep(other);
            other.clearFilter();
            held = other.useOrder(ref.order) ? holds(other, why) : ReferenceHolding::unreadable;
        }
        if (held == ReferenceHolding::unreadable) {
            scan.blockedBy = ref.table;
            scan.unread = why;
            break;
        }
        if (held == ReferenceHolding::yes) {
            scan.heldBy = ref.table;
            break;
        }
    }
    app.db.setDeletedHidden(hidden);
    return scan;
}

}  // namespace

ReferenceScan scanExhibitorReferences(App& app, const std::string& code, bool lockTables) {
    // Only a live record refers; a look that cannot tell keeps the exhibitor.
    return scanReferenceTables(app, lockTables, false, [&code](WorkArea& other, Status& why) {
        const KeyTaken held = other.keyTaken(other.orderName(), code);
        if (held.unknown()) {
            why = held.why();
            return ReferenceHolding::unreadable;
        }
        return held.isTaken() ? ReferenceHolding::yes : ReferenceHolding::no;
    });
}

ReferenceScan scanExhibitorCodesInUse(App& app, bool lockTables) {
    // The exhibitor order puts the highest code last; blanks sort first.
    return scanReferenceTables(app, lockTables, true, [](WorkArea& other, Status& why) {
        if (Status last = other.goBottom(); !last.ok()) {
            why = last;
            return ReferenceHolding::unreadable;
        }
        return !other.eof() && !AllTrim(other.text("INZCD")).empty() ? ReferenceHolding::yes : ReferenceHolding::no;
    });
}

void releaseReferenceLocks(App& app, ReferenceScan& scan) {
    // The tables of the reference scan were only read and locked.
    for (int n : scan.locked) app.db.area(n).release();
    for (int n : scan.opened) app.db.closeQuietly(n);
    scan.locked.clear();
    scan.opened.clear();
}

std::string referenceMessage(int table) {
    for (const Reference& ref : references())
        if (ref.table == table)
            return std::string("Deze inzender is aangetroffen in bestand ") + ref.fileWord +
                   ". Verwijderen is niet toegestaan.";
    return {};
}

}  // namespace zandor
