#pragma once
// The one place where the entries menu and the entry browser call the entry screen.
#include <string>

namespace zandor {

class App;

// The entries menu's "Invoeren van inschrijvingen": the entry screen in the mode "invoeren".
void enterEntries(App& app);
// Enter in the entry browser: the entry screen on the current entry of CAT, in the mode
// "wijzigen" or "corrigeren".
void changeEntry(App& app, const std::string& cInputType);

}  // namespace zandor
