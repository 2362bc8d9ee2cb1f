#pragma once
// The browses of the sales table: the sold and paid-out numbers (Enter opens the registration
// form of the row in change mode) and the numbers still for sale or all of them (read only).
// They share the search window, the narrow list of screen type 2 and its detail pane.
#include <functional>
#include <string>
#include <vector>

#include "platform/tables/tables.hpp"
#include "sales/sales.hpp"

namespace zandor {

class App;
class Browser;
class Form;

// The pieces of a browse line, read from the current sales record and its related records.
struct SaleRow {
    App& app;
    const WorkArea& vrk;

    std::string related(int area, const char* field) const;
    std::string cage() const;                   // `kooi` left-justified
    std::string breed(int width) const;         // RASNAAM, padded or cut
    std::string colour(int width) const;
    std::string classShort() const;             // `klaskort` as stored
    std::string exhibitor(int width) const;     // the first characters of the name
    bool forSale() const;                       // CAT `koop`
    std::string gross() const;                  // the buyer's price, ESTR 8 wide
    std::string sold() const;                   // "Ja" or " -"
    std::string date(const char* field) const;  // dd-mm-yy, or 8 blanks
    std::string coupled(const char* separator) const;
};

// "Lijst van nu nog te koop": the document of the numbers not sold yet (salelist.cpp).
void TThvtb(App& app);

// TThvtaZoekInSamen (F9 of the browses): asks a cage ("45", "45A") and puts VRK, in its order
// and view, on the record whose cages sold together hold it; VRK stays where it was when none
// does. Found through the entry in that cage (CAT in cage order) and the key of its sale, so
// that no record is read one by one. False after Esc, nothing moved.
bool TThvtaZoekInSamen(App& app);

// Shared by the browses (salebrowse_common.cpp).
// The search window of the browses (rows 11 to 14, columns 22 to 58, "Zoeken" on its frame,
// `hint` on its last row) around the read of `form`; false after Esc.
bool readInSearchWindow(App& app, Form& form, const char* hint);
// TThvcbZoekGet: the search window over VRK's order by exhibitor code or by cage number,
// seeded from the current record. False after Esc (VRK unchanged); otherwise VRK is on the
// first record with the typed key, or one record back from where the failed seek left it.
bool TThvcbZoekGet(App& app);
// One column set of screen type 1: its heading and its line (padded to 80 characters).
struct SaleLayout {
    std::string heading;
    std::string (*line)(const SaleRow&);
};
// What a browse of the sales table adds to the shared set-up.
struct SaleBrowseSetup {
    std::vector<const SaleLayout*> layouts;  // the column sets of screen type 1, in order
    int firstSet;                            // the set shown first
    const char* keys;                        // in the hint, between the search and F10
    std::function<void(Browser&)> enter;     // Enter (empty: none)
    std::function<void(Browser&)> insert;    // F9 (empty: none)
    std::function<void(Browser&)> jaNee;     // J and N (empty: none)
    // Before every row of screen type 2 (empty: nothing); the row stays 39 characters.
    std::function<std::string(const WorkArea&)> rowMark;
    std::string footHint;                    // row 24 (empty: left as it is)
};
// The browse loop over VRK in its current order and view: the search window, screen type 1
// with the column sets, screen type 2 with the narrow list and the detail pane; afterwards
// VRK has that order again.
void runSaleBrowse(App& app, const SaleBrowseSetup& setup);
// TThvcbScreen2: the detail pane of the current sales record (screen type 2) and the
// deletion mark at the foot of the screen.
void TThvcbScreen2(App& app, Browser& browser);
}  // namespace zandor
