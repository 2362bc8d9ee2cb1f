// "XML Uitbetalingslijst": the SEPA credit-transfer file of the money prizes the show pays by
// bank. Only prizes not paid by an earlier file go in, and only those the bank can pay (a valid
// IBAN, a BIC where one is needed, an amount above 0.00); every other payable prize is listed in
// the batch report with the reason. The file is written whole under a temporary name; the
// prizes in it are then marked paid in one journaled run, and only then does the file take its
// name: a break-off, a failure or a workstation that dies leaves no file and every mark as it
// was, or the file and its prizes marked.
#include <optional>

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/moneyprizes/moneyprizes.hpp"
#include "honourprizes/moneyprizes/payments.hpp"
#include "honourprizes/moneyprizes/transfer.hpp"
#include "platform/docs/atomic_output.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/sepabatchreport.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// A run broken off changed nothing: the file goes only with its prizes marked.
const char* const kTransferBrokenOff =
    "Er is geen uitbetalingsbestand gemaakt: de geldprijzen staan nog als te betalen. Kies het opnieuw om het bestand "
    "te maken.";


const char* const kTransferRunTitle = "Uitbetalingsbestand aanmaken";

// The marks of a prize before and after the run.
struct TransferMark {
    std::uint32_t recno = 0;
    std::string oldSelect, newSelect;
    Money oldPaid, newPaid;
};

void tellMarksNotStored(App& app, const Status& why) {
    reportNotStored(app, app.db.area(kEpiArea),
                    "Het uitbetalingsbestand is niet gemaakt; de betaalmarkering van de geldprijzen",
                    why);
}

// The show's own account as the file needs it: told and false when it is missing or wrong.
bool transferDebtorComplete(App& app) {
    const ShowSettings& show = app.show;
    if (Empty(show.mm_cShowBank) || Empty(show.mm_cShowBic)) {
        MEDEDELING(app, Comes::sometimes,
                   "U moet nog het IBAN nummer en/of BIC van de show invullen bij de overige instellingen van de show.",
                   "Let op");  // a refusal
        return false;
    }
    if (!isIban(show.mm_cShowBank) || !bicFormRight(show.mm_cShowBic)) {
        MEDEDELING(app, Comes::sometimes,
                   "Het IBAN nummer of de BIC van de show is onjuist. Verbeter ze bij de overige instellingen van de "
                   "show." + Session::cLineFeed + bicFaultText(),
                   "Let op");  // a refusal
        return false;
    }
    return true;
}

// The name of the show at the bank and the processing date; nothing after Esc.
struct TransferRequest {
    std::string debtorName;
    Date processingDate;
};

std::optional<TransferRequest> askTransferRequest(App& app, const Date& today) {
    Form form(app.con);
    form.paintScreen = [&app](int) { BEELDSCHERM(app, "Uitbetalingsbestand aanmaken", "Uitbetaling geldprijzen"); };
    form.label(6, 5, "Naam van de show bij de bank", 30);
    form.text(7, 5, "Toegestane karakters");
    form.label(9, 5, "Gewenste verwerkingsdatum", 30);
    Field& name = form.add(7, 38, PADRIGHT(app.show.mm_cShowNaam, 38), "@K " + std::string(38, 'X'),
                           Check([](Field& f) {
                               return !AllTrim(sepaName(f.text())).empty() ||
                                      f.refuse("Een naam met letters, cijfers of / - ? : ( ) . , ' + s.v.p.");
                           }));
    // A day the banks settle on, as for the collection files.
    Field& processing = form.add(9, 38, sepaSettlementDaysAfter(today, 2), "@D", Check([&app, today](Field& f) {
                                     const std::string fault = sepaCollectionDateFault(f.date(), today);
                                     if (fault.empty()) return true;
                                     MEDEDELING(app, Comes::sometimes, fault, "Verwerkingsdatum");  // a refusal
                                     return f.refuse("Een werkdag van de banken op of na " +
                                                     DTOC(sepaNextSettlementDay(today), true) + " s.v.p.");
                                 }));
    processing.century();
    const auto showCleaned = [&app, &name] {
        KLEUR(app, 4);
        app.con.screen().say(8, 38, PADRIGHT(sepaName(name.text()), 38));
        KLEUR(app, 1);
    };
    form.fieldLeft = [&](Field&) { showCleaned(); };
    form.prepareField = [&](Field&) { showCleaned(); };
    form.confirm = [&app] {
        return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1) &&  // follows the form's PgDn
               ANTWOORDJANEE(app, Comes::everyTime, "Uitbetalingsbestand aanmaken", 1);  // follows his J
    };
    if (!form.run()) return std::nullopt;
    return TransferRequest{AllTrim(sepaName(name.text())), processing.date()};
}

