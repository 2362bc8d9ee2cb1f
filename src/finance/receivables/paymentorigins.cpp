// "Lijst open posten met specificatie betalingen": every fee record with the payments found in
// the posted mutations on its exhibitor's code (the way, the date and the amount of each), and
// its balance. "Na boeken" runs it on its copies, in which the lines not yet posted are posted.
#include <vector>

#include "finance/fees/fees.hpp"
#include "finance/receivables/receivables.hpp"
#include "finance/receivables/receivablesrun.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/date.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

struct PaymentSpecAnswers {
    std::string order = "N";  // N name, I exhibitor code
    std::string which = "A";  // A every record, B only those with payments
};

bool readPaymentSpecForm(App& app, PaymentSpecAnswers& a) {
    InputScreen screen(app, "Open posten", "Financieel");
    screen.prompt(8, 5, "Op volgorde van (N)aam of (I)nzenderscode", 60);
    screen.field(8, 70, &a.order, "!", oneOf("NI"));
    screen.prompt(10, 5, "(A)lle inzenders of alleen die met (B)etalingen", 60);
    screen.field(10, 70, &a.which, "!", oneOf("AB"));
    screen.status(Session::cTekstAfbreken);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

// Code, name, address, town; the fee and the unposted payments; the way, date and amount of
// each payment; the balance.
TabStops paymentSpecTabs() {
    return {leftTab(567),     leftTab(3400),    leftTab(6233),    rightTab(9775),  rightTab(11050),
            rightTab(12183), rightTab(13317), rightTab(14450), rightTab(15583)};
}

std::string paymentSpecHead(const App& app, const PaymentSpecAnswers& a) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string title = std::string("Inschrijfgelden open posten met betaalspecificatie") +
                              (a.which == "B" ? " (selectie alleen betaalde posten)" : "");
    const std::string header =
        paragraphFormat({.tabs = paymentSpecTabs()}) + paragraphOf(p, r.r_TekstSmall + "JNNN", title) +
        paragraphOf(p, r.r_TekstSmall, showNameWithYear(app.show)) + p.rtf_begin +
        RTFOPMAAK(r.r_TekstVerrySmall + "JNNN") +
        tabbed(p, {"Code ", "Naam", "Adres", "Woonplaats", "Totaal", " Onverwerkt", "Betaald", "", "", "Saldo"}) +
        p.rtf_eind + p.rtf_begin + RTFOPMAAK(r.r_TekstVerrySmall + "JNNN") +
        tabbed(p, {"", "", "", "", "", "", "Wijze", "Datum", "Bedrag"}) + p.rtf_eind + p.rtf_regel;
    return pageHeader(header) + paragraphFormat({.tabs = paymentSpecTabs()});
}

// One payment: the way (the kind of its daybook), the booking date and the amount received.
std::vector<std::string> paymentColumns(const App& app, const WorkArea& mut) {
    return {AllTrim(FINJOURNAAL(app, mut.text("JOURNAAL"))), DTOC(mut.date("DATUM"), true),
            feeAmount(-mut.money("BEDRAG"), 10)};
}

struct PaymentSpecTotals {
    Money totaal;
    Money onverwerk;
    Money betaald;
};

std::string paymentSpecTotals(const App& app, const PaymentSpecTotals& t) {
    const RtfPieces& p = app.rtf;
    return p.rtf_regel + p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstVerrySmall + "JNNN") +
           tabbed(p, {"Totaal", "", "", "", feeAmount(t.totaal, 10), feeAmount(t.onverwerk, 10), "", "",
                      feeAmount(t.betaald, 10), feeAmount(t.totaal - t.onverwerk - t.betaald, 10)}) +
           p.rtf_eind + p.rtf_enddoc;
}

}  // namespace

void GRBadb(App& app) {
    PaymentSpecAnswers answers;
    if (!readPaymentSpecForm(app, answers)) return;
    FinDocument doc(app, "FIN Betaalspecificaties inschrijfgeld");
    if (!doc.open(5)) return;
    WorkArea& fin = app.db.area(kFinArea);
    WorkArea& mut = app.db.area(kMutArea);
    Status st = mut.setOrder(kMutByExhibitor);
    if (st.ok()) st = fin.setOrder(answers.order == "N" ? kFinByName : kFinByExhibitor);
    if (st.ok()) st = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD");
    if (!st.ok()) {
        reportReadFailure(app, st);
        doc.run().abandon();
        fin.clearRelations();
        return;
    }
    const RtfPieces& p = app.rtf;
    const PageSetup page{.landscape = true, .footnotes = false};
    PaymentSpecTotals totals;
    FinWalk walked = FinWalk::failed;
    if (doc.write(documentHeader(p, app.user.r, pageSetupString(page), true)) &&
        doc.write(paymentSpecHead(app, answers))) {
        const bool onlyPaid = answers.which == "B";
        walked = doc.walk("specificatie betalingen", [&](const WorkArea& f) {
            const FeeAmounts amounts = FeeAmounts::read(f);
            if (onlyPaid && amounts.betaald.isZero() && amounts.onverwerk.isZero()) return true;
            const WorkArea& inz = exhibitorOf(f);
            std::string line = p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstVerrySmall) +
                               tabbed(p, {AllTrim(f.text("INZCD")), AllTrim(inz.text("NAAM")),
                                          AllTrim(inz.text("ADRES")), AllTrim(inz.text("PLAATS")),
                                          feeAmount(amounts.totaal, 10), feeAmount(amounts.onverwerk, 10)});
            // The exhibitor's payments follow each other in MUT's exhibitor order: the first
            // on the record's line, every further one on a line of its own in the same columns.
            const std::string code = f.text("INZCD");
            Result<bool> found = mut.trySeek(code);
            if (!found.ok()) return doc.readFailed(found.status());
            int payments = 0;
            while (found.value() && !mut.eof() && mut.text("INZCD") == code) {
                line += (payments++ == 0 ? p.rtf_tab : lineBreak() + Replicate(p.rtf_tab, 6)) +
                        tabbed(p, paymentColumns(app, mut));
                if (const Status next = mut.skip(1); !next.ok()) return doc.readFailed(next);
            }
            if (payments == 0 && !amounts.betaald.isZero())
                line += p.rtf_tab + tabbed(p, {"Onbekend", "", feeAmount(amounts.betaald, 10)});
            else if (payments == 0)
                line += Replicate(p.rtf_tab, 3);
            const Money open = amounts.open();
            line += p.rtf_tab + RTFCONVERT(open.isZero() ? std::string("-") : feeAmount(open, 10)) + p.rtf_eind;
            totals.totaal += amounts.totaal;
            totals.onverwerk += amounts.onverwerk;
            totals.betaald += amounts.betaald;
            return doc.write(line);
        });
    }
    doc.finish(walked, [&](bool stopped) {  // tells itself when the document is not made
        if (stopped)
            return doc.write(paragraphOf(p, app.user.r.r_TekstVerrySmall, "Het overzicht is afgebroken.") +
                             p.rtf_enddoc);
        return doc.write(paymentSpecTotals(app, totals));
    });
    fin.clearRelations();
}

}  // namespace zandor
