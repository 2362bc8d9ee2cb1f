#pragma once
// The form of the special operations on codes: prize codes typed as a number field and a
// letter field. The letter is reached only with F10 from its number, and Up skips it; F4 and
// F6 on a number pick a prize and fill both fields. A code is accepted only for a prize of the
// base file, whose name is shown beside it.
#include <string>

#include "honourprizes/basefile/numberletterpairs.hpp"
#include "platform/forms/form.hpp"

namespace zandor {

class App;

// Where a code stands: its number and letter, and where the name of its prize is shown (in
// lines of `nameWidth` characters). A code left empty passes when `emptyAllowed`.
struct CodePlace {
    int row = 0;
    int numberCol = 74;
    int letterCol = 79;
    int nameRow = 0;
    int nameCol = 49;
    int nameLines = 2;
    int nameWidth = 30;
    bool emptyAllowed = false;
};

// A prize code typed as its number and its letter.
struct PrizeCodeInput {
    Field* number = nullptr;
    Field* letter = nullptr;
};

class CodePairForm {
public:
    explicit CodePairForm(App& app);
    CodePairForm(const CodePairForm&) = delete;
    CodePairForm& operator=(const CodePairForm&) = delete;

    Form& form() { return form_; }
    // A code: its number at (row, 74), its letter at (row, 79), the name of its prize at
    // (nameRow, 49) and the row below.
    PrizeCodeInput addCode(int row, int nameRow);
    PrizeCodeInput addCode(const CodePlace& place);
    // The line of keys at row 24 while the form is read.
    std::string keysLine = "F10=A-nummer ereprijs";
    // The code as stored (number right-justified, leading zeros made blanks, then the letter).
    static std::string code(const PrizeCodeInput& input);
    // Shows the values and reads every field, beginning at field `start` (0: the first);
    // false after Esc or the close request.
    bool read(int start = 0);

private:
    bool EPafaGoodNr(const std::string& code, const CodePlace& place);

    App& app_;
    Form form_;
    NumberLetterPairs pairs_{form_};
};

}  // namespace zandor
