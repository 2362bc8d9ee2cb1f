// Every menu item leaves on Esc and on the close request: a walk through every menu of the
// program that chooses each item in turn and answers its first screen with Esc (or Ctrl+Q)
// only. A screen that has not given the menu back within a few keys is a trap, named by its
// menu path. (The browse of the groups for the points of fur animals was one: it left its
// loop on Esc only, so the close request started it again and again.) The walk with Esc also
// finds every first screen that writes past column 80, and every one with a word cut at the
// screen's right edge: a word that runs into the last column and is not the last word of any
// text of the program's sources lost its end on the way ("PgDn=Klaa").
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <map>
#include <optional>

#include "members/members.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup_fixture.hpp"
#include "support/paths.hpp"

namespace zandor::testing {
namespace {

// The keys that a screen may take before it counts as a trap.
constexpr int kKeysPerScreen = 25;

struct Trapped {
    std::string what;
};

// Hands out the walk's keys as the program waits for them; a look (no wait) finds none.
class WalkBackend final : public Backend {
public:
    std::function<int()> next;
    const Screen* shown = nullptr;
    void present(const Screen& screen) override { shown = &screen; }
    int readKey(double waitSeconds) override { return waitSeconds == 0 ? 0 : next(); }
    void sleep(double) override {}
};

struct WalkConsole : Console {
    WalkConsole() : Console(std::make_unique<WalkBackend>()) {}
    WalkBackend& walk() { return static_cast<WalkBackend&>(backend()); }
};

using WalkStation = testsupport::BasicStation<WalkConsole>;

// The walk over the menus, kept across the sessions it needs: each menu's item now being
// walked, by the menu's path (the keys chosen from the main menu down, "1 3 2").
class MenuWalk {
public:
    explicit MenuWalk(int leaveKey) : leaveKey_(leaveKey) {}

    bool finished() const { return finished_; }
    const std::vector<std::string>& traps() const { return traps_; }
    int screensWalked() const { return screens_; }
    const std::vector<std::string>& overflows() const { return overflows_; }

    // One session on the show folder, until the walk is over or the session ends.
    void session(WalkStation& station) {
        App& app = station.app;
        station.con.walk().next = [this, &app] { return nextKey(app); };
        clippedSeen_ = 0;
        app.session.menuShown = [this](const Menu& menu) { menuShown(menu); };
        stack_.clear();
        try {
            mainMenu(app);
        } catch (const Trapped& t) {
            traps_.push_back(t.what);
        } catch (const CloseRequestIgnored&) {
            traps_.push_back(itemName_ + ": does not end on the close request");
        } catch (const std::exception& e) {
            traps_.push_back(itemName_ + ": " + e.what());
        }
        // The item the session ended in is done, whichever way it ended.
        if (leaf_) {
            ++nextItem_[leaf_->first];
            leaf_.reset();
        }
        queued_.clear();
        menuPending_.reset();
    }

private:
    // The walk's own path of a menu (not the menu history, which a screen may get wrong): a
    // menu seen on the way down is returned to; any other is opened by the item chosen last.
    std::string pathOf(const Menu& menu) {
        std::string signature;
        for (const MenuItem& item : menu.items) signature += item.text + "\n";
        for (std::size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].first == signature) {
                stack_.resize(i + 1);
                return stack_[i].second;
            }
        }
        const std::string path = stack_.empty() ? std::string() : leafChild_;
        stack_.emplace_back(signature, path);
        return path;
    }
    static std::string parentOf(const std::string& path) {
        const std::size_t cut = path.rfind(' ');
        return cut == std::string::npos ? std::string() : path.substr(0, cut);
    }

    void menuShown(const Menu& menu) {
        const std::string path = pathOf(menu);
        if (leaf_) {
            // The item gave a menu back (its own, or one further up when it left that), or it
            // opened a menu of its own, which is walked in turn.
            if (path != leafChild_) ++nextItem_[leaf_->first];
            leaf_.reset();
        }
        std::vector<std::string> texts, keys;
        for (int n = 1; n <= menu.size(); ++n) {
            texts.push_back(menu.items[static_cast<std::size_t>(n - 1)].text);
            keys.push_back(menu.keyOf(n));
        }
        menuPending_ = {path, menu.size(), texts, keys};
    }

