// The card run: every sales record whose card is not printed yet gets a card for each of its
// cages in one new document. A record whose cards are in the document is marked "X"; once
// the document is whole and in place every "X" becomes printed (J). A run that stops early
// leaves its "X" marks: those records are printed again by the next run.
#include <array>
#include <optional>

#include "platform/docs/file_names.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/cards/cardlayout.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

// The print mark of a record whose cards are in a document of a run that has not finished.
const std::string kCardsWritten = "X";
const char* const kCardMarks = "De afdrukstatus van de verkoopkaarten";

// The order of the run: by exhibitor (true) or by cage. Nothing after Esc.
std::optional<bool> askCardOrder(App& app) {
    InputScreen screen(app, "Verkoopkaarten Word", "Verkoopkaarten");
    screen.explain(5,
                   {{3, "Attentie: anderen mogen nu even NIET invoeren in de verkoop!"},
                    {4, "In een netwerk moeten andere invoerders bij verkoop even terug gaan"},
                    {5, "naar het hoofdmenu of het menu Tentoonstelling ivm sluiten bestand."},
                    {17, "De kaarten na aanmaken s.v.p. direct afdrukken vanuit Word."}},
                   4);
    screen.prompt(8, 5, "Op volgorde van (I)nzenderscode of (K)ooi", 60);
    screen.status(Session::cTekstZoek);
    Field& order = screen.field(8, 70, std::string("K"), "!", oneOf("IK"));
    while (screen.read()) {
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) return order.text() == "I";
    }
    return std::nullopt;
}

// The cages of the sales record's other members ("12/14"), the member `own` left out.
std::string otherCages(const WorkArea& vrk, const std::string& own) {
    std::string text;
    for (const char* n : {"1", "2", "3"}) {
        const std::string member = vrk.text(std::string("SAMEN") + n);
        if (Empty(member) || member == own) continue;
        if (!text.empty()) text += "/";
        text += AllTrim(vrk.text(std::string("KOOI") + n));
    }
    return text;
}

class SaleCardRun {
public:
    enum class Ending { complete, brokenOff, failed };

    SaleCardRun(App& app, bool byExhibitor)
        : app_(app), vrk_(app.db.area(kVrkArea)), cat_(app.db.area(kCatArea)), byExhibitor_(byExhibitor) {}

    RtfRun out;
    std::vector<std::string> missing;  // cages without an entry, trimmed
    long numbers = 0;                  // the sales records whose cards the document holds

    // The cards of every record not printed yet, in the run's order.
    Ending writeCards() {
        Status s = cat_.setOrder(kCatByCage);
        if (s.ok()) s = vrk_.setOrder(byExhibitor_ ? kVrkByExhibitor : kVrkByCage);
        if (!s.ok()) return failedOn(kVrkArea, s);
        for (const std::string& piece : saleCardHeader(app_.rtf, app_.user.r))
            if (!out.RTFWRITE(piece)) return Ending::failed;
        RunProgress progress(app_, "afdrukken verkoopkaarten");
        for (s = vrk_.goTop(); s.ok() && !vrk_.eof(); s = vrk_.skip(1)) {
            if (progress.stopRequested()) return Ending::brokenOff;
            if (vrk_.text("STATUSAFD") == Session::ja) continue;
            const Ending ending = recordCards(progress);
            if (ending != Ending::complete) return ending;
        }
        if (!s.ok()) return failedOn(kVrkArea, s);
        return Ending::complete;
    }

