#pragma once
// ZDEDITORMETBESTAND: a text file on the screen, in a scrolling viewer, or with `lEdit` in a
// small editor that saves the file when the user asks for it.
//
// Rows 2-22 show the text, row 23 the keys, row 24 where the cursor is. Keys of both: Up,
// Down, PgUp, PgDn, Home, End, Left, Right; Esc leaves. In the editor typed characters are
// inserted (Ins switches to overwriting), Enter splits a line, Backspace and Del delete (at
// a line's start or end they join two lines). Leaving a changed text asks whether to save
// it; the file is then replaced as a whole (a failed save leaves the old file and says so).
#include <string>
#include <string_view>

namespace zandor {

class App;

// Shows `file` (code page 850 text; a missing file shows empty) under `title` and
// `subtitle`. True when changes were saved.
bool ZDEDITORMETBESTAND(App& app, const std::string& file, std::string_view title,
                        std::string_view subtitle, bool lEdit);

}  // namespace zandor
