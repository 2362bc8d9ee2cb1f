#include "platform/zandor/screenkit/menu.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

Menu& Menu::add(std::string text, std::string help, std::function<void()> action, int hotLetter,
                std::string key) {
    items.push_back({std::move(text), std::move(help), std::move(action), hotLetter, std::move(key)});
    return *this;
}

std::string Menu::keyOf(int n) const {
    const MenuItem& item = items[static_cast<std::size_t>(n - 1)];
    if (!item.key.empty()) return item.key.substr(0, 1);
    if (n == size()) return "0";
    return n <= 9 ? std::to_string(n) : std::string(" ");
}

namespace {

Attr menuStandardOf(const App& app, int n) {
    return ColorSet::parse(app.show.aKleur[static_cast<std::size_t>(n - 1)]).standard;
}

char hotLetterOf(const MenuItem& item) {
    if (item.hotLetter < 1 || item.hotLetter > static_cast<int>(item.text.size())) return 0;
    char letter = UpperChar(item.text[static_cast<std::size_t>(item.hotLetter - 1)]);
    return letter == ' ' ? 0 : letter;
}

// Where and how wide the menu box stands.
struct Box {
    int top, left, inner;
};

Box placeBox(const Menu& menu, const MenuLayout& layout) {
    int longest = 0;
    for (const auto& item : menu.items) longest = std::max<int>(longest, Len(item.text));
    int inner = std::max(layout.width, longest + 5);
    inner = std::min(inner, Screen::Cols - 2);
    int left = layout.col > 0 ? layout.col : (Screen::Cols - inner - 2) / 2;
    left = std::clamp(left, 0, Screen::Cols - inner - 2);
    int top = std::max(3, 3 + (19 - menu.size()) / 2);
    top = std::min(top, Screen::Rows - 3 - menu.size());
    return {std::max(2, top), left, inner};
}

void paintItem(App& app, const Menu& menu, const Box& box, int n, bool selected) {
    Screen& screen = app.con.screen();
    const MenuItem& item = menu.items[static_cast<std::size_t>(n - 1)];
    const int row = box.top + n;
    const int col = box.left + 1;
    std::string line = " " + menu.keyOf(n) + "  " + PadR(item.text, box.inner - 4);
    Attr normal = menuStandardOf(app, 2);
    Attr bar = menuStandardOf(app, 6);
    screen.say(row, col, line, selected ? bar : normal);
    if (!selected && hotLetterOf(item) != 0) {
        std::string letter = item.text.substr(static_cast<std::size_t>(item.hotLetter - 1), 1);
        screen.say(row, col + 3 + item.hotLetter, letter, menuStandardOf(app, 3));
    }
}

// The help of the item under the bar on row 23. A help too long for the row is broken at a
// word and begins on row 22, when the menu's box leaves that row free (what stood there comes
// back with the next short help); otherwise it ends at a word with "...".
class HelpLine {
public:
    HelpLine(App& app, const Box& box, int items) : app_(app), row22Free_(box.top + items + 1 < 22) {}

    void paint(const Menu& menu, int n) {
        Screen& screen = app_.con.screen();
        const Attr attr = menuStandardOf(app_, 1);
        const std::string help = " " + Trim(menu.items[static_cast<std::size_t>(n - 1)].help);
        constexpr std::size_t room = Screen::Cols - 1;  // a blank at the edge
        if (help.size() <= room) {
            if (row22_) screen.restore(*row22_);
            row22_.reset();
            screen.say(23, 0, PadR(help, Screen::Cols), attr);
            return;
        }
        const std::size_t cut = help.rfind(' ', room);
        if (row22Free_ && cut != std::string::npos && help.size() - cut <= room) {
            if (!row22_) row22_ = screen.saveOnScreen(22, 0, 22, Screen::Cols - 1);
            screen.say(22, 0, PadR(help.substr(0, cut), Screen::Cols), attr);
            screen.say(23, 0, PadR(help.substr(cut), Screen::Cols), attr);
            return;
        }
        const std::size_t shortCut = help.rfind(' ', room - 3);
        screen.say(23, 0, PadR(help.substr(0, shortCut == std::string::npos ? room - 3 : shortCut) + "...", Screen::Cols),
                   attr);
    }

private:
    App& app_;
    bool row22Free_;
    std::optional<SavedRegion> row22_;  // row 22 as it was before a long help took it
};

// Waits for a key with item `current` under the bar; after the screen-saver time the screen
// stays blank until the next key.
int readMenuKey(App& app, int current) {
    app.con.idle();  // what the step before met of its tables and could not tell itself
    Keyboard& keyboard = app.con.keyboard();
    const double limit = app.user.m_ScreenSaverTime * 60.0;
    if (limit <= 0 || keyboard.hasStuffedKeys()) return keyboard.waitKey(current);
    double idle = 0;
    while (idle < limit) {
        const double slice = std::min(1.0, limit - idle);
        int key = keyboard.inkey(slice, current);
        if (key != 0) return key;
        idle += slice;
    }
    Screen& screen = app.con.screen();
    SavedRegion saved = screen.saveAll();
    ColorSet colours = screen.colors();
    CursorShape cursor = screen.cursor();
    screen.setColor("N/N");
    screen.clear();
    screen.setCursor(CursorShape::Off);
    keyboard.waitKey();  // the key that wakes the screen chooses nothing
    screen.restore(saved);
    screen.setColors(colours);
    screen.setCursor(cursor);
    return 0;
}

// The item that `key` chooses (its key first, then its hot letter); 0 when none. A hot letter
// shared by several items gives -(next such item after `current`).
int itemForKey(const Menu& menu, int key, int current) {
    if (!Key::isCharacter(key)) return 0;
    const char typed = UpperChar(static_cast<char>(key));
    for (int n = 1; n <= menu.size(); ++n)
        if (UpperChar(menu.keyOf(n)[0]) == typed && menu.keyOf(n) != " ") return n;
    std::vector<int> matches;
    for (int n = 1; n <= menu.size(); ++n)
        if (hotLetterOf(menu.items[static_cast<std::size_t>(n - 1)]) == typed) matches.push_back(n);
    if (matches.empty()) return 0;
    if (matches.size() == 1) return matches.front();
    for (int n : matches)
        if (n > current) return -n;
    return -matches.front();
}

}  // namespace

