// "Doorboeken incasso-opdracht in fin. administratie": every processed debit item (written to a
// SEPA file and not marked as returned) is booked into daybook 8, the memorial daybook, under one
// new document number and one date: the amount leaves account 1100 (the receivables, the line
// carrying the member) and enters account 1120 (the debit items). The fee record then counts the
// amount as received but not yet posted and leaves the run; a collection under a recurring
// mandate is counted on the member, so that the next file collects it as a following one.
//
// One journaled run: it books every processed item or, when anything fails (or the workstation
// dies), none. The two lines of an item are appended before its fee record changes. A document
// number is never given twice: when 999 has been used the booking refuses.
#include <algorithm>
#include <filesystem>
#include <vector>
#include <optional>

#include "finance/contributions/contributions.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr int kDaybook8 = 26;  // the table (and its work area) of daybook 8
constexpr int kLastDocumentNumber = 999;
constexpr int kMostCollections = 9999;  // what `incaantal` holds
const std::string kReceivablesAccount = "1100";
const std::string kDebitItemsAccount = "1120";

const std::string kNoDocumentNumberLeft =
    "Boekstuknummer 999 van dagboek 8 is al gebruikt: er is geen nieuw boekstuknummer vrij. "
    "Er is niets doorgeboekt.";

// The booking date, asked until the user confirms it; none after Esc.
std::optional<Date> askBookingDate(App& app) {
    InputScreen screen(app, "Doorboeken FA", "Incasso");
    screen.explain(5, {{2, "Alle verwerkte incassoposten worden doorgeboekt in de financiële"_cp},
                       {3, "administratie. Zij worden van 1100 Inschrijfgeld/leden ovegeboekt"},
                       {4, "naar de tussenrekening 1120 incassoposten. Het totaalbedrag van de"},
                       {5, "incassorun kunt u dan vanuit de bank afboeken op 1120. Hierna is"},
                       {6, "het saldo van deze tussenrekening 0,00."}});
    screen.prompt(12, 5, "Datum van de boeking", 60);
    screen.status(Session::cTekstZoek);
    Field& date = screen.field(12, 68, app.clock.today(), "@D", notEmpty());
    while (screen.read()) {
        // Its Ja books the processed items out of the debits for good.
        if (confirmed(app, Comes::lastChance, "Zijn deze gegevens juist", 1)) return date.date();
        if (closeRequested(app)) break;
    }
    return std::nullopt;
}

// Makes account 1120 ("Incassoposten", balance sheet, debit) under a lock of the accounts table
// taken at once; false when that fails (the user has been told).
bool addDebitItemsAccount(App& app, WorkArea& rek) {
    const std::string missing = "Bij vaste gegevens eerst rekening 1120 Incasso aanmaken!";
    const std::string what = "De rekening 1120 Incassoposten";
    // The account is added and written whole or not at all, also when the program is killed.
    ShowRun run(app, what + " aanmaken", ShowRun::Kind::formSave);
    if (!run.began().ok()) {
        reportNotStored(app, rek, what, run.began());
        return false;
    }
    if (!rek.lockFile(0).ok()) {
        MEDEDELING(app, Comes::sometimes, missing, "Attentie");  // a clash
        return false;
    }
    Status st = appendRecord(app, rek, 5);
    if (!st.ok()) {
        (void)run.finish(st);  // nothing is left of the append; the message says what to do
        rek.release();
        MEDEDELING(app, Comes::sometimes, missing, "Attentie");  // a fault
        return false;
    }
    st = rek.putText("REKNR", kDebitItemsAccount);
    if (st.ok()) st = rek.putText("NAAM", "Incassoposten");
    if (st.ok()) st = rek.putText("BR", "B");
    if (st.ok()) st = rek.putText("DC", "D");
    return stampAndCommit(app, rek, st, run, what);
}

