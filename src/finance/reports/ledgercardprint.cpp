// "Afdrukken grootboekkaarten" (GRBdc): the ledger cards of a range of accounts in one
// document: per account with mutations a heading, its lines in booking-date order, its totals
// and balance; at the end the grand total over the cards. The exhibitors' account can show the
// exhibitor of each line, every card can start on a new page, and the cards can show the VAT
// of each line. Over the copies of "Na boeken" the title ends in " na boeken".
#include "finance/ledger/ledger.hpp"
#include "finance/reports/ledgerreports.hpp"
#include "finance/reports/reports.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Compared as text with REKNR in layoutOf. With exhibitorNames on, this account gets the exhibitor
// layout even when the other cards show VAT.
constexpr const char* kReceivablesAccount = "1100";  // "Inzenders": its lines carry the exhibitor

// Chosen per card, not per run. One card must pass the same value to cardHeading, line and
// cardClosing, because the tab stops and the number of cells depend on it.
enum class PrintLayout { exhibitor, vat, standard };

// The defaults are also what the form first shows. Both bounds are inclusive, and "0000" and
// "9999" are accepted without being accounts of REK.
struct PrintChoice {
    std::string from = "0000";
    std::string to = "9999";
    bool exhibitorNames = true;
    bool pagePerCard = false;
    bool vat = false;
};

// Trimmed because the right tab stops line the amounts up; padding would push an amount away from
// its stop.
std::string printAmount(Money m) { return AllTrim(ESTR(m, 13, 2)); }

// The form; false when left with Esc.
bool printCardsForm(App& app, PrintChoice& choice) {
    InputScreen screen(app, "Afdrukken grootboekkaarten", "Financieel");
    screen.prompt(6, 5, "Vanaf grootboekrekening", 60);
    screen.prompt(7, 5, "Naam", 40);
    screen.prompt(9, 5, "Tot en met grootboekrekening", 60);
    screen.prompt(10, 5, "Naam", 40);
    screen.prompt(12, 5, "Bij de rekening \"Inzenders\" inzendersnaam afdrukken (j/n)", 60);
    screen.prompt(14, 5, "Per grootboekrekening een nieuw blad (j/n)", 60);
    screen.prompt(16, 5, "(S)tandaard grootboekkaart of met (B)twinformatie", 60);
    screen.status(Session::cTekstPagedown);
    // A bound is its default or an account of REK, whose name shows under it.
    const auto bound = [&app](const char* all, int nameRow) {
        // `all` and `nameRow` are captured by value: the check runs while the form is read, long
        // after the call to `bound` that made it has returned.
        return Check([&app, all, nameRow](Field& f) {
            const std::string typed = AllTrim(f.text());
            // The default bound skips the look-up in REK. Its name row is blanked, or the name of
            // an account typed earlier would stay on screen beside it.
            if (typed == all) {
                app.con.screen().say(nameRow, 48, Space(25));
                return true;
            }
            if (typed.empty()) return f.refuse(std::string(all) + " of een grootboekrekening uit het rekeningschema s.v.p.");
            if (auto fault = ledger::accountNumberFault(typed)) return f.refuse(*fault);
            const std::string key = ledgerreports::accountSeekKey(typed);
            if (ZOEKINDBF(app, kRekArea, 2, key, kRekByNumber, nameRow, 48, 4)) return true;
            // The look-up refused an account it could not read (a damaged index) with that reason.
            if (!app.db.area(kRekArea).lastError().ok()) return false;
            // Reached only when REK could be read, so the number really is unknown there.
            return f.refuse(unknownCodeText(app, kRekArea, "Grootboekrekening", key));
        }).onEveryLeave();
    };
    Field& from = screen.field(6, 70, choice.from, "@K 9999", bound("0000", 7));
    Field& to = screen.field(9, 70, choice.to, "@K 9999", bound("9999", 10));
    Field& names = screen.field(12, 70, choice.exhibitorNames ? Session::ja : Session::nee, "!", yesNo());
    Field& pages = screen.field(14, 70, choice.pagePerCard ? Session::ja : Session::nee, "!", yesNo());
    Field& kind = screen.field(16, 70, std::string(choice.vat ? "B" : "S"), "!", oneOf("SB"));
    for (Field* f : {&from, &to}) {
        // `f` is captured by value because the loop variable is gone by the time the user
        // searches; the field it points to belongs to the screen.
        screen.form().onSearch(screen.form().numberOf(*f), [&app, f](SearchBy by) {
            std::string target = f->text();
            // The copy of "Na boeken" has the order of the numbers only.
            OrderName order = searchOrder(kRekArea, by);
            if (app.db.area(kRekArea).orderNumber(order) < 0) order = kRekByNumber;
            // The field changes only when the search returns a choice; otherwise it keeps what was
            // typed.
            if (ZOEKOPINDBF(app, kRekArea, "", order, target)) f->value() = target;
        });
    }
    // Any answer but yes goes back to the same fields. `choice` is filled only after the loop, so
    // leaving the form does not touch it.
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
    }
    // The bounds go through the same key function as the look-up above, since write compares them
    // as text with REKNR.
    choice.from = ledgerreports::accountSeekKey(from.text());
    choice.to = ledgerreports::accountSeekKey(to.text());
    choice.exhibitorNames = names.trimmed() == Session::ja;
    choice.pagePerCard = pages.trimmed() == Session::ja;
    choice.vat = kind.trimmed() == "B";
    return true;
}