    int nextKey(const App& app) {
        // Text cut at a right edge on the way: the item's screens write past column 80.
        const long clipped = app.con.screen().clipped();
        if (clipped != clippedSeen_ && !itemName_.empty() && overflowed_ != itemName_) {
            overflowed_ = itemName_;
            overflows_.push_back(itemName_ + ": text past column 80 on the screen\n" + app.con.screen().snapshotUtf8());
        }
        clippedSeen_ = clipped;
        if (!queued_.empty()) {
            const int key = queued_.front();
            queued_.pop_front();
            return key;
        }
        if (menuPending_) {
            const PendingMenu menu = *menuPending_;
            menuPending_.reset();
            int& n = nextItem_[menu.path];
            if (n == 0) n = 1;
            if (n >= menu.size) {  // every item but "Einde" walked: the menu is done
                if (menu.path.empty()) {
                    finished_ = true;
                    return Key::CtrlQ;
                }
                // A menu that asks whether to leave ("U weet zeker ...") is answered Ja the
                // second time it comes back.
                const int attempt = ++leaving_[menu.path];
                if (attempt > 3) throw Trapped{"menu " + menu.path + ": cannot be left"};
                if (attempt == 1) ++nextItem_[parentOf(menu.path)];
                if (attempt >= 2) queued_.push_back('J');
                return Key::Esc;
            }
            leaf_ = {menu.path, n};
            leafChild_ = (menu.path.empty() ? "" : menu.path + " ") + menu.keys[static_cast<std::size_t>(n - 1)];
            itemName_ = "menu " + leafChild_ + " \"" +
                        menu.texts[static_cast<std::size_t>(n - 1)] + "\"";
            keys_ = 0;
            queued_.push_back(Key::Home);
            for (int i = 1; i < n; ++i) queued_.push_back(Key::Down);
            queued_.push_back(Key::Enter);
            return nextKey(app);
        }
        if (leaf_) {
            if (keys_ == 0) noteWordCutAtTheEdge(app.con.screen());
            if (++keys_ > kKeysPerScreen) {
                const Screen& s = app.con.screen();
                throw Trapped{itemName_ + ": still on \"" + AllTrim(s.rowUtf8(1)) + "\" after " +
                              std::to_string(kKeysPerScreen) + " keys"};
            }
            if (keys_ == 1) ++screens_;
            return leaveKey_;
        }
        return Key::Esc;  // a screen on the way out (the choice of another show)
    }

    // A first screen with a word cut at the last column.
    void noteWordCutAtTheEdge(const Screen& screen) {
        for (int row = 0; row < Screen::Rows; ++row) {
            const std::string text = screen.rowText(row);
            std::size_t from = Screen::Cols;
            while (from > 0 && (IsAlpha(text[from - 1]) || IsDigit(text[from - 1]))) --from;
            if (Screen::Cols - from < 2) continue;  // no word runs into the last column
            const std::string word = cp850ToUtf8(text.substr(from));
            if (wordsEndingTexts().contains(word)) continue;
            overflows_.push_back(itemName_ + ": the word \"" + word + "\" cut at the screen's edge on row " +
                                 std::to_string(row + 1) + "\n" + screen.snapshotUtf8());
            return;
        }
    }
    // The last words of the texts in the program's sources (a word before a closing quote).
    static const std::set<std::string>& wordsEndingTexts() {
        static const std::set<std::string> words = [] {
            std::set<std::string> found;
            const auto wordChar = [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                       static_cast<unsigned char>(c) >= 0x80;
            };
            for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(testsupport::sourceDir()) + "/src")) {
                if (!entry.is_regular_file()) continue;
                std::ifstream in(entry.path());
                const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                for (std::size_t quote = source.find('"'); quote != std::string::npos; quote = source.find('"', quote + 1)) {
                    std::size_t from = quote;
                    while (from > 0 && wordChar(source[from - 1])) --from;
                    if (from < quote) found.insert(source.substr(from, quote - from));
                }
            }
            return found;
        }();
        return words;
    }

    struct PendingMenu {
        std::string path;
        int size;
        std::vector<std::string> texts;
        std::vector<std::string> keys;
    };
    std::string leafChild_;  // the path of a menu the item being walked would open
    std::vector<std::pair<std::string, std::string>> stack_;  // the menus down to here: items, path
    int leaveKey_;
    std::map<std::string, int> nextItem_;
    std::map<std::string, int> leaving_;  // a done menu: the times it was left
    std::optional<std::pair<std::string, int>> leaf_;  // the item being walked: its menu, its number
    std::optional<PendingMenu> menuPending_;
    std::deque<int> queued_;
    std::string itemName_;
    int keys_ = 0;
    int screens_ = 0;
    bool finished_ = false;
    std::vector<std::string> traps_;
    std::vector<std::string> overflows_;
    std::string overflowed_;
    long clippedSeen_ = 0;
};

