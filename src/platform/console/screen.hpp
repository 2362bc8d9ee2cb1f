#pragma once
// The character screen: 25 x 80 cells, each a code page 850 character with a colour.
//
// Coordinates are those of the current text window: without a window they are screen rows
// 0..24 and columns 0..79. WOPEN opens a window (saving what lies beneath); WBOX frames it and
// moves row 0, column 0 to the first cell inside the frame, so the top frame line is row -1
// and MAXROW() is the last row inside. Output is clipped to the window (frame included);
// text running past the window's right edge (the screen's column 80) is cut there and never
// goes on at the next row; clipped() counts the characters cut so.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/color.hpp"
#include "platform/text/value.hpp"

namespace zandor {

struct Cell {
    char ch = ' ';
    Attr attr;
    bool operator==(const Cell&) const = default;
};

// Frame strings: top-left, top, top-right, right, bottom-right, bottom, bottom-left, left and
// an optional ninth character that fills the inside. Bytes of code page 850.
inline constexpr std::string_view FrameSingle = "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3";
inline constexpr std::string_view FrameDouble = "\xC9\xCD\xBB\xBA\xBC\xCD\xC8\xBA";

// What SAVESCREEN keeps of a rectangle (screen coordinates), for RESTSCREEN.
struct SavedRegion {
    int top = 0, left = 0, bottom = -1, right = -1;
    std::vector<Cell> cells;
};

enum class CursorShape { Off = 0, Normal = 1, Insert = 2, Full = 3 };

class Screen {
public:
    static constexpr int Rows = 25;
    static constexpr int Cols = 80;

    Screen();

    // --- colours ---------------------------------------------------------------------------
    // SETCOLOR: the pairs of a colour string over the current ones.
    void setColor(std::string_view colorString);
    void setColors(const ColorSet& colors) { colors_ = colors; }
    const ColorSet& colors() const { return colors_; }

    // --- output ----------------------------------------------------------------------------
    // Text at a position in the standard colour (or the given one); the cursor position
    // (ROW(), COL()) ends right after it.
    void say(int row, int col, std::string_view text);
    void say(int row, int col, std::string_view text, Attr attr);
    // At the cursor position (DEVOUT).
    void out(std::string_view text);
    // Text in screen coordinates, whatever window is current (the status line of a field read
    // inside a window); cut at column 80.
    void sayOnScreen(int screenRow, int screenCol, std::string_view text, Attr attr);
    // The characters cut at a right edge so far.
    long clipped() const { return clipped_; }
    // A value through a picture (TRANSFORM): texts, numbers, dates; logicals as "J"/"N".
    void sayPicture(int row, int col, const Value& value, std::string_view picture);
    void sayPicture(int row, int col, const Value& value, std::string_view picture, Attr attr);

    // --- cursor ----------------------------------------------------------------------------
    void setPos(int row, int col);  // SETPOS / DEVPOS
    int row() const { return row_; }
    int col() const { return col_; }
    void setCursor(CursorShape shape) {  // SETCURSOR
        cursor_ = shape;
        ++version_;
    }
    CursorShape cursor() const { return cursor_; }

    // --- boxes, clearing, scrolling --------------------------------------------------------
    // DISPBOX in the standard colour. An empty frame draws single lines. Equal left and right
    // columns draw a vertical line of the frame's left character; equal top and bottom rows a
    // horizontal line of its top character.
    void box(int top, int left, int bottom, int right, std::string_view frame = FrameSingle);
    void clear();  // the whole window (screen), standard colour; cursor to 0,0
    void clearRect(int top, int left, int bottom, int right);
    // Moves the rectangle's lines up by `lines` (down when negative), blanking what comes
    // free; 0 clears the rectangle.
    void scroll(int top, int left, int bottom, int right, int lines);

    // --- saving and reading back -----------------------------------------------------------
    SavedRegion save(int top, int left, int bottom, int right) const;
    SavedRegion saveAll() const { return save(0, 0, maxRow(), maxCol()); }
    // save() in screen coordinates, whatever window is current.
    SavedRegion saveOnScreen(int top, int left, int bottom, int right) const;
    void restore(const SavedRegion& region);
    // RESTSCREEN at another place: the saved cells with their top-left corner at top, left.
    void restore(const SavedRegion& region, int top, int left);
    Cell cell(int row, int col) const;  // a blank cell outside the window
    // `length` characters from a position (the rest of the row when negative).
    std::string text(int row, int col = 0, int length = -1) const;

    // --- text windows ----------------------------------------------------------------------
    // WOPEN in screen coordinates; returns the window's handle (1, 2, ...). `clearInside`
    // blanks the window in the standard colour.
    int wopen(int top, int left, int bottom, int right, bool clearInside = false);
    // WBOX: frames the current window and makes its inside the coordinate space.
    void wbox(std::string_view frame = FrameSingle);
    // WCLOSE: closes the current window (or every window down to and including `handle`),
    // putting back what lay beneath. False when there is no such window.
    bool wclose();
    bool wclose(int handle);
    int windowCount() const { return static_cast<int>(windows_.size()); }
    int maxRow() const;  // MAXROW(): last row of the coordinate space
    int maxCol() const;  // MAXCOL()

    // --- for back ends and tests (screen coordinates) --------------------------------------
    const Cell& at(int row, int col) const { return cells_[row * Cols + col]; }
    // The cursor in screen coordinates.
    int screenRow() const;
    int screenCol() const;
    std::string rowText(int screenRow) const;  // code page 850, 80 characters
    std::string rowUtf8(int screenRow) const;  // the same as UTF-8, for assertions
    std::string snapshotUtf8() const;          // 25 rows of UTF-8 joined by '\n'
    // Counts every change, so a back end can tell whether there is anything to draw.
    std::uint64_t version() const { return version_; }

private:
    struct Window {
        int top, left, bottom, right;  // outer rectangle, screen coordinates
        int originRow, originCol;      // screen position of row 0, column 0
        SavedRegion beneath;
        int handle;
    };
    struct Area {
        int top, left, bottom, right, originRow, originCol;
    };
    Area area() const;
    void put(int screenRow, int screenCol, char ch, Attr attr);
    void write(int row, int col, std::string_view text, Attr attr);

    std::vector<Cell> cells_;
    ColorSet colors_;
    std::vector<Window> windows_;
    int nextHandle_ = 1;
    int row_ = 0, col_ = 0;
    CursorShape cursor_ = CursorShape::Normal;
    std::uint64_t version_ = 0;
    long clipped_ = 0;
};

}  // namespace zandor
