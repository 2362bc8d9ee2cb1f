#pragma once
// The cards of a run written into its open document part: the instruction card, the judge
// header card and the judging card of the run's kind, for the entry the entries table (CAT)
// stands on or blank. Each returns false as soon as a write fails; what was written stays
// and the run ends with abandon().
#include <string_view>

#include "judgingcards/cardrun.hpp"
#include "judgingcards/standardcard.hpp"

namespace zandor {

// The face of the run's cards: the card kind, paper and blank flag of the menu, the card
// texts and the answers of the settings screens; a logo only when its picture was read.
CardFace cardFaceOf(const CardRun& run);

// The instruction card and its column break; nTellerKaarten is not changed. Under the logo
// of the column when the run has one, as the judge header card. With "breed" (`cWidth`) a
// second column break: the card fills a layout two cards wide.
[[nodiscard]] bool TTdcaHelp(CardRun& run, std::string_view cWidth = {});
// The judge header card of the current entry's judge and its column break (two with
// "breed"); adds 1 to nTellerKaarten.
[[nodiscard]] bool TTdcaKeurmeester(CardRun& run, std::string_view cWidth = {});
// The judging card of the current entry, or a blank card while menu.lLegeKaart is true: the
// seven-position card for the seven-position kinds (sevenpos.hpp), else the standard card.
[[nodiscard]] bool TTdcaBeoordelingsKaart(CardRun& run);
// A blank card, whatever the entry.
[[nodiscard]] bool writeBlankCard(CardRun& run);

// The current entry gets two cards: a pair of waterfowl (class mm_KoppelInKlasse of animal
// group 11 or 12) when the run prints pairs twice (the pairs setting).
bool printedTwice(const CardRun& run, const WorkArea& cat);

// The progress line of a run: the judge and cage of the card being written.
std::string cardProgressLine(App& app, const WorkArea& cat);

}  // namespace zandor
