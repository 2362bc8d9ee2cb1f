/*
 * Paints the top rows of a screen, the menu history and the search window, with colours looked up
 * by 1-based number in app.show.aKleur. BEELDSCHERM stores the subtitle in the session, and
 * headerTitle reads it back to repaint row 1 under another title, so BEELDSCHERM has to run first.
 * SearchWindow keeps the colours it found and puts them back when it closes.
 */
#include "platform/zandor/screenkit/frame.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

namespace {

// Does no range check, unlike KLEUR: n must lie between 1 and the size of aKleur.
Attr standardOf(const App& app, int n) {
    return ColorSet::parse(app.show.aKleur[static_cast<std::size_t>(n - 1)]).standard;
}

std::string historyLine(const App& app) {
    std::string line;
    const Session& s = app.session;
    // The count sets how many levels are shown, so both arrays must hold at least that many; two
    // levels read like " 1 Text > 3 Text".
    for (int i = 0; i < s.nMKHistorieAantal; ++i) {
        if (!line.empty()) line += " > ";
        line += s.aMkHistorieNummer[static_cast<std::size_t>(i)] + " " +
                AllTrim(s.aMkHistorieOmschrijving[static_cast<std::size_t>(i)]);
    }
    return " " + line;
}

}  // namespace

std::string KLEUR(App& app, int n) {
    // A number outside aKleur leaves the current colour as it is.
    if (n >= 1 && n <= static_cast<int>(app.show.aKleur.size()))
        app.con.screen().setColor(app.show.aKleur[static_cast<std::size_t>(n - 1)]);
    return {};
}

std::string CENTREER(std::string_view text, int width) { return PadC(AllTrim(text), width); }

void BEELDSCHERM(App& app, std::string_view title, std::string_view subtitle, bool lMenu) {
    Screen& screen = app.con.screen();
    KLEUR(app, 1);
    screen.clear();
    const int cols = screen.maxCol() + 1;

    std::string show = AllTrim(Trim(app.show.mm_cShowNaam) + " " + app.show.mm_cShowJaar);
    std::string top = PadR(" Zandor " + Session::cShowVersieNr, cols);
    std::string date = DTOC(app.clock.today(), true) + " ";
    // Stuff counts from 1 and replaces as many characters as it inserts, so the row keeps its
    // width: with 80 columns and a show of 20 characters it starts at position 31, which is column
    // 30.
    top = Stuff(top, (cols - Len(show)) / 2 + 1, Len(show), show);
    top = Stuff(top, cols - Len(date) + 1, Len(date), date);
    screen.say(0, 0, Left(top, cols), standardOf(app, 10));

    std::string bar = PadR(" " + std::string(title), cols);
    std::string sub = std::string(subtitle) + " ";
    if (!AllTrim(subtitle).empty()) bar = Stuff(bar, cols - Len(sub) + 1, Len(sub), sub);
    screen.say(1, 0, Left(bar, cols), standardOf(app, 8));
    app.session.cHeaderSubtitle = std::string(subtitle);

    if (lMenu) screen.say(screen.maxRow(), 0, PadR(historyLine(app), cols), standardOf(app, 8));
    KLEUR(app, 1);
    screen.setPos(2, 0);
}

void headerTitle(App& app, int col, std::string_view title) {
    Screen& screen = app.con.screen();
    const int cols = screen.maxCol() + 1;
    const std::string sub = app.session.cHeaderSubtitle + " ";
    // Zero-based column of the subtitle; cols means there is none.
    const int subtitleAt = AllTrim(app.session.cHeaderSubtitle).empty() ? cols : cols - Len(sub);
    std::string bar = PadR(std::string(static_cast<std::size_t>(std::max(0, col)), ' ') + std::string(title), cols);
    if (subtitleAt < cols) bar = Stuff(bar, subtitleAt + 1, Len(sub), sub);
    screen.say(1, 0, Left(bar, cols), standardOf(app, 8));
}

void KOPBALK(App& app, bool lit) {
    Screen& screen = app.con.screen();
    const std::string text = " Enter=Kiezen  Esc=Terug  PgUp/PgDn=Bladeren  F4/F6=Zoeken";
    screen.say(1, 0, PadR(text, screen.maxCol() + 1), standardOf(app, 8));
    if (lit) {
        // The keys of the bar in the colour of lit hot letters.
        for (const char* k : {"Enter", "Esc", "PgUp/PgDn", "F4/F6"}) {
            long at = At(k, text);
            // At counts from 1 and the screen from 0: "Enter" is found at 2 and painted at column
            // 1.
            if (at > 0) screen.say(1, static_cast<int>(at - 1), k, standardOf(app, 3));
        }
    }
}

SearchWindow::SearchWindow(App& app, int top, int left, int bottom, int right, std::string_view hint, int titleCol)
    : app_(app), colours_(app.con.screen().colors()) {
    Screen& screen = app.con.screen();
    KLEUR(app, 2);
    window_ = screen.wopen(top, left, bottom, right, true);
    screen.wbox(Session::cFrames);
    screen.say(-1, titleCol, EXPAND("Zoeken", 1, '\xC4'));
    if (!hint.empty()) screen.say(screen.maxRow(), 0, hint);
}

SearchWindow::~SearchWindow() {
    // While an exception unwinds the stack, the window is left open and the colours are not
    // restored.
    if (std::uncaught_exceptions() == 0) close();
}

void SearchWindow::close() {
    // Clears the flag first, so the destructor does nothing after an explicit close.
    if (!std::exchange(open_, false)) return;
    Screen& screen = app_.con.screen();
    screen.wclose(window_);
    screen.setColors(colours_);
}

}  // namespace zandor
