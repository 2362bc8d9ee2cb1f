// "Automatisch berekenen van inschrijfgelden": the explanation, the question, the rights of
// users 8 and 9, the eight screens of settings, and the run over all exhibitors.
#include "finance/fees/feecalc.hpp"
#include "finance/fees/feescreens.hpp"
#include "finance/fees/feewizard.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

void explain(App& app) {
    BEELDSCHERM(app, "Automatisch berekenen", "Inschrijfgelden");
    sayInColour(app, 4, 4, 0, "Zie voor meer informatie en uitleg de handleiding bij:");
    sayInColour(app, 4, 5, 0, "Automatisch berekenen van inschrijfgelden onder Financiële administratie."_cp);
    const std::pair<int, std::string> lines[] = {
        {7, "Op basis van het aantal ingeschreven dieren en de financiële instellingen"_cp},
        {8, "(Systeembeheer/instellingen/showgebonden instellingen) kan het programma"},
        {9, "van de meeste inzenders het verschuldigde inschrijfgeld exact uitrekenen"},
        {10, "op de EP na en u zo veel werk besparen. Met bladeren inschrijfgelden"},
        {11, "kunt U dit controleren en daar waar nodig wijzigen."},
        {13, "U kunt dit uitvoeren nadat alle inschrijvingen zijn verwerkt maar ook"},
        {14, "tussentijds. Ook kunnen wijzigingen in ingeschreven aantallen de volgende"},
        {15, "keer worden herberekend."},
        {17, "Bij de schermen 4 t/m 8 komen vragen over de catalogus,"},
        {18, "verkoopkaarten, doorloopkaarten etc., koppels en korting inschrijfgeld."},
    };
    for (const auto& [row, text] : lines) sayInColour(app, 1, row, 0, text);
}

// Only users 8 and 9, with their own password, whatever the finance rights file says.
bool admitted(App& app) {
    return administratorGate(app, Gate::Financial,
                             {"U bent niet bevoegd voor dit onderdeel", "Fout wachtwoord. U bent niet bevoegd!", "Waarschuwing"});
}

}  // namespace

void GRBaad(App& app) {
    if (Status s = openShowTable(app, kKlasArea, false, 5); !s.ok()) {
        reportShowTableFailure(app, kKlasArea, s);
        return;
    }
    explain(app);
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Inschrijfgelden berekenen", 1)) return;  // follows the menu choice
    if (!admitted(app)) return;
    FeeCalcSettings settings = feeCalcDefaults(app.show);
    if (!askFeeCalcSettings(app, settings)) {
        DBUNLOCKALL(app);
        return;
    }
    RunLines lines(app);
    lines.banner("*** Bezig met automatisch berekenen ***");
    lines.hint(Session::cTekstAfbreken);
    if (Status s = openShowTable(app, kCatArea, false, 5, 1); !s.ok()) {
        lines.end();
        reportShowTableFailure(app, kCatArea, s);
        return;
    }
    const Result<FeeCalcRun> calculated = calculateFees(app, settings);
    lines.end();  // the run is over: its lines go before the box that closes it
    reportFeeCalc(app, calculated);
    if (Status s = app.db.closeArea(kCatArea); !s.ok()) reportShowTableFailure(app, kCatArea, s);
}

}  // namespace zandor