enum class TransferWalkEnd { Done, Stopped, Failed };

// Walks EPI in code order: the prizes for the file, the payable prizes left out and why, and
// the marks to change (the file's prizes paid; a prize not paid before loses an old work mark).
TransferWalkEnd takePrizes(App& app, TransferFile& file, std::vector<TransferMark>& marks, RunProgress& progress,
                           Status& failure) {
    WorkArea& epi = app.db.area(kEpiArea);
    const WorkArea& inz = app.db.area(kInzArea);
    for (failure = epi.goTop(); failure.ok() && !epi.eof(); failure = epi.skip(1)) {
        if (progress.stopRequested()) return TransferWalkEnd::Stopped;
        progress.line([&] { return JUSTLEFT(epi.text("EPCD")) + " " + inz.text("NAAM"); });
        if (!(failure = inz.lastError()).ok()) return TransferWalkEnd::Failed;
        const Money paid = epi.money("UITBETAALD");
        if (paid > Money()) {  // paid by an earlier file: never paid twice, its marks stay
            if (isToBePaid(epi)) ++file.alreadyPaid;
            continue;
        }
        TransferMark mark{epi.recNo(), epi.text("SYSSELECT"), Session::nee, paid, Money()};
        if (isToBePaid(epi)) {
            if (const std::optional<std::string> refused = paymentRefusal(epi, inz)) {
                file.leftOut.push_back({epi.recNo(), *refused});
            } else {
                const Money amount = epi.money("BEDRAG");
                file.payments.push_back({epi.recNo(), amount});
                file.total += amount;
                mark.newSelect = Session::ja;
                mark.newPaid = amount;
            }
        }
        if (mark.newSelect != mark.oldSelect || mark.newPaid != mark.oldPaid) marks.push_back(mark);
    }
    return failure.ok() ? TransferWalkEnd::Done : TransferWalkEnd::Failed;
}

// Whether the day's number `n` is taken by a credit-transfer file or its batch report in the
// document folder.
bool transferNumberTaken(App& app, const Date& runDate, int n) {
    const std::string name = transferFileName(app.show, runDate, n);
    return sepaFileNameTaken(app, app.user.m_map_tekst, name, transferReportTitle(name));
}

void paintTransferWritten(App& app, Money total, long count) {
    Screen& screen = app.con.screen();
    KLEUR(app, 4);
    screen.say(15, 5, "XML betaalbestand:");
    KLEUR(app, 1);
    screen.say(16, 5, "Bedrag            : " + ESTR(total, 13, 2));
    screen.say(17, 5, "Aantal opdrachten : " + ESTR(static_cast<double>(count), 13, 0));
}

