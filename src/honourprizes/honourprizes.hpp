#pragma once
// The honour prizes: the menu of the branch, the eleven tables every honour-prize screen works
// on with their relations, and the base file of prizes (EPV) that clubs and federations offer.
//
// Other screens reach the branch only through this header.
#include <string_view>

namespace zandor {

class App;
class WorkArea;

// Ep: the honour-prize menu (choice 3 of the main menu). Opens the tables and leaves them
// open; the main menu closes them.
void Ep(App& app);

// EpOpenDbf: opens the eleven honour-prize tables shared in their work areas, with their
// index files (CAT with its cage order and index file 4 only). False as soon as one does not
// open (the user was told why); the tables opened before stay open.
bool EpOpenDbf(App& app);

// EPRelatie(p1): clears the relations of the current work area and sets one fixed set:
// 1 EPV -> SPC; 2 EPI -> INZ, CAT, SUBSHOW, RAS, VARIETEIT, KLEUR, KLAS, KEURM, SPC;
// 3 CAT -> RAS, KLEUR; 4 CAT -> KEURM. Afterwards EPV (1) or EPI (2 to 4) is current and
// its record read again, so every child stands on its record. Setting a set again replaces
// the relations it set before, so they never grow.
void EPRelatie(App& app, int p1);

// EPDierGroepCheck(p1): whether the animal group of the current record of the selected work
// area (EPV or EPI) passes a list typed by the user: group numbers separated by commas
// ("01,03"), and "L" for the prizes without a group. Whole codes are compared, so "1" or
// "0103" selects no group.
bool EPDierGroepCheck(App& app, std::string_view p1);
// The same test on the record of `area` (a filter's own record).
bool EPDierGroepCheck(const WorkArea& area, std::string_view p1);

// The rules of the lists of a show's prize (an EPI record): awarded when the judge awards it
// (`toeken` "J") and a cage won it (`kooi` filled, without "NT"); to be paid when, besides,
// it is a money prize handed out by the show (`geld` and `uitkeren` "J").
bool isAwarded(const WorkArea& epi);
bool isToBePaid(const WorkArea& epi);

// EPa: the base-file menu "Onderhoud basisbestand".
void EPa(App& app);
// EPaa: entering and changing prizes, record after record, until Esc.
void EPaa(App& app);
// EPab: the browse of the base file, ENTER changes the prize.
void EPab(App& app);

}  // namespace zandor
