#pragma once
// Awarding the honour prizes after the judging day: the menu "Verwerken toegekende prijzen",
// the award entry form on the prizes prepared per judge, and the browser of awarded prizes
// (EPI), which the entry forms also open on F2 as a look-up.
//
// Every screen here works on the honour-prize tables as the honour-prize menu opened them
// (EpOpenDbf), with EPI related to its entry, code and judge tables (EPRelatie 2).
#include "platform/text/value.hpp"

namespace zandor {

class App;
class Next;

// Every item of the awarding menus starts from EPI related to its entry, code and judge tables
// (EPRelatie 2), in prize-code order, whatever the item before it left.
void relateShowPrizes(App& app);

// EPca: the award entry form, judge by judge: for every prize the judge may award, the
// winning cage or "NT"; the entry's codes are copied from the catalogue.
void EPca(App& app);

// EPcaEdit in change mode: the award entry form on the current EPI record, for one prize.
// Returns at once when EPI stands at its end; otherwise after one save or Esc, with EPI's order
// as it found it. True when the prize was stored.
bool EPcaEditOne(App& app);

// EPcb: the browser of awarded prizes in change mode (item 2 of the awarding menu): Enter
// changes the cage of a prize (EPcaEditOne), Del deletes it or undoes the deletion.
void EPcb(App& app);

// F4 and F6 on the cage of an entry form: the catalogue by cage as a pick list. The cage
// chosen goes into `number` (left-justified, five places) and `letter`; false after Esc. The
// show's prizes keep their relations.
bool pickCageFromCatalogue(App& app, Value& number, Value& letter);

// EPcc: the direct entry (item 3 of the awarding menu) from hand-written prize lists: for one
// judge at a time, line by line, a prize code of the base file and the cage that won it (or
// "NT"); every confirmed line adds a prize to the show's prizes (EPI). Starts with the judge choice; Esc
// there or in a line returns to the menu, keeping the lines saved before.
void EPcc(App& app);

// EPcd: the menu of the two runs of predicate prizes, after the reminder that the catalogue
// lists come first.
void EPcd(App& app);

// EPcbBrowse: the browser as the F2 window of an entry form, after which the form reads the
// same field again; it runs one view, changes nothing, and hands the screen back. Afterwards
// EPI is in order 2, without a filter, on its first row.
Next EPcbBrowse(App& app);

}  // namespace zandor
