// "Overzichten verkoop", and its "Totaaloverzicht voortgang verkoop": what was put up for sale,
// sold, paid out and still to be paid out, per federation and in total, with the revenue of
// commission and sale cards; on the screen or as a document.
#include <array>

#include "platform/forms/forms.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/browsetoscreen.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/payouts/payoutparts.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

// The rows of the counts. Each has an amount per federation and in total; those marked in
// kCounted also a number of sales records.
enum ProgressRow { kPutUpGross, kPutUpNet, kSoldGross, kSoldNet, kPaidOut, kToPay, kCardFees, kProgressRows };

// One object is filled by a full walk over the sales records and then read, unchanged, by either
// the screen or the document, so both show the same figures. Rows are indexed by ProgressRow in
// both arrays, and everything starts at zero.
struct ProgressCounts {
    std::array<std::array<Money, 3>, kProgressRows> amounts{};  // federation 1, federation 2, total
    // The net rows are never counted and stay at zero here, so a count is read through the gross
    // row of its pair.
    std::array<long, kProgressRows> counts{};                   // put up, sold, paid out, to pay, put up at the show

    // A federation other than 1 or 2 still goes into the total. With federation 0 and an amount of
    // 25.00, only column 2 grows, so the total can be more than the two federations together.
    void add(ProgressRow row, int federation, Money m) {
        if (federation == 1 || federation == 2) amounts[row][federation - 1] += m;
        amounts[row][2] += m;
    }
    // Here the column is an index from 0 to 2 (federation 1, federation 2, total), while add()
    // takes the federation number itself. With 100.00 gross and 90.00 net sold, the commission is
    // 10.00. It is derived from the two sold rows, so both must be filled from the same records.
    Money commission(int column) const { return amounts[kSoldGross][column] - amounts[kSoldNet][column]; }
    Money revenue(int column) const { return commission(column) + amounts[kCardFees][column]; }

    // One sales record, with the entry in its first cage.
    void count(const App& app, const WorkArea& vrk) {
        // The sale group and the amounts are asked with the app alone, so they belong to the
        // record on which the tables stand now. The walk may not move on before this record has
        // been counted.
        const int federation = static_cast<int>(Val(BONDCODE(app, payouts::saleGroup(app))));
        const payouts::SaleAmounts a = payouts::saleAmounts(app);
        const bool sold = vrk.text("VERKOCHT") == Session::ja;
        add(kPutUpGross, federation, a.gross);
        ++counts[kPutUpGross];
        add(kPutUpNet, federation, a.net);
        // The gross and net of a sale are added under one condition, which keeps their difference
        // equal to the commission of the sold records.
        if (sold) {
            add(kSoldGross, federation, a.gross);
            ++counts[kSoldGross];
            add(kSoldNet, federation, a.net);
        }
        // A record goes to paid out or to still to pay, never to both. Sold at 90.00 net, it adds
        // 90.00 to kToPay until KASBET says yes, and to kPaidOut from then on. The amount is the
        // net price in both cases, not the KASBEDRAG of the record.
        if (vrk.text("KASBET") == Session::ja) {
            add(kPaidOut, federation, a.net);
            ++counts[kPaidOut];
        } else if (sold) {
            add(kToPay, federation, a.net);
            ++counts[kToPay];
        }
        // Card fees count for unsold records too, so this stands outside the tests above. The
        // amount comes from TEKBEDRAG and the number from TEKOOPGEZ, so a fee can be added without
        // the number going up.
        add(kCardFees, federation, vrk.money("TEKBEDRAG"));
        if (vrk.text("TEKOOPGEZ") == Session::ja) ++counts[kCardFees];
    }
};

// The federation's name as the headings show it: without ".", "," and "-".
std::string federationName(const App& app, const char* code) { return CHARREM(".,-", BOND(app, code)); }

// A whole percentage of part in whole, "0%" unless both are above zero.
std::string share(std::int64_t part, std::int64_t whole) {
    // This also keeps the division below from dividing by zero.
    if (part <= 0 || whole <= 0) return "0%";
    // Doubling before the division and halving after it rounds halves up in whole numbers: 1 of 8
    // gives 200 / 8 = 25, then 26 / 2 = 13, so 12.5 becomes "13%". For 1 of 3 it is 66, then 67 /
    // 2 = 33. A part larger than the whole gives more than 100%.
    return std::to_string((part * 200 / whole + 1) / 2) + "%";
}

// ---- the screen ------------------------------------------------------------------------

