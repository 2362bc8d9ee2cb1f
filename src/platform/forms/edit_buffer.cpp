/*
 * Edits a field's value as text laid out by a template and turns that text back into a value. The
 * constructor picks the kind and mask from the value's type, reload fills buffer_, key changes it
 * one keystroke at a time, and assign parses the result. Positions in buffer_ and mask_
 * correspond, and as long as the template has input positions cursor_ stands on one of them. Two
 * flags carry over between keys: clearPending_ lets the next accepted character replace the whole
 * value, and full_ refuses characters once the last place is filled.
 */
#include "platform/forms/edit_buffer.hpp"

#include <algorithm>

#include "platform/console/keys.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

constexpr std::string_view DateMask = "99-99-99";
constexpr std::string_view CenturyDateMask = "99-99-9999";
// With a pivot year of 2000, assign takes the years 1900 to 2100 and refuses 2101. A pivot year of
// 0 switches this limit off.
constexpr int kYearsAway = 100;

bool isTemplateChar(const Picture& p, std::size_t i) { return p.isInputPosition(i); }

}  // namespace

EditBuffer::EditBuffer(const Field& field) : century_(field.showsCentury()), picture_(field.picture()) {
    const Value& v = field.value();
    if (std::holds_alternative<double>(v)) {
        kind_ = Kind::Number;
        // The default mask has no decimal point, so a separator typed in such a field stays in the
        // buffer and makes assign refuse it.
        mask_ = picture_.hasMask() ? picture_.mask : std::string(10, '9');
        clearPending_ = true;  // the first digit typed starts a new number
    } else if (std::holds_alternative<Money>(v)) {
        kind_ = Kind::Amount;
        mask_ = picture_.hasMask() ? picture_.mask : "9999999.99";
        clearPending_ = true;
    } else if (std::holds_alternative<Rate>(v)) {
        kind_ = Kind::Rate;
        mask_ = picture_.hasMask() ? picture_.mask : "999.9999";
        clearPending_ = true;
    } else if (std::holds_alternative<Date>(v)) {
        kind_ = Kind::Date;
        mask_ = century_ ? CenturyDateMask : DateMask;
        // A date is read as typed: the first digit starts a new date, so that a two-digit
        // year typed over a four-digit one leaves none of the old digits behind.
        clearPending_ = true;
    } else if (std::holds_alternative<bool>(v)) {
        kind_ = Kind::Logical;
        mask_ = "!";
        clearPending_ = picture_.clearOnFirstKey;
    } else {
        kind_ = Kind::Text;
        const std::string& s = std::get<std::string>(v);
        // Without a mask a text gets one place for each character it holds now, so the length of
        // the value sets the room for typing. An empty text gets no places, and key then answers
        // PastEnd to every character.
        mask_ = picture_.hasMask() ? picture_.mask : std::string(s.size(), picture_.upper ? '!' : 'X');
        clearPending_ = picture_.clearOnFirstKey;
    }
    // isInput asks picture_, not mask_, so a default mask has to be copied back before reload
    // looks for input positions.
    picture_.mask = mask_;
    initial_ = v;
    initialClear_ = clearPending_;
    reload(v);
}

// Fills the buffer from v and resets the cursor and the changed and full flags. It leaves
// clearPending_ alone; callers that want the first key to clear again set that themselves.
void EditBuffer::reload(const Value& v) {
    switch (kind_) {
        case Kind::Number:
            buffer_ = Transform(std::get<double>(v), mask_);
            break;
        case Kind::Amount:
            buffer_ = Transform(std::get<Money>(v), mask_);
            break;
        case Kind::Rate:
            buffer_ = Transform(std::get<Rate>(v), mask_);
            break;
        case Kind::Date: {
            const std::string shown = DTOC(std::get<Date>(v), century_);
            buffer_ = std::string(mask_);
            for (std::size_t i = 0; i < buffer_.size() && i < shown.size(); ++i) {
                // Only input positions are copied from the date text; the dashes come from the
                // mask.
                if (isInput(static_cast<int>(i))) buffer_[i] = shown[i];
            }
            break;
        }
        case Kind::Logical:
            buffer_ = std::get<bool>(v) ? "J" : "N";
            break;
        case Kind::Text: {
            original_ = std::get<std::string>(v);
            buffer_.clear();
            std::size_t next = 0;
            for (std::size_t i = 0; i < mask_.size(); ++i) {
                if (isTemplateChar(picture_, i)) {
                    char c = next < original_.size() ? original_[next] : ' ';
                    if (mask_[i] == '!' || picture_.upper) c = UpperChar(c);
                    buffer_ += c;
                    ++next;
                } else {
                    buffer_ += mask_[i];
                    // `next` walks through the value. Where literals are part of the value they
                    // take up a character there too: "12-34" under "99-99" skips its own dash.
                    // Where they are not stored, "1234" fills the same template without a skip.
                    if (!picture_.literalsNotStored) ++next;
                }
            }
            break;
        }
    }
    // A template without input positions gives -1, which is raised to 0 so that the cursor is
    // never negative.
    cursor_ = std::max(0, firstInput());
    changed_ = false;
    full_ = false;
}

