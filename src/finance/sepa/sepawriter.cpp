// The collection file of one debit kind: the selected items whose member has a mandate of that
// kind, up to the bank's limits, written whole into the folder of collection files. The items
// take the file's kind as their status in one journaled run, and only then does the file take
// its name: a break-off, a failure or a workstation that dies leaves no file and every item
// selected, or the file and its items processed.
#include <optional>

#include "finance/sepa/sepadata.hpp"
#include "finance/sepa/sepafile.hpp"
#include "finance/sepa/sepascreens.hpp"
#include "platform/docs/atomic_output.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/documents/sepabatchreport.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kSepaMaxSetting = 99999;  // the greatest value the limit settings take
const char* const kSepaRunTitle = "Incassobestand aanmaken";
const char* const kSepaWork = "aanmaken xml incassobestand";
// A run broken off changed nothing: the file goes only with its items marked.
const char* const kSepaBrokenOff =
    "Er is geen incassobestand gemaakt: de posten staan nog als geselecteerd. Kies het opnieuw om het bestand te maken.";

// What the user is told when the run stops after it began: nothing was changed, or it was put back.
void tellNotStored(App& app, const Status& why) {
    tellFault(app, why, Situation::doing(std::string(kSepaRunTitle) + " is afgebroken; de incassoposten zijn niet "
                                         "gewijzigd in het bestand " + DBFBESTANDNAAM(app, true, true, kFinArea) + "."));
}

// A limit or count whole, however many digits it has (a permit of a big show exceeds six).
std::string limitText(long n) { return AllTrim(ESTR(static_cast<double>(n), 15, 0)); }
// The same right-aligned in six places where it fits, as the form shows it.
std::string limitColumn(long n) { return PADLEFT(limitText(n), 6); }
// An amount counted, with its cents.
std::string countedAmount(Money total) { return AllTrim(ESTR(total, 15, 2)); }

std::string kindSentence(DebitStatus kind) {
    switch (kind) {
        case DebitStatus::First: return "U gaat nu een doorlopende incasso / 1e keer aanmaken.";
        case DebitStatus::Recurring: return "U gaat nu een doorlopende incasso aanmaken.";
        default: return "U gaat nu een eenmalige incasso aanmaken.";
    }
}

// The description and the processing date; nothing after Esc.
struct SepaRequest {
    std::string description;  // cleaned
    Date processingDate;
};

std::optional<SepaRequest> askRequest(App& app, DebitStatus kind, const Date& today) {
    const ShowSettings& show = app.show;
    Form form(app.con);
    form.paintScreen = [&app, &show, kind](int) {
        BEELDSCHERM(app, "Incassobestand aanmaken", "Incasso");
        Screen& screen = app.con.screen();
        screen.say(2, 5, "Maximum bedrag en aantal incasso's is vermeld in de incasso-");
        screen.say(3, 5, "vergunning van uw bank. Als dit niet juist is, dit aanpassen");
        screen.say(4, 5, "bij overige instellingen van de show.");
        screen.say(5, 5, "Maximum bedrag : " + limitColumn(show.mm_nShowIncMaxBedrag));
        screen.say(6, 5, "Maximum posten : " + limitColumn(show.mm_nShowIncMaxPosten));
        screen.say(8, 5, kindSentence(kind));
    };
    form.text(10, 5, "Omschrijving incasso (wordt automatisch ");
    form.label(11, 5, "aangevuld met de inzenderscode", 30);
    form.label(12, 5, "-  tekst na controle", 30);
    form.text(13, 5, "Toegestane karakters");
    form.label(15, 5, "Gewenste verwerkingsdatum", 30);
    Field& description = form.add(12, 38, PADRIGHT(show.mm_cShowNaamKort + "-inschrijfgeld", 38),
                                  "@K " + std::string(38, 'X'), Check([](Field& f) {
                                      return !AllTrim(sepaName(f.text())).empty() ||
                                             f.refuse("Een omschrijving met letters, cijfers of / - ? : ( ) . , ' + s.v.p.");
                                  }));
    Field& processing = form.add(15, 38, proposedCollectionDate(today), "@D", collectionDateCheck(app, today));
    processing.century();
    const auto showCleaned = [&app, &description] {
        KLEUR(app, 4);
        app.con.screen().say(13, 38, PADRIGHT(sepaName(description.text()), 38));
        KLEUR(app, 1);
    };
    form.fieldLeft = [&](Field&) { showCleaned(); };
    form.prepareField = [&](Field&) { showCleaned(); };
    form.confirm = [&app] {
        return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1) &&  // follows the form's PgDn
               ANTWOORDJANEE(app, Comes::everyTime, "Incassobestand aanmaken", 1);     // follows his J
    };
    if (!form.run()) return std::nullopt;
    return SepaRequest{AllTrim(sepaName(description.text())), processing.date()};
}

