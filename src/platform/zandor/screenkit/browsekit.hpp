#pragma once
// What every table browser of the program shares, so that a browser's set-up reads as what is
// its own (its detail boxes, its layouts, its keys):
//
//   Browser browser(app.con, fin);
//   setUpBrowser(app, browser, "Inzenders");
//   browser.detailBoxes = {{"Inzender", 6}, {"Inschrijfgeld", 19}, {"Mutatie-dd", 21}};
//   browser.search = [&app, &browser] {
//       if (screenTypeJustSwitched(browser)) return true;  // F10: the same record, the other type
//       return askForExhibitor(app);
//   };
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/zandor/app/app.hpp"

namespace zandor {

class Browser;
class Form;
class SearchWindow;
class WorkArea;

// The program's frame around a browse: `title` on the top border of the list box, `caption` on
// its bottom border, the program's double frame around the list and the first detail box and
// its single frame around the other boxes; F10 switches between the two screen types.
void frameBrowser(Browser& browser, std::string caption, std::string title = "Bladerscherm");

// Opens the browse in the screen type the user chose in his settings: 2, the narrow list beside
// the detail boxes, or otherwise 1, the whole width.
void openInChosenScreenType(const App& app, Browser& browser);

// Both: a browser set up afresh. A browser that is set up again for every order the user picks
// keeps the type he switched to by framing itself only (frameBrowser).
void setUpBrowser(const App& app, Browser& browser, std::string caption, std::string title = "Bladerscherm");

// For a browser's search, which comes before every pass: true right after F10 switched the
// screen type, once; that pass shows the same record in the other type and asks nothing.
bool screenTypeJustSwitched(Browser& browser);

// The question of a browse's search window: its form read with the cursor shown (and off again
// afterwards), then the window closed. False after Esc or the close request.
bool readSearchWindow(App& app, SearchWindow& window, Form& form);

// What a browse's search met that took no record for the key typed (an index entry naming
// another key's record, or one past the file; a failed read): told as tellDamageMet tells it,
// a box once and then the status line, also over the browse painted anew after the search;
// `area` back on the record `stood` it stood on, so that no other record is shown or opened
// in the place of the one sought.
void tellSearchFailure(App& app, WorkArea& area, const Status& met, std::uint32_t stood);

// What a browse's search window does with the key typed: `area` on the record whose key in its
// order is `key`, or, when none has it, on the one before the place where it would stand (the
// browse then shows the records around it). A key that no record has is told with `notFound`
// when it is given (a search for an exact number, not for the nearest). A seek that could take
// no record for the key (a damaged index: an entry naming another key's record or one past the
// file; a failed read) is told as tellSearchFailure tells it, and leaves `area` on the record
// it stood on.
void seekOrOneBefore(App& app, WorkArea& area, const std::string& key, std::string_view notFound = {});

// Whether a browse may show records marked deleted, so that Del on a row brings the deletion's
// question or its undoing's by the record's state. The program hides them (SET DELETED) but
// where a screen shows them for a while: the screens that undo deletions (whose filter keeps
// only them) and the routines that look for one. Where they are hidden every row is a live
// record and Del asks the deletion, but on the row just deleted, which stays under the cursor
// until it moves off and asks its undoing.
bool browseShowsDeleted(const App& app);

// The row under the cursor in the highlight colour (colour 4) as the browse shows it (record
// `area`), while Del asks its question; colour 1 afterwards.
void highlightBrowsedRow(App& app, const Browser& browser, const WorkArea& area);

}  // namespace zandor
