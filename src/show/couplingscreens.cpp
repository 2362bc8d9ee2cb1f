// The sale-coupling screens of the entry screen (Alt+V): making a coupling (VerkoopInvoer) and
// changing, removing and replacing its members (VerkoopWijzig). Nothing is written to a table
// here: the coupling waits in the entry screen until the entry is saved.
#include "show/entryscreen.hpp"

namespace zandor {

void EntryScreen::makeCoupling() {}
void EntryScreen::changeCoupling() {}

}  // namespace zandor
