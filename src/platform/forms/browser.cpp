#include "platform/forms/browser.hpp"

#include <algorithm>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

constexpr char Line = '\xC4';

// A column cut or filled to the width of the list.
Column padded(Column column, int width) {
    return [column = std::move(column), width](const WorkArea& a) { return PADRIGHT(column ? column(a) : "", width); };
}

}  // namespace

Browser::Browser(Console& con, WorkArea& area) : con_(con), area_(area) {}

void BrowseF10Toets(Browser& browser) {
    browser.nBrowseScrType = browser.nBrowseScrType == 1 ? 2 : 1;
    browser.lBrowseChange = true;
    browser.endRun();
}

// --- the layout of a screen type ------------------------------------------------------------

namespace {

// A label on a border, spread with the line character; one too long to spread in `width`
// columns stands as it is (cut at the width).
std::string borderLabel(const std::string& label, int width) {
    const std::string spread = EXPAND(label, 1, Line);
    return Len(spread) <= width ? spread : Left(label, width);
}

}  // namespace

void Browser::rebuildLayout() {
    Screen& screen = con_.screen();
    screen.clearRect(2, 0, 21, 79);
    screen.setPos(2, 0);
    aVeld.clear();
    aVeldNaam.clear();
    if (nBrowseScrType == 2) {
        screen.box(2, 0, type2BoxBottom, 40, cFrames);
        screen.say(2, 2, EXPAND(title, 1, Line));
        if (!caption.empty()) screen.say(type2BoxBottom, 2, borderLabel(caption, 38));
        if (layoutType2) layoutType2();
        int top = 2;
        for (std::size_t i = 0; i < detailBoxes.size(); ++i) {
            const DetailBox& box = detailBoxes[i];
            screen.box(top, 44, box.bottom, 79, i == 0 ? cFrames : cFramesb);
            if (i > 0) {
                // The box shares its top line with the bottom of the box above: junctions, so
                // that both read as closed.
                screen.say(top, 44, "\xC3");
                screen.say(top, 79, "\xB4");
            }
            screen.say(top, 46, borderLabel(box.label, 33));
            top = box.bottom;
        }
        for (Column& c : aVeld) c = padded(std::move(c), type2Width);
    } else {
        if (layoutType1) layoutType1();
        for (Column& c : aVeld) c = padded(std::move(c), 80);
    }
    lBrowseChange = false;
}

// --- the keys the hint lines name ----------------------------------------------------------------

bool Browser::hasRoutineFor(const std::string& keyName) const {
    const std::string name = Upper(keyName);
    // What the table browser does itself: leave, search, move, page.
    for (const char* own : {"ESC", "PIJLTJES", "PGUP", "PGDN", "HOME", "END", "OMHOOG", "OMLAAG"})
        if (name == own) return true;
    if (name == "ENTER") return static_cast<bool>(cBrowseProcedure) || enterMovesDown;
    if (name == "DEL") return static_cast<bool>(cBrowseDelete);
    if (name == "INSERT" || name == "INS" || name == "F9") return static_cast<bool>(cBrowseInsert);
    if (name == "ALT-W" || name == "ALT+W") return static_cast<bool>(cBrowseWijzig);
    if (name == "F10") return static_cast<bool>(cBrowseF10);
    if (name == "F12") return static_cast<bool>(mail);
    if (name == "J" || name == "N") return static_cast<bool>(cBrowseJaNee);
    return false;  // a key the table browser does not take
}

std::vector<std::string> Browser::keysNamedWithoutRoutine(const std::string& hints) const {
    std::vector<std::string> without;
    for (std::size_t eq = hints.find('='); eq != std::string::npos; eq = hints.find('=', eq + 1)) {
        // The key names stand right before the "=", joined by "/" ("F4/F6=Zoeken").
        std::size_t begin = eq;
        while (begin > 0 && hints[begin - 1] != ' ') --begin;
        std::string names = hints.substr(begin, eq - begin);
        for (std::size_t from = 0; from <= names.size();) {
            const std::size_t slash = std::min(names.find('/', from), names.size());
            const std::string name = names.substr(from, slash - from);
            if (!name.empty() && !hasRoutineFor(name)) without.push_back(name);
            from = slash + 1;
        }
    }
    return without;
}

// --- one run ----------------------------------------------------------------------------------

