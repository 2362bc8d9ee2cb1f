#pragma once
// The show's code tables: the base-data menu and the judges/staff menu.
#include "platform/zandor/app.hpp"

namespace zandor {

// The base-data menu "Basisgegevens": show groups, breeds, colours, classes, clubs, ...
void OH(App& app);

// The judges and staff menu: judges, staff and carriers.
void MEEWERK(App& app);

}  // namespace zandor
