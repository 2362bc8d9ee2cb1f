// The lists for paying the sellers by bank: "Overzicht (ontbrekende) banknummers", the sellers
// still to be paid once each (or only those without a bank account), and "Betaallijst
// niet-afgerekende verkoop", every sold number not paid out at the cash desk per exhibitor with
// the net amount to transfer.
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/payouts/payoutparts.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

using payouts::amountText;
using payouts::Ending;
using payouts::piece;
using payouts::relatedText;

// Sold, and not paid out at the cash desk: the seller is still to be paid.
bool stillToPay(const WorkArea& vrk) {
    // Only an explicit yes in KASBET counts as paid: a blank or other value leaves the sale on the
    // lists. Both lists go through this test, so a change here alters both.
    return vrk.text("VERKOCHT") == Session::ja && vrk.text("KASBET") != Session::ja;
}

// Gives a field of the exhibitor related to the current VRK record, trimmed, so that callers can
// test for a missing value with empty(). The answer belongs to that record, so ask before VRK
// moves.
std::string exhibitorText(const App& app, const char* field) { return AllTrim(relatedText(app, kInzArea, field)); }

// ---- the sellers without a bank account --------------------------------------------------

const TabStops& accountTabs() {
    static const TabStops stops = leftTabs({283, 992, 3825, 6233, 12183, 13883});
    return stops;
}

// Seven headings need only six stops, as the first one stands at the margin. The stops are set
// again after the heading for the lines below it.
std::string accountHeader(const App& app) {
    const RtfSettings& r = app.user.r;
    return zandor::pageHeader(
               payouts::tabsFormat(accountTabs()) +
               paragraphOf(app.rtf, r.r_koplijsten, "Lijst (ontbrekende) IBANnummers inzenders van verkochte dieren") +
               paragraphOf(app.rtf, r.r_TekstSmall, payouts::showLine(app)) + payouts::emptyLine(app, r.r_TekstSmall) +
               piece(app, r.r_TekstVerrySmall + "JJNN",
                     tabbed(app.rtf, {"*", "Code", "Naam", "IBAN", "Adres, postcode en adres", "Telefoon", "Mobiel"})) +
               app.rtf.rtf_regel) +
           payouts::tabsFormat(accountTabs());
}

std::string accountLine(const App& app, const WorkArea& vrk, bool notesLine) {
    const std::string iban = exhibitorText(app, "BGNR");
    // A missing IBAN marks the line with "*" and leaves forty dots to write on. One that is
    // present is set in groups of four by the picture: NL00BANK0123456789 becomes NL00 BANK 0123
    // 4567 89, and AllTrim takes off the unused places at the end.
    const std::string text = tabbed(
        app.rtf, {iban.empty() ? "*" : "", AllTrim(vrk.text("INZCD")), exhibitorText(app, "NAAM"),
                  iban.empty() ? std::string(40, '.') : AllTrim(Transform(iban, "@!R XXXX XXXX XXXX XXXX XXXX XX")),
                  joinPresent({exhibitorText(app, "ADRES"),
                               joinPresent({exhibitorText(app, "POSTCD"), exhibitorText(app, "PLAATS")}, " ")}),
                  exhibitorText(app, "TELEFOON"), exhibitorText(app, "MOBIEL")});
    return piece(app, app.user.r.r_TekstVerrySmall, text) + (notesLine ? app.rtf.rtf_regel : std::string());
}

// The sellers in code order, each once at its first sale still to be paid.
Ending walkAccounts(App& app, RtfRun& out, bool missingOnly, bool notesLine) {
    // Relies on VRK being in exhibitor order, set through runList: only the seller listed last is
    // remembered, so in another order a seller could appear more than once.
    WorkArea& vrk = app.db.area(kVrkArea);
    RunProgress progress(app, "lijst ontbrekende banknummers");
    std::string listed;  // the seller listed last: its further sales are passed over
    // Tells the empty start value of listed apart from a seller whose code is itself empty;
    // without it such a seller would be passed over.
    bool any = false;
    for (Status s = vrk.goTop(); !vrk.eof(); s = vrk.skip(1)) {
        if (!s.ok()) {
            reportShowTableFailure(app, kVrkArea, s);
            return Ending::failed;
        }
        if (progress.stopRequested()) return Ending::brokenOff;
        if (any && vrk.text("INZCD") == listed) continue;
        if (!stillToPay(vrk)) continue;
        if (missingOnly && !exhibitorText(app, "BGNR").empty()) continue;
        if (!out.RTFWRITE(accountLine(app, vrk, notesLine))) return Ending::failed;
        // Set only after a line is written. A seller whose first sale was paid at the cash desk
        // and whose second was not is therefore still listed, at the second.
        listed = vrk.text("INZCD");
        any = true;
        progress.line([&] { return JUSTLEFT(listed) + exhibitorText(app, "NAAM"); });
    }
    return Ending::complete;
}

