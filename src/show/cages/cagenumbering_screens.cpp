// The pieces the cage-numbering screens share.
#include "show/cages/cagenumbering_screens.hpp"

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/entries/entries.hpp"

namespace zandor {

// Supplies the shared pieces of a numbering run: what the user fills in, the questions and gate
// before the run, and the messages after it. A screen paints the guide, reads its fields through
// the checks, then calls startConfirmed, numberingGate and showBusy before numbering. The run's
// result goes to reportRun, which sorts it into failure, refusal or numbers written. A warning
// leaves the answer true, so runWarned exists to tell a caller that one was shown.
void paintGroupGuide(App& app, int firstRow, int rows, int columnWidth, int nameWidth) {
    for (int g = 1; g <= kAnimalGroups; ++g) {
        const std::string code = PADLEFT(std::to_string(g), 2, '0');
        // Fills a column downwards before moving right. With firstRow 16, 6 rows and columnWidth
        // 27, group 8 lands on row 17 (7 % 6 = 1) at column 27 (7 / 6 = 1).
        const int row = firstRow + (g - 1) % rows;
        const int col = (g - 1) / rows * columnWidth;
        sayInColour(app, 4, row, col, code);
        sayInColour(app, 4, row, col + 3, PADRIGHT(GROEP(app, code, 3), nameWidth));
    }
}

Field& showGroupField(InputScreen& screen, int row, int col, const std::string& initial, bool blankAllowed,
                      int nameRow, int nameCol) {
    App& app = screen.app();
    const std::string accepts = blankAllowed ? "leeg (alle showgroepen) of een bestaande showgroep"
                                             : "een bestaande showgroep";
    Field& field = screen.field(row, col, initial, "@K 99", Check([&app, blankAllowed, nameRow, nameCol](Field& f) {
        // A blank is accepted before the table is searched, so the lookup sees a filled-in code,
        // or a blank that is not allowed here.
        if (blankAllowed && Empty(f.text())) return true;
        return ZOEKINDBF(app, kSubshowArea, 2, showGroupCode(f.text()), kCodeOrder, nameRow, nameCol, 4, 23);
    }, accepts).onEveryLeave());  // shows the group's name
    screen.form().onSearch(screen.form().numberOf(field), [&app, &field](SearchBy order) {
        // The search works on a trimmed copy, and the field changes only when it reports success,
        // so a search broken off leaves what was typed.
        std::string code = field.trimmed();
        if (ZOEKOPINDBF(app, kSubshowArea, "", order, code)) field.value() = code;
    });
    return field;
}

Check groupListCheck(int digits) {
    // Counts digits over the whole field, so the blanks that pad it and the commas add nothing:
    // "01,03" counts as 4.
    return Check([digits](Field& f) { return static_cast<int>(CHARONLY("1234567890", f.text()).size()) >= digits; },
                 digits > 1 ? "diergroepen van twee cijfers, gescheiden door komma's (01,03)"
                            : "een of meer diergroepen, gescheiden door komma's (01,03)");
}

// The && stops at the first refusal, so later questions are not asked; both callers then return to
// their form.
bool startConfirmed(App& app, const std::string& lastQuestion) {
    // Follows the form's PgDn, or the key that closed a warning, every time.
    return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1) &&
           ANTWOORDJANEE(app, Comes::everyTime, "Beginnen met nummeren (lees waarschuwing)", 2) &&  // his J
           ANTWOORDJANEE(app, Comes::lastChance, lastQuestion, 2);  // cannot be undone
}

bool numberingGate(App& app) {
    return administratorGate(app, Gate::Short,
                             {"Dit MOET door uw beheerder worden gedaan!", "Fout wachtwoord. U bent niet bevoegd!",
                              "Waarschuwing"});
}

void showBusy(App& app, RunLines& lines) {
    lines.banner("*** Bezig met nummeren ***");
    lines.hint(Session::cTekstMoment);
    app.con.screen().say(24, 0, std::string(80, ' '));
}

bool reportRun(App& app, const Result<CageRun>& run) {
    closeRun(app);
    if (!run.ok()) {
        // A lock still gives false, so the caller stores nothing after it.
        if (run.status().code() == TableErrc::locked) return false;  // the lock message was shown
        reportNotStored(app, app.db.area(kCatArea), "De kooinummers", run.status(), Named::several);
        return false;
    }
    const CageRun& r = run.value();
    if (!r.refused.empty()) {
        MEDEDELING(app, Comes::sometimes, r.refused, "Attentie");  // a refusal
        return false;
    }
    // From here the numbers are written: this warning and the next two can follow each other in
    // one run, and none changes the result.
    if (r.withoutNumberBefore > 0) {
        MEDEDELING(app, Comes::sometimes,
                   std::to_string(r.withoutNumberBefore) +
                       " na-inschrijving(en) zonder genummerde inschrijving ervoor kregen geen kooinummer. "
                       "Eerst op de normale manier de kooinummers toekennen.",
                   "Attentie");  // only for late entries left out
    }
    if (r.pastZ > 0) {
        MEDEDELING(app, Comes::sometimes,
                   "Er zijn meer dan 26 dieren bij een klasse met A-nummers. Restant handmatig nummeren svp. (" +
                       std::to_string(r.pastZ) + " zonder kooinummer)",
                   "Attentie");  // only for classes past Z
    }
    if (r.salesNotFollowed > 0) {
        reportNotStored(app, app.db.area(kVrkArea), "Het kooinummer van " + std::to_string(r.salesNotFollowed) + " verkoopnummer(s)",
                        r.salesFailure);
    }
    return true;
}

// Keep these conditions equal to the three warnings in reportRun; a warning added there must be
// added here too.
bool runWarned(const CageRun& run) { return run.withoutNumberBefore > 0 || run.pastZ > 0 || run.salesNotFollowed > 0; }

}  // namespace zandor
