#pragma once
// The show's tables for the entry work: the entries menu and the sales menu open them once,
// on entry, and close all tables when they are left.
//
//   area  alias      index files  controlling order
//    1    INZ        3            1
//    2    CAT        4            1
//    3    RAS        2            1
//    4    KLEUR      2            1
//    5    KLAS       2            1
//    6    KEURM      2            1
//    9    SPC        2            1
//   10    VRK        3            2 (on `samen`)
//   12    MEEW       2            1
//   13    FIN        2            1
//   28    GROEP      1            1
//   29    SUBSHOW    2            1
//   30    VARIETEIT  2            1
//   31    CATCODE    none         -
//
// CATCODE is first opened exclusively, with one try: while another workstation has it open (in
// the entries menu, the sales menu or score entry) the opening fails at once and the menu is not
// entered. Under
// that exclusive use it is given the two records the entry numbering needs, and every
// `nummer` of records 1 and 2 that sorts below "!!!" becomes "!!!"; then it is shared without
// being let go, so two workstations never both pass.
//
// The sales records of the entries (VRK) are kept here too, as the entry save, the deletion
// and the cage numbering keep them in step: salerecord.hpp (finding, creating and filling a
// record) and salecoupling.hpp (the entries sold together).
#include <span>
#include <string_view>

#include "platform/tables/tables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "show/tables/entrybrowse_layouts.hpp"
#include "show/tables/entryrow.hpp"
#include "show/tables/salecoupling.hpp"
#include "show/tables/salerecord.hpp"
#include "show/tables/tablelocks.hpp"

namespace zandor {

class App;
class Field;

// CAT's own index files: orders 1 to 4 (exhibitor, animal group and breed, cage, judge).
constexpr int kCatIndexFiles = 4;

constexpr int kCatCodeRecords = 2;
inline const std::string kCatCodeStart = "!!!";

// A show table as a menu opens it: its work area, alias, how many of its index files and the
// controlling order.
struct TableToOpen {
    int area;
    const char* alias;
    int indexFiles;
    OrderName order;
};
// Opens the tables shared in the order given, stopping at the first that fails; `failedArea`
// (when given) receives its area. A table another workstation holds for itself is waited for
// up to 5 seconds, the status line saying so meanwhile.
Status openTablesShared(App& app, std::span<const TableToOpen> tables, int* failedArea = nullptr);

// Opens the tables above shared (as openTablesShared; CATCODE as said above), stopping at the
// first that fails. On
// failure `failedArea` (when given) receives the area of the table that failed; nothing is
// said to the user.
Status openEntryTables(App& app, int* failedArea = nullptr);

// The same for the menus: on failure the user is told which table could not be opened
// (another workstation has it, or why else), and false is returned. The caller closes all
// tables.
bool TTbOpenFiles(App& app);
// Tells the user that the table of work area `failedArea` could not be opened: another
// workstation has it, or the reason in `s` (then also written to the error log).
void tellNotOpened(App& app, const Status& s, int failedArea);

// Relates CAT to the exhibitor (INZ), show group, breed, variety, colour, class, judge and
// sales record (VRK, on `samen`) of each entry, in their code orders.
Status relateEntries(App& app);

// The relations from CAT to the exhibitor, show group, breed, variety, colour, class, sale
// record and judge, each on CAT's own code field; the related tables follow CAT's record.
void setCatRelations(App& app);

// The check of `field`, which sought a code in the table of `area` and could not tell whether
// it is there (`met`): a damaged index (an entry naming another code's record, or one past the
// file) is told where the clerk meets it (tellDamageMet) and refuses the value with its words;
// a failed read is told as such and refuses it with `refusal`. Always false. The caller holds
// no lock.
bool refuseUnread(App& app, Field& field, const WorkArea& area, const Status& met, const std::string& refusal);

// Gives CAT's order `order` the control; when CAT lacks it the fault is told and logged,
// naming the table and the order, and false is returned.
bool useCatOrder(App& app, OrderName order);

// CAT's order list back to its own index files (a temporary order leaves it and its file is
// removed); tells the user when that fails.
void resetCatOrders(App& app);

// Under exclusive use of CATCODE in its work area: the two records and their start
// values (see above). Records after the second are not touched.
Status repairCatCode(App& app);

// The points of an entry in tenths, so that totals and minimums compare exactly: the number
// its points text begins with ("93.5" 935, "93/95" 930 for a pair, "" 0; never below 0).
long pointsTenths(std::string_view punten);

}  // namespace zandor
