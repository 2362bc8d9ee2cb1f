#include "platform/forms/read.hpp"

#include "platform/forms/edit_buffer.hpp"

namespace zandor {

namespace {

enum class Leave { Next, Previous, End, Escape, Killed };

// Edits one field until it is left. The value is stored before a key handler runs and when
// the field is left with anything but Esc (after which the validation must pass).
Leave editField(Console& con, Field& field, GetList& list) {
    Screen& screen = con.screen();
    Keyboard& keyboard = con.keyboard();
    EditBuffer buffer(field);
    const int width = field.displayWidth();
    for (;;) {
        screen.say(field.row(), field.col(), buffer.shown(width, field.isMasked()), screen.colors().enhanced);
        screen.setPos(field.row(), field.col() + buffer.shownCursor(width));
        const int key = keyboard.waitKey();

        if (const Keyboard::Handler* bound = keyboard.binding(key)) {
            if (buffer.changed()) buffer.assign(field.value());
            const Value before = field.value();
            const Keyboard::Handler handler = *bound;  // the handler may change the bindings
            handler();
            if (list.killed()) return Leave::Killed;
            if (!(field.value() == before) || buffer.changed()) buffer.reload(field.value());
            continue;
        }

        Leave leave;
        switch (key) {
            case Key::Esc:
            case Key::CtrlQ:  // the close request: the program is to end
                return Leave::Escape;
            case Key::Enter:
            case Key::Tab:
            case Key::Down:
                leave = Leave::Next;
                break;
            case Key::Up:
            case Key::ShiftTab:
                leave = Leave::Previous;
                break;
            case Key::PgDn:
            case Key::PgUp:
                leave = Leave::End;
                break;
            case Key::Ins:
                keyboard.setInsertMode(!keyboard.insertMode());
                screen.setCursor(keyboard.insertMode() ? CursorShape::Insert : CursorShape::Normal);
                continue;
            default: {
                const EditBuffer::Result r = buffer.key(key, keyboard.insertMode());
                if (r != EditBuffer::Result::PastEnd || keyboard.confirm()) continue;
                leave = Leave::Next;
                break;
            }
        }
        // Leaving with an exit key: store, then the validation decides.
        if (buffer.changed() && !buffer.assign(field.value())) continue;  // no valid date
        const bool valid = field.validate();
        // A validation may open a pick list that ends the read itself.
        if (list.killed()) return Leave::Killed;
        if (!valid) {
            buffer.reload(field.value());
            continue;
        }
        return leave;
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
        const Leave leave = editField(con, fields[i], getList);
        fields[i].display(screen);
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
