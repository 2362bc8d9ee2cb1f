/*
 * Drawing calls change an 80 by 25 grid held in memory, and a version counter tells a back end
 * that cells or cursor changed. Callers give positions relative to the innermost window; area()
 * supplies that window's origin and edges, and put() clips to them and stores the cell. Windows
 * form a stack, each holding a copy of the cells it covered, so closing them from the top down
 * brings the earlier picture back. The screen-coordinate calls and restoring in place bypass the
 * window and work on the grid directly.
 */
#include "platform/console/screen.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/text/cp850.hpp"
#include "platform/text/picture.hpp"

namespace zandor {

// One row-major vector holds the grid: row r, column c is at r * Cols + c. Its size stays at 2000,
// so an index is valid once row and column are in range.
Screen::Screen() : cells_(Rows * Cols) {}

void Screen::setColor(std::string_view colorString) {
    colors_ = ColorSet::parse(colorString, colors_);
}

// --- coordinate space ----------------------------------------------------------------------

Screen::Area Screen::area() const {
    if (windows_.empty()) return {0, 0, Rows - 1, Cols - 1, 0, 0};
    const Window& w = windows_.back();
    return {w.top, w.left, w.bottom, w.right, w.originRow, w.originCol};
}

// A frame is recognised by the origin lying below the window's top, which wbox() arranges. For a
// window on rows 5 to 15 the last row is 10 without a frame, and 15 - 1 - 6 = 8 with one.
int Screen::maxRow() const {
    const Area a = area();
    // Inside a framed window the last row inside the frame; the frame takes the bottom row.
    const bool framed = !windows_.empty() && a.originRow > a.top;
    return a.bottom - (framed ? 1 : 0) - a.originRow;
}

int Screen::maxCol() const {
    const Area a = area();
    const bool framed = !windows_.empty() && a.originCol > a.left;
    return a.right - (framed ? 1 : 0) - a.originCol;
}

int Screen::screenRow() const { return area().originRow + row_; }
int Screen::screenCol() const { return area().originCol + col_; }

// Takes screen coordinates and clips to the outer rectangle, not the inside, so that box() can
// draw the frame through it. An identical cell leaves version_ alone, so repeating the same output
// causes no redraw.
void Screen::put(int r, int c, char ch, Attr attr) {
    const Area a = area();
    if (r < a.top || r > a.bottom || c < a.left || c > a.right) return;
    Cell& cell = cells_[r * Cols + c];
    if (cell.ch == ch && cell.attr == attr) return;
    cell.ch = ch;
    cell.attr = attr;
    ++version_;
}

// --- output --------------------------------------------------------------------------------

void Screen::write(int row, int col, std::string_view text, Attr attr) {
    const Area a = area();
    // Text running past the right edge is cut there; in a framed window the edge is the
    // frame, which ordinary text does not overwrite.
    const int edge = a.originCol > a.left ? a.right - 1 : a.right;
    const int r = a.originRow + row;
    int c = a.originCol + col;
    for (char ch : text) {
        if (c > edge) {
            // Counts what is left of the text and moves the column on as if all of it had been
            // written. Without a window, 10 characters at column 76 fill 76 to 79, count 6 as cut
            // and leave the column at 86, so a following out() is cut too.
            clipped_ += static_cast<long>(text.size()) - (c - a.originCol - col);
            c = a.originCol + col + static_cast<int>(text.size());
            break;
        }
        put(r, c, ch, attr);
        ++c;
    }
    row_ = r - a.originRow;
    col_ = c - a.originCol;
}

void Screen::say(int row, int col, std::string_view text) { write(row, col, text, colors_.standard); }

void Screen::say(int row, int col, std::string_view text, Attr attr) { write(row, col, text, attr); }

void Screen::out(std::string_view text) { write(row_, col_, text, colors_.standard); }

// Leaves the cursor position as it is. Characters left of column 0 are skipped without being
// counted, but still advance the column.
void Screen::sayOnScreen(int screenRow, int screenCol, std::string_view text, Attr attr) {
    if (screenRow < 0 || screenRow >= Rows) return;
    int c = screenCol;
    for (char ch : text) {
        if (c >= Cols) {
            // The column stays at 80 from here on, so each remaining character is counted once: 5
            // characters at column 78 store 2 and count 3.
            ++clipped_;
            continue;
        }
        if (c >= 0) {
            Cell& cell = cells_[screenRow * Cols + c];
            if (!(cell.ch == ch && cell.attr == attr)) {
                cell.ch = ch;
                cell.attr = attr;
                ++version_;
            }
        }
        ++c;
    }
}

SavedRegion Screen::saveOnScreen(int top, int left, int bottom, int right) const {
    // Clamping both corners means a rectangle wholly off the screen still yields the nearest edge
    // cells: rows 30 to 40 become row 24. save() returns no cells in that case.
    SavedRegion region{std::clamp(top, 0, Rows - 1), std::clamp(left, 0, Cols - 1), std::clamp(bottom, 0, Rows - 1),
                       std::clamp(right, 0, Cols - 1), {}};
    for (int r = region.top; r <= region.bottom; ++r) {
        for (int c = region.left; c <= region.right; ++c) region.cells.push_back(cells_[r * Cols + c]);
    }
    return region;
}

namespace {

std::string transformValue(const Value& value, std::string_view picture) {
    if (const auto* s = std::get_if<std::string>(&value)) return Transform(*s, picture);
    if (const auto* n = std::get_if<double>(&value)) return Transform(*n, picture);
    if (const auto* d = std::get_if<Date>(&value)) return Transform(*d, picture);
    if (const auto* m = std::get_if<Money>(&value)) return Transform(*m, picture);
    if (const auto* r = std::get_if<Rate>(&value)) return Transform(*r, picture);
    // A logical ignores the picture.
    return std::get<bool>(value) ? "J" : "N";
}

}  // namespace

void Screen::sayPicture(int row, int col, const Value& value, std::string_view picture) {
    say(row, col, transformValue(value, picture));
}

void Screen::sayPicture(int row, int col, const Value& value, std::string_view picture, Attr attr) {
    say(row, col, transformValue(value, picture), attr);
}

// The position is not clipped, so it may lie outside the window; text written there is then cut.
// The version rises even for an unchanged position.
void Screen::setPos(int row, int col) {
    row_ = row;
    col_ = col;
    ++version_;
}

// --- boxes, clearing, scrolling ------------------------------------------------------------

void Screen::box(int top, int left, int bottom, int right, std::string_view frame) {
    // The code below reads indexes 0 to 7, so a shorter frame string is replaced as a whole.
    if (frame.size() < 8) frame = FrameSingle;
    const Attr attr = colors_.standard;
    const Area a = area();
    auto at = [&](int r, int c, char ch) { put(a.originRow + r, a.originCol + c, ch, attr); };
    // This test comes before the horizontal one, so a box of a single cell gets the left
    // character.
    if (left == right) {  // a vertical line
        for (int r = top; r <= bottom; ++r) at(r, left, frame[7]);
        return;
    }
    if (top == bottom) {  // a horizontal line
        for (int c = left; c <= right; ++c) at(top, c, frame[1]);
        return;
    }
    at(top, left, frame[0]);
    at(top, right, frame[2]);
    at(bottom, right, frame[4]);
    at(bottom, left, frame[6]);
    for (int c = left + 1; c < right; ++c) {
        at(top, c, frame[1]);
        at(bottom, c, frame[5]);
    }
    for (int r = top + 1; r < bottom; ++r) {
        at(r, right, frame[3]);
        at(r, left, frame[7]);
        // Without a ninth character the inside keeps what it showed.
        if (frame.size() > 8) {
            for (int c = left + 1; c < right; ++c) at(r, c, frame[8]);
        }
    }
}

// Unlike clear(), this spares no frame: row -1 of a framed window is its top line and would be
// blanked.
void Screen::clearRect(int top, int left, int bottom, int right) {
    const Area a = area();
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) put(a.originRow + r, a.originCol + c, ' ', colors_.standard);
    }
}

