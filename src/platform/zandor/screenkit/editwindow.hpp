#pragma once
// The record edit window: any screen adds a record to, or changes the current record of, the
// table in a work area it names, in a pop-up window over its own screen, without leaving it.
//
// Served work areas, each in the layout its subsystem gives: 1 INZ (members: always a change of
// the current exhibitor), 3 RAS, 4 KLEUR, 6 KEURM, 9 SPC, 12 MEEW and 30 VARIETEIT (base
// data), 7 EPV (honour prizes), 15 REK and 16 RUB (finance); the window refuses any other.
// The caller names the work area, stands on the record for a change (and always for an
// exhibitor), ends its own read first when it calls from a key of its own form, and keeps
// its record number and order when it needs them afterwards.
//
// Afterwards the table is, for every table but INZ, in index order 1; after
// a save the saved record is current; the screen under the window is as it was, and the
// calling form's values and state are untouched (the window has a form of its own).
//
// The window proposes no code: in an insert window the code inputs start blank, and the code
// typed is looked up when it is left (a known code turns the window into a change of that
// record). Every save stamps `check`.
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/editwindow_layouts.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

// OHinVenster: insert (true) or change (false) the record of `area`, in the layout that
// `layouts` (the caller's subsystem) gives for its work area. True when a record was saved,
// false after Esc, the close request or a work area the layouts do not serve. The selected
// work area is not touched.
bool OHinVenster(App& app, WorkArea& area, const editwindow::Layouts& layouts, bool insert = true);

}  // namespace zandor
