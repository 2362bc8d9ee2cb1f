#pragma once
// A field's value as screens and tables exchange it: text, number, date or logical.
#include <string>
#include <variant>

#include "platform/text/date.hpp"

namespace zandor {

using Value = std::variant<std::string, double, Date, bool>;

}  // namespace zandor