// Writes the whole file under its temporary name; false when it was not made (a failed write
// in `failure`, for the run's message; other causes noted in `told`).
bool writeTransferFile(App& app, const TransferFile& file, RunProgress& progress, AtomicOutputSet& placed,
                       Status& failure, TellAfterRelease& told) {
    WorkArea& epi = app.db.area(kEpiArea);
    const WorkArea& inz = app.db.area(kInzArea);
    RtfRun out;
    out.cBestand = file.path;
    if (const DocStatus opened = prepareXmlFile(app, out); !opened) {
        told.note([&app, opened] { tellFault(app, opened, Situation::doing({}), "Attentie"); });
        return false;
    }
    bool ok = out.RTFWRITE(transferHeaderPiece(app.show, file)) &&
              out.RTFWRITE(transferPaymentInfoPiece(app.show, file));
    Money total;
    long count = 0;
    for (const TransferPayment& payment : file.payments) {
        if (!ok) break;
        if (progress.stopRequested("aanmaken xml betaalbestand")) {
            out.abandon();
            told.note([&app] { tellBrokenOff(app, kTransferBrokenOff); });
            return false;
        }
        if (Status st = epi.goTo(payment.recno); !st.ok() || !(st = inz.lastError()).ok()) {
            out.abandon();
            told.note([&app, st] { reportReadFailure(app, st); });
            return false;
        }
        ok = out.RTFWRITE(transferPiece(app, file, count + 1, epi, inz));
        total += payment.amount;
        ++count;
        progress.show([&] { paintTransferWritten(app, total, count); });
    }
    paintTransferWritten(app, total, count);
    if (ok) ok = out.RTFWRITE(transferClosingPiece());
    if (!ok || !out.FCLOSE(placed)) {
        failure = saidFailure(app, out.lastError());  // the file named by its name, the cause in the user's words
        return false;
    }
    return true;
}

// Gives every prize of `marks` its new marks (`back`: its old ones) in one journaled run.
Status storeMarks(App& app, ShowRun& journal, const std::vector<TransferMark>& marks, bool back) {
    WorkArea& epi = app.db.area(kEpiArea);
    std::vector<std::uint32_t> recnos;
    for (const TransferMark& m : marks) recnos.push_back(m.recno);
    Status st = journal.preserve(epi, recnos);
    for (const TransferMark& m : marks) {
        if (!st.ok()) break;
        st = epi.goTo(m.recno);
        if (st.ok()) st = epi.putText("SYSSELECT", back ? m.oldSelect : m.newSelect);
        if (st.ok()) st = epi.putMoney("UITBETAALD", back ? m.oldPaid : m.newPaid);
    }
    if (st.ok()) st = epi.commit();
    if (st.ok()) st = commitWrites(app);
    return journal.finish(st);
}

void tellNothingToPay(App& app, const TransferFile& file) {
    std::string text = "Geen betalingen aangetroffen.";
    if (file.alreadyPaid > 0)
        text += Session::cLineFeed + std::to_string(file.alreadyPaid) +
                " geldprijs(en) zijn al betaald met een eerder bestand.";
    if (!file.leftOut.empty())
        text += Session::cLineFeed + std::to_string(file.leftOut.size()) +
                " geldprijs(en) kunnen niet per bank betaald worden: zie de controlelijst.";
    MEDEDELING(app, Comes::sometimes, text);  // nothing found
}

