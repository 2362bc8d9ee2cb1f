/*
 * Paints the fixed rows around a screen's work and fits long texts into a given width. BEELDSCHERM
 * draws the frame and leaves the subtitle in the session; headerTitle rebuilds row 1 from it, so
 * BEELDSCHERM has to run first. historyLine builds the menu path for BEELDSCHERM and for
 * deletedMark, which recognises the path on the screen by building it again. Colours come from the
 * show's aKleur: KLEUR changes the console's current one, standardOf gives one for a single say.
 */
#include "platform/zandor/app/frame.hpp"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

namespace {

// `n` counts from 1 and is not checked here, so a caller must keep it within aKleur.
Attr standardOf(const App& app, int n) {
    return ColorSet::parse(app.show.aKleur[static_cast<std::size_t>(n - 1)]).standard;
}

// The menu path on the bottom row, within `width` columns: a path too long for the row is shown
// by its end, the first levels giving way to "...", and a level is never cut inside a word.
std::string historyLine(const App& app, int width) {
    const Session& s = app.session;
    std::vector<std::string> levels;
    for (int i = 0; i < s.nMKHistorieAantal; ++i)
        levels.push_back(s.aMkHistorieNummer[static_cast<std::size_t>(i)] + " " +
                         AllTrim(s.aMkHistorieOmschrijving[static_cast<std::size_t>(i)]));
    const auto joined = [&levels](std::size_t from) {
        std::string line = from > 0 ? "... > " : "";
        for (std::size_t i = from; i < levels.size(); ++i) line += (i > from ? " > " : "") + levels[i];
        return " " + line;
    };
    const std::size_t room = static_cast<std::size_t>(std::max(0, width - 1));  // a blank at the edge
    // Levels go from the front, one at a time, until the line fits; the last level stays whatever
    // its length.
    std::size_t from = 0;
    while (from + 1 < levels.size() && joined(from).size() > room) ++from;
    std::string line = joined(from);
    if (line.size() > room) {  // the last level alone is too long: cut it before a word
        // Three places are kept for the dots: with room 79 the cut falls at index 76 at most, so
        // the result is never longer than 79. A blank at index 0 is the line's own margin and does
        // not count as a word break.
        const std::size_t cut = line.rfind(' ', room - 3);
        line = line.substr(0, cut == std::string::npos || cut == 0 ? room - 3 : cut) + "...";
    }
    return line;
}

}  // namespace

// A number outside aKleur leaves the current colour as it is.
std::string KLEUR(App& app, int n) {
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

    std::string show = showNameWithYear(app.show);
    std::string top = PadR(" Zandor " + Session::cShowVersieNr, cols);
    std::string date = DTOC(app.clock.today(), true) + " ";
    // Stuff counts from 1 where say counts from 0: on 80 columns a show name of 20 characters goes
    // in at position 31, which is column 30.
    top = Stuff(top, (cols - Len(show)) / 2 + 1, Len(show), show);
    top = Stuff(top, cols - Len(date) + 1, Len(date), date);
    screen.say(0, 0, Left(top, cols), standardOf(app, 10));

    std::string bar = PadR(" " + std::string(title), cols);
    std::string sub = std::string(subtitle) + " ";
    if (!AllTrim(subtitle).empty()) bar = Stuff(bar, cols - Len(sub) + 1, Len(sub), sub);
    screen.say(1, 0, Left(bar, cols), standardOf(app, 8));
    app.session.cHeaderSubtitle = std::string(subtitle);

    if (lMenu) screen.say(screen.maxRow(), 0, PadR(historyLine(app, cols), cols), standardOf(app, 8));
    KLEUR(app, 1);
    screen.setPos(2, 0);
}

void deletedMark(App& app, bool deleted) {
    constexpr int markCol = 69;
    Screen& screen = app.con.screen();
    const int row = screen.maxRow();
    // The path whole, and the path shortened by its first levels so that it ends before the
    // mark (with a blank between); the row shows either while a menu's path stands there.
    const std::string path = PadR(historyLine(app, Screen::Cols), Screen::Cols);
    const std::string besideMark = PadR(historyLine(app, markCol - 1), markCol);
    const std::string shown = screen.text(row, 0, markCol);
    // The row itself tells whether a path stands there, in either form, so no state is kept
    // between calls. An empty path is left out because it pads to blanks and would match a blank
    // row.
    const bool pathShown = !AllTrim(path).empty() && (shown == path.substr(0, markCol) || shown == besideMark);
    if (deleted) {
        if (pathShown) screen.say(row, 0, besideMark, standardOf(app, 8));
        // A path line has at most 79 characters, so the mark's ten letters in columns 69 to 78
        // cover whatever the whole path had beyond the shortened one.
        screen.say(row, markCol, "Verwijderd");
        return;
    }
    if (pathShown) screen.say(row, 0, path, standardOf(app, 8));
    else screen.say(row, markCol, Space(Screen::Cols - markCol));
}