// Serves one run: grand_ is never reset. It keeps references to the app, the run and the choice,
// so these must outlive it, and MUT must already be in account order.
class CardsWriter {
public:
    CardsWriter(App& app, RtfRun& run, const PrintChoice& choice, bool afterPosting)
        : app_(app), p_(app.rtf), run_(run), choice_(choice), afterPosting_(afterPosting), mut_(app.db.area(kMutArea)) {}

    // failed: a write failed (the document is not made); unreadable: MUT could not be read
    // (told).
    enum class Outcome { written, brokenOff, failed, unreadable };

    // Walks MUT once. The outer loop finds the next account within the bounds, the inner loop
    // prints its lines and stops on the first line of another account. With bounds 1000 and 1999,
    // lines of 0900 are skipped, those of 1000 to 1999 become cards, and the first line of 2000
    // ends the walk.
    Outcome write() {
        if (!put(documentHeader(p_, app_.user.r, pageSetup(), true)) || !put(heading())) return Outcome::failed;
        RunLines lines(app_);  // it goes with the walk, before the box that closes the run
        lines.hint(Session::cTekstAfbreken);
        RunProgress progress(app_, "afdrukken grootboek");
        Status st = mut_.goTop();
        while (st.ok() && !mut_.eof()) {
            // Asked here as well as in the inner loop, so that the user can also stop while lines
            // below the lower bound are being skipped.
            if (progress.stopRequested()) return Outcome::brokenOff;
            const std::string account = mut_.text("REKNR");
            if (account < choice_.from) {
                st = mut_.skip(1);
                continue;
            }
            // Ending the walk here relies on the ascending account order; in another order,
            // accounts still within the bounds could follow.
            if (account > choice_.to) break;
            const PrintLayout layout = layoutOf(account);
            // Read while MUT stands on the card's first line. After the inner loop MUT is on the
            // next account or at the end, so cardClosing gets this saved name and account.
            const std::string name = ledgerreports::accountName(app_, mut_);
            progress.line([&] { return account + " " + name; });
            if (!put(cardHeading(layout, account, AllTrim(name)))) return Outcome::failed;
            ledgerreports::DebitCredit card;
            Money vat;
            // The status is tested first, so no field is read from MUT after a failed skip.
            while (st.ok() && !mut_.eof() && mut_.text("REKNR") == account) {
                if (progress.stopRequested()) return Outcome::brokenOff;
                if (!put(line(layout))) return Outcome::failed;
                // Both sums are kept for every layout, though only the VAT layout prints the
                // second. They must be taken before the skip, which moves MUT off the line.
                card.add(mut_.money("BEDRAG"));
                vat += mut_.money("BTWBEDRAG");
                st = mut_.skip(1);
            }
            if (!put(cardClosing(layout, account, AllTrim(name), card, vat))) return Outcome::failed;
            grand_.debit += card.debit;
            grand_.credit += card.credit;
        }
        // A failed read ends both loops and is told once, here. The grand total is then not
        // written and the caller abandons the document.
        if (!st.ok()) {
            reportReadFailure(app_, st);
            return Outcome::unreadable;
        }
        // Written even when no account fell within the bounds; the document then holds the heading
        // and a grand total of zero.
        if (!put(grandTotal())) return Outcome::failed;
        return Outcome::written;
    }

private:
    bool put(const std::string& text) { return run_.RTFWRITE(text); }

