#pragma once
// The sales menus: "Verkoop", the item "Verkoop" of the show menu, with its submenus
// "Verkoop volgsysteem" and "Verkoopregistratie", which lead to the sales folders.
namespace zandor {

class App;

// The menu "Verkoop": opens the show's tables for the whole branch and closes them when left.
void TTh(App& app);

}  // namespace zandor