void paintProgress(App& app, const ProgressCounts& c) {
    // Columns 1 to 4 start at 29, 38, 47 and 56, the same positions as the headings on row 3.
    // Change the step of 9 and those headings have to move too.
    const auto figure = [&app](int row, int column, const std::string& text) {
        sayInColour(app, 4, row, 20 + 9 * column, text);
    };
    // The array index starts at 0 but the screen columns at 1, hence i + 1.
    const auto amounts = [&](int row, const std::string& label, const std::array<Money, 3>& values) {
        sayInColour(app, 1, row, 3, label);
        for (int i = 0; i < 3; ++i) figure(row, i + 1, ESTR(values[static_cast<std::size_t>(i)], 8, 0));
    };
    const auto number = [&](int row, long n) { figure(row, 4, ESTR(static_cast<double>(n), 8, 0)); };
    const auto section = [&app](int row, const std::string& label) { sayInColour(app, 4, row, 0, label); };
    Screen& screen = app.con.screen();
    screen.say(3, 29, PADRIGHT(federationName(app, "1"), 8));
    screen.say(3, 38, PADRIGHT(federationName(app, "2"), 8));
    screen.say(3, 47, PADLEFT("Totaal", 8));
    screen.say(3, 56, PADLEFT("Aantal", 8));
    section(4, "Te koop gezet:");
    amounts(5, "Bruto bedrag", c.amounts[kPutUpGross]);
    number(5, c.counts[kPutUpGross]);
    // The number put up for sale is the base of the percentage on row 9, so its own share is
    // fixed.
    sayInColour(app, 4, 5, 75, "100%");
    amounts(6, "Netto bedrag", c.amounts[kPutUpNet]);
    section(8, "Verkocht:");
    amounts(9, "Bruto bedrag", c.amounts[kSoldGross]);
    number(9, c.counts[kSoldGross]);
    // With nothing put up or nothing sold the place stays blank instead of showing "0%". The share
    // is one of numbers, not of money: 30 sold of 120 gives 25%.
    if (c.counts[kPutUpGross] > 0 && c.counts[kSoldGross] > 0)
        sayInColour(app, 4, 9, 75, PADLEFT(share(c.counts[kSoldGross], c.counts[kPutUpGross]), 4));
    amounts(10, "Netto bedrag", c.amounts[kSoldNet]);
    section(12, "Uitbetaald:");
    amounts(13, "Uitbetaald", c.amounts[kPaidOut]);
    number(13, c.counts[kPaidOut]);
    amounts(14, "Nog te betalen", c.amounts[kToPay]);
    number(14, c.counts[kToPay]);
    section(16, "Opbrengst:");
    amounts(17, "Provisie", {c.commission(0), c.commission(1), c.commission(2)});
    amounts(18, "Verkoopkaarten", c.amounts[kCardFees]);
    number(18, c.counts[kCardFees]);
    amounts(19, "Totaal", {c.revenue(0), c.revenue(1), c.revenue(2)});
    sayInColour(app, 1, 21, 3, "Opbrengst is excl. bedragen inschrijfformulieren.");
}

// The painting function holds the counts by reference and draws everything from them at each call,
// whatever number it is given. The counts belong to TThvea, which waits for this screen to end.
void TThveaScreen(App& app, const ProgressCounts& counts) {
    BEELDSCHERM(app, "Totaaloverzicht", "Verkoopregistratie");
    BROWSETOSCREEN(app, [&app, &counts](int) {
        paintProgress(app, counts);
        return false;
    });
}

// ---- the document ----------------------------------------------------------------------

class ProgressDocument {
public:
    ProgressDocument(App& app, const ProgressCounts& c) : app_(app), c_(c) {}

    // The name zandor:: is needed, because inside the class a plain pageHeader would find this
    // method itself. The four right tabs come after the header and serve the rows of body():
    // federation 1, federation 2, total and number.
    std::string pageHeader() const {
        const RtfSettings& r = app_.user.r;
        return zandor::pageHeader(payouts::tabsFormat({leftTab(0)}) +
                                  paragraphOf(app_.rtf, r.r_koplijsten, "Totaaloverzicht verkoop") +
                                  paragraphOf(app_.rtf, r.r_TekstSmall, payouts::showLine(app_)) +
                                  payouts::emptyLine(app_, r.r_TekstSmall)) +
               payouts::tabsFormat({rightTab(4400), rightTab(6900), rightTab(8400), rightTab(9633)});
    }

