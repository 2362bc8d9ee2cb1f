// The calculation over all exhibitors: INZ walked by name, FIN locked as a whole and the run
// journaled, each exhibitor with entries getting his fee record calculated anew.
#include <charconv>

#include "finance/fees/feecalc.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/recordwriter.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kFinLockWait = 3;

// The number a short text field holds ("3", " 2"); 0 when blank or not a number.
int wholeNumber(std::string_view text) {
    const std::string trimmed = AllTrim(text);
    int n = 0;
    const auto [end, err] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), n);
    return err == std::errc() && end == trimmed.data() + trimmed.size() ? n : 0;
}

ExhibitorCounts countsOf(const WorkArea& inz) {
    ExhibitorCounts c;
    c.aantal = static_cast<int>(inz.number("AANTAL"));
    for (int g = 1; g <= kAnimalGroups; ++g)
        c.perGroup[static_cast<std::size_t>(g - 1)] = static_cast<int>(inz.number("INVOER" + std::to_string(g)));
    c.catalogues = wholeNumber(inz.text("CATBON"));
    c.passCards = wholeNumber(inz.text("DOORLOOP"));
    c.transporter = !Empty(inz.text("RELACD"));
    c.youth = inz.text("JEUGD") == Session::ja;
    return c;
}

// The exhibitor's entries: one seek in CAT's exhibitor order and a pass over his own.
Status readEntries(WorkArea& cat, const std::string& code, std::vector<EntryCodes>& entries) {
    entries.clear();
    Result<bool> found = cat.trySeek(code);
    if (!found.ok()) return found.status();
    Status s;
    for (; s.ok() && !cat.eof() && cat.text("INZCD") == code; s = cat.skip(1))
        entries.push_back({cat.text("KLASCD"), cat.text("RASCD"), cat.text("KOOP") == Session::ja});
    return s;
}

// FIN put on the exhibitor's record: his live one, a deleted one recalled (what it held of
// payments in progress and direct debit cleared), or a new one. False when the append was
// refused (`appendFailure` says why); a read or write that fails is returned.
Result<bool> placeFeeRecord(App& app, const std::string& code, Status& appendFailure) {
    WorkArea& fin = app.db.area(kFinArea);
    const FeeLookup found = lookupFeeRecord(app, code);
    if (!found.ok()) return found.failure;
    if (found.live != 0) return true;
    if (found.deleted != 0) {
        Status s = fin.recall();
        if (!s.ok()) return s;
        RecordWriter w(fin);
        w.money("ONVERWERK", Money()).money("INCBEDRAG", Money()).text("INCSTATUS", "").text("OLDINCSTA", "");
        if (!w.ok()) return w.status();
        return true;
    }
    if (Status s = fin.appendBlank(); !s.ok()) {
        // Refused because another workstation was appending: the table is as it was, the
        // exhibitor is counted and the walk goes on. Any other failure ends the run.
        if (s.code() != TableErrc::locked) return s;
        appendFailure = s;
        return false;
    }
    if (Status s = fin.putText("INZCD", code); !s.ok()) return s;
    return true;
}

// Writes the columns, the name, the total (also put in `total`) and the stamp.
Status writeFeeRecord(WorkArea& fin, const std::array<Money, kCalcColumns>& columns, const std::string& naam,
                      const std::string& stamp, Money& total) {
    RecordWriter w(fin);
    total = fin.money(feeColumnField(10)) + fin.money(feeColumnField(11));
    for (int i = 1; i <= kCalcColumns; ++i) {
        const Money m = columns[static_cast<std::size_t>(i - 1)];
        w.money(feeColumnField(i), m);
        total += m;
    }
    w.text("NAAM", Left(naam, 6)).money("TOTAAL", total).text("CHECK", stamp);
    return w.status();
}

class FeeCalculation {
public:
    FeeCalculation(App& app, const FeeCalcSettings& s)
        : app_(app), s_(s), inz_(app.db.area(kInzArea)), fin_(app.db.area(kFinArea)), cat_(app.db.area(kCatArea)),
          run_(app, "Inschrijfgelden berekenen"), progress_(app, "berekenen inschrijfgelden") {}
    FeeCalculation(const FeeCalculation&) = delete;
    FeeCalculation& operator=(const FeeCalculation&) = delete;

