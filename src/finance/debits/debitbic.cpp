// "BIC invullen bij de inzender": in one journaled pass over the members, every member whose
// account is a Dutch IBAN and whose BIC is empty gets the BIC of the bank named in the IBAN.
// Members with a BIC, and accounts that are empty, foreign or of an unknown bank, stay as
// they are; only `bic` is written. The BIC is for the record only: a collection file names a
// debtor without one as a debtor whose bank is not given, which the banks take.
#include <optional>

#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The question; true when the user asked for the fill and confirmed it.
bool askBicFill(App& app) {
    InputScreen screen(app, "Invullen BIC", "Incasso");
    screen.explain(5, {{3, "Op basis van het IBAN nummer (2e blok met naam van de bank)"},
                       {4, "wordt de BIC ingevuld. Voor de SEPA incasso is de BIC niet nodig:"},
                       {5, "de bank vindt de bank van het lid met het IBAN. Het invullen kan"},
                       {6, "alleen bij in Nederland gevestigde banken (IBAN begint met NL..)."},
                       {7, "Inzenders waar de BIC al is ingevuld, worden overgeslagen."}});
    screen.prompt(10, 5, "Starten met invullen BIC", 60);
    screen.status(Session::cTekstAfbreken + "   PgDn=Klaar");
    Field& start = screen.field(10, 68, std::string("N"), "!", oneOf("JN"));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run() && start.text() == "J";
}

// The BIC the member gets, or none when the member is left alone.
std::optional<std::string> bicToFill(const WorkArea& inz) {
    if (!Empty(inz.text("BIC"))) return std::nullopt;
    std::string bic = BICCODE(AllTrim(inz.text("BGNR")));
    if (bic.empty()) return std::nullopt;  // no Dutch IBAN, or of a bank the program does not know
    return bic;
}

}  // namespace

void GRBacae(App& app) {
    if (!askBicFill(app)) return;
    int filled = 0;
    const MemberRun run{.title = "Invullen BIC",
                        .work = "invullen BIC",
                        .notStored = "de BIC is bij geen enkele inzender ingevuld",
                        .walked = kInzArea,
                        .order = kInzByCode,
                        .tables = {kInzArea},
                        .changed = kInzArea,
                        // The BICs filled stay: choosing it again fills them where they are still empty.
                        .brokenOff = [&filled](const WalkStop& stop) {
                            return partlyDone("Bij de eerste " + stop.count() +
                                                  " inzenders/leden is de BIC ingevuld waar die ontbrak (" +
                                                  std::to_string(filled) + " inzenders aangepast)",
                                              "bij de rest niet");
                        }};
    const MemberRunEnd end = runOverMembers(app, run, [&](WorkArea& inz) {
        const std::optional<std::string> bic = bicToFill(inz);
        if (!bic) return Status();
        ++filled;
        return inz.putText("BIC", *bic);
    });
    if (end == MemberRunEnd::ended)  // ends the run he started
        MEDEDELING(app, Comes::everyTime, AllTrim(ESTR(static_cast<double>(filled), 12)) + " inzenders aangepast.");
}

}  // namespace zandor
