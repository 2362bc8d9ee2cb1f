#include "platform/zandor/tablekit/debitrules.hpp"

#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace {

constexpr int kMandateWidth = 35;

std::string withoutBlanks(std::string_view text) { return CHARREM(" ", text); }

}  // namespace

const char* const kMandateWarning =
    "De IBAN is leeg of incasso informatie is gewijzigd maar het mandaat niet? Nieuwe "
    "incassomachting/mandaatnummer is vereist en doorlopende machting gaat terug naar 1e incasso.";

DebitData storedDebitData(const WorkArea& inz) {
    DebitData stored;
    stored.incmacht = inz.text("INCMACHT");
    stored.incdatum = inz.date("INCDATUM");
    stored.bgnr = inz.text("BGNR");
    stored.mandaat = inz.text("MANDAAT");
    stored.incaantal = static_cast<int>(inz.number("INCAANTAL"));
    return stored;
}

std::string defaultMandate(std::string_view code, const Date& day) {
    return PadR(withoutBlanks(code) + "-" + DTOS(day), kMandateWidth);
}

bool debitDetailsChanged(const DebitData& typed, const DebitData& stored) {
    return withoutBlanks(typed.bgnr) != withoutBlanks(stored.bgnr) || Empty(stored.bgnr) ||
           stored.incmacht == "E" || typed.incdatum != stored.incdatum || Empty(stored.mandaat);
}

bool mandateNeedsNewIdentifier(const DebitData& typed, const DebitData& stored) {
    if (typed.incmacht != "D" || !debitDetailsChanged(typed, stored)) return false;
    return AllTrim(typed.mandaat) == AllTrim(stored.mandaat) || Empty(stored.mandaat);
}

DebitData applyDebitRules(DebitData typed, const DebitData& stored, std::string_view code, const Date& today) {
    const bool withMandate = typed.incmacht == "D" || typed.incmacht == "E";
    if (withMandate && Empty(typed.mandaat)) {
        typed.mandaat = defaultMandate(code, today);
        if (typed.incmacht == "E") typed.incaantal = 0;
    }
    if (!withMandate) {
        typed.mandaat = Space(kMandateWidth);
        typed.incaantal = 0;
    }
    if (typed.incmacht == "D" && debitDetailsChanged(typed, stored)) typed.incaantal = 0;
    return typed;
}

}  // namespace zandor
