// "Afdrukken saldibalans" (GRBeb): the trial balance as one document, one line per account in
// account order (by default only the accounts with an amount to show) with this year's
// balance under "Debet" or "Credit" and with its sign under "Saldo", on request this year's
// budget and last year's amount, and a line of totals. The title block and the column titles
// are the page header, so they stand on every page.
#include "finance/balance/balance.hpp"
#include "finance/balance/balancereports.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/reports/reports.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Holds the form's starting answers and then the user's; its flags decide which columns are
// printed and which accounts are listed.
struct TrialPrintChoice {
    bool budget = true;        // this year's budget
    bool lastYear = true;      // last year's amount
    bool emptyAccounts = false;
    // One extra column is enough to switch the tab stops and the three text styles together to the
    // wider layout.
    bool extended() const { return budget || lastYear; }
};

// The form; false when left with Esc.
bool trialPrintForm(App& app, TrialPrintChoice& choice) {
    InputScreen screen(app, "Saldibalans", "Financieel");
    screen.prompt(9, 5, "Budget " + balance::bookYear(app, 0) + " afdrukken (j/n)", 60);
    screen.prompt(11, 5, "Bedrag " + balance::bookYear(app, -1) + " afdrukken (j/n)", 60);
    screen.prompt(13, 5, "Rekeningen zonder saldo afdrukken (j/n)", 60);
    screen.status(Session::cTekstPagedown);
    const auto yn = [](bool on) { return std::string(on ? Session::ja : Session::nee); };
    Field& budget = screen.field(9, 70, yn(choice.budget), "!", yesNo());
    Field& lastYear = screen.field(11, 70, yn(choice.lastYear), "!", yesNo());
    Field& empty = screen.field(13, 70, yn(choice.emptyAccounts), "!", yesNo());
    // The fields are made once, before the loop, so a refused confirmation reads the same fields
    // again instead of building the form anew.
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
    }
    // The choice is written after the confirmation, so leaving with Esc keeps it untouched. Any
    // answer other than `Session::ja` counts as no.
    choice.budget = budget.trimmed() == Session::ja;
    choice.lastYear = lastYear.trimmed() == Session::ja;
    choice.emptyAccounts = empty.trimmed() == Session::ja;
    return true;
}

std::string trialCents(Money m) { return AllTrim(ESTR(m, 14, 2)); }
std::string trialUnits(Money m) { return AllTrim(ESTR(m, 14, 0)); }

// Writes one document per object: line() adds to the sums that totals() prints, so a second
// write() would count on from the first. It walks the ledger in whatever order the area has, which
// GRBeb sets beforehand.
class TrialPrinter {
public:
    TrialPrinter(App& app, RtfRun& run, const TrialPrintChoice& choice)
        : app_(app), p_(app.rtf), run_(run), choice_(choice), rek_(app.db.area(kRekArea)) {}

    // `failed` means a write to the document was refused, `unreadable` that the ledger could not
    // be read; GRBeb ends the run differently for each.
    enum class Outcome { written, brokenOff, failed, unreadable };

    Outcome write() {
        if (!put(documentHeader(p_, app_.user.r, pageSetup(), true)) || !put(header())) return Outcome::failed;
        RunProgress progress(app_, "aanmaken saldibalans");
        Status st = rek_.goTop();
        for (; st.ok() && !rek_.eof(); st = rek_.skip(1)) {
            // Asked before the listed() test, so a long stretch of accounts left out can be broken
            // off too.
            if (progress.stopRequested()) return Outcome::brokenOff;
            if (!listed()) continue;
            progress.line([this] { return rek_.text("REKNR") + " " + rek_.text("NAAM"); });
            if (!put(line())) return Outcome::failed;
        }
        // A read error ends the loop just as the end of the table does. Without this test the
        // document would close with totals over part of the accounts.
        if (!st.ok()) {
            reportReadFailure(app_, st);
            return Outcome::unreadable;
        }
        return put(totals()) ? Outcome::written : Outcome::failed;
    }

private:
    bool put(const std::string& text) { return run_.RTFWRITE(text); }

    static std::string pageSetup() {
        return pageSetupString({.marginLeft = 1134, .marginRight = 992, .marginTop = 1134, .marginBottom = 1134,
                                .hyphenationZone = 673, .headerDistance = 1416});
    }

    std::string format() const {
        if (!choice_.extended())
            return paragraphFormat({.tabs = {leftTab(851), rightTab(5670), rightTab(7655), rightTab(9639)}});
        // Seven cells need six stops, as the first cell stands at the margin. With only one extra
        // column, that column takes the stop at 8505 and the one at 9639 stays unused.
        return paragraphFormat(
            {.tabs = {leftTab(709), rightTab(4820), rightTab(6237), rightTab(7371), rightTab(8505), rightTab(9639)}});
    }
    std::string titleStyle() const { return choice_.extended() ? "17JNNN" : "22JNNN"; }
    std::string lineStyle() const { return choice_.extended() ? "18NNNN" : "22NNNN"; }
    std::string totalStyle() const { return choice_.extended() ? "18JNNN" : "22JNNN"; }

