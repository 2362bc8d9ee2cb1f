// A credit-transfer file whose prizes were marked paid and which had not yet taken its name when
// its workstation died waits, finished, under its temporary name: it is named when its prizes
// are marked paid, and removed when they are not (the run was put back).
#include <optional>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/moneyprizes/transfer.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Whether the prize of the payment described as "<show> EP <code> kooi <cage>" is marked paid;
// nothing when EPI could not be read.
std::optional<bool> transferPrizeMarked(WorkArea& epi, const std::string& description) {
    const std::size_t cageAt = description.rfind(" kooi ");
    const std::size_t codeAt = cageAt == std::string::npos ? cageAt : description.rfind(" EP ", cageAt);
    if (codeAt == std::string::npos) return false;
    const std::string code = description.substr(codeAt + 4, cageAt - codeAt - 4);
    const std::string cage = description.substr(cageAt + 6);
    const std::size_t digits = code.find_first_not_of("0123456789");
    const std::string epcd = prizeCode(code.substr(0, digits), digits == std::string::npos ? "" : code.substr(digits));
    const Result<bool> found = epi.trySeek(epcd);
    if (!found.ok()) return std::nullopt;
    Status st;
    for (bool more = found.value(); more && st.ok() && !epi.eof() && epi.text("EPCD") == epcd; st = epi.skip(1))
        if (AllTrim(epi.text("KOOI")) == cage && epi.money("UITBETAALD") > Money()) return true;
    if (!st.ok()) return std::nullopt;
    return false;
}

// Whether the whole file is there and the prize of every payment is marked paid.
std::optional<bool> transferPrizesMarked(WorkArea& epi, const std::string& xml) {
    if (xml.find("</Document>") == std::string::npos) return false;
    const std::vector<std::string> descriptions = sepaXmlValues(xml, "Ustrd");
    if (descriptions.empty()) return false;
    for (const std::string& description : descriptions) {
        const std::optional<bool> marked = transferPrizeMarked(epi, description);
        if (!marked || !*marked) return marked;
    }
    return true;
}

}  // namespace

void settleLeftTransferFiles(App& app) {
    WorkArea& epi = app.db.area(kEpiArea);
    if (!epi.used()) return;
    const std::string& folder = app.user.m_map_tekst;
    const std::vector<std::string> left = leftSepaFiles(folder, "Betalingen");
    if (left.empty() || epi.fileLocked() || !epi.lockFile(0).ok()) return;  // a writer at work: its own files
    {
        KeepView view(epi);
        epi.clearFilter();
        if (epi.setOrder(kEpiByCode).ok()) {
            for (const std::string& name : left) {
                const Status done = settleLeftSepaFile(folder, name, app.db.io(),
                                                       [&epi](const std::string& xml) { return transferPrizesMarked(epi, xml); });
                // The file stays where it is and is settled by the next transfer run; the log keeps why.
                if (!done.ok())
                    logError(app, "Uitbetalingsbestand " + folder + sepaSettledName(name, "Betalingen") + ": " +
                                            done.message());
            }
        }
    }
    epi.release();  // only read under the lock
}

}  // namespace zandor
