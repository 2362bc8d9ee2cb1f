// "Verwerken": one daybook's lines posted into the mutations, with the processing report, and
// the test report of a daybook's lines that the booking menu shows before anything is posted.
//
// The posting of a daybook is one journaled run: the mutations, the balances in REK, the
// exhibitors' payments in FIN and the lines taken out of the daybook are stored together or not
// at all, also when the program dies half-way. A line that cannot be posted stays in the
// daybook, marked, and is named with the reason, in the report and in the closing message.
#include "finance/posting/posting.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <algorithm>
#include <array>
#include <vector>

#include "finance/bookings/bookings.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/posting/postingcore.hpp"
#include "finance/posting/postingreport.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr std::size_t kRejectedShown = 8;  // lines named in a message; the rest counted
// The processing report's room: its head and totals, and the rows of a booking line at most.
constexpr std::uint64_t kReportOwnBytes = 64u << 10;
constexpr std::uint64_t kReportLineBytes = 512;
const std::string kPostingWhat = "De verwerking van het dagboek";
const std::string kNothingPosted = "Het verwerken is afgebroken. Er is NIETS verwerkt!";
const std::string kReportBrokenOff = "Het afdrukken is afgebroken. Er is NIETS verwerkt!";

// The lines that cannot be posted, one a line ("stuk 001 Contributie: <reason>"), the first few
// of many, and how many more.
std::string rejectedLinesText(const posting::DaybookCheck& check) {
    std::string text;
    for (std::size_t i = 0; i < check.rejected.size() && i < kRejectedShown; ++i) {
        const posting::RejectedLine& r = check.rejected[i];
        text += Session::cLineFeed + "stuk " + AllTrim(r.line.stuknr) + " " + AllTrim(r.line.omschr) + ": " + r.reason;
    }
    if (check.rejected.size() > kRejectedShown)
        text += Session::cLineFeed + "en nog " + std::to_string(check.rejected.size() - kRejectedShown) + " regel(s)";
    return text;
}

// The record copied field by field from `from` into `to` of the same area (mark included).
Status copyDaybookRecord(WorkArea& daybook, std::uint32_t from, std::uint32_t to) {
    Status st = daybook.goTo(from);
    std::vector<Value> values;
    for (int pos = 1; st.ok() && pos <= daybook.fieldCount(); ++pos) values.push_back(daybook.get(pos));
    if (st.ok()) st = daybook.goTo(to);
    if (st.ok() && daybook.deleted()) st = daybook.recall();
    for (int pos = 1; st.ok() && pos <= daybook.fieldCount(); ++pos)
        st = daybook.put(pos, values[static_cast<std::size_t>(pos - 1)]);
    return st;
}

// The run over one daybook: every line marked (posted or rejected), the VAT accounts made, the
// valid lines posted and taken out, the lines that stay moved to the front of the table, and
// the rest cut off, all in the run: a posting killed anywhere leaves the daybook and its
// indexes from before it or after it. Returns the outcome for ShowRun::finish; `stopped` when
// the user broke it off.
class DaybookPosting {
public:
    DaybookPosting(App& app, int d, WorkArea& daybook, const posting::DaybookCheck& check, std::string verwnr)
        : app_(app), d_(d), daybook_(daybook), check_(check), verwnr_(std::move(verwnr)) {}

    Status run(bool& stopped) {
        WorkArea& mut = app_.db.area(kMutArea);
        Status st = daybook_.setOrder(kRecordOrder);
        // MUT takes the mutations in record order; its orders are built anew at the end.
        if (st.ok()) st = mut.setOrder(kRecordOrder);
        if (st.ok()) st = mut.holdAllOrders();
        if (st.ok()) st = markRejected();
        if (st.ok()) st = postValid(stopped);
        if (st.ok() && !stopped) st = keepRejectedInFront();
        if (st.ok() && !stopped) st = removePostedLines();
        if (st.ok() && !stopped) st = mut.commit();
        if (st.ok() && !stopped) st = mut.rebuildHeldOrders();
        if (st.ok() && !stopped) st = commitWrites(app_);
        return st;
    }

private:
    Status markRejected() {
        Status st;
        for (const posting::RejectedLine& r : check_.rejected) {
            st = daybook_.goTo(r.recno);
            if (st.ok()) st = daybook_.putText("SYSSELECT", Session::nee);
            if (!st.ok()) break;
        }
        return st;
    }

