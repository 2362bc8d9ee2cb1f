// "Automatisch selecteren voor incasso": in one journaled pass over the fee records, every item
// whose member has a usable mandate and an open amount gets the amount to collect and the status
// "S". The selection only adds: an item that fails a test keeps its status and amount.
#include <optional>

#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

struct SelectionChoice {
    char amounts = 'A';  // C contribution only, I entry fee only, A all
    bool specialOnly = false;
    std::optional<std::string> club;  // the club's code as the members store it
};

// The amount to collect from a fee record that passed the tests, or none when the payments
// exactly cover the part being collected. A payment counts first for the part not collected.
std::optional<Money> amountToCollect(char amounts, Money total, Money contribution, Money paid) {
    const Money entryFee = total - contribution;
    if (amounts == 'A') return total - paid;
    const Money collected = amounts == 'C' ? contribution : entryFee;
    const Money other = amounts == 'C' ? entryFee : contribution;
    if ((collected - paid).isZero()) return std::nullopt;
    const Money rest = other - paid;
    return rest.isNegative() ? collected + rest : collected;
}

// Whether the fee record's member and amounts pass the selection's tests.
bool passes(const SelectionChoice& choice, const WorkArea& fin, const WorkArea& inz) {
    const Money cent = Money::cents(1);
    const std::string mandate = AllTrim(inz.text("INCMACHT"));
    if (mandate != "D" && mandate != "E") return false;
    const std::string account = inz.text("BGNR");
    if (Empty(account) || bankNumberFault(account)) return false;
    if (choice.club && !memberOfClub(inz, *choice.club)) return false;
    if (choice.specialOnly && inz.text("AFDRUK") != Session::ja) return false;
    const Money total = fin.money("TOTAAL");
    const Money contribution = fin.money("BEDRAG10");
    if (choice.amounts == 'C' && contribution < cent) return false;
    if (choice.amounts == 'I' && total - contribution < cent) return false;
    if (total < cent) return false;
    return total - fin.money("BETAALD") - fin.money("ONVERWERK") >= cent;
}

// Asks the choices; none after Esc.
std::optional<SelectionChoice> askChoice(App& app) {
    Form form(app.con);
    form.paintScreen = [&app](int) {
        BEELDSCHERM(app, "Automatische selectie", "Incasso");
        Screen& screen = app.con.screen();
        screen.say(2, 5, "Ongeldige posten (geen banknummer, machtiging etc.) worden niet");
        screen.say(3, 5, "geselecteerd. Wilt u alleen de contributie incasseren, dan wordt een");
        screen.say(4, 5, "eventueel teveel betaald bedrag op het inschrijfgeld verrekend.");
        screen.say(5, 5, "Staat er inschrijfgeld EN contributie open en er is een deelbetaling");
        screen.say(6, 5, "gedaan, dan wordt die deelbetaling voor de andere geacht te zijn geweest!");
        screen.say(8, 5, "Alleen (C)ontributie of alleen");
    };
    form.label(9, 5, "(I)nschrijfgeld of (A)lles", 60);
    form.label(10, 5, "(A)lle inzenders/leden of (S)peciale selectie", 60);
    form.label(11, 5, "(A)lle verenigingen of (E)én vereniging"_cp, 60);
    form.label(13, 5, "Code van de vereniging", 60);
    form.label(14, 5, "Naam van de vereniging", 42);
    form.hint(Session::cTekstZoek);
    Field& amounts = form.add(9, 70, std::string("A"), "!", oneOf("CIA"));
    Field& members = form.add(10, 70, std::string("A"), "!", oneOf("AS"));
    Field& clubs = form.add(11, 70, std::string("A"), "!", oneOf("AE"));
    const auto oneClub = [&clubs] { return clubs.text() == "E"; };
    Field& code = addClubCodeField(app, form, 13, 70, 14, 50);
    code.readOnlyWhen(oneClub);
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!form.run()) return std::nullopt;
    SelectionChoice choice;
    choice.amounts = amounts.text().empty() ? 'A' : amounts.text()[0];
    choice.specialOnly = members.text() == "S";
    if (oneClub()) choice.club = clubKey(code);
    return choice;
}

}  // namespace

void GRBacaa(App& app) {
    const std::optional<SelectionChoice> choice = askChoice(app);
    if (!choice || !financeMenuGate(app)) return;
    WorkArea& inz = app.db.area(kInzArea);
    Money selected;
    const auto paintTotal = [&app, &selected] {
        app.con.screen().say(18, 5, "Geselecteerd bedrag: " + AllTrim(ESTR(selected, 10, 2)));
    };
    const MemberRun run{.title = "Automatisch selecteren voor incasso",
                        .work = "selecteren incassoposten",
                        .notStored = "de incassoposten zijn niet geselecteerd",
                        .walked = kFinArea,
                        .order = kFinByExhibitor,
                        .tables = {kFinArea},
                        .changed = kFinArea,
                        // What was selected stays: choosing it again selects the rest, those
                        // already selected as they are.
                        .brokenOff = doneForTheFirst("inschrijfgelden", "zijn de te incasseren posten geselecteerd")};
    const MemberRunEnd end = runOverMembers(
        app, run,
        [&](WorkArea& fin) {
            if (!inz.lastError().ok()) return inz.lastError();  // the member could not be read
            if (inz.eof() || !passes(*choice, fin, inz)) return Status();
            const std::optional<Money> amount = amountToCollect(
                choice->amounts, fin.money("TOTAAL"), fin.money("BEDRAG10"), fin.money("BETAALD") + fin.money("ONVERWERK"));
            if (amount) {
                Status st = writeDebitItem(fin, DebitOperation::AutoSelect, *amount);
                if (st.ok()) st = stampRecord(app, fin);
                if (!st.ok()) return st;
            }
            selected += fin.money("INCBEDRAG");
            return Status();
        },
        paintTotal);
    closeRun(app);  // the box after it tells what the run did
    if (end == MemberRunEnd::ended) MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

}  // namespace zandor
