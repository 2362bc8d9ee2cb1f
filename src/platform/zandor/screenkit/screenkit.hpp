#pragma once
// The screen kit: what every input screen of the program is made of, so that a screen reads
// as its texts, its fields and its flow.
//
//   InputScreen screen(app, "Volgorde tijdens invoeren", "Instellingen punten");
//   screen.explain(2, {{4, "Bij het invoeren van de punten wordt"}, ...});
//   screen.verticalLine();
//   screen.prompt(5, 42, "(A)chter de punten", 29);
//   Field& predicate = screen.field(5, 76, SubStr(now, 1, 1), "@K !", oneOf("VA"));
//   screen.status(Session::cTekstPagedown);
//   screen.paint();
//   if (!administratorGate(app, Gate::Short)) return;
//   while (screen.read()) {                      // Esc or the close request: nothing saved
//       if (!confirmed(app, Comes::everyTime, "Zijn deze instellingen juist", 2)) continue;
//       storeShowSettings(app, [&](ShowSettings& s) { s.mm_PuntenOpmaak = predicate.text() + ...; });
//       return;
//   }
//
// The form behind it owns validation (platform/forms/form.hpp): read() hands back only values
// that every field's check accepted.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/settingsstore.hpp"

namespace zandor {

class Browser;

// Runs `routine` on the record under a browse's cursor (it may move the browsed table) and
// comes back: the browsed table in its order, on that record, and every row read again.
void onBrowsedRecord(App& app, Browser& browser, const std::function<void()>& routine);

// Lines of text, each with its row.
using TextLines = std::vector<std::pair<int, std::string>>;

class InputScreen {
public:
    // The title and subtitle of the frame (BEELDSCHERM); labels in colour 1, values in
    // colour 4 of the show's colours.
    InputScreen(App& app, std::string title, std::string subtitle);
    InputScreen(const InputScreen&) = delete;
    InputScreen& operator=(const InputScreen&) = delete;

    App& app() { return app_; }
    Form& form() { return form_; }

    // --- what is painted, in this order, every time the screen is painted ----------------
    // Explanation lines at a column, in colour `colour`.
    void explain(int col, const TextLines& lines, int colour = 1);
    // A single vertical line (the separator of explanation and fields).
    void verticalLine(int col = 40, int top = 2, int bottom = 21);
    // A prompt: PADRIGHT(text, width, '.') + ":" (the text alone when width is 0).
    void prompt(int row, int col, std::string_view text, int width = 0);
    // The status line at row 23 from column `col`, padded to the screen's width.
    void status(std::string_view text, int col = 0);
    // Any further painting (a name looked up beside a field).
    void alsoPaint(std::function<void()> paint);

    // A field (its name is the reference kept by the screen).
    Field& field(int row, int col, Value initial, std::string_view picture, Check check = {});
    // A field that shows and edits the caller's variable (a member of the answers the screen
    // keeps), which must outlive the screen: screen.field(9, 68, &answers.order, "!", oneOf("NC")).
    template <class T>
        requires Bindable<T>
    Field& field(int row, int col, T* variable, std::string_view picture, Check check = {}) {
        return form_.add(row, col, variable, picture, std::move(check));
    }

    // The frame, texts and values.
    void paint();
    // Paints and reads every field; false when left with Esc or the close request.
    bool read();

private:
    App& app_;
    std::string title_;
    std::string subtitle_;
    Form form_;
    std::vector<std::function<void()>> pieces_;
};

// Label colour (colour 1) and value colour (colour 4) of a form.
void useScreenColours(App& app, Form& form);
// A single vertical line at `col` from row `top` to row `bottom`.
void verticalLine(App& app, int col, int top, int bottom);
// Text at a position in colour n of the show's colours; colour 1 afterwards.
void sayInColour(App& app, int colour, int row, int col, std::string_view text);
// The status line: `text` padded to 80 characters at row 23, from column `col`.
void statusLine(App& app, std::string_view text, int col = 0);

// The confirmation question ("Zijn deze gegevens juist") after the key that ended a screen's
// inputs: ANTWOORDJANEE, false after the close request too. How it comes is said at the call, as
// at every question: Comes::everyTime where that key asks it every time (a J typed with that key
// or after it answers it at once), also where a warning came between, whose closing key asks it
// every time; Comes::sometimes where the question itself comes only in some cases,
// Comes::lastChance where its Ja starts a change no one can undo (a code file emptied and read
// anew). `proposal` 1 proposes Ja, 2 Nee. False
// after Nee, Esc or the close request. `top`: as ANTWOORDJANEE.
bool confirmed(App& app, QuestionComes comes, std::string_view question, int proposal = 1, int top = -1);

// The two wrong-password wordings of the settings screens.
inline const std::string kWrongPasswordA = "Fout wachtwoord! U bent niet bevoegd.";
inline const std::string kWrongPasswordB = "Fout wachtwoord. U bent niet bevoegd!";
// The administrator gate with the given wrong-password text: "U bent niet bevoegd!" for
// another user, title "Waarschuwing"; Esc at the password says nothing.
bool adminGate(App& app, const std::string& wrongPassword = kWrongPasswordB);
// The finance gate (users 8 and 9, each with his own password), in the same wordings.
bool financeGate(App& app, const std::string& wrongPassword = kWrongPasswordB);

// The failure message of a save of settings.
inline const std::string kNotSaved = "Instellingen zijn niet bewaard.";
// Saves show settings (saveShowSettings: under the settings lock, reloaded, only what
// `change` sets). When that fails the user is told `failure` and why (tellNotSaved);
// nothing changes. True when saved; a screen shows its form again after false.
[[nodiscard]] bool storeShowSettings(App& app, const std::function<void(ShowSettings&)>& change,
                       const std::string& failure = kNotSaved);
// The same for the current user's personal settings.
[[nodiscard]] bool storePersonalSettings(App& app, const std::function<void(PersonalSettings&)>& change,
                           const std::string& failure = kNotSaved);

// The close request came (Ctrl+Q, a lost terminal, SIGHUP, SIGTERM): every loop ends.
bool closeRequested(const App& app);

}  // namespace zandor
