// Carrying new codes of base-file prizes into the show's prizes (EPI), on request.
#include <utility>
#include <vector>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/runs.hpp"

namespace zandor {

void offerNewCodesToShowPrizes(App& app, const std::map<std::string, std::string>& changes) {
    WorkArea& epi = app.db.area(kEpiArea);
    if (changes.empty() || !epi.used()) return;
    const OrderName order = epi.orderName();
    const auto done = [&] { setPrizeTableOrder(app, kEpiArea, order); };
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return done();
    std::vector<std::pair<std::uint32_t, std::string>> renamed;  // record, new code
    Status walk;
    for (const auto& [before, after] : changes) {
        // The assigned prizes of the old code, from the first the index names: an entry that
        // names a prize of another code, or none the file holds, is the index's damage, and
        // no assigned prize gets a new code.
        const Result<bool> found = epi.trySeek(before);
        walk = found.status();
        if (!walk.ok()) break;
        if (!found.value()) continue;
        for (; walk.ok() && !epi.eof() && epi.text("EPCD") == before; walk = epi.skip(1))
            renamed.emplace_back(epi.recNo(), after);
        if (!walk.ok()) break;
    }
    if (!walk.ok()) {
        tellDamageMet(app, epi, walk);  // the damage with its re-index, or the read that failed
        return done();
    }
    if (renamed.empty() ||
        !ANTWOORDJANEE(app, Comes::sometimes,  // only when prizes are assigned
                       "Deze ereprijzen zijn al aan keurmeesters toegewezen. Daar ook de nieuwe codes gebruiken", 1)) {
        done();
        return;
    }
    // One journaled run, begun before the lock: every assigned prize gets its new code, or none.
    ShowRun run(app, "Nieuwe codes bij de toegewezen ereprijzen");
    if (!run.began().ok()) {
        reportNotStored(app, epi, "De nieuwe codes van de toegewezen ereprijzen", run.began(), Named::several);
        return done();
    }
    if (!LOCKFILE(app, epi, 5)) return done();  // the user was told why
    std::vector<std::uint32_t> records;
    for (const auto& [recno, code] : renamed) records.push_back(recno);
    Status st = run.preserve(epi, records);
    for (const auto& [recno, code] : renamed) {
        if (st.ok()) st = epi.goTo(recno);
        if (st.ok()) st = epi.putText("EPCD", code);
        if (st.ok()) st = epi.putText("CHECK", STAMP(app));
    }
    if (st.ok()) st = epi.commit();
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    epi.release();  // the run is over: committed or put back
    if (!st.ok()) reportNotStored(app, epi, "De nieuwe codes van de toegewezen ereprijzen", st, Named::several);
    done();
}

}  // namespace zandor
