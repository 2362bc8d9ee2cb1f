// The calls of a box that the compiler refuses, one for each CASE from 1 on, and beside them
// (CASE 0) the same calls as they are to be written, which it takes: every box says how it comes
// at its call (Comes), as a constant of the call, and a message has no last chance.
#include "platform/zandor/app/messages.hpp"

namespace zandor {

void callsOfABox(App& app, Comes decidedWhileRunning, bool warned) {
#if CASE == 0
    ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist");
    ANTWOORDJANEE(app, warned ? QuestionComes(Comes::sometimes) : QuestionComes(Comes::everyTime), "Doorgaan");
    ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2);
    MEDEDELING(app, Comes::everyTime, "Klaar!");
    MEDEDELINGMETESC(app, Comes::sometimes, "Niets gevonden");
#elif CASE == 1  // the kind left out
    ANTWOORDJANEE(app, Comes(), "Zijn deze gegevens juist");
#elif CASE == 2
    ANTWOORDJANEE(app, {}, "Zijn deze gegevens juist");
#elif CASE == 3
    MEDEDELING(app, {}, "Klaar!");
#elif CASE == 4  // worked out while the program runs
    ANTWOORDJANEE(app, decidedWhileRunning, "Zijn deze gegevens juist");
#elif CASE == 5
    MEDEDELING(app, decidedWhileRunning, "Klaar!");
#elif CASE == 6  // a message before a step that cannot be undone
    MEDEDELING(app, Comes::lastChance, "Klaar!");
#endif
    (void)decidedWhileRunning;
    (void)warned;
}

}  // namespace zandor
