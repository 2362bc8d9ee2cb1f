#pragma once
// The show branch: the show menu ("Tentoonstelling", main-menu choice 2) and the entries
// menu ("Inschrijvingen") with the routines of its items.
namespace zandor {

class App;

void TT(App& app);    // the show menu
void TTb(App& app);   // the entries menu: opens the entry tables, closes all tables on leaving

// Items of the entries menu; each works on the tables TTb opened and leaves them open.
void TTbb(App& app);  // "Bladeren en wijzigen van inschrijvingen"
void TTbd(App& app);  // "Aantallen op het scherm bekijken"
void TTbi(App& app);  // "Vervangen van coderingen in het catalogusbestand"
void TTbf(App& app);  // "Ongedaan maken van verwijderingen"

}  // namespace zandor
