// The batch report of a collection file: what the file holds, as the treasurer needs it when
// uploading it to the bank, with a line per item.
#include "finance/sepa/sepafile.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/sepabatchreport.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Seven stops for eight columns: the code stands at the margin, and the name starts at 850. The
// two right stops at 6800 and 8500 line up Saldo and Incasso by their last digit. The order must
// match the heads in printBatchReport and the cells in itemLine.
TabStops reportTabs() {
    return {leftTab(850), leftTab(3400), rightTab(6800), rightTab(8500), leftTab(8783), leftTab(11900), rightTab(15300)};
}

// One-off files come out through the default.
std::string kindText(DebitStatus kind) {
    switch (kind) {
        case DebitStatus::First: return "Doorlopend 1e keer";
        case DebitStatus::Recurring: return "Doorlopend";
        default: return "Eenmalig";
    }
}

// Judged from the exhibitor's own mandate, not from the kind of the file. For "D" a count of 0
// gives "Doorlopend 1e keer", and 1 or more gives "Doorlopend".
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
    // What is still open, with unprocessed payments counted as paid: 50,00 less 20,00 and 5,00
    // gives 25,00. The amount collected comes from INCBEDRAG and may differ.
    const Money balance = fin.money("TOTAAL") - fin.money("BETAALD") - fin.money("ONVERWERK");
    return p.rtf_begin + RTFOPMAAK(app.user.r.r_TekstVerrySmall) +
           tabbed(p, {code, AllTrim(inz.text("NAAM")), AllTrim(inz.text("PLAATS")), AllTrim(ESTR(balance, 12, 2)),
                      AllTrim(ESTR(fin.money("INCBEDRAG"), 12, 2)), sepaAccountInGroups(bankNumberCompact(inz.text("BGNR"))),
                      mandateText(inz), DTOC(inz.date("INCDATUM"), true)}) +
           p.rtf_eind;
}

}  // namespace

// collectionNumberTaken also builds this title to see whether a day's number is in use, so both
// must keep getting it from here.
std::string batchReportTitle(const std::string& fileName) { return "INC Specificatie incasso bij " + fileName; }

// Needs FIN related to INZ and the items already marked with the file's kind, as GRBacia leaves
// them.
DocStatus printBatchReport(App& app, const CollectionFile& file) {
    RtfRun run;
    run.cBestand = batchReportTitle(sepaBaseName(file.path));
    SepaBatchReport report{.title = "Specificatie incasso-opdrachten",
                           .tabs = reportTabs(),
                           .heads = {"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", "Machtiging", "Datum"},
                           .summaryTitle = "Batchverslag incasso-opdrachten",
                           .runDate = file.runDate,
                           .first = {{"Soort incasso", kindText(file.kind)}},
                           .total = file.total,
                           .orders = file.items.size(),
                           .processingDate = file.processingDate,
                           .pmtInfId = file.pmtInfId,
                           .path = file.path,
                           .linesTitle = "Incassoregels:"};
    if (DocStatus begun = startSepaBatchReport(app, run, report); !begun) return begun;
    WorkArea& fin = app.db.area(kFinArea);
    const WorkArea& inz = app.db.area(kInzArea);
    // The lines are found by status, not by the record numbers in the file. That works because the
    // menu refuses a new file while items of its kind still wait to be booked.
    const std::string kind = kindCode(file.kind);
    RunProgress progress(app, "afdrukken incassolijst");
    Money total;
    long count = 0;
    Status st;
    for (st = fin.goTop(); st.ok() && !fin.eof(); st = fin.skip()) {
        if (progress.stopRequested()) return stopSepaBatchReport(run);
        progress.line([&] { return JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM"); });
        // A failed lookup of the exhibitor shows up here, after INZ has been read. The break keeps
        // the error in st, which the test after the loop handles.
        if (!(st = inz.lastError()).ok()) break;
        if (AllTrim(fin.text("INCSTATUS")) != kind) continue;
        // Counted again from the records, apart from the file's own total and number of orders in
        // the summary.
        total += fin.money("INCBEDRAG");
        ++count;
        progress.show([&] {
            app.con.screen().say(19, 5, "Incassobestand Bedrag            : " + ESTR(total, 13, 2));
            app.con.screen().say(20, 5, std::string(15, ' ') + "Aantal opdrachten : " +
                                            ESTR(static_cast<double>(count), 13, 0));
        });
        if (!run.RTFWRITE(itemLine(app, fin, inz))) return closeDocument(run);
    }
    // Reached with an error from FIN or INZ: the half-written report is dropped and the table's
    // error returned.
    if (!st.ok()) {
        run.abandon();
        return DocStatus::ofTable(st);
    }
    // The end of the RTF document goes out with the total, so nothing may be written after it.
    const std::string totalLine = sepaBatchTotal(app, count, total) + app.rtf.rtf_enddoc;
    if (!run.RTFWRITE(totalLine)) return closeDocument(run);
    return finishSepaBatchReport(app, run);
}

}  // namespace zandor