// ---- the bank pay-out list -----------------------------------------------------------------

const TabStops& bankTabs() {
    // Nine stops carry columns two to ten of a line: saleColumns gives nine texts and the net in
    // "Totaal" may follow as the tenth. The stops at 13883, 14733 and 15583 return in the page
    // heading, so that "Bruto", "Netto" and "Totaal" stand above their amounts.
    static const TabStops stops = {leftTab(708),   leftTab(1416),    leftTab(2125),   leftTab(6942),
                                   rightTab(10700), leftTab(11050), rightTab(13883), rightTab(14733),
                                   rightTab(15583)};
    return stops;
}

// Makes the texts of the bank list and keeps its totals while walkBankList moves VRK. Within a
// block the order is blockHead, then saleColumns once for each listed sale, then blockEnd after
// the last saleLine; closing needs the totals of the whole walk.
class BankList {
public:
    BankList(App& app, bool withoutAccounts, std::string exhibitor)
        : app_(app), withoutAccounts_(withoutAccounts), exhibitor_(std::move(exhibitor)), vrk_(app.db.area(kVrkArea)) {}

    std::string pageHeader() const {
        const RtfSettings& r = app_.user.r;
        const std::string title = std::string("Betaallijst verkochte dieren (niet per kas uitbetaald") +
                                  (withoutAccounts_ ? " en zonder ontbrekende banknummers" : "") + ")";
        return zandor::pageHeader(payouts::tabsFormat({rightTab(13883), rightTab(14733), rightTab(15583)}) +
                                  paragraphOf(app_.rtf, r.r_koplijsten, title) +
                                  paragraphOf(app_.rtf, r.r_TekstSmall, payouts::showLine(app_)) +
                                  payouts::emptyLine(app_, r.r_TekstSmall) +
                                  piece(app_, r.r_TekstVerrySmall + "JJNN",
                                        tabbed(app_.rtf, {"Inzender / kooinummer(s) en ras, kleur en merk (van 1e kooinummer)",
                                                          "Bruto", "Netto", "Totaal"})) +
                                  app_.rtf.rtf_regel) +
               payouts::tabsFormat(bankTabs());
    }

    // A sale still to be paid by bank, of the chosen exhibitor, of a seller with an account
    // when those without are left out.
    bool listed() const {
        // An empty code stands for all exhibitors; otherwise the stored code must match exactly,
        // so tthvdg first passes the typed code through numberForm.
        if (!exhibitor_.empty() && vrk_.text("INZCD") != exhibitor_) return false;
        if (!stillToPay(vrk_)) return false;
        return !withoutAccounts_ || !exhibitorText(app_, "BGNR").empty();
    }

    std::string blockHead() {
        // The block totals start afresh here, so this has to run before the block's first
        // saleColumns; later it would wipe amounts already counted. gross_ and net_ run on over
        // all blocks.
        blockNet_ = {};
        blockLines_ = 0;
        const RtfSettings& r = app_.user.r;
        const std::string iban = exhibitorText(app_, "BGNR");
        const std::string bank =
            "Bank: " + (iban.empty() ? std::string(21, '.') : AllTrim(Transform(iban, "@R XXXX XXXX XXXX XXXX XXXX XXX")));
        const std::string postcode = exhibitorText(app_, "POSTCD");
        std::string address = exhibitorText(app_, "ADRES") + ", " + postcode + (postcode.empty() ? "" : " ") +
                              exhibitorText(app_, "PLAATS");
        address += payouts::phonesText(app_, " Tel: ");
        return payouts::emptyLine(app_, r.r_TekstSmall) +
               paragraphOf(app_.rtf, r.r_tekst + "JNNN",
                           AllTrim(vrk_.text("INZCD")) + " - " + exhibitorText(app_, "NAAM") + "   " + bank, true) +
               paragraphOf(app_.rtf, r.r_TekstSmall + "NJNN", address, true);
    }

