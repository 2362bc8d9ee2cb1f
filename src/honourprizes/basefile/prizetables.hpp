#pragma once
// Setting the orders of the honour-prize tables and seeking in them. When the table lacks the
// order (a fault of the program, told and logged) or a seek cannot read the table, the user is
// told, naming the table, and the call answers false.
#include <string_view>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// Sets the index order of the table in work area `area`.
bool setPrizeTableOrder(App& app, int area, OrderName order);
// Seeks `key` in order `order` of the table in work area `area`, then sets the table's own
// order back; the table stays where the seek ended. True when `key` was found.
bool seekInOrder(App& app, int area, OrderName order, std::string_view key);

}  // namespace zandor
