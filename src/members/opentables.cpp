// VPOpenDbf: the tables of the exhibitor screens, in their work areas. A table that does not
// open, or whose order or relation cannot be set, is told and logged, naming it and why.
#include "members/exhibitorrecord.hpp"
#include "members/members.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

bool VPOpenDbf(App& app) {
    struct Step {
        int area;
        int indexFiles;
    };
    for (const Step step : {Step{kFinArea, 1}, Step{kMeewArea, 2}, Step{kSpcArea, 2}, Step{kInzArea, 3}})
        if (!useShowTable(app, step.area, false, 5, step.indexFiles)) return false;
    WorkArea& inz = app.db.area(kInzArea);
    Status s = inz.setRelation(kMeewArea, [](const WorkArea& a) { return a.text("RELACD"); }, "INZ->relacd");
    if (s.ok()) s = inz.setOrder(kInzByCode);
    reportShowTableFailure(app, kInzArea, s);
    return s.ok();
}

}  // namespace zandor
