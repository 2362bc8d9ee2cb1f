#pragma once
// The counts of entries shown on screen (the menu "Overzicht aantallen etc."): per breed,
// per breed and colour, per breed run with cage sizes, the totals per show group, and the
// attention lists of cage numbers and of pairs. Each list reads CAT in one pass, page by page
// through BROWSETOSCREEN; counts are differences of one running count and its marks at the
// breaks, so a block that spans pages is counted whole. Nothing is written.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/forms/field.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class App;
class Form;
class Screen;
class WorkArea;

// The prompt of animal groups shared by the lists: asks the groups (the personal default
// proposed) and whether cage numbers have been given. On true CAT is filtered on those
// groups (whole codes: "1,3" is 01 and 03), in cage order (3) or in animal-group and breed
// order (2); nothing is held or read yet: a list on the screen takes its hold next
// (holdCountSelection), a printed list once its document's name is asked (openCountList).
// False after Esc or a refused order.
bool TTbdaGet(App& app);

// The prompt of show group and animal groups of the breed and cage list: as TTbdaGet, and a
// show group (blank for all); cage order is CAT's order 6, the other order 5.
bool TTbeGetMenuShowGroep(App& app);

// The pieces of these prompts that the printed count lists share.
// The 18 animal groups (number and name) as a guide in two columns, from `firstRow`.
void showGroupGuide(App& app, int firstRow);
// The show-group field at row 6, column 52: empty (all), or a code of SUBSHOW, whose name is
// then shown at row 6; F4 and F6 pick one from the show groups.
Field& addShowGroupField(App& app, Form& form);
// The field of animal groups at `row`, column 5, the user's default groups proposed: each
// piece between commas a group 01..18 ("1,3" is 01 and 03); anything else is refused with a
// message that names what is accepted.
Field& addGroupsField(App& app, Form& form, int row);
// A typed show group as the tables hold it: leading zeros as blanks, right-justified ("05",
// "5" and " 5" are " 5"); two blanks when nothing was typed.
std::string showGroupCode(std::string_view typed);
// The question whether cage numbers have been given (order `cageOrder` when so, else
// `otherOrder`) and the filter on the animal groups `groups` (as typed) and the show group
// `showGroup` (code form, blank for all). False after a refused order (told).
bool prepareCountSelection(App& app, const std::string& groups, const std::string& showGroup, OrderName cageOrder,
                           OrderName otherOrder);
// Every question asked: the print's hold on CAT (holdForPrint) and CAT on its first selected
// entry. False after a refused lock or a failed read (told).
bool holdCountSelection(App& app);

void TTbda(App& app);  // "Aantallen per ras"
void TTbdb(App& app);  // "Aantallen per ras en kleur"
void TTbdc(App& app);  // "Totalen diergroepen per showgroep"
void TTbdd(App& app);  // "Aantallen per ras/kooienlijst" (CAT orders 5 and 6 made by the menu)
void TTbde(App& app);  // "Lijst lege en vervallen kooinummers en A-nummers"
void TTbdh(App& app);  // "Lijst koppels/nummers watervogels"

// One page of a screen list: the heading rows from row 2, a row of 80 dashes under them, and
// a line counter that starts at the row of the dashes; a new line raises it first. No line is
// written below the last row of the page area.
class ListPage {
public:
    static constexpr int kLastRow = 21;
    ListPage(App& app, std::initializer_list<std::string> heading);
    void line(int col, std::string_view text);     // on the next row
    void beside(int col, std::string_view text);   // on the row of the last line
    int row() const { return row_; }
    bool fits(int lines) const { return row_ + lines <= kLastRow; }
    // A row of dashes over the count column, then `label` filled to `col` and the count in
    // `width` places.
    void total(int col, int width, std::string_view label, int count);
    // The closing lines: the total of the whole list, and a row of "=" under it.
    void grandTotal(int col, int width, int count);

private:
    Screen& screen_;
    int row_;
};

// The start of a list: CAT selected in `order`, related on the entry's codes to the given
// tables (RAS, VARIETEIT, KLEUR, KLAS, INZ), and the screen painted with the title (subtitle
// "Inschrijvingen") and an explanation at row 3 in the highlight colour. Returns CAT.
WorkArea& beginList(App& app, OrderName order, std::initializer_list<int> related, std::string_view title,
                    std::string_view explanation = {});
void relateEntry(App& app, std::initializer_list<int> areas);

// The steps of a list through CAT: to its first entry, to the next one. A read that fails
// would leave CAT at its end and the list would show short counts as if whole; instead the
// user is told (reportReadFailure) and false is returned, and the list stops there.
bool toFirstEntry(App& app, WorkArea& cat);
bool toNextEntry(App& app, WorkArea& cat);

// The animal group of the current entry ("01"), and its name in lower case.
std::string entryGroup(App& app);
std::string groupNameLower(App& app, std::string_view group);
// The page number right-aligned in four places.
std::string pageNumber(int page);

// The item "Aantallen op het scherm bekijken" of the entries menu: works on the tables TTb
// opened and leaves them open.
void TTbd(App& app);

}  // namespace zandor
