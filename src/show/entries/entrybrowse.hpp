#pragma once
// The entry browser: the entries (CAT) in five orders and two screen types; Enter opens the
// entry screen on the entry, DEL deletes it or undoes its deletion.
//
// The entry screen calls it for F2 (mode `invoeren`: one browse, Enter opens nothing) and
// Alt-C (mode `corrigeren`: the entries of the exhibitor on the screen, no order menu, no
// search prompt). It works on the tables TTbOpenFiles opened and returns with CAT selected,
// order 1 controlling, no relations and only its own four index files.
#include <string>

namespace zandor {

class App;

enum class EntryBrowseMode { wijzigen, invoeren, corrigeren };

// `exhibitorCode`: in mode `corrigeren` the exhibitor whose entries are shown.
void TTbbBrowse(App& app, EntryBrowseMode mode, const std::string& exhibitorCode = {});

}  // namespace zandor
