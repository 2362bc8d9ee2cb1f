#include "platform/forms/form.hpp"

#include <algorithm>
#include <utility>

#include "platform/forms/edit_buffer.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

Form::Form(Console& con) : con_(con), keys_(con.keyboard()) {}

// --- the table of fields -------------------------------------------------------------------

Field& Form::add(int row, int col, Value initial, std::string_view picture, Check check, int page) {
    aInputGet_.push_back(std::move(initial));
    Value& value = aInputGet_.back();
    fields_.emplace_back(row, col, value, picture, std::move(check));
    if (auto* s = std::get_if<std::string>(&value)) {
        // Texts are padded to the field's width (what the field stores of its template).
        const Picture p = Picture::parse(picture);
        long width = static_cast<long>(s->size());
        if (p.hasMask()) {
            width = 0;
            for (std::size_t i = 0; i < p.mask.size(); ++i) {
                if (!p.literalsNotStored || p.isInputPosition(i)) ++width;
            }
        }
        if (static_cast<long>(s->size()) < width) *s = PADRIGHT(*s, width);
    }
    pageOf_.push_back(std::max(1, page));
    pages_ = std::max(pages_, page);
    return fields_.back();
}

Value& Form::value(int n) { return field(n).value(); }

Field& Form::field(int n) { return fields_.at(static_cast<std::size_t>(n - 1)); }

const Field& Form::field(int n) const { return fields_.at(static_cast<std::size_t>(n - 1)); }

int Form::numberOf(const Field& f) const {
    for (int n = 1; n <= fieldCount(); ++n) {
        if (&fields_[static_cast<std::size_t>(n - 1)] == &f) return n;
    }
    return 0;
}

void Form::markChecked() {
    for (Field& f : fields_) f.markChecked();
}

void Form::beginRecord() {
    for (Field& f : fields_) f.forgetEffect();
}

int Form::page(int n) const { return pageOf_.at(static_cast<std::size_t>(n - 1)); }

int Form::firstOf(int pageNumber) const {
    for (int n = 1; n <= fieldCount(); ++n) {
        if (page(n) == pageNumber) return n;
    }
    return 1;
}

int Form::lastOf(int pageNumber) const {
    for (int n = fieldCount(); n >= 1; --n) {
        if (page(n) == pageNumber) return n;
    }
    return fieldCount();
}

// --- painting ------------------------------------------------------------------------------

void Form::label(int row, int col, std::string_view prompt, int width, int pageNumber) {
    std::string t = width > 0 ? PADRIGHT(prompt, width, '.') + ":" : std::string(prompt);
    texts_.push_back({row, col, std::move(t), false, pageNumber});
}

void Form::text(int row, int col, std::string_view t, int pageNumber) {
    texts_.push_back({row, col, std::string(t), false, pageNumber});
}

void Form::heading(int row, int col, std::string_view t, int pageNumber) {
    texts_.push_back({row, col, std::string(t), true, pageNumber});
}

void Form::hint(std::string_view t, int pageNumber) { hints_[pageNumber] = std::string(t); }

void Form::paintValues(int pageNumber) {
    Screen& screen = con_.screen();
    const ColorSet before = screen.colors();
    if (!valueColor.empty()) screen.setColor(valueColor);
    for (int n = 1; n <= fieldCount(); ++n) {
        if (page(n) != pageNumber) continue;
        field(n).display(screen, screen.colors().standard);
    }
    screen.setColors(before);
}

void Form::paint(int pageNumber) {
    Screen& screen = con_.screen();
    if (paintScreen) paintScreen(pageNumber);
    const ColorSet before = screen.colors();
    if (!labelColor.empty()) screen.setColor(labelColor);
    const ColorSet labels = screen.colors();
    for (const Text& t : texts_) {
        if (t.page != pageNumber) continue;
        if (t.heading && !valueColor.empty()) screen.setColor(valueColor);
        screen.say(t.row, t.col, t.text);
        screen.setColors(labels);
    }
    auto h = hints_.find(pageNumber);
    if (h != hints_.end()) {
        screen.clearRect(23, 0, 24, screen.maxCol());
        screen.say(23, 0, h->second);
    }
    screen.setColors(before);
    paintValues(pageNumber);
}

