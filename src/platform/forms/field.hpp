#pragma once
// An input field (a GET): a place on the screen, the value it edits in place, its picture and
// its validation. The value is bound by reference: the field edits the caller's Value, which
// must outlive the read. A field may instead be bound to a variable of the caller's own type
// (a member of a record the screen keeps: `&row.breed`): the field edits that variable, which
// is the value's one place; value() reads it, set() and the read write it.
//
// Normalising belongs to the field: its picture, and what a text field keeps when it is left
// (normalise(): "5 " becomes " 5"); a value that passed its check still counts as passed in
// its normal form.
//
// Values are texts, numbers, dates, logicals, amounts of money (Money) or rates (Rate), the
// last two edited exactly (no amount or rate passes through a double); a one-letter J/N answer is the text "J" or "N" with the
// picture "!".
//
// The check: a field's check runs whenever the field is left with an exit key (Enter, Tab,
// Down, Up, Shift+Tab, PgDn, PgUp, typing past its end) and its value has not passed the
// check yet, so a look-up (a code that loads its record) runs whenever the code changed.
// A check that shows something beside its field (a code's name or text) runs each time its
// field is left, also on the value that passed last (kept from the line before, or as loaded);
// see Check::onEveryLeave. What a value sets in other fields (an account its VAT code) it
// brings along once, when the value takes effect (Check::bringsAlong): a field passed
// unchanged changes nothing the clerk typed since.
// A refused value is never silent: the check may say why (refuse("...")), otherwise the
// status line shows what the field accepts. Pictures: the functions @K (the first key that is not a cursor key
// clears the field), @! (capitals), @R (template literals shown, not stored), @D (date),
// @S<n> (scrolls in n columns), @A (letters only), then a template of X 9 # A ! N and
// literals, whose length is the field's width.
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/console/screen.hpp"
#include "platform/tables/status.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/value.hpp"

namespace zandor {

class Field;

// A variable of the caller that a field edits: one of the kinds of Value.
using BoundValue = std::variant<std::string*, double*, Date*, bool*, Money*, Rate*>;
template <class T>
concept Bindable = requires(T* p) { BoundValue(p); } && requires(Value v) { std::get<T>(v); };

// The test of a check: true lets the cursor leave. It sees the typed value already stored in
// the field's value.
using Validator = std::function<bool(Field&)>;

// A check: its test and what the field accepts, in the words the status line shows when the
// test refuses a value ("A, B of C", "1 - 99").
struct Check {
    Check() = default;
    template <class Test>
        requires std::invocable<Test&, Field&>
    Check(Test test, std::string accepts = {})  // NOLINT: a bare test is a check
        : test(std::move(test)), accepts(std::move(accepts)) {}
    // A check that shows something beside its field (a code's name or text) runs each time its
    // field is left, also when the value is the one that passed last: a code kept from the line
    // before or loaded with its record shows its name. The checks before the screen is done
    // run it only on a value that has not passed. It sets no other field: that is what a value
    // brings along (bringsAlong).
    Check& onEveryLeave() {
        everyLeave = true;
        return *this;
    }
    // What a value sets in other fields of the record (an account its VAT code, an exhibitor
    // his consent and debit data): it runs after the test passed, when the value takes effect.
    // A value takes effect the first time its field is left with it in a record (also a value
    // kept from the record before, see Form::beginRecord), and again only when the field is
    // left with another value: a field passed unchanged sets nothing, so that what the clerk
    // typed since into the fields it sets (a VAT code changed by hand) stays; another account
    // typed brings its own code along. The checks before the screen is done let a value that
    // has not yet taken effect take it there.
    Check& bringsAlong(std::function<void(Field&)> sets) {
        effect = std::move(sets);
        return *this;
    }
    Validator test;
    std::string accepts;
    bool everyLeave = false;
    std::function<void(Field&)> effect;
};

// The always-true validation of the forms: retdummy(.t.).
inline bool retdummy(bool x = true) { return x; }

class Field {
public:
    Field(int row, int col, Value& value, std::string_view picture, Check check = {});

    int row() const { return row_; }
    int col() const { return col_; }
    // Forms that read line by line put the field on the current line.
    void setPosition(int row, int col) { row_ = row; col_ = col; }
    // The value (of a bound field: as its variable holds it now). A bound field is changed
    // through its variable or set(); what is written into value() itself is not kept.
    Value& value();
    const Value& value() const;
    // Changes the value (and a bound field's variable).
    void set(Value value);
    // Binds the field to the caller's variable, which takes the field's value as it stands.
    void bind(BoundValue variable);
    bool isBound() const { return bound_.has_value(); }
    const Picture& picture() const { return picture_; }
    const std::string& pictureText() const { return pictureText_; }
    // Forms whose field widths follow the record read set the picture before each read.
    Field& setPicture(std::string_view picture);

    // The value read as a text (a number as its picture shows it), number or date (a text
    // field's number is Val of its text); trimmed(): the text without surrounding blanks.
    std::string text() const;
    std::string trimmed() const;
    double number() const;
    Date date() const;
    Money money() const;  // a money field's amount (zero for other fields)
    Rate rate() const;    // a rate field's rate (zero for other fields)

