// "Overzichten betalingen/openstaand saldo" and its first list, "Lijst open posten": one line per
// fee record with the exhibitor, the fee, what was paid and the balance, on landscape A4, and
// the totals.
#include "finance/fees/fees.hpp"
#include "finance/receivables/receivables.hpp"
#include "finance/receivables/receivablesrun.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

// The starting values are what the form shows first. The code after the form tests only for "N",
// "O" and "J", so the other letter of each pair is the else case.
struct OpenItemsAnswers {
    std::string order = "N";      // N name, I exhibitor code
    std::string which = "O";      // A every record, O only those with something open
    std::string extra = Session::nee;  // J: a line with telephones, bank account and e-mail
    std::string spacing = "N";    // J: line spacing 1.5
};

// The fields write straight into `a`, so the answers hold what was typed even when the form
// returns false; the caller then stops before a document is opened.
bool readOpenItemsForm(App& app, OpenItemsAnswers& a) {
    InputScreen screen(app, "Open posten", "Financieel");
    screen.prompt(7, 5, "Op volgorde van (N)aam of (I)nzenderscode", 60);
    screen.field(7, 70, &a.order, "!", oneOf("NI"));
    screen.prompt(9, 5, "(A)lle inzenders of alleen met (O)penstaand inschrijfgeld", 60);
    screen.field(9, 70, &a.which, "!", oneOf("AO"));
    screen.prompt(11, 5, "Extra info telefoon/e-mail/banknummer afdrukken (j/n)", 60);
    screen.field(11, 70, &a.extra, "!", yesNo());
    screen.prompt(13, 5, "Regelafstand 1,5 (j/n)", 60);
    screen.field(13, 70, &a.spacing, "!", yesNo());
    screen.explain(5, {{19, "Regelafstand 1.5 is bedoeld voor het met de pen aantekenen van"}, {20, "betalingen."}});
    screen.status(Session::cTekstAfbreken);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

// Code, name, address, town; the fee, posted and unposted payments, the balance.
TabStops openItemsTabs() {
    // Seven stops serve eight columns, because the code stands at the left margin and the first
    // tab leads to the name. The amounts hang on right tabs 1133 or 1134 apart, so that figures of
    // different length line up at their right edge.
    return {leftTab(708), leftTab(3683), leftTab(6800), rightTab(11900), rightTab(13033), rightTab(14167),
            rightTab(15300)};
}

std::string openItemsHead(const App& app, const OpenItemsAnswers& a) {
    const RtfPieces& p = app.rtf;
    const std::string small = app.user.r.r_TekstSmall;
    const std::string title =
        std::string("Inschrijfgelden open posten") + (a.which == "O" ? " (selectie alleen onbetaalde posten)" : "");
    // The titles go through the same tab stops as the records, so a column added here needs a stop
    // in openItemsTabs and a cell in both openItemLine and openItemsTotals.
    const std::string header =
        paragraphFormat({.tabs = openItemsTabs()}) + paragraphOf(p, small + "JNNN", title) +
        paragraphOf(p, small, showNameWithYear(app.show)) + paragraphOf(p, small, " ") +
        p.rtf_begin + RTFOPMAAK(small + "JNNN") +
        tabbed(p, {"Code ", "Naam", "Adres", "Woonplaats", "Totaal", "Betaald", " Onverwerkt", "Saldo"}) + p.rtf_eind +
        p.rtf_regel;
    // The format after the page header is the one the records are written under, so the tab stops
    // are given again here. RTF counts 240 for a single line, which makes 360 a spacing of 1.5.
    return pageHeader(header) +
           paragraphFormat({.lineSpacing = a.spacing == "J" ? 360 : 0, .tabs = openItemsTabs()});
}

// The second line of a record: the telephones, the bank account and the e-mail address,
// starting in the address column; empty when the exhibitor has none of them.
std::string extraLine(const App& app, const WorkArea& inz) {
    const std::string phone = AllTrim(inz.text("TELEFOON"));
    const std::string mobile = AllTrim(inz.text("MOBIEL"));
    // Kept untrimmed, since accountOnPaper gets the field as it is stored; the tests for an empty
    // account trim it themselves.
    const std::string account = inz.text("BGNR");
    const std::string email = AllTrim(inz.text("EMAIL"));
    if (phone.empty() && mobile.empty() && AllTrim(account).empty() && email.empty()) return {};
    std::string text;
    if (!phone.empty() || !mobile.empty()) text += "Tel: " + phone + " " + mobile + " ";
    if (!AllTrim(account).empty()) text += " Bank: " + accountOnPaper(account) + " ";
    if (!email.empty()) text += "Mail: " + email;
    const RtfPieces& p = app.rtf;
    // Two tabs pass the name at 708 and reach the address at 3683. Only the field text goes
    // through RTFCONVERT, because the pieces around it are RTF already.
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall) + p.rtf_tab + p.rtf_tab + RTFCONVERT(text) + p.rtf_eind;
}

// The balance is not summed: openItemsTotals derives it from these three.
struct OpenItemsTotals {
    Money totaal;
    Money betaald;
    Money onverwerk;
};

