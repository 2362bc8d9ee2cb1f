#pragma once
// The collections of the catalogue branch: the point totals per exhibitor and animal group,
// the overview of the collections marked at entry, and the collections exports. Each runs with
// the catalogue tables open (TTgOpenDbf).
namespace zandor {

class App;

void TTgj(App& app);  // "Collecties en dergelijke"

}  // namespace zandor
