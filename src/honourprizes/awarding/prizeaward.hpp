#pragma once
// A won prize added to the show's prizes (EPI), as the direct entry and the predicate prizes
// add them, and the award of a prepared prize to a cage (the award form):
//
//  1. A prize is entered once: before a record is appended, EPI is searched for one with the
//     same prize code, cage and judge (prizeAlreadyGiven); the caller asks or skips. The forms
//     ask before they lock (RepeatCheck::ask) and search again under the lock of the prize
//     (PrizeLock, RepeatCheck::confirm): an award stored meanwhile by another workstation that
//     the user was not asked about stops the save, so two workstations never both store it.
//  2. A new record is written whole under the lock the append took: every field, then the
//     change stamp `check`, then the commit, through the run journal: when any of that fails
//     the run takes the appended record back, so no blank or half-written prize stays behind.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tables/tables.hpp"
#include "platform/text/value.hpp"

namespace zandor {

class App;

// The fields of a prize as they are written, by EPI field name.
using PrizeFields = std::vector<std::pair<std::string, Value>>;

// Whether EPI holds a live prize with this code, cage and judge (all as stored) in another
// record than `except`. EPI keeps its order and record; the selected work area stays. The
// error when EPI could not be read.
Result<bool> prizeAlreadyGiven(App& app, std::string_view epcd, std::string_view kooi, std::string_view keurmcd,
                               std::uint32_t except = 0);

// The lock of a prize: its record in the base file (EPV), sought in its code order, locked
// (waiting up to `waitSeconds`) and read again; EPV's locks are released when the holder
// ends. EPV is left on the prize.
class PrizeLock {
public:
    PrizeLock(App& app, std::string_view epcd, int waitSeconds);
    ~PrizeLock();
    PrizeLock(const PrizeLock&) = delete;
    PrizeLock& operator=(const PrizeLock&) = delete;
    // ok when held; noRecord when the base file does not hold the prize; else the failure.
    const Status& status() const { return status_; }
    // Lets go of EPV's locks before the holder ends: before the user is told anything.
    void release();

private:
    App& app_;
    Status status_;
};

// Rule 1 for the save of one award of prize `epcd` to cage `kooi` by judge `keurmcd`; the
// record `except` (the one the save changes) does not count.
class RepeatCheck {
public:
    RepeatCheck(App& app, std::string epcd, std::string kooi, std::string keurmcd, std::uint32_t except = 0);
    // Before the lock: when EPI already holds the award, the user is asked whether to enter it
    // again. False when it is not to be stored (the answer was no, or EPI could not be read:
    // told).
    bool ask();
    // Under the lock of the prize: false when EPI now holds an award the user was not asked
    // about (stored meanwhile elsewhere), or cannot be read. It tells nothing: the caller lets
    // go of the locks, then tellRefusal() says why.
    bool confirm();
    void tellRefusal();

private:
    App& app_;
    std::string epcd_, kooi_, keurmcd_;
    std::uint32_t except_;
    bool accepted_ = false;  // the user agreed to a second award
    Status unread_;          // why confirm() could not read EPI
};

// Appends a prize to EPI with `fields` and the change stamp, and commits (rule 2). The new
// record stays locked (the caller releases its locks); the selected work area stays. The
// Status of the step that failed, followed by what became of the append.
Status appendPrize(App& app, const PrizeFields& fields, int waitSeconds);

// The warning for a prize whose minimum `minpred` is a number of points, given to the cage
// `kooi` (a cage key as stored): the entry there has no points yet (it was not judged), or
// fewer than the minimum. Empty when there is nothing to warn about: a minimum predicate, a
// cage with enough points, "NT", a blank cage, or a cage that is not found or cannot be read
// (the cage check tells that). CAT keeps its order and record.
std::string minimumPointsWarning(App& app, const std::string& kooi, std::string_view minpred);

// Tells the user that `what` was not stored in the table of work area n (reportNotStored);
// the selected work area stays.
void reportNotStoredIn(App& app, int n, const std::string& what, const Status& cause);

}  // namespace zandor
