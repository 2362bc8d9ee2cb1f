/*
 * Draws explanation text and framed windows and runs pick lists, all on the app's one console; a
 * list run while a PickWindow is open takes its coordinates from that window.
 */
#include "startup/screenparts.hpp"

#include "platform/forms/achoice.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/session.hpp"

namespace zandor {

void paintExplanation(App& app, int col, const Explanation& lines) {
    Screen& screen = app.con.screen();
    for (const auto& [row, text] : lines) screen.say(row, col, text);
    screen.box(2, 40, 21, 40, FrameSingle);
}

PickWindow::PickWindow(App& app, int top, int left, int bottom, int right, const std::string& title,
                       int titleCol)
    : app_(app), colours_(app.con.screen().colors()) {
    Screen& screen = app.con.screen();
    // The colours in use were saved in the initialiser list, before this changes them.
    KLEUR(app, 2);
    handle_ = screen.wopen(top, left, bottom, right, true);
    screen.wbox(Session::cFrames);
    // Row -1 is the top border, so the title must come after wbox has drawn it.
    screen.say(-1, titleCol, EXPAND(title, 1, '\xC4'));
    app.con.keyboard().clearTypeAhead();
}

PickWindow::~PickWindow() { close(); }

void PickWindow::close() {
    // Zero marks a closed window, so the destructor does nothing after an explicit close().
    if (handle_ == 0) return;
    app_.con.screen().wclose(handle_);
    app_.con.screen().setColors(colours_);
    handle_ = 0;
}

int pickLine(App& app, int top, int left, int bottom, int right, const std::vector<std::string>& lines,
             const std::vector<bool>& selectable, int start, bool libraryHandler) {
    auto handler = [&app](int key, int item) {
        if (key == Key::CtrlQ) {
            app.session.quitRequested = true;
            return AChoiceAnswer::Abort;
        }
        return BrowseInAchoice(key, item);
    };
    const int picked = ACHOICE(app.con, top, left, bottom, right, lines, selectable,
                               libraryHandler ? AChoiceHandler(handler) : AChoiceHandler(), start);
    // With libraryHandler false the lambda never runs, and only this check turns Ctrl+Q into a
    // quit request.
    if (app.con.keyboard().lastKey() == Key::CtrlQ) app.session.quitRequested = true;
    return picked;
}

}  // namespace zandor
