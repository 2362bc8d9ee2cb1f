#pragma once
// A number and its letter read as two fields of a form: a prize code (the number and its
// A-number letter) or a cage (the cage number and the letter of a late entry).
//
//  - Enter, Tab and Down leave the number past its letter: the letter is reached only with
//    F10 from its number;
//  - Up, and Shift+Tab, from a later field land on the number, never on the letter;
//  - moving forward from the last pair of the field loop ends the loop.
//
//   NumberLetterPairs pairs(form);       // the form's fields 1, 2 (prize) and 3, 4 (cage)
//   pairs.add(1);
//   pairs.add(3);
//   ... pairKey(number.text(), letter.text()) is what the checks seek ...
//
// The pairs set the form's fieldLeft hook; a form with a hook of its own calls steer() first.
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

class Field;
class Form;

class NumberLetterPairs {
public:
    explicit NumberLetterPairs(Form& form);
    NumberLetterPairs(const NumberLetterPairs&) = delete;
    NumberLetterPairs& operator=(const NumberLetterPairs&) = delete;

    // Fields `numberField` and `numberField + 1` are a pair; F10 on the number goes to the
    // letter.
    void add(int numberField);
    bool isLetter(int field) const;
    // After the read of the field `left`: where the field loop goes next.
    void steer(const Field& left);

private:
    Form& form_;
    std::vector<int> numbers_;
    bool toLetter_ = false;  // F10 asked for the letter of the number being read
};

// The key a pair stands for in the tables: the number's digits right-justified in five
// places, then the letter in capitals (a blank when there is none). "12" and "A" give
// "   12A".
std::string pairKey(std::string_view number, std::string_view letter);

}  // namespace zandor
