// Orders by name: the key of the index, looked up in the area's own order list.
#include "platform/tables/order.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

namespace {
std::string orderNameText(OrderName name) {
    return name.key.empty() ? "volgorde " + std::to_string(name.place) : "volgorde op " + std::string(name.key);
}
}  // namespace

int WorkArea::orderNumber(OrderName name) const {
    if (name.key.empty() && name.place == 0) return 0;
    const int count = static_cast<int>(orders_.size());
    if (name.key.empty()) {
        const bool opened = name.place >= 1 && name.place <= count &&
                            !orders_[static_cast<std::size_t>(name.place - 1)]->temporary;
        return opened ? name.place : -1;
    }
    for (int n = 1; n <= count; ++n) {
        if (orders_[static_cast<std::size_t>(n - 1)]->def.keyText == name.key) return n;
    }
    return -1;
}

Status WorkArea::setOrder(OrderName name) {
    const int n = table_ ? orderNumber(name) : -1;
    if (n < 0) {
        const std::string table = table_ ? fileName() : "alias " + alias_;
        return fail(tableError(TableErrc::badStructure, table, "geen " + orderNameText(name)));
    }
    return setOrder(n);
}

void WorkArea::useOrder(OrderName name) {
    if (Status s = setOrder(name); !s.ok())
        db_.fault("De tabel kan niet in de gevraagde volgorde worden gezet.\n" + s.message());
}

void Database::fault(const std::string& text) {
    if (faultHandler_) {
        faultHandler_(text);
    } else {
        notices_.push_back(text);
    }
}

}  // namespace zandor
