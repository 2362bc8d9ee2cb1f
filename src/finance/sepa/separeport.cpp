// The batch report of a collection file: what the file holds, as the treasurer needs it when
// uploading it to the bank, with a line per item.
#include "finance/sepa/sepafile.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

const char* const kSepaEuro = "\\'80 ";  // the euro sign of the document's code page, and a blank

TabStops reportTabs() {
    return {leftTab(850), leftTab(3400), rightTab(6800), rightTab(8500), leftTab(8783), leftTab(11900), rightTab(15300)};
}

std::string kindText(DebitStatus kind) {
    switch (kind) {
        case DebitStatus::First: return "Doorlopend 1e keer";
        case DebitStatus::Recurring: return "Doorlopend";
        default: return "Eenmalig";
    }
}

std::string reportPageHeader(App& app) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& s = app.show;
    return pageHeader(paragraphFormat({.tabs = reportTabs()}) +
                      paragraphOf(p, app.user.r.r_kop, "Specificatie incasso-opdrachten") +
                      paragraphOf(p, "18NJNN", s.mm_cShowNaam + " " + s.mm_cShowJaar + " te " + s.mm_cShowPlaats) +
                      p.rtf_regel + p.rtf_begin + RTFOPMAAK("18JJNN") +
                      tabbed(p, {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", "Machtiging", "Datum"}) +
                      p.rtf_eind + p.rtf_regel);
}

std::string reportSummary(App& app, const CollectionFile& file) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& s = app.show;
    const auto line = [&](std::string_view label, std::string_view value, std::string_view raw = {}) {
        return p.rtf_begin + RTFOPMAAK("20") + tabbed(p, {label, ":", value}) + std::string(raw) + p.rtf_eind;
    };
    const auto unlabelled = [&](std::string_view value) {
        return p.rtf_begin + RTFOPMAAK("20") + tabbed(p, {"", "", value}) + p.rtf_eind;
    };
    return paragraphFormat({.tabs = leftTabs({4533, 4817})}) +
           paragraphOf(p, "20", "Batchverslag incasso-opdrachten " + DTOC(file.runDate, true)) +
           line("Soort incasso", kindText(file.kind)) + line("Opdrachtgever", s.mm_cShowNaam) +
           unlabelled(s.mm_cShowAdres) + unlabelled(s.mm_cShowPostcode + "  " + s.mm_cShowPlaats) +
           line("Rekeningnummer opdrachtgever", sepaAccountOnPaper(s.mm_cShowBank)) +
           line("Totaalbedrag", "", kSepaEuro + RTFCONVERT(AllTrim(ESTR(file.total, 13, 2)))) +
           line("Aantal opdrachten", AllTrim(ESTR(static_cast<double>(file.items.size()), 13, 0))) +
           line("Verwerkingsdatum", DTOC(file.processingDate, true)) + line("Batchkenmerk", file.pmtInfId) +
           line("Bestand", file.path) + p.rtf_regel + paragraphOf(p, "20JJNN", "Incassoregels:") + p.rtf_regel +
           paragraphFormat({.tabs = reportTabs()});
}

std::string mandateText(const WorkArea& inz) {
    const std::string kind = AllTrim(inz.text("INCMACHT"));
    if (kind == "E") return "Eenmalig";
    if (kind == "D") return inz.number("INCAANTAL") < 1 ? "Doorlopend 1e keer" : "Doorlopend";
    return "";
}

std::string itemLine(App& app, const WorkArea& fin, const WorkArea& inz) {
    const RtfPieces& p = app.rtf;
    std::string code = AllTrim(inz.text("INZCD"));
    if (inz.text("JEUGD") == Session::ja) code += Session::ja;
    const Money balance = fin.money("TOTAAL") - fin.money("BETAALD") - fin.money("ONVERWERK");
    const std::string bank = Left(inz.text("BGNR"), 18);
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstVerrySmall) +
           tabbed(p, {code, AllTrim(inz.text("NAAM")), AllTrim(inz.text("PLAATS")), AllTrim(ESTR(balance, 12, 2)),
                      AllTrim(ESTR(fin.money("INCBEDRAG"), 12, 2)), AllTrim(Transform(bank, "@R XXXX XXXX XXXX XXXX XX")),
                      mandateText(inz), DTOC(inz.date("INCDATUM"), true)}) +
           p.rtf_eind;
}

}  // namespace

bool printBatchReport(App& app, const CollectionFile& file) {
    RtfRun run;
    run.cBestand = "INC Specificatie incasso bij " + sepaBaseName(file.path);
    if (!PREPAIRPRINTTOFILE(app, run)) return false;
    const RtfPieces& p = app.rtf;
    const std::string page = pageSetupString({.landscape = true, .footnotes = false});
    if (!run.RTFWRITE(documentHeader(p, app.user.r, page, true)) || !run.RTFWRITE(reportPageHeader(app)) ||
        !run.RTFWRITE(reportSummary(app, file))) {
        FCLOSE(app, run);
        return false;
    }
    WorkArea& fin = app.db.area(kFinArea);
    const WorkArea& inz = app.db.area(kInzArea);
    const std::string kind = kindCode(file.kind);
    RunProgress progress(app, "afdrukken incassolijst");
    Money total;
    long count = 0;
    Status st;
    for (st = fin.goTop(); st.ok() && !fin.eof(); st = fin.skip()) {
        if (progress.stopRequested()) {
            FCLOSE(app, run);
            return false;
        }
        progress.line([&] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
        if (!(st = inz.lastError()).ok()) break;
        if (AllTrim(fin.text("INCSTATUS")) != kind) continue;
        total += fin.money("INCBEDRAG");
        ++count;
        progress.show([&] {
            app.con.screen().say(19, 5, "Incassobestand Bedrag            : " + ESTR(total, 13, 2));
            app.con.screen().say(20, 5, std::string(15, ' ') + "Aantal opdrachten : " +
                                            ESTR(static_cast<double>(count), 13, 0));
        });
        if (!run.RTFWRITE(itemLine(app, fin, inz))) {
            FCLOSE(app, run);
            return false;
        }
    }
    if (!st.ok()) {
        run.abandon();
        reportReadFailure(app, st);
        return false;
    }
    const std::string totalLine = p.rtf_regel + p.rtf_begin + RTFOPMAAK("20JNNN") +
                                  RTFCONVERT("Totaal " + AllTrim(ESTR(static_cast<double>(count), 13, 0)) +
                                             " opdrachten ") +
                                  kSepaEuro + RTFCONVERT(AllTrim(ESTR(total, 13, 2))) + p.rtf_eind + p.rtf_enddoc;
    if (!run.RTFWRITE(totalLine)) {
        FCLOSE(app, run);
        return false;
    }
    return finishDocument(app, run);
}

}  // namespace zandor
