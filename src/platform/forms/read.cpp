#include "platform/forms/read.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/boxanswer.hpp"
#include "platform/forms/edit_buffer.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {

namespace {

enum class Leave { Next, Previous, PreviousRefused, End, Escape, Killed };

// The keys that leave a field; with a binding (the form's movement keys) the field's check
// runs before the handler, exactly as without one.
bool isExitKey(int key) {
    switch (key) {
        case Key::Enter: case Key::Tab: case Key::Down: case Key::Up: case Key::ShiftTab:
        case Key::PgDn: case Key::PgUp:
            return true;
        default:
            return false;
    }
}

Leave leaveFor(int key) {
    switch (key) {
        case Key::Up: case Key::ShiftTab: return Leave::Previous;
        case Key::PgDn: case Key::PgUp: return Leave::End;
        default: return Leave::Next;
    }
}

// The status line (row 24 of the screen, also when the field stands in a window) while a
// field refuses a value: what the field wants, until the field is left; the row is put back
// then. A reason too long for the line is shown whole in a box ("Foute invoer") that waits
// for a key, and the line keeps its start, up to a word and followed by "...".
class RefusalLine {
public:
    explicit RefusalLine(Console& con) : con_(con), screen_(con.screen()) {}
    ~RefusalLine() { clear(); }
    RefusalLine(const RefusalLine&) = delete;
    RefusalLine& operator=(const RefusalLine&) = delete;

    void show(const std::string& text) {
        constexpr int row = Screen::Rows - 1;
        if (!saved_) saved_ = screen_.saveOnScreen(row, 0, row, Screen::Cols - 1);
        if (static_cast<int>(text.size()) > Screen::Cols) box(text);
        std::string line = startUpToAWord(text, Screen::Cols);
        line.resize(Screen::Cols, ' ');
        screen_.sayOnScreen(row, 0, line, screen_.colors().enhanced);
    }
    void clear() {
        if (saved_) screen_.restore(*saved_);
        saved_.reset();
    }

private:
    // The whole reason in lines of at most 60 characters, broken between words.
    void box(const std::string& text) {
        std::vector<std::string> lines;
        std::string rest = text;
        constexpr std::size_t width = 60;
        while (!rest.empty()) {
            std::size_t cut = rest.size() <= width ? rest.size() : rest.rfind(' ', width);
            if (cut == std::string::npos || cut == 0) cut = std::min(width, rest.size());
            lines.push_back(rest.substr(0, cut));
            rest = rest.substr(cut);
            while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        }
        const int height = static_cast<int>(lines.size()) + 2;
        const int top = (Screen::Rows - height - 2) / 2;
        const int left = (Screen::Cols - static_cast<int>(width) - 4) / 2;
        const SavedRegion beneath = screen_.saveOnScreen(top, left, top + height + 1, left + static_cast<int>(width) + 3);
        const CursorShape cursor = screen_.cursor();
        const Attr attr = screen_.colors().standard;
        const std::string blank(width + 2, ' ');
        std::string frameTop = "\xC9\xCD Foute invoer ";
        frameTop.resize(width + 3, '\xCD');
        screen_.sayOnScreen(top, left, frameTop + "\xBB", attr);
        for (int i = 0; i < height; ++i) {
            std::string inside = i >= 1 && i <= static_cast<int>(lines.size()) ? " " + lines[static_cast<std::size_t>(i - 1)] : "";
            if (i == height - 1) inside = " Druk op een toets";
            inside.resize(width + 2, ' ');
            screen_.sayOnScreen(top + 1 + i, left, "\xBA" + inside + "\xBA", attr);
        }
        screen_.sayOnScreen(top + height + 1, left, "\xC8" + std::string(width + 2, '\xCD') + "\xBC", attr);
        screen_.setCursor(CursorShape::Off);
        // A refusal comes only sometimes; the close request stays answered for the read.
        BoxAnswer(con_, BoxAnswer::goOn(), Comes::sometimes).next();
        screen_.setCursor(cursor);
        screen_.restore(beneath);
    }

