#pragma once
// What the balance reports share among themselves: the items of the menu and the year labels.
#include <string>

#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

class App;

void GRBea(App& app);  // "Bladeren saldibalans"
void GRBeb(App& app);  // "Afdrukken saldibalans"
void GRBed(App& app);  // "Invoeren en wijzigen van budgetten en bedragen"
void GRBee(App& app);  // "Export saldibalans naar Excel"

namespace balance {

// The book year (the show year) as stored for offset 0; otherwise its value plus `offset`,
// four characters wide, right-aligned.
std::string bookYear(const App& app, int offset);

}  // namespace balance
}  // namespace zandor