void EditBuffer::restart() {
    cursor_ = std::max(0, firstInput());
    clearPending_ = initialClear_;
    full_ = false;
}

// --- positions -----------------------------------------------------------------------------

bool EditBuffer::isInput(int i) const { return i >= 0 && isTemplateChar(picture_, static_cast<std::size_t>(i)); }

int EditBuffer::firstInput() const { return nextInput(-1); }

int EditBuffer::lastInput() const { return prevInput(static_cast<int>(mask_.size())); }

int EditBuffer::nextInput(int i) const {
    for (int j = i + 1; j < static_cast<int>(mask_.size()); ++j) {
        if (isInput(j)) return j;
    }
    return -1;
}

int EditBuffer::prevInput(int i) const {
    // The bound lets a caller start from any position past the end, as lastInput does with the
    // mask's size.
    for (int j = std::min(i, static_cast<int>(mask_.size())) - 1; j >= 0; --j) {
        if (isInput(j)) return j;
    }
    return -1;
}

// --- editing -------------------------------------------------------------------------------

void EditBuffer::clearInputs() {
    for (int i = 0; i < static_cast<int>(buffer_.size()); ++i) {
        if (isInput(i)) buffer_[i] = ' ';
    }
    cursor_ = std::max(0, firstInput());
    changed_ = true;
}

void EditBuffer::removeAt(int i) {
    // The input characters after i move one place to the left; the last becomes blank. In a
    // number the whole part and the decimals stay on their own side of the point.
    const auto point = static_cast<int>(mask_.find('.'));
    // Removing a digit of the whole part stops at the point: with mask "99.99", deleting the 1 of
    // "12.50" leaves "2 .50", and the decimals do not slide over.
    const int limit = numeric() && point >= 0 && i < point ? point : static_cast<int>(mask_.size());
    int j = i;
    for (int next = nextInput(j); next >= 0 && next < limit; j = next, next = nextInput(next)) buffer_[j] = buffer_[next];
    if (j >= 0) buffer_[j] = ' ';
    changed_ = true;
}

// The character as the field takes it at the cursor (in capitals where the picture asks), or
// nothing where the field refuses it.
std::optional<char> EditBuffer::asTyped(char c) const {
    if (cursor_ < 0 || cursor_ >= static_cast<int>(mask_.size())) return std::nullopt;
    const char m = mask_[static_cast<std::size_t>(cursor_)];
    const bool separator = c == '.' || c == ',';
    // The template decides first; numbers, dates and logicals then replace its answer with their
    // own rule, while lettersOnly can only narrow it.
    bool fits = Picture::accepts(m, c);
    // A separator without decimal places is kept as typed, to be refused on leaving.
    if (numeric()) fits = IsDigit(c) || c == '-' || c == '+' || c == ' ' || separator;
    if (kind_ == Kind::Date) fits = IsDigit(c) || c == ' ';
    if (kind_ == Kind::Logical) {
        c = UpperChar(c);
        fits = c == 'J' || c == 'N' || c == 'Y' || c == 'T' || c == 'F';
    }
    if (picture_.lettersOnly && kind_ == Kind::Text) fits = fits && IsAlpha(c);
    if (!fits) return std::nullopt;
    if (m == '!' || picture_.upper) c = UpperChar(c);
    return c;
}

