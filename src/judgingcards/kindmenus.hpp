#pragma once
// The menus of the card kinds that the judging-card menu TTdc calls. Each runs its layouts
// with the menu state of the visit (lPortrait per layout, lLegeKaart around its blank cards)
// and, after every run, releases the locks and clears the filter of the entries table.
// The judging-card menu calls a kind's menu once it is built; until then its item tells the
// user that this part is not available yet.
#include "judgingcards/cardrun.hpp"

namespace zandor {

void TTdca(App& app, CardMenuState& menu);  // "Kaarten Ca/KK/hoenders etc": the standard card
void TtDcd(App& app, CardMenuState& menu);  // "Kaarten sierduiven"
void TtDch(App& app, CardMenuState& menu);  // "Kaarten liefhebbersklasse"

// The seven-position cards (sevenpos.hpp): each menu offers the cards of the selected entries
// and blank cards, always on landscape A4.
void TTdcb(App& app, CardMenuState& menu);  // "Positiekaart konijn": rabbits, Dutch class
void TTdcg(App& app, CardMenuState& menu);  // "Positiekaart konijn": rabbits, European class
void TTdcc(App& app, CardMenuState& menu);  // "Positiekaart Serama"
void TtDcf(App& app, CardMenuState& menu);  // "Vrije klasse": the free class

}  // namespace zandor
