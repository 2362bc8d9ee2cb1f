#pragma once
// What the printed and the mailed club lists share: the choice of clubs and animal groups, its
// filter, the bank-account check, the form fields, and the writer of one club's section.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/tables.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class Field;
class InputScreen;
class AllOrOne;

struct ClubChoice {
    std::string club;                   // the club's code as stored; blank: every club
    std::optional<std::string> groups;  // cleaned, when only some animal groups
};

// The prizes of the lists: awarded, with a club, of the club (its whole code) and the groups.
Filter clubFilter(const ClubChoice& choice);

// The federations KLN and NBS, whose money prizes the show pays through its bank account.
bool isFederationClub(std::string_view code);

// The federations' money needs the show's account: for all clubs and for a federation alone.
// False after the warning when it is missing.
bool showAccountPresent(App& app, const ClubChoice& choice);

// The information lines and the fields of both forms: the club choice at `row`, the groups
// choice below it; the club code and the group list where the form puts them.
void clubInformation(InputScreen& screen);
AllOrOne clubChoiceField(InputScreen& screen, int row);
Field& clubCodeField(InputScreen& screen, const AllOrOne& choice, int row);
// The answers as the run uses them.
ClubChoice clubChoice(const AllOrOne& which, const Field& code, const Field& someGroups, const Field& groups);

// The walk of a list over EPI in the club order.
struct ClubWalk {
    std::function<bool(std::string_view)> write;  // false: the list ends
    std::function<bool()> stopRequested;         // the user broke off
    std::function<bool()> atEnd;
    std::function<bool()> next;  // false: a read failed (told)
};

// One club's section: its page header, its block, its prizes by animal group and prize code
// with a line per winner, and for a federation the money counted. From EPI's current row to
// the first row of the next club.
class ClubWriter {
public:
    // `spacer` is the empty line of the list; `breakSections`: every club after the first on
    // a new page.
    ClubWriter(App& app, const ClubChoice& choice, std::string spacer, bool breakSections);
    std::string documentStart() const;
    // False when the list ended (a failed write, a break-off, a read error).
    bool club(const ClubWalk& walk);

private:
    std::string piece(const std::string& style, const std::string& converted) const;
    std::string clubHead();
    std::string winnerLine(bool privacyOverride) const;

    App& app_;
    const ClubChoice& choice_;
    std::string spacer_;
    bool breakSections_;
    bool first_ = true;
};

}  // namespace zandor
