#pragma once
// The routines of the base-data screens that call one another. Every routine works on the
// code table it is given (the work area of breeds, colours, judges, ...); a browse routine on
// the code table of its browser.
#include <functional>
#include <string>
#include <string_view>

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/documents/mailrun.hpp"

namespace zandor {

class Browser;

// The per-table submenu "Submenu": enter, browse, print selection, lists (`overviews`; empty:
// not yet available), system functions.
void OHSubMenu(App& app, WorkArea& area, const std::function<void(App&, WorkArea&)>& overviews);

// --- the code form ---------------------------------------------------------------------------
enum class CodeFormMode {
    invoeren,   // entry: record after record until Esc
    wijzigen,   // change the current record; the form ends after one save
    nieuw,      // as wijzigen, but starting on a new, empty record (insert of the print selection)
};
// OHa: the form in entry mode on index order 1.
void OHa(App& app, WorkArea& area);
// OHaEdit: the code form on the table. True when a record was saved.
bool OHaEdit(App& app, WorkArea& area, CodeFormMode mode);

// --- the code browser ------------------------------------------------------------------------
enum class BrowseKind {
    wijzigen,   // from the submenu: ENTER opens the form
    invoeren,   // from the entry form's F2: ENTER moves down, the browse runs once
    undo,       // the undo-deletions view: deleted records only
};
// OHb: browse and change from the submenu.
void OHb(App& app, WorkArea& area);
// OHbBrowse: the order menu and the browse.
void OHbBrowse(App& app, WorkArea& area, BrowseKind kind);

// The hooks the code browser and the print selection share.
void OHbScreen2(App& app, Browser& browser);      // the detail pane
bool OHbZoekGet(App& app, Browser& browser);      // the search before every run
void OHbDelete(App& app, Browser& browser);       // delete or undelete the row
void OHbMail(App& app, const WorkArea& area);    // F12: mail the address of the record
// Sets what both browsers of a code table share: the hooks above, F10 (screen
// type), F12 only where the table holds mail addresses, the user's screen type, the frames,
// the title and the table's name as caption.
void useSharedBrowseHooks(App& app, Browser& browser, std::string title);
// The layouts of the code browser from the table's description: the detail boxes and the
// list column of screen type 2, and the views of screen type 1 with their headings.
void setDetailBoxes(Browser& browser);
void setCodeBrowseLayout(App& app, Browser& browser);
// The same for the print selection, each line led by the print mark.
void setSelectionLayout(App& app, Browser& browser);

// --- print selection and system functions -----------------------------------------------------
void Ohc(App& app, WorkArea& area);
void Ohz(App& app, WorkArea& area);
void Ohza(App& app, WorkArea& area);
void Ohzb(App& app, WorkArea& area);
// Completes a shift of codes that was broken off (see systemfunctions.cpp); true when
// nothing is left pending.
bool finishPendingShift(App& app);

}  // namespace zandor