    Console& con_;
    Screen& screen_;
    std::optional<SavedRegion> saved_;
};

// Why a field refused its value: the check's own reason, else what the field accepts.
std::string refusalText(const Field& field) {
    if (!field.refusal().empty()) return field.refusal();
    if (!field.accepts().empty()) return "Toegestaan: " + field.accepts();
    return "Deze invoer is niet toegestaan";
}

// Stores what the buffer holds in the field; false when it holds no valid value.
bool store(Field& field, EditBuffer& buffer, int pivotYear) {
    Value typed = field.value();
    if (!buffer.assign(typed, pivotYear)) return false;
    field.set(std::move(typed));
    return true;
}

// Stores what was typed and runs the check when the value has not passed it, has not taken
// effect, or when the check runs on every leave; a value that passes takes effect (what it
// brings along is set). False (the field is read on) when the buffer holds no valid value or
// the check refuses it.
// After a refusal the field is read as on its first entry: the cursor at its start, and with
// "@K" (or in a number) the first key typed replaces the whole content.
bool storeAndCheck(Field& field, EditBuffer& buffer, RefusalLine& refusal, int pivotYear) {
    if (buffer.changed() && !store(field, buffer, pivotYear)) {
        // Not a value of the field's kind at all: why, and what the field takes. The words of
        // a date field's check describe a date (or its being there at all): what is typed
        // must be a date first.
        const std::string accepts = buffer.kind() == EditBuffer::Kind::Date ? "een datum" : field.accepts();
        refusal.show(accepts.empty() ? buffer.problem() : buffer.problem() + "; toegestaan: " + accepts);
        buffer.restart();
        return false;
    }
    if (!field.needsCheckOnLeave()) return true;
    if (field.validate()) {
        field.takeEffect();
        return true;
    }
    refusal.show(refusalText(field));
    buffer.reload(field.value());
    buffer.restart();
    return false;
}

// A letter with its eighth bit set (xterm's Alt key) is Alt with that letter where the form
// binds that Alt key and the field does not want the character: one it refuses, or a sign
// (the division and multiplication signs) that is no letter.
int asAltWhereNotWanted(Keyboard& keyboard, const EditBuffer& buffer, int key) {
    const std::optional<int> alt = Key::eighthBitAlt(key);
    if (!alt || keyboard.binding(key) != nullptr || keyboard.binding(*alt) == nullptr) return key;
    if (Key::eighthBitIsLetter(key) && buffer.takes(key)) return key;
    keyboard.setLastKey(*alt);
    return *alt;
}

bool isBackwards(int key) { return key == Key::Up || key == Key::ShiftTab || key == Key::PgUp; }

// Edits one field until it is left. The value is stored before a key handler runs and when
// the field is left with anything but Esc (after which the check must pass). `painted` is what
// the field last showed where it stands.
Leave editField(Console& con, Field& field, GetList& list, std::string& painted) {
    Screen& screen = con.screen();
    Keyboard& keyboard = con.keyboard();
    EditBuffer buffer(field);
    RefusalLine refusal(con);
    const int width = field.displayWidth(screen);
    field.forgetChangedValue();  // whoever changed it since, the value typed is checked
    if (field.refused()) refusal.show(refusalText(field));  // read again after a refusal
    // Where the keys are read: an Enter in this field is not an Enter in the next (BoxWatch).
    const int spot = field.row() * Screen::Cols + field.col() + 1;
    for (;;) {
        painted = buffer.shown(width, field.isMasked());
        screen.say(field.row(), field.col(), painted, screen.colors().enhanced);
        screen.setPos(field.row(), field.col() + buffer.shownCursor(width));
        const int key = asAltWhereNotWanted(keyboard, buffer, keyboard.waitKey(spot));
        // Esc leaves without storing; the close request (the program is to end) too.
        if (key == Key::Esc || key == Key::CtrlQ) return Leave::Escape;

        if (const Keyboard::Handler* bound = keyboard.binding(key)) {
            if (isExitKey(key)) {
                if (!storeAndCheck(field, buffer, refusal, con.today().year())) {
                    if (list.killed()) return Leave::Killed;
                    // A refused field is left backwards all the same; its check runs again
                    // before the screen is done.
                    if (!isBackwards(key)) continue;
                    if (field.refusal().empty() && field.needsCheck()) field.refuseValue(refusalText(field));
                    refusal.clear();
                }
                if (list.killed()) return Leave::Killed;
            } else if (buffer.changed()) {
                store(field, buffer, con.today().year());  // an invalid date stays as it was
            }
            const Value before = field.value();
            const Keyboard::Handler handler = *bound;  // the handler may change the bindings
            handler();
            if (list.killed()) return Leave::Killed;
            if (!(field.value() == before) || buffer.changed()) buffer.reload(field.value());
            continue;
        }

        Leave leave;
        if (isExitKey(key)) {
            leave = leaveFor(key);
        } else if (Key::isUnstorable(key)) {
            refusal.show(unstorableCharacterText(Key::unstorableCharacter(key)));
            continue;
        } else if (key == Key::Ins) {
            keyboard.setInsertMode(!keyboard.insertMode());
            screen.setCursor(keyboard.insertMode() ? CursorShape::Insert : CursorShape::Normal);
            continue;
        } else {
            const EditBuffer::Result r = buffer.key(key, keyboard.insertMode());
            if (r != EditBuffer::Result::PastEnd || keyboard.confirm()) continue;
            leave = Leave::Next;
        }
        const bool passed = storeAndCheck(field, buffer, refusal, con.today().year());
        // A check may open a pick list that ends the read itself.
        if (list.killed()) return Leave::Killed;
        if (passed) return leave;
        if (leave == Leave::Previous) {
            // Backwards out of a refused field: the read checks it again before it ends.
            if (field.refusal().empty() && field.needsCheck()) field.refuseValue(refusalText(field));
            return Leave::PreviousRefused;
        }
    }
}

}  // namespace

