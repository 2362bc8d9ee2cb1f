#pragma once
// The direct entry of awarded prizes from hand-written prize lists: for one judge at a time,
// line by line, a prize code of the base file and the cage that won it (or "NT", not
// awarded). Every confirmed line adds a new prize to the show's prizes (EPI) with the prize's
// data from the base file (EPV) and the entry's codes from the catalogue (CAT); a line the
// show's prizes already hold for that cage and judge is asked about first.
namespace zandor {

class App;

// EPcc: the direct entry (item 3 of the awarding menu). Starts with the judge choice; Esc
// there or in a line returns to the menu, keeping the lines saved before.
void EPcc(App& app);

}  // namespace zandor