    std::string body() const {
        const RtfSettings& r = app_.user.r;
        const RtfPieces& p = app_.rtf;
        const std::string heading = r.r_tekst + "JJNN";
        // The empty first cell takes the place of the row labels, so that each heading comes over
        // its own column.
        std::string text = plain({"", federationHeading("1"), federationHeading("2"), "Totaal", "Aantal"});
        text += p.rtf_regel + paragraphOf(p, heading, "Te koop gezet:");
        text += values("Bruto bedrag", c_.amounts[kPutUpGross], c_.counts[kPutUpGross]);
        text += values("Netto bedrag", c_.amounts[kPutUpNet]);
        text += p.rtf_regel + paragraphOf(p, heading, "Verkocht:");
        text += values("Bruto bedrag", c_.amounts[kSoldGross], c_.counts[kSoldGross]);
        text += values("Netto bedrag", c_.amounts[kSoldNet]);
        text += p.rtf_regel + paragraphOf(p, heading, "Uitbetaald:");
        text += values("Uitbetaald", c_.amounts[kPaidOut], c_.counts[kPaidOut]);
        text += values("Nog te betalen", c_.amounts[kToPay], c_.counts[kToPay]);
        text += p.rtf_regel + paragraphOf(p, heading, "Opbrengst:");
        text += values("Provisie", {c_.commission(0), c_.commission(1), c_.commission(2)});
        text += values("Verkoopkaarten", c_.amounts[kCardFees], c_.counts[kCardFees]);
        // The count is passed as std::nullopt only to reach the style parameter behind it.
        text += values("Totaal", {c_.revenue(0), c_.revenue(1), c_.revenue(2)}, std::nullopt, r.r_tekst + "JNNN");
        text += p.rtf_regel + p.rtf_regel +
                payouts::piece(app_, r.r_tekst + "JNNN", tabbed(p, {"In procenten van:", "Bedragen", "Aantallen"}));
        // The percentages are worked out on the total column only, in whole cents, so no fractions
        // enter share().
        const auto cents = [this](ProgressRow row) { return c_.amounts[row][2].cents(); };
        text += p.rtf_regel + plain({"Totaal", "100%", "100%"});
        // The amounts compare net with net, but the numbers come from the gross rows, as only
        // those are counted. The base changes after this row: with 1000.00 put up, 400.00 sold and
        // 300.00 paid out, this gives 40%, and the next two rows give 75% and 25% of what was
        // sold.
        text += p.rtf_regel + plain({"Verkocht", share(cents(kSoldNet), cents(kPutUpNet)),
                                     share(c_.counts[kSoldGross], c_.counts[kPutUpGross])});
        text += p.rtf_regel + plain({"Hiervan uitbetaald", share(cents(kPaidOut), cents(kSoldNet)),
                                     share(c_.counts[kPaidOut], c_.counts[kSoldGross])});
        // Each share is rounded by itself, so this one and the one above can add up to 101: 1 and
        // 7 out of 8 become 13% and 88%.
        text += p.rtf_regel + plain({"Nog uit te betalen", share(cents(kToPay), cents(kSoldNet)),
                                     share(c_.counts[kToPay], c_.counts[kSoldGross])});
        text += p.rtf_regel + p.rtf_regel +
                paragraphOf(p, r.r_TekstVerrySmall, "Opbrengst is excl. bedragen inschrijfformulieren.");
        return text + p.rtf_enddoc;
    }

private:
    // The federation's name over its column of amounts: as wide as the column holds.
    std::string federationHeading(const char* code) const {
        // Trimming comes after cutting, so a cut that falls just behind a space leaves no blank at
        // the end of a heading set against a right tab.
        return AllTrim(Left(federationName(app_, code), kFederationHeadingWidth));
    }
    static constexpr int kFederationHeadingWidth = 24;

    std::string plain(const std::vector<std::string>& cells) const {
        return payouts::piece(app_, "", tabbed(app_.rtf, cells));
    }
    // A row of three amounts and, where the row has one, its count (the rows of net amounts,
    // commission and revenue have none).
    std::string values(const std::string& label, const std::array<Money, 3>& amounts,
                       std::optional<long> count = std::nullopt, const std::string& style = "") const {
        std::vector<std::string> cells = {label};
        for (const Money& m : amounts) cells.push_back(payouts::amountText(m, 13));
        // This tests whether a count was given, not its value: a count of 0 is still printed, and
        // a row without one ends after its third amount.
        if (count) cells.push_back(payouts::countText(*count));
        return payouts::piece(app_, style, tabbed(app_.rtf, cells));
    }

