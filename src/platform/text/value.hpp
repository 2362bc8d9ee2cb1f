#pragma once
// A field's value as screens and tables exchange it: text, number, date, logical or an
// amount of money (exact cents, never a double) or a rate (an exact fraction: percentages).
#include <string>
#include <variant>

#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

using Value = std::variant<std::string, double, Date, bool, Money, Rate>;

}  // namespace zandor