    // A date field that shows and takes its year with four digits (the century display on
    // while it is painted and read); otherwise dd-mm-yy.
    Field& century(bool on = true) { century_ = on; return *this; }
    bool showsCentury() const { return century_; }
    // Password fields show one asterisk per typed character.
    Field& masked(bool on = true) { masked_ = on; return *this; }
    bool isMasked() const { return masked_; }
    // The name the field is known by ("aInputGet"); informational.
    Field& name(std::string n) { name_ = std::move(n); return *this; }
    const std::string& name() const { return name_; }
    Field& validator(Check check) { check_ = std::move(check); return *this; }
    // What a text field keeps when it is left with any key but Esc: `normal` of what it holds
    // (leading zeros as blanks, a code right-aligned, ...).
    Field& normalise(std::function<std::string(const std::string&)> normal) { normal_ = std::move(normal); return *this; }
    // Puts the value in its normal form (the read calls it as the field is left).
    void leave();
    const std::string& accepts() const { return check_.accepts; }
    // For a test: refuses the value with a reason of its own (shown on the status line in
    // place of what the field accepts). Returns false, so a test can `return f.refuse(...)`.
    bool refuse(std::string reason);
    // A status's message is the error log's line, with paths: no field shows it.
    bool refuse(const LogLine& reason) = delete;
    // Refuses the value as it stands for a reason found outside the field's own check (a test
    // of several fields together, run when the screen is done): the value counts as not
    // checked, and the next read of the field shows the reason on the status line.
    void refuseValue(std::string reason);
    void refuseValue(const LogLine& reason) = delete;
    // The field whose check runs now (validate), for a look-up the check calls that knows no
    // field (a code sought in a table that cannot be read there): its refuseFor() says why the
    // value is refused. Null outside a check.
    static Field* checking();
    // refuse() with a reason that stands for the rest of this run of the check: what the check
    // itself says of the value after it (a code the table lacks) does not replace it, as the
    // cause found below the check (the table cannot be read there) is the truer one.
    bool refuseFor(std::string cause);
    // The reason the last run of the check gave (empty: none, show accepts()).
    const std::string& refusal() const { return state_->refusal; }
    // The last run of the check refused the value that the field still holds.
    bool refused() const { return state_->refused && needsCheck(); }

    // Runs the check (true when there is none); a value that passes counts as checked.
    bool validate();
    // The value has not passed the check as it stands (it changed since, or never passed).
    bool needsCheck() const;
    // The check runs as the field is left: the value has not passed it, it has not taken
    // effect (Check::bringsAlong), or it is a check that runs on every leave
    // (Check::onEveryLeave).
    bool needsCheckOnLeave() const { return check_.everyLeave || needsCheck() || awaitsEffect(); }
    // Makes the field's check one that runs on every leave.
    Field& checkOnEveryLeave() {
        check_.everyLeave = true;
        return *this;
    }
    // Gives the field's check what its value brings along into other fields (Check::bringsAlong).
    Field& bringsAlong(std::function<void(Field&)> sets) {
        check_.bringsAlong(std::move(sets));
        return *this;
    }
    // The value brings something along and has not taken effect in this record: the field was
    // not left with it since the record began, nor did it take effect with it since.
    bool awaitsEffect() const;
    // After the check passed: a value that awaits effect brings along what it sets, and has
    // taken effect. The read calls it as the field is left.
    void takeEffect();
    // Every value awaits effect again: a new record begins (Form::beginRecord).
    void forgetEffect();
    // The value as it stands counts as checked, and as having taken effect (a record just
    // loaded from its table: its values are the record's own and bring nothing along).
    void markChecked();
    // The value counts as not checked, whatever it holds: its check runs when the field is
    // left and before the screen is done (a code that must be looked up again).
    void clearChecked();
    // A value that is no longer the one that passed (the screen changed it since) loses its
    // pass: typing the value that passed before runs the check again. The read calls it as
    // it enters the field.
    void forgetChangedValue();

    // A field that is read only while `condition` holds; otherwise it is shown but the cursor
    // passes it by, and its check does not hold up the screen.
    Field& readOnlyWhen(std::function<bool()> condition) { readWhen_ = std::move(condition); return *this; }
    // A field that is shown and never read.
    Field& shownOnly() { return readOnlyWhen([] { return false; }); }
    bool isRead() const { return !readWhen_ || readWhen_(); }
    // Characters the field takes on screen (the @S width where the picture scrolls).
    int displayWidth() const;
    // The same on `screen`: a field wider than the room left up to the right edge scrolls in
    // that room (a long folder name never runs past column 80).
    int displayWidth(const Screen& screen) const;
    // Characters of the edit buffer (the template's length, or the value's own width).
    int width() const;
    // Paints the value through the picture, underlined over the field's width (an empty
    // field shows where it is).
    void display(Screen& screen, Attr attr) const;
    void display(Screen& screen) const;  // in the unselected colour

private:
    int row_;
    int col_;
    Value* value_;
    std::optional<BoundValue> bound_;
    std::function<std::string(const std::string&)> normal_;
    std::string pictureText_;
    Picture picture_;
    Check check_;
    // Shared by the copies of a field (the read works on a copy).
    struct CheckState {
        std::optional<Value> passed;
        std::optional<Value> tookEffect;  // the value with which it last took effect
        std::string refusal;
        bool refused = false;
        bool causeGiven = false;  // refuseFor in this run of the check
    };
    std::shared_ptr<CheckState> state_ = std::make_shared<CheckState>();
    std::function<bool()> readWhen_;
    bool masked_ = false;
    bool century_ = false;
    std::string name_ = "aInputGet";
};

}  // namespace zandor
