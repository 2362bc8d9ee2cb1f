// The rule of a money prize paid by bank, shared by the payment list and the credit-transfer file.
#include "honourprizes/moneyprizes/payments.hpp"

#include "platform/docs/sepatext.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

std::string payeeIban(const WorkArea& inz) { return bankNumberCompact(inz.text("BGNR")); }

bool dutchIban(const std::string& iban) { return iban.rfind("NL", 0) == 0; }

std::optional<std::string> paymentRefusal(const WorkArea& epi, const WorkArea& inz) {
    if (AllTrim(epi.text("INZCD")).empty()) return "geen inzender bij de prijs";
    if (inz.eof()) return "inzender " + AllTrim(epi.text("INZCD")) + " onbekend";
    if (sepaName(AllTrim(inz.text("NAAM"))).empty()) return "naam zonder bruikbare tekens";
    const std::string iban = payeeIban(inz);
    if (iban.empty()) return "IBAN ontbreekt";
    if (!isIban(iban)) return bankNumberFault(iban) ? "IBAN onjuist" : "geen IBAN (oud banknummer)";
    const std::string bic = AllTrim(inz.text("BIC"));
    // No BIC is needed: the banks of the SEPA zone find the payee's bank by the IBAN.
    if (!bic.empty() && !bicFormRight(bic)) return "BIC onjuist";
    if (epi.money("BEDRAG") <= Money()) return "bedrag 0,00";
    return std::nullopt;
}

std::string paymentDescription(const App& app, const WorkArea& epi) {
    return AllTrim(sepaName(AllTrim(app.show.mm_cShowNaam) + " EP " + AllTrim(epi.text("EPCD")) + " kooi " +
                            AllTrim(epi.text("KOOI"))));
}

}  // namespace zandor
