#pragma once
// The browse protocol: a browser over a work area with two screen types, hooks for its keys
// and a detail pane.
//
// Screen type 2: a narrow list (rows 3..20, columns 1..39) in a box with the detail boxes
// beside it; type 1: the whole width (rows 2..20) with a heading, one column set at a time
// (Left and Right page through the sets). A run of the table browser (runPass) ends on Esc,
// on "/" (the set-up then shows its search), on F10 after BrowseF10Toets (the layout is
// rebuilt), and on Enter when Enter has no routine (a pick list: LASTKEY 13).
//
// Keys: Enter -> cBrowseProcedure (or the next row when enterMovesDown); J j N n ->
// cBrowseJaNee; Del -> cBrowseDelete; Ins and F9 -> cBrowseInsert; Alt+W -> cBrowseWijzig;
// F10 -> cBrowseF10; F12 -> mail. A hook left empty ignores its key. A routine finds the area
// on the row under the cursor, ROW() on its screen row; it sets nRet to 2 to have every row
// read again. After every move and every routine the detail hook cBrowseScreen2 runs.
//
// Every key the hint lines name ("ENTER=Wijzigen", "Insert=Toevoegen ...") has its routine:
// the tests' look at the browsers (BrowseWatch) fails a hint line that names a key with
// nothing behind it.
#include <functional>
#include <string>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/forms/dbedit.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class Browser {
public:
    using Routine = std::function<void()>;

    Browser(Console& con, WorkArea& area);

    Console& console() { return con_; }
    WorkArea& area() { return area_; }

    // --- hooks -----------------------------------------------------------------------------
    Routine cBrowseProcedure;      // Enter; empty: Enter ends the run with LASTKEY 13
    bool enterMovesDown = false;   // "down": Enter goes to the next row and runs nothing
    Routine cBrowseJaNee;
    Routine cBrowseDelete;
    Routine cBrowseInsert;
    Routine cBrowseWijzig;
    Routine cBrowseScreen2;        // the detail pane
    Routine cBrowseF10;            // BrowseF10Toets in browsers with two screen types
    Routine mail;                  // F12

    // --- the set-up ------------------------------------------------------------------------
    // Fill aVeld (type 2: the one list column) or aVeld and aVeldNaam (type 1: the column
    // sets and their headings).
    std::function<void()> layoutType2;
    std::function<void()> layoutType1;
    // Called before every run: positions the area (its prompt after Esc or "/"); false ends
    // the browse. Without it Esc ends the browse.
    std::function<bool()> search;
    std::function<void()> paintHints;  // the hint line(s) at rows 23 and 24

    // Type 2 frame: the list box (rows 2..type2BoxBottom, columns 0..40) with `title` on its
    // top border and `caption` on its bottom border, the detail boxes between columns 44 and
    // 79, each from the row where the previous one ends, down to its `bottom` row, its label
    // on its top border.
    struct DetailBox {
        std::string label;
        int bottom;
    };
    std::string title = "Bladerscherm";
    std::string caption;
    std::vector<DetailBox> detailBoxes;
    std::string cFrames{FrameSingle};
    std::string cFramesb{FrameSingle};
    // The rectangles of the two types (some browsers use fewer rows).
    int type1Top = 2, type1Bottom = 20;
    int type2Top = 3, type2Bottom = 20;
    int type2Width = 39;
    // The bottom border of the type 2 list box, where `caption` stands (rows below it are the
    // caller's: a browser with totals under the list ends the box higher).
    int type2BoxBottom = 21;

    // --- state, open to the routines -------------------------------------------------------
    int nBrowseScrType = 1;
    int nBrowseScrTypeOud = 1;
    bool lBrowseChange = true;
    int nBrowseVeldNummer = 1;
    int nRet = 1;
    bool lBeeldHerschrijven = true;
    std::vector<Column> aVeld;
    std::vector<std::string> aVeldNaam;

    // --- running ---------------------------------------------------------------------------
    // One run of the table browser in the current screen type. Returns LASTKEY. A move that
    // cannot read the table ends the run; failure() then tells why.
    int runPass();
    // One run in a rectangle of the caller's (a pick list in a window of a form), with the
    // same keys and hooks.
    int runPass(const BrowseView& view);
    // The set-up loop: rebuild the layout when lBrowseChange, search, hints, run; until the
    // search (or Esc) ends it, or a move cannot read the table (the result says why; ok
    // otherwise). Afterwards order 1 and the filter of the start are back.
    Status run();
    const Status& failure() const { return failure_; }
    // Ends the running pass after the current key (BrowseF10Toets).
    void endRun() { endRun_ = true; }

    // The keys that `hints` names ("ENTER" of "ENTER=Wijzigen", "F4" and "F6" of "F4/F6=Zoeken")
    // for which this browser has no routine: a hook left empty, or a key it does not take.
    std::vector<std::string> keysNamedWithoutRoutine(const std::string& hints) const;

private:
    void rebuildLayout();
    BrowseReply onKey(int key);
    BrowseReply callRoutine(const Routine& routine);

    Console& con_;
    WorkArea& area_;
    bool hasRoutineFor(const std::string& keyName) const;

    bool endRun_ = false;
    bool resumeSameRow_ = false;  // a pass ended only to show another column set
    Status failure_;
};

// A look at the hint lines of the browsers, for the tests; the program has none. After the hint
// lines of a browser are painted, the watch is told the keys they name that have no routine.
class BrowseWatch {
public:
    virtual ~BrowseWatch() = default;
    // The hint lines `hints` (rows 23 and 24) name `keys`, which do nothing in this browser.
    virtual void keysWithoutRoutine(const std::vector<std::string>& keys, const std::string& hints) = 0;

    static BrowseWatch* installed() { return installed_; }
    static void install(BrowseWatch* watch) { installed_ = watch; }

private:
    static inline BrowseWatch* installed_ = nullptr;
};

// The F10 routine: the other screen type, the layout to be rebuilt, the run ended.
void BrowseF10Toets(Browser& browser);

}  // namespace zandor
