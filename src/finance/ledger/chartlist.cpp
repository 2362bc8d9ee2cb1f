// The chart of accounts list (GRBfad): every account of REK in number order with its name,
// group and group name, balance or result, debit or credit and VAT code, in a document that
// appears whole or not at all.
#include "finance/ledger/ledgerrules.hpp"
#include "finance/ledger/ledgerscreens.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

std::string chartPageSetup() {
    return pageSetupString({.marginLeft = 850, .marginRight = 850, .marginTop = 567, .marginBottom = 567,
                            .footnotes = false});
}

std::string chartPageHeader(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const ShowSettings& show = app.show;
    return pageHeader(paragraphFormat({.tabs = {leftTab(708), leftTab(3542), leftTab(3967), rightTab(7083),
                                                leftTab(7225), leftTab(7792)}}) +
                      paragraphOf(p, r.r_kop, "Rekeningschema grootboek") +
                      paragraphOf(p, r.r_TekstVerrySmall + "NJNN",
                                  showNameAndPlace(show)) +
                      p.rtf_regel + p.rtf_begin + RTFOPMAAK(r.r_TekstVerrySmall + "JNNN") +
                      tabbed(p, {"Reknr", "Naam", "Rubriek", "B/R", "D/C", "Btwcode en omschrijving"}) + p.rtf_eind +
                      p.rtf_regel) +
           paragraphFormat({.tabs = leftTabs({708, 3542, 6942, 7225, 7792})});
}

std::string chartLine(App& app, const WorkArea& rek) {
    const RtfPieces& p = app.rtf;
    const std::string vat = AllTrim(rek.text("BTWCD"));
    const std::string group =
        relatedFieldText(app, kRubArea, kRubByCode, "RUBRIEK", rek.text("RUBRIEK"), "NAAM");
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstVerrySmall) +
           tabbed(p, {rek.text("REKNR"), AllTrim(rek.text("NAAM")),
                      AllTrim(AllTrim(rek.text("RUBRIEK")) + " " + AllTrim(group)),  // one text under Rubriek
                      AllTrim(rek.text("BR")), AllTrim(rek.text("DC")),
                      vat + " " + AllTrim(BTWCODETEKST(app, vat))}) +
           p.rtf_eind;
}

// "Afdrukken rekeningschema (J/N)" and the confirmation; true for J confirmed.
bool chartListWanted(App& app) {
    InputScreen screen(app, "Overzicht", "Grootboekrekeningen");
    screen.prompt(10, 5, "Afdrukken rekeningschema (J/N)", 60);
    screen.status(Session::cTekstPagedown);
    Field& print = screen.field(10, 70, Session::ja, "!", Check([](Field& f) {
        return f.trimmed() == Session::ja || f.trimmed() == Session::nee || f.refuse("J (ja) of N (nee) s.v.p.");
    }));
    for (;;) {
        if (!screen.read()) return false;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) return print.trimmed() == Session::ja;
    }
}

}  // namespace

void GRBfad(App& app) {
    WorkArea& rek = app.db.area(kRekArea);
    if (!chartListWanted(app)) return;
    RtfRun run;
    run.cBestand = "GRB Rekeningschema grootboek";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, rek, 3)) return;  // LOCKFILE told why; the document goes with `run`
    if (const Status ordered = rek.setOrder(kRekByNumber); !ordered.ok()) {
        run.abandon();
        return reportReadFailure(app, ordered);
    }
    const auto write = [&app, &run](const std::string& text) {
        if (run.RTFWRITE(text)) return true;
        FCLOSE(app, run);  // the document is dropped, and the user told
        return false;
    };
    if (!write(documentHeader(app.rtf, app.user.r, chartPageSetup(), true)) || !write(chartPageHeader(app))) return;
    RunLines lines(app);  // it goes at the box that tells where the document went
    lines.hint(Session::cTekstAfbreken);
    RunProgress progress(app, "afdrukken rekeningschema");
    Status read = rek.goTop();
    while (read.ok() && !rek.eof()) {
        if (progress.stopRequested()) {
            run.abandon();
            return tellBrokenOffNoDocument(app);
        }
        progress.line([&rek] { return rek.text("NAAM"); });
        if (!write(chartLine(app, rek))) return;
        read = rek.skip(1);
    }
    if (!read.ok()) {
        run.abandon();
        return reportReadFailure(app, read);
    }
    if (write(app.rtf.rtf_enddoc)) finishDocument(app, run);
}

}  // namespace zandor