    // The run, then INZ back in code order and every lock released, on every way out (not in
    // a destructor: releasing may tell the user of a change not written).
    Result<FeeCalcRun> run() {
        Result<FeeCalcRun> result = journaled();
        // What was calculated stays whatever these find: they are told on their own.
        if (Status s = inz_.setOrder(kInzByCode); !s.ok()) reportShowTableFailure(app_, kInzArea, s);
        DBUNLOCKALL(app_);
        return result;
    }

private:
    Result<FeeCalcRun> journaled() {
        // Every fee record kept in the journal, and one appended for every exhibitor at most.
        run_.expect(RunRoom().images(fin_, fin_.lastRec()).appends(fin_, inz_.lastRec()));
        if (!run_.began().ok()) return run_.began();
        if (Status s = fin_.lockFile(kFinLockWait); !s.ok()) {
            MELDINGINGEBRUIK(app_, feeTableName(app_));
            return s;
        }
        Status outcome = run_.preserveAll(fin_);
        if (outcome.ok()) outcome = walk();
        if (outcome.ok()) outcome = fin_.commit();
        outcome = run_.finish(outcome);
        if (!outcome.ok()) return outcome;
        return result_;
    }

    Status walk() {
        if (Status s = inz_.setOrder(kInzByName); !s.ok()) return s;
        if (Status s = cat_.setOrder(kCatByExhibitor); !s.ok()) return s;
        const std::string stamp = STAMP(app_);
        std::vector<EntryCodes> entries;
        Status s = inz_.goTop();
        long walked = 0;
        for (; s.ok() && !inz_.eof(); s = inz_.skip(1), ++walked) {
            if (progress_.stopRequested()) {
                result_.brokenOff = walkStoppedAt(inz_, walked);
                break;
            }
            const std::string code = inz_.text("INZCD");
            const std::string naam = inz_.text("NAAM");
            progress_.line([&] { return JUSTLEFT(code) + " " + naam; });
            const ExhibitorCounts counts = countsOf(inz_);
            if (counts.aantal < 1) continue;
            Status appendFailure;
            Result<bool> placed = placeFeeRecord(app_, code, appendFailure);
            if (!placed.ok()) return placed.status();
            if (!placed.value()) {
                if (result_.notAppended++ == 0) result_.appendFailure = appendFailure;
                continue;
            }
            if (Status r = readEntries(cat_, code, entries); !r.ok()) return r;
            std::array<Money, kCalcColumns> stored{};
            for (int i = 1; i <= kCalcColumns; ++i) stored[static_cast<std::size_t>(i - 1)] = fin_.money(feeColumnField(i));
            const ExhibitorKind kind = exhibitorKind(s_, counts);
            Money total;
            if (Status w = writeFeeRecord(fin_, computeFeeColumns(s_, kind, counts, entries, stored), naam, stamp, total);
                !w.ok())
                return w;
            ++result_.calculated;
            result_.total += total;
        }
        return s;
    }

    App& app_;
    const FeeCalcSettings& s_;
    WorkArea& inz_;
    WorkArea& fin_;
    WorkArea& cat_;
    ShowRun run_;  // begun before the lock, ended before it goes
    RunProgress progress_;
    FeeCalcRun result_;
};

}  // namespace

Result<FeeCalcRun> calculateFees(App& app, const FeeCalcSettings& s) { return FeeCalculation(app, s).run(); }

std::string feeCalcReport(const FeeCalcRun& run, const std::string& table) {
    std::string text;
    if (run.brokenOff)
        text = partlyDone("De eerste " + run.brokenOff->count() + " inzenders (op naam) zijn berekend") + Session::cLineFeed;
    text += "Het inschrijfgeld van " + std::to_string(run.calculated) + " inzender(s) is berekend.";
    text += Session::cLineFeed + "Totaal berekend: " + run.total.toString() + ".";
    if (run.notAppended > 0)
        text += Session::cLineFeed + "Geen record toegevoegd voor " + std::to_string(run.notAppended) +
                " inzender(s) (bestand " + table + ").";
    return text;
}

void reportFeeCalc(App& app, const Result<FeeCalcRun>& run) {
    if (!run.ok()) {
        if (run.status().code() == TableErrc::locked) return;
        reportNotStored(app, app.db.area(kFinArea), "Het berekende inschrijfgeld", run.status());
        return;
    }
    if (run.value().brokenOff || run.value().notAppended > 0) {
        // Why the records were not added follows the report, and goes to the log with it.
        if (run.value().notAppended > 0)
            tellFault(app, run.value().appendFailure, Situation::doing(feeCalcReport(run.value(), feeTableName(app))),
                      "Attentie");
        else  // what was calculated stays: choosing it again calculates every exhibitor
            tellBrokenOff(app, feeCalcReport(run.value(), feeTableName(app)));
        return;
    }
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, feeCalcReport(run.value(), feeTableName(app)),
               "Klaar!");  // ends the run he started
}

}  // namespace zandor