    Status marks() const { return marks_; }

private:
    // The cards of the current sales record, kooi1 to kooi3; the record is marked "X" when the
    // document holds at least one of them.
    Ending recordCards(RunProgress& progress) {
        const std::array<std::string, 3> cages = {vrk_.text("KOOI1"), vrk_.text("KOOI2"), vrk_.text("KOOI3")};
        bool written = false;
        for (const std::string& cage : cages) {
            if (Empty(cage)) continue;
            const Result<bool> found = cat_.trySeek(cage);
            if (!found.ok()) return failedOn(kCatArea, found.status());
            if (!found.value()) {
                missing.push_back(AllTrim(cage));
                continue;
            }
            Status s;
            const std::string together = cardTogether(cage, s);
            if (!s.ok()) return failedOn(kVrkArea, s);
            progress.line([this] {
                const WorkArea& inz = app_.db.area(kInzArea);
                const WorkArea& ras = app_.db.area(kRasArea);
                return byExhibitor_ ? JUSTLEFT(cat_.text("INZCD")) + " " + (inz.eof() ? "" : inz.text("NAAM"))
                                    : JUSTLEFT(cat_.text("KOOI")) + " " + (ras.eof() ? "" : ras.text("RAS"));
            });
            for (const std::string& piece : saleCardPieces(app_.rtf, saleCardValues(app_, written, together)))
                if (!out.RTFWRITE(piece)) return Ending::failed;
            written = true;
        }
        if (!written) return Ending::complete;  // no card: the record keeps its mark
        ++numbers;
        if (Status s = vrk_.putText("STATUSAFD", kCardsWritten); !s.ok()) {
            marks_ = s;
            return Ending::failed;
        }
        return Ending::complete;
    }

    // The other cages of the number the entry on CAT belongs to; empty when it is sold alone.
    // Its sales record is found by the entry's coupling key; the walk's record and the entry
    // are current again afterwards.
    std::string cardTogether(const std::string& cage, Status& s) {
        const std::string key = cat_.text("SAMEN");
        const std::string own = cat_.text("NUMMER");
        if (Empty(key)) return {};
        if (key == vrk_.text("SAMEN")) return otherCages(vrk_, own);
        const std::uint32_t recno = vrk_.recNo();
        const OrderName order = vrk_.orderName();
        std::string text;
        s = vrk_.setOrder(kVrkByCoupling);
        if (s.ok()) {
            const Result<bool> found = vrk_.trySeek(key);
            if (!found.ok()) s = found.status();
            else if (found.value()) text = otherCages(vrk_, own);
        }
        for (Status back : {vrk_.setOrder(order), vrk_.goTo(recno)})
            if (s.ok() && !back.ok()) s = back;
        if (s.ok()) {
            const Result<bool> again = cat_.trySeek(cage);
            if (!again.ok()) s = again.status();
        }
        return text;
    }

    Ending failedOn(int area, const Status& s) {
        reportShowTableFailure(app_, area, s);
        return Ending::failed;
    }

    App& app_;
    WorkArea& vrk_;
    WorkArea& cat_;
    bool byExhibitor_;
    Status marks_;  // a failed write of a mark
};

// Every record marked "X" becomes printed: one journaled pass, under the run's file lock.
Status markPrinted(App& app) {
    WorkArea& vrk = app.db.area(kVrkArea);
    ShowRun run(app, "Verkoopkaarten afgedrukt");
    if (!run.began().ok()) return run.began();
    Status st = run.preserveAll(vrk);
    if (st.ok()) st = vrk.setOrder(kVrkByExhibitor);
    Status walk = st.ok() ? vrk.goTop() : st;
    for (; st.ok() && walk.ok() && !vrk.eof(); walk = vrk.skip(1)) {
        if (vrk.text("STATUSAFD") == kCardsWritten) st = vrk.putText("STATUSAFD", Session::ja);
    }
    if (st.ok()) st = walk;
    if (st.ok()) st = vrk.commit();
    if (st.ok()) st = commitWrites(app);
    return run.finish(st);
}

// The close of the card run (TThvaaClose): VRK in exhibitor order, the locks released.
void closeCardRun(App& app) {
    reportShowTableFailure(app, kVrkArea, app.db.area(kVrkArea).setOrder(kVrkByExhibitor));
    DBUNLOCKALL(app);
}

std::string joinedCages(const std::vector<std::string>& cages) {
    std::string text;
    for (const std::string& cage : cages) {
        const std::string next = text.empty() ? cage : text + ", " + cage;
        if (next.size() > 180) return text + ", ...";
        text = next;
    }
    return text;
}

}  // namespace