int GETMENU(App& app, const Menu& menu, int& nChoice, const MenuLayout& layout) {
    if (menu.size() == 0 || closeRequested(app)) return nChoice = 0;
    Screen& screen = app.con.screen();
    const ColorSet colours = screen.colors();
    const CursorShape cursor = screen.cursor();
    const Box box = placeBox(menu, layout);

    KLEUR(app, 2);
    screen.box(box.top, box.left, box.top + menu.size() + 1, box.left + box.inner + 1, FrameDouble);
    int current = std::clamp(nChoice, 1, menu.size());
    for (int n = 1; n <= menu.size(); ++n) paintItem(app, menu, box, n, n == current);
    HelpLine help(app, box, menu.size());
    help.paint(menu, current);
    screen.setCursor(CursorShape::Off);
    if (app.session.menuShown) app.session.menuShown(menu);

    int chosen = -1;
    while (chosen < 0) {
        int key = readMenuKey(app, current);
        int move = current;
        if (key == 0) continue;  // the screen saver ended
        if (key == Key::Esc) {
            chosen = 0;
        } else if (key == Key::CtrlQ) {
            app.session.quitRequested = true;
            chosen = 0;
        } else if (key == Key::Enter) {
            chosen = current;
        } else if (key == Key::Up || key == Key::ShiftTab) {
            move = current > 1 ? current - 1 : menu.size();
        } else if (key == Key::Down || key == Key::Tab) {
            move = current < menu.size() ? current + 1 : 1;
        } else if (key == Key::Home || key == Key::PgUp) {
            move = 1;
        } else if (key == Key::End || key == Key::PgDn) {
            move = menu.size();
        } else if (int n = itemForKey(menu, key, current); n > 0) {
            move = chosen = n;
        } else if (n < 0) {
            move = -n;
        }
        if (move != current) {
            paintItem(app, menu, box, current, false);
            paintItem(app, menu, box, move, true);
            help.paint(menu, move);
            current = move;
        }
    }
    screen.setColors(colours);
    screen.setCursor(cursor);

    if (chosen > 0 && chosen < menu.size()) {
        Session& s = app.session;
        s.gatesPassed = 0;  // a new choice: its gates ask afresh (menus read by a loop of their own too)
        s.aMkHistorieNummer.resize(static_cast<std::size_t>(s.nMKHistorieAantal));
        s.aMkHistorieOmschrijving.resize(static_cast<std::size_t>(s.nMKHistorieAantal));
        s.aMkHistorieNummer.push_back(menu.keyOf(chosen));
        s.aMkHistorieOmschrijving.push_back(menu.items[static_cast<std::size_t>(chosen - 1)].text);
        ++s.nMKHistorieAantal;
    }
    return nChoice = chosen;
}

void MENUKEUSHISTMIN1(App& app) {
    Session& s = app.session;
    if (s.nMKHistorieAantal <= 0) return;
    --s.nMKHistorieAantal;
    s.aMkHistorieNummer.resize(static_cast<std::size_t>(s.nMKHistorieAantal));
    s.aMkHistorieOmschrijving.resize(static_cast<std::size_t>(s.nMKHistorieAantal));
}

void runMenu(App& app, const std::string& title, const std::string& subtitle,
             const std::function<Menu()>& build, const MenuLoopOptions& options) {
    int choice = 1;
    while (!closeRequested(app)) {
        Menu menu = build();
        BEELDSCHERM(app, title, subtitle, true);
        int chosen = GETMENU(app, menu, choice, options.layout);
        if (chosen == 0 || chosen == menu.size()) return;
        if (options.admit && !options.admit()) {
            MENUKEUSHISTMIN1(app);  // the item's level goes with the refusal
            return;
        }
        if (const auto& action = menu.items[static_cast<std::size_t>(chosen - 1)].action) {
            const GateMemory choice(app);  // a password given once is enough for the choice
            action();
        }
        if (options.unlockAfterItem) DBUNLOCKALL(app);
        MENUKEUSHISTMIN1(app);
        if (options.closeAllAfterItem) DBCLOSEALL(app);
    }
}

}  // namespace zandor