    std::string piece(std::string_view style, const std::vector<std::string>& cells) const {
        return p_.rtf_begin + RTFOPMAAK(style) + tabbed(p_, cells) + p_.rtf_eind;
    }

    // The page header: title, book year, date printed and the column titles.
    std::string header() const {
        const ShowSettings& s = app_.show;
        // The titles must keep the order of the cells in line() and totals(), budget before last
        // year, because a cell finds its column by position alone.
        std::vector<std::string> titles = {"Reknr", "Naam", "Debet", "Credit", "Saldo"};
        if (choice_.budget) titles.emplace_back("Budget");
        if (choice_.lastYear) titles.push_back("Bedrag" + balance::bookYear(app_, -1));
        // format() is given twice: inside the page header for the column titles, and after it for
        // the body, since line() and totals() set no tab stops themselves.
        return pageHeader(paragraphFormat({.tabs = {leftTab(1134)}}) +
                          piece("26JJNN", {"Saldibalans " + showNameAndPlace(s)}) +
                          piece("15NNNN", {"Boekjaar:", s.mm_cShowJaar}) +
                          piece("15NNNN", {"Afgedrukt:", DTOC(app_.clock.today())}) + p_.rtf_regel + format() +
                          piece(titleStyle(), titles) + p_.rtf_regel) +
               format();
    }

    // An account with nothing to show is left out unless every account is asked for.
    bool listed() const {
        if (choice_.emptyAccounts) return true;
        // An amount counts only if its column is printed: with a zero balance and a budget of 500,
        // an account is listed when budgets are asked for and dropped otherwise. Dropping it
        // cannot change the totals, as its printed amounts are all zero.
        return !rek_.money("BEDRAGLJ").isZero() || (choice_.budget && !rek_.money("BUDGETLJ").isZero()) ||
               (choice_.lastYear && !rek_.money("BEDRAGVJ").isZero());
    }

    // Also adds the account to the running sums, so it must be called exactly once for each
    // printed account.
    std::string line() {
        const Money balance = rek_.money("BEDRAGLJ");
        std::vector<std::string> cells = {rek_.text("REKNR"), AllTrim(rek_.text("NAAM"))};
        // A negative balance is a credit: -250.00 gives an empty debit cell and 250.00 under
        // credit, raises credit_ by 250.00 and still shows -250 under "Saldo". Zero goes to the
        // debit side.
        if (balance.isNegative()) {
            cells.insert(cells.end(), {"", trialCents(-balance)});
            credit_ -= balance;
        } else {
            cells.insert(cells.end(), {trialCents(balance), ""});
            debit_ += balance;
        }
        cells.push_back(trialUnits(balance));
        if (choice_.budget) {
            cells.push_back(trialUnits(rek_.money("BUDGETLJ")));
            budget_ += rek_.money("BUDGETLJ");
        }
        if (choice_.lastYear) {
            cells.push_back(trialUnits(rek_.money("BEDRAGVJ")));
            lastYear_ += rek_.money("BEDRAGVJ");
        }
        return piece(lineStyle(), cells);
    }

    // The empty second cell holds the place of the name so the sums stay under their columns.
    // Debits of 1000 and credits of 250 give a "Saldo" of 750. The text also ends the document, so
    // nothing may be written after it.
    std::string totals() const {
        std::vector<std::string> cells = {"Totaal", "", trialCents(debit_), trialCents(credit_),
                                          trialUnits(debit_ - credit_)};
        if (choice_.budget) cells.push_back(trialUnits(budget_));
        if (choice_.lastYear) cells.push_back(trialUnits(lastYear_));
        return p_.rtf_regel + piece(totalStyle(), cells) + p_.rtf_enddoc;
    }

    App& app_;
    const RtfPieces& p_;
    RtfRun& run_;
    // Refers to the caller's object, which must outlive the printer.
    const TrialPrintChoice& choice_;
    WorkArea& rek_;
    Money debit_;
    Money credit_;  // a positive number
    Money budget_;
    Money lastYear_;
};

}  // namespace

void GRBeb(App& app) {
    WorkArea& rek = app.db.area(kRekArea);
    // The order is set before the form appears, so a ledger that cannot be put in order costs the
    // user no answers.
    if (const Status st = rek.setOrder(kRekByNumber); !st.ok()) return reportReadFailure(app, st);
    TrialPrintChoice choice;
    if (!trialPrintForm(app, choice)) return;
    RtfRun run;
    run.cBestand = "GRB Saldibalans";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, rek, 3)) return;  // LOCKFILE told why; the document goes with `run`
    switch (TrialPrinter(app, run, choice).write()) {
        case TrialPrinter::Outcome::written: finishDocument(app, run); break;  // tells when not made
        case TrialPrinter::Outcome::brokenOff: finishBrokenOff(app, run, "de saldibalans"); break;
        case TrialPrinter::Outcome::failed: FCLOSE(app, run); break;  // not made: told
        // write() has already reported the read error, so no second message is given here.
        case TrialPrinter::Outcome::unreadable: run.abandon(); break;
    }
}

}  // namespace zandor
