#pragma once
// The show branch: the show menu ("Tentoonstelling", main-menu choice 2) and the entries
// menu ("Inschrijvingen") with the routines of its items.
namespace zandor {

class App;

void TT(App& app);    // the show menu
void TTb(App& app);   // the entries menu: opens the entry tables, closes all tables on leaving
// The catalogue menu ("Catalogus, collectie en kwartet"): opens the catalogue tables, keeps
// them open for all its items and closes all tables when it is left.
void TTg(App& app);
// The menu "Verkoop": opens the show's tables for the whole branch and closes them when left.
void TTh(App& app);

}  // namespace zandor
