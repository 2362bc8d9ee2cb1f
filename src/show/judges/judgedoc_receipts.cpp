// "Kwitanties": a receipt for the judging fee and the travel costs of every judge with entries
// of the chosen animal groups, one to a page, the amounts left blank to be written in by hand;
// then a total list of the receipts for the treasurer. The judges who got a receipt are marked
// in their work flag.
#include "platform/docs/rtf.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Asks for the choices, marks the judges concerned in KEURM and writes one RTF document in two
// passes over that table: first the receipts, then the total list. Both passes number the marked
// judges afresh from 1 in the same index order, so a number in the list points to the receipt with
// that number. The order and the marks must therefore be set before the first pass and stay
// unchanged until the second is done. Every failure or break-off while writing is told and ended
// by the JudgeDocument, so the code here just returns.
const std::string kEuro = euroSign();

struct ReceiptChoice {
    GroupList groups;
    bool byCode = false;
    Date day;
    // Printed only when maximumLine is set; no amount is calculated with it.
    Money perKilometre;
    bool maximumLine = false;
    bool initialsLine = false;
};

// Gives nullopt when the screen is left without confirming; the caller then stops before any
// document is opened or any judge marked.
std::optional<ReceiptChoice> askReceipts(App& app) {
    InputScreen screen(app, "Kwitanties", "Keurmeesters");
    screen.explain(5, {{6, "Overzicht van de volgende diergroepen (zie F1):"}});
    screen.prompt(8, 5, "In volgorde van (N)aam of (C)ode van de keurmeester", 60);
    screen.prompt(9, 5, "Datum keurdag", 60);
    screen.prompt(10, 5, "Bedrag kilometervergoeding", 60);
    screen.prompt(11, 5, "Regel \"Maximum kmvergoeding is ..\"  afdrukken", 60);
    screen.prompt(12, 5, "Onderaan tekst \"Paraaf voor accoord\"  afdrukken", 60);
    screen.status(Session::cTekstZoek);
    const Date proposed = app.clock.today() + 7;
    Field& groups = animalGroupsField(app, screen, 7, 5);
    Field& order = screen.field(8, 68, std::string("N"), "!", oneOf("NC"));
    // The comparison is strict: 1 January 2016 itself is refused and 2 January is the first date
    // accepted.
    Field& day = screen.field(9, 68, proposed, "@D", {[](Field& f) { return f.date() > Date::fromYmd(2016, 1, 1); },
                                                     "een datum na 01-01-2016"});
    // The proposed rate follows the year of the proposed judging day, not of today: on 28 December
    // 2022 the day proposed is 4 January 2023, so the rate proposed is 0.21. The check refuses
    // zero, and the picture leaves room for no more than 9.99.
    Field& rate = screen.field(10, 70, Money::cents(proposed.year() == 2023 ? 21 : 23), "9.99",
                               {[](Field& f) { return f.money() > Money(); }, "een bedrag van 0.01 tot 9.99"});
    Field& maximum = screen.field(11, 68, std::string(Session::nee), "!", oneOf("JN"));
    Field& initials = screen.field(12, 68, std::string(Session::nee), "!", oneOf("JN"));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    screen.paint();
    if (!screen.form().run()) return std::nullopt;
    // CHARONLY drops everything but digits and commas before parsing, so "01, 02" is read as
    // "01,02".
    return ReceiptChoice{GroupList::parse(CHARONLY("1234567890,", groups.text())), order.text() == "C", day.date(),
                         rate.money(), maximum.text() == Session::ja, initials.text() == Session::ja};
}

class Receipts {
public:
    // Keeps references to the choice and the document, so both must outlive this object.
    Receipts(App& app, const ReceiptChoice& choice, JudgeDocument& doc)
        : app_(app), c_(choice), doc_(doc), p_(app.rtf), r_(app.user.r), keurm_(app.db.area(kKeurmArea)) {}
    void write();

private:
    // The style holds only inside the begin and end pieces. The text goes in as it is: callers
    // pass names and labels through RTFCONVERT themselves and add the tab codes after that, so
    // that the codes are not converted too.
    std::string line(const std::string& style, const std::string& text) const {
        return p_.rtf_begin + RTFOPMAAK(style) + text + p_.rtf_eind;
    }
    // Relies on three tab stops set beforehand: the first tab leads to the euro sign, the second
    // to the start of the blank, and the third draws the dots to write the amount on. The same
    // text thus lands in whichever column the last paragraph format laid out.
    std::string amount(const std::string& label) const {
        return line(r_.r_tekst, RTFCONVERT(label) + p_.rtf_tab + kEuro + p_.rtf_tab + p_.rtf_tab);
    }
    std::string receipt(int number) const;
    std::string listHead() const;
    std::string listLine(int number) const;
    std::string listEnd() const;
    // Every marked judge in the chosen order: `each` with his number; false when the run ended.
    bool walk(const std::string& work, const std::function<bool(int)>& each);

    App& app_;
    const ReceiptChoice& c_;
    JudgeDocument& doc_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    // The cursor shared by the methods: walk moves it, and receipt and listLine read the record it
    // stands on, so they make sense only when called from within walk.
    WorkArea& keurm_;
};

