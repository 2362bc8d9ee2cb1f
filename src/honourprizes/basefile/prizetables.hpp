#pragma once
// Setting the orders of the honour-prize tables and seeking in them. When an order cannot be
// set or a seek cannot read the table, the user is told (naming the table) and the call answers
// false.
#include <string_view>

namespace zandor {

class App;

// Sets the index order of the table in work area `area`.
bool setPrizeTableOrder(App& app, int area, int order);
// Seeks `key` in order `order` of the table in work area `area`, then sets the table's own
// order back; the table stays where the seek ended. True when `key` was found.
bool seekInOrder(App& app, int area, int order, std::string_view key);

}  // namespace zandor
