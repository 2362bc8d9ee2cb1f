// The batch report of a credit-transfer file: what the file holds, as the treasurer needs it
// when he uploads it to the bank, a line per payment, and the payable prizes left out with why.
#include "honourprizes/moneyprizes/payments.hpp"
#include "honourprizes/moneyprizes/transfer.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/sepabatchreport.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Prints the batch report from the TransferFile that the run filled, after the file has been made
// and EPI unlocked. It opens with a summary, then goes back to EPI by record number for each
// payment, adds the total, and ends with the prizes left out. INZ follows EPI through the
// relation, so the order of the rows is that of the lists and not that of a table walk. A failure
// or stop ends the report and is handed back as a DocStatus; the payment file and the marks are
// not touched.
TabStops transferReportTabs() {
    // Five stops serve six columns, as the code starts at the margin. The amount is right-aligned
    // at 6800 and the bank account starts 567 twips, one centimetre, further on.
    return {leftTab(850), leftTab(3400), rightTab(6800), leftTab(7367), leftTab(10200)};
}

// A line of the report: the winner, the amount, the account and the description or reason.
std::string transferLine(App& app, const WorkArea& epi, const WorkArea& inz, const std::string& last) {
    const RtfPieces& p = app.rtf;
    std::string code = AllTrim(inz.text("INZCD"));
    // A left-out prize may have an unknown winner, with INZ at its end; the youth mark is then not
    // looked at, and the line has no winner's details.
    if (!inz.eof() && inz.text("JEUGD") == Session::ja) code += Session::ja;
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstVerrySmall) +
           tabbed(p, {code, AllTrim(sepaName(AllTrim(inz.text("NAAM")))), AllTrim(inz.text("PLAATS")),
                      AllTrim(ESTR(epi.money("BEDRAG"), 12, 2)), sepaAccountInGroups(payeeIban(inz)), last}) +
           p.rtf_eind;
}

}  // namespace

// transferNumberTaken looks for this title too when it seeks a free number, so file and report
// stay a pair under one number.
std::string transferReportTitle(const std::string& fileName) { return "EXC Specificatie uitbetaling EP bij " + fileName; }

DocStatus printTransferReport(App& app, const TransferFile& file) {
    RtfRun run;
    run.cBestand = transferReportTitle(sepaBaseName(file.path));
    SepaBatchReport report{.title = "Specificatie betalingsopdrachten",
                           .tabs = transferReportTabs(),
                           .heads = {"Code", "Naam", "Plaats", "Betaling", "Bank", "Omschrijving"},
                           .summaryTitle = "Batchverslag betaalopdrachten",
                           .runDate = file.runDate,
                           .total = file.total,
                           .orders = file.payments.size(),
                           .processingDate = file.processingDate,
                           .pmtInfId = file.pmtInfId,
                           .path = file.path,
                           .linesTitle = "Betalingsregels:"};
    // Left out when zero, so a first file has no line about earlier payments.
    if (file.alreadyPaid > 0)
        report.last.push_back(
            {"Eerder betaald", std::to_string(file.alreadyPaid) + " geldprijs(en), niet opnieuw betaald"});
    if (DocStatus begun = startSepaBatchReport(app, run, report); !begun) return begun;
    const RtfPieces& p = app.rtf;
    WorkArea& epi = app.db.area(kEpiArea);
    const WorkArea& inz = app.db.area(kInzArea);
    RunProgress progress(app, "afdrukken uitbetalingslijst");
    Money total;
    long count = 0;
    // The prize of `recno` with its winner; why not, the report dropped.
    const auto at = [&](std::uint32_t recno) {
        // The move in EPI also moves INZ, whose read can fail by itself; without the second check
        // a line could be printed with the wrong winner.
        Status st = epi.goTo(recno);
        if (st.ok()) st = inz.lastError();
        if (!st.ok()) run.abandon();
        return DocStatus::ofTable(st);
    };
    for (const TransferPayment& payment : file.payments) {
        if (progress.stopRequested()) return stopSepaBatchReport(run);
        if (DocStatus read = at(payment.recno); !read) return read;
        progress.line([&] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
        // Adds the amounts recorded for the file, so the total is that of the file: payments of
        // 10.00, 2.50 and 5.00 give 3 orders and 17.50.
        total += payment.amount;
        ++count;
        progress.show([&] {
            sayInColour(app, 4, 18, 5, "Lijst met specificatie:");
            app.con.screen().say(19, 5, "Bedrag            : " + ESTR(total, 13, 2));
            app.con.screen().say(20, 5, "Aantal opdrachten : " + ESTR(static_cast<double>(count), 13, 0));
        });
        if (!run.RTFWRITE(transferLine(app, epi, inz, paymentDescription(app, epi)))) return closeDocument(run);
    }
    // Made before the left-out prizes are printed, which count in neither the number nor the
    // total.
    std::string closing = sepaBatchTotal(app, count, total);
    if (!file.leftOut.empty())
        closing += p.rtf_regel + paragraphOf(p, "20JJNN", "Niet per bank betaald (zie de controlelijst):") + p.rtf_regel;
    if (!run.RTFWRITE(closing)) return closeDocument(run);
    // These lines put the prize code before the reason, as in "12: IBAN ontbreekt", so the prize
    // can be found even when its winner is unknown.
    for (const TransferLeftOut& left : file.leftOut) {
        if (DocStatus read = at(left.recno); !read) return read;
        if (!run.RTFWRITE(transferLine(app, epi, inz, AllTrim(epi.text("EPCD")) + ": " + left.reason)))
            return closeDocument(run);
    }
    // The closing piece of the RTF goes in last; finishSepaBatchReport comes after it has been
    // written.
    if (!run.RTFWRITE(p.rtf_enddoc)) return closeDocument(run);
    return finishSepaBatchReport(app, run);
}

}  // namespace zandor
