#pragma once
// The judging cards ("beoordelingskaarten"): the cards on which a judge writes the verdict
// for each animal. Other screens reach them only through this header.
//
//   TTd    the cards menu "Kaarten/labels/bonnen" of the show menu: opens the tables the
//          cards read and leads to the judging-card menu
//   TTdc   the judging-card menu of the seven card kinds
//
// What a card run uses (its state, its selection, its document parts) is in cardrun.hpp.
namespace zandor {

class App;

// The cards menu "Kaarten/labels/bonnen": opens the show's tables shared with the relations
// the cards read, shows its menu and closes all tables when it is left. Returns at once (the
// user told which table) when a table cannot be opened.
void TTd(App& app);

// The judging-card menu "Beoordelingskaarten": sets the card kind and calls the menu of that
// kind. Needs the tables TTd opens. After every item all locks are released and the filter of
// the entries table is cleared.
void TTdc(App& app);

}  // namespace zandor
