/*
 * Takes a settings screen from its form to the store. A refused right ends it, failed own checks
 * or a refused question read the form again, and one attempt to save ends it whether or not it
 * succeeds.
 */
#include "finance/settingsflow.hpp"

namespace zandor::finance {

bool mayStore(App& app, Right right) {
    if (right == Right::administrator) return adminGate(app, kWrongPasswordA);
    return administratorGate(app, Gate::Financial,
                             {"U bent niet bevoegd voor dit onderdeel", kWrongPasswordB, "Waarschuwing"});
}

void readAndStore(InputScreen& screen, Right right, const std::function<void(ShowSettings&)>& copy,
                  const std::function<bool()>& ownChecks) {
    App& app = screen.app();
    while (screen.read()) {
        if (!mayStore(app, right)) return;
        if (ownChecks && !ownChecks()) continue;
        if (!confirmed(app, kQuestion, 2)) continue;
        storeShowSettings(app, copy);  // a failure is told, naming the lock or the file
        return;
    }
}

}  // namespace zandor::finance
