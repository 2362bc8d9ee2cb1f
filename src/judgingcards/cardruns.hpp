#pragma once
// The runs of the judging cards that the card menus start, and their menus.
#include <string>

namespace zandor {

class App;

// The texts printed on the cards: name, date and place of the judging (padded to 30, 25
// and 25).
struct CardTexts {
    std::string showName;
    std::string date;
    std::string place;
};

// TTDce: the sticker labels for Belgian judging cards, per judge, on sheets of 16. Expects the
// entries table with its judge order and its relations open, as the card branch leaves them;
// the confirmed texts go back into `texts`. No menu offers it.
void TTDce(App& app, CardTexts& texts);

}  // namespace zandor
