#pragma once
// The walk of the crate-label run and its export: the entries in the chosen order under the
// chosen selection, exhibitor by exhibitor, and what a run leaves to undo.
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/field.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

class App;
class WorkArea;

struct LabelSelection {
    std::string showGroup;  // right-aligned code; blank: every show group
    GroupList groups;       // the animal groups
    char order = 'I';       // 'N' name, 'I' exhibitor code, 'P' postcode
    std::string oneExhibitor;  // right-aligned code; empty: every exhibitor
    bool withoutMailOnly = false;
    bool transportOnly = false;
};

// While it lives the entries stand in the chosen order under the selection, and the countries
// are open for the language of every exhibitor; afterwards the filter is gone, the entries'
// own orders are back with the first in control (the temporary order and its file gone), the
// countries closed again when the walk opened them, and every lock is released.
class LabelWalk {
public:
    LabelWalk(App& app, WorkArea& cat) : app_(app), cat_(cat) {}
    ~LabelWalk();
    LabelWalk(const LabelWalk&) = delete;
    LabelWalk& operator=(const LabelWalk&) = delete;
    // Sets order and filter and goes to the first selected entry; false after a read error
    // (told).
    bool begin(const LabelSelection& selection);

private:
    App& app_;
    WorkArea& cat_;
    std::optional<CountriesForLanguages> countries_;
};

// The shared parts of the two forms.
std::string labelShowGroupCode(const std::string& typed);  // "05" and "5" -> " 5"
// Empty, or a show group that exists (its name shown at `row`, column 42).
Check showGroupCheck(App& app, int row);
// A list of whole animal-group codes; `emptyAllowed` for the list of groups without names.
Check labelGroupsCheck(bool emptyAllowed);
// The first voucher number: 1 or higher.
Check firstVoucherCheck();

}  // namespace zandor
