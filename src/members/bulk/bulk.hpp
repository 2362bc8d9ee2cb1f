#pragma once
// The administrator's bulk work on the exhibitors: selecting and removing, recoding, replacing
// a field from a workbook, and the export and import of the exchange layout.
//
//   SYSe       the bulk-action menu "Hercoderen/verwijderen" of the management menu
//   SYSe_a     its removal submenu: the selections, the printed list, the removal and its undo
//   SYSe_d     the workbook exchange: export, import and the replacement of one field
namespace zandor {

class App;

// The bulk-action menu; returns on "Einde" or Esc.
void SYSe(App& app);
// The removal submenu.
void SYSe_a(App& app);
// The manual removal selection: an order menu, then the selection browse of the removal mark.
void SYSe_aa(App& app);
// The automatic removal selection: old exhibitors without recent entries, not in the
// questionnaire selection and, when asked, of no club.
void SYSe_ab(App& app);
// The removal selection of exhibitors whose breeder numbers have lapsed.
void SYSe_av(App& app);
// The removal run: every selected exhibitor without entries, not of the running year and
// named by no live record elsewhere is marked as deleted; the others lose their mark.
void SYSe_ae(App& app);
// The undo of the last removal run: its exhibitors are recalled as one whole.
void SYSe_af(App& app);
// Every live exhibitor's removal mark to "nee", for the administrator only.
void SYSe_ac(App& app);
// Every exhibitor a new code: consecutive numbers from a typed start, in a random order.
void SYSe_b(App& app);
// Every exhibitor the code its federation breeder number gives. Returns with every table
// closed, also to the one-off menu of the import.
void syse_c(App& app);
// The menu of the workbook exchange: export, import and the replacement of one field.
void SYSe_d(App& app);
// The export of the members chosen in the exchange layout, as a workbook.
void SYSe_dc(App& app);
// The import of a workbook in the exchange layout: every row a new member with a new code.
void SYSe_da(App& app);
// The replacement of one field (telephone, mobile, e-mail or bank account) of the exhibitors
// listed in a workbook; the outcome of each row goes into a new workbook beside it.
void SYSe_db(App& app);

}  // namespace zandor
