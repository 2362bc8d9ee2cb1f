#pragma once
// The show-settings screens: the menu "Instellingen show" and the menus and forms behind it.
// Every form saves through the settings store under the settings lock, changing only the
// settings it shows.
#include "platform/zandor/app/app.hpp"
#include "settings/groups.hpp"

namespace zandor {

// The show-settings menu, called from the management menu.
void SYSc_b(App& app);

// Animal groups and federations.
void SYSc_ba(App& app);   // submenu
void SYSc_baa(App& app);  // names and abbreviations of the animal groups
void SYSc_bab(App& app);  // names and abbreviations of the two federations
void SYSc_bac(App& app);  // federation of each animal group

// Catalogue.
void SYSc_bb(App& app);   // submenu
void SYSc_bba(App& app);  // catalogue order of the animal groups
void SYSc_bbc(App& app);  // marks in the catalogue and on the judging lists and cards

// Points and predicates.
void SYSc_bc(App& app);   // submenu
void SYSc_bca(App& app);  // points, predicate, half points and pairs per animal group
void SYSc_bcb(App& app);  // the list of animal groups with a predicate table
void SYSc_bcb_sub(App& app, int group);  // the predicate table of animal group 1-18
void SYSc_bcc(App& app);  // layout of points, predicate and rank

// Honour prizes.
void SYSc_bd(App& app);   // submenu
void sysc_bda(App& app);  // own names and abbreviations of the honour-prize kinds
void SYSc_bdb(App& app);  // the two honour-prize switches

// Other show settings.
void SYSc_bg(App& app);   // submenu
void SYSc_bga(App& app);  // show, secretary and direct-debit data
void SYSc_bgb(App& app);  // sales commission and costs
void SYSc_bgc(App& app);  // Animal Office switch (also called from the Animal Office import menu)
void SYSc_bgd(App& app);  // characters not allowed in names and addresses
void SYSc_bge(App& app);  // class of the groups of four (rabbits of the European standard)
void SYSc_bgh(App& app);  // the default collection mark
void SYSc_bgi(App& app);  // class of the pairs of waterfowl
void SYSc_Bgf(App& app);  // screen colours
void SYSc_Bgg(App& app);  // screen colours back to the installation values

}  // namespace zandor
