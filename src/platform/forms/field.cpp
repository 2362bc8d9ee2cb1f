#include "platform/forms/field.hpp"

#include "platform/forms/edit_buffer.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

Field::Field(int row, int col, Value& value, std::string_view picture, Validator valid)
    : row_(row), col_(col), value_(&value), pictureText_(picture), picture_(Picture::parse(picture)),
      valid_(std::move(valid)) {}

std::string Field::text() const {
    if (const auto* s = std::get_if<std::string>(value_)) return *s;
    if (const auto* n = std::get_if<double>(value_)) return Transform(*n, pictureText_);
    if (const auto* d = std::get_if<Date>(value_)) return DTOC(*d);
    return std::get<bool>(*value_) ? "J" : "N";
}

double Field::number() const {
    if (const auto* n = std::get_if<double>(value_)) return *n;
    if (const auto* s = std::get_if<std::string>(value_)) return Val(*s);
    return 0;
}

Date Field::date() const {
    if (const auto* d = std::get_if<Date>(value_)) return *d;
    if (const auto* s = std::get_if<std::string>(value_)) return CTOD(*s);
    return Date{};
}

bool Field::validate() { return !valid_ || valid_(*this); }

int Field::width() const { return static_cast<int>(EditBuffer(*this).buffer().size()); }

int Field::displayWidth() const {
    const int w = width();
    return picture_.scrollWidth > 0 && picture_.scrollWidth < w ? picture_.scrollWidth : w;
}

void Field::display(Screen& screen, Attr attr) const {
    const EditBuffer buffer(*this);
    screen.say(row_, col_, buffer.shown(displayWidth(), masked_), attr);
}

void Field::display(Screen& screen) const { display(screen, screen.colors().unselected); }

}  // namespace zandor
