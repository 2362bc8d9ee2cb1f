#pragma once
// The year-end closing: the change of the show year, emptying the show files without a new
// year, and the full closing that carries the show, its exhibitors and its books into the new
// year.
//
//   SYSd(app);   // "Jaarafsluiting" of the management menu
namespace zandor {

class App;

void SYSd(App& app);    // the year-end menu
void SYSda(App& app);   // the change of the show year
void SYSdb(App& app);   // the menu in front of emptying the show files
void SYSdbb(App& app);  // emptying the show files without a new year
void SYSdc(App& app);   // the menu in front of the full closing
void SYSdcc(App& app);  // the full closing: warnings, options, confirmations, then the run

}  // namespace zandor
