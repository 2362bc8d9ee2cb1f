#pragma once
namespace zandor {

class App;

// TTbaFinancieel: the manual entry-fee panel over the entry screen. For the exhibitor on whose
// record INZ stands it asks fee columns 4, 8 and 9 of the exhibitor's FIN record (not the
// column that the automatic calculation fills with the discount), and writes them with the new
// total, the code, the short name and a stamp under a lock of FIN. Only a user who may use the
// finance menu reaches it. Returns with CAT selected.
void TTbaFinancieel(App& app);

}  // namespace zandor
