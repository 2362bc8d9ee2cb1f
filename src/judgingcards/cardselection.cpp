// The entries a card run selects.
#include "judgingcards/cardrun.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

CardSelection::CardSelection(const CardSettings& settings)
    : groups_(settings[2]),
      showGroup_(AllTrim(settings[1]).empty() ? std::string() : settings[1]),
      judge_(settings[5] == "E" ? settings[6] : std::string()),
      firstCage_(Left(settings[3], 5)),
      lastCage_(Left(settings[4], 5)) {}

bool CardSelection::selects(const WorkArea& cat) const {
    // The cage number without its letter: the upper bound takes in "20A" with 20.
    const std::string cage = Left(cat.text("KOOI"), 5);
    return GroupList::parse(groups_).contains(Left(cat.text("RASCD"), 2)) &&
           (showGroup_.empty() || cat.text("SUBSHOWCD") == showGroup_) &&
           (judge_.empty() || cat.text("KEURMCD") == judge_) && cage >= firstCage_ && cage <= lastCage_;
}

Filter CardSelection::filter() const {
    std::string text = "Left(CAT->rascd,2) in " + GroupList::parse(groups_).text();
    if (!showGroup_.empty()) text += " .and. CAT->subshowcd = \"" + showGroup_ + "\"";
    if (!judge_.empty()) text += " .and. CAT->keurmcd = \"" + judge_ + "\"";
    text += " .and. Left(CAT->kooi,5) >= \"" + firstCage_ + "\" .and. Left(CAT->kooi,5) <= \"" + lastCage_ + "\"";
    const CardSelection self = *this;
    return {text, [self](const WorkArea& cat) { return self.selects(cat); }};
}

}  // namespace zandor
