// The close routine of the preparation's document runs.
#include "honourprizes/preparationlists.hpp"
#include "platform/zandor/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

void EPbClose(App& app, RtfRun& run) {
    FCLOSE(app, run);  // an incomplete document is told there
    if (const Status s = app.db.select(kEpiArea); !s.ok()) reportShowTableFailure(app, kEpiArea, s);
    else app.db.current().clearFilter();
    DBUNLOCKALL(app);
}

}  // namespace zandor
