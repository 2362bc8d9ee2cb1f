#pragma once
// What the show-settings screens share: the colours of labels and values, small painting
// helpers, the field checks they use, the administrator gate in the wordings of these
// screens, and the save of the show settings under the settings lock.
#include <functional>
#include <string>
#include <string_view>

#include "platform/forms/forms.hpp"
#include "platform/text/text.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::settings {

// Label colour (colour 1) and value colour (colour 4) of a form, from aKleur.
void useSettingsColours(App& app, Form& form);

// A single vertical line at `col` from row `top` to row `bottom`.
void verticalLine(App& app, int col, int top, int bottom);
// Text at a position in colour n of aKleur; colour 1 afterwards.
void sayInColour(App& app, int colour, int row, int col, std::string_view text);
// The status line: `text` padded to 80 characters at row 23, from column `col`.
void statusLine(App& app, std::string_view text, int col = 0);

// Field checks.
Validator oneOf(std::string_view letters);  // one of the letters; a blank never passes
Validator notEmpty();

// The two wrong-password wordings of these screens.
inline const std::string kWrongPasswordA = "Fout wachtwoord! U bent niet bevoegd.";
inline const std::string kWrongPasswordB = "Fout wachtwoord. U bent niet bevoegd!";
// The administrator gate (user 9 and the administrator's password) with the given
// wrong-password text; the refusal is "U bent niet bevoegd!", title "Waarschuwing".
bool adminGate(App& app, const std::string& wrongPassword);

// The common failure message of a save that could not take the settings lock.
inline const std::string kNotSaved = "Instellingen zijn niet bewaard.";

// The save sequence after the question: takes the settings lock, reloads the show's store,
// applies `change`, writes what changed and makes it the settings in memory. When that fails
// `failure` is shown without title (nothing when empty) and nothing changes. True when saved.
bool saveShow(App& app, const std::function<void(ShowSettings&)>& change,
              const std::string& failure = kNotSaved);

// The two digits of animal group g (1-18): "01".."18".
std::string groupCode(int g);

// The first field whose check fails, 0 when all pass.
int firstInvalid(Form& form);
// Paints the form and reads its fields from the first; false when it was left with Esc.
// A field that PgDn (or a move key) left without its check is read again from there until
// every check passes, so no screen stores a value its field would refuse.
bool readForm(Form& form);

// The number of predicate rows of this program: seven for a Belgian organiser, else six.
int predicateRows(const App& app);

}  // namespace zandor::settings