// How the walk over the selected items ended.
enum class SepaWalkEnd { Done, LimitReached, Stopped, Failed };

// Walks FIN in order 1 and takes every item the file's kind takes, as long as the file stays
// within the bank's limits (the maximum count and amount admitted); at the first item that would
// pass a limit the walk ends. An item of the kind that is faulty is left out, in `leftOut`.
SepaWalkEnd takeItems(App& app, CollectionFile& file, RunProgress& progress, LeftOutDebitItems& leftOut,
                      Status& failure) {
    WorkArea& fin = app.db.area(kFinArea);
    const WorkArea& inz = app.db.area(kInzArea);
    const long maxCount = app.show.mm_nShowIncMaxPosten;
    const Money maxAmount = Money::euros(app.show.mm_nShowIncMaxBedrag);
    for (failure = fin.goTop(); failure.ok() && !fin.eof(); failure = fin.skip()) {
        if (progress.stopRequested()) return SepaWalkEnd::Stopped;
        progress.line([&] { return JUSTLEFT(fin.text("INZCD")) + " " + inz.text("NAAM"); });
        if (!(failure = inz.lastError()).ok()) return SepaWalkEnd::Failed;
        if (!itemOfKind(app, file.kind)) continue;
        if (!itemForFile(app, file.kind)) {
            leftOut.add(fin, inz, debitItemFaults(app));  // as the control list names it
            continue;
        }
        const Money amount = fin.money("INCBEDRAG");
        if (static_cast<long>(file.items.size()) + 1 > maxCount || file.total + amount > maxAmount)
            return SepaWalkEnd::LimitReached;
        file.items.push_back(fin.recNo());
        file.total += amount;
    }
    return failure.ok() ? SepaWalkEnd::Done : SepaWalkEnd::Failed;
}

void tellLimit(App& app, const CollectionFile& file) {
    const std::string& lf = Session::cLineFeed;
    MEDEDELING(app, Comes::sometimes,
               "Limiet van de bank is bereikt." + lf + "Maximum bedrag is " + limitText(app.show.mm_nShowIncMaxBedrag) +
                   " Geteld: " + countedAmount(file.total) + lf + "Maximum posten is " +
                   limitText(app.show.mm_nShowIncMaxPosten) + " Geteld " +
                   limitText(static_cast<long>(file.items.size())) + lf +
                   "Voor de resterende posten moet u een aparte incassobestand maken.",
               "Klaar");  // only when the bank's limit is reached
}

// Whether the day's number `n` is taken by a collection file in the folder or by the batch report
// of one (placed there by hand, or left by an older version of the program).
bool collectionNumberTaken(App& app, const Date& runDate, int n) {
    const std::string name = collectionFileName(app.show, runDate, n);
    return sepaFileNameTaken(app, app.folders.cMapIncasso, name, batchReportTitle(name));
}

void paintWritten(App& app, Money total, std::size_t count) {
    Screen& screen = app.con.screen();
    KLEUR(app, 4);
    screen.say(17, 5, "Incassobestand ");
    KLEUR(app, 1);
    screen.say(17, 20, "Bedrag            : " + ESTR(total, 13, 2));
    screen.say(18, 5, std::string(15, ' ') + "Aantal opdrachten : " + ESTR(static_cast<double>(count), 13, 0));
}

