#pragma once
// An input field (a GET): a place on the screen, the value it edits in place, its picture and
// its validation. The value is bound by reference: the field edits the caller's Value, which
// must outlive the read.
//
// Values are texts, numbers, dates or logicals; a one-letter J/N answer is the text "J" or "N"
// with the picture "!". Pictures: the functions @K (the first key that is not a cursor key
// clears the field), @! (capitals), @R (template literals shown, not stored), @D (date),
// @S<n> (scrolls in n columns), @A (letters only), then a template of X 9 # A ! N and
// literals, whose length is the field's width.
#include <functional>
#include <string>
#include <string_view>

#include "platform/console/screen.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/value.hpp"

namespace zandor {

class Field;

// Runs when the field is left with Enter or another exit key (not with Esc); true lets the
// cursor leave. It sees the typed value already stored in the field's value.
using Validator = std::function<bool(Field&)>;

// The always-true validation of the forms: retdummy(.t.).
inline bool retdummy(bool x = true) { return x; }

class Field {
public:
    Field(int row, int col, Value& value, std::string_view picture, Validator valid = {});

    int row() const { return row_; }
    int col() const { return col_; }
    // Forms that read line by line put the field on the current line.
    void setPosition(int row, int col) { row_ = row; col_ = col; }
    Value& value() { return *value_; }
    const Value& value() const { return *value_; }
    const Picture& picture() const { return picture_; }
    const std::string& pictureText() const { return pictureText_; }

    // The value read as a text (a number as its picture shows it), number or date (a text
    // field's number is Val of its text).
    std::string text() const;
    double number() const;
    Date date() const;

    // Password fields show one asterisk per typed character.
    Field& masked(bool on = true) { masked_ = on; return *this; }
    bool isMasked() const { return masked_; }
    // The name the field is known by ("aInputGet"); informational.
    Field& name(std::string n) { name_ = std::move(n); return *this; }
    const std::string& name() const { return name_; }
    Field& validator(Validator v) { valid_ = std::move(v); return *this; }

    // Runs the validation (true when there is none).
    bool validate();
    // Characters the field takes on screen (the @S width where the picture scrolls).
    int displayWidth() const;
    // Characters of the edit buffer (the template's length, or the value's own width).
    int width() const;
    // Paints the value through the picture.
    void display(Screen& screen, Attr attr) const;
    void display(Screen& screen) const;  // in the unselected colour

private:
    int row_;
    int col_;
    Value* value_;
    std::string pictureText_;
    Picture picture_;
    Validator valid_;
    bool masked_ = false;
    std::string name_ = "aInputGet";
};

}  // namespace zandor
