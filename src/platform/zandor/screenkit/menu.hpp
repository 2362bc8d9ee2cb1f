#pragma once
// Menus: a Menu value (its items as data) and the one menu reader, GETMENU.
//
//   Menu menu;
//   menu.add("Persoonlijke instellingen", "Wijzigen van vaste gebruikersinstellingen",
//            [&] { VasteInstellingen(app); });
//   ...
//   menu.add("Einde", "Terug naar vorig menu");
//   runMenu(app, "Submenu", "Instellingen gebruiker", [&] { return buildMenu(); });
//
// Keys of the reader: the item's key (its digit or letter) and its hot letter choose the item
// (case does not matter; the key is looked at first); a hot letter shared by several items
// moves the bar to the next of them instead. Up, Down, Home, End move the bar, Enter chooses
// the item under it, Esc leaves (0). Keys stuffed into the keyboard beforehand are read
// first. Ctrl+Q (the close request) leaves every menu: the reader returns 0 and the session
// asks the main loop to end (QUITPROGRAM).
#include <functional>
#include <string>
#include <vector>

namespace zandor {

class App;

struct MenuItem {
    std::string text;
    std::string help;            // the help line
    std::function<void()> action;
    int hotLetter = 1;           // position (1-based) of the letter that chooses the item
    std::string key;             // one character; "" = the item's digit, "0" for the last item
};

struct Menu {
    std::vector<MenuItem> items;

    Menu& add(std::string text, std::string help, std::function<void()> action = {},
              int hotLetter = 1, std::string key = {});
    int size() const { return static_cast<int>(items.size()); }
    // The key of item n (1-based) as shown: its own, or the digit of n ("0" for the last
    // item).
    std::string keyOf(int n) const;
};

// Where GETMENU puts its box: `col` is the left column of the menu box and `width` its inner
// width (never less than the items need).
struct MenuLayout {
    int col = 0;    // 0: centred
    int width = 0;  // 0: as wide as the items need
};

// Shows the menu with item `nChoice` highlighted and returns the chosen item (1..n), 0 for
// Esc; `nChoice` becomes the result. A chosen item other than the last adds a level to the
// menu history. After m_ScreenSaverTime minutes without a key the screen is blanked until
// the next key.
int GETMENU(App& app, const Menu& menu, int& nChoice, const MenuLayout& layout = {});

// Removes the last level of the menu history.
void MENUKEUSHISTMIN1(App& app);

// The menu protocol as one loop: build the menu, paint the screen (BEELDSCHERM with the menu
// history), read the choice, run the item, drop its history level, show the menu again on the
// same item; the last item or Esc leaves.
struct MenuLoopOptions {
    MenuLayout layout;
    bool unlockAfterItem = false;    // DBUNLOCKALL after each item
    bool closeAllAfterItem = false;  // DBCLOSEALL after each item
    // Asked before each chosen item but the last (a rights check); false leaves the menu at
    // once, the item not run.
    std::function<bool()> admit;
};
void runMenu(App& app, const std::string& title, const std::string& subtitle,
             const std::function<Menu()>& build, const MenuLoopOptions& options = {});

}  // namespace zandor
