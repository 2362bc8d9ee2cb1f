#include "platform/forms/read.hpp"

#include <optional>
#include <string>

#include "platform/forms/edit_buffer.hpp"

namespace zandor {

namespace {

enum class Leave { Next, Previous, End, Escape, Killed };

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

// The status line (the last row) while a field refuses a value: what the field wants, until
// the field is left; the row is put back then.
class RefusalLine {
public:
    explicit RefusalLine(Screen& screen) : screen_(screen) {}
    ~RefusalLine() { clear(); }
    RefusalLine(const RefusalLine&) = delete;
    RefusalLine& operator=(const RefusalLine&) = delete;

    void show(const std::string& text) {
        const int row = screen_.maxRow();
        if (!saved_) saved_ = screen_.save(row, 0, row, screen_.maxCol());
        std::string line = text;
        line.resize(static_cast<std::size_t>(screen_.maxCol() + 1), ' ');
        screen_.say(row, 0, line, screen_.colors().enhanced);
    }
    void clear() {
        if (saved_) screen_.restore(*saved_);
        saved_.reset();
    }

private:
    Screen& screen_;
    std::optional<SavedRegion> saved_;
};

// The capital C with cedilla shares its byte with the euro sign: it cannot be stored.
const std::string kNoCapitalCedilla =
    "De hoofdletter C met cedille kan niet worden opgeslagen; gebruik C of \x87";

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

// Stores what was typed and runs the check when the value has not passed it. False (the
// field is read on) when the buffer holds no valid value or the check refuses it.
bool storeAndCheck(Field& field, EditBuffer& buffer, RefusalLine& refusal, int pivotYear) {
    if (buffer.changed() && !store(field, buffer, pivotYear)) {
        // Not a value of the field's kind at all: why, and what the field takes.
        refusal.show(field.accepts().empty() ? buffer.problem() : buffer.problem() + "; toegestaan: " + field.accepts());
        return false;
    }
    if (!field.needsCheck() || field.validate()) return true;
    refusal.show(refusalText(field));
    buffer.reload(field.value());
    return false;
}

// Edits one field until it is left. The value is stored before a key handler runs and when
// the field is left with anything but Esc (after which the check must pass). `painted` is what
// the field last showed where it stands.
Leave editField(Console& con, Field& field, GetList& list, std::string& painted) {
    Screen& screen = con.screen();
    Keyboard& keyboard = con.keyboard();
    EditBuffer buffer(field);
    RefusalLine refusal(screen);
    const int width = field.displayWidth();
    field.forgetChangedValue();  // whoever changed it since, the value typed is checked
    if (field.refused()) refusal.show(refusalText(field));  // read again after a refusal
    for (;;) {
        painted = buffer.shown(width, field.isMasked());
        screen.say(field.row(), field.col(), painted, screen.colors().enhanced);
        screen.setPos(field.row(), field.col() + buffer.shownCursor(width));
        const int key = keyboard.waitKey();
        // Esc leaves without storing; the close request (the program is to end) too.
        if (key == Key::Esc || key == Key::CtrlQ) return Leave::Escape;

        if (const Keyboard::Handler* bound = keyboard.binding(key)) {
            if (isExitKey(key)) {
                if (!storeAndCheck(field, buffer, refusal, con.today().year())) {
                    if (list.killed()) return Leave::Killed;
                    continue;
                }
                if (list.killed()) return Leave::Killed;
            } else if (buffer.changed()) {
                (void)store(field, buffer, con.today().year());  // an invalid date stays as it was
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
        } else if (key == Key::CapitalCedilla) {
            refusal.show(kNoCapitalCedilla);  // would be stored as the euro sign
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

    std::size_t i = 0;
    while (i < fields.size()) {
        std::string painted;
        const Leave leave = editField(con, fields[i], getList, painted);
        // The field loses its highlight where it stands, unless the handler that ended the
        // read painted over it (a list moved, a window shown): its value is not left behind.
        const Field& left = fields[i];
        if (leave != Leave::Killed || screen.text(left.row(), left.col(), static_cast<int>(painted.size())) == painted)
            left.display(screen);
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
