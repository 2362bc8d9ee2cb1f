#pragma once
// The questions of a browse's search window, each a label and its field on one row.
#include <string_view>

#include "platform/forms/field.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

class Form;

// A question of a browse's search window at `row`: its label padded to 25 columns with `fill`
// (dots, or blanks) and a colon, and its field at column 28.
Field& searchQuestion(App& app, Form& form, int row, std::string_view label, Value value, std::string_view picture,
                      Check check = {}, char fill = '.');

}  // namespace zandor