// --- keys ----------------------------------------------------------------------------------

void Form::bindKey(int key, Keyboard::Handler handler, int fieldNumber) {
    fieldKeys_.emplace(fieldNumber, std::make_pair(key, std::move(handler)));
}

void Form::onKey(int key, std::function<Next()> handler, int fieldNumber) {
    bindKey(key, [this, handler = std::move(handler)] { go(handler()); }, fieldNumber);
}

void Form::bindWindowKey(int key, std::function<Next()> window, int fieldNumber) {
    bindKey(
        key,
        [this, window = std::move(window)] {
            beginWindow();
            go(window());
        },
        fieldNumber);
}

void Form::beginWindow() {
    go(Next::stay());
    clearKeys();
}

void Form::go(const Next& next) {
    READKILL(*this);
    switch (next.kind_) {
        case Next::Kind::stay:
            lGetLoop = true;
            break;
        case Next::Kind::to:
            nInvoer = numberOf(*next.field_);
            lGetLoop = true;
            break;
        case Next::Kind::onward:
            lGetLoop = false;
            break;
        case Next::Kind::leave:
            lGetLoop = false;
            leaving_ = true;
            break;
        case Next::Kind::save:
            nInvoer = Ended;
            lGetLoop = false;
            break;
    }
}

void Form::continueAt(int n) {
    const int last = std::min(loopLast, fieldCount());
    if (n > last) {
        nInvoer = last;
        lGetLoop = false;
    } else {
        nInvoer = lGetLoop ? n : n - 1;  // left forward: the loop itself moves on by one
    }
}

void Form::onSearch(int fieldNumber, std::function<void(SearchBy by)> search) {
    // The search handler opens a pick list: the form's keys go first, and the field is read
    // again afterwards (with the chosen code, or as it was after Esc in the list).
    auto run = [this, search](SearchBy by) {
        clearKeys();
        search(by);
        go(Next::stay());
    };
    bindKey(Key::F4, [run] { run(SearchBy::name); }, fieldNumber);
    bindKey(Key::F6, [run] { run(SearchBy::code); }, fieldNumber);
}

void Form::bindFieldKeys(int n) {
    keys_.clear();
    keys_.bind(Key::PgDn, [this] { ENDPGDN(*this); });
    keys_.bind(Key::Up, [this] { UPREAD(*this); });
    keys_.bind(Key::ShiftTab, [this] { UPREAD(*this); });
    keys_.bind(Key::Down, [this] { DNREAD(*this); });
    keys_.bind(Key::Tab, [this] { DNREAD(*this); });
    if (pages_ > 1 && page(n) > 1) keys_.bind(Key::PgUp, [this] { PAGEUP(*this); });
    for (int scope : {0, n}) {
        auto [from, to] = fieldKeys_.equal_range(scope);
        for (auto it = from; it != to; ++it) keys_.bind(it->second.first, it->second.second);
    }
}

// --- the protocol --------------------------------------------------------------------------

int Form::readField(int n) {
    if (prepareField) prepareField(field(n));
    getList.add(field(n));
    bindFieldKeys(n);
    return ZDREAD(con_, getList);
}

// The field to read for field n, coming from field `from`: n itself, or past the fields that
// are not read in the direction of travel; moving up past the first field read goes down
// instead. Past `last` when no field from n on is read.
int Form::readable(int n, int from, int first, int last) {
    if (n < from) {
        for (int m = n; m >= first; --m) {
            if (field(m).isRead()) return m;
        }
    }
    for (int m = n; m <= last; ++m) {
        if (field(m).isRead()) return m;
    }
    return last + 1;
}