    App& app_;
    const ProgressCounts& c_;
};

// The document `out`, opened before the sales were held and counted.
void TThveaWord(App& app, RtfRun& out, const ProgressCounts& counts) {
    const ProgressDocument doc(app, counts);
    // The page header is written only when the start of the document was, and a failure of either
    // reaches endList as the ending. The body, which holds the end of the document, is put
    // together in both cases.
    const bool started = out.RTFWRITE(payouts::documentStart(app, false, 1130, 1130, 567, 1130)) &&
                         out.RTFWRITE(doc.pageHeader());
    payouts::endList(app, out, started ? payouts::Ending::complete : payouts::Ending::failed, doc.body());
}

}  // namespace

void TThvea(App& app) {
    InputScreen screen(app, "Voortgang", "Verkoopregistratie");
    screen.prompt(11, 5, "Afdrukken naar (W)ord of op (S)cherm tonen", 55);
    screen.status(Session::cTekstAfbreken);
    // The field stays part of the input screen and has its answer only after readConfirmed, so it
    // is read below and not here.
    Field& output = screen.field(11, 65, std::string("S"), "!", oneOf("WS"));
    if (!payouts::readConfirmed(app, screen)) return;
    const bool onScreen = output.text() == "S";
    RtfRun out;  // a document's name is asked before the sales are held
    out.cBestand = "Verkoop Totaaloverzicht";
    if (!onScreen && !PREPAIRPRINTTOFILE(app, out)) return;
    // From here on each way out puts the order back to kVrkByExhibitor and calls DBUNLOCKALL. A
    // return added below has to do both.
    if (!payouts::lockForList(app)) return;  // the document goes with `out`
    WorkArea& vrk = app.db.area(kVrkArea);
    ProgressCounts counts;
    {
        RunLines lines(app);  // the counting's lines go with it, before the totals are shown
        lines.banner("*** Bezig met tellen ***");
        lines.hint(Session::cTekstAfbreken);
        RunProgress progress(app, "totaaloverzicht");
        Status s = vrk.setOrder(kVrkByCage);
        // When setting the order failed, goTop is skipped and the loop does not start; the same
        // status is then reported after the loop. A failing skip ends the loop in the same way,
        // while the normal end is eof with a good status.
        for (s = s.ok() ? vrk.goTop() : s; s.ok() && !vrk.eof(); s = vrk.skip(1)) {
            // Breaking off drops the counts made so far, so totals over part of the records are
            // never shown.
            if (progress.stopRequested()) {
                vrk.useOrder(kVrkByExhibitor);
                DBUNLOCKALL(app);
                return tellBrokenOff(app, "Er is geen totaaloverzicht gemaakt. Kies het opnieuw om het te maken.");
            }
            progress.line([&vrk] { return "Kooi: " + JUSTLEFT(vrk.text("KOOI")); });
            counts.count(app, vrk);
        }
        if (!s.ok()) {
            reportShowTableFailure(app, kVrkArea, s);
            vrk.useOrder(kVrkByExhibitor);
            DBUNLOCKALL(app);
            return;
        }
    }
    if (onScreen) TThveaScreen(app, counts);
    else TThveaWord(app, out, counts);
    // The order and the hold on the tables are released only after the screen has been left or the
    // document has been ended.
    reportShowTableFailure(app, kVrkArea, vrk.setOrder(kVrkByExhibitor));
    DBUNLOCKALL(app);
}

// The menu comes from a function that builds it, and its entries keep the app by reference for
// when they are chosen. "Einde" is the one entry without an action of its own.
void TThve(App& app) {
    runMenu(app, "Overzichten verkoop", "Verkoopregistratie", [&app] {
        Menu menu;
        menu.add("Totaaloverzicht voortgang verkoop",
                 "Aantallen en bedragen: te koop, verkocht en uitbetaald op scherm/printer", [&app] { TThvea(app); }, 17);
        menu.add("Totaaloverzicht verkocht en kasgeld", "Resultaatoverzichten per dag / per kassa",
                 [&app] { TThveb(app); });
        menu.add("Gespecificeerd totaaloverzicht verkocht", "Resultaatoverzichten per dag / per kassa uitgebreid",
                 [&app] { tthvec(app); });
        menu.add("Export Excel", "Export van de details van de verkoop", [&app] { TThvex(app); }, 2);
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