// Writes the whole file under its temporary name; false when it was not made (a failed write in
// `failure`, for the run's message; other causes noted in `told`).
bool writeFile(App& app, CollectionFile& file, RunProgress& progress, AtomicOutputSet& placed, Status& failure,
               TellAfterRelease& told) {
    WorkArea& fin = app.db.area(kFinArea);
    const WorkArea& inz = app.db.area(kInzArea);
    RtfRun out;
    out.cBestand = file.path;
    if (const DocStatus opened = prepareXmlFile(app, out); !opened) {
        told.note([&app, opened] { tellFault(app, opened, Situation::doing({}), "Attentie"); });
        return false;
    }
    bool ok = out.RTFWRITE(groupHeaderPiece(app.show, file)) &&
              out.RTFWRITE(paymentInfoPiece(app.show, file));
    Money total;
    std::size_t count = 0;
    for (std::uint32_t recno : file.items) {
        if (!ok) break;
        if (progress.stopRequested()) {
            out.abandon();
            told.note([&app] { tellBrokenOff(app, kSepaBrokenOff); });
            return false;
        }
        if (Status st = fin.goTo(recno); !st.ok() || !(st = inz.lastError()).ok()) {
            out.abandon();
            told.note([&app, st] { reportReadFailure(app, st); });
            return false;
        }
        ok = out.RTFWRITE(transactionPiece(file, fin, inz));
        total += fin.money("INCBEDRAG");
        ++count;
        progress.show([&] { paintWritten(app, total, count); });
    }
    paintWritten(app, total, count);
    if (ok) ok = out.RTFWRITE(closingPiece());
    if (!ok || !out.FCLOSE(placed)) {
        failure = saidFailure(app, out.lastError());  // the file named by its name, the cause in the user's words
        return false;
    }
    return true;
}

// Gives every item of the file the status `operation` makes of it, stamped, in one journaled
// run; what was not stored is told once FIN is let go of, naming the table.
bool markItems(App& app, ShowRun& journal, const CollectionFile& file, DebitOperation operation,
               TellAfterRelease& told) {
    WorkArea& fin = app.db.area(kFinArea);
    Status st = journal.preserve(fin, file.items);
    for (std::uint32_t recno : file.items) {
        if (!st.ok()) break;
        st = fin.goTo(recno);
        if (st.ok()) st = writeDebitItem(fin, operation, Money(), file.kind);
        if (st.ok()) st = fin.putText("CHECK", STAMP(app));
    }
    if (st.ok()) st = fin.commit();
    if (st.ok()) st = commitWrites(app);
    st = journal.finish(st);
    if (!st.ok()) told.note([&app, st] { tellNotStored(app, st); });
    return st.ok();
}

// The run under the lock of FIN: true when the file was made and its items marked. `finished`
// tells whether the journal was finished here; otherwise `failure` holds why the file was not
// made, when the user has not been told yet. What it finds is told once FIN is let go of
// (`told`).
bool makeFile(App& app, ShowRun& journal, CollectionFile& file, bool& finished, Status& fileFailure,
              TellAfterRelease& told) {
    RunProgress progress(app, kSepaWork);
    RunLines lines(app);  // it goes when the file is made, before the box that says so
    lines.hint(Session::cTekstAfbreken);
    Status failure;
    LeftOutDebitItems leftOut;
    const SepaWalkEnd end = takeItems(app, file, progress, leftOut, failure);
    if (end == SepaWalkEnd::Failed) {
        told.note([&app, failure] { reportReadFailure(app, failure); });
        return false;
    }
    if (end == SepaWalkEnd::Stopped) {
        told.note([&app] { tellBrokenOff(app, kSepaBrokenOff); });
        return false;
    }
    told.note([&app, leftOut] { leftOut.tell(app, "Deze foute posten worden niet geïncasseerd en blijven geselecteerd:"_cp); });
    if (end == SepaWalkEnd::LimitReached) told.note([&app, file] { tellLimit(app, file); });
    if (file.total <= Money()) {
        told.note([&app] { MEDEDELING(app, Comes::sometimes, "Geen incasso's aangetroffen."); });  // nothing found
        return false;
    }
    // The day and the time of the writing, for the name, the identifiers and the creation time.
    const Clock::Moment now = app.clock.now();
    file.runDate = now.day;
    file.startSeconds = now.seconds;
    if (const std::string fault = sepaCollectionDateFault(file.processingDate, sepaEarliestCollectionDate(file.runDate));
        !fault.empty()) {
        told.note([&app, text = sepaDateRefusedWhenWritten(file.runDate, fault)] {
            MEDEDELING(app, Comes::sometimes, text, "Verwerkingsdatum");  // a refusal
        });
        return false;
    }
    const std::optional<SepaFileNumbers> numbers = nextSepaFileNumbers(
        app, file.runDate, [&](int n) { return collectionNumberTaken(app, file.runDate, n); }, &fileFailure, &told);
    if (!numbers) return false;
    file.path = app.folders.cMapIncasso + collectionFileName(app.show, file.runDate, numbers->ofDay);
    file.pmtInfId = paymentInfoId(app.show, file.runDate, file.startSeconds);
    file.msgId = sepaMessageId("Incasso", file.runDate, file.startSeconds, numbers->message);
    AtomicOutputSet placed;
    if (!writeFile(app, file, progress, placed, fileFailure, told)) return false;
    finished = true;
    if (!markItems(app, journal, file, DebitOperation::FileWritten, told)) return false;  // the file goes with `placed`
    if (const DocStatus put = placed.commit(); !put.ok()) {
        // The items were marked for a file that is not there: they are selected again.
        ShowRun undo(app, kSepaRunTitle);
        const bool back = undo.began().ok() && markItems(app, undo, file, DebitOperation::UndoRun, told);
        told.note([&app, failure = put.withOutcome(back ? "De posten zijn nog steeds geselecteerd."
                                                          : "Zet de posten terug via de beheerfuncties.")] {
            tellFault(app, failure, Situation::doing({}));
        });
        return false;
    }
    return true;
}

}  // namespace

