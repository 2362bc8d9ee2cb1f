#pragma once
// The show branch: the show menu ("Tentoonstelling", main-menu choice 2) and the entries
// menu ("Inschrijvingen") with the routines of its items.
#include <functional>

namespace zandor {

class App;

// The items of the show menu that lead to the folders above the show (the judging cards and
// the sales use the show's tables), given by the main menu. An empty routine answers "nog
// niet beschikbaar".
struct ShowRoutines {
    std::function<void(App&)> cards;  // "Afhaal- en beoordelingskaarten, labels en bonnen"
    std::function<void(App&)> sales;  // "Verkoop"
};

void TT(App& app, const ShowRoutines& routines = {});  // the show menu
void TTb(App& app);   // the entries menu: opens the entry tables, closes all tables on leaving
// The catalogue menu ("Catalogus, collectie en kwartet"): opens the catalogue tables, keeps
// them open for all its items and closes all tables when it is left.
void TTg(App& app);

}  // namespace zandor
