#pragma once
// Sales without the tracking system: the sale forms, the sale labels and the list of entry
// counts per breed for the show's website.
namespace zandor {

class App;

// "Afdrukken formulieren en etiketten": the menu of the sale forms and the sale labels.
// Expects the show's tables open as the sales menu opens them.
void TTha(App& app);
// "Lijst met aantallen per ras voor de website": entries counted per animal group, breed
// and colour, with the numbers for sale per class.
void TThc(App& app);

}  // namespace zandor
