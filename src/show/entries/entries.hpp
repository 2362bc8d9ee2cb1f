#pragma once
// The entries: the entry screen, the browse of the entries with its search, the deletion and
// its undoing, the save with its sales records, and the replacement of codes in the
// catalogue file. Other folders include only this header.
#include "show/entries/codereplace.hpp"
#include "show/entries/entrybrowse.hpp"
#include "show/entries/entryinput.hpp"
#include "show/entries/entrysave.hpp"
#include "show/entries/entrysearch.hpp"

namespace zandor {

class App;

// Items of the entries menu; each works on the tables TTb opened and leaves them open.
void TTbb(App& app);  // "Bladeren en wijzigen van inschrijvingen"
void TTbi(App& app);  // "Vervangen van coderingen in het catalogusbestand"
void TTbf(App& app);  // "Ongedaan maken van verwijderingen"

}  // namespace zandor
