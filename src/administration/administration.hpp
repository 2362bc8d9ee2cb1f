#pragma once
// The administration of the shows: the list of shows, adding, copying and removing a show, the
// utilities and the repairs of a show.
//
//   SYSl(app);   // "Shows kopiëren/verwijderen": the administrator's show maintenance menu
//   sysz(app);   // "Overig": the utilities, the repairs and the error log
//   SYSla(app);  // adding or copying a show, also from the year-end closing
namespace zandor {

class App;

// ---- Shows ----------------------------------------------------------------------------------

void SYSl(App& app);   // the show maintenance menu (administrator only)
// Adds a show under a free letter, with none of the active show's files (G), its code tables
// (C) or all its tables (A), and the active show's settings with the typed show data. Passes
// the administrator gate itself.
void SYSla(App& app);
void SYSlb(App& app);  // removes a show with all its files (behind the menu's gate)

// ---- Utilities ------------------------------------------------------------------------------

void sysz(App& app);    // "Overig"
void SYSza(App& app);   // "Hulpprogramma's"
void SYSzab(App& app);  // "Overige acties": the special repairs
// "Telling in de kop herstellen": the records another program left past a table's header
// count, checked, then taken into the count or (on the administrator's word) left out.
void syszac(App& app);
void SYSzf(App& app);   // the error log: browsed, or edited by the administrator

void syszaba(App& app);  // the entry counts per animal group rebuilt from the catalogue
void syszabb(App& app);  // the sale numbering rebuilt from the catalogue
void syszabc(App& app);  // anonymising the exhibitors
void syszabd(App& app);  // right-justifying the exhibitors' club codes
void SYSzb(App& app);    // removing the country code NL
void SYSzc(App& app);    // the show settings back to their defaults

}  // namespace zandor
