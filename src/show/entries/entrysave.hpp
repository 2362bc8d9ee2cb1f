#pragma once
// Saving an entry row: a new CAT record with a new entry number, or the entry's own record,
// with the exhibitor's counters and the sale records in step.
#include <cstdint>
#include <string>

namespace zandor {

class App;
struct EntryRow;
struct EntrySales;
enum class EntryMode;

struct EntrySave {
    EntryMode mode;
    std::uint32_t recno = 0;       // the entry's record in the change modes
    std::string oldAnimalGroup;    // the animal group as read in the change modes
    bool putUpAtShow = false;      // the entry is put up for sale during the show
};

// Saves the row (which passed its checks). Locks, in this order, VRK, CATCODE and CAT as whole
// tables and then the exhibitor's INZ record; checks under these locks that no other entry has
// the row's cage number; draws the entry number; appends (or rewrites) the entry, raises the
// exhibitor's counters (a new entry: `aantal`, the animal group's `invoer<n>`, `jaar0` with a
// stamp on the first entry; a changed animal group: one count moved) and applies the sale
// data, all through one run journal: a failed write, or a killed program, leaves the entry, its
// number, the counters and the sale records as they were (the user told what failed, naming
// the table, and that it was put back). Then it releases every lock and commits. On the way
// back every lock is released and the user has been told what was not stored; false. A new
// entry's number is in row.number.
bool saveEntry(App& app, EntryRow& row, EntrySales& sales, const EntrySave& how);

}  // namespace zandor
