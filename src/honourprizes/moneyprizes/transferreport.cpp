// The batch report of a credit-transfer file: what the file holds, as the treasurer needs it
// when he uploads it to the bank, a line per payment, and the payable prizes left out with why.
#include "honourprizes/moneyprizes/payments.hpp"
#include "honourprizes/moneyprizes/transfer.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

const char* const kTransferEuro = "\\'80 ";  // the euro sign of the document's code page, and a blank

TabStops transferReportTabs() {
    return {leftTab(850), leftTab(3400), rightTab(6800), leftTab(7367), leftTab(10200)};
}

std::string transferReportPageHeader(App& app) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& s = app.show;
    return pageHeader(paragraphFormat({.tabs = transferReportTabs()}) +
                      paragraphOf(p, app.user.r.r_kop, "Specificatie betalingsopdrachten") +
                      paragraphOf(p, "18NJNN", s.mm_cShowNaam + " " + s.mm_cShowJaar + " te " + s.mm_cShowPlaats) +
                      p.rtf_regel + p.rtf_begin + RTFOPMAAK("18JJNN") +
                      tabbed(p, {"Code", "Naam", "Plaats", "Betaling", "Bank", "Omschrijving"}) + p.rtf_eind +
                      p.rtf_regel);
}

std::string transferSummary(App& app, const TransferFile& file) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& s = app.show;
    const auto line = [&](std::string_view label, std::string_view value, std::string_view raw = {}) {
        return p.rtf_begin + RTFOPMAAK("20") + tabbed(p, {label, ":", value}) + std::string(raw) + p.rtf_eind;
    };
    const auto unlabelled = [&](std::string_view value) {
        return p.rtf_begin + RTFOPMAAK("20") + tabbed(p, {"", "", value}) + p.rtf_eind;
    };
    std::string text =
        paragraphFormat({.tabs = leftTabs({4533, 4817})}) +
        paragraphOf(p, "20", "Batchverslag betaalopdrachten " + DTOC(file.runDate, true)) +
        line("Opdrachtgever", s.mm_cShowNaam) + unlabelled(s.mm_cShowAdres) +
        unlabelled(s.mm_cShowPostcode + "  " + s.mm_cShowPlaats) +
        line("Rekeningnummer opdrachtgever", sepaAccountOnPaper(s.mm_cShowBank)) +
        line("Totaalbedrag", "", kTransferEuro + RTFCONVERT(AllTrim(ESTR(file.total, 13, 2)))) +
        line("Aantal opdrachten", AllTrim(ESTR(static_cast<double>(file.payments.size()), 13, 0))) +
        line("Verwerkingsdatum", DTOC(file.processingDate, true)) + line("Batchkenmerk", file.pmtInfId) +
        line("Bestand", file.path);
    if (file.alreadyPaid > 0)
        text += line("Eerder betaald", std::to_string(file.alreadyPaid) + " geldprijs(en), niet opnieuw betaald");
    return text + p.rtf_regel + paragraphOf(p, "20JJNN", "Betalingsregels:") + p.rtf_regel +
           paragraphFormat({.tabs = transferReportTabs()});
}

// A line of the report: the winner, the amount, the account and the description or reason.
std::string transferLine(App& app, const WorkArea& epi, const WorkArea& inz, const std::string& last) {
    const RtfPieces& p = app.rtf;
    std::string code = AllTrim(inz.text("INZCD"));
    if (!inz.eof() && inz.text("JEUGD") == Session::ja) code += Session::ja;
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstVerrySmall) +
           tabbed(p, {code, AllTrim(sepaName(AllTrim(inz.text("NAAM")))), AllTrim(inz.text("PLAATS")),
                      AllTrim(ESTR(epi.money("BEDRAG"), 12, 2)), sepaAccountInGroups(payeeIban(inz)), last}) +
           p.rtf_eind;
}

std::string transferTotal(App& app, long count, Money total) {
    const RtfPieces& p = app.rtf;
    return p.rtf_regel + p.rtf_begin + RTFOPMAAK("20JNNN") +
           RTFCONVERT("Totaal " + AllTrim(ESTR(static_cast<double>(count), 13, 0)) + " opdrachten ") + kTransferEuro +
           RTFCONVERT(AllTrim(ESTR(total, 13, 2))) + p.rtf_eind;
}

}  // namespace

bool printTransferReport(App& app, const TransferFile& file) {
    RtfRun run;
    run.cBestand = "EXC Specificatie uitbetaling EP bij " + sepaBaseName(file.path);
    if (!PREPAIRPRINTTOFILE(app, run)) return false;
    const RtfPieces& p = app.rtf;
    const std::string page = pageSetupString({.landscape = true, .footnotes = false});
    if (!run.RTFWRITE(documentHeader(p, app.user.r, page, true)) || !run.RTFWRITE(transferReportPageHeader(app)) ||
        !run.RTFWRITE(transferSummary(app, file))) {
        FCLOSE(app, run);
        return false;
    }
    WorkArea& epi = app.db.area(kEpiArea);
    const WorkArea& inz = app.db.area(kInzArea);
    RunProgress progress(app, "afdrukken uitbetalingslijst");
    Money total;
    long count = 0;
    const auto at = [&](std::uint32_t recno) {
        Status st = epi.goTo(recno);
        if (st.ok()) st = inz.lastError();
        if (!st.ok()) {
            run.abandon();
            reportReadFailure(app, st);
        }
        return st.ok();
    };
    for (const TransferPayment& payment : file.payments) {
        if (progress.stopRequested()) {
            FCLOSE(app, run);
            return false;
        }
        if (!at(payment.recno)) return false;
        progress.line([&] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
        total += payment.amount;
        ++count;
        progress.show([&] {
            sayInColour(app, 4, 18, 5, "Lijst met specificatie:");
            app.con.screen().say(19, 5, "Bedrag            : " + ESTR(total, 13, 2));
            app.con.screen().say(20, 5, "Aantal opdrachten : " + ESTR(static_cast<double>(count), 13, 0));
        });
        if (!run.RTFWRITE(transferLine(app, epi, inz, paymentDescription(app, epi)))) {
            FCLOSE(app, run);
            return false;
        }
    }
    std::string closing = transferTotal(app, count, total);
    if (!file.leftOut.empty())
        closing += p.rtf_regel + paragraphOf(p, "20JJNN", "Niet per bank betaald (zie de controlelijst):") + p.rtf_regel;
    if (!run.RTFWRITE(closing)) {
        FCLOSE(app, run);
        return false;
    }
    for (const TransferLeftOut& left : file.leftOut) {
        if (!at(left.recno)) return false;
        if (!run.RTFWRITE(transferLine(app, epi, inz, AllTrim(epi.text("EPCD")) + ": " + left.reason))) {
            FCLOSE(app, run);
            return false;
        }
    }
    if (!run.RTFWRITE(p.rtf_enddoc)) {
        FCLOSE(app, run);
        return false;
    }
    return finishDocument(app, run);
}

}  // namespace zandor
