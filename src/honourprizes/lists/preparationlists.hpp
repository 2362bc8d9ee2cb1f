#pragma once
// The lists of the judging-day preparation: the fill-in prize lists the judges take along
// (EPbd) and the counts of assigned prizes per prize code (EPbF), and the close routine of the
// preparation's document runs (EPbClose).
//
// They work on the show's prizes (EPI) in the honour-prize tables that the honour-prize menu
// opened; EPI is current, related to its code tables, when they are called.
namespace zandor {

class App;
class RtfRun;

// "Ereprijslijsten voor de keurmeester": per judge (and per show group) a list of the prizes
// given to him, with blanks to fill in the winning cage.
void EPbd(App& app);

// "Controlelijst aantal toegewezen prijzen": per prize code how many rows hand the prize out
// and how many rows let the judge award it, alone or in consultation.
void EPbF(App& app);

// The end of a preparation run, normally or broken off: closes the document of `run` (the
// user is told when it is incomplete), clears the filter of EPI and releases every
// lock. The order of EPI is left as it is: the run puts back its own temporary order.
void EPbClose(App& app, RtfRun& run);

}  // namespace zandor
