/*
 * Keeps a field's current content in the caller's Value and, for a bound field, copies the
 * variable into it again on each value() call, so other methods go through value() to see outside
 * changes. validate() records the value that passed and takeEffect() the one whose effect ran;
 * needsCheck() and awaitsEffect() compare those records with the present value. The records sit in
 * state shared by copies of a field, so what a read on a copy finds out also holds for the form's
 * own field.
 */
#include "platform/forms/field.hpp"

#include <utility>

#include "platform/forms/edit_buffer.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

Field::Field(int row, int col, Value& value, std::string_view picture, Check check)
    : row_(row), col_(col), value_(&value), pictureText_(picture), picture_(Picture::parse(picture)),
      check_(std::move(check)) {}

Value& Field::value() {
    if (bound_) *value_ = std::visit([](const auto* variable) { return Value(*variable); }, *bound_);
    return *value_;
}

const Value& Field::value() const {
    // Const covers the pointer, not the Value it points to, so the refresh may write here too.
    if (bound_) *value_ = std::visit([](const auto* variable) { return Value(*variable); }, *bound_);
    return *value_;
}

void Field::set(Value v) {
    *value_ = std::move(v);
    if (!bound_) return;
    std::visit(
        [this](auto* variable) {
            using T = std::remove_pointer_t<decltype(variable)>;
            // A value of another kind than the variable leaves the variable alone, and the next
            // value() puts the variable's content back.
            if (const T* typed = std::get_if<T>(value_)) *variable = *typed;
        },
        *bound_);
}

void Field::bind(BoundValue variable) {
    // Passes *value_ rather than value(): with bound_ already set, value() would first overwrite
    // the field's value with the variable's old content.
    bound_ = variable;
    set(*value_);
}

void Field::leave() {
    if (!normal_) return;
    const std::string* s = std::get_if<std::string>(&value());
    if (s == nullptr) return;
    // Both answers must be taken before set() changes the value. When "5 " has passed and becomes
    // " 5", the record moves to " 5" as well; otherwise needsCheck() would turn true and the check
    // would run again.
    const bool passed = !needsCheck();
    const bool tookEffect = state_->tookEffect && *state_->tookEffect == value();
    set(normal_(*s));
    if (passed) state_->passed = value();
    if (tookEffect) state_->tookEffect = value();
}

Field& Field::setPicture(std::string_view picture) {
    // text() formats with the picture's text while widths come from the parsed form, so both
    // change together.
    pictureText_ = picture;
    picture_ = Picture::parse(picture);
    return *this;
}

std::string Field::text() const {
    // A text comes back as stored, without the picture; a date follows century_ instead of the
    // picture.
    if (const auto* s = std::get_if<std::string>(&value())) return *s;
    if (const auto* n = std::get_if<double>(&value())) return Transform(*n, pictureText_);
    if (const auto* d = std::get_if<Date>(&value())) return DTOC(*d, century_);
    if (const auto* m = std::get_if<Money>(&value())) return Transform(*m, pictureText_);
    if (const auto* r = std::get_if<Rate>(&value())) return Transform(*r, pictureText_);
    return std::get<bool>(value()) ? "J" : "N";
}

std::string Field::trimmed() const { return AllTrim(text()); }

Money Field::money() const {
    if (const auto* m = std::get_if<Money>(&value())) return *m;
    return Money{};
}

Rate Field::rate() const {
    if (const auto* r = std::get_if<Rate>(&value())) return *r;
    return Rate{};
}

double Field::number() const {
    if (const auto* n = std::get_if<double>(&value())) return *n;
    if (const auto* s = std::get_if<std::string>(&value())) return Val(*s);
    return 0;  // a money field is read with money()
}

Date Field::date() const {
    if (const auto* d = std::get_if<Date>(&value())) return *d;
    if (const auto* s = std::get_if<std::string>(&value())) return CTOD(*s);
    return Date{};
}

bool Field::refuse(std::string reason) {
    if (!state_->causeGiven) state_->refusal = std::move(reason);
    return false;
}

bool Field::refuseFor(std::string cause) {
    state_->refusal = std::move(cause);
    state_->causeGiven = true;
    return false;
}

void Field::refuseValue(std::string reason) {
    // refused() also asks needsCheck(), so the refusal shows only once the earlier pass is gone.
    state_->passed.reset();
    state_->refused = true;
    state_->refusal = std::move(reason);
}

namespace {
// The field whose check runs now (Field::checking). Checks may nest: a check that reads
// another screen's fields puts the outer one back when it ends.
Field* fieldChecking = nullptr;
}  // namespace

Field* Field::checking() { return fieldChecking; }

bool Field::validate() {
    state_->refusal.clear();
    state_->causeGiven = false;
    struct Checking {
        Field* outer;
        // The destructor restores the outer field on every way out, an exception from the test
        // included.
        ~Checking() { fieldChecking = outer; }
    } checking{std::exchange(fieldChecking, this)};
    state_->refused = check_.test && !check_.test(*this);
    if (state_->refused) {
        state_->passed.reset();
        return false;
    }
    // Read after the test, so a value the test itself changed is the one recorded as passed.
    state_->passed = value();
    return true;
}

bool Field::needsCheck() const { return !state_->passed || !(*state_->passed == value()); }

void Field::markChecked() {
    state_->passed = value();
    state_->tookEffect = value();
}

bool Field::awaitsEffect() const {
    return check_.effect && !(state_->tookEffect && *state_->tookEffect == value());
}

void Field::takeEffect() {
    if (!awaitsEffect()) return;
    check_.effect(*this);
    // Recorded after the effect ran: if the effect throws, the value still awaits it.
    state_->tookEffect = value();
}

void Field::forgetEffect() { state_->tookEffect.reset(); }

void Field::forgetChangedValue() {
    if (state_->passed && !(*state_->passed == value())) state_->passed.reset();
}

void Field::clearChecked() {
    // tookEffect stays, so checking the same value again does not bring its effect along a second
    // time.
    state_->passed.reset();
    state_->refused = false;
    state_->refusal.clear();
}

int Field::width() const { return static_cast<int>(EditBuffer(*this).buffer().size()); }

int Field::displayWidth() const {
    const int w = width();
    return picture_.scrollWidth > 0 && picture_.scrollWidth < w ? picture_.scrollWidth : w;
}

int Field::displayWidth(const Screen& screen) const {
    // With a last column of 79 and col_ 60, room is 20, so a field 30 wide shows 20. A field
    // starting beyond the edge gets no room and keeps its full width.
    const int room = screen.maxCol() + 1 - col_;
    const int w = displayWidth();
    return room > 0 && room < w ? room : w;
}

void Field::display(Screen& screen, Attr attr) const {
    const EditBuffer buffer(*this);
    // Underlined over its whole width, so that an empty field shows where it is even where its
    // colour has the background of the screen.
    attr.underline = true;
    screen.say(row_, col_, buffer.shown(displayWidth(screen), masked_), attr);
}

void Field::display(Screen& screen) const { display(screen, screen.colors().unselected); }

}  // namespace zandor
