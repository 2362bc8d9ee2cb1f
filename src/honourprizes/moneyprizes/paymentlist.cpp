// "Uitbetalingslijst in Excel": a workbook with a row per money prize the show can pay by bank,
// with the winner's name, IBAN, BIC, the amount and the description of the payment.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/lists/prizelists.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "honourprizes/moneyprizes/payments.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

// Asks for the row order and makes a workbook with one row for each payable prize that
// paymentRefusal accepts. The columns are closures that read EPI and INZ when a row is made, so
// they rely on the relation laid by EPRelatie, which has INZ standing on the winner of the current
// prize. The chosen order is set in `hold`, after the tables are held for the run. Nothing in this
// code marks a prize as paid; that belongs to the credit-transfer run.
void EPecc(App& app) {
    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    EPRelatie(app, 2);
    InputScreen screen(app, "Export winnaars/inzenders", "Overzichten toegekende prijzen");
    screen.prompt(7, 5, "In volgorde van: (N)aam  of (I)inzenderscode", 55);
    screen.explain(5, {{10, "De lijst is bedoeld voor wie de geldprijzen voor u uitbetaalt."},
                       {11, "Vermeld bij uw opdracht:"},
                       {12, "- het IBAN nummer"},
                       {13, "- tenaamstelling van de bankrekening"},
                       {15, "De lijst bevat bankgegevens van inzenders: verstuur hem niet met gewone"},
                       {16, "e-mail, maar beveiligd of via de eigen omgeving van de betaaldienst."}});
    screen.status(Session::cTekstPagedown);
    Field& order = screen.field(7, 63, std::string("N"), "!", oneOf("NI"));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return;

    WorkArea& epi = app.db.area(kEpiArea);
    statusLine(app, "Bezig met voorbereidingen. " + Session::cTekstMoment);

    // Looks the area up again at the call, because the column functions are handed to the run and
    // used later. `field` is kept as a bare pointer, so pass a string literal or something else
    // that outlives the export.
    const auto text = [](int area, const char* field) {
        return [area, field](const WorkArea& a) { return Value(a.database().area(area).text(field)); };
    };
    ExportRun run{"Uitbetalingslijst in Excel", "***  Bezig met export ereprijzen ***", "export ereprijzen"};
    run.column({"INZENDER", 'C', 30}, "Inzender", text(kInzArea, "NAAM"));
    // An IBAN has up to 34 characters: a foreign one is not cut.
    run.column({"BGNR", 'C', 34}, "Bank", [](const WorkArea& a) { return Value(payeeIban(a.database().area(kInzArea))); });
    run.column({"BIC", 'C', 11}, "BIC", [](const WorkArea& a) {
        return Value(Upper(AllTrim(a.database().area(kInzArea).text("BIC"))));
    });
    run.column({"GELDBEDRA", 'N', 7, 2}, "Bedrag", [](const WorkArea& a) { return Value(a.money("BEDRAG")); });
    run.column({"OMSCHRIJV", 'C', 50}, "Omschrijving betaling",
               [&app](const WorkArea& a) { return Value(paymentDescription(app, a)); });
    // A refused prize gets no row and its reason is dropped here: one with an empty IBAN or an
    // amount of 0.00 is simply absent from the workbook.
    run.takes = [](const WorkArea& a) { return isToBePaid(a) && !paymentRefusal(a, a.database().area(kInzArea)); };
    // Read once into a bool that `hold` copies; the field accepts N or I, so anything but N means
    // exhibitor code.
    const bool byName = order.text() == "N";
    run.hold = [&app, &epi, byName] {
        if (!holdForPrint(app, epi, 5)) return false;
        // The name stands in INZ and not in EPI, hence a temporary order for it, while the
        // exhibitor code has an order of its own.
        const Status s = byName ? useTemporaryEpiOrder(app, kEpiTempByExhibitorName) : epi.setOrder(kEpiByExhibitor);
        reportShowTableFailure(app, kEpiArea, s);
        return s.ok();
    };
    const WorkArea& inz = app.db.area(kInzArea);
    const auto rowText = [&inz](const WorkArea& a) { return JUSTLEFT(a.text("EPCD")) + " " + inz.text("NAAM"); };
    closeRun(app);  // the box after it tells what the run did
    // Ends the export he started; failures are told there.
    if (runExport(app, run, epi, rowText)) MEDEDELING(app, Comes::everyTime, "Klaar.");
    // The workbook is no RTF document, so EPeClose gets an empty run.
    RtfRun none;
    EPeClose(app, none);
}

}  // namespace zandor
