#pragma once
// The standard code files of the DATA folder read into the active show, and rebuilt from
// workbooks.
namespace zandor {

class App;

// The menu "Codebestanden": the code tables, the judges list and the honour-prize base file
// read from the DATA folder. The year-end runs end in it.
void OHupdate(App& app);
// The selection form of the code tables to read (the menu's first item).
void OHupdateSub(App& app);
// The check list of breeds with a missing, unknown or unexpected points-card group (RTF).
void OhUpdateLijst(App& app);
// Reading a new judges list (codes 1000 to 3999 and 9000 to 9199), refused while an entry names
// a judge.
void OHUpdateKeurmeester(App& app);
// Reading a new honour-prize base file (the almanac: prizes 400 to 9900).
void OHUpdateAlmanak(App& app);

}  // namespace zandor
