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

namespace zandor {

class App;

// Clears the screen (or the open window) and paints the frame with the title and subtitle;
// `lMenu` also paints the menu history.
void BEELDSCHERM(App& app, std::string_view title, std::string_view subtitle, bool lMenu = false);

// Makes colour n (1-11) of aKleur the console colour for what is written next; returns ""
// so that callers may put it in front of their text.
std::string KLEUR(App& app, int n);

// The text centred in `width` characters (trailing blanks of the text ignored).
std::string CENTREER(std::string_view text, int width = 80);

// The header bar of a pick list over row 1 (the entry screen's header bar).
void KOPBALK(App& app, bool lit = true);

}  // namespace zandor
