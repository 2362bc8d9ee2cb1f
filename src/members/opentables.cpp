// VPOpenDbf: the tables of the exhibitor screens, in their work areas.
#include "members/exhibitorrecord.hpp"
#include "members/members.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

bool VPOpenDbf(App& app) {
    struct Step {
        int area;
        int indexFiles;
    };
    for (const Step step : {Step{kFinArea, 1}, Step{kMeewArea, 2}, Step{kSpcArea, 2}, Step{kInzArea, 3}})
        if (!openShowTable(app, step.area, false, 5, step.indexFiles).ok()) return false;
    WorkArea& inz = app.db.area(kInzArea);
    if (!inz.setRelation(kMeewArea, [](const WorkArea& a) { return a.text("RELACD"); }, "INZ->relacd").ok())
        return false;
    (void)app.db.select(kInzArea);  // a fixed area number
    return inz.setOrder(1).ok();
}

}  // namespace zandor