    // The columns of the current sale's line; its amounts go into the totals.
    std::vector<std::string> saleColumns() {
        // Call this once for each listed sale, while VRK still stands on it: a second call would
        // add the same amounts again.
        const payouts::SaleAmounts amounts = payouts::saleAmounts(app_);
        ++blockLines_;
        gross_ += amounts.gross;
        net_ += amounts.net;
        blockNet_ += amounts.net;
        lastNet_ = amounts.net;
        return {AllTrim(vrk_.text("KOOI")),
                AllTrim(vrk_.text("KOOI2")),
                AllTrim(vrk_.text("KOOI3")),
                payouts::breedName(app_, 52),
                AllTrim(Left(relatedText(app_, kKleurArea, "KLEUR"), 40)),
                AllTrim(relatedText(app_, kKlasArea, "KLASKORT")),
                AllTrim(relatedText(app_, kCatArea, "MERK")),
                amountText(amounts.gross),
                amountText(amounts.net)};
    }

    // The line of a sale; the last of a block of one line also shows the net in "Totaal".
    std::string saleLine(std::vector<std::string> columns, bool lastOfBlock) const {
        // columns is a copy, so the extra text goes only into this line. blockLines_ and lastNet_
        // belong to the sale counted last, so the last line has to be written before saleColumns
        // runs for another sale.
        if (lastOfBlock && blockLines_ == 1) columns.push_back(amountText(lastNet_));
        return piece(app_, app_.user.r.r_TekstVerrySmall, tabbed(app_.rtf, columns));
    }

    // The block's total, only under a block of more than one line.
    std::string blockEnd() const {
        // A single line already shows its net in "Totaal" through saleLine. Nets of 10 and 15 give
        // a line with 25 below them, after which the stops are put back for the next block.
        if (blockLines_ < 2) return {};
        return payouts::tabsFormat({rightTab(14733), rightTab(15583)}) +
               piece(app_, app_.user.r.r_TekstSmall, tabbed(app_.rtf, {"", "Totaal", amountText(blockNet_)})) +
               payouts::tabsFormat(bankTabs());
    }

    std::string closing() const {
        const RtfSettings& r = app_.user.r;
        return payouts::emptyLine(app_, r.r_TekstSmall) + payouts::tabsFormat({rightTab(15583)}) +
               piece(app_, r.r_TekstSmall + "JNNN", tabbed(app_.rtf, {"Totaal", amountText(net_)})) +
               app_.rtf.rtf_enddoc;
    }

    void showProgress() const {
        Screen& screen = app_.con.screen();
        screen.say(24, 0, PADRIGHT(exhibitorText(app_, "NAAM") + " " + vrk_.text("KOOI"), 80));
        screen.say(16, 5, "Totaal bruto               :" + ESTR(gross_, 12, 2));
        screen.say(17, 5, "Totaal netto (uit te keren):" + ESTR(net_, 12, 2));
    }

private:
    App& app_;
    // True leaves the sellers without an IBAN out of the list (answer "Z"); false lists them as
    // well, with dots in place of the number.
    bool withoutAccounts_;
    std::string exhibitor_;
    const WorkArea& vrk_;
    Money gross_;
    Money net_;
    Money blockNet_;
    Money lastNet_;
    int blockLines_ = 0;
};

