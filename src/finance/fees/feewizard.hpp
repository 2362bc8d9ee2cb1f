#pragma once
// The screens on which the user reviews the fee calculation's settings.
#include "finance/fees/feecalc.hpp"

namespace zandor {

class App;

// Shows the eight screens on `s` (filled from the financial settings); true when the last is
// confirmed twice, with `s` as typed; false when the user left with Esc (nothing calculated).
// KLAS must be open in its code order.
bool askFeeCalcSettings(App& app, FeeCalcSettings& s);

}  // namespace zandor
