// Undoing deletions in the base file (EPaE): the browse shows only the deleted prizes, and DEL
// brings the one under the cursor back.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

void EPaE(App& app) {
    if (!setPrizeTableOrder(app, kEpvArea, kEpvByCode)) return;
    WorkArea& epv = app.db.area(kEpvArea);
    app.db.setDeletedHidden(false);
    epv.setFilter({"Deleted()", [](const WorkArea& a) { return a.deleted(); }});
    EPabBrowse(app, PrizeMode::wijzigen);
    epv.clearFilter();
    app.db.setDeletedHidden(true);
}

}  // namespace zandor