// The run under the lock of EPI: true when the file was made and its prizes marked.
// `finished` tells whether the journal was finished here. What it finds is told once EPI is let
// go of (`told`).
bool makeTransferFile(App& app, ShowRun& journal, TransferFile& file, bool& finished, TellAfterRelease& told) {
    RunProgress progress(app, "aanmaken xml uitbetalingsbestand");
    RunLines lines(app);  // it goes when the file is made, before the box that says so
    lines.hint(Session::cTekstAfbreken);
    std::vector<TransferMark> marks;
    Status failure;
    const TransferWalkEnd end = takePrizes(app, file, marks, progress, failure);
    if (end == TransferWalkEnd::Failed) {
        told.note([&app, failure] { reportReadFailure(app, failure); });
        return false;
    }
    if (end == TransferWalkEnd::Stopped) {
        told.note([&app] { tellBrokenOff(app, kTransferBrokenOff); });
        return false;
    }
    if (file.payments.empty()) {
        told.note([&app, file] { tellNothingToPay(app, file); });
        return false;
    }
    // The day and the time of the writing, for the name, the identifiers and the creation time.
    const Clock::Moment now = app.clock.now();
    file.runDate = now.day;
    file.startSeconds = now.seconds;
    if (const std::string fault = sepaCollectionDateFault(file.processingDate, file.runDate); !fault.empty()) {
        told.note([&app, text = sepaDateRefusedWhenWritten(file.runDate, fault)] {
            MEDEDELING(app, Comes::sometimes, text, "Verwerkingsdatum");  // a refusal
        });
        return false;
    }
    Status numbersNotStored;
    const std::optional<SepaFileNumbers> numbers = nextSepaFileNumbers(
        app, file.runDate, [&](int n) { return transferNumberTaken(app, file.runDate, n); }, &numbersNotStored, &told);
    if (!numbers) {
        if (!numbersNotStored.ok()) {
            finished = true;
            told.note([&app, st = journal.finish(numbersNotStored)] { tellMarksNotStored(app, st); });
        }
        return false;
    }
    file.path = app.user.m_map_tekst + transferFileName(app.show, file.runDate, numbers->ofDay);
    file.pmtInfId = sepaPaymentInfoId(app.show.mm_cShowBank, file.runDate, file.startSeconds);
    file.msgId = sepaMessageId("Betalingen", file.runDate, file.startSeconds, numbers->message);
    AtomicOutputSet placed;
    Status writeFailure;
    if (!writeTransferFile(app, file, progress, placed, writeFailure, told)) {
        if (!writeFailure.ok()) {
            finished = true;
            told.note([&app, st = journal.finish(writeFailure)] { tellMarksNotStored(app, st); });
        }
        return false;
    }
    finished = true;
    if (const Status st = storeMarks(app, journal, marks, false); !st.ok()) {
        told.note([&app, st] { tellMarksNotStored(app, st); });  // the file goes with `placed`
        return false;
    }
    if (const DocStatus put = placed.commit(); !put.ok()) {
        // The prizes were marked for a file that is not there: their marks are put back.
        ShowRun undo(app, kTransferRunTitle);
        const bool back = undo.began().ok() && storeMarks(app, undo, marks, true).ok();
        told.note([&app, failure = put.withOutcome(back ? "De geldprijzen zijn niet als betaald gemarkeerd."
                                                          : "De geldprijzen van dit bestand staan als betaald "
                                                            "gemarkeerd: controleer ze.")] {
            tellFault(app, failure, Situation::doing({}));
        });
        return false;
    }
    return true;
}

}  // namespace

void EPecd(App& app) {
    BEELDSCHERM(app, "Uitbetalingsbestand aanmaken", "Uitbetaling geldprijzen");
    if (!financeGate(app) || !transferDebtorComplete(app)) return;
    TransferFile file;
    file.runDate = app.clock.today();
    const std::optional<TransferRequest> request = askTransferRequest(app, file.runDate);
    if (!request) return;
    file.debtorName = request->debtorName;
    file.processingDate = request->processingDate;

    if (!setPrizeTableOrder(app, kEpiArea, kEpiByCode)) return;
    EPRelatie(app, 2);
    WorkArea& epi = app.db.area(kEpiArea);
    epi.clearFilter();
    settleLeftTransferFiles(app);
    ShowRun journal(app, kTransferRunTitle);
    if (!journal.began().ok()) return tellMarksNotStored(app, journal.began());
    if (!LOCKFILE(app, epi, 3)) {  // told by the lock, naming the table
        (void)journal.finish(Status());  // nothing was changed, so nothing can be put back
        return;
    }
    bool finished = false;
    TellAfterRelease told;
    const bool made = makeTransferFile(app, journal, file, finished, told);
    if (!finished) (void)journal.finish(Status());  // nothing was changed
    // The file's prizes are marked as paid: EPI is let go of before anything is told, and
    // before the batch report, which may ask for its name.
    DBUNLOCKALL(app);
    told.tell();
    if (made) {
        const DocStatus reported = printTransferReport(app, file);
        tellSepaFileMade(app, file.path, transferReportTitle(sepaBaseName(file.path)), reported,
                         "Het uitbetalingsbestand is wel gemaakt, met " + std::to_string(file.payments.size()) +
                             " betalingen van samen " + AllTrim(ESTR(file.total, 15, 2)) +
                             ", en die geldprijzen staan als betaald gemarkeerd: maak het niet opnieuw. De "
                             "geldprijzen met de bankgegevens van de winnaars toont de Controlelijst uitbetaling "
                             "geldprijzen (Uitbetaling geldprijzen per bank).");
    }
    reportReadFailure(app, epi.goTop());
}

}  // namespace zandor
