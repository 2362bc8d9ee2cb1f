#pragma once
// The screens of the exhibitors menu and the routines they share.
#include <functional>
#include <string>

#include "members/members.hpp"
#include "platform/forms/browser.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor {

// Menu items.
void VPa(App& app);              // 1: the exhibitor form in insert mode
void VPb(App& app);              // 2: the exhibitor browse
void Vpc(App& app);              // 3: the selections menu
void VPDeleteLidvan(App& app);   // 5: removing a club code from every person
void Vpf(App& app);              // 7: undoing deletions

// The exhibitor browse: its order menu and browses; `insertMode` from the form's F2.
void VPbBrowse(App& app, bool insertMode);
// The hooks both browses of persons share: Del, the detail pane, F10, F12, the screen type
// the user starts with and the frames of screen type 2 under `title`.
void usePersonBrowseHooks(App& app, Browser& browser, const std::string& title);
// Del in the exhibitor and selection browses: delete, or undo a deletion.
void VPbDelete(App& app, Browser& browser);
// The detail pane of screen type 2 for the current person.
void VPbScreen2(App& app, Browser& browser);
// The orders of the exhibitor browse's menu: INZ's own orders by code, name and postcode, then
// temporary orders.
enum Choice { byCode = 1, byName, byPostcode, byClub, byDate, byBreeder1, byBreeder2 };
// The order of INZ's own that a choice byCode, byName or byPostcode names.
constexpr OrderName inzOrderOf(int choice) {
    return choice == byName ? kInzByName : choice == byPostcode ? kInzByPostcode : kInzByCode;
}
// The search window before every pass of a browse; false after Esc. In a temporary order it
// asks what the chosen order `choice` needs (the selection browse passes 0: nothing is asked
// there and the browse starts at the top).
bool searchPerson(App& app, Browser& browser, int choice);

// The selections: the schedule selection menu, its order menu and browse, the whole
// selection to yes or no, and counting it.
void Vpca(App& app);
void VPcaa(App& app);
void VPcad(App& app, bool schedule);
void VPcag(App& app, int nType);
// selectionOrderMenu and setWholeTable are in the face (members.hpp).

// The selection menus of the other selections: the special print selection (Vpcb), the
// youth status (VPcc); the catalogue vouchers (TTdd) and the pick-up card selections (TTdf) are
// in the face.
void Vpcb(App& app);
void VPcc(App& app);
// The automatic catalogue-voucher selection of the voucher menu.
void TTddb(App& app);


// "Ja" when the field equals the yes value, else "- ".
std::string jaMark(const std::string& value);

// The show year as a number (2026).
int showYear(const App& app);

}  // namespace zandor
