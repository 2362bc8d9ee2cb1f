#pragma once
// Exhibitors and members: the routines other parts of the program call.
//
//   Vp                the exhibitors menu (main menu choice 1)
//   VPOpenDbf         opens FIN, MEEW, SPC and INZ in their work areas, as the menu does
//   VPaEdit           the exhibitor form on INZ (insert or change mode)
//   VPcaaInsert       adds one exhibitor through the form from a browse or an entry screen
//   VPcaaBrowse       the selection browse on which other screens mark exhibitors row by row
#include <functional>
#include <string>
#include <vector>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/editwindow_layouts.hpp"

namespace zandor {

class Browser;
class InputScreen;
class RtfRun;
class WorkArea;

// The exhibitors menu "Submenu" of main menu choice 1.
void Vp(App& app);

// Opens, shared and each with a wait of 5 seconds, FIN (area 13, index file 1), MEEW (12),
// SPC (9) and INZ (1, index files 1 to 3), sets the relation INZ -> MEEW on `relacd` and
// leaves INZ selected in order 1. False as soon as one cannot be opened (the others stay
// open for the caller to close).
bool VPOpenDbf(App& app);

// The exhibitor form. Insert mode starts empty with a proposed code and saves one exhibitor
// after another until Esc; change mode shows the current record of INZ (nothing when INZ is
// at its end), saves once and returns. Needs INZ, SPC and MEEW open (VPOpenDbf). True when
// an exhibitor was saved.
enum class ExhibitorFormMode { invoeren, wijzigen };
bool VPaEdit(App& app, ExhibitorFormMode mode);

// VPbVolgordeVereniging: asks a club and puts its members first in a temporary order of INZ,
// which it gives the focus (then all others, each by name). False after Esc (nothing built); the caller ends the
// order with restorePermanentOrders.
bool VPbVolgordeVereniging(App& app);
// The name of that club-first order.
OrderName clubFirstOrder();
// The three permanent index files of INZ again, order 1, the temporary one removed.
void restorePermanentOrders(App& app);

// Adds one exhibitor with the next free code through the form, from any screen; the selected
// work area and its order are as before afterwards, INZ on the new exhibitor when one was
// saved. True when one was saved.
bool VPcaaInsert(App& app);

// The selections of the cards menu: the catalogue vouchers (TTdd) and the pass cards,
// principal exhibitors and mailing of the pick-up cards (TTdf).
void TTdd(App& app);
void TTdf(App& app);

// The selection kinds of the selection browse and the flag each one marks.
enum class SelectionKind : int {
    vraagprogramma = 1,   // selectvp
    afdruk = 2,           // afdruk (special print selection)
    verwyder = 3,         // verwyder (bulk removal)
    jeugd = 6,            // jeugd
    catbon = 7,           // catbon (number of catalogue vouchers)
    doorloop = 8,         // doorloop (number of pass cards)
    prininz = 9,          // prininz
    mailjn = 10,          // mailjn
};

// The selection browse over INZ in its current order (the caller has painted the frame with
// BEELDSCHERM). `rowRoutine`, when given, replaces the kind's own routine for Enter, J and N
// (the removal selection passes its own). Returns when the user leaves the search window
// with Esc; INZ keeps its order.
void VPcaaBrowse(App& app, SelectionKind kind, std::function<void(Browser&)> rowRoutine = {});
// The kind's own row routine on the current person: Enter turns the flag over, J and N set
// it, under a record lock; then one Down key for the browse.
void markSelectionRow(App& app, SelectionKind kind);

// The menu of orders in front of a selection browse (code, name, postcode, and with
// `clubOrder` the club-first order), each order running VPcaaBrowse of `kind`.
struct SelectionOrderScreens {
    std::string menuTitle;     // title of the order menu
    std::string browseTitle;   // title of the browse frame
    std::string subtitle = "Inzenders";
    std::string help;          // help line of every order item
    std::function<void(Browser&)> rowRoutine;  // empty: the kind's own
};
void selectionOrderMenu(App& app, SelectionKind kind, bool clubOrder, const SelectionOrderScreens& screens);
void selectionOrderMenu(App& app, const std::string& title, const std::string& help, SelectionKind kind,
                        bool clubOrder);
// Sets `field` of every live person to `value` under the table lock; false when not done
// (the user was told).
bool setWholeTable(App& app, const char* field, const std::string& value);
// A run that changes many records of INZ in one pass.
struct MarkRun {
    std::string title;           // the journal's name of the run
    std::string what;            // what was not stored, in a failure message ("De automatische selectie")
    std::string busy;            // centred on row 21 while it runs
    std::string work;            // the subject of the stop question; empty: no break-off
    OrderName order;             // the order of the pass (record order when not named)
    bool percent = true;         // the progress line "Verwerkt ...% van het bestand."
    // What one record gets: writes through the area (the run holds the file lock).
    std::function<Status(WorkArea&)> change;
};
enum class MarkRunEnd { done, stopped, notDone };
// Journal, lock of INZ, the pass, commit; told when not done or stopped (how far it came,
// what was kept). INZ in code order afterwards, on its first record after a whole run.
MarkRunEnd runMarks(App& app, const MarkRun& run);

// The table, other than INZ, in which a live record still refers to the exhibitor `code`:
// entries, fee records, sales, honour prizes, posted mutations and daybooks. 0 when none.
// Each table is opened for the scan when it is not open, and locked as a whole when
// `lockTables`, so that no reference can be added until `releaseReferenceLocks`.
struct ReferenceScan {
    int heldBy = 0;      // a table that refers to the code
    int blockedBy = 0;   // a table that could not be opened, locked or read for the code
    Status unread;       // why blockedBy could not be read (a damaged index); ok where it
                         // could not be opened or locked
    std::vector<int> opened;
    std::vector<int> locked;
};
ReferenceScan scanExhibitorReferences(App& app, const std::string& code, bool lockTables);
// The same over every record of those tables, deleted ones included: the first table in
// which any record names an exhibitor code (before the codes of every exhibitor change).
ReferenceScan scanExhibitorCodesInUse(App& app, bool lockTables);
void releaseReferenceLocks(App& app, ReferenceScan& scan);

// A menu item's action that first clears rows 2 to 21 and puts the cursor at row 2.
std::function<void()> onClearedScreen(App& app, std::function<void()> run);
// The list of a selection (1 schedule, 2 special, 3 removal) with six years of history.
void vpcae_f(App& app, int kind);

// What a list or an export asks of its persons. The letters are the answers of the list's form.
struct MemberSelection {
    std::string order = "N";       // N name, I member code, P postcode
    std::string letter = "A";      // A all, S/N special print selection yes/not yes,
                                   // V/G schedule selection yes/not yes, I exhibitors of this show
    std::string clubChoice = "A";  // A all clubs, E one club
    std::string club = "    ";     // the club's code as typed
    bool entriesCount = false;     // I also takes a person with entries in this show
    bool blankPrintFlag = false;   // S takes every person whose print flag is not "nee"

