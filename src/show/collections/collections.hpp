#pragma once
// The collections of the catalogue branch: the point totals per exhibitor and animal group,
// the overview of the collections marked at entry, and the collections exports. Each runs with
// the catalogue tables open (TTgOpenDbf).
#include <string>

namespace zandor {

class App;

void TTgj(App& app);  // "Collecties en dergelijke"

// The extended export of the catalogue: one row per cage number of the entries CAT's filter
// lets through, in cage order; a pair judged in one cage ("93/95" in its points) gives two
// rows, one per animal with its own score, the first animal first. `collections` true gives
// the export of the collections menu ("Collecties export" followed by `nameSuffix`, such as
// " alles" or " alleen collecties"), false that of the best X-tal menu ("Catalogus export
// X-tallen"). Reads CAT through its relations and writes nothing into the show's tables; CAT
// is left in its own order 1. True when the workbook was made.
bool TTgjea(App& app, bool collections, const std::string& nameSuffix = {});

}  // namespace zandor