bool EditBuffer::takes(int key) const {
    // A separator in a numeric field passes asTyped, so it counts as taken here even where key
    // hands it to decimalPoint instead of storing it.
    return Key::isCharacter(key) && !full_ && asTyped(static_cast<char>(key)).has_value();
}

void EditBuffer::put(char c, bool insertMode) {
    // Only texts make room; the other kinds overwrite the character at the cursor in insert mode
    // too.
    if (insertMode && kind_ == Kind::Text) {
        // Make room: the input characters from the cursor on move one place to the right.
        int last = lastInput();
        // Copying runs from the last place backwards so that no character is overwritten before it
        // has moved. The one in the last place drops out: X inserted at the B of "ABCD" gives
        // "AXBC".
        for (int j = last; j > cursor_; j = prevInput(j)) {
            const int from = prevInput(j);
            if (from < cursor_) break;
            buffer_[j] = buffer_[from];
        }
    }
    buffer_[cursor_] = c;
    changed_ = true;
}

// The words of the field are its runs of input positions that are not blank.
int EditBuffer::wordLeft() const {
    // Passes the blanks to the left of the cursor first, then goes on to the first character of
    // the word found. In "AB  CD" the cursor goes from the D to the C, and from the C to the A.
    int i = prevInput(cursor_);
    while (i >= 0 && blankAt(i)) i = prevInput(i);
    while (i >= 0 && prevInput(i) >= 0 && !blankAt(prevInput(i))) i = prevInput(i);
    return i >= 0 ? i : firstInput();
}

int EditBuffer::wordRight() const {
    // Leaves the current word, then passes the blanks after it: from the A of "AB  CD" to the C. A
    // cursor already on a blank only passes the blanks.
    int i = cursor_;
    while (i >= 0 && !blankAt(i)) i = nextInput(i);
    while (i >= 0 && blankAt(i)) i = nextInput(i);
    return i >= 0 ? i : cursor_;  // no word further on: the cursor stays
}

void EditBuffer::deleteWordRight() {
    // The places are counted before anything is removed, because each removal pulls the rest to
    // the left under a cursor that stays put. At the start of "AB  CD" the count is 4 and "CD"
    // remains, followed by blanks.
    int count = 0;
    int i = cursor_;
    for (; i >= 0 && !blankAt(i); i = nextInput(i)) ++count;
    for (; i >= 0 && blankAt(i); i = nextInput(i)) ++count;
    for (int k = 0; k < count; ++k) removeAt(cursor_);
}

void EditBuffer::clearToEnd() {
    // Literals stay, since the walk visits input positions only, and the cursor does not move.
    for (int i = cursor_; i >= 0; i = nextInput(i)) buffer_[static_cast<std::size_t>(i)] = ' ';
    changed_ = true;
}

// "." in a number: the whole part typed so far moves to the right of its places and the
// cursor goes behind the point.
void EditBuffer::decimalPoint() {
    const int point = static_cast<int>(mask_.find('.'));
    if (point < 0) return;
    std::string digits;
    std::vector<int> slots;
    for (int i = 0; i < point; ++i) {
        if (!isInput(i)) continue;
        slots.push_back(i);
        if (buffer_[i] != ' ') digits += buffer_[i];
    }
    // All whole-part places are blanked before the digits return, or the old ones would remain to
    // the left. With mask "9999.99", "12" typed in places 0 and 1 moves to 2 and 3, and the cursor
    // goes to place 5. A minus sign moves along with the digits.
    for (int i : slots) buffer_[i] = ' ';
    for (std::size_t k = 0; k < digits.size() && k < slots.size(); ++k) {
        buffer_[slots[slots.size() - digits.size() + k]] = digits[k];
    }
    const int after = nextInput(point);
    if (after >= 0) cursor_ = after;
    changed_ = true;
}