    Status postValid(bool& stopped) {
        RunProgress progress(app_, "verwerken");
        const std::string of = " van " + std::to_string(check_.valid.size());
        std::size_t count = 0;
        for (std::uint32_t recno : check_.valid) {
            ++count;
            progress.line([&] { return "Bezig met regel " + std::to_string(count) + of; });
            if (progress.stopRequested()) {
                stopped = true;
                return {};
            }
            Status st = daybook_.goTo(recno);
            if (!st.ok()) return st;
            const booking::BookingLine line = booking::BookingLine::read(daybook_);
            st = posting::applyLineMutations(app_, posting::lineMutations(line, d_, verwnr_, false));
            if (st.ok()) st = daybook_.putText("SYSSELECT", Session::ja);
            if (st.ok()) st = daybook_.deleteRecord();
            if (!st.ok()) return st;
        }
        return {};
    }

    // The lines that stay (rejected, or added by another workstation since the check) moved into
    // the first records, in their order, their old records marked.
    Status keepRejectedInFront() {
        ShowDeleted shown(app_.db);
        std::vector<std::uint32_t> keep;
        Status st;
        for (std::uint32_t r = 1; st.ok() && r <= daybook_.lastRec(); ++r) {
            st = daybook_.goTo(r);
            if (st.ok() && !daybook_.deleted()) keep.push_back(r);
        }
        for (std::size_t i = 0; st.ok() && i < keep.size(); ++i) {
            const auto slot = static_cast<std::uint32_t>(i + 1);
            if (keep[i] == slot) continue;
            st = copyDaybookRecord(daybook_, keep[i], slot);
            if (st.ok()) st = daybook_.goTo(keep[i]);
            if (st.ok()) st = daybook_.deleteRecord();
        }
        return st;
    }

    // Takes the posted lines, now behind those that stay, out of the table; its indexes are
    // built anew. While another workstation has the daybook open they stay, hidden as deleted,
    // until the next posting takes them away.
    Status removePostedLines() {
        const Result<bool> dropped = daybook_.dropDeletedTail();
        return dropped ? Status() : dropped.status();
    }

    App& app_;
    int d_;
    WorkArea& daybook_;
    const posting::DaybookCheck& check_;
    std::string verwnr_;
};

// The VAT accounts that are missing, made as a run of their own before the lines are posted:
// they belong to the chart whether or not the posting goes through. False (told) when they
// could not be made.
bool makeVatAccounts(App& app) {
    WorkArea& rek = app.db.area(kRekArea);
    bool missing = false;
    {
        KeepView keep(rek);
        Status st = rek.setOrder(kRekByNumber);
        for (int code = 0; st.ok() && !missing && code <= 6; ++code) {
            const Result<bool> found = rek.trySeek("194" + std::to_string(code));
            if (!found) st = found.status();
            else missing = !found.value();
        }
        if (!st.ok()) {
            reportReadFailure(app, st);
            return false;
        }
    }
    if (!missing) return true;
    ShowRun run(app, "Btw-rekeningen aanmaken");
    Status st = run.began();
    if (st.ok()) st = rek.lockFile(5);
    if (st.ok()) st = posting::ensureVatAccounts(app, rek);
    if (st.ok()) st = commitWrites(app);
    st = run.finish(st);
    rek.release();  // what was written is committed, or its failure is told next
    if (!st.ok()) reportNotStored(app, rek, kPostingWhat, st);
    return st.ok();
}

// The room the posting of the checked lines of a daybook needs: the daybook, REK and FIN kept
// in the journal, the mutations of the lines appended to MUT, whose indexes are built anew.
RunRoom postingRoom(App& app, const WorkArea& daybook, const posting::DaybookCheck& check) {
    const WorkArea& mut = app.db.area(kMutArea);
    // Up to three a line (the line, its VAT, the contra account), counted without reading the
    // lines once more.
    const std::uint64_t mutations = 3 * static_cast<std::uint64_t>(check.valid.size());
    return RunRoom()
        .images(daybook, daybook.lastRec())
        .images(app.db.area(kRekArea), app.db.area(kRekArea).lastRec())
        .images(app.db.area(kFinArea), app.db.area(kFinArea).lastRec())
        .appends(mut, mutations, false)
        .rebuiltOrders(mut, mut.lastRec() + mutations);
}

