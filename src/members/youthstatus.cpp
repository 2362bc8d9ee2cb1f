// The youth status for everybody at once (Vpccb): every youth mark off, and on again for those
// born on or after a chosen date.
#include "members/members.hpp"
#include "members/screens.hpp"
#include "members/selectionruns.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"

namespace zandor {

namespace {

// A date of birth given more than this many years back is asked about.
constexpr int kYouthWarningYears = 18;

}  // namespace

int ageOnFirstOfJanuary(const Date& born, const Date& today) { return completedYears(born, BOY(today)); }

bool ofYouthAge(const Date& born, const Date& today) { return ageOnFirstOfJanuary(born, today) < kYouthAge; }

Date firstYouthBirthDate(const Date& today) { return addYears(BOY(today), -kYouthResetYears); }

void Vpccb(App& app) {
    InputScreen screen(app, "Jeugd op nee zetten", "Inzenders");
    screen.explain(5, {{3, "Jeugdleden kunt u hier in een keer allemaal op Nee zetten om"},
                       {4, "vergissingen te voorkomen (bij open shows e.d.)."},
                       {5, "Wanneer een geboortedatum is ingevuld, kan dat worden gebruikt"},
                       {6, "om te checken of ze nog jeugdlid zijn."}});
    const Date today = app.clock.today();
    const Date proposed = firstYouthBirthDate(today);
    screen.prompt(10, 5, "Jeugd geboren op/na " + DTOC(proposed, true) + " op Ja zetten (j/n)", 60);
    screen.prompt(12, 5, "Geboren op of na", 60);
    screen.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    Field& youth = screen.field(10, 67, Session::ja, "!", oneOf("JN"));
    Field& born = screen.field(12, 67, proposed, "@D", Check([today](Field& f) {
        return (!f.date().empty() && f.date() < today) || f.refuse("Een geboortedatum voor vandaag invullen s.v.p.");
    }));
    born.century();
    born.readOnlyWhen([&youth] { return youth.text() == Session::ja; });
    for (;;) {
        if (!screen.read()) return;
        const bool byDate = youth.text() == Session::ja;
        if (byDate && born.date() < addYears(today, -kYouthWarningYears))
            MEDEDELING(app, Comes::sometimes, "Is de juiste datum ingevuld?", "Attentie");  // a warning
        // Its Ja sets the youth mark of every exhibitor anew: the marks set by hand are gone but for
        // a backup.
        if (ANTWOORDJANEE(app, Comes::lastChance, "Zijn de ingevoerde gegevens juist", 2)) break;
    }
    const bool byDate = youth.text() == Session::ja;
    const Date first = born.date();
    if (!selectionGate(app)) return;
    MarkRun run;
    run.title = "Automatisch op geen jeugdlid zetten";
    run.what = "Het omzetten van de status jeugdlid";
    run.busy = "*** Bezig met omzetten status ***";
    run.work = "omzetten jeugd";
    run.order = kInzByCode;
    run.percent = false;
    run.change = [byDate, first](WorkArea& inz) -> Status {
        const std::string now = inz.text("JEUGD");
        std::string wanted = now == Session::ja ? Session::nee : now;
        const Value birth = inz.get("DATUMGEB");
        const Date* day = std::get_if<Date>(&birth);
        if (byDate && day != nullptr && !day->empty() && *day >= first) wanted = Session::ja;
        return wanted == now ? Status() : inz.putText("JEUGD", wanted);  // the change stamp stays
    };
    runMarks(app, run);  // how it ended was told
}

}  // namespace zandor
