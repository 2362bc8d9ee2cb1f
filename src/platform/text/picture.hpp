#pragma once
// Pictures of input fields and output ("@K! XXXXX", "@R 9999 9999", "99 999.99", "@D").
// A picture is optional functions after "@" up to the first blank, then a template whose
// length is the field's width.
#include <string>
#include <string_view>

#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

struct Picture {
    // Functions
    bool clearOnFirstKey = false;  // @K: the first key that is not a cursor key clears the field
    bool upper = false;            // @!: every letter in capitals
    bool literalsNotStored = false;// @R: template literals are shown, not stored
    bool date = false;             // @D
    bool blankWhenZero = false;    // @Z
    bool lettersOnly = false;      // @A
    int scrollWidth = 0;           // @S<n>: the field scrolls in n columns (0 = no scrolling)
    // Template: X any, 9 digit, # digit/sign/blank, A letter, ! any in capitals, N letter or
    // digit (small x, a and n act as their capitals); every other character is a literal.
    std::string mask;

    static Picture parse(std::string_view picture);
    bool hasMask() const { return !mask.empty(); }
    // Is position i (0-based) of the mask a place for a character (not a literal)?
    bool isInputPosition(std::size_t i) const;
    // Does character c fit the mask character m? (Capitals for "!" are made by the caller.)
    static bool accepts(char m, char c);
};

// TRANSFORM: a value shown through a picture.
// Text: each template place takes the next character, whatever it is ("!" and @! make it a
// capital); a literal is shown, and without @R it stands in the place of the character there.
// A picture without template gives the text (in capitals with @!). @K and @S change nothing.
std::string Transform(std::string_view text, std::string_view picture);
// Number: right-aligned in the template's digit places, rounded half away from zero to the
// places after its ".", a "-" just before the first digit; literals between digits stay, a
// blank or comma before the number is a blank. A number too wide gives asterisks over the
// whole width; @Z gives blanks for zero. Without template: Str(number).
std::string Transform(double number, std::string_view picture);
// An amount the same way, exactly from its cents (a template with fewer than two decimals
// rounds half away from zero).
std::string Transform(Money amount, std::string_view picture);
std::string Transform(Rate rate, std::string_view picture);
// Date: DTOC with @D or without template; another template is applied to the DTOC text.
std::string Transform(const Date& date, std::string_view picture, bool century = false);

}  // namespace zandor