    static std::string pageSetup() {
        return pageSetupString({.marginLeft = 850, .marginRight = 567, .marginTop = 850, .marginBottom = 850,
                                .hyphenationZone = 673, .headerDistance = 1416});
    }

    // Sets no tab stops itself but uses those of the paragraph format before it. The views may
    // point at temporaries made in the call, as in heading, because the text is built before those
    // end.
    std::string smallLine(std::initializer_list<std::string_view> cells) const {
        return p_.rtf_begin + RTFOPMAAK("15NNNN") + tabbed(p_, cells) + p_.rtf_eind;
    }

    std::string heading() const {
        const ShowSettings& s = app_.show;
        std::string text = paragraphFormat({.tabs = {leftTab(2410)}}) +
                           paragraphOf(p_, "26JJNN", "Grootboekkaarten " + showNameAndPlace(s)) +
                           smallLine({"Boekjaar:", s.mm_cShowJaar}) +
                           smallLine({"Rekeningen:", AllTrim(choice_.from) + " t/m " + AllTrim(choice_.to)});
        if (afterPosting_) text += smallLine({"Extra info", "Dit overzicht bevat nog niet verwerkte mutaties!"});
        return text + smallLine({"Afgedrukt:", DTOC(app_.clock.today())}) + p_.rtf_regel;
    }

    // The exhibitor test comes first and so wins over VAT: with both chosen, 1100 shows exhibitors
    // and 1200 shows VAT. With exhibitorNames off, 1100 follows the general choice.
    PrintLayout layoutOf(const std::string& account) const {
        if (choice_.exhibitorNames && account == kReceivablesAccount) return PrintLayout::exhibitor;
        return choice_.vat ? PrintLayout::vat : PrintLayout::standard;
    }

    // The first cell stands at the margin, so the first stop belongs to the second cell. In the
    // standard layout the fifth cell, "Debet", ends at 6804 and the sixth, "Credit", at 8505.
    static TabStops columns(PrintLayout layout) {
        if (layout == PrintLayout::standard)
            return {leftTab(1134), leftTab(1843), leftTab(2410), rightTab(6804), rightTab(8505), rightTab(10200)};
        return {leftTab(1134), leftTab(1843), leftTab(2410), rightTab(6520), rightTab(7371), rightTab(10200)};
    }

    std::string cardHeading(PrintLayout layout, const std::string& account, const std::string& name) const {
        std::vector<std::string> titles = {"Datum", "Dagboek", "Stuknr", "Omschrijving"};
        switch (layout) {
            case PrintLayout::exhibitor: titles.insert(titles.end(), {"Bedrag", "Code", "Inzender"}); break;
            case PrintLayout::vat: titles.insert(titles.end(), {"Bedrag", "BTWcode", "BTWbedrag"}); break;
            case PrintLayout::standard:
                titles.insert(titles.end(), {"Debet", "Credit", "Inz.code"});  // a code on any account is headed
                break;
        }
        // These stops also serve the card's lines, as line() writes none of its own.
        return paragraphFormat({.tabs = columns(layout)}) +
               paragraphOf(p_, "20JJNN", "Rekening: " + account + " " + name, true) + p_.rtf_begin +
               RTFOPMAAK("16NNJN") + tabbed(p_, titles) + p_.rtf_eindkp;
    }