// Posts the checked lines of daybook d, open in `daybook`, as one run; then takes the posted
// lines out of the table. True when posted; otherwise the user was told that nothing was, after
// `report` (the processing report waiting to be put in place) was dropped: a full disk's room
// is told as it is then.
bool postDaybook(App& app, int d, WorkArea& daybook, const posting::DaybookCheck& check, const std::string& verwnr,
                 AtomicOutputSet& report) {
    RunLines lines(app);  // they go when the posting is over, before the box that closes it
    lines.banner("*** Bezig met voorbereiden van de verwerking ***");
    lines.hint(Session::cTekstAfbreken);
    if (!makeVatAccounts(app)) {
        MEDEDELING(app, Comes::sometimes, kNothingPosted);  // after a fault
        return false;
    }
    ShowRun run(app, "Verwerken dagboek " + booking::daybookText(d));
    run.expect(postingRoom(app, daybook, check));
    if (!run.began().ok()) {
        report.abandon();
        reportNotStored(app, daybook, kPostingWhat, run.began());
        MEDEDELING(app, Comes::sometimes, kNothingPosted);  // after a fault
        return false;
    }
    Status st;
    for (WorkArea* area : {&app.db.area(kFinArea), &app.db.area(kRekArea), &app.db.area(kMutArea), &daybook})
        if (st.ok()) st = area->lockFile(5);
    // Every record the run may change journaled at once: no journal write for each first change.
    if (st.ok()) st = run.preserveAll(daybook);
    if (st.ok()) st = run.preserveAll(app.db.area(kRekArea));
    if (st.ok()) st = run.preserveAll(app.db.area(kFinArea));
    bool stopped = false;
    lines.banner("*** Bezig met verwerken ***");
    if (st.ok()) st = DaybookPosting(app, d, daybook, check, verwnr).run(stopped);
    // A daybook is posted whole: a break-off puts back every line posted so far.
    const bool brokenOff = stopped && st.ok();
    st = brokenOff ? run.undo() : run.finish(st);
    DBUNLOCKALL(app);
    lines.end();
    if (!st.ok()) {
        report.abandon();
        reportNotStored(app, daybook, kPostingWhat, st);
        MEDEDELING(app, Comes::sometimes, kNothingPosted);  // after a fault
        return false;
    }
    if (brokenOff) {
        report.abandon();
        tellBrokenOff(app, kNothingPosted + " Kies het opnieuw om het dagboek te verwerken.");
        return false;
    }
    return true;
}

// The daybook's begin balance plus its lines, and their number; nullopt (told) when its contra
// account is missing or a read failed.
struct DaybookTotal {
    Money total;
    long lines = 0;
};
std::optional<DaybookTotal> daybookTotal(App& app, int d, WorkArea& daybook) {
    WorkArea& rek = app.db.area(kRekArea);
    DaybookTotal t;
    {
        KeepView keep(rek);
        Status st = rek.setOrder(kRekByNumber);
        const Result<bool> found = st.ok() ? rek.trySeek(ledger::daybookAccount(d)) : Result<bool>(st);
        if (!found) {
            reportReadFailure(app, found.status());
            return std::nullopt;
        }
        if (!found.value()) {
            MEDEDELING(app, Comes::sometimes, booking::missingContraText(d));  // a check that failed
            return std::nullopt;
        }
        t.total = rek.money("BEDRAGLJ");
    }
    KeepView keep(daybook);
    Status st = daybook.setOrder(kRecordOrder);
    for (st = st.ok() ? daybook.goTop() : st; st.ok() && !daybook.eof(); st = daybook.skip()) {
        t.total += daybook.money("BEDRAG");
        ++t.lines;
    }
    if (!st.ok()) {
        reportReadFailure(app, st);
        return std::nullopt;
    }
    return t;
}

void closePostingDaybook(App& app, int n) {
    if (const Status closed = app.db.closeArea(n); !closed.ok()) reportShowTableFailure(app, n, closed);
}