int ZDREAD(Console& con, GetList& getList, bool /*flag*/) {
    // The fields leave the list at once: a handler that empties it cannot pull them away.
    std::vector<Field> fields = std::move(getList.fields());
    getList.clear();
    getList.kill(false);
    Screen& screen = con.screen();
    for (const Field& f : fields) f.display(screen);

    // Fields left backwards while they refused their value: checked again before the read ends.
    std::vector<bool> leftRefused(fields.size(), false);
    auto firstStillRefused = [&]() -> std::size_t {
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (!leftRefused[k]) continue;
            if (fields[k].needsCheck()) {
                if (!fields[k].validate()) return k;
                fields[k].takeEffect();
            }
            leftRefused[k] = false;
        }
        return fields.size();
    };
    std::size_t i = 0;
    while (i < fields.size()) {
        std::string painted;
        Leave leave = editField(con, fields[i], getList, painted);
        if (leave == Leave::PreviousRefused) {
            leftRefused[i] = true;
            leave = Leave::Previous;
        } else if (leave == Leave::Next || leave == Leave::End) {
            leftRefused[i] = false;
        }
        // The field loses its highlight where it stands, unless the handler that ended the
        // read painted over it (a list moved, a window shown): its value is not left behind.
        const Field& left = fields[i];
        if (leave != Leave::Killed || screen.text(left.row(), left.col(), static_cast<int>(painted.size())) == painted)
            left.display(screen);
        if (leave == Leave::End || (leave == Leave::Next && i + 1 >= fields.size() &&
                                    con.keyboard().lastKey() != Key::Down && con.keyboard().lastKey() != Key::Tab)) {
            // The read ends: a field left backwards with a refused value is read again first.
            if (const std::size_t again = firstStillRefused(); again < fields.size()) {
                i = again;
                continue;
            }
        }
        if (leave == Leave::Escape || leave == Leave::End) break;
        if (leave == Leave::Killed) {
            getList.kill(false);
            getList.clear();
            break;
        }
        const int last = con.keyboard().lastKey();
        if (leave == Leave::Previous) {
            if (i > 0) --i;
        } else if (i + 1 < fields.size()) {
            ++i;
        } else if (last != Key::Down && last != Key::Tab) {
            break;  // Enter (or typing past the end) on the last field ends the read
        }
    }
    return con.keyboard().lastKey();
}

}  // namespace zandor