EditBuffer::Result EditBuffer::key(int key, bool insertMode) {
    // With no place to type in, a character is reported as PastEnd, as if the field had just been
    // filled, and other keys go back to the caller.
    if (mask_.empty() || firstInput() < 0) return Key::isCharacter(key) ? Result::PastEnd : Result::NotMine;
    switch (key) {
        case Key::Left: case Key::Right: case Key::Home: case Key::End: case Key::Backspace: case Key::Del:
        case Key::CtrlLeft: case Key::CtrlRight: case Key::CtrlT: case Key::CtrlY: case Key::CtrlU:
            // Moving or removing makes a full field accept characters again, so this comes before
            // the handling of the keys themselves.
            full_ = false;
            break;
        default:
            break;
    }
    switch (key) {
        case Key::CtrlLeft:
            clearPending_ = false;
            cursor_ = wordLeft();
            return Result::Handled;
        case Key::CtrlRight:
            clearPending_ = false;
            cursor_ = wordRight();
            return Result::Handled;
        case Key::CtrlT:
            clearPending_ = false;
            deleteWordRight();
            return Result::Handled;
        case Key::CtrlY:
            clearPending_ = false;
            clearToEnd();
            return Result::Handled;
        case Key::CtrlU:
            // reload clears changed_ and moves the cursor to the start, so changed_ has to be set
            // after it.
            reload(initial_);
            clearPending_ = initialClear_;
            changed_ = true;  // stored again as it was, also over a value stored on the way
            return Result::Handled;
        case Key::Left: {
            clearPending_ = false;
            const int p = prevInput(cursor_);
            if (p >= 0) cursor_ = p;
            return Result::Handled;
        }
        case Key::Right: {
            clearPending_ = false;
            const int n = nextInput(cursor_);
            if (n >= 0) cursor_ = n;
            return Result::Handled;
        }
        case Key::Home:
            clearPending_ = false;
            cursor_ = firstInput();
            return Result::Handled;
        case Key::End: {
            clearPending_ = false;
            // Behind the last character that is not blank, within the field.
            int end = firstInput();
            for (int i = firstInput(); i >= 0; i = nextInput(i)) {
                // Ends one place behind the last non-blank character: "AB" in four places puts the
                // cursor on the third, while a filled field keeps it on the last place.
                if (buffer_[i] != ' ') end = nextInput(i) >= 0 ? nextInput(i) : i;
            }
            cursor_ = end;
            return Result::Handled;
        }
        case Key::Backspace: {
            clearPending_ = false;
            const int p = prevInput(cursor_);
            // At the first input position there is nothing to the left to remove, but the key
            // still counts as handled.
            if (p < 0) return Result::Handled;
            cursor_ = p;
            removeAt(p);
            return Result::Handled;
        }
        case Key::Del:
            clearPending_ = false;
            removeAt(cursor_);
            return Result::Handled;
        default:
            break;
    }
    if (!Key::isCharacter(key)) return Result::NotMine;
    if (full_) return Result::Full;
    char c = static_cast<char>(key);
    const bool separator = c == '.' || c == ',';
    // The point is a literal in the template, so a separator is dealt with before asTyped sees it.
    // Typed as the first key, it empties the old number and goes straight to the decimals.
    if (numeric() && separator && hasDecimals()) {
        if (clearPending_) clearInputs();
        clearPending_ = false;
        decimalPoint();
        return Result::Handled;
    }
    const std::optional<char> taken = asTyped(c);
    // The refusal comes before the pending clear, so a wrong first key does not wipe the value,
    // and the next good one still starts afresh.
    if (!taken) return Result::Handled;  // refused: the field stays as it was
    c = *taken;
    // While a clear is pending the cursor is on the first input position, so the character checked
    // there still fits after clearInputs.
    if (clearPending_) clearInputs();
    clearPending_ = false;
    put(c, insertMode);
    const int n = nextInput(cursor_);
    if (n < 0) {
        // The character has been stored and the cursor stays on the last place; full_ keeps the
        // next one from overwriting it.
        full_ = true;
        return Result::PastEnd;
    }
    cursor_ = n;
    return Result::Handled;
}

// --- storing -------------------------------------------------------------------------------

std::string EditBuffer::stored() const {
    if (!picture_.literalsNotStored) return buffer_;
    std::string s;
    for (int i = 0; i < static_cast<int>(buffer_.size()); ++i) {
        if (isInput(i)) s += buffer_[i];
    }
    return s;
}

