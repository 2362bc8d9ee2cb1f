// Adding a won prize to the show's prizes (prizeaward.hpp).
#include "honourprizes/awarding/prizeaward.hpp"

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

// Checks, locks and writes a won prize. A save asks about a repeat first, then takes the prize's
// lock in EPV, then searches EPI again, and only then appends. The answer given in the first step
// is carried to the second search inside RepeatCheck, while PrizeLock holds the record that makes
// competing saves of one prize wait for each other. Failures travel as a Status, so messages can
// wait until the locks are gone.
Result<bool> prizeAlreadyGiven(App& app, std::string_view epcd, std::string_view kooi, std::string_view keurmcd,
                               std::uint32_t except) {
    WorkArea& epi = app.db.area(kEpiArea);
    KeepView keep(epi);
    if (Status st = epi.setOrder(kEpiByCage); !st.ok()) return st;
    const Result<bool> sought = epi.trySeek(kooi);
    if (!sought.ok()) return sought.status();
    if (!sought.value()) return false;
    // Equal cage keys stand together in this order, so the walk ends at the first record of
    // another cage instead of reading the whole table.
    while (!epi.eof() && epi.text("KOOI") == kooi) {
        if (epi.recNo() != except && epi.text("EPCD") == epcd && epi.text("KEURMCD") == keurmcd) return true;
        if (Status st = epi.skip(1); !st.ok()) return st;
    }
    return false;
}

PrizeLock::PrizeLock(App& app, std::string_view epcd, int waitSeconds) : app_(app) {
    WorkArea& epv = app.db.area(kEpvArea);
    status_ = epv.setOrder(kEpvByCode);
    const Result<bool> found = status_.ok() ? epv.trySeek(epcd) : Result<bool>(status_);
    if (!found.ok()) {
        status_ = found.status();
        return;
    }
    // Noted before the lock, so that goTo below returns to this very record and reads it afresh.
    const std::uint32_t recno = epv.recNo();
    if (found.value()) status_ = epv.lockRecord(recno, waitSeconds);
    if (found.value() && status_.ok()) status_ = epv.goTo(recno);  // as the last holder of the lock left it
    // The wait for the lock may have let another workstation delete or renumber the prize, so a
    // record found earlier is tested again; both cases end as noRecord, like a code never found.
    if (status_.ok() && (!found.value() || epv.deleted() || epv.text("EPCD") != epcd))
        status_ = tableError(TableErrc::noRecord, epv.fileName(), "ereprijs " + AllTrim(epcd));
}

PrizeLock::~PrizeLock() { release(); }

// Nothing of EPV was changed under it: releasing writes nothing.
void PrizeLock::release() { app_.db.area(kEpvArea).release(); }

RepeatCheck::RepeatCheck(App& app, std::string epcd, std::string kooi, std::string keurmcd, std::uint32_t except)
    : app_(app), epcd_(std::move(epcd)), kooi_(std::move(kooi)), keurmcd_(std::move(keurmcd)), except_(except) {}

bool RepeatCheck::ask() {
    const Result<bool> given = prizeAlreadyGiven(app_, epcd_, kooi_, keurmcd_, except_);
    if (!given.ok()) {
        tellDamageMet(app_, app_.db.area(kEpiArea), given.status());
        return false;
    }
    if (!given.value()) return true;
    // The answer is kept because confirm() must tell a repeat the user agreed to from one that
    // appeared afterwards.
    accepted_ = ANTWOORDJANEE(app_, Comes::sometimes,  // only when the prize stands there
                              "Deze ereprijs staat al bij deze kooi en keurmeester. Nog een keer invoeren", 2);
    return accepted_;
}

bool RepeatCheck::confirm() {
    const Result<bool> given = prizeAlreadyGiven(app_, epcd_, kooi_, keurmcd_, except_);
    // Set on every call, so an earlier read error cannot make tellRefusal() give the wrong reason.
    unread_ = given.ok() ? Status() : given.status();
    return given.ok() && (!given.value() || accepted_);
}

void RepeatCheck::tellRefusal() {
    if (!unread_.ok()) {
        tellDamageMet(app_, app_.db.area(kEpiArea), unread_);
        return;
    }
    MEDEDELING(app_, Comes::sometimes,
               "Deze ereprijs is zojuist op een ander werkstation bij deze kooi en keurmeester ingevoerd. Er is niets "
               "opgeslagen.",
               "Attentie");  // a clash
}

Status appendPrize(App& app, const PrizeFields& fields, int waitSeconds) {
    // Rule 2 through the run journal: a failed write takes the appended record back.
    ShowRun run(app, "Ereprijs toevoegen", ShowRun::Kind::formSave);
    if (!run.began().ok()) return run.began();
    WorkArea& epi = app.db.area(kEpiArea);
    Status st = appendRecord(app, epi, waitSeconds);
    // After a failed append or put no further field is written; the failing Status falls through
    // to run.finish.
    for (const auto& [name, value] : fields) {
        if (!st.ok()) break;
        st = epi.put(name, value);
    }
    if (st.ok()) st = epi.putText("CHECK", STAMP(app));
    if (st.ok()) st = commitWrites(app);
    return run.finish(st);
}

// Only digits and dots count as points: "90" is compared, a predicate such as "ZG" returns empty.
std::string minimumPointsWarning(App& app, const std::string& kooi, std::string_view minpred) {
    const std::string minimum = AllTrim(minpred);
    if (minimum.empty() || minimum.find_first_not_of("0123456789.") != std::string::npos || Val(minimum) <= 0)
        return {};
    if (AllTrim(kooi).empty() || Upper(kooi).find("NT") != std::string::npos) return {};
    WorkArea& cat = app.db.area(kCatArea);
    KeepView keep(cat);
    // Sought in the order CAT has at that moment, as none is set here: the cage order must be
    // current.
    const Result<bool> found = cat.trySeek(kooi);
    if (!found.ok() || !found.value()) return {};
    const std::string points = AllTrim(cat.text("PUNTEN"));
    const std::string cage = "Kooi " + AllTrim(kooi);
    if (points.empty() || Val(points) <= 0)
        return cage + " heeft nog geen punten (nog niet gekeurd); het minimum van deze ereprijs is " + minimum +
               " punten.";
    // Compared as numbers, since as text "9" would rank above "10"; points equal to the minimum
    // give no warning.
    if (Val(points) < Val(minimum))
        return cage + " heeft " + points + " punten, minder dan het minimum van " + minimum + " punten.";
    return {};
}

void reportNotStoredIn(App& app, int n, const std::string& what, const Status& cause) {
    reportNotStored(app, app.db.area(n), what, cause);
}

}  // namespace zandor
