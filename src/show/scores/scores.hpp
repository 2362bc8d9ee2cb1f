#pragma once
// Score entry: after the judging the points and predicates of the judging cards are typed
// per cage and stored in the entries (CAT `punten` and `pred`).
namespace zandor {

class App;

// The menu "Punten en predikaten invoeren" of the show menu: opens the show's tables with the
// relations of CAT, offers the entry screens, the browse and the reports, and closes every
// table when it is left.
void TTf(App& app);

// Opens the tables of score entry shared (INZ, CAT, RAS, KLEUR, KLAS, KEURM, SPC, VRK, MEEW,
// SUBSHOW, VARIETEIT, CATCODE) and sets the relations of CAT. False at the first table that
// does not open, after telling the user; the caller closes all tables.
bool TTfOpen(App& app);

// The entry submenu: CAT to its judge order and first entry, then the two entry screens.
void TTfa(App& app);

// The entry screens. `lHoofdletters`: the rank field turns typed letters into capitals.
// TTfaa: groups with points and letter predicates (the letters follow from the points);
// ttfab: groups with points and no letter predicates (the rank is stored as typed).
void TTfaa(App& app, bool lHoofdletters);
void ttfab(App& app, bool lHoofdletters);

// The scores browse: the order menu, then the entries in that order, only to look at.
void TTfd(App& app);

}  // namespace zandor
