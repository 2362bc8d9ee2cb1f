#pragma once
// One order of a work area's order list: the definition and its open index file.
#include <memory>

#include "platform/tables/ntxindex.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

struct WorkArea::Order {
    IndexDef def;
    std::unique_ptr<NtxIndex> index;
    bool temporary = false;
    bool held = false;  // left out of the writes until rebuildHeldOrders() (invariant 13)
};

}  // namespace zandor
