// "Controlelijst uitbetaling geldprijzen": for every winner of money prizes the show pays, his
// bank details with what is missing or refused in them, his prizes and his total; at the end the
// number of prize lines and the grand total.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "honourprizes/moneyprizes/payments.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

const std::string kControlEuro = euroSign() + " ";  // the euro sign of the document's code page, and a blank

TabStops controlTabs() {
    return {leftTab(1133), leftTab(1983), leftTab(3117), rightTab(6658), rightTab(7933), rightTab(10200)};
}
// The prize lines: cage, code, value, amount, and the remark under "Opmerkingen".
TabStops controlLineTabs() {
    return {leftTab(1133), leftTab(1983), leftTab(3117), rightTab(6658), rightTab(10200)};
}

// Whether the winner's account is filled and accepted (an IBAN or an old bank number).
bool controlAccountGood(const WorkArea& inz) {
    const std::string account = inz.text("BGNR");
    return !Empty(account) && !bankNumberFault(account);
}

Filter controlFilter(char which) {
    const Filter payable = payableFilter();
    if (which == 'A') return payable;
    const bool good = which == 'J';
    return {payable.text + (good ? " .and. goede bank" : " .and. foute bank"), [payable, good](const WorkArea& a) {
                return payable.predicate(a) && controlAccountGood(a.database().area(kInzArea)) == good;
            }};
}

std::string controlTitle(char which) {
    if (which == 'J') return "Overzicht van alleen juiste posten";
    if (which == 'F') return "Overzicht foute posten";
    return "Overzicht alle posten (inclusief foute posten)";
}

std::string controlPageHeader(App& app, char which) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& s = app.show;
    return pageHeader(paragraphFormat({.tabs = controlTabs()}) +
                      paragraphOf(p, app.user.r.r_kop, "Lijst uitbetaling geldprijzen per bank") +
                      paragraphOf(p, "18NJNN", showNameAndPlace(s) + " / " + controlTitle(which)) +
                      p.rtf_regel + p.rtf_begin + RTFOPMAAK("18JJNN") +
                      tabbed(p, {"Inzender", "Kooi", "EP", "Waarde", "Bedrag", "Totaal", "Opmerkingen"}) + p.rtf_eind +
                      p.rtf_regel) +
           paragraphFormat({.tabs = controlLineTabs()});
}

// What the winner's bank details lack: "Iban invullen" or "Fout IBANnummer". A missing BIC is
// no lack: the bank finds the winner's bank by the IBAN.
std::string controlRemark(const WorkArea& inz) {
    if (Empty(inz.text("BGNR"))) return "Iban invullen";
    if (!controlAccountGood(inz)) return "Fout IBANnummer";
    return "";
}

// The winner's line: code, name, place and bank details. What the bank details lack goes under
// "Opmerkingen" on the line of the winner's first prize: on the winner's line a long name and
// place left it no room, and it wrapped under the line.
std::string controlExhibitorLine(App& app, const WorkArea& inz) {
    const RtfPieces& p = app.rtf;
    const std::string iban = AllTrim(inz.text("BGNR"));
    const std::string bic = AllTrim(inz.text("BIC"));
    return paragraphFormat({.tabs = {leftTab(709)}}) + p.rtf_begin + RTFOPMAAK("18JNNN") +
           RTFCONVERT(AllTrim(inz.text("INZCD"))) + p.rtf_tab +
           RTFCONVERT(AllTrim(inz.text("NAAM")) + "  /  " + AllTrim(inz.text("PLAATS")) + "  /  Iban: " +
                      (iban.empty() ? ". . . . . . . . . . . . . . . . ." : iban) + "  /  BIC: " +
                      (bic.empty() ? ". . . . . . . . ." : bic)) +
           p.rtf_eindkp + paragraphFormat({.tabs = controlLineTabs()});
}

