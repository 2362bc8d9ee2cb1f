// Registering a sale or a pay-out on one number (saleregistration.hpp).
#include "sales/saleregistration.hpp"

#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"

namespace zandor {

namespace {

// Writes one line of a registration form to the sales table, under a file lock and only if the
// record is still as the desk saw it. saleStateOf takes the four fields that are compared,
// saleRefusal holds the rules that block a line, and saleWarning words what is already registered.
// registerSaleLine applies them again under the lock and reports the outcome in a Registered.
constexpr int kSaleLockWait = 5;

std::string onDate(const Date& d, const char* what) { return "Dit nummer is al op " + DTOC(d, true) + " " + what + "!?!"; }

}  // namespace

SaleState saleStateOf(const WorkArea& vrk) {
    return {vrk.text("VERKOCHT"), vrk.text("KASBET"), vrk.date("DATUM"), vrk.date("KASDATUM")};
}

// An empty text means the line may be saved. For example, with kasbet on ja the sold form accepts
// a yes but refuses a no, since the pay-out has to be undone before the sale.
std::string saleRefusal(SaleForm form, const SaleState& state, bool yes) {
    const bool sold = state.verkocht == Session::ja;
    switch (form) {
    case SaleForm::paidOut:
        return sold ? std::string() : "Dit nummer is NIET verkocht. Vergissing of uitzoeken?";
    case SaleForm::soldAndPaid:
        return sold ? "Dit nummer is al verkocht. Vergissing of uitzoeken?" : std::string();
    case SaleForm::sold:
        if (yes || state.kasbet != Session::ja) return {};
        return "Dit nummer is al op " + DTOC(state.kasdatum, true) +
               " uitbetaald. Maak eerst de uitbetaling ongedaan voordat u de verkoop ongedaan maakt.";
    }
    return {};
}

std::string saleWarning(SaleForm form, const SaleState& state) {
    // The pay-out goes first: a number both sold and paid out is reported with its pay-out date.
    if (state.kasbet == Session::ja) return onDate(state.kasdatum, "uitbetaald");
    if (form == SaleForm::sold && state.verkocht == Session::ja) return onDate(state.datum, "verkocht");
    return {};
}

Registered registerSaleLine(App& app, SaleForm form, std::uint32_t recno, const std::string& kooi,
                            const SaleState& seen, const SaleLine& line) {
    WorkArea& vrk = app.db.area(kVrkArea);
    // Locked before the record is read, so no other workstation can change it between the
    // comparison and the commit.
    if (Status s = vrk.lockFile(kSaleLockWait); !s.ok()) {
        if (s.code() == TableErrc::locked) MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, kVrkArea));
        return {Registered::notLocked, {}, s};
    }
    Registered result;
    if (Status s = vrk.goTo(recno); !s.ok()) {
        result = {Registered::notWritten, {}, s};
    } else if (vrk.eof() || vrk.deleted() || vrk.text("KOOI") != kooi) {
        result.outcome = Registered::gone;
    } else if (const SaleState now = saleStateOf(vrk); !(now == seen)) {
        result = {Registered::refused,
                  "Dit nummer is intussen op een ander werkstation gewijzigd." + Session::cLineFeed +
                      (saleWarning(SaleForm::sold, now).empty() ? "Het is niet meer verkocht of uitbetaald."
                                                                : saleWarning(SaleForm::sold, now)),
                  {}};
    } else if (std::string refusal = saleRefusal(form, now, line.yes); !refusal.empty()) {
        result = {Registered::refused, refusal, {}};
    } else {
        const std::string yesNo = line.yes ? Session::ja : Session::nee;
        RecordWriter w(vrk);
        if (form != SaleForm::paidOut) {
            const bool both = form == SaleForm::soldAndPaid;
            // The sold form keeps the line's date even with a no, whereas the combined form then
            // empties the date and the desk.
            w.text("VERKOCHT", yesNo).date("DATUM", both && !line.yes ? Date() : line.date);
            w.text("KASSA", both ? (line.yes ? "V" : " ") : line.kassa);
        }
        // Each single form leaves the other's fields alone; the combined form passes through both
        // blocks. A no clears the pay-out date and sets the amount to zero.
        if (form != SaleForm::sold) {
            w.text("KASBET", yesNo).date("KASDATUM", line.yes ? line.date : Date());
            w.money("KASBEDRAG", line.yes ? line.amount : Money());
        }
        w.text("CHECK", STAMP(app)).then(vrk.commit());
        if (!w.ok()) result = {Registered::notWritten, {}, w.status()};
    }
    // Reached by every outcome once the lock is held. The two tests below replace only a written
    // result, so an earlier refusal or error keeps its own message.
    const Status unlocked = vrk.unlock();
    if (result.outcome == Registered::written && !unlocked.ok()) result = {Registered::notWritten, {}, unlocked};
    if (result.outcome == Registered::written && !VEILIG(app))
        result = {Registered::notWritten, {}, tableError(TableErrc::ioFailed, vrk.fileName())};
    return result;
}

}  // namespace zandor