void Screen::clear() {
    const Area a = area();
    for (int r = a.top; r <= a.bottom; ++r) {
        for (int c = a.left; c <= a.right; ++c) {
            // A framed window keeps its frame.
            const bool frame = !windows_.empty() &&
                               ((a.originRow > a.top && (r == a.top || r == a.bottom)) ||
                                (a.originCol > a.left && (c == a.left || c == a.right)));
            if (!frame) put(r, c, ' ', colors_.standard);
        }
    }
    setPos(0, 0);
}

void Screen::scroll(int top, int left, int bottom, int right, int lines) {
    // A shift by the full height or more leaves no line to keep. For rows 2 to 6, 4 lines still
    // keep one row, while 5 clear everything.
    if (lines == 0 || std::abs(lines) > bottom - top) {
        clearRect(top, left, bottom, right);
        return;
    }
    const Area a = area();
    auto copyRow = [&](int from, int to) {
        for (int c = left; c <= right; ++c) {
            const int sr = a.originRow + from, sc = a.originCol + c;
            if (sr < 0 || sr >= Rows || sc < 0 || sc >= Cols) continue;
            const Cell cell = cells_[sr * Cols + sc];
            put(a.originRow + to, sc, cell.ch, cell.attr);
        }
    };
    if (lines > 0) {
        // Going from the top down reads each row before it is overwritten. With rows 2 to 6 and 2
        // lines, rows 4, 5, 6 move to 2, 3, 4, and rows 5 and 6 are blanked.
        for (int r = top; r <= bottom - lines; ++r) copyRow(r + lines, r);
        clearRect(bottom - lines + 1, left, bottom, right);
    } else {
        // Moving down needs the opposite order for the same reason. With lines = -2, rows 4, 3, 2
        // move to 6, 5, 4, and rows 2 and 3 are blanked.
        for (int r = bottom; r >= top - lines; --r) copyRow(r + lines, r);
        clearRect(top, left, top - lines - 1, right);
    }
}