void Receipts::write() {
    const std::string page = pageSetupString(
        {.marginLeft = 1134, .marginRight = 1134, .marginTop = 1416, .marginBottom = 1416});
    if (!doc_.write(documentHeader(p_, r_, page) + Session::cLineFeed)) return;
    if (!walk("printen kwitanties", [this](int number) { return doc_.write(receipt(number)); })) return;
    // Looks at the records in the table, not at the receipts written: with judges in KEURM but
    // none marked, the list still gets its head and its total lines.
    if (keurm_.lastRec() > 0) {
        if (!doc_.write(listHead())) return;
        if (!walk("afdrukken kwitanties", [this](int number) { return doc_.write(listLine(number)); })) return;
        if (!doc_.write(listEnd())) return;
    }
    doc_.finish();
}

// Whenever this returns false the document has already been ended: by the break-off, by the failed
// write inside `each`, or by the failed read. Callers must not finish it again.
bool Receipts::walk(const std::string& work, const std::function<bool(int)>& each) {
    RunProgress progress(app_, work);
    int number = 0;
    Status read = keurm_.goTop();
    for (; read.ok() && !keurm_.eof(); read = keurm_.skip(1)) {
        if (progress.stopRequested()) {
            doc_.finishBrokenOff("de kwitanties");
            return false;
        }
        // Skipped before the count goes up, so the numbers have no gaps: records marked J, N, J
        // give 1 and 2.
        if (keurm_.text("SYSSELECT") != Session::ja) continue;
        ++number;
        progress.line([&] { return keurm_.text("NAAM") + " Pag: " + Str(number, 4); });
        if (!each(number)) return false;
    }
    // The loop also stops on a failed read, so reaching this point does not yet mean that the end
    // of the table was reached.
    if (read.ok()) return true;
    doc_.readFailed(read);
    return false;
}

std::string Receipts::receipt(int number) const {
    const std::string name = RTFCONVERT(AllTrim(NAAMNORMAAL(keurm_.text("NAAM"))));
    const std::string& text = r_.r_tekst;
    const auto format = [](TabStops tabs) { return paragraphFormat({.lineSpacing = 360, .widowControl = true, .tabs = std::move(tabs)}); };
    // Tab stops stay in force until the next paragraph format, which is why this one is sent again
    // after each sumRule and after the block of deductions.
    const std::string amounts = format({leftTab(7362), leftTab(7929), leftTab(9630, TabLeader::dots)});
    const std::string sumRule = format({leftTab(7362), leftTab(9630, TabLeader::underline)}) +
                                line(text, p_.rtf_tab + p_.rtf_tab) + p_.rtf_regel;
    std::string out = format({leftTab(0), leftTab(9630, TabLeader::dots)}) +
                      line(text + "JNNJ", RTFCONVERT("Keurmeester: ") + name) + p_.rtf_regel +
                      line(text, RTFCONVERT("Kwitantie keurvergoeding en reiskosten " + app_.show.mm_cShowJaar + " nr:" +
                                            Str(number, 3)));
    out += format({leftTab(0), leftTab(9630, TabLeader::underline)}) + p_.rtf_begin + p_.rtf_tab + p_.rtf_eind;
    out += amounts + line(text, Upper(RTFCONVERT("Ontvangen van " + showNameWithYear(app_.show))));
    for (const char* label : {"Keurvergoeding", "Reiskosten eigen vervoer", "Reiskosten openbaar vervoer", "Overig:",
                              "Overig:", "Overig:"})
        out += amount(label);
    out += sumRule + amounts + amount("Totaal");
    // The deductions use the same three-tab lines, but with stops at 4810, 5377 and 7078, so they
    // fall in an inner column; only their total returns to the right-hand one.
    out += format({leftTab(4810), leftTab(5377), leftTab(7078, TabLeader::dots)}) + line(text, "AF:");
    for (const char* label : {"Inschrijfgeld", "Overig:", "Overig:", "Overig:"}) out += amount(label);
    out += format({leftTab(4810), leftTab(7078, TabLeader::underline)}) + line(text, p_.rtf_tab + p_.rtf_tab);
    out += amounts + amount("Totaal in mindering") + sumRule + amounts + amount("Uit te betalen");
    out += format({leftTab(7362), leftTab(7929), leftTab(9630)}) +
           line(text, p_.rtf_tab + p_.rtf_du + p_.rtf_tab + p_.rtf_tab);
    if (c_.maximumLine)
        out += p_.rtf_regel + line(r_.r_TekstVerrySmall + "NJNN", RTFCONVERT("De maximale kilometervergoeding bedraagt ") +
                                                                     kEuro + RTFCONVERT(ESTR(c_.perKilometre, 5, 2) +
                                                                                        " per kilometer."));
    out += p_.rtf_regel + p_.rtf_regel + format({rightTab(9630)});
    std::string signature = RTFCONVERT("Handtekening voor ontvangst:");
    // The single tab runs to the right-aligned stop at 9630 set just above, so this label ends at
    // the right edge opposite the signature label.
    if (c_.initialsLine) signature += p_.rtf_tab + RTFCONVERT("Paraaf voor akkoord:");
    out += line(text, signature) + p_.rtf_regel + p_.rtf_regel;
    out += line(text, RTFCONVERT(placeAndDate(app_.show, DTOC(c_.day))));
    // The closing rtf_hpg follows the last receipt as well, so the total list starts on a page of
    // its own.
    return out + line(text, RTFCONVERT("Keurmeester ") + name) + p_.rtf_hpg;
}

