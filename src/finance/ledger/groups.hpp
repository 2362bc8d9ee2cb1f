#pragma once
// What the account group screens share: the form that enters or changes a group, the browser
// (also opened with F2 over the form), and the form of a group number.
#include <optional>
#include <string>

namespace zandor {

class App;

enum class GroupFormMode { enter, change };

// The group form: entering groups one after another, or changing the group RUB stands on.
// True when at least one group was saved.
bool GRBfbaEdit(App& app, GroupFormMode mode);
// The group browser; `lookUp`: opened over the entering form, where Enter opens no form.
void GRBfbbBrowse(App& app, bool lookUp);

// A typed group number in its stored form, three digits with leading zeros ("5" is "005");
// nothing when it is empty or holds anything but digits.
std::optional<std::string> storedGroupNumber(const std::string& typed);

}  // namespace zandor
