// Undoing deletions in the base file (EPaE): the browse shows only the deleted prizes, and DEL
// brings the one under the cursor back.
#include "honourprizes/basefile.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app.hpp"
#include "platform/zandor/tableareas.hpp"

namespace zandor {

void EPaE(App& app) {
    (void)app.db.select(kEpvArea);
    WorkArea& epv = app.db.current();
    (void)epv.setOrder(1);
    app.db.setDeletedHidden(false);
    epv.setFilter({"Deleted()", [](const WorkArea& a) { return a.deleted(); }});
    EPabBrowse(app, PrizeMode::wijzigen);
    epv.clearFilter();
    app.db.setDeletedHidden(true);
}

}  // namespace zandor