// Ends with a bare paragraph format that sets the columns for the judges' lines. Those send no
// format themselves, so nothing with other tab stops may come between this head and them.
std::string Receipts::listHead() const {
    return paragraphFormat({.lineSpacing = 300, .widowControl = true, .tabs = leftTabs({0, 567, 4536, 5103, 6804, 7088, 8789})}) +
           line(r_.r_kop, RTFCONVERT("Totaallijst kwitanties keurmeesters " + DTOC(c_.day))) +
           line(r_.r_tekst, RTFCONVERT(showNameAndPlace(app_.show))) + p_.rtf_regel +
           line(r_.r_tekst, p_.rtf_i + " Code" + p_.rtf_tab + "Naam" + p_.rtf_tab + "Nr" + p_.rtf_tab + "Inkomsten" +
                                p_.rtf_tab + p_.rtf_tab + "Uitgaven") +
           paragraphFormat({.lineSpacing = 300, .widowControl = true,
                            .tabs = {leftTab(0), leftTab(567), leftTab(4536), leftTab(5103), leftTab(6804, TabLeader::dots),
                                     leftTab(7088), leftTab(8789, TabLeader::dots)}});
}

// The code stands at 0, the name at 567 and the number at 4536. The four closing tabs go to 5103,
// 6804, 7088 and 8789; the second and fourth draw dots, leaving the blanks for income and
// expenditure.
std::string Receipts::listLine(int number) const {
    return line(r_.r_tekst, RTFCONVERT(JUSTLEFT(keurm_.text("KEURMCD"))) + p_.rtf_tab +
                                RTFCONVERT(AllTrim(keurm_.text("NAAM"))) + p_.rtf_tab + std::to_string(number) +
                                p_.rtf_tab + p_.rtf_tab + p_.rtf_tab + p_.rtf_tab);
}

std::string Receipts::listEnd() const {
    const auto format = [](TabStops tabs) { return paragraphFormat({.lineSpacing = 300, .widowControl = true, .tabs = std::move(tabs)}); };
    // Five tabs pass the stops 4536, 5103, 6804, 7088 and 8789; only those ending at 6804 and 8789
    // draw a line, under the two amount columns.
    const std::string five = p_.rtf_tab + p_.rtf_tab + p_.rtf_tab + p_.rtf_tab + p_.rtf_tab;
    return format({leftTab(0), leftTab(4536), leftTab(5103), leftTab(6804, TabLeader::underline), leftTab(7088),
                   leftTab(8789, TabLeader::underline)}) +
           line(r_.r_tekst, five) + p_.rtf_regel +
           format({leftTab(0), leftTab(5103), leftTab(6804, TabLeader::dots), leftTab(7088), leftTab(8789, TabLeader::dots)}) +
           line(r_.r_tekst, "Totaal" + p_.rtf_tab + p_.rtf_tab + p_.rtf_tab + p_.rtf_tab) +
           format({leftTab(0), leftTab(5103), leftTab(6804), leftTab(7088), leftTab(8789)}) +
           line(r_.r_tekst, p_.rtf_tab + p_.rtf_du + p_.rtf_tab + p_.rtf_normal + RTFOPMAAK(r_.r_tekst) + p_.rtf_tab +
                                p_.rtf_du + p_.rtf_tab);
}

}  // namespace

// The order of the steps matters: nothing is changed in KEURM until the user has confirmed the
// choices and the document is open, and the marks must be in place before the first receipt is
// written.
void TTedc(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(kCatByJudge); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    const std::optional<ReceiptChoice> choice = askReceipts(app);
    if (!choice) return;
    JudgeDocument doc(app, "Keuring Keurmeesters kwitanties");
    if (!doc.open()) return;
    WorkArea& keurm = app.db.area(kKeurmArea);
    // Both passes follow this order; TTeClose puts KEURM back in code order at the end of the run.
    if (const Status s = keurm.setOrder(choice->byCode ? kCodeOrder : kNameOrder); !s.ok())
        return doc.readFailed(s);
    // All marks are set in one go before the writing starts, so after a break-off judges whose
    // receipt was not reached are marked as well. The lock on KEURM lasts until TTeClose and keeps
    // the marks the same for both passes.
    if (!markJudgesWithEntries(app, choice->groups)) return;
    RunLines lines(app);  // it goes at the box that tells where the receipts went
    lines.hint(Session::cTekstAfbreken);
    Receipts receipts(app, *choice, doc);
    receipts.write();
}

}  // namespace zandor
