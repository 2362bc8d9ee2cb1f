#pragma once
// The check of an Animal Office delivery: the delivered exhibitors and entries corrected in
// place and marked for the import, and the report of what was found.
namespace zandor {

class App;

void IMPortAOb(App& app);  // "Controle van de bestanden van Animal Office"

}  // namespace zandor