// --- saving and reading back ---------------------------------------------------------------

SavedRegion Screen::save(int top, int left, int bottom, int right) const {
    const Area a = area();
    // The rectangle is clipped to the screen, not to the window, and the clipped corners are
    // stored as screen coordinates. restore() can therefore put the cells back where they came
    // from even when another window is current.
    SavedRegion region{std::max(0, a.originRow + top), std::max(0, a.originCol + left),
                       std::min(Rows - 1, a.originRow + bottom),
                       std::min(Cols - 1, a.originCol + right), {}};
    for (int r = region.top; r <= region.bottom; ++r) {
        for (int c = region.left; c <= region.right; ++c) region.cells.push_back(cells_[r * Cols + c]);
    }
    return region;
}

// Writes past window limits, which wclose() relies on: the closed window may have reached beyond
// the one below it. The corners must lie on the screen, as save() leaves them, because the index
// is not checked here.
void Screen::restore(const SavedRegion& region) {
    std::size_t i = 0;
    for (int r = region.top; r <= region.bottom; ++r) {
        for (int c = region.left; c <= region.right && i < region.cells.size(); ++c, ++i) {
            Cell& cell = cells_[r * Cols + c];
            if (cell == region.cells[i]) continue;
            cell = region.cells[i];
            ++version_;
        }
    }
}

void Screen::restore(const SavedRegion& region, int top, int left) {
    const Area a = area();
    const int width = region.right - region.left + 1;
    // The cells are stored row by row, so dividing by the width gives the row and the remainder
    // the column: with width 10, cell 23 goes to row 2, column 3 of the target. The width test
    // keeps an empty region from dividing by zero. put() clips the result to the current window.
    for (std::size_t i = 0; i < region.cells.size() && width > 0; ++i) {
        const int r = a.originRow + top + static_cast<int>(i) / width;
        const int c = a.originCol + left + static_cast<int>(i) % width;
        put(r, c, region.cells[i].ch, region.cells[i].attr);
    }
}

