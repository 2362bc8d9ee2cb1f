#pragma once
// The menus of the honour-prize branch that lead to the folders below it.
namespace zandor {

class App;

// EPc: the awarding menu "Verwerken toegekende prijzen" (item 3 of the honour-prize menu).
void EPc(App& app);

// EPe: "Overzichten toegekende prijzen", the lists, exports and payments of awarded prizes.
void EPe(App& app);

}  // namespace zandor