bool Form::fieldLoop(int first, int last) {
    bool left = false;
    int from = nInvoer;
    while (nInvoer <= last && !left) {
        lGetLoop = true;
        while (lGetLoop) {
            nInvoer = readable(std::clamp(nInvoer, first, last), from, first, last);
            if (nInvoer > last) {  // no field from here on is read: as Enter on the last
                nInvoer = last;
                break;
            }
            lGetLoop = false;
            const int current = nInvoer;
            from = current;
            const int key = readField(current);
            if (key == Key::Esc && !lGetLoop && !leaving_ && mayLeave && !con_.keyboard().closeRequested() &&
                !mayLeave()) {
                if (current >= last) nInvoer = first - 1;  // on with the next field
                break;
            }
            // The close request (17) leaves the form even from inside a handler's screen.
            if ((key == Key::Esc && !lGetLoop) || std::exchange(leaving_, false) || key == Key::CtrlQ || con_.keyboard().closeRequested()) {
                left = true;
                break;
            }
            field(current).leave();
            if (fieldLeft) fieldLeft(field(current));
            if (key == Key::PgUp && pages_ > 1) return true;
        }
        // After ENDPGDN the loop ends with nInvoer at exactly 1000, for the readers that test
        // "equals 1000" as well as for those that test "1000 or more".
        if (nInvoer < Ended) ++nInvoer;
    }
    return !left;
}

int Form::firstRefused(int first, int last) {
    for (int n = first; n <= last && n <= fieldCount(); ++n) {
        Field& f = field(n);
        if (!f.isRead() || (!f.needsCheck() && !f.awaitsEffect())) continue;
        if (!f.validate()) return n;
        f.takeEffect();
    }
    return 0;
}

bool Form::readFields(int first, int last, int start) {
    loopFirst = first;
    loopLast = last;
    nInvoer = start > 0 ? start : first;
    bool read = true;
    for (;;) {
        read = fieldLoop(first, last);
        if (!read || (pages_ > 1 && con_.keyboard().lastKey() == Key::PgUp)) break;
        // Fields that PgDn or a handler passed by are checked now; the first refused is read
        // again, showing why.
        const int refused = firstRefused(first, last);
        if (refused == 0) break;
        nInvoer = refused;
    }
    clearKeys();  // no binding of this form may act on a later screen
    return read;
}

bool Form::read() {
    paint(1);
    return readFields(1, fieldCount());
}

bool Form::run() {
    nSchermNummer = 1;
    resumeAt = 0;
    for (;;) {
        while (nSchermNummer <= pages_) {
            const int current = nSchermNummer;
            paint(current);
            if (!readFields(firstOf(current), lastOf(current), std::exchange(resumeAt, 0))) return false;
            if (pages_ > 1 && con_.keyboard().lastKey() == Key::PgUp) continue;
            if (checkScreen && !checkScreen(current)) continue;
            ++nSchermNummer;
        }
        if (!confirm) return true;
        const bool confirmed = confirm();
        if (con_.keyboard().closeRequested()) return false;
        if (confirmed) return true;
        nSchermNummer = std::clamp(screenAfterNo, 1, pages_);
    }
}

// --- key handlers --------------------------------------------------------------------------

void READKILL(Form& form) {
    READKILL(form.getList, true);
    form.getList.clear();
}

void UPREAD(Form& form) {
    READKILL(form);
    form.nInvoer = std::max({1, form.loopFirst, form.nInvoer - 1});
    form.lGetLoop = true;
}

void DNREAD(Form& form) {
    READKILL(form);
    form.nInvoer = std::min({form.fieldCount(), form.loopLast, form.nInvoer + 1});
    form.lGetLoop = true;
}

void ENDPGDN(Form& form) {
    READKILL(form);
    form.nInvoer = Form::Ended;
    form.lGetLoop = false;
}

void PAGEUP(Form& form) {
    READKILL(form);
    form.nSchermNummer = std::max(1, form.nSchermNummer - 1);
    form.console().keyboard().clearStuffed();  // what is typed ahead goes to the screen before
}

}  // namespace zandor
