// The creditor data a collection file needs, and the items a file of each debit kind takes.
#include "finance/sepa/sepadata.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Decides whether the club's settings, a requested date and a fee record qualify for a collection
// file. The settings are checked one by one up to the first fault, which creditorDataComplete
// turns into a message. The date check is built for one creation day and then handed to a form
// field. The item tests read FIN and INZ where they stand, so both must be on the same exhibitor.
std::optional<std::string> missingCreditorField(const ShowSettings& show) {
    if (AllTrim(sepaName(show.mm_cShowNaam)).empty()) return "Naam van de tentoonstelling";
    if (Empty(show.mm_cShowPlaats)) return "Plaats van de tentoonstelling";
    if (!isIban(show.mm_cShowBank)) return "Banknummer (IBAN)";
    if (!bicFormRight(show.mm_cShowBic)) return "BIC van uw bank";
    if (Empty(show.mm_cShowIncVergunning)) return "Nummer Sepa incassovergunning";
    // A number that is filled in but wrong gets the reason behind the field name; an empty one was
    // already reported by its bare name.
    if (const std::string fault = sepaCreditorIdFault(show.mm_cShowIncVergunning); !fault.empty())
        return "Nummer Sepa incassovergunning: " + fault;
    return std::nullopt;
}

bool creditorDataComplete(App& app) {
    const std::optional<std::string> missing = missingCreditorField(app.show);
    if (!missing) return true;
    MEDEDELING(app, Comes::sometimes,
               "Gegevens van de opdrachtgever (uw organisatie) zijn niet volledig ingevuld! Zie instellingen show "
               "en dan overig." + Session::cLineFeed + "Niet (juist) ingevuld: " + *missing,
               "Melding");  // a refusal
    return false;
}

Date proposedCollectionDate(const Date& today) { return sepaSettlementDaysAfter(today, 2); }

Check collectionDateCheck(App& app, const Date& created) {
    // Worked out once and copied into the check, so the limit stays the same while the form is
    // open. The app is held by reference and must outlive the check.
    const Date earliest = sepaEarliestCollectionDate(created);
    return Check([&app, earliest](Field& f) {
        const std::string fault = sepaCollectionDateFault(f.date(), earliest);
        if (fault.empty()) return true;
        // The extra explanation fits only a filled-in date before the limit. An empty date, or a
        // later day refused for another reason, gets the fault text alone.
        const bool tooEarly = !f.date().empty() && f.date() < earliest;
        const std::string why = Session::cLineFeed + "De bank moet het bestand een werkdag voor de verwerkingsdatum hebben.";
        MEDEDELING(app, Comes::sometimes, fault + (tooEarly ? why : std::string()), "Verwerkingsdatum");  // a refusal
        return f.refuse("een werkdag van de banken op of na " + DTOC(earliest, true));
    });
}

bool itemOfKind(App& app, DebitStatus kind) {
    const WorkArea& fin = app.db.area(kFinArea);
    const WorkArea& inz = app.db.area(kInzArea);
    // An item already written to a file carries "Ve", "V1" or "Vd" instead of "S" and drops out
    // here, so it is not collected twice.
    if (debitStatusOf(fin.text("INCSTATUS")) != DebitStatus::Selected) return false;
    const std::string mandate = AllTrim(inz.text("INCMACHT"));
    // Splits the recurring mandates: "D" with a count of 0 is a first collection, "D" with 3 a
    // recurring one. For "E" the count plays no part, and another or empty mandate fits no kind.
    const bool collectedBefore = inz.number("INCAANTAL") > 0;
    switch (kind) {
        case DebitStatus::OneOff: return mandate == "E";
        case DebitStatus::First: return mandate == "D" && !collectedBefore;
        case DebitStatus::Recurring: return mandate == "D" && collectedBefore;
        default: return false;
    }
}

// The kind is tested first, so INCBETAALREGELGOED runs only for items of this kind. An item that
// passes itemOfKind but fails here is one the file leaves out.
bool itemForFile(App& app, DebitStatus kind) { return itemOfKind(app, kind) && INCBETAALREGELGOED(app); }

}  // namespace zandor
