#pragma once
// The text a field shows while it is being read, and what the editing keys do to it.
//
// The buffer has the template's layout: input positions and literals. Texts fill the input
// positions (with @R only those are stored; without @R the literals are part of the value);
// numbers are shown through the template and read back with Val once the literals and blanks
// are gone ("1 234.50" is 1234.5); amounts the same way, exactly (Money::parse); dates are
// edited as "dd-mm-yy" (a two-digit year is read around the year `pivotYear` given to
// assign), or as "dd-mm-yyyy" in a field that shows the century; logicals as J or N.
//
// Separators in numbers and amounts: "." and "," are the decimal point where the template has
// decimals. Where it has none the separator is kept in the buffer as typed and the value is
// refused when the field is left ("50.00" never becomes 5000).
//
// A full field: once a character filled the last place, further characters are refused
// (Full) until the cursor moves or a character is removed; the read then either has moved on
// already (SET CONFIRM off: the next character goes to the next field) or refuses the key.
// The last character is never overwritten by typing on.
#include <optional>
#include <string>

#include "platform/forms/field.hpp"

namespace zandor {

class EditBuffer {
public:
    enum class Kind { Text, Number, Date, Logical, Amount, Rate };
    enum class Result { Handled, PastEnd, Full, NotMine };

    explicit EditBuffer(const Field& field);

    Kind kind() const { return kind_; }
    const std::string& buffer() const { return buffer_; }
    int cursor() const { return cursor_; }
    bool changed() const { return changed_; }

    // An editing key: a character, Left, Right, Home, End, Backspace, Del, and Ctrl+Left and
    // Ctrl+Right (to the start of the word before or after; with no word after, the cursor
    // stays), Ctrl+T (the word from the cursor and the blanks after it deleted), Ctrl+Y
    // (cleared from the cursor to the end), Ctrl+U (the value the field had when the cursor
    // came in, back). PastEnd: a character was typed in the last place.
    Result key(int key, bool insertMode);
    // Whether the character `key` typed now would go into the field (the picture takes it at
    // the cursor and the field is not full).
    bool takes(int key) const;
    // Stores the buffer in the value; false (value untouched) when it holds no valid date,
    // number or amount; problem() then says what the field wants. A two-digit year is read
    // in the hundred years around `pivotYear` (today's year; 0: see CTOD).
    bool assign(Value& value, int pivotYear = 0);
    const std::string& problem() const { return problem_; }
    // Takes the value up again (after a handler changed it).
    void reload(const Value& value);
    // As when the cursor came in (after a refusal): the cursor at the start, and where the
    // first key cleared the field then, it clears it again. What the buffer holds stays.
    void restart();

    // The part of the buffer shown in `width` columns (scrolled to the cursor, password
    // characters as asterisks), and the cursor's column in it.
    std::string shown(int width, bool masked) const;
    int shownCursor(int width) const;

private:
    bool isInput(int i) const;
    int firstInput() const;
    int lastInput() const;
    int nextInput(int i) const;  // -1 when none
    int prevInput(int i) const;  // -1 when none
    void clearInputs();
    bool blankAt(int i) const { return buffer_[static_cast<std::size_t>(i)] == ' '; }
    int wordLeft() const;
    int wordRight() const;
    void deleteWordRight();
    void clearToEnd();
    std::optional<char> asTyped(char c) const;
    void put(char c, bool insertMode);
    void removeAt(int i);
    void decimalPoint();
    std::string stored() const;
    bool numeric() const { return kind_ == Kind::Number || kind_ == Kind::Amount || kind_ == Kind::Rate; }
    bool hasDecimals() const { return mask_.find('.') != std::string::npos; }
    // The digits, sign and point of a number buffer; false when it holds a separator that the
    // template has no place for.
    bool numberText(std::string& out) const;

    Kind kind_ = Kind::Text;
    bool century_ = false;
    Picture picture_;
    std::string mask_;
    std::string buffer_;
    std::string original_;  // a text value as it was, to keep a tail beyond the template
    Value initial_;         // the value when the cursor came in (Ctrl+U)
    bool initialClear_ = false;
    int cursor_ = 0;
    bool clearPending_ = false;
    bool changed_ = false;
    bool full_ = false;
    std::string problem_;
};

}  // namespace zandor