    // The order of INZ the walk uses.
    OrderName inzOrder() const;
    // The typed code as SPC keeps it (normalClubCode).
    std::string clubCode() const;
    bool oneClub() const { return clubChoice == "E"; }
    // Whether the person INZ stands on is taken.
    bool takes(const WorkArea& inz) const;
};

// A typed club code with its leading zeros as blanks, right-aligned in four: as SPC keeps it.
std::string normalClubCode(const std::string& typed);

// The club choice at `row`.
void addClubChoice(InputScreen& screen, MemberSelection& selection, int row, int answerCol, int promptWidth);
// The club's code at `row` (the form's last field), the name of the club at the row below it
// from column 50; read only with one club, it must not be empty and must be a club of SPC; F4
// and F6 on it pick a club by name or by code.
void addClubCode(App& app, InputScreen& screen, MemberSelection& selection, int row, int answerCol,
                 int promptWidth);
// Reads the form until it is confirmed (false after Esc). One club chosen with its code still
// empty is refused with "De vereniging is niet ingevuld." and the form shown again.
bool readListForm(App& app, InputScreen& screen, const MemberSelection& selection);

namespace editwindow {
// The layout of the record edit window for the current exhibitor.
std::optional<Layout> exhibitorWindow(App& app, int area);
}  // namespace editwindow

// The exhibitor with the code `code` (as stored) in the record edit window, INZ sought by code
// unless it stands on him; false when he is not found ("Inzender niet gevonden") or INZ cannot
// be read (both told). INZ is in its code order afterwards; the caller's selection stays.
bool editExhibitorInWindow(App& app, const std::string& code);

// The address label of the person INZ stands on: the code line (with `withCode`), the name in
// display order, the address, the postcode and the place in capitals with the country.
std::string memberAddressLabel(const WorkArea& inz, bool withCode);

// The youth rule: a member is of youth age while his age on 1 January of the year of `today`
// is below kYouthAge. The age counts whole years (completedYears), so one born on 1 January
// 2009 is 17 on 1 January 2026.
inline constexpr int kYouthAge = 17;
int ageOnFirstOfJanuary(const Date& born, const Date& today);
bool ofYouthAge(const Date& born, const Date& today);
// The date of birth the youth reset proposes: 1 January of the year of `today` less
// kYouthResetYears (01-01-2010 in 2026). Those born on or after it get the youth mark back.
inline constexpr int kYouthResetYears = 16;
Date firstYouthBirthDate(const Date& today);

}  // namespace zandor
