// The bank, mandate and contribution window of the exhibitor form (VPaAltToetsContributie).
// It edits elements 32 to 39 of the form only; the form's save stores them.
#include "members/exhibitorform.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

// Gives the debit data as the table holds it, for the confirmation to compare with what is typed.
// A new exhibitor takes its record number from deletedRecno(), any other from oldRecno(); number 0
// means there is nothing to compare and gives empty data.
DebitData ExhibitorForm::storedForBankWindow() {
    const std::uint32_t recno = isNew() ? deletedRecno() : oldRecno();
    if (recno == 0) return {};
    // The guard lives until the method returns, so both moves below run under it.
    ShowDeleted showDeleted(app_.db);
    const auto here = inz_.recNo();
    inz_.goToOrEnd(recno);
    const DebitData stored = storedDebitData(inz_);
    // The form works on this same area, so the record it stood on is restored, but only after the
    // data has been read.
    inz_.goToOrEnd(here);
    return stored;
}

void ExhibitorForm::bankWindow() {
    // The check of the first field takes only N, D or E, so a blank element gets a value first.
    // This writes to the form itself, before the window opens, and stays after Esc.
    if (Empty(str(kIncmacht))) set(kIncmacht, Session::nee);
    const DebitData stored = storedForBankWindow();

    Screen& screen = app_.con.screen();
    const int window = screen.wopen(6, 2, 20, 77, true);
    KLEUR(app_, 1);
    screen.wbox(Session::cFrames);
    const int width = screen.maxCol();
    screen.say(0, 0, CENTREER("Contributie/incasso/lidinfo", width));
    // The last column counts from 0, so a full line needs width + 1 characters.
    screen.say(1, 0, std::string(static_cast<std::size_t>(width + 1), '\xC4'));
    screen.say(11, 0, std::string(static_cast<std::size_t>(width + 1), '\xC4'));
    screen.say(12, 0, Session::cTekstAfbreken + "  PgDn=Klaar");
    screen.say(2, 0, "Bank + incassomachtiging:");

    Form bank(app_.con);
    auto at3 = [&](int row, const char* label) { bank.label(row, 3, label, 33); };
    auto at0 = [&](int row, const char* label) { bank.label(row, 0, label, 36); };
    at3(3, "(N)ee, (D)oorlopend of (E)enmalig");
    Field& kind = bank.add(3, 39, str(kIncmacht), "@K! A",
                              [](Field& f) { return f.text() == "N" || f.text() == "D" || f.text() == "E"; });
    at3(4, "Datum van de machtiging");
    Field& signedOn = bank.add(4, 39, el(kIncdatum), "@D").century();
    at3(5, "Bankrekening (IBAN)");
    Field& account = bank.add(5, 39, str(kBgnr), "@K!R XXXX XXXX XXXX XXXX XXXX XX",
                                 [this](Field& f) { return GoedBankNummer(app_, f.text()); });
    at3(6, "BIC code");
    Field& bic = bank.add(6, 39, str(kBic), "@K! " + std::string(11, 'X'));
    at3(7, "Mandaat (eigen nummer machtiging)");
    Field& mandate = bank.add(7, 39, str(kMandaat), "@K " + std::string(35, 'X'), [&kind](Field& f) {
        // Read at the moment of the check, so it follows the kind now on the screen. With D or E a
        // blank mandate is refused and the text must pass the SEPA rules; with N any text passes.
        const std::string k = kind.trimmed();
        if (k == "D" || k == "E") {
            if (Empty(f.text())) return false;
            if (const std::string refusal = sepaMandateRefusal(f.trimmed()); !refusal.empty()) return f.refuse(refusal);
        }
        return true;
    });
    at0(8, "Bedrag contributie");
    Field& contribution = bank.add(8, 39, el(kContrib1), "@K 999.99", notNegative());
    at0(9, "Bedrag diversen");
    // Unlike the contribution, this amount has no check against negative values.
    Field& other = bank.add(9, 39, el(kContrib2), "@K 999.99");
    at0(10, "Lid sinds");
    Field& since = bank.add(10, 39, el(kDatumlid), "@D").century();

    bank.prepareField = [&](Field& f) {
        // Only a blank BIC is filled from the account, so a typed one is never overwritten; after
        // a change of account the earlier BIC stays.
        if (&f == &bic && Empty(bic.trimmed()) && !Empty(account.trimmed()))
            bic.value() = PADRIGHT(BICCODE(account.trimmed()), 11);
    };
    bank.confirm = [&] {
        DebitData typed{kind.trimmed(), signedOn.date(), account.trimmed(), mandate.trimmed(), 0};
        // The warning does not block: the answer to the question below alone decides.
        if (mandateNeedsNewIdentifier(typed, stored)) MEDEDELING(app_, Comes::sometimes, kMandateWarning);  // a warning
        // Follows the window's PgDn, or the key that closed the warning, every time.
        return ANTWOORDJANEE(app_, Comes::everyTime, "Zijn deze gegevens juist", 1);
    };
    KLEUR(app_, 4);
    bank.paintValues();
    KLEUR(app_, 1);
    const bool confirmed = bank.run();
    // Closed before the result is tested, so both ways out remove the window; the fields stay
    // readable because the form object still exists.
    screen.wclose(window);
    // With N the mandate date is emptied whatever was typed, while account, BIC and mandate are
    // still taken over.
    if (!confirmed) return;  // Esc: the form keeps the values it had

    set(kIncmacht, kind.value());
    set(kIncdatum, kind.trimmed() == Session::nee ? Value(Date()) : signedOn.value());
    set(kBgnr, PADRIGHT(JUSTLEFT(std::get<std::string>(account.value())), 22));
    set(kBic, bic.value());
    set(kMandaat, mandate.value());
    set(kContrib1, contribution.value());
    set(kContrib2, other.value());
    set(kDatumlid, since.value());
    MEDEDELING(app_, Comes::everyTime,
               "Financiële gegevens, contributie etc. wordt pas bewaard bij het wegschrijven van de inzender!"_cp,
               "Attentie");  // follows his J
}

}  // namespace zandor
