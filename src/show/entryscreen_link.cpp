// The calls into the entry screen (TTbaEdit) from the entries menu and the entry browser.
#include "show/entryscreen_link.hpp"

#include "show/entryinput.hpp"
#include "show/entryrow.hpp"

namespace zandor {

void enterEntries(App& app) { TTba(app); }

void changeEntry(App& app, const std::string& cInputType) {
    TTbaEdit(app, cInputType == "corrigeren" ? EntryMode::corrigeren : EntryMode::wijzigen);
}

}  // namespace zandor
