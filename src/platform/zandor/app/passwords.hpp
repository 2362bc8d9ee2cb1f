#pragma once
// Passwords and the administrator gate.
//
// No gate passes on an empty password: asked for the password of a user who has none,
// PASSWORD first has one set (typed twice) and passes only when that is stored. Passwords are
// typed masked and never shown, logged or kept beyond the check.
#include <string>
#include <string_view>

namespace zandor {

class App;

enum class PasswordAnswer { correct, wrong, cancelled };

// Asks the password of user n (1-9): correct when it was given correctly (or, for a user
// without one, a new password was set and stored), cancelled after Esc (or the close
// request), wrong otherwise.
PasswordAnswer askPassword(App& app, int n);
// askPassword(app, n) == correct.
bool PASSWORD(App& app, int n);

enum class Gate {
    Short,        // user 9 only; always the administrator's password
    Financial,    // users 8 and 9; the current user's own password
    OwnPassword,  // any user; the current user's own password
    Management,   // users 8 and 9; always the administrator's password
};

// The texts a screen's gate shows; each screen passes its own wording where it differs.
struct GateTexts {
    std::string refusal = "U bent niet bevoegd!";
    std::string wrongPassword = "Fout wachtwoord. U bent niet bevoegd!";
    std::string title = "Waarschuwing";
};

// The gate: the number test and then the password; on refusal the message is shown and
// false returned. Esc at the password question is no refusal: false without a message.
bool administratorGate(App& app, Gate gate, const GateTexts& texts = {});

// The gate of the finance menu, "Na boeken" and every finance write: users 8 and 9 with their
// own password (the financial form), unless the administrator opened finance to every user.
bool financeMenuGate(App& app, const GateTexts& texts = {"U bent niet bevoegd voor dit onderdeel",
                                                         "Fout wachtwoord. U bent niet bevoegd!",
                                                         "Waarschuwing"});

// One menu choice: while it runs, a password the gate accepted is not asked again (the gate's
// number test still applies); the next choice, and the menu's own gates, ask again. Menus run
// every chosen item inside one; they nest, each choice inside asking afresh.
class GateMemory {
public:
    explicit GateMemory(App& app);
    ~GateMemory();
    GateMemory(const GateMemory&) = delete;
    GateMemory& operator=(const GateMemory&) = delete;

private:
    App& app_;
    unsigned saved_;
};

// At start: asks which user works (1-9) and that user's password when the user has one.
// False when the user gave up (Esc, or three wrong passwords).
bool chooseUserAtStart(App& app);

}  // namespace zandor