// Accounts 1100 and 1120 in the chart of accounts; 1120 is made when it is missing. False when
// the run cannot book (the user has been told). The accounts table is closed afterwards.
bool ledgerAccountsReady(App& app) {
    if (!useShowTable(app, kRekArea, false, 5, 1)) return false;
    WorkArea& rek = app.db.area(kRekArea);
    const bool ready = [&] {
        const Result<bool> receivables = rek.trySeek(kReceivablesAccount);
        if (!receivables) return reportShowTableFailure(app, kRekArea, receivables.status()), false;
        if (!receivables.value()) {
            MEDEDELING(app, Comes::sometimes, "Bij vaste gegevens eerst rekening 1100 Inzenders/leden aanmaken!",
                       "Attentie");  // a refusal
            return false;
        }
        const Result<bool> items = rek.trySeek(kDebitItemsAccount);
        if (!items) return reportShowTableFailure(app, kRekArea, items.status()), false;
        return items.value() || addDebitItemsAccount(app, rek);
    }();
    if (const Status closed = app.db.closeArea(kRekArea); !closed.ok()) {
        reportShowTableFailure(app, kRekArea, closed);
        return false;
    }
    return ready;
}

// The highest document number among the lines of `area` that `counts`. The area's order,
// filter and record are kept.
Status highestDocumentIn(WorkArea& area, bool (*counts)(const WorkArea&), int& highest) {
    KeepView keep(area);
    area.clearFilter();
    Status st = area.setOrder(kRecordOrder);
    for (st = st.ok() ? area.goTop() : st; st.ok() && !area.eof(); st = area.skip())
        if (counts(area)) highest = std::max(highest, static_cast<int>(Val(area.text("STUKNR"))));
    return st;
}

bool postedInDaybook8(const WorkArea& mut) { return mut.text("JOURNAAL") == "8"; }
bool anyLine(const WorkArea&) { return true; }

// The document number after the highest one of daybook 8, posted (MUT) or not (the daybook).
Result<int> nextDocumentNumber(App& app, WorkArea& daybook) {
    int highest = 0;
    Status st = highestDocumentIn(app.db.area(kMutArea), postedInDaybook8, highest);
    if (st.ok()) st = highestDocumentIn(daybook, anyLine, highest);
    if (!st.ok()) return st;
    return highest + 1;
}

std::string documentText(int number) { return StrZero(number, 3); }

// One line of the memorial document.
struct DaybookLine {
    std::string account;
    std::string description;
    std::string member;
    Money amount;
};

// Appends `line` to daybook 8 under `document` on `date`, stamped.
Status appendDaybookLine(App& app, WorkArea& daybook, const Date& date, const std::string& document,
                         const DaybookLine& line) {
    Status st = appendRecord(app, daybook, 3);
    if (st.ok()) st = daybook.putDate("DATUM", date);
    if (st.ok()) st = daybook.putText("REKNR", line.account);
    if (st.ok()) st = daybook.putText("OMSCHR", line.description);
    if (st.ok()) st = daybook.putText("INZCD", line.member);
    if (st.ok()) st = daybook.putText("JOURNAAL", "8");
    if (st.ok()) st = daybook.putText("STUKNR", document);
    if (st.ok()) st = daybook.putMoney("BEDRAG", line.amount);
    if (st.ok()) st = stampRecord(app, daybook);
    return st;
}

// A fee record whose debit item was processed: the booking books it.
bool processed(const WorkArea& fin) { return CHARREM(" ", fin.text("INCSTATUS")).find('V') != std::string::npos; }

// The bytes a record of the area's table takes.
std::uint64_t recordBytes(const WorkArea& area) {
    std::uint64_t bytes = 1;  // the deletion mark
    for (const FieldDef& f : area.structure()) bytes += static_cast<std::uint64_t>(f.length);
    return bytes;
}

// True when the show's disk has room for the booking: the journal of the fee records and the
// members it changes, the pair of lines per item, and daybook 8's indexes built anew;
// otherwise the user is told what is needed and free, and nothing is booked.
bool roomForBooking(App& app, WorkArea& fin, WorkArea& daybook) {
    std::uint64_t items = 0;
    for (std::uint32_t r = 1; r <= fin.lastRec(); ++r)
        if (fin.goTo(r).ok() && !fin.deleted() && processed(fin)) ++items;
    constexpr std::uint64_t kJournalEntry = 32;  // what the journal adds to each record it keeps
    std::uint64_t needed = items * (recordBytes(fin) + recordBytes(app.db.area(kInzArea)) + 2 * kJournalEntry) +
                           2 * items * (recordBytes(daybook) + kJournalEntry) + (64u << 10);
    const std::string& show = app.folders.cMapDataShow;
    for (int k = 1; k <= daybook.orderCount(); ++k) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(show + schemaFileName(kDaybook8, k), ec);
        if (!ec) needed += size + 2 * items * 64;  // the order written anew beside the old one
    }
    const auto free = DISKFREE(show);
    if (!free || *free >= needed) return true;  // a disk that cannot be asked: the run tells what fails
    const auto megabytes = [](std::uint64_t bytes) { return AllTrim(Str(static_cast<double>(bytes) / (1 << 20), 12, 2)) + " MB"; };
    MEDEDELING(app, Comes::sometimes,
               "Er is te weinig ruimte op de schijf van de show om de incassoposten door te boeken: nodig is " +
                   megabytes(needed) + ", vrij is " + megabytes(*free) + ". Er is niets doorgeboekt.",
               "Attentie");  // a check that failed
    return false;
}

