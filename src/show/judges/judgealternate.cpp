// Alternate assignment: several judges on one class, each judging every n-th animal.
#include "platform/forms/forms.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

void TTeg(App& app) {
    InputScreen screen(app, "Om en om koppelen van keurmeesters", "Keurmeesters");
    screen.explain(5, {{4, "Op Europese shows worden vaak meerdere keurmeesters op dezelfde klasse"},
                       {5, "gezet die de dieren dan om en om keuren."},
                       {6, "Geef in het gewone koppelscherm, dat hierna komt, het 1e nummer van die "},
                       {7, "keurmeester op en het programma slaat dan automatisch de tussenliggende"},
                       {8, "nummers over."},
                       {10, "Voorbeeld: 4 keurmeesters, dus 3 overslaan (1 minder dan het aantal"},
                       {11, "keurmeesters in die klasse)."},
                       {12, "In het gewone koppelscherm begint keurmeester 1 met kooi 1, KM2 met"},
                       {13, "kooi 2, KM3 met kooi 3, KM4 met kooi 4 en dan weer KM1 met kooi 5."}});
    screen.prompt(16, 5, "Aantal nummers dat moet worden overgeslagen", 60);
    screen.status(Session::cTekstPagedown);
    // One digit from 1 to 9, starting at 3, so the step passed on runs from 2 to 10.
    Field& skipped = screen.field(16, 68, 3.0, "9", between(1, 9));
    // Esc leaves without assigning anything. A refused confirmation reads the form again, unless
    // the program is being closed.
    while (screen.read()) {
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) {
            if (closeRequested(app)) return;
            continue;
        }
        // Skipping 3 means taking every 4th entry, hence the plus one. The step counts entries in
        // cage order, not cage numbers: with cages 1, 2, 3, 5 and 6, a step of 4 goes from cage 1
        // to cage 6.
        TTeaEdit(app, static_cast<int>(skipped.number()) + 1);
        return;
    }
}

}  // namespace zandor