// A prize of the winner; `remark` (bold) under "Opmerkingen" when not empty.
std::string controlPrizeLine(App& app, const WorkArea& epi, const std::string& remark) {
    const RtfPieces& p = app.rtf;
    return p.rtf_begin + RTFOPMAAK("18") +
           tabbed(p, {"", AllTrim(epi.text("KOOI")), AllTrim(epi.text("EPCD")), AllTrim(epi.text("WAARDE")),
                      AllTrim(ESTR(epi.money("BEDRAG"), 9, 2))}) +
           (remark.empty() ? std::string() : p.rtf_tab + RTFOPMAAK("18JNNN") + RTFCONVERT(remark)) +
           p.rtf_eind;
}

std::string controlExhibitorTotal(App& app, Money sum) {
    const RtfPieces& p = app.rtf;
    return p.rtf_begin + RTFOPMAAK("18") + p.rtf_tab + "Totaal: " + kControlEuro + RTFCONVERT(AllTrim(ESTR(sum, 12, 2))) +
           p.rtf_eind + p.rtf_regel;
}

bool writeControlList(App& app, RtfRun& run, char which) {
    WorkArea& epi = app.db.area(kEpiArea);
    const WorkArea& inz = app.db.area(kInzArea);
    const RtfPieces& p = app.rtf;
    const std::string page = pageSetupString({.marginLeft = 850, .footnotes = false});
    if (!run.RTFWRITE(documentHeader(p, app.user.r, page, true)) || !run.RTFWRITE(controlPageHeader(app, which)))
        return false;
    RunProgress progress(app, "afdrukken controlelijst");
    std::string block = "^";  // no exhibitor code is this
    long lines = 0;
    Money blockSum, total;
    Status read = epi.goTop();
    while (read.ok() && !epi.eof()) {
        if (progress.stopRequested()) {
            finishBrokenOff(app, run, "de geldprijzen");  // ended whole, and told
            return false;
        }
        if (!(read = inz.lastError()).ok()) break;
        std::string text, remark;
        if (epi.text("INZCD") != block) {
            progress.line([&inz] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
            text = controlExhibitorLine(app, inz);
            remark = controlRemark(inz);
            block = epi.text("INZCD");
        }
        text += controlPrizeLine(app, epi, remark);
        if (!run.RTFWRITE(text)) return false;
        ++lines;
        blockSum += epi.money("BEDRAG");
        total += epi.money("BEDRAG");
        read = epi.skip(1);
        if (read.ok() && (epi.eof() || epi.text("INZCD") != block)) {
            if (!run.RTFWRITE(controlExhibitorTotal(app, blockSum))) return false;
            blockSum = Money();
        }
    }
    if (!read.ok()) {
        reportReadFailure(app, read);
        return false;
    }
    return run.RTFWRITE(p.rtf_regel + p.rtf_begin + RTFOPMAAK("18JNNN") + "Totaal " + std::to_string(lines) +
                        " regels " + kControlEuro + RTFCONVERT(AllTrim(ESTR(total, 13, 2))) + p.rtf_eind +
                        p.rtf_enddoc);
}

}  // namespace

void EPecb(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    InputScreen screen(app, "Controlelijst betalingen", "Uitbetaling prijzen");
    screen.prompt(9, 5, "In volgorde van (N)aam of (I)nzenderscode", 60);
    screen.prompt(11, 5, "(A)lle, alleen (J)uiste of alleen (F)oute opdrachten", 60);
    screen.status(Session::cTekstPagedown);
    Field& order = screen.field(9, 68, std::string("N"), "!", oneOf("NI"));
    Field& which = screen.field(11, 68, std::string("A"), "!", oneOf("AJF"));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;

    RtfRun run;
    run.cBestand = "EP Controlelijst uitbetaling";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, app.db.area(kEpiArea), 5)) return;  // asked all; the document goes with `run`
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    const Status s = order.text() == "N" ? useTemporaryEpiOrder(app, kEpiTempByExhibitorName) : app.db.area(kEpiArea).setOrder(kEpiByExhibitor);
    if (s.ok()) {
        WorkArea& epi = app.db.area(kEpiArea);
        epi.clearFilter();
        epi.setFilter(controlFilter(which.text()[0]));
        if (writeControlList(app, run, which.text()[0])) finishDocument(app, run);  // a failure is told there
    } else {
        reportShowTableFailure(app, kEpiArea, s);
    }
    EPeClose(app, run);
}

}  // namespace zandor
