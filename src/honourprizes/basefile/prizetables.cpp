// Ordering and seeking in the honour-prize tables, failures told.
#include "honourprizes/basefile/prizetables.hpp"

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

bool setPrizeTableOrder(App& app, int area, int order) {
    const Status st = app.db.area(area).setOrder(order);
    reportShowTableFailure(app, area, st);
    return st.ok();
}

bool seekInOrder(App& app, int area, int order, std::string_view key) {
    WorkArea& table = app.db.area(area);
    const int own = table.order();
    if (!setPrizeTableOrder(app, area, order)) return false;
    const Result<bool> found = table.trySeek(key);
    if (!found.ok()) reportReadFailure(app, found.status());
    const bool back = setPrizeTableOrder(app, area, own);
    return back && found.ok() && found.value();
}

}  // namespace zandor