// Needs the relation from FIN to INZ that GRBada sets before the walk, as the name and address
// come from the exhibitor's record.
std::string openItemLine(const App& app, const WorkArea& fin, bool extra) {
    const RtfPieces& p = app.rtf;
    const WorkArea& inz = exhibitorOf(fin);
    const FeeAmounts amounts = FeeAmounts::read(fin);
    // A balance of exactly zero prints as "-", one below zero as an amount. In a list of open
    // items only the dash does not occur, since the walk has passed over those records.
    const Money open = amounts.open();
    std::string line = p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall) +
                       tabbed(p, {AllTrim(fin.text("INZCD")), AllTrim(inz.text("NAAM")), AllTrim(inz.text("ADRES")),
                                  AllTrim(inz.text("PLAATS")), feeAmount(amounts.totaal, 10),
                                  feeAmount(amounts.betaald, 10), feeAmount(amounts.onverwerk, 10),
                                  open.isZero() ? std::string("-") : feeAmount(open, 10)}) +
                       p.rtf_eind;
    if (extra) line += extraLine(app, inz);
    return line;
}

// The three empty cells carry the amounts past name, address and town to their own columns. With a
// fee total of 100, 50 posted and 20 unposted, the balance is 100 - 20 - 50 = 30. The text ends
// the RTF document, so nothing may be written after it.
std::string openItemsTotals(const App& app, const OpenItemsTotals& t) {
    const RtfPieces& p = app.rtf;
    return p.rtf_regel + p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstSmall + "JNNN") +
           tabbed(p, {"Totaal", "", "", "", feeAmount(t.totaal, 10), feeAmount(t.betaald, 10),
                      feeAmount(t.onverwerk, 10), feeAmount(t.totaal - t.onverwerk - t.betaald, 10)}) +
           p.rtf_eind + p.rtf_enddoc;
}

}  // namespace

void GRBad(App& app) {
    MenuLoopOptions options;
    options.unlockAfterItem = true;
    // Wraps a menu choice so that FIN has no relations before and after it. GRBada relies on this:
    // it sets a relation and clears it on none of its ways out. `run` is captured by copy because
    // the menu calls it after this lambda has returned.
    const auto item = [&app](const std::function<void()>& run) {
        return [&app, run] {
            WorkArea& fin = app.db.area(kFinArea);
            fin.clearRelations();
            run();
            fin.clearRelations();
        };
    };
    runMenu(app, "Overzichten", "Betalingen", [&] {
        Menu m;
        m.add("Lijst open posten", "Totaallijsten van nog te ontvangen inschrijfgelden", item([&app] { GRBada(app); }));
        m.add("Lijst open posten met specificatie betalingen", "Totaallijst met specificaties van de betaalde bedragen",
              item([&app] { GRBadb(app); }), 7);
        m.add("Einde", "Terug naar vorig menu");
        return m;
    }, options);
}

// The form comes first, so that cancelling leaves no document behind; order and relation must both
// stand before the walk reads its first record.
void GRBada(App& app) {
    OpenItemsAnswers answers;
    if (!readOpenItemsForm(app, answers)) return;
    FinDocument doc(app, "FIN Openstaande posten");
    if (!doc.open(5)) return;
    WorkArea& fin = app.db.area(kFinArea);
    Status st = fin.setOrder(answers.order == "N" ? kFinByName : kFinByExhibitor);
    // Tried only when the order was set, so `st` holds the first failure and one report covers
    // both steps.
    if (st.ok()) st = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD");
    if (!st.ok()) {
        reportShowTableFailure(app, kFinArea, st);
        doc.run().abandon();
        return;
    }
    const PageSetup page{.landscape = true, .footnotes = false};
    // If the first write fails the second is not tried. From here on a failure ends through
    // finish, with no closing text, and not through abandon as above.
    if (!doc.write(documentHeader(app.rtf, app.user.r, pageSetupString(page), true)) ||
        !doc.write(openItemsHead(app, answers))) {
        doc.finish(FinWalk::failed, {});
        return;
    }
    OpenItemsTotals totals;
    const bool onlyOpen = answers.which == "O";
    const bool extra = answers.extra == "J";
    const FinWalk walked = doc.walk("open posten", [&](const WorkArea& f) {
        const FeeAmounts amounts = FeeAmounts::read(f);
        // Returning true without writing goes on to the next record. The test stands before the
        // sums, so the totals cover just the records listed; a negative balance counts as open.
        if (onlyOpen && amounts.open().isZero()) return true;
        totals.totaal += amounts.totaal;
        totals.betaald += amounts.betaald;
        totals.onverwerk += amounts.onverwerk;
        return doc.write(openItemLine(app, f, extra));
    });
    // After a break-off the sums cover only part of the records, so a notice takes the place of
    // the totals. Either closing must bring its own rtf_enddoc.
    const bool made = doc.finish(walked, [&](bool stopped) {
        if (stopped)
            return doc.write(paragraphOf(app.rtf, app.user.r.r_TekstSmall, "Het overzicht is afgebroken.") +
                             app.rtf.rtf_enddoc);
        return doc.write(openItemsTotals(app, totals));
    });
    closeRun(app);  // the box after it tells what the run did
    // Both are tested because a broken-off list gets a closing too, while the tip is meant for a
    // complete one.
    if (made && walked == FinWalk::done)
        MEDEDELING(app, Comes::everyTime,
                   "U kunt in Word alles selecteren en dan plakken in een leeg Excelwerkblad plakken om rekenkundige "
                   "bewerkingen uit te voeren.",
                   "Tip");  // ends the list he started
}

}  // namespace zandor
