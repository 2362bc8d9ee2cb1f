#pragma once
// The browses of the sales table: the sold and paid-out numbers (Enter opens the registration
// form of the row in change mode) and the numbers still for sale or all of them (read only).
// They share the search window, the narrow list of screen type 2 and its detail pane.
#include <string>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;
class Browser;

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

// "Bladeren verkochte nummers" (`sold` true) and "Bladeren per kas uitbetaalde nummers".
void TThcbBrowse(App& app, bool sold);
// "Op dit moment nog te koop": the browse of the sales records and the list still for sale.
void TThvt(App& app);
// "Lijst van nu nog te koop": the document of the numbers not sold yet (salelist.cpp).
void TThvtb(App& app);

// TThvtaZoekInSamen (F9 of the browses): asks a cage ("45", "45A") and puts VRK, in its order
// and view, on the record whose cages sold together hold it; VRK stays where it was when none
// does. Found through the entry in that cage (CAT in cage order) and the key of its sale, so
// that no record is read one by one. False after Esc, nothing moved.
bool TThvtaZoekInSamen(App& app);

// Shared by the browses (salebrowse_common.cpp).
// TThvcbZoekGet: the search window over VRK's order 1 (exhibitor code) or 3 (cage number),
// seeded from the current record. False after Esc (VRK unchanged); otherwise VRK is on the
// first record with the typed key, or one record back from where the failed seek left it.
bool TThvcbZoekGet(App& app);
// The frame of screen type 2 and the user's screen type.
void frameSaleBrowser(App& app, Browser& browser);
// The one column of screen type 2 in VRK's order `order`.
void saleListColumn(App& app, Browser& browser, int order);
// TThvcbScreen2: the detail pane of the current sales record (screen type 2) and the
// deletion mark at the foot of the screen.
void TThvcbScreen2(App& app, Browser& browser);
// The hint line of the browses, with `keys` between the search and the screen type.
void saleBrowseHint(App& app, const Browser& browser, const char* keys);

}  // namespace zandor