Cell Screen::cell(int row, int col) const {
    const Area a = area();
    const int r = a.originRow + row, c = a.originCol + col;
    if (r < a.top || r > a.bottom || c < a.left || c > a.right) return Cell{};
    return cells_[r * Cols + c];
}

std::string Screen::text(int row, int col, int length) const {
    // A start column beyond the last one gives a length of zero or less, and so an empty string.
    if (length < 0) length = maxCol() - col + 1;
    std::string s;
    for (int i = 0; i < length; ++i) s += cell(row, col + i).ch;
    return s;
}

// --- text windows --------------------------------------------------------------------------

int Screen::wopen(int top, int left, int bottom, int right, bool clearInside) {
    top = std::clamp(top, 0, Rows - 1);
    // The lower bound is the top already clamped, so a window has at least one row: top 20 with
    // bottom 10 becomes row 20 alone. The columns work the same way.
    bottom = std::clamp(bottom, top, Rows - 1);
    left = std::clamp(left, 0, Cols - 1);
    right = std::clamp(right, left, Cols - 1);
    Window w{top, left, bottom, right, top, left, {}, nextHandle_++};
    w.beneath.top = top;
    w.beneath.left = left;
    w.beneath.bottom = bottom;
    w.beneath.right = right;
    // The copy must be taken before clear() below blanks the area.
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) w.beneath.cells.push_back(cells_[r * Cols + c]);
    }
    w.beneath.cells.shrink_to_fit();
    // Pushed before clearing, so that clear() works on the new window and not on the one beneath
    // it.
    windows_.push_back(std::move(w));
    if (clearInside) clear();
    setPos(0, 0);
    return windows_.back().handle;
}

void Screen::wbox(std::string_view frame) {
    if (windows_.empty()) return;
    Window& w = windows_.back();
    // The origin goes back to the outer corner first, so box() draws on the window's edge and
    // framing a second time does not shift the inside further.
    w.originRow = w.top;
    w.originCol = w.left;
    box(0, 0, w.bottom - w.top, w.right - w.left, frame);
    w.originRow = w.top + 1;
    w.originCol = w.left + 1;
    setPos(0, 0);
}

bool Screen::wclose() {
    if (windows_.empty()) return false;
    // The saved cells are moved out before pop_back() destroys the window that owns them.
    const SavedRegion beneath = std::move(windows_.back().beneath);
    windows_.pop_back();
    restore(beneath);
    setPos(0, 0);
    return true;
}

bool Screen::wclose(int handle) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const Window& w) { return w.handle == handle; });
    if (it == windows_.end()) return false;
    // Windows above the wanted one must go first, since each saved copy shows the screen as it was
    // when its window opened. With handles 1, 2, 3 open, closing 2 gives keep = 1: window 3
    // closes, then 2, and 1 stays. An unknown handle closes nothing.
    const auto keep = static_cast<std::size_t>(it - windows_.begin());
    while (windows_.size() > keep) wclose();
    return true;
}

// --- for back ends and tests ---------------------------------------------------------------

std::string Screen::rowText(int screenRow) const {
    // The row must be 0 to 24, as at() does no range check.
    std::string s;
    for (int c = 0; c < Cols; ++c) s += at(screenRow, c).ch;
    return s;
}

std::string Screen::rowUtf8(int screenRow) const { return cp850ToUtf8(rowText(screenRow)); }

std::string Screen::snapshotUtf8() const {
    std::string s;
    for (int r = 0; r < Rows; ++r) {
        if (r > 0) s += '\n';
        s += rowUtf8(r);
    }
    return s;
}

}  // namespace zandor