void TThvaa(App& app) {
    const std::optional<bool> byExhibitor = askCardOrder(app);
    if (!byExhibitor) return;
    WorkArea& vrk = app.db.area(kVrkArea);
    // The "X" marks are one journaled run: a workstation that dies leaves no mark and no document.
    ShowRun marking(app, "Verkoopkaarten afdrukken");
    if (!marking.began().ok()) return reportNotStored(app, vrk, kCardMarks, marking.began());
    if (!LOCKFILE(app, vrk, 5)) return;
    SaleCardRun run(app, *byExhibitor);
    const std::string folder = app.user.m_map_tekst;
    const std::string letter = app.session.cActiveShowLetter;
    run.out.cBestand = freeNumberedTitle(folder, letter, "Verkoop Verkoopkaarten ", ".rtf");
    // Never an earlier run's document: the name is not offered for change.
    if (!PREPAIRPRINTFILE(app, run.out, pathInFolder(folder, documentFileName(letter, run.out.cBestand, ".rtf")))) {
        (void)marking.finish(Status());  // nothing was marked
        return closeCardRun(app);
    }
    Status st = marking.preserveAll(vrk);
    SaleCardRun::Ending ending = SaleCardRun::Ending::failed;
    if (st.ok()) ending = run.writeCards();
    if (st.ok()) st = run.marks();
    if (st.ok()) st = vrk.commit();
    if (st.ok()) st = commitWrites(app);
    st = marking.finish(st);
    // Told once the sales table is let go of: no box stands while another workstation may wait
    // for it.
    TellAfterRelease told;
    if (!st.ok()) told.note([&app, &vrk, st] { reportNotStored(app, vrk, kCardMarks, st); });
    bool made = false;
    if (ending != SaleCardRun::Ending::failed) {
        // A broken-off document ends with its closing piece all the same.
        run.out.RTFWRITE(app.rtf.rtf_enddoc);  // a failed write is told after the close
        made = run.out.FCLOSE();
        if (!made) told.note([&app, &run] { tellNotMade(app, run.out); });
    } else if (run.out.failed()) {
        run.out.FCLOSE();
        told.note([&app, &run] { tellNotMade(app, run.out); });
    } else {
        run.out.abandon();  // a table failure, told already: no half document
    }
    bool printed = false;
    if (made && ending == SaleCardRun::Ending::complete && st.ok()) {
        const Status done = markPrinted(app);
        if (!done.ok()) {
            told.note([&app, &vrk, done] { reportNotStored(app, vrk, kCardMarks, done); });
        } else {
            printed = true;
        }
    }
    closeCardRun(app);
    told.tell();
    const bool warned = !run.missing.empty();
    if (warned)
        MEDEDELING(app, Comes::sometimes,
                   "Geen verkoopkaart: geen inschrijving gevonden bij kooi " + joinedCages(run.missing),
                   "Attentie");  // only for cages without an entry
    // The boxes that end the run follow his Esc that stopped it (the run holds the sales table),
    // or the run he started; after the cages without an entry they follow that warning.
    const MessageComes closing = warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime);
    if (made && ending == SaleCardRun::Ending::brokenOff)
        MEDEDELING(app, closing,
                   "Het aanmaken van de verkoopkaarten is afgebroken. De kaarten van " + std::to_string(run.numbers) +
                       " nummers staan in het bestand, van de rest niet;" + Session::cLineFeed +
                       "ze tellen niet als afgedrukt: kies het opnieuw voor de kaarten van alle nummers.",
                   "Afgebroken");
    if (!made) return;
    showFinishedFile(app, run.out.path());
    if (printed)
        MEDEDELING(app, closing,
                   "SVP direct de verkoopkaarten vanuit Word afdrukken voordat u een nieuw bestand gaat aanmaken. "
                   "Anderen mogen nu weer verder gaan met invoeren.",
                   "Attentie");
}

}  // namespace zandor
