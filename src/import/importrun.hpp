#pragma once
// The import run: the checked delivery taken into the show's tables.
namespace zandor {

class App;

void IMPortAOc(App& app);  // "Import van gegevens uit Animal Office"

}  // namespace zandor
