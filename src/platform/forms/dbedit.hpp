#pragma once
// The table browser (DBEDIT): the rows of a work area in a screen rectangle, one line per
// record, in the area's controlling order, with its filter and deleted switch (the engine
// skips hidden records on every move, and relations follow).
//
// Up, Down, PgUp, PgDn, Home (first row) and End (last row) move; the user function is called
// with Idle after every move and with Key for every other key, and answers Abort (end the run),
// Continue, or Refresh (read and paint every row again). The close request (Ctrl+Q, 17)
// ends the run at once. A move that cannot read the table ends the run too; `failure`, when
// given, receives why (ok otherwise). Returns LASTKEY.
#include <functional>
#include <string>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

// A column: the text of the current record.
using Column = std::function<std::string(const WorkArea&)>;

struct BrowseView {
    int top = 0, left = 0, bottom = 24, right = 79;
    Column column;
    std::string heading;  // shown on the first row with a line (character 196) under it
    std::string footing;  // shown on the last row with a line above it
};

enum class BrowseMode { Idle, Key };
enum class BrowseReply { Abort, Continue, Refresh };
using BrowseUserFunction = std::function<BrowseReply(BrowseMode mode, int key)>;

int DBEDIT(Console& con, WorkArea& area, const BrowseView& view, const BrowseUserFunction& userFunction,
           Status* failure = nullptr);

}  // namespace zandor
