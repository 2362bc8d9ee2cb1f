#pragma once
// The choice of the judge for the assignment screen, and the judge shown on its rows 2 to 4.
#include <optional>
#include <string>

#include "platform/forms/field.hpp"

namespace zandor {

class App;

// The check of a judge code field: the code, right-aligned, is that of a judge in KEURM (in
// its code order), which is left on him. Otherwise the field is refused with the reason: no
// such judge, no judges at all yet, or the table could not be read.
Check knownJudge(App& app);

// The window "Nieuwe-keurmeester": a judge code typed or picked (F4 by name, F6 by code),
// his name and address shown, and confirmed. The code proposed is that of the KEURM record
// KEURM stands on. Returns the confirmed code as stored (KEURM then stands on him), nothing
// after Esc or the close request. CAT is selected in its cage order afterwards.
std::optional<std::string> TTeaNewKeurm(App& app);

// Rows 2 to 4 of the assignment screen: the judge KEURM stands on with his address, and his
// qualification per animal group under the groups' short names.
void TTeaDisplay(App& app);

// Alt-K: a new judge in the record edit window. The selected work area, its order and the
// judge KEURM stands on stay as they were, and that judge is shown again (TTeaDisplay).
void TTeaToetsKeurm(App& app);

}  // namespace zandor
