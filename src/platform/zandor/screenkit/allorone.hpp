#pragma once
// The choice between all and one on a form, with the code of the one.
#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/field.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"

namespace zandor {

// The choice "(A)lle ... of (E)en ..." (proposal A) and the code of the one it names, which is
// read only after E:
//
//   AllOrOne who(screen, 10, 5, question, 55, 65);
//   Field& code = who.one(payouts::exhibitorField(app, screen, 12, 65, 13, 45),
//                         codePrompt, 55, "Naam van deze inzender", 35);
//   ...
//   list.exhibitor = who.chosen(numberForm(code.text(), 5));   // empty for all
class AllOrOne {
public:
    // The question at `row`, `col` as prompt() writes it, its field at `fieldCol`.
    AllOrOne(InputScreen& screen, int row, int col, std::string_view question, int width, int fieldCol);
    // The same with the answer kept in the caller's variable.
    AllOrOne(InputScreen& screen, int row, int col, std::string_view question, int width, int fieldCol,
             std::string* answer);

    Field& choice() const { return choice_; }
    // The code field of the one (made by the caller with its check), read only after E: its
    // prompt on its row, the prompt of the name its check shows on the row below, both at the
    // question's column.
    Field& one(Field& code, std::string_view prompt, int width, std::string_view namePrompt, int nameWidth) const;
    bool onlyOne() const { return choice_.text() == "E"; }
    // `code` after E, empty for all.
    std::string chosen(std::string code) const { return onlyOne() ? std::move(code) : std::string(); }

private:
    InputScreen& screen_;
    int col_;
    Field& choice_;
};

}  // namespace zandor
