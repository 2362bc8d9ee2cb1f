#pragma once
// The import from Animal Office, the outside entry system: the check of a delivery and the
// import of its exhibitors and entries into the show.
namespace zandor {

class App;

void IMPortAO(App& app);  // the Animal Office menu of the main menu

}  // namespace zandor