class MenuWalkTest : public ShowFixture {
protected:
    // The walk with `leaveKey` at every screen; a fresh workstation for every session.
    void walk(int leaveKey) {
        ASSERT_TRUE(setFinanceRights(app(), false));  // finance open to every user: no gate before its menus
        MenuWalk walk(leaveKey);
        for (int sessions = 0; !walk.finished() && sessions < 2000; ++sessions) {
            WalkStation station(folder);
            activateShow(station.app, 'A');
            walk.session(station);
        }
        EXPECT_TRUE(walk.finished());
        EXPECT_GT(walk.screensWalked(), 300) << "the walk reached the items";
        for (const std::string& trap : walk.traps()) ADD_FAILURE() << trap;
        if (leaveKey == Key::Esc) {
            for (const std::string& item : walk.overflows()) ADD_FAILURE() << item;
        }
    }
};

TEST_F(MenuWalkTest, EveryItemsFirstScreenLeavesOnEsc) { walk(Key::Esc); }

TEST_F(MenuWalkTest, EveryItemsFirstScreenLeavesOnTheCloseRequest) { walk(Key::CtrlQ); }

// The selection browse in club order, after a club code and "J": Esc in the browse came back
// to the search window, which read nothing and started the browse again, so neither Esc nor
// Ctrl+Q left it.
TEST_F(MenuWalkTest, TheSelectionBrowseInClubOrderLeavesOnEscAndOnTheCloseRequest) {
    for (int leaveKey : {static_cast<int>(Key::Esc), static_cast<int>(Key::CtrlQ)}) {
        SCOPED_TRACE(leaveKey);
        WalkStation station(folder);
        App& app = station.app;
        activateShow(app, 'A');
        ASSERT_TRUE(openShowTable(app, kSpcArea, false, 0).ok());
        WorkArea& spc = app.db.area(kSpcArea);
        ASSERT_TRUE(spc.appendBlank().ok());
        ASSERT_TRUE(spc.putText("SPECCD", "  12").ok());
        ASSERT_TRUE(spc.putText("NAAM", "Fokvereniging").ok());
        ASSERT_TRUE(spc.commit().ok());
        (void)spc.unlock();
        std::deque<int> keys;
        for (char c : std::string("13214")) keys.push_back(c);     // the menus down to the club order
        for (char c : std::string("12")) keys.push_back(c);        // the club
        keys.insert(keys.end(), {Key::Enter, 'J'});                // "Is dit de juiste vereniging"
        int browseKeys = 0;
        bool inBrowse = false;
        station.con.walk().next = [&]() -> int {
            if (!keys.empty()) {
                const int k = keys.front();
                keys.pop_front();
                if (keys.empty()) inBrowse = true;
                return k;
            }
            if (inBrowse && ++browseKeys > 10) throw Trapped{"the browse does not leave"};
            return inBrowse ? leaveKey : Key::CtrlQ;
        };
        app.session.menuShown = [&](const Menu&) {
            if (inBrowse && app.session.nMKHistorieAantal <= 5) inBrowse = false;  // back in a menu
        };
        bool trapped = false;
        try {
            mainMenu(app);
        } catch (const Trapped&) {
            trapped = true;
        }
        EXPECT_FALSE(trapped);
        EXPECT_LE(browseKeys, 3);
    }
}

}  // namespace
}  // namespace zandor::testing
