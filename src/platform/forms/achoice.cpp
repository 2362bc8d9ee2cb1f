/*
 * Runs a modal pick list: ACHOICE paints the rows, waits for a key, then moves the bar or asks the
 * handler, and goes round again until a line is chosen or the list is left. PickList holds the bar
 * and the scroll position between keys; its lines count from 0, while the handler and the caller
 * get numbers from 1. The bar is put on a choosable line before the first paint and each move
 * leaves it on one, so Select returns the current line without a further test.
 */
#include "platform/forms/achoice.hpp"

#include <algorithm>

#include "platform/text/chartools.hpp"

namespace zandor {

AChoiceAnswer BrowseInAchoice(int key, int /*item*/) {
    if (key == Key::Enter) return AChoiceAnswer::Select;
    if (key == Key::Esc) return AChoiceAnswer::Abort;
    return AChoiceAnswer::Continue;
}

namespace {

// Holds pointers and a reference into the caller's vectors, so both must outlive it and stay
// unchanged while it is in use, also by a handler.
class PickList {
public:
    // A height below 1 counts as 1; with 0, moveTo would put the top line one past the bar.
    PickList(const std::vector<std::string>& texts, const std::vector<bool>& selectable, int height)
        : selectable_(selectable), height_(std::max(1, height)) {
        for (const std::string& t : texts) {
            if (t.empty()) break;  // the list ends at the first empty text
            texts_.push_back(&t);
        }
    }

    int count() const { return static_cast<int>(texts_.size()); }
    const std::string& text(int i) const { return *texts_[static_cast<std::size_t>(i)]; }
    bool choosable(int i) const {
        if (i < 0 || i >= count()) return false;
        return selectable_.empty() || static_cast<std::size_t>(i) >= selectable_.size() ||
               selectable_[static_cast<std::size_t>(i)];
    }
    bool anyChoosable() const {
        for (int i = 0; i < count(); ++i) {
            if (choosable(i)) return true;
        }
        return false;
    }
    // The first choosable line from i in direction step (i itself included); -1 when none.
    int seek(int i, int step) const {
        for (; i >= 0 && i < count(); i += step) {
            if (choosable(i)) return i;
        }
        return -1;
    }
    // Moves to line i, or the nearest choosable line in the direction of the move.
    void moveTo(int i, int step) {
        // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs
        // bounds in order.
        i = std::clamp(i, 0, std::max(0, count() - 1));
        int found = seek(i, step);
        if (found < 0) found = seek(i, -step);
        if (found >= 0) current_ = found;
        if (current_ < top_) top_ = current_;
        if (current_ >= top_ + height_) top_ = current_ - height_ + 1;
    }
    int current() const { return current_; }
    int top() const { return top_; }

private:
    std::vector<const std::string*> texts_;
    const std::vector<bool>& selectable_;
    int height_;
    int current_ = 0;
    int top_ = 0;
};

}  // namespace

int ACHOICE(Console& con, int top, int left, int bottom, int right, const std::vector<std::string>& texts,
            const std::vector<bool>& selectable, const AChoiceHandler& handler, int start) {
    Screen& screen = con.screen();
    Keyboard& keyboard = con.keyboard();
    const int height = bottom - top + 1;
    const int width = right - left + 1;
    PickList list(texts, selectable, height);
    const bool any = list.anyChoosable();
    if (any) list.moveTo(start - 1, 1);

    auto paint = [&] {
        const ColorSet& colors = screen.colors();
        for (int r = 0; r < height; ++r) {
            const int i = list.top() + r;
            if (i >= list.count()) {
                screen.say(top + r, left, std::string(static_cast<std::size_t>(width), ' '), colors.standard);
                continue;
            }
            // Without a choosable line the current line is still 0, so `any` keeps the bar colour
            // off it.
            const Attr attr = (any && i == list.current()) ? colors.enhanced
                              : list.choosable(i)          ? colors.standard
                                                           : colors.unselected;
            screen.say(top + r, left, PADRIGHT(list.text(i), width), attr);
        }
        screen.setPos(top + list.current() - list.top(), left);
    };

    if (!any) {  // nothing can be chosen: show the list and wait for a key all the same
        paint();
        keyboard.waitKey();
        return 0;
    }
    for (;;) {
        paint();
        const int key = keyboard.waitKey(list.current() + 1);  // Enter chooses the item under the bar
        switch (key) {
            // With no choosable line above, the target is the current line and the bar stays.
            case Key::Up: list.moveTo(list.seek(list.current() - 1, -1) < 0 ? list.current() : list.current() - 1, -1); break;
            case Key::Down: list.moveTo(list.seek(list.current() + 1, 1) < 0 ? list.current() : list.current() + 1, 1); break;
            case Key::PgUp: list.moveTo(list.current() - height, -1); break;
            case Key::PgDn: list.moveTo(list.current() + height, 1); break;
            case Key::Home: list.moveTo(0, 1); break;
            case Key::End: list.moveTo(list.count() - 1, -1); break;
            case Key::CtrlQ:  // the close request ends every list
                return 0;
            // The handler sees only keys not taken above; after Continue the list is painted
            // again.
            default: {
                const AChoiceAnswer answer = handler ? handler(key, list.current() + 1)
                                                     : BrowseInAchoice(key, list.current() + 1);
                if (answer == AChoiceAnswer::Select) return list.current() + 1;
                if (answer == AChoiceAnswer::Abort) return 0;
                break;
            }
        }
    }
}

}  // namespace zandor
