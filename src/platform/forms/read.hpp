#pragma once
// The read: ZDREAD edits the fields of a getList until one is left.
//
// Keys while a field is read:
//  - a key with a SETKEY binding runs its handler (what was typed is stored in the value
//    first, so the handler sees it); a handler that calls READKILL ends the read, otherwise
//    the field takes up the value again (a pick list may have put a code in it);
//  - Enter, Tab and (where unbound) Down go to the next field, Up and Shift+Tab to the
//    previous one, each after the field's validation passed; Enter on the last field, PgDn
//    and PgUp end the read after the validation passed; Up on the first and Down on the last
//    field stay where they are;
//  - Esc ends the read at once: no validation, the field's value is left as it was; so does
//    Ctrl+Q (17), the close request of the window or a lost terminal;
//  - typing past the end of the field leaves it like Enter when SET CONFIRM is off;
//  - Left, Right, Home, End move, Backspace and Del delete, Ins switches insert mode.
// The value holds what was typed when the read ends (Esc excepted) and the getList is empty
// afterwards. LASTKEY tells how the read ended.
#include <vector>

#include "platform/console/console.hpp"
#include "platform/forms/field.hpp"

namespace zandor {

class GetList {
public:
    void add(const Field& field) { fields_.push_back(field); }
    void clear() { fields_.clear(); }
    bool empty() const { return fields_.empty(); }
    std::size_t size() const { return fields_.size(); }
    Field& operator[](std::size_t i) { return fields_[i]; }
    std::vector<Field>& fields() { return fields_; }

    // READKILL(true): the running read ends after the handler returns.
    void kill(bool on = true) { killed_ = on; }
    bool killed() const { return killed_; }

private:
    std::vector<Field> fields_;
    bool killed_ = false;
};

// Reads the fields of the list; returns LASTKEY. The logical argument of the program's calls
// is accepted and has no effect (one-letter reads that end on typing switch SET CONFIRM off
// themselves).
int ZDREAD(Console& con, GetList& getList, bool flag = false);

// READKILL(true) from a key handler: ends the read that is running on this list.
inline void READKILL(GetList& getList, bool on = true) { getList.kill(on); }

}  // namespace zandor
