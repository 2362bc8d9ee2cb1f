#include "platform/forms/dbedit.hpp"

#include <algorithm>

#include "platform/text/chartools.hpp"

namespace zandor {

namespace {

constexpr char HorizontalLine = '\xC4';  // the horizontal line of code page 850

// Is the current record one the browse keeps under the cursor? A record a routine has just
// marked deleted stays current (its detail pane says "Verwijderd" and Del can bring it back)
// until the cursor moves off it, though a walk through the table passes it by; a record the
// filter no longer takes does not.
bool shown(const WorkArea& area) {
    if (area.eof()) return false;
    const Filter& f = area.filter();
    return !f.predicate || f.predicate(area);
}

class TableBrowser {
public:
    TableBrowser(Console& con, WorkArea& area, const BrowseView& view)
        : screen_(con.screen()), area_(area), view_(view) {
        first_ = view.top + (view.heading.empty() ? 0 : 2);
        last_ = view.bottom - (view.footing.empty() ? 0 : 2);
        height_ = std::max(1, last_ - first_ + 1);
        width_ = view.right - view.left + 1;
    }

    void frame() {
        if (!view_.heading.empty()) {
            screen_.say(view_.top, view_.left, PADRIGHT(view_.heading, width_));
            screen_.say(view_.top + 1, view_.left, std::string(static_cast<std::size_t>(width_), HorizontalLine));
        }
        if (!view_.footing.empty()) {
            screen_.say(view_.bottom - 1, view_.left, std::string(static_cast<std::size_t>(width_), HorizontalLine));
            screen_.say(view_.bottom, view_.left, PADRIGHT(view_.footing, width_));
        }
    }

    // Makes sure the area stands on a shown record (a routine may have deleted it).
    void settle() {
        if (shown(area_)) return;
        if (!area_.eof()) keep(area_.skip(1));
        if (area_.eof()) keep(area_.goBottom());
    }

    bool empty() const { return area_.eof(); }

    // Paints every row. The current record keeps its row where the records allow it; near
    // the end of the rows it moves down so that the rectangle stays filled.
    void paintAll() {
        settle();
        if (empty()) {
            for (int r = 0; r < height_; ++r) blank(r);
            rowPos_ = 0;
            return;
        }
        const std::uint32_t current = area_.recNo();
        hiddenShown_ = area_.deleted() && area_.database().deletedHidden();
        int below = 0;
        while (below < height_ - 1) {
            keep(area_.skip(1));
            if (area_.eof()) break;
            ++below;
        }
        keep(area_.goTo(current));
        const int wanted = std::max(rowPos_, height_ - 1 - below);
        int above = 0;
        while (above < wanted) {
            keep(area_.skip(-1));
            if (area_.bof()) break;
            ++above;
        }
        rowPos_ = above;
        for (int r = 0; r < height_; ++r) {
            // The current record on its row, also one a walk passes by (just deleted).
            if (r == rowPos_) keep(area_.goTo(current));
            if (area_.eof()) {
                blank(r);
                continue;
            }
            paintRow(r, r == rowPos_);
            keep(area_.skip(1));
        }
        keep(area_.goTo(current));
    }

    void paintCurrent(bool highlighted) {
        if (!empty()) paintRow(rowPos_, highlighted);
    }

    // One row down or up; false at the end of the rows.
    bool down() { return step(+1); }
    bool up() { return step(-1); }

    void pageDown() {
        for (int i = 0; i < height_; ++i) {
            const std::uint32_t before = area_.recNo();
            keep(area_.skip(1));
            if (area_.eof()) {
                keep(area_.goTo(before));
                break;
            }
        }
        paintAll();
    }

    void pageUp() {
        for (int i = 0; i < height_; ++i) {
            keep(area_.skip(-1));
            if (area_.bof()) break;
        }
        paintAll();
    }

    void home() {
        keep(area_.goTop());
        rowPos_ = 0;
        paintAll();
    }

