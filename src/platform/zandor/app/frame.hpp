#pragma once
// The frame of every screen and the colour selection.
//
// Screen layout:
//   row 0       the top line (colour 10): program and version, the show, today's date
//   row 1       the header bar (colour 8): title left, subtitle right
//   rows 2-22   the screen's own work
//   row 23      status and help line
//   row 24      menus: the menu history (colour 8)
#include <string>
#include <string_view>

#include "platform/console/color.hpp"

namespace zandor {

class App;

// Clears the screen (or the open window) and paints the frame with the title and subtitle;
// `lMenu` also paints the menu history.
void BEELDSCHERM(App& app, std::string_view title, std::string_view subtitle, bool lMenu = false);

// "Verwijderd" at the end of the bottom row while the record under a browse's cursor is
// deleted, the menu path the row shows then shortened by its first levels to end before it;
// otherwise what stands there: the whole menu path when the row shows it, blanks when it does
// not. Neither the mark nor its blanks ever cover part of the path.
void deletedMark(App& app, bool deleted);

// Long texts on a screen, never cut inside a word or a name:
// `text` from row/col in lines of at most `width` columns, broken after a blank or after a "/"
// (a folder goes over two lines), on at most `rows` rows; a text that needs more ends with
// "..." on the last row. Returns the number of rows written.
int sayWrapped(App& app, int row, int col, std::string_view text, int width, int rows);
// A folder from row/col: whole over at most `rows` rows of `width` columns, broken after a "/";
// one longer than that by its end on one row. Returns the number of rows written.
int sayFolder(App& app, int row, int col, std::string_view folder, int width, int rows);
// `text` in at most `width` columns: whole when it fits, otherwise "..." and its end (a folder's
// last names, a file's name).
std::string shownByItsEnd(std::string_view text, int width);

// A new title in the header bar (row 1), from column `col`: the earlier title goes whole,
// the subtitle stays.
void headerTitle(App& app, int col, std::string_view title);

// Makes colour n (1-11) of aKleur the console colour for what is written next; returns ""
// so that callers may put it in front of their text.
std::string KLEUR(App& app, int n);

// The text centred in `width` characters (trailing blanks of the text ignored).
std::string CENTREER(std::string_view text, int width = 80);

// The header bar of a pick list over row 1 (the entry screen's header bar).
void KOPBALK(App& app, bool lit = true);

// The window "Zoeken" in which a browse asks what to look for: colour 2, a framed window with
// "Zoeken" in its top line (from column `titleCol` of the window) and, when given, a hint on
// its last row. It closes at close() or at the end of its scope, the colours as before; an
// exception on its way out leaves it standing, so the screen shows where the program stopped.
class SearchWindow {
public:
    SearchWindow(App& app, int top, int left, int bottom, int right, std::string_view hint = {}, int titleCol = 0);
    SearchWindow(const SearchWindow&) = delete;
    SearchWindow& operator=(const SearchWindow&) = delete;
    ~SearchWindow();
    void close();

private:
    App& app_;
    ColorSet colours_;
    int window_;
    bool open_ = true;
};

}  // namespace zandor
