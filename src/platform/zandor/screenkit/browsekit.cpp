/*
 * Prepares a table browser and handles what happens around its search. A set-up chooses the screen
 * type and hangs the frame and the F10 key on the Browser, whose current and previous type fields
 * then tell a search whether F10 was just pressed. A search reads its key in a window and seeks
 * with it, and on a failure the work area goes back to the record it came from.
 */
#include "platform/zandor/screenkit/browsekit.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/searchquestion.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

void frameBrowser(Browser& browser, std::string caption, std::string title) {
    browser.title = std::move(title);
    browser.caption = std::move(caption);
    browser.cFrames = Session::cFrames;
    browser.cFramesb = Session::cFramesb;
    // The key handler refers to this very browser, so the object must stay alive and in place as
    // long as F10 can be pressed.
    browser.cBrowseF10 = [&browser] { BrowseF10Toets(browser); };
}

void openInChosenScreenType(const App& app, Browser& browser) {
    // Both fields get the same value, so the first pass does not look like a switch; a setting
    // other than 2 gives type 1.
    browser.nBrowseScrType = browser.nBrowseScrTypeOud = app.user.m_BladerschermType == 2 ? 2 : 1;
}

void setUpBrowser(const App& app, Browser& browser, std::string caption, std::string title) {
    openInChosenScreenType(app, browser);
    frameBrowser(browser, std::move(caption), std::move(title));
}

bool screenTypeJustSwitched(Browser& browser) {
    if (browser.nBrowseScrTypeOud == browser.nBrowseScrType) return false;
    // Evened out here, so the next call returns false until the type changes again.
    browser.nBrowseScrTypeOud = browser.nBrowseScrType;
    return true;
}

Field& searchQuestion(App& app, Form& form, int row, std::string_view label, Value value, std::string_view picture,
                      Check check, char fill) {
    // The label is filled up to 25 characters, which puts the colon in column 25 and the field, at
    // 28, two blanks after it.
    app.con.screen().say(row, 0, PADRIGHT(label, 25, fill) + ":");
    return form.add(row, 28, std::move(value), picture, std::move(check));
}

bool readSearchWindow(App& app, SearchWindow& window, Form& form) {
    Screen& screen = app.con.screen();
    screen.setCursor(CursorShape::Normal);
    const bool read = form.read();
    screen.setCursor(CursorShape::Off);
    window.close();
    return read;
}

void tellSearchFailure(App& app, WorkArea& area, const Status& met, std::uint32_t stood) {
    tellDamageMet(app, area, met);
    // The browse paints itself anew on that record, over the status line: the damage is said
    // there again where the clerk stands next (tellDamageTheTablesMet), after it.
    if (isTableDamage(met)) app.db.noteDamage({area.number(), area.opening(), met});
    area.goToOrEnd(stood);  // a failed read leaves end of file
}

void seekOrOneBefore(App& app, WorkArea& area, const std::string& key, std::string_view notFound) {
    // Taken before the seek, which moves the area.
    const std::uint32_t stood = area.recNo();
    const Result<bool> found = area.trySeek(key);
    if (!found.ok()) return tellSearchFailure(app, area, found.status(), stood);
    if (found.value()) return;
    if (!notFound.empty()) MEDEDELING(app, Comes::sometimes, notFound, "Attentie");  // nothing found
    reportReadFailure(app, area.skip(-1));
}

bool browseShowsDeleted(const App& app) { return !app.db.deletedHidden(); }

void highlightBrowsedRow(App& app, const Browser& browser, const WorkArea& area) {
    if (browser.aVeld.empty()) return;
    // Type 2 shows its one column; type 1 the column set in view.
    const int sets = static_cast<int>(browser.aVeld.size());
    // Kept within the sets there are: with three, 0 gives 1 and 7 gives 3. The return on an empty
    // list above keeps the upper bound at 1 or more.
    const int shown = browser.nBrowseScrType == 2 ? 1 : std::clamp(browser.nBrowseVeldNummer, 1, sets);
    const Column& column = browser.aVeld[static_cast<std::size_t>(shown - 1)];
    Screen& screen = app.con.screen();
    KLEUR(app, 4);
    if (column) screen.say(screen.row(), browser.nBrowseScrType - 1, column(area));
    KLEUR(app, 1);
}

}  // namespace zandor