    void end() {
        keep(area_.goBottom());
        // The last record shown is not the table's last while records lie past the header's
        // count that no append is writing: the run ends on it, as on a record it cannot read.
        // Those a run of this program broke off (runBrokenOff) are none of the table's: its
        // journal takes them away, and the last record shown is the last.
        if (const Status past = area_.nothingPastCount(); past.code() == TableErrc::countBehind) keep(past);
        rowPos_ = height_ - 1;
        paintAll();
    }

    int screenRow() const { return first_ + rowPos_; }

    // The first move that could not read the table; the run ends on it.
    const Status& failure() const { return failure_; }

private:
    void keep(Status moved) {
        if (failure_.ok() && !moved.ok()) failure_ = std::move(moved);
    }

    bool step(int direction) {
        if (empty()) return false;
        const std::uint32_t before = area_.recNo();
        keep(area_.skip(direction));
        if (area_.eof() || area_.bof()) {  // already on the last or first row
            keep(area_.goTo(before));
            return false;
        }
        keep(area_.goTo(before));
        if (hiddenShown_) {  // the rows close up over the record just deleted
            keep(area_.skip(direction));
            rowPos_ = std::clamp(rowPos_ + (direction > 0 ? 0 : direction), 0, height_ - 1);
            paintAll();
            return true;
        }
        paintRow(rowPos_, false);
        keep(area_.skip(direction));
        const int next = rowPos_ + direction;
        if (next >= 0 && next < height_) {
            rowPos_ = next;
            paintRow(rowPos_, true);
        } else {
            paintAll();  // scrolls: the current record stays on the first or last row
        }
        return true;
    }

    void blank(int r) {
        screen_.say(first_ + r, view_.left, std::string(static_cast<std::size_t>(width_), ' '),
                    screen_.colors().standard);
    }
    void paintRow(int r, bool highlighted) {
        const std::string text = view_.column ? view_.column(area_) : std::string();
        const ColorSet& colors = screen_.colors();
        screen_.say(first_ + r, view_.left, PADRIGHT(text, width_),
                    highlighted ? colors.enhanced : colors.standard);
    }

    Screen& screen_;
    WorkArea& area_;
    const BrowseView& view_;
    int first_, last_, height_, width_;
    int rowPos_ = 0;
    bool hiddenShown_ = false;  // the current row is a record that a walk passes by
    Status failure_;
};

}  // namespace

int DBEDIT(Console& con, WorkArea& area, const BrowseView& view, const BrowseUserFunction& userFunction,
           Status* failure) {
    Keyboard& keyboard = con.keyboard();
    TableBrowser browser(con, area, view);
    browser.frame();
    browser.paintAll();
    auto idle = [&]() -> BrowseReply {
        con.screen().setPos(browser.screenRow(), view.left);
        return userFunction ? userFunction(BrowseMode::Idle, 0) : BrowseReply::Continue;
    };
    BrowseReply reply = idle();
    for (;;) {
        if (!browser.failure().ok()) break;
        if (reply == BrowseReply::Abort) break;
        if (reply == BrowseReply::Refresh) {
            browser.paintAll();
            reply = idle();
            continue;
        }
        con.screen().setPos(browser.screenRow(), view.left);
        // A browse has no field that wants a letter with its eighth bit set: xterm's Alt key.
        const int typed = keyboard.waitKey();
        const int key = Key::eighthBitAlt(typed).value_or(typed);
        keyboard.setLastKey(key);
        switch (key) {
            case Key::Down: browser.down(); reply = idle(); continue;
            case Key::Up: browser.up(); reply = idle(); continue;
            case Key::PgDn: browser.pageDown(); reply = idle(); continue;
            case Key::PgUp: browser.pageUp(); reply = idle(); continue;
            case Key::Home: browser.home(); reply = idle(); continue;
            case Key::End: browser.end(); reply = idle(); continue;
            default: break;
        }
        if (key == Key::CtrlQ) break;  // the close request ends every browser
        if (!userFunction) {
            if (key == Key::Esc || key == Key::Enter) break;
            continue;
        }
        reply = userFunction(BrowseMode::Key, key);
        if (reply == BrowseReply::Continue) {
            browser.settle();
            browser.paintCurrent(true);
        }
    }
    if (failure) *failure = browser.failure();
    return keyboard.lastKey();
}

}  // namespace zandor