namespace {

// The lines of `text` within `width` columns, each broken after its last blank or "/" that
// fits; a word longer than the width is broken at the width.
std::vector<std::string> wrappedLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::string rest(text);
    while (!rest.empty()) {
        std::size_t cut = rest.size();
        if (cut > width) {
            // The blank or "/" must itself fit. With width 8, "/data/shows/" has its last "/"
            // within reach at index 5, so the lines are "/data/" and "shows/". Each turn takes at
            // least one character, so the loop ends.
            const std::size_t at = rest.find_last_of(" /", width - 1);
            cut = at == std::string::npos ? width : at + 1;
        }
        lines.push_back(Trim(rest.substr(0, cut)));
        rest = rest.substr(cut);
        while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    }
    return lines;
}

}  // namespace

int sayWrapped(App& app, int row, int col, std::string_view text, int width, int rows) {
    std::vector<std::string> lines = wrappedLines(text, static_cast<std::size_t>(std::max(4, width)));
    // The test on `rows` keeps back() from being called on a list resized to nothing; with `rows`
    // at 0 no limit is applied.
    if (static_cast<int>(lines.size()) > rows && rows > 0) {
        lines.resize(static_cast<std::size_t>(rows));
        std::string& last = lines.back();
        // Room for the dots: at width 20 a last line of up to 17 characters just gets them added,
        // a longer one first goes back to a blank at index 17 or before.
        const std::size_t room = static_cast<std::size_t>(width) - 3;
        if (last.size() > room) {
            const std::size_t at = last.rfind(' ', room);
            last = last.substr(0, at == std::string::npos ? room : at);
        }
        last += "...";
    }
    for (std::size_t i = 0; i < lines.size(); ++i) app.con.screen().say(row + static_cast<int>(i), col, lines[i]);
    return static_cast<int>(lines.size());
}

int sayFolder(App& app, int row, int col, std::string_view folder, int width, int rows) {
    std::vector<std::string> lines = wrappedLines(folder, static_cast<std::size_t>(std::max(4, width)));
    // Too many rows replace all the lines by a single one, so the result is then 1.
    if (static_cast<int>(lines.size()) > rows) lines = {shownByItsEnd(folder, width)};
    for (std::size_t i = 0; i < lines.size(); ++i) app.con.screen().say(row + static_cast<int>(i), col, lines[i]);
    return static_cast<int>(lines.size());
}

std::string shownByItsEnd(std::string_view text, int width) {
    if (static_cast<int>(text.size()) <= width) return std::string(text);
    // At width 10, "/data/shows/" keeps its last 7 characters and becomes ".../shows/".
    return "..." + std::string(text.substr(text.size() - static_cast<std::size_t>(std::max(0, width - 3))));
}

void headerTitle(App& app, int col, std::string_view title) {
    Screen& screen = app.con.screen();
    const int cols = screen.maxCol() + 1;
    const std::string sub = app.session.cHeaderSubtitle + " ";
    // A blank subtitle puts its start at `cols`, past the bar, and nothing is laid over the title;
    // otherwise the subtitle overwrites a title that runs into it.
    const int subtitleAt = AllTrim(app.session.cHeaderSubtitle).empty() ? cols : cols - Len(sub);
    std::string bar = PadR(std::string(static_cast<std::size_t>(std::max(0, col)), ' ') + std::string(title), cols);
    if (subtitleAt < cols) bar = Stuff(bar, subtitleAt + 1, Len(sub), sub);
    screen.say(1, 0, Left(bar, cols), standardOf(app, 8));
}

// Covers the whole of row 1 but leaves the session's subtitle alone, so a later headerTitle can
// still bring it back.
void KOPBALK(App& app, bool lit) {
    Screen& screen = app.con.screen();
    const std::string text = " Enter=Kiezen  Esc=Terug  PgUp/PgDn=Bladeren  F4/F6=Zoeken";
    screen.say(1, 0, PadR(text, screen.maxCol() + 1), standardOf(app, 8));
    if (lit) {
        // The keys of the bar in the colour of lit hot letters.
        for (const char* k : {"Enter", "Esc", "PgUp/PgDn", "F4/F6"}) {
            // At counts from 1 and gives 0 when nothing is found: "Enter" is at 2, so it is
            // painted again from column 1.
            long at = At(k, text);
            if (at > 0) screen.say(1, static_cast<int>(at - 1), k, standardOf(app, 3));
        }
    }
}

// The colours are saved in the initialiser list, before KLEUR changes them. Once the window is
// open, rows count from its inside: -1 is the frame's top line and maxRow() the window's last row.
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
    if (std::uncaught_exceptions() == 0) close();
}

void SearchWindow::close() {
    // The flag is cleared at the first call, so a close() by hand followed by the destructor
    // closes the window once.
    if (!std::exchange(open_, false)) return;
    Screen& screen = app_.con.screen();
    screen.wclose(window_);
    screen.setColors(colours_);
}

}  // namespace zandor
