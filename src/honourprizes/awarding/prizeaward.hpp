#pragma once
// A won prize added to the show's prizes (EPI), as the direct entry and the predicate prizes
// add them:
//
//  1. A prize is entered once: before a record is appended, EPI is searched for one with the
//     same prize code, cage and judge (prizeAlreadyGiven); the caller asks or skips.
//  2. A new record is written whole under the lock the append took: every field, then the
//     change stamp `check`, then the commit. When any of that fails the appended record is
//     marked deleted again, so no blank or half-written prize stays behind.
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

// Whether EPI holds a live prize with this code, cage and judge (all as stored). EPI keeps
// its order and record; the selected work area stays. The error when EPI could not be read.
Result<bool> prizeAlreadyGiven(App& app, std::string_view epcd, std::string_view kooi, std::string_view keurmcd);

// Appends a prize to EPI with `fields` and the change stamp, and commits (rule 2). The new
// record stays locked (the caller releases its locks); the selected work area stays. The
// Status of the step that failed.
Status appendPrize(App& app, const PrizeFields& fields, int waitSeconds);

// Tells the user that `what` was not stored in the table of work area n (reportNotStored);
// the selected work area stays.
void reportNotStoredIn(App& app, int n, const std::string& what, const Status& cause);

}  // namespace zandor
