#pragma once
// The runs of the judging cards of the standard family (standard, ornamental pigeons, the
// fanciers' class), the sticker labels, and the run the seven-position cards share
// (sevenpos.hpp). The kind menus (kindmenus.hpp: TTdca, TtDcd,
// TtDch) start the runs, one per menu item, in landscape or portrait.
//
// A run writes, in this order: the instruction card; per judge (in the entries' judge order)
// a new page or part, the judge header card and three blank cards; then the judge's entries,
// one card each (a pair of waterfowl two when the run asks it). The stacked runs lay the same
// cards out so that the cut pages need no sorting (stackedorder.hpp).
#include <string_view>

#include "judgingcards/cardrun.hpp"
#include "judgingcards/kindmenus.hpp"

namespace zandor {

class App;

// --- the runs, as the menus start them -----------------------------------------------------
void TTdcaa(App& app, CardMenuState& menu);  // standard cards in run order
void TTdcab(App& app, CardMenuState& menu);  // standard cards stacked
void TTdcac(App& app, CardMenuState& menu);  // blank cards (menu.lLegeKaart true)
void TTdcda(App& app, CardMenuState& menu);  // pigeon and fanciers' cards in run order
void TtDcdb(App& app, CardMenuState& menu);  // pigeon and fanciers' cards stacked

// What sets the runs of the standard card and of the pigeon cards apart.
struct RunRules {
    bool pairsTwice;                 // a pair of waterfowl may get two cards
    bool countFromZero;              // part 001 counts from 0 after the instruction card
    std::string_view breakOffWork;   // the work named when Esc asks whether to stop
    std::string_view reminder = {};  // told when every card was written
};
inline constexpr RunRules kStandardRules{true, false, "printen beoordelingskaarten"};
inline constexpr RunRules kPigeonRules{false, true, "aanmaken beoordelingskaarten"};
inline constexpr RunRules kSevenPositionRules{
    false, true, "aanmaken beoordelingskaarten",
    "Vergeet niet van elke diergroep een extra set blanco kaarten uit te draaien en mee te nemen."};

// The body of the runs, for a run whose settings are made and whose part 001 is open (after
// TTdcMenu); each ends the run: the document finished, or abandoned after a failure.
void writeCardsInRunOrder(CardRun& run, const RunRules& rules);
void writeStackedCards(CardRun& run, const RunRules& rules);
void writeBlankCards(CardRun& run);

// TTDce: the sticker labels for Belgian judging cards, per judge, on sheets of 16. Expects the
// entries table with its judge order and its relations open, as the card branch leaves them;
// the confirmed texts go back into the menu's card texts. No menu offers it.
void TTDce(App& app, CardMenuState& menu);

}  // namespace zandor