BrowseReply Browser::callRoutine(const Routine& routine) {
    if (!routine) return BrowseReply::Continue;  // a hook left empty ignores its key
    nRet = 1;
    const Routine copy = routine;  // the routine may change the hooks
    copy();
    const bool repaint = nRet == 2;
    if (endRun_) return BrowseReply::Abort;
    if (cBrowseScreen2 && !repaint) cBrowseScreen2();
    return repaint ? BrowseReply::Refresh : BrowseReply::Continue;
}

BrowseReply Browser::onKey(int key) {
    const bool onRow = !area_.eof();
    switch (key) {
        case Key::Esc:
        case '/':
            return BrowseReply::Abort;
        case Key::Enter:
            if (enterMovesDown) {
                con_.keyboard().stuff(Key::Down);
                return BrowseReply::Continue;
            }
            if (!cBrowseProcedure) return BrowseReply::Abort;  // a pick list: the caller takes the row
            return onRow ? callRoutine(cBrowseProcedure) : BrowseReply::Continue;
        case 'J': case 'j': case 'N': case 'n':
            return onRow ? callRoutine(cBrowseJaNee) : BrowseReply::Continue;
        case Key::Del:
            return onRow ? callRoutine(cBrowseDelete) : BrowseReply::Continue;
        case Key::Ins:
        case Key::F9:
            return callRoutine(cBrowseInsert);
        case Key::AltW:
            return onRow ? callRoutine(cBrowseWijzig) : BrowseReply::Continue;
        case Key::F10:
            return callRoutine(cBrowseF10);
        case Key::F12:
            return onRow ? callRoutine(mail) : BrowseReply::Continue;
        case Key::Left:
        case Key::Right: {
            // Type 1: the previous or next column set.
            if (nBrowseScrType != 1 || aVeld.size() < 2) return BrowseReply::Continue;
            const int count = static_cast<int>(aVeld.size());
            nBrowseVeldNummer = std::clamp(nBrowseVeldNummer + (key == Key::Right ? 1 : -1), 1, count);
            resumeSameRow_ = true;  // the run starts again with the other set and its heading
            return BrowseReply::Abort;
        }
        default:
            return BrowseReply::Continue;
    }
}

int Browser::runPass() {
    for (;;) {
        endRun_ = false;
        resumeSameRow_ = false;
        nBrowseVeldNummer = std::clamp(nBrowseVeldNummer, 1, std::max<int>(1, static_cast<int>(aVeld.size())));
        BrowseView view;
        if (nBrowseScrType == 2) {
            view = {type2Top, 1, type2Bottom, 39, aVeld.empty() ? Column{} : aVeld.front(), "", ""};
        } else {
            const std::size_t n = static_cast<std::size_t>(nBrowseVeldNummer - 1);
            view = {type1Top, 0, type1Bottom, 79, n < aVeld.size() ? aVeld[n] : Column{},
                    n < aVeldNaam.size() ? aVeldNaam[n] : std::string(" "), ""};
        }
        const int key = runPass(view);
        if (!resumeSameRow_ || !failure_.ok()) return key;
    }
}

int Browser::runPass(const BrowseView& view) {
    endRun_ = false;
    return DBEDIT(con_, area_, view, [this](BrowseMode mode, int k) {
        if (mode == BrowseMode::Idle) {
            if (cBrowseScreen2) cBrowseScreen2();
            con_.idle();  // what the rows shown met of their tables (a related record not read)
            return BrowseReply::Continue;
        }
        return onKey(k);
    }, &failure_);
}

Status Browser::run() {
    const Filter startFilter = area_.filter();
    failure_ = area_.goTop();
    nBrowseScrTypeOud = nBrowseScrType;
    lBrowseChange = true;
    while (failure_.ok()) {
        if (lBrowseChange) rebuildLayout();
        if (search) {
            if (!search()) break;
        }
        if (paintHints) {
            paintHints();
            if (BrowseWatch* watch = BrowseWatch::installed()) {
                const std::string hints = Trim(con_.screen().rowText(23)) + "  " + Trim(con_.screen().rowText(24));
                const std::vector<std::string> keys = keysNamedWithoutRoutine(hints);
                if (!keys.empty()) watch->keysWithoutRoutine(keys, hints);
            }
        }
        const int key = runPass();
        if (key == Key::CtrlQ) break;  // the close request: no search prompt
        if (key == Key::Esc && !search) break;
        if (key == Key::Enter && !cBrowseProcedure && !enterMovesDown) break;  // a pick list chose
    }
    if (area_.orderCount() > 0) area_.useOrder(area_.leadingOrder());  // the first of its orders
    if (startFilter.predicate || !startFilter.text.empty()) area_.setFilter(startFilter);
    else area_.clearFilter();
    return failure_;
}

}  // namespace zandor
