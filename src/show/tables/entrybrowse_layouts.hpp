#pragma once
// The column layouts of the entry browser, per order: screen type 1 has several layouts,
// each a heading and a line of 80 characters; screen type 2 one narrow line per order.
// The lines read the related tables (INZ, SUBSHOW, RAS, VARIETEIT, KLEUR, KLAS, KEURM) where
// the browser's relations left them.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/dbedit.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/screenkit/menu.hpp"

namespace zandor {

class App;
class Browser;

struct EntryLayout {
    std::string heading;
    Column line;
};

// The choices of the order menu of the entry and catalogue browses (entryOrderMenu), in its
// order: CAT's own orders by exhibitor, animal group and breed, cage and judge, and the show
// group, a temporary order that a browse makes when it is first chosen.
enum class EntryOrder { exhibitor = 1, breed, cage, judge, showGroup };
// The order of CAT's own that a choice names; the show group has none (kRecordOrder).
OrderName catOrderOf(EntryOrder choice);
// The choice that CAT's controlling order is: the show group when it is none of CAT's own.
EntryOrder entryOrderOf(const WorkArea& cat);

std::vector<EntryLayout> entryLayoutsType1(App& app, EntryOrder order);
Column entryLayoutType2(App& app, EntryOrder order);

// Lines of the detail pane that the entry and catalogue browsers share: the exhibitor's
// catalogue vouchers ("Geen catalogusbon", "2 catalogusbon(nen)") and the entry's change
// stamp (empty when never stamped).
std::string catalogueVouchers(const WorkArea& inz);
std::string entryStampText(const WorkArea& cat);
// The frames of the entry and catalogue browsers: the screen type of the user's setting, F10, the
// list box and the detail boxes, the first of them (the cage) titled `cageBox`.
void frameEntryBrowser(App& app, Browser& browser, const std::string& cageBox);
// Rows 13 to 20 of the detail pane of the current entry: its exhibitor (name, address, place,
// telephone and vouchers; "ontbreekt" for a code INZ does not hold, nothing where INZ could not
// be read for it), its sale and its change stamp, each through `show`.
void showExhibitorSaleAndStamp(App& app, const std::function<void(int, const std::string&)>& show);

// The order menu of the entry and catalogue browses: CAT's orders by exhibitor, animal group and
// breed, cage, judge and show group, then "Einde". `help` begins each explanation;
// `browseIn(order)`, when given, is what an item does.
Menu entryOrderMenu(const std::string& help, const std::function<std::function<void()>(EntryOrder order)>& browseIn = {});

}  // namespace zandor
