#pragma once
// The state of one running entry screen, shared by its row loop, its explanation pane, its
// exhibitor panel and its key actions. A second entry screen (correcting an entry from the
// first) is a second object.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/forms.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

class App;

// The fields of the entry row, in the order of the form (each edits its member of EntryRow).
enum EntryField : int {
    kCageField = 1, kCageLetterField, kShowGroupField, kAnimalGroupField, kBreedField, kVarietyField,
    kColourField, kClassField, kMarkField, kForSaleField, kPriceField, kCollectionField, kQuartetField,
};

class EntryScreen {
public:
    EntryScreen(App& app, EntryMode mode, bool putUpAtShow);
    void run();

    // --- state -----------------------------------------------------------------------------
    App& app;
    EntryMode mode;
    bool putUpAtShow;
    EntryRow row;
    EntrySales sales;
    Form form;
    int nRow = 8;              // screen row of the entry row
    int nAantalNrs = 1;        // ordinal of the entry being typed for the exhibitor
    bool lNieuw = false;       // a row was just saved: the next pass opens a new row
    std::uint32_t nOudRecno = 0;
    OrderName orderAtCall = kCatByExhibitor;
    std::string oldAnimalGroup = "~~";
    bool breedNeedsVariety = false;
    std::string cNotitieBijRas = "<< Leeg >>";
    std::string cCollectieMarkeringGebruikt;
    std::string cViertalVorigInvoer = " ";
    std::string cWijzigInzender = "N";
    std::string cWijzigFinancieel = "N";
    // The rows saved in this screen, oldest first: their entry and running number.
    struct SavedRow {
        std::uint32_t recno;
        int ordinal;
    };
    std::vector<SavedRow> savedRows;

    // --- the row and the form ---------------------------------------------------------------
    // The form's fields edit `row`: what a key action or the save puts in the row is what the
    // fields show and read.
    void paintRowValues(int colourPair);  // fields 3 to 13 on the entry row
    // The saved rows above the entry row as their entries now stand (after a correction).
    void repaintSavedRows();

    // --- painting (entrypane.cpp) -----------------------------------------------------------
    // TTbaDisplay: 3..13 the pane line of a field, 91 the exhibitor header, 93 the whole pane.
    void display(int n);
    // TTtbaKopBalk: the header bar, its Alt-key letters lit while a field is read.
    void headerBar(bool active);
    void keyHints();

    // --- key actions (entrykeys.cpp) ---------------------------------------------------------
    void bindKeys();             // once, when the screen opens
    void changeExhibitor();      // F8
    void browseEntries();        // F2
    void correctEntries();       // Alt+C
    void search(SearchBy by);    // F4 / F6
    void collectionMark();       // F10
    void quartetNumber();        // F11
    void breedNote();            // F3
    void mailExhibitor();        // F12
    void cageNumber();           // Alt+O
    bool cageNumberFree(const std::string& cage);  // TTbaGoodKooiNr
    void exhibitorRecord();      // Alt+I
    void newCode(int table);     // Alt+R, Alt+A, Alt+K

    // INZ on the row's exhibitor, unless it stands there: true when found. Only a record that
    // holds the code is taken; a damaged index (an entry naming another exhibitor's record, or
    // one past the file) or a failed read is the error, told here (tellDamageMet), and leaves
    // INZ at end of file: nothing of another exhibitor is shown or counted as the row's, and
    // the save, which seeks him again, refuses.
    Result<bool> seekRowExhibitor();

    // --- the exhibitor panel (exhibitorpanel.cpp) -------------------------------------------
    // TTbaNewInzender: false when it was left with Esc.
    bool chooseExhibitor();

    // --- sale couplings (couplingscreens.cpp) ------------------------------------------------
    void makeCoupling();    // VerkoopInvoer
    void changeCoupling();  // VerkoopWijzig

private:
    bool openRow();            // the start: frame, heads, the first row; false: nothing to do
    void nextRowOnScreen();    // after a save: the saved row stays, the entry row moves down
    bool readRow();            // the field loop; false when the screen is left
    void rowFieldLeft(Field& left);  // after each read of a field of the row
    // Checks, confirmation, save; true when saved. A refusal sets `nStart` to the field it names.
    bool finishRow(int& nStart);
    // The checks of the code fields: a code its table holds (a breed, variety or colour may be
    // chosen from a pick list of the names typed).
    bool checkShowGroup(Field& f);
    bool checkCode(Field& f, int field);
    bool checkClass(Field& f);
    // A code refused names itself and its table (or says the table is still empty).
    bool refuseCode(Field& f, int table, const std::string& what, const std::string& typed);
};

}  // namespace zandor
