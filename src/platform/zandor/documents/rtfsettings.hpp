#pragma once
// RTFINSTELLING: the screen of the user's RTF layout settings (the `r_` settings: fonts,
// the catalogue's styles, the titles of the other documents and the text sizes). They are
// personal and saved with the user's other personal settings.
#include <string>

namespace zandor {

class App;

// Shows the settings, reads them and, once confirmed, saves them. True when they were saved;
// false when the user left with Esc or the save failed (then with a message).
bool RTFINSTELLING(App& app);

// The checks of the form: a style is two digits (the size in half points, 08-72) and four
// J/N flags (bold, italic, underlined, capitals); a text size is the two digits alone.
bool isRtfStyle(const std::string& style);
bool isRtfTextSize(const std::string& size);

}  // namespace zandor