// The sales in exhibitor order; a line is written once the next listed sale or the end of its
// block is known, so that the only line of a block can carry the block's total.
Ending walkBankList(App& app, RtfRun& out, BankList& list) {
    WorkArea& vrk = app.db.area(kVrkArea);
    RunProgress progress(app, "betaallijst verkoop");
    // Held as finished texts, because VRK has moved on by the time the line is written.
    std::optional<std::vector<std::string>> pending;  // the block's last line, not yet written
    std::string block;
    const auto closeBlock = [&]() {
        if (!pending) return true;
        const bool written = out.RTFWRITE(list.saleLine(*pending, true)) && out.RTFWRITE(list.blockEnd());
        pending.reset();
        return written;
    };
    // No end condition in the header: at the end of the table the last block still has to be
    // closed before the break.
    for (Status s = vrk.goTop();; s = vrk.skip(1)) {
        if (!s.ok()) {
            reportShowTableFailure(app, kVrkArea, s);
            return Ending::failed;
        }
        // A change of seller closes the block even when the new sale is not listed. With sales A1,
        // A2 and B1: A1 is held, A2 writes A1 and is held, B1 closes A with A2 and the total, and
        // the end of VRK closes B with B1, which carries its own net in "Totaal".
        if (pending && (vrk.eof() || vrk.text("INZCD") != block) && !closeBlock()) return Ending::failed;
        if (vrk.eof()) break;
        if (progress.stopRequested()) return Ending::brokenOff;
        if (!list.listed()) continue;
        if (pending) {
            if (!out.RTFWRITE(list.saleLine(*pending, false))) return Ending::failed;
        } else {
            if (!out.RTFWRITE(list.blockHead())) return Ending::failed;
            block = vrk.text("INZCD");
        }
        pending = list.saleColumns();
        progress.show([&list] { list.showProgress(); });
    }
    // Once more after the loop, so that the screen ends with the final totals.
    list.showProgress();
    return Ending::complete;
}

}  // namespace

void TThvdf(App& app) {
    InputScreen screen(app, "Lijst ontbrekende banknummers", "Uitbetalen");
    screen.explain(5, {{7, "Dit is een lijst van inzenders die dieren hebben verkocht en"},
                       {8, "waarvan het banknummer ontbreekt. Deze eerst opvragen bij de"},
                       {9, "inzender en bij bladeren/wijzigen inzenders aanpassen."}});
    screen.prompt(11, 5, "(A)lles of alleen (O)ntbrekende nummers", 65);
    screen.prompt(13, 5, "Extra lege regel tussenvoegen voor meer ruimte notities", 65);
    screen.status(Session::cTekstAfbreken);
    Field& which = screen.field(11, 73, std::string("O"), "!", oneOf("AO"));
    Field& notes = screen.field(13, 73, Session::ja, "!", yesNo());
    if (!payouts::readConfirmed(app, screen)) return;
    // Read after readConfirmed, as the fields hold only their starting values when they are made.
    const bool missingOnly = which.text() == "O", notesLine = notes.text() == Session::ja;
    payouts::runList(app, {"Verkoop Lijst ontbrekende banknummers", [&app](std::string&) { return payouts::useVrkOrder(app, kVrkByExhibitor); },
                           [&app] { return payouts::documentStart(app, true, 567, 567, 567, 1130) + accountHeader(app); },
                           [&](RtfRun& out) { return walkAccounts(app, out, missingOnly, notesLine); },
                           [&app] { return app.rtf.rtf_enddoc; }});
}

void tthvdg(App& app) {
    InputScreen screen(app, "Betaallijst inzenders", "Uitbetalen");
    screen.prompt(7, 5, "Lijst (Z)onder of (M)et inzenders waarvan");
    screen.prompt(8, 5, "de bankrekening ontbreekt", 55);
    screen.status(Session::cTekstZoek);
    Field& accounts = screen.field(8, 65, std::string("M"), "!", oneOf("ZM"));
    const AllOrOne who(screen, 9, 5, "(A)lle inzenders of alleen (E)\x82n inzender", 55, 65);
    Field& code = who.one(payouts::exhibitorField(app, screen, 11, 65, 12, 50), "De code van \x82\x82n inzender", 55,
                          "Naam van de inzender", 42);
    if (!payouts::readConfirmed(app, screen)) return;
    // The list lives until runList returns and the functions below share it by reference, so
    // closing shows the totals that walkBankList added up.
    BankList list(app, accounts.text() == "Z", who.chosen(numberForm(code.text(), 5)));
    payouts::runList(app, {"Verkoop Uitbetaling - overzicht met banknummers",
                           [&app](std::string&) { return payouts::useVrkOrder(app, kVrkByExhibitor); },
                           [&] { return payouts::documentStart(app, true, 567, 567, 567, 850) + list.pageHeader(); },
                           [&](RtfRun& out) { return walkBankList(app, out, list); },
                           [&list] { return list.closing(); }});
}

}  // namespace zandor