// Opens show table n for posting: exclusively, as the test that no other workstation has it,
// then shared without letting go of it, with its first `indexes` index files (all when
// negative). While a daybook is posted the run holds the file locks, so that a failed write is
// put back by the run itself. False (told, the area closed) when it did not open.
bool openPostingTable(App& app, int n, int indexes, const std::string& alias = {}) {
    Status st = openShowTable(app, n, true, 5, 0, alias);
    if (st.ok()) st = app.db.area(n).share();
    if (st.ok()) st = setShowOrders(app, app.db.area(n), n, indexes);
    if (st.ok()) return true;
    reportShowTableFailure(app, n, st);
    if (app.db.area(n).used()) app.db.closeQuietly(n);  // told; nothing more to keep
    return false;
}

// INZ, FIN, REK and MUT, every index of each (MUT's orders are left out of the appends while a
// daybook is posted); false (told, all closed) when one does not open.
bool openPostingTables(App& app) {
    struct Opening {
        int area;
        int indexes;
    };
    static const Opening kTables[] = {{kInzArea, 1}, {kFinArea, 2}, {kRekArea, -1}, {kMutArea, -1}};
    for (const Opening& t : kTables) {
        if (!openPostingTable(app, t.area, t.indexes)) {
            DBCLOSEALL(app);
            return false;
        }
    }
    return true;
}

// Asks whether the report is to be made; nullopt after Esc.
std::optional<bool> askReport(App& app, int d, bool post) {
    const std::string name = AllTrim(app.show.aJournaalNaam[static_cast<std::size_t>(d)]);
    for (;;) {
        InputScreen screen(app, post ? "Verwerken" : "Boekingsverslag", name);
        screen.prompt(8, 5, std::string(post ? "Verwer" : "Boe") + "kingsverslag afdrukken naar Word(j/n)", 60);
        if (post)
            screen.explain(5, {{12, "Elk verwerkingsverslag krijgt per dagboek een uniek volgnummer."},
                               {13, "Een vorig verslag wordt niet overschreven."},
                               {15, "Met een historisch verwerkingsverslag (zie grootboekrekeningen)"},
                               {16, "kunt u per dagboek achteraf nog een verwerkingsverslag aanmaken"},
                               {17, "van alle of bepaalde verwerkingsnummers."}});
        Field& answer = screen.field(8, 70, Session::ja, "!", yesNo());
        if (!screen.read()) return std::nullopt;
        // Follows the form's PgDn; before the posting its Ja takes the daybook's lines into
        // the ledger for good.
        const QuestionComes comes = post ? QuestionComes(Comes::lastChance) : QuestionComes(Comes::everyTime);
        if (!confirmed(app, comes, "Zijn deze gegevens juist", 1)) continue;
        return answer.text() == Session::ja;
    }
}

}  // namespace

