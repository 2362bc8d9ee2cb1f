// The automatic removal selection: old exhibitors that have not entered for four show years,
// are not in the questionnaire selection and, when asked, are of no club.
#include <string>

#include "members/bulk/bulk.hpp"
#include "members/bulk/removal.hpp"
#include "members/members.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/passwords.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// Whether the exhibitor is proposed for removal. An exhibitor without a creation date (never
// stamped) cannot be shown to be old and is never proposed.
bool proposedForRemoval(const WorkArea& inz, const std::string& limit, bool skipMembers) {
    if (inz.text("SELECTVP") == Session::ja) return false;
    for (const char* year : {"JAAR0", "JAAR1", "JAAR2", "JAAR3"})
        if (inz.text(year) == Session::ja) return false;
    if (skipMembers) {
        for (const char* club : {"SPC1", "SPC2", "SPC3", "SPC4"})
            if (!AllTrim(inz.text(club)).empty()) return false;
    }
    if (Val(inz.text("AANTAL")) > 0) return false;
    const std::string created = inz.text("CHECKIN").substr(0, limit.size());
    if (created.size() < limit.size()) return false;
    for (char c : created)
        if (static_cast<unsigned char>(c) < kStampDigitBase) return false;  // empty or never stamped
    return created <= limit;
}

}  // namespace

void SYSe_ab(App& app) {
    InputScreen screen(app, "Automatische selectie", "Verwijderen");
    const int year = static_cast<int>(Val(app.show.mm_cShowJaar));
    screen.explain(3, {{3, "Doe eerst selectie vraagprogramma!"}}, 4);
    screen.explain(3, {{5, "Bij deze selectie worden zo weinig mogelijk inzenders geselecteerd voor"},
                       {6, "verwijdering. Geselecteerd worden inzenders:"},
                       {7, "- die zijn ingevoerd VOOR een bepaalde datum"},
                       {8, "- die niet geselecteerd zijn voor het vraagprogramma"},
                       {9, "- die in de laatste 4 jaren (" + app.show.mm_cShowJaar + "-" + Str(year - 3, 4) +
                               ") niet hebben ingezonden"},
                       {10, "Zij moeten voldoen aan ALLE hierboven genoemde voorwaarden. Bij de overige"},
                       {11, "wordt \"verwijderen\" op \"Nee\" gezet."}});
    screen.prompt(14, 3, "De te selecteren inzenders moeten zijn ingevoerd voor", 60);
    screen.prompt(15, 3, "Leden van een vereniging overslaan (J/N)", 60);
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    Field& before = screen.field(14, 65, Date::fromYmd(year - 4, 1, 1), "@D", Check([](Field& f) {
        return !f.date().empty() || f.refuse("Een datum invullen s.v.p.");
    }, "een datum"));
    before.century();
    Field& skipMembers = screen.field(15, 65, Session::ja, "!", oneOf("JN"));
    for (;;) {
        if (!screen.read()) return;
        if (ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;  // follows his PgDn
    }
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) return;  // cannot be undone
    if (!administratorGate(app, Gate::Short)) return;  // "U bent niet bevoegd!", title "Waarschuwing"
    if (!openExhibitorsAlone(app)) return;

    const std::string limit = DATUMTOCODE(before.date());
    const bool skip = skipMembers.text() == Session::ja;
    long selected = 0;
    MarkRun run;
    run.title = "Automatische selectie voor verwijderen";
    run.what = "De automatische selectie voor verwijderen";
    run.busy = "*** Bezig met selecteren ***";
    run.change = [&](WorkArea& inz) -> Status {
        const bool chosen = proposedForRemoval(inz, limit, skip);
        if (chosen) ++selected;
        const std::string wanted = chosen ? Session::ja : Session::nee;
        return inz.text("VERWYDER") == wanted ? Status() : inz.putText("VERWYDER", wanted);
    };
    const MarkRunEnd end = runMarks(app, run);
    if (end == MarkRunEnd::done) {
        app.con.screen().say(18, 3, "Geselecteerd      : " + PADRIGHT(std::to_string(selected), 6) + "inzenders");
    }
    DBCLOSEALL(app);
    closeRun(app);  // the box after it tells what the run did
    if (end == MarkRunEnd::done) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

}  // namespace zandor
