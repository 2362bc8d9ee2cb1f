// Ordering and seeking in the honour-prize tables, failures told.
#include "honourprizes/basefile/prizetables.hpp"

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

bool setPrizeTableOrder(App& app, int area, OrderName order) {
    return app.db.area(area).useOrder(order);  // an order the table lacks is told and logged
}

bool seekInOrder(App& app, int area, OrderName order, std::string_view key) {
    WorkArea& table = app.db.area(area);
    const OrderName own = table.orderName();
    if (!setPrizeTableOrder(app, area, order)) return false;
    const Result<bool> found = table.trySeek(key);
    if (!found.ok()) tellDamageMet(app, table, found.status());
    const bool back = setPrizeTableOrder(app, area, own);
    return back && found.ok() && found.value();
}

}  // namespace zandor