bool GRBcSub(App& app, int d, bool lVerwerken) {
    const int n = booking::daybookArea(d);
    WorkArea& daybook = app.db.area(n);
    std::string verwnr;
    if (lVerwerken) {
        const Result<long> highest = posting::highestProcessingNumber(app.db.area(kMutArea));
        if (!highest) {
            reportReadFailure(app, highest.status());
            return false;
        }
        const std::optional<std::string> next = posting::nextProcessingNumber(highest.value());
        if (!next) {
            MEDEDELING(app, Comes::sometimes,
                       "Het hoogste verwerkingsnummer (" +
                           posting::processingNumberText(posting::kLastProcessingNumber) +
                           ") is al gebruikt. Er kan niet meer worden verwerkt.",
                       "Attentie");  // a refusal
            return false;
        }
        verwnr = *next;
    }
    const std::optional<bool> report = askReport(app, d, lVerwerken);
    if (!report) return !lVerwerken;
    const Result<posting::DaybookCheck> checked = posting::checkDaybookLines(app, daybook);
    if (!checked) {
        reportReadFailure(app, checked.status());
        return false;
    }
    const posting::DaybookCheck& check = checked.value();
    const std::string rejected = rejectedLinesText(check);
    if (lVerwerken && !check.rejected.empty()) {
        if (booking::isMemorial(d)) {
            MEDEDELING(app, Comes::sometimes,
                       std::to_string(check.rejected.size()) +
                           " regel(s) kunnen wegens fouten niet worden verwerkt. Een memoriaal dagboek wordt "
                           "alleen in zijn geheel verwerkt; er is NIETS verwerkt." + rejected,
                       "Fout");  // a refusal
            return false;
        }
        MEDEDELING(app, Comes::sometimes,
                   std::to_string(check.rejected.size()) +
                       " regel(s) kunnen wegens fouten niet worden verwerkt. Deze blijven in het boekingsbestand staan." +
                       rejected,
                   "Fout");  // only for lines with faults
    }
    AtomicOutputSet documents;
    RtfRun out;
    if (*report) {
        // On a full disk the report asks for its own room and, when it goes before a posting,
        // for the posting's.
        const auto reportRoom = [&] {
            const std::uint64_t room = kReportOwnBytes + kReportLineBytes * static_cast<std::uint64_t>(daybook.lastRec());
            return lVerwerken ? room + postingRoom(app, daybook, check).bytes() : room;
        };
        const posting::ReportResult made = posting::GRBcVerwerkingsverslag(app, d, lVerwerken, verwnr, check, out);
        if (made == posting::ReportResult::brokenOff) {
            tellBrokenOff(app, lVerwerken ? kReportBrokenOff + " Kies het opnieuw om het dagboek te verwerken."
                                          : std::string("Er is geen boekingsverslag gemaakt. Kies het opnieuw om het te "
                                                        "maken."));
            return false;
        }
        if (made == posting::ReportResult::notMade) {
            if (out.lastError().code() == DocErrc::diskFull) tellNotMade(app, out, reportRoom());
            if (lVerwerken) MEDEDELING(app, Comes::sometimes, kReportBrokenOff);  // after a fault or his Esc in the name
            return false;
        }
        if (!lVerwerken) {
            finishDocument(app, out);  // a failure is told there
            return true;
        }
        if (!out.FCLOSE(documents)) {
            tellNotMade(app, out, reportRoom());
            MEDEDELING(app, Comes::sometimes, kReportBrokenOff);  // a fault
            return false;
        }
    }
    if (!lVerwerken) return true;
    if (!postDaybook(app, d, daybook, check, verwnr, documents)) return false;
    if (*report) {
        if (const DocStatus put = documents.commit(); !put.ok())
            tellFault(app, put.withOutcome("Het dagboek is wel verwerkt."), Situation::doing({}));
        else showFinishedFile(app, out.path());
    }
    if (!check.rejected.empty())
        MEDEDELING(app, Comes::sometimes, "Niet alle boekingen zijn verwerkt!" + rejected,
                   "Attentie");  // only for lines with faults
    return true;
}

void GRBc(App& app) {
    if (!openPostingTables(app)) return;
    // Follows the menu choice.
    if (!MEDEDELINGMETESC(app, Comes::everyTime, "Heeft u al een backup gemaakt?")) return DBCLOSEALL(app);
    int choice = 1;
    for (;;) {
        const Menu menu = booking::daybookCountMenu(app, [&app](int d) {
            return "Doorboeken van alle ingevoerde mutaties van het dagboek " + FINJOURNAAL(app, booking::daybookText(d));
        });
        BEELDSCHERM(app, "Submenu", "Verwerken", true);
        const int chosen = GETMENU(app, menu, choice);
        if (chosen < 1 || chosen > booking::kDaybooks) break;
        MENUKEUSHISTMIN1(app);
        const int d = chosen - 1;
        const int n = booking::daybookArea(d);
        if (!openPostingTable(app, n, booking::kDaybookIndexes, booking::kDaybookAlias)) break;  // told
        const std::optional<DaybookTotal> total = daybookTotal(app, d, app.db.area(n));
        if (!total) {
            closePostingDaybook(app, n);
            break;
        }
        if (booking::isMemorial(d) && !booking::memorialBalanced(total->total, Money())) {
            MEDEDELING(app, Comes::sometimes,
                       "Dit dagboek (type memoriaal) Loopt niet op nul. Eerst met aanvullende boeking op nul stellen. "
                       "Het saldo bedraagt " + VALUTA(1) + " " + AllTrim(ESTR(total->total, 13, 2)),
                       "Attentie");  // a check that failed
        } else if (total->lines < 1) {
            MEDEDELING(app, Comes::sometimes, "Dit dagboek bevat geen boekingen!", "Attentie");  // nothing found
        } else {
            GRBcSub(app, d, true);
        }
        closePostingDaybook(app, n);
    }
    DBCLOSEALL(app);
}

}  // namespace zandor
