// Number-and-letter pairs of a form (NumberLetterPairs) and the key they stand for (pairKey).
#include "honourprizes/basefile/numberletterpairs.hpp"

#include <algorithm>
#include <cctype>

#include "honourprizes/basefile/basefile.hpp"
#include "platform/forms/form.hpp"

namespace zandor {

NumberLetterPairs::NumberLetterPairs(Form& form) : form_(form) {
    form_.fieldLeft = [this](Field& left) { steer(left); };
}

void NumberLetterPairs::add(int numberField) {
    numbers_.push_back(numberField);
    form_.bindWindowKey(Key::F10, [this] {
        toLetter_ = true;
        return Next::stay();
    }, numberField);
}

bool NumberLetterPairs::isLetter(int field) const {
    return std::find(numbers_.begin(), numbers_.end(), field - 1) != numbers_.end();
}

void NumberLetterPairs::steer(const Field& leftField) {
    const int left = form_.numberOf(leftField);
    if (toLetter_) {
        toLetter_ = false;
        form_.continueAt(left + 1);
        return;
    }
    const int n = form_.current();
    if (n >= Form::Ended) return;  // PgDn: the form is done
    if (!form_.readsAgain()) {  // left forward: the loop goes on past the letter
        if (!isLetter(left) && isLetter(left + 1)) form_.continueAt(left + 2);
        return;
    }
    if (!isLetter(n)) return;
    if (n < left) {  // Up onto a letter: its number
        form_.continueAt(n - 1);
    } else {  // Down past the letter; past the last letter of the loop the loop ends as after Enter
        form_.continueAt(n + 1);
    }
}

std::string pairKey(std::string_view number, std::string_view letter) {
    std::string digits;
    for (char c : number) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return prizeCode(digits, letter);
}

}  // namespace zandor
