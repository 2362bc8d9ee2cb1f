// The record edit window's save: the checks and cleaning per table, the question, and the
// values written into the record the record form's save places (recordform.hpp).
#include <algorithm>

#include "platform/zandor/screenkit/editwindow_form.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {


namespace {

std::string zeroFilled(std::string_view code, int width) { return REPLLEFT(PADLEFT(AllTrim(code), width), '0'); }

}  // namespace

// The code as the table stores it: of the record loaded while its code inputs are as they were
// loaded, otherwise made from the code inputs as typed.
std::string RecordEditWindow::storedKey() {
    if (!isNew() && !codeRetyped()) return loaded().front();
    switch (layout_.codeForm) {
        case editwindow::CodeForm::groupNumber: {
            const std::string group =
                layout_.area == kKleurArea ? KleurCodeGroep(app_, text(1)) : groupForm(text(1));
            return groupForm(group) + numberForm(text(2), layout_.codeWidth);
        }
        case editwindow::CodeForm::prizeNumber:
            return numberForm(text(1), 5) + PADRIGHT(text(2), 1);
        case editwindow::CodeForm::zeroFilled:
            return Empty(text(1)) ? std::string() : zeroFilled(text(1), layout_.codeWidth);
        case editwindow::CodeForm::blankFilled:
        case editwindow::CodeForm::exhibitor:
            return numberForm(text(1), layout_.codeWidth);
    }
    return "";
}

std::string RecordEditWindow::cleanName(int k, int width) {
    return PADRIGHT(CHARREM(app_.show.mm_NietToegestaneTekens, text(k)), width);
}

// The checks and cleaning before the question. False (after saying what is missing) sends
// the user back to the form with the values as cleaned so far.
bool RecordEditWindow::completeAndClean() {
    const auto missing = [this](const char* what) {
        MEDEDELING(app_, Comes::sometimes, what, "Attentie");  // a refusal
        return false;
    };
    switch (layout_.area) {
        case kInzArea:
        case kKeurmArea:
        case kSpcArea:
        case kMeewArea: {
            if (Val(text(1)) < 1 || Empty(text(2)) || Empty(text(3)) || Empty(text(5)))
                return missing("Svp code, naam, adres en plaats invullen!");
            setText(2, cleanName(2, layout_.area == kSpcArea ? 50 : 30));
            setText(3, cleanName(3, 30));
            setText(5, cleanName(5, 30));
            if (isExhibitor()) {
                setText(16, JUSTRIGHT(text(16)));
                setText(20, numberForm(text(20), 4));
            }
            return true;
        }
        case kRasArea:
        case kKleurArea:
        case kVarieteitArea:
            if (Val(text(1)) < 1 || Val(text(2)) < 1) return missing("Svp de diergroep en de code invullen!");
            setText(3, cleanName(3, layout_.area == kVarieteitArea ? 30 : 40));
            return true;
        case kEpvArea: {
            setText(3, cleanName(3, 52));
            if (Empty(text(1)) && Empty(text(2))) return missing("Svp de code invullen!");
            const char* incomplete = nullptr;
            if (Empty(text(3))) incomplete = "Svp de omschrijving invullen!";
            else if (Empty(text(5))) incomplete = "Svp het minimumpredikaat invullen!";
            else if (Empty(text(4)) && text(8) == Session::ja) incomplete = "Svp de beschikbaar gestelde prijs invullen!";
            else if (text(9) == Session::ja && std::get<Money>(el(10)).isZero()) incomplete = "Svp het geldbedrag invullen.";
            if (incomplete != nullptr) {
                MEDEDELING(app_, Comes::sometimes, incomplete);  // a refusal
                return false;
            }
            // A blank animal group means "any group": only a group that was typed is filled.
            if (!Empty(text(6))) setText(6, zeroFilled(text(6), 2));
            if (!Empty(text(7))) setText(7, zeroFilled(text(7), 2));
            if (text(9) != Session::ja) el(10) = Money();
            setText(11, numberForm(text(11), 4));
            return true;
        }
        default: {  // ledger accounts and account groups
            if (Empty(text(1))) return missing("Svp de code invullen!");
            const bool account = layout_.area == editwindow::kLedgerAccounts;
            setText(2, cleanName(2, account ? 25 : 30));
            if (account) setText(4, zeroFilled(text(4), 3));
            return true;
        }
    }
}

