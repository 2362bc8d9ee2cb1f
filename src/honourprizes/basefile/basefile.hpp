#pragma once
// The screens of the base file of honour prizes (EPV) that call one another: the prize form,
// the browse with its search, detail pane and delete, and the prize code as stored.
//
// A prize code `epcd` is the number right-justified in five places with leading blanks (never
// zeros), then the A-number letter or a blank: prize 12 is "   12 ". Every seek and every
// write goes through prizeCode, so a number typed as "0012" finds and stores prize 12.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include "honourprizes/basefile/codepairform.hpp"
#include "honourprizes/basefile/judgewindow.hpp"
#include "honourprizes/basefile/numberletterpairs.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/zandor/screenkit/editwindow_layouts.hpp"

namespace zandor {

class App;
class Browser;
class RtfRun;
class WorkArea;
struct Menu;

// The stored code of a typed number and letter.
std::string prizeCode(std::string_view number, std::string_view letter);
// The number of a stored code as the forms show it: left-justified in five places.
std::string prizeNumber(std::string_view epcd);

// How the form and the browse were called: entering prizes, or changing the one chosen in a
// browse.
enum class PrizeMode { invoeren, wijzigen };

// EPaaEdit: the prize form on EPV. In change mode it changes the current prize and returns
// after one save or Esc; in enter mode it runs until Esc. True when a prize was saved.
bool EPaaEdit(App& app, PrizeMode mode);

// EPabBrowse: the order menu and the browse of EPV. In enter mode it is the look-up of the
// prize form (ENTER moves down, one browse only).
void EPabBrowse(App& app, PrizeMode mode);

// The order menu `menu` of a browse over the table in work area `area`, and `browse` on the
// order chosen (the item's number). In enter mode the look-up of a form: in a window over the
// form, one browse only; otherwise until "Einde" or Esc.
void browseInOrder(App& app, PrizeMode mode, int area, const std::string& subtitle, const Menu& menu,
                   const std::function<void(Browser&)>& browse);

// The routines the browses of the base file share.
bool EPabZoekGet(App& app, Browser& browser);  // the search before every pass
void EPabScreen2(App& app, Browser& browser);  // the detail pane
void EPabDelete(App& app, Browser& browser);   // delete or undelete the prize under the cursor
// The menu of the three orders of EPV before a browse; its last item goes back to `backTo`.
Menu orderMenu(const std::string& backTo);
// The hooks, frames and detail boxes of a browse of EPV, with `title` on the list's frame.
void useBaseFileBrowse(App& app, Browser& browser, std::string title);
// The screen-type-1 layouts and the screen-type-2 column of a browse of EPV.
void setBaseFileLayouts(App& app, Browser& browser);
// Runs a browse of EPV from its top (a failed read is told) and puts EPV back in code order.
void runBaseFileBrowse(App& app, Browser& browser);

// The special operations on codes ("Bijzondere bewerkingen") and undoing deletions.
void EPaF(App& app);
void EPaFA(App& app);  // a gap in the numbering
void EPaFB(App& app);  // deleting a range of codes
void EPaFD(App& app);  // renumbering from a browse
void EPaE(App& app);

// The special selection: marking by hand, every mark at once, and the automatic selection.
void EPaca(App& app);
void EPacc(App& app);
void EPaCB(App& app);
// The administrator gate of the selection screens (title "Attentie").
bool selectionAdministrator(App& app);

// When the show's prizes (EPI) hold old codes of `changes` (old code -> new code), asks
// whether they take the new codes too, and gives them under the lock of EPI.
void offerNewCodesToShowPrizes(App& app, const std::map<std::string, std::string>& changes);

// The tables of the honour prizes.

// EpOpenDbf: opens the eleven honour-prize tables shared in their work areas, with their
// index files (CAT with its cage order and index file 4 only). False as soon as one does not
// open (the user was told why); the tables opened before stay open.
bool EpOpenDbf(App& app);
// CAT as EpOpenDbf opens it has its cage order (index file 3) and its judge order (index
// file 4), kCatByCage and kCatByJudge; no other.

// EPRelatie(p1): clears the relations of the table whose screens the set serves, EPV (1) or
// EPI (2 to 4), and sets one fixed set:
// 1 EPV -> SPC; 2 EPI -> INZ, CAT, SUBSHOW, RAS, VARIETEIT, KLEUR, KLAS, KEURM, SPC;
// 3 CAT -> RAS, KLEUR; 4 CAT -> KEURM. Afterwards the record of EPV (1) or EPI (2 to 4) is
// read again, so every child stands on its record. Setting a set again replaces
// the relations it set before, so they never grow.
void EPRelatie(App& app, int p1);

// EPDierGroepCheck(p1): whether the animal group of the current record of `area` (EPV or EPI)
// passes a list typed by the user: group numbers separated by commas ("01,03"), and "L" for the
// prizes without a group. Whole codes are compared, so "1" or "0103" selects no group.
bool EPDierGroepCheck(const WorkArea& area, std::string_view p1);

// The rules of the lists of a show's prize (an EPI record): awarded when the judge awards it
// (`toeken` "J") and a cage won it (`kooi` filled, without "NT"); to be paid when, besides,
// it is a money prize handed out by the show (`geld` and `uitkeren` "J").
bool isAwarded(const WorkArea& epi);
bool isToBePaid(const WorkArea& epi);

// EPaa: entering and changing prizes, record after record, until Esc.
void EPaa(App& app);
// EPab: the browse of the base file, ENTER changes the prize.
void EPab(App& app);


namespace editwindow {
// The layout of the record edit window for a prize of the base file.
std::optional<Layout> prizeWindow(App& app, int area);
}  // namespace editwindow

}  // namespace zandor