void GRBacia(App& app, DebitStatus kind) {
    BEELDSCHERM(app, "Incassobestand aanmaken", "Incasso");
    if (!creditorDataComplete(app)) return;
    const ShowSettings& show = app.show;
    if (show.mm_nShowIncMaxBedrag == kSepaMaxSetting || show.mm_nShowIncMaxPosten == kSepaMaxSetting) {
        const std::string& lf = Session::cLineFeed;
        // Only for limits at their most.
        if (!MEDEDELINGMETESC(app, Comes::sometimes,
                              "Zijn deze gegevens wel juist?" + lf + "Maximum bedrag is " +
                                  limitColumn(show.mm_nShowIncMaxBedrag) + lf + "Maximum posten is " +
                                  limitColumn(show.mm_nShowIncMaxPosten) + lf +
                                  "Zie overige instellingen van de show",
                              "Let op"))
            return;
    }
    CollectionFile file;
    file.kind = kind;
    file.runDate = app.clock.today();
    const std::optional<SepaRequest> request = askRequest(app, kind, file.runDate);
    if (!request) return;
    file.description = request->description;
    file.processingDate = request->processingDate;

    WorkArea& fin = app.db.area(kFinArea);
    fin.clearRelations();
    Status st = fin.setOrder(kFinByExhibitor);
    if (st.ok()) st = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->inzcd");
    if (!st.ok()) return reportReadFailure(app, st);

    ShowRun journal(app, kSepaRunTitle);
    if (!journal.began().ok()) return tellNotStored(app, journal.began());
    if (!LOCKFILE(app, fin, 3)) {  // told by the lock, naming the table
        (void)journal.finish(Status());  // nothing was changed: there is nothing to store or undo
        return;
    }
    bool finished = false;
    Status fileFailure;
    TellAfterRelease told;
    const bool made = makeFile(app, journal, file, finished, fileFailure, told);
    if (!finished) {  // nothing was changed
        const Status st = journal.finish(fileFailure);
        if (!fileFailure.ok()) told.note([&app, st] { tellNotStored(app, st); });
    }
    // The file's items are marked: no other workstation takes them for a file of its own. FIN is
    // let go of before anything is told, and before the batch report, which may ask for its name.
    fin.release();  // the run committed its writes, or noted their failure
    told.tell();
    if (!made) return;
    const DocStatus reported = printBatchReport(app, file);
    tellSepaFileMade(app, file.path, batchReportTitle(sepaBaseName(file.path)), reported,
                     "Het incassobestand is wel gemaakt, met " + limitText(static_cast<long>(file.items.size())) +
                         " posten van samen " + countedAmount(file.total) +
                         ", en die posten staan als verwerkt: maak het niet opnieuw. Een lijst van de posten van dit "
                         "bestand met hun totaal maakt u met Extra specificatie incasso-posten (Incasso aanmaken, "
                         "Overzichten van het incassobestand).");
}

}  // namespace zandor