    // Describes the mutation on which MUT stands and does not move it. Cells must follow the order
    // of the titles in cardHeading.
    std::string line(PrintLayout layout) {
        const Money amount = mut_.money("BEDRAG");
        std::vector<std::string> cells = {DTOC(mut_.date("DATUM")), AllTrim(FINJOURNAAL(app_, mut_.text("JOURNAAL"))),
                                          AllTrim(mut_.text("STUKNR")), AllTrim(mut_.text("OMSCHR"))};
        std::string tail;
        switch (layout) {
            case PrintLayout::exhibitor:
                cells.insert(cells.end(), {printAmount(amount), AllTrim(mut_.text("INZCD"))});
                // The name is kept out of the cells to get its own format, so the tab that tabbed
                // would have put before it is added by hand.
                tail = RTFOPMAAK("16NNNN") + p_.rtf_tab + RTFCONVERT(AllTrim(ledgerreports::exhibitorName(app_, mut_)));
                break;
            case PrintLayout::vat:
                cells.insert(cells.end(), {printAmount(amount), mut_.text("BTWCD"), ESTR(mut_.money("BTWBEDRAG"), 13, 2)});
                break;
            case PrintLayout::standard:
                // The sign picks the column: 25 goes under "Debet", -25 becomes 25 under "Credit".
                // The empty cell holds the other column's place, so that the code after it stays
                // in its own.
                if (amount.isNegative()) cells.insert(cells.end(), {"", printAmount(-amount)});
                else cells.insert(cells.end(), {printAmount(amount), ""});
                cells.push_back(AllTrim(mut_.text("INZCD")));
                break;
        }
        return p_.rtf_begin + RTFOPMAAK(app_.user.r) + tabbed(p_, cells) + tail + p_.rtf_eind;
    }

    std::string piece(const std::vector<std::string>& cells) const {
        return p_.rtf_begin + RTFOPMAAK("20NNNN") + tabbed(p_, cells) + p_.rtf_eind;
    }

    std::string cardClosing(PrintLayout layout, const std::string& account, const std::string& name,
                            const ledgerreports::DebitCredit& card, Money vat) const {
        // "Saldo rek." under the date, the account under the daybook and its name under the
        // description, each in its column, then the balance.
        const auto saldo = [&](std::vector<std::string> amounts) {
            std::vector<std::string> cells = {"Saldo rek.", AllTrim(account), "", name};
            cells.insert(cells.end(), amounts.begin(), amounts.end());
            // The columns are set again because the rule above the balance has replaced the card's
            // tab stops.
            return paragraphFormat({.tabs = columns(layout)}) + piece(cells);
        };
        const Money balance = card.balance();
        // Draws dashes with tabs alone: a left stop jumps to where a dash line starts, and the
        // right stop after it fills up to its end. `tabs` must equal the number of stops, so two
        // tabs give one dash line and four give two.
        const auto rule = [this](TabStops stops, int tabs) {
            return paragraphFormat({.tabs = std::move(stops)}) + p_.rtf_begin + RTFOPMAAK("20NNNN") +
                   Replicate(p_.rtf_tab, tabs) + p_.rtf_eind;
        };
        const TabLeader dashes = TabLeader::hyphens;
        std::string text;
        switch (layout) {
            case PrintLayout::exhibitor:
                // The balance keeps its sign here and on the VAT card. Debit 100 and credit 130
                // print as -30, where the standard card prints 30 under "Credit".
                text = rule({leftTab(5103), rightTab(6550, dashes)}, 2) + saldo({printAmount(balance)});
                break;
            case PrintLayout::vat:
                // The empty cell after the balance steps over the VAT code column, so the VAT
                // total lands under the VAT amounts.
                text = rule({leftTab(5103), rightTab(6550, dashes), leftTab(8505), rightTab(10200, dashes)}, 4) +
                       saldo({printAmount(balance), "", AllTrim(ESTR(vat, 16, 2))});
                break;
            case PrintLayout::standard: {
                // A debit balance (also 0) under "Debet", a credit balance as a positive number
                // under "Credit".
                const bool credit = card.credit > card.debit;
                // The totals row has two stops only, so "Totaal" stands at the margin. They repeat
                // the "Debet" and "Credit" positions of columns(), and a change there must be made
                // here too.
                text = rule({leftTab(5386), rightTab(6824, dashes), leftTab(7087), rightTab(8525, dashes)}, 4) +
                       paragraphFormat({.tabs = {rightTab(6804), rightTab(8505)}}) +
                       piece({"Totaal", printAmount(card.debit), printAmount(card.credit)}) +
                       (credit ? saldo({"", printAmount(-balance)}) : saldo({printAmount(balance)}));
                break;
            }
        }
        // This also follows the last card, so with pagePerCard the grand total comes after a page
        // end as well.
        return text + (choice_.pagePerCard ? p_.rtf_hpg : p_.rtf_regel);
    }

