// "Automatisch berekenen van contributies": the contribution and the other charges of every
// member, or of the members of one club, set to the amounts typed for juniors and seniors.
#include "finance/contributions/contribruns.hpp"
#include "finance/contributions/contribscreens.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// The amounts typed for one kind of member.
struct MemberAmounts {
    // Goes into CONTRIB1 of the member; the amount below it goes into CONTRIB2.
    Money contribution;
    Money other;
};

// Running sums over the members written so far, raised by the step of the run and read by
// paintCalculationTotals.
struct CalculationTotals {
    Money contribution;
    Money other;
};

// Paints the sums in the form's own amount rows, 14 and 15, with their total on row 21, and sets
// colour 1 again for whatever is written next.
void paintCalculationTotals(App& app, const CalculationTotals& totals) {
    Screen& screen = app.con.screen();
    KLEUR(app, 4);
    screen.say(14, 63, ESTR(totals.contribution, 12, 2));
    screen.say(15, 63, ESTR(totals.other, 12, 2));
    screen.say(21, 63, ESTR(totals.contribution + totals.other, 12, 2));
    KLEUR(app, 1);
}

}  // namespace

// Asks for the selection and four amounts, then walks the members and writes the amounts that fit
// each one. Nothing is written before the form is confirmed and contributionAdministrator agrees.
void GRBabeb(App& app) {
    Form form(app.con);
    form.paintScreen = [&app](int) {
        BEELDSCHERM(app, "Automatisch berekenen", "Contributies");
        Screen& screen = app.con.screen();
        screen.say(2, 5, "De contributie kan ten alle tijde worden berekend. Oude gegevens");
        screen.say(3, 5, "worden overschreven voor zover het lid in de selectie valt.");
        screen.say(4, 5, "Vergeet niet de contributie door te boeken zodat van nieuwe");
        screen.say(5, 5, "incasso-opdrachten, acceptgiokaarten kunnen worden gemaakt etc.");
    };
    form.label(9, 5, "(A)lle of (E)en vereniging", 60);
    form.label(10, 5, "Code van de vereniging", 60);
    form.label(11, 5, "Naam van de vereniging", 42);
    form.text(13, 39, "Senior");
    form.text(13, 54, "Junior");
    form.label(14, 5, "Bedrag contributie", 30);
    form.label(15, 5, "Bedrag diversen", 30);
    form.hint(Session::cTekstZoek);
    Field& selection = form.add(9, 70, std::string("E"), "!", oneOf("AE"));
    // Looks at the field itself on each call, so it follows the typing and still gives the final
    // answer after the form has closed.
    const auto oneClub = [&selection] { return selection.text() == "E"; };
    Field& code = addClubCodeField(app, form, 10, 70, 11, 50);
    code.readOnlyWhen(oneClub);
    // The amounts start at zero and the picture stops at 999.99. An amount left untouched is not
    // skipped: it sets that charge to 0.00 for the members chosen.
    Field& seniorContribution = form.add(14, 38, Money(), "@K 999.99", notNegative());
    Field& juniorContribution = form.add(14, 53, Money(), "@K 999.99", notNegative());
    Field& seniorOther = form.add(15, 38, Money(), "@K 999.99", notNegative());
    Field& juniorOther = form.add(15, 53, Money(), "@K 999.99", notNegative());
    // Its Ja writes the amounts over the contribution of every member chosen: no way back.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::lastChance, "Zijn deze gegevens juist", 2); };
    if (!form.run()) return;

    Screen& screen = app.con.screen();
    screen.say(13, 67, "Verwerkt");
    screen.say(21, 5, PADRIGHT("Totaal", 30, '.') + ":");
    if (!contributionAdministrator(app)) return;
    const bool club = oneClub();
    const std::string clubCode = clubKey(code);
    // The order is contribution, then other. Both are Money, so the compiler would not notice them
    // being swapped.
    const MemberAmounts senior{seniorContribution.money(), seniorOther.money()};
    const MemberAmounts junior{juniorContribution.money(), juniorOther.money()};
    CalculationTotals totals;
    const MemberRun run{.title = "Automatisch berekenen contributies",
                        .work = "automatisch berekenen",
                        .notStored = "de contributies zijn niet berekend",
                        .order = kInzByCode,
                        .tables = {kInzArea},
                        .changed = kInzArea,
                        // The amounts written stay: choosing it again writes them over the rest.
                        .brokenOff = [club](const WalkStop& stop) {
                            // The count covers the members walked, not those of the club, so a
                            // club run says "onder de eerste 120" where a full run says "de eerste
                            // 120".
                            return partlyDone((club ? "Van de leden van de vereniging onder de eerste "
                                                    : "Van de eerste ") +
                                                  stop.count() + " inzenders/leden is de contributie berekend",
                                              "van de rest niet");
                        }};
    const MemberRunEnd end = runOverMembers(
        app, run,
        [&](WorkArea& inz) {
            // A member of another club counts as success: he stays unchanged and unstamped, and
            // the walk goes on.
            if (club && !memberOfClub(inz, clubCode)) return Status();
            // Only the exact yes value makes a junior; a blank JEUGD is charged as a senior.
            const MemberAmounts& amounts = inz.text("JEUGD") == Session::ja ? junior : senior;
            // Each write happens only if the one before succeeded, and the first failure is handed
            // back to the run.
            Status st = inz.putMoney("CONTRIB1", amounts.contribution);
            if (st.ok()) st = inz.putMoney("CONTRIB2", amounts.other);
            if (st.ok()) st = stampRecord(app, inz);
            if (!st.ok()) return st;
            // Added only after all writes succeeded. Two seniors at 25.00 and 5.00 and a junior at
            // 10.00 and 0.00 give 60.00 and 10.00, together 70.00.
            totals.contribution += amounts.contribution;
            totals.other += amounts.other;
            return st;
        },
        [&] { paintCalculationTotals(app, totals); });
    closeRun(app);  // the box after it tells what the run did
    if (end == MemberRunEnd::ended) MEDEDELING(app, Comes::everyTime, "Klaar.");  // ends the run he started
}

}  // namespace zandor
