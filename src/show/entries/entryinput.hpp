#pragma once
// The entry screen: where the entries of the show are typed, corrected and changed.
namespace zandor {

class App;
enum class EntryMode;

// TTba: the entries menu's "Invoeren van inschrijvingen": CAT selected in order 1, the entry
// screen in the mode "invoeren" (exhibitor after exhibitor, row after row).
void TTba(App& app);

// TTbaEdit: the entry screen. In the modes "corrigeren" and "wijzigen" it works on the entry on
// which CAT stands (nothing happens at end of file) and ends after its save or on Esc, with the
// caller's CAT order back. `lTeKoopGezetOpShow`: the entry is put up for sale during the show
// (the row opens on the price with the for-sale field on J).
void TTbaEdit(App& app, EntryMode mode, bool lTeKoopGezetOpShow = false);

}  // namespace zandor
