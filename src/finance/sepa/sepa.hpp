#pragma once
// The SEPA direct-debit file: the menu "Incasso aanmaken" with the collection file of each debit
// kind, its batch report, the overviews of the file and the list of items not collected, and the
// letter that announces a collection.
#include <string_view>

namespace zandor {

class App;

void GRBaci(App& app);  // the menu "Incasso aanmaken"
// The letter announcing the collection, with the breakdown of the claim, one per debtor:
// `moment` "voor" takes the selected items (before the file is made), "na" the items in a file.
void GRBacidb(App& app, std::string_view moment);

}  // namespace zandor
