#pragma once
// The sales of the show: the relations every sales screen and list needs, the screens the
// sales menus lead to, and the browse kit of the sales table (salebrowse.hpp). The sales
// records that the entries and the cage numbering keep in step are the show's tables'
// (show/tables/salerecord.hpp, salecoupling.hpp).
#include <string>

#include "sales/salebrowse.hpp"

namespace zandor {

class App;
class RtfRun;

// The show's tables of the sales, opened shared (the entry tables without the entry
// numbering, so that several cash desks work at once), CAT selected. On failure the user is
// told which table could not be opened, and false; the caller closes all tables.
bool openSalesTables(App& app);

// The relations of the sales screens. With 1: the sales record (VRK) leads to its
// entry (CAT in cage order, on `kooi`) and its exhibitor, and the entry to its show group,
// breed, variety, colour and class. With 2: the entry (CAT) leads to its show group,
// exhibitor, breed, variety, colour and class. Any other value changes nothing. Failures
// are told, naming the table.
void TThRelatie(App& app, int p1 = 1);

// The close of every list run of the sales (TThdClose): the document closed (an incomplete
// one is told), VRK without filter, its three index files as its orders again (a
// temporary order of the run goes, and its file `tempIndex` when one is given), the first in
// use, the locks released. Failures are told, naming the table.
void TThdClose(App& app, RtfRun& run, const std::string& tempIndex = {});

// The screens of the sales menus.
// "Bladeren verkochte nummers" (`sold` true) and "Bladeren per kas uitbetaalde nummers".
void TThcbBrowse(App& app, bool sold);
// "Op dit moment nog te koop": the browse of the sales records and the list still for sale.
void TThvt(App& app);
void TThvca(App& app);  // "Registreren verkochte nummers"
void TThvcc(App& app);  // "Registreren per kas uitbetaalde nummers"
void TThvce(App& app);  // "Uitbetaling EN verkocht in een keer registreren"

}  // namespace zandor