bool EditBuffer::numberText(std::string& out) const {
    out.clear();
    for (int i = 0; i < static_cast<int>(buffer_.size()); ++i) {
        const char c = buffer_[i];
        // A separator in an input position was typed where the template has no decimals. The
        // template's own point is a literal and is passed on below, while other literals and
        // blanks are left out.
        if (isInput(i) && (c == '.' || c == ',')) return false;
        if ((isInput(i) && c != ' ') || c == '.') out += c;
    }
    return true;
}

bool EditBuffer::assign(Value& value, int pivotYear) {
    // The message of an earlier refusal must not outlive a later success.
    problem_.clear();
    switch (kind_) {
        case Kind::Number:
        case Kind::Amount:
        case Kind::Rate: {
            std::string digits;
            if (!numberText(digits)) {
                problem_ = "Alleen hele getallen, zonder punt of komma";
                return false;
            }
            if (kind_ == Kind::Number) {
                value = Val(digits);
                return true;
            }
            // An amount or a rate: exact, or refused saying what was expected.
            auto exact = [&](const auto& parsed, const char* expected) {
                // `parsed` is an optional: the value is only written when it holds something, so a
                // refused text leaves the old value in place.
                if (!parsed) problem_ = expected;
                else value = *parsed;
                return parsed.has_value();
            };
            if (kind_ == Kind::Rate) return exact(Rate::parse(digits), "Geen geldig percentage");
            return exact(Money::parse(digits), "Geen geldig bedrag");
        }
        case Kind::Date: {
            bool blank = true;
            for (int i = 0; i < static_cast<int>(buffer_.size()); ++i) {
                if (isInput(i) && buffer_[i] != ' ') blank = false;
            }
            // Clearing every input position is the way to store an empty date; a partly filled one
            // still has to pass CTOD.
            if (blank) {
                value = Date{};
                return true;
            }
            const Date d = CTOD(buffer_, pivotYear);
            if (d.empty()) {
                problem_ = century_ ? "Geen geldige datum (dd-mm-jjjj)" : "Geen geldige datum (dd-mm-jj)";
                return false;
            }
            // A year a century or more away from today is a typing error ("2626").
            if (pivotYear > 0 && (d.year() > pivotYear + kYearsAway || d.year() < pivotYear - kYearsAway)) {
                problem_ = "Geen geldige datum: het jaar " + std::to_string(d.year()) + " ligt te ver van vandaag";
                return false;
            }
            value = d;
            return true;
        }
        case Kind::Logical:
            // Y and T count as true beside J. Anything else is stored as false, including the
            // blank left after deleting the letter.
            value = buffer_ == "J" || buffer_ == "Y" || buffer_ == "T";
            return true;
        case Kind::Text: {
            std::string s = stored();
            // A value longer than the template keeps its tail: the field never cuts it off.
            if (original_.size() > s.size()) s += original_.substr(s.size());
            value = s;
            return true;
        }
    }
    return true;
}

// --- showing -------------------------------------------------------------------------------

std::string EditBuffer::shown(int width, bool masked) const {
    std::string s = buffer_;
    if (masked) {
        const std::size_t used = s.find_last_not_of(' ');
        // Blanks and literals before the last non-blank character become asterisks too, so "AB C"
        // shows four of them; what follows stays blank.
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = (used != std::string::npos && i <= used) ? '*' : ' ';
    }
    if (width <= 0 || width >= static_cast<int>(s.size())) return s;
    // Scrolls just far enough to keep the cursor in the last column: 20 characters in width 8 with
    // the cursor at 10 start at 3. The upper bound keeps the window filled at the end.
    const int offset = std::clamp(cursor_ - width + 1, 0, static_cast<int>(s.size()) - width);
    return s.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
}

int EditBuffer::shownCursor(int width) const {
    if (width <= 0 || width >= static_cast<int>(buffer_.size())) return cursor_;
    // Must be the same offset as in shown, or the cursor would land on another character than the
    // one being edited; with the numbers above it gives column 7.
    const int offset = std::clamp(cursor_ - width + 1, 0, static_cast<int>(buffer_.size()) - width);
    return cursor_ - offset;
}

}  // namespace zandor
