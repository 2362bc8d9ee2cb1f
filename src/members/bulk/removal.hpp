#pragma once
// What the removal screens share.
namespace zandor {

class App;

// INZ opened exclusively (wait 3) in its work area, with its index files; when another
// workstation has it open, the user is told that nothing was changed and every table is
// closed. False then.
bool openExhibitorsAlone(App& app);

}  // namespace zandor
