// Adding a won prize to the show's prizes (prizeaward.hpp).
#include "honourprizes/awarding/prizeaward.hpp"

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

constexpr int kAwardCageOrder = 4;

}  // namespace

Result<bool> prizeAlreadyGiven(App& app, std::string_view epcd, std::string_view kooi, std::string_view keurmcd) {
    WorkArea& epi = app.db.area(kEpiArea);
    KeepPosition keep(app, epi);
    if (Status st = epi.setOrder(kAwardCageOrder); !st.ok()) return st;
    const Result<bool> sought = epi.trySeek(kooi);
    if (!sought.ok()) return sought.status();
    if (!sought.value()) return false;
    while (!epi.eof() && epi.text("KOOI") == kooi) {
        if (epi.text("EPCD") == epcd && epi.text("KEURMCD") == keurmcd) return true;
        if (Status st = epi.skip(1); !st.ok()) return st;
    }
    return false;
}

Status appendPrize(App& app, const PrizeFields& fields, int waitSeconds) {
    KeepSelection keep(app);
    if (Status st = app.db.select(kEpiArea); !st.ok()) return st;
    if (Status st = appendRecord(app, waitSeconds); !st.ok()) return st;
    WorkArea& epi = app.db.current();
    Status st;
    for (const auto& [name, value] : fields) {
        st = epi.put(name, value);
        if (!st.ok()) break;
    }
    if (st.ok()) st = epi.putText("CHECK", STAMP(app));
    if (st.ok()) st = commitWrites(app);
    if (!st.ok() && epi.deleteRecord().ok()) {
        (void)epi.commit();  // the write already failed; the deletion is all that can still be done
    }
    return st;
}

void reportNotStoredIn(App& app, int n, const std::string& what, const Status& cause) {
    KeepSelection keep(app);
    if (app.db.select(n).ok()) reportNotStored(app, what, cause);
}

}  // namespace zandor
