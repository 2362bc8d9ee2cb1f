#pragma once
// Opening the show's tables for the entries menu and the sales menu.
namespace zandor {

class App;

// TTbOpenFiles: opens INZ, CAT, RAS, KLEUR, KLAS, KEURM, SPC, VRK, MEEW, FIN, GROEP, SUBSHOW,
// VARIETEIT and CATCODE shared in their work areas, each with its index files and order 1
// controlling (VRK: order 2). CATCODE is first taken exclusively to make sure it holds the two
// records of the entry numbering, whose `nummer` never sorts below "!!!". False as soon as a
// table cannot be opened (the tables after it are not opened; the caller closes all tables);
// on true CAT (work area 2) is selected.
bool TTbOpenFiles(App& app);

}  // namespace zandor