// Books the processed items of FIN (with INZ related) into the open daybook 8.
class DebitBooking {
public:
    DebitBooking(App& app, WorkArea& daybook, Date date)
        : app_(app), daybook_(daybook), inz_(app.db.area(kInzArea)), date_(date) {}

    // The run over the fee records; true when committed (a failure or a break-off was told
    // otherwise). Daybook 8 is locked whole too, so that its lines are written in blocks; its
    // orders are built anew once the lines are in. The whole run books under one document
    // number: a break-off puts every line and item back.
    bool run() {
        const MemberRun run{.title = "Doorboeken incasso",
                            .work = "doorboeken incasso",
                            .notStored = "de incassoposten zijn niet doorgeboekt",
                            .walked = kFinArea,
                            .order = kFinByExhibitor,
                            .tables = {kFinArea, kInzArea, kDaybook8},
                            .changed = kFinArea,
                            .alsoChanged = {kInzArea},
                            .changes = processed,
                            .before = [this] { return begin(); },
                            .after = [this] { return end(); },
                            .brokenOff = [](const WalkStop&) {
                                return std::string("Er is niets doorgeboekt: de regels en posten die al waren "
                                                   "doorgeboekt, zijn teruggezet. Kies het opnieuw om de "
                                                   "incassoposten door te boeken.");
                            },
                            .undoneWhenBrokenOff = true};
        leftOut_ = {};
        return runOverMembers(app_, run, [this](WorkArea& fin) { return book(fin); }) == MemberRunEnd::ended;
    }
    // The processed items the run did not book for their faults.
    const LeftOutDebitItems& leftOut() const { return leftOut_; }

private:
    // Under the locks of the run: the document number (no other booking takes one meanwhile),
    // and daybook 8 in record order with its orders left out of the appends.
    Status begin() {
        const Result<int> next = nextDocumentNumber(app_, daybook_);
        if (!next) return next.status();
        if (next.value() > kLastDocumentNumber) return saidFailure(TableErrc::tooWide, kNoDocumentNumberLeft);
        document_ = documentText(next.value());
        Status st = daybook_.setOrder(kRecordOrder);
        if (st.ok()) st = daybook_.holdAllOrders();
        return st;
    }

    // The lines on the disk first, then the orders built from them: an order never names a
    // line the table does not hold.
    Status end() {
        Status st = daybook_.commit();
        if (st.ok()) st = daybook_.rebuildHeldOrders();
        return st;
    }

    Status book(WorkArea& fin) {
        if (!inz_.lastError().ok()) return inz_.lastError();  // the member could not be read or written
        const std::string status = fin.text("INCSTATUS");
        if (CHARREM(" ", status).find('V') == std::string::npos) return {};  // not processed
        const Money amount = fin.money("INCBEDRAG");
        // An amount the check refuses (more than is open, say) is not booked: it would leave the
        // member owing less than nothing. The item stays processed, for the user to correct.
        const Money open = fin.money("TOTAAL") - fin.money("BETAALD") - fin.money("ONVERWERK");
        if (const std::string faults = debitAmountFaults(open, amount); !faults.empty()) {
            leftOut_.add(fin, inz_, faults);
            return {};
        }
        const std::string description =
            PADRIGHT("Inc" + status + " " + (inz_.eof() ? std::string() : inz_.text("NAAM")), 25);
        Status st = appendDaybookLine(app_, daybook_, date_, document_,
                                      {kReceivablesAccount, description, fin.text("INZCD"), Money() - amount});
        if (st.ok()) st = appendDaybookLine(app_, daybook_, date_, document_, {kDebitItemsAccount, description, {}, amount});
        if (st.ok()) st = fin.putMoney("ONVERWERK", fin.money("ONVERWERK") + amount);
        if (st.ok()) st = writeDebitItem(fin, DebitOperation::Booked);
        if (st.ok()) st = stampRecord(app_, fin);
        if (st.ok() && collectedOnRecurringMandate(status)) {
            const double count = std::min<double>(kMostCollections, inz_.number("INCAANTAL") + 1);
            st = inz_.putNumber("INCAANTAL", count);
            if (st.ok()) st = stampRecord(app_, inz_);
            // Written now: a write the relation makes when the fee records move on would fail
            // unseen.
            if (st.ok()) st = inz_.goTo(inz_.recNo());
        }
        return st;
    }

