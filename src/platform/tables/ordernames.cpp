// Orders by name: the key of the index, looked up in the area's own order list.
#include <mutex>
#include <unordered_set>

#include "platform/tables/order.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

namespace {
// Without a key the place names the order, so place 3 reads "volgorde 3"; with one, the place is
// left out.
std::string orderNameText(OrderName name) {
    return name.key.empty() ? "volgorde " + std::to_string(name.place) : "volgorde op " + std::string(name.key);
}
}  // namespace

// Nothing is ever erased from the set, so a returned view stays valid while static objects live; a
// repeated key gets the text already kept.
std::string_view lastingKey(const std::string& key) {
    static std::mutex guard;
    static std::unordered_set<std::string> keys;  // a node keeps its text where it is
    const std::lock_guard<std::mutex> hold(guard);
    return *keys.insert(key).first;
}

// Gives the 1-based place in the list, 0 for record order, or -1 when the list has no such order.
// A key outranks the place, which then goes unread.
int WorkArea::orderNumber(OrderName name) const {
    if (name.key.empty() && name.place == 0) return 0;
    const int count = static_cast<int>(orders_.size());
    if (name.key.empty()) {
        // A temporary order cannot be reached by its place alone, only by its key.
        const bool opened = name.place >= 1 && name.place <= count &&
                            !orders_[static_cast<std::size_t>(name.place - 1)]->temporary;
        return opened ? name.place : -1;
    }
    // When two orders share a key text, the first in the list wins.
    for (int n = 1; n <= count; ++n) {
        if (orders_[static_cast<std::size_t>(n - 1)]->def.keyText == name.key) return n;
    }
    return -1;
}

Status WorkArea::setOrder(OrderName name) {
    // Record order is there without a table too, as the order of an unused area.
    const int n = table_ || name.isRecordOrder() ? orderNumber(name) : -1;
    if (n < 0) {
        const std::string table = table_ ? caption() : "alias " + alias_;
        // Kept until setOrderAt() succeeds or the order list is closed; order_ itself stays as it
        // was.
        refusedOrder_ = tableError(TableErrc::noSuchOrder, table, "geen " + orderNameText(name));
        return fail(refusedOrder_);
    }
    return setOrderAt(n);
}

bool WorkArea::useOrder(OrderName name) {
    const Status s = setOrder(name);
    if (!s.ok()) db_.fault(s);
    return s.ok();
}

OrderName WorkArea::orderName() const {
    const Order* order = controlling();
    return order ? OrderName{order->name, order_} : OrderName{};
}

OrderName WorkArea::leadingOrder() const {
    return orders_.empty() ? OrderName{} : OrderName{orders_.front()->name, 1};
}

// An unknown name gives -1, which order_ never holds, so the answer is false.
bool WorkArea::inOrder(OrderName name) const { return orderNumber(name) == order_; }

Status WorkArea::holdOrders(const std::vector<OrderName>& orders) {
    std::vector<int> places;
    places.reserve(orders.size());
    for (OrderName name : orders) {
        // Record order gives 0 as well, which holdOrdersAt() refuses as a place below 1.
        const int n = table_ ? orderNumber(name) : 0;  // holdOrdersAt tells of a closed area
        if (n < 0) return fail(tableError(TableErrc::noSuchOrder, caption(), "geen " + orderNameText(name)));
        places.push_back(n);
    }
    return holdOrdersAt(places);
}

// Succeeds on a non-empty list only in record order, since holdOrdersAt() refuses the controlling
// order.
Status WorkArea::holdAllOrders() {
    std::vector<int> places;
    for (int n = 1; n <= orderCount(); ++n) places.push_back(n);
    return holdOrdersAt(places);
}

void Database::fault(const Status& failure) {
    if (faultHandler_) {
        faultHandler_(failure);
    } else {
        notices_.push_back("De tabel kan niet in de gevraagde volgorde worden gezet.\n" + failure.message().logText());
    }
}

}  // namespace zandor