// The exhibitor's warnings: each says what looks wrong and the save goes on.
void RecordEditWindow::exhibitorWarnings() {
    const auto warn = [this](const std::string& text) {
        MEDEDELING(app_, Comes::sometimes, text, "Attentie");  // a warning
    };
    const std::string name = text(2);
    const std::string example = "Juist is: Achternaam, voorletters en voorvoegsels";
    if (name.find(',') == std::string::npos) warn("Is de naam wel juist (komma ontbreekt)? " + example);
    if (name.empty() || name[0] < 'A' || name[0] > 'Z') warn("Naam begint niet met een letter! " + example);
    const std::string breeder = AllTrim(text(7));
    if (!breeder.empty() && (breeder.find('-') == std::string::npos || breeder.size() < 8))
        warn(AllTrim(FKNRNAAM(1)) +
             " nummer: provincieletter met 2 cijfers, een streepje \"-\" en dan het normale nummer (4-5 cijfers).");
}

// --- writing ---------------------------------------------------------------------------------

// Writes the inputs into their fields; a new record (`wholeRecord`) gets every other field
// blank (J/N marks "N"), so that nothing of a reused deleted record stays behind.
Status RecordEditWindow::writeValues(Placed placed) {
    const bool wholeRecord = placed != Placed::changed;
    Status st;
    if (wholeRecord) {
        for (int f = 2; f <= area_.fieldCount() && st.ok(); ++f) {
            if (layout_.elementOfField(f) != 0 && layout_.elementOfField(f) <= layout_.lastInput) continue;
            const FieldDef& def = area_.structure()[static_cast<std::size_t>(f - 1)];
            if (def.type == 'N') st = area_.putNumber(def.name, 0);
            else if (def.type == 'D') st = area_.putDate(def.name, Date());
            else st = area_.putText(def.name, "");
        }
        if (st.ok() && area_.fieldPos("AFDRUK") > 0) st = area_.putText("AFDRUK", Session::nee);
    }
    if (st.ok() && !isExhibitor()) st = area_.put(1, Value(storedKey()));
    for (int k = layout_.codeElements + 1; k <= layout_.lastInput && st.ok(); ++k) {
        const int f = layout_.fieldOfElement(k);
        if (f < 1) continue;
        if (layout_.isAmount(k)) st = area_.putMoney(area_.fieldName(f), std::get<Money>(el(k)));
        else st = area_.put(f, el(k));
    }
    return st;
}

std::string RecordEditWindow::savedWhat() {
    if (isExhibitor()) {
        const int name = layout_.elementOfField(area_.fieldPos("NAAM"));  // as typed
        return "De gegevens van inzender " + AllTrim(storedKey()) + (name > 0 ? " " + AllTrim(text(name)) : "");
    }
    return "De code " + AllTrim(storedKey());
}

Named RecordEditWindow::savedNamed() { return isExhibitor() ? Named::several : Named::one; }

bool RecordEditWindow::save() {
    if (isExhibitor()) return saveExhibitor();
    // The code of a loaded record typed over without being looked up again (Up, then PgDn):
    // the values go to a record with the new code; the loaded one stays as it was.
    if (!isNew() && codeRetyped()) makeNew(deletedWith(storedKey()));
    return RecordForm::save();
}

// The checks and cleaning, then what the cleaning changed is checked again.
bool RecordEditWindow::complete() {
    if (!completeAndClean()) return false;
    if (const int refused = form_.firstRefused(firstInput(), layout_.lastInput)) {
        readAgainAt(refused);
        return false;
    }
    if (isExhibitor()) exhibitorWarnings();
    return true;
}

// The exhibitor's bank data follow the debit rules of the exhibitor form: the kind and date of
// the mandate are not in this window and stay as stored.
Status RecordEditWindow::applyDebitRules() {
    const DebitData stored = storedDebitData(area_);
    DebitData typed = stored;
    typed.bgnr = text(22);
    typed.mandaat = text(24);
    const DebitData result = zandor::applyDebitRules(typed, stored, area_.text("INZCD"), app_.clock.today());
    setText(24, result.mandaat);
    return area_.putNumber("INCAANTAL", result.incaantal);
}

bool RecordEditWindow::saveExhibitor() {
    if (!LOCKFILE(app_, area_, 5)) return false;
    if (!stillAsLoaded("Deze inzender is zojuist door een ander verwijderd. De gegevens zijn niet bewaard.")) return false;
    Status st = applyDebitRules();
    if (st.ok()) st = writeValues(Placed::changed);
    if (st.ok() && Empty(area_.text("CHECKIN"))) st = area_.putText("CHECKIN", DATUMTOCODE(app_));
    return stampAndCommit(app_, area_, st, savedWhat(), savedNamed());
}

}  // namespace zandor