    // A first or following collection of a member who still holds the recurring mandate.
    bool collectedOnRecurringMandate(const std::string& status) const {
        const DebitStatus kind = debitStatusOf(status);
        return (kind == DebitStatus::First || kind == DebitStatus::Recurring) && !inz_.eof() &&
               AllTrim(inz_.text("INCMACHT")) == "D";
    }

    App& app_;
    WorkArea& daybook_;
    WorkArea& inz_;
    Date date_;
    std::string document_;  // given when the run begins
    LeftOutDebitItems leftOut_;
};

// Daybook 8 open in its own area, closed (its locks with it) when it goes.
class OpenDaybook8 {
public:
    explicit OpenDaybook8(App& app) : app_(app), open_(useShowTable(app, kDaybook8, false, 5)) {}
    ~OpenDaybook8() {
        if (!open_) return;
        // Committed by the run, or put back by it: a close that fails is told all the same.
        if (const Status closed = app_.db.closeArea(kDaybook8); !closed.ok())
            reportShowTableFailure(app_, kDaybook8, closed);
    }
    OpenDaybook8(const OpenDaybook8&) = delete;
    OpenDaybook8& operator=(const OpenDaybook8&) = delete;
    bool open() const { return open_; }
    WorkArea& area() { return app_.db.area(kDaybook8); }

private:
    App& app_;
    bool open_;
};

// Books under the date given; FIN is related to INZ. `warned`: the items left out for their
// faults were told.
bool bookProcessedItems(App& app, const Date& date, bool& warned) {
    OpenDaybook8 daybook(app);
    if (!daybook.open()) return false;  // told by the opening
    // The number is looked at before the run, so that a daybook without numbers left is told as
    // such; the run takes it again under its locks.
    const Result<int> next = nextDocumentNumber(app, daybook.area());
    if (!next) {
        reportReadFailure(app, next.status());
        return false;
    }
    if (next.value() > kLastDocumentNumber) {
        MEDEDELING(app, Comes::sometimes, kNoDocumentNumberLeft, "Attentie");  // a refusal
        return false;
    }
    if (!roomForBooking(app, app.db.area(kFinArea), daybook.area())) return false;
    DebitBooking booking(app, daybook.area(), date);
    if (!booking.run()) return false;
    warned = !booking.leftOut().empty();
    booking.leftOut().tell(app,
                           "Deze foute posten zijn niet doorgeboekt en blijven verwerkt;" + Session::cLineFeed +
                               "corrigeer ze via Stornoposten corrigeren of de beheerfuncties:");
    return true;
}

}  // namespace

void GRBacc(App& app) {
    const std::optional<Date> date = askBookingDate(app);
    if (!date || !ledgerAccountsReady(app)) return;
    WorkArea& fin = app.db.area(kFinArea);
    Status st = fin.setOrder(kFinByExhibitor);
    if (st.ok()) st = fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->inzcd");
    if (!st.ok()) return reportReadFailure(app, st);
    bool warned = false;
    const bool booked = bookProcessedItems(app, *date, warned);
    DBUNLOCKALL(app);
    fin.clearRelations();
    closeRun(app);  // the box after it tells what the run did
    // Ends the run he started; after the items left out it follows that warning.
    if (booked) MEDEDELING(app, warned ? MessageComes(Comes::sometimes) : MessageComes(Comes::everyTime), "Klaar!");
}

}  // namespace zandor
