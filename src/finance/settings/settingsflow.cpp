#include "finance/settings/settingsflow.hpp"

namespace zandor::finance {

bool mayStore(App& app, Right right) {
    if (right == Right::administrator) return adminGate(app, kWrongPasswordA);
    return administratorGate(app, Gate::Financial,
                             {"U bent niet bevoegd voor dit onderdeel", kWrongPasswordB, "Waarschuwing"});
}

namespace {

// The user is one who may store with the right, given his password.
bool entitled(const App& app, Right right) {
    const std::string& user = app.session.cUserNummer;
    return user == "9" || (right == Right::feeUsers && user == "8");
}

}  // namespace

void readAndStore(InputScreen& screen, Right right, const std::function<void(ShowSettings&)>& copy,
                  const std::function<bool()>& ownChecks) {
    App& app = screen.app();
    while (screen.read()) {
        if (!mayStore(app, right)) {
            if (entitled(app, right)) continue;  // a mistyped password: the form again, as typed
            return;
        }
        if (ownChecks && !ownChecks()) continue;
        if (!confirmed(app, Comes::everyTime, kQuestion, 2)) continue;
        if (storeShowSettings(app, copy)) return;
        // not saved (the user was told why, naming the lock or the file): the form again, as typed
    }
}

}  // namespace zandor::finance