    // Cards of different layouts can share a document, so the general choice decides here, not a
    // card's layout. With VAT chosen it prints one signed balance, otherwise debit and credit
    // apart; VAT itself is not totalled over the cards.
    std::string grandTotal() const {
        std::string text = p_.rtf_regel;
        if (choice_.vat) {
            text += paragraphFormat({.tabs = columns(PrintLayout::vat)}) + p_.rtf_begin + RTFOPMAAK("20JJNN") +
                    tabbed(p_, {"", "", "", "Totaal generaal", printAmount(grand_.balance())}) + p_.rtf_eind;
        } else {
            text += paragraphFormat({.tabs = columns(PrintLayout::standard)}) + p_.rtf_begin + RTFOPMAAK("20JJNN") +
                    tabbed(p_, {"", "", "", "Totaal generaal", printAmount(grand_.debit), printAmount(grand_.credit)}) +
                    p_.rtf_eind;
        }
        // rtf_enddoc closes the document, so nothing may be written after this text.
        return text + p_.rtf_regel + p_.rtf_enddoc;
    }

    App& app_;
    const RtfPieces& p_;
    RtfRun& run_;
    const PrintChoice& choice_;
    bool afterPosting_;
    WorkArea& mut_;
    // Grows by a whole card at a time, after that card's closing has been written.
    ledgerreports::DebitCredit grand_;
};

}  // namespace

// `afterPosting` changes only the document's name and adds a warning line to its heading; it does
// not choose which mutations are read.
void GRBdc(App& app, bool afterPosting) {
    WorkArea& mut = app.db.area(kMutArea);
    // CardsWriter depends on this order both to keep an account's lines together and to stop at
    // the upper bound.
    if (const Status st = mut.setOrder(kMutByAccount); !st.ok()) return reportReadFailure(app, st);
    PrintChoice choice;
    if (!printCardsForm(app, choice)) return;
    RtfRun run;
    run.cBestand = std::string("GRB Grootboekkaarten") + (choice.vat ? " met BTW-info" : "") +
                   (afterPosting ? " na boeken" : "");
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, mut, 3)) return;  // LOCKFILE told why; the document goes with `run`
    // Each outcome ends the run in its own way, and only `written` leads to finishDocument. A new
    // outcome needs its own case here, or the run would be left without an ending.
    switch (CardsWriter(app, run, choice, afterPosting).write()) {
        case CardsWriter::Outcome::written: finishDocument(app, run); break;
        case CardsWriter::Outcome::brokenOff: finishBrokenOff(app, run, "de grootboekkaarten"); break;
        case CardsWriter::Outcome::failed: FCLOSE(app, run); break;  // not made: told
        case CardsWriter::Outcome::unreadable: run.abandon(); break;
    }
}

}  // namespace zandor
