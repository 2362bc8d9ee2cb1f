#pragma once
// Deleting an entry and undoing a deletion, with the exhibitor's counters and the sales
// record kept in step.
//
// Rules:
//  1. A deletion locks CAT as a whole, then the entry's sales record, then the exhibitor's
//     record; a restore locks the exhibitor's record, the sales table and the entry. Nothing
//     is written before every lock is held; a refused lock changes nothing and the user is
//     told which table another workstation holds.
//  2. The exhibitor's `aantal` and the counter of the entry's animal group (`invoer<g>`)
//     follow the entry; `jaar0` becomes "N" with the last entry and "J" with a restored one,
//     the exhibitor stamped only then.
//  3. An entry for sale always has a sales record: deleting an entry sold alone deletes its
//     record; deleting a member of a coupling empties its slot, and a coupling of two falls
//     apart into the partner's own record. A restored entry for sale gets its own record
//     back (the deleted one recalled, or a new one); when its number is taken by the
//     coupling of others, it is no longer for sale, and the user is told.
//  4. An entry whose exhibitor is missing from INZ is deleted all the same (there are no
//     counters to lower) and the user is told; it is not restored, and the user is told why.
namespace zandor {

class App;
class Browser;

// With CAT (work area 2) selected on an entry that is not deleted: deletes it. True when
// it was deleted. Shows the messages of the deletion; asks nothing.
bool deleteEntry(App& app);
// With CAT on a deleted entry: undoes the deletion; the cage number is emptied. True when it
// was restored.
bool restoreEntry(App& app);

// The DEL key of the entry browser: asks, then deletes or restores the current entry, and
// has the browser read every row again when something changed.
void TTbbDelete(App& app, Browser& browser);

}  // namespace zandor
