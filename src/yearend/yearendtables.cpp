/*
 * Carries a year-end run from locking the show's tables to its end, and supplies the steps that
 * such a run is built from. YearEndTables holds the tables in the work areas of `app.db`; the
 * steps find them there by table number and work on them without opening anything themselves. A
 * step stops at its first failure and returns it as a Status, so a run can chain steps and pass
 * the last Status to finish(), which keeps the changes or puts the snapshot back. finish() uses
 * the snapshot without testing for it, so takeSnapshot() must have succeeded first. ReportWindow
 * shows the progress meanwhile, and writeShowYear stands apart: it opens and closes the list of
 * shows itself.
 */
#include "yearend/yearendtables.hpp"

#include <algorithm>
#include <vector>

#include "codefiles/codefiles.hpp"
#include "finance/ledger/ledger.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/showsnapshot.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kYearEndLastTable = 31;      // the tables a run works on, each in its own area
constexpr int kYearEndShowListWait = 3;

}  // namespace

// ---- YearEndTables ----------------------------------------------------------------------------

YearEndTables::YearEndTables(App& app, Refusal refused) : app_(app), refused_(std::move(refused)) {}

// Closes the tables but leaves a registered settings lock alone: that belongs to the run, and
// `lock_` merely points to it.
YearEndTables::~YearEndTables() { closeAll(); }

// Only after a failure, a refusal or a read: the success path closes and checks in finish().
void YearEndTables::closeAll() { app_.db.closeAllQuietly(); }

// Works with or without a registered lock. The lock must still exist when this runs, so the run
// has to keep it alive until finish() has returned.
void YearEndTables::letGo() {
    closeAll();
    if (lock_ != nullptr) lock_->release();
}

bool YearEndTables::open() {
    for (int n = 1; n <= kLastShowTable; ++n) {
        // Stays ok for a table above 31 whose file does not exist, so such a table is passed over
        // and not refused.
        Status opened;
        if (n <= kYearEndLastTable) {
            // The ten daybooks share their alias: each gets its number here.
            const int d = n - ledger::kFirstDaybook;
            // The first daybook gives d = 0 and the alias "DAGBOEK0"; the table just before it
            // gives d = -1 and falls outside the range.
            const bool daybook = d >= 0 && d < ledger::kDaybooks;
            opened = openShowTable(app_, n, true, 5, n == kRekArea ? 1 : 0,
                                   daybook ? "DAGBOEK" + std::to_string(d) : std::string());
        } else if (FILEEXISTS(DBFBESTAND(app_, n))) {
            // These tables have no fixed area, so each takes one that is free, where 0 means that
            // none is left. Holding them keeps other workstations out of them while the run lasts.
            const int area = app_.db.freeArea();
            opened = area == 0 ? tableError(TableErrc::notOpen, DBFBESTAND(app_, n), "geen vrij werkgebied")
                               : app_.db.use(area, DBFBESTAND(app_, n), "YEHELD" + std::to_string(n),
                                             {.exclusive = true, .waitSeconds = 5});
        }
        if (!opened.ok()) {
            refused(n, opened, false);
            return false;
        }
    }
    return true;
}

// Without ShowDeleted the walk passes over lines marked as deleted, so being at the end right
// after goTop() means that the daybook has no open bookings. A daybook that cannot be read also
// gives true: the run may not go on when it is not known to be empty.
bool YearEndTables::refuseOpenBookings() {
    for (int d = 0; d < ledger::kDaybooks; ++d) {
        WorkArea& daybook = app_.db.area(ledger::daybookTable(d));
        const Status walked = daybook.goTop();
        if (!walked.ok()) {
            refused(ledger::daybookTable(d), walked, true);
            return true;
        }
        if (!daybook.eof()) {
            letGo();
            MEDEDELING(app_, Comes::sometimes,
                       "In de financiële administratie zijn onverwerkte boekingen aangetroffen. Deze eerst verwerken!"_cp,
                       "Attentie");  // a refusal
            return true;
        }
    }
    return false;
}

// Everything is let go first, because each of the three ways of telling may wait for the user. A
// `refused_` given by the run goes before both standard messages.
void YearEndTables::refused(int n, const Status& why, bool reading) {
    letGo();
    if (refused_) refused_(n, why);
    else if (reading) reportReadFailure(app_, why);
    else reportShowTableFailure(app_, n, why);
}

// `what` is kept for the message of finish(). The snapshot's own label adds the user: "Het
// leegmaken (gebruiker 7)".
bool YearEndTables::takeSnapshot(const std::string& what) {
    what_ = what;
    snapshot_ = std::make_unique<ShowSnapshot>(app_);
    const Status taken = snapshot_->take(what + " (gebruiker " + app_.session.cUserNummer + ")");
    if (taken.ok()) return true;
    letGo();
    if (window_) window_->close();
    tellFault(app_, taken, Situation::doing(what + " is niet uitgevoerd."));
    return false;
}

YearEndResult YearEndTables::finish(const Status& outcome, const std::function<Status()>& last,
                                    const std::function<void()>& undoLast) {
    Status st = outcome;
    // Closing is part of the outcome: a table that cannot be closed properly makes the run fail
    // and be put back, and `last` is then not started.
    if (st.ok()) st = app_.db.closeAll();
    bool lastDone = false;
    // `lastDone` is set only when `last` succeeded as a whole. If it fails halfway, `undoLast`
    // does not run, so `last` must itself undo what it did outside the show's folder.
    if (st.ok() && last) lastDone = (st = last()).ok();
    // A snapshot that cannot go would put the show back when it is next opened: put back now.
    if (st.ok()) st = snapshot_->keep();
    if (st.ok()) return YearEndResult::done;
    closeAll();  // after a failure: the snapshot puts every file back
    // The order matters here: the files go back once the tables are closed, `undoLast` still runs
    // under the settings lock, and the settings are read again after the folder has its old
    // contents. Reading them earlier would load those of the failed run.
    const Status back = snapshot_->putBack();
    if (lastDone && undoLast) undoLast();
    letGo();
    loadActiveShowSettings(app_, app_.folders.cMapDataShow);  // the settings in memory as the store
    if (window_) window_->close();
    tellFault(app_, afterPutBack(app_, st, back), Situation::doing(what_ + " is mislukt."));
    return back.ok() ? YearEndResult::unchanged : YearEndResult::putBackLater;
}

// ---- whole tables -----------------------------------------------------------------------------

Status emptyShowTable(App& app, int n) { return app.db.area(n).zap(); }

// Packing moves the remaining records up, so a record number remembered from before it may point
// to another record afterwards.
Status packShowTable(App& app, int n) { return app.db.area(n).pack(); }

// The order of `packed` is the order of the work and of the report. A failure leaves the tables
// after it unpacked.
Status packCodeTables(App& app, ReportWindow& report, const std::string& prizesLastLine,
                      std::initializer_list<int> unreported) {
    struct PackedTable {
        int table;
        std::vector<std::string> lines;
    };
    const PackedTable packed[] = {
        {kSubshowArea, {"- Verwijderde subshows verwijderd"}},
        {kRasArea, {"- Verwijderde rassen verwijderd"}},
        {kVarieteitArea, {"- Verwijderde varieteiten verwijderd"}},
        {kKleurArea, {"- Verwijderde kleuren verwijderd"}},
        {kKlasArea, {"- Verwijderde klassen verwijderd"}},
        {kKeurmArea, {"- Verwijderde keurmeesters verwijderd"}},
        {kSpcArea, {"- Verwijderde verenigingen verwijderd"}},
        {kLandArea, {"- Verwijderde landen verwijderd"}},
        {kGroepArea, {"- Verwijderde groepen puntenkeuring", "  verwijderd"}},
        {kEpvArea, {"- Verwijderde ereprijzen basisbestand", prizesLastLine}},
    };
    for (const PackedTable& t : packed) {
        // The lines come after the pack, so the report does not claim a removal that failed. A
        // table in `unreported` is packed all the same; just its lines are left out.
        if (Status s = packShowTable(app, t.table); !s.ok()) return s;
        if (std::ranges::find(unreported, t.table) != unreported.end()) continue;
        for (const std::string& line : t.lines) report.line(line);
    }
    return {};
}

Status stampShowRecord(App& app, int n) { return stampShowRecord(app, app.db.area(n)); }

// Writes into whichever record is current, so the caller must stand on the right one; appending a
// record or moving to it comes first.
Status stampShowRecord(App& app, WorkArea& area) { return area.putText("CHECK", STAMP(app)); }

Status restartEntryNumbering(App& app) {
    WorkArea& numbers = app.db.area(kCatCodeArea);
    Status st;
    // An empty table gets two records here and a table with one record gets one more; a table with
    // two or more is left to the loop below.
    while (st.ok() && numbers.lastRec() < 2) {
        st = appendRecord(app, numbers, 5);
        if (st.ok()) st = numbers.putText("NUMMER", "!!!");
    }
    ShowDeleted all(app.db);
    // Goes by record number, so that records 1 and 2 are reset even when they existed already and
    // were marked as deleted. Records from 3 on are not touched.
    for (std::uint32_t r = 1; st.ok() && r <= 2; ++r) {
        st = numbers.goTo(r);
        if (st.ok() && numbers.deleted()) st = numbers.recall();
        if (st.ok()) st = numbers.putText("NUMMER", "!!!");
    }
    if (st.ok()) st = numbers.commit();
    return st;
}

// Turns the result of the save into a Status, so that a run can return it from its `last` step and
// finish() puts the show back.
Status storeSettingsOfTheRun(App& app) {
    const SettingsSaved saved = INSTELLINGENSHOWBEWAREN(app);
    if (saved) return {};
    const std::string line = "De instellingen van de show zijn niet bewaard.";
    // A save can fail in two ways: with a Status of its own, which is passed on with its cause, or
    // with just a text and a file name, which become an ioFailed here.
    if (!saved.written.ok()) return saidFailure(app, saved.written, Situation::storing(line));
    return saidFailure(TableErrc::ioFailed, line + Session::cLineFeed + saved.failure, saved.file);
}

Status clearFeeColumnAmounts(App& app) {
    WorkArea& columns = app.db.area(kKopArea);
    ShowDeleted all(app.db);
    Status st;
    // Walks by number up to the last record instead of with skip(), so no record is left out.
    // After a failure nothing more is written and the commit is skipped.
    for (std::uint32_t r = 1; st.ok() && r <= columns.lastRec(); ++r) {
        st = columns.goTo(r);
        if (st.ok()) st = columns.putMoney("BEDRAG", Money());
    }
    if (st.ok()) st = columns.commit();
    return st;
}

// ---- exhibitors and the ledger ----------------------------------------------------------------

Status clearExhibitorForNextShow(App& app, WorkArea& inz, char voucher) {
    Status st;
    // At most one of these two lines applies, so the second cannot overwrite a failure of the
    // first. Any other letter leaves CATBON as it was.
    if (voucher == 'J') st = inz.putText("CATBON", "1");
    if (voucher == 'N') st = inz.putText("CATBON", "0");
    for (int g = 1; st.ok() && g <= kAnimalGroups; ++g) st = inz.putNumber("INVOER" + std::to_string(g), 0);
    // Only a mandate marked "E" is cleared, together with its number of collections, reference and
    // date; exhibitors with another value keep all four fields.
    if (st.ok() && inz.text("INCMACHT") == "E") {
        st = inz.putText("INCMACHT", Session::nee);
        if (st.ok()) st = inz.putNumber("INCAANTAL", 0);
        if (st.ok()) st = inz.putText("MANDAAT", "");
        if (st.ok()) st = inz.putDate("INCDATUM", Date());
    }
    if (st.ok()) st = inz.putText("DOORLOOP", " 0");
    if (st.ok()) st = stampShowRecord(app, inz);
    return st;
}

// `change` gets the area standing on the exhibitor to change and must leave it there, as skip()
// goes on from the current record.
Status updateEveryExhibitor(App& app, ReportWindow& window, const std::function<Status(WorkArea&)>& change) {
    WorkArea& inz = app.db.area(kInzArea);
    window.line("Bijwerken inzendersbestand........");
    // Records marked as deleted count in the total though the walk passes over them: with 200
    // records of which 20 are deleted, the share ends at 90%.
    const std::size_t total = inz.lastRec();
    std::size_t done = 0;
    RunProgress progress(app);
    Status st;
    for (st = inz.goTop(); st.ok() && !inz.eof(); st = inz.skip()) {
        st = change(inz);
        // Without this break the loop would go on to skip(), whose result would replace the
        // failure in `st`.
        if (!st.ok()) break;
        ++done;
        progress.show([&] { window.progress(done, total); });
    }
    if (st.ok()) st = inz.commit();
    return st;
}

// The fields go into the record just appended, which is then the current one. A failure partway
// leaves that line half filled; the run has to pass the failure on, so that the snapshot removes
// it.
Status appendDaybook9Line(App& app, WorkArea& mut, const Daybook9Line& line) {
    Status st = appendRecord(app, mut, 3);
    if (st.ok()) st = mut.putDate("DATUM", line.date);
    if (st.ok()) st = mut.putText("REKNR", line.account);
    if (st.ok()) st = mut.putText("OMSCHR", line.text);
    if (st.ok()) st = mut.putMoney("BEDRAG", line.amount);
    if (st.ok()) st = mut.putText("JOURNAAL", "9");
    if (st.ok()) st = mut.putText("STUKNR", line.document);
    if (st.ok()) st = mut.putText("VERWNR", line.processing);
    if (st.ok()) st = stampShowRecord(app, mut);
    return st;
}

Status ensureBalanceAccount(App& app, WorkArea& rek, const std::string& account, const std::string& name,
                            bool* made) {
    // Made only when no account has the number; not known is no reason to make it.
    const KeyTaken held = rek.keyTaken(kRekByNumber, account);
    // Had this been taken as missing, a read error could lead to a second account with the same
    // number.
    if (held.unknown()) return held.why();
    if (held.isTaken()) return rek.goTo(held.recno());
    Status st = appendRecord(app, rek, 3);
    if (st.ok()) st = rek.putText("REKNR", account);
    if (st.ok()) st = rek.putText("NAAM", name);
    if (st.ok()) st = rek.putText("BR", "B");
    if (st.ok()) st = stampShowRecord(app, rek);
    // Not touched when the account already existed or could not be looked up, so the caller must
    // give it a starting value.
    if (made) *made = st.ok();
    return st;
}

// ---- the show year ----------------------------------------------------------------------------

std::string nextShowYear(const std::string& year) { return Str(Val(year) + 1, 4); }

// Uses a free work area and closes it again on each path after a successful open. It can therefore
// be called while other tables are open, as long as one area is left.
Status writeShowYear(App& app, const std::string& year, std::string* previous, MissingShowRow missing) {
    const std::string list = SYSTEMFILE(app, 3);
    const int area = app.db.freeArea();
    if (area == 0) return tableError(TableErrc::notOpen, list, "geen vrij werkgebied");
    Status st = app.db.use(area, list, "YESHOWS", {.exclusive = true, .waitSeconds = kYearEndShowListWait});
    if (!st.ok()) return st;
    WorkArea& shows = app.db.area(area);
    const std::string letter = app.session.cActiveShowLetter;
    bool found = false;
    for (st = shows.goTop(); st.ok() && !shows.eof(); st = shows.skip()) {
        // The field may be padded with spaces, hence the trim. The first row that matches is the
        // one changed, and the walk ends there.
        if (AllTrim(shows.text("CODE")) != letter) continue;
        found = true;
        // Must be read before the next line overwrites it.
        if (previous) *previous = shows.text("JAAR");
        st = shows.putText("JAAR", year);
        if (st.ok()) st = shows.commit(true);
        break;
    }
    if (st.ok() && !found && missing == MissingShowRow::refused)
        st = saidFailure(TableErrc::notFound, "Show " + letter + " staat niet in de lijst met shows.", list);
    // The list is closed after a failure too, and the earlier failure is the one returned; a fault
    // in closing counts only when all before it went well.
    const Status closed = app.db.closeArea(area);
    return st.ok() ? closed : st;
}

// ---- the report window ------------------------------------------------------------------------

namespace {
constexpr int kYearEndReportTop = 3, kYearEndReportLeft = 42, kYearEndReportBottom = 20, kYearEndReportRight = 79;
// 20 - 3 = 17: row 0 of the window holds the heading and rows 1 to 17 the lines. The width below
// is 79 - 42 + 1 = 38.
constexpr int kYearEndReportLastRow = kYearEndReportBottom - kYearEndReportTop;
constexpr int kYearEndReportWidth = kYearEndReportRight - kYearEndReportLeft + 1;
}  // namespace

ReportWindow::ReportWindow(App& app) : app_(app) {
    KLEUR(app_, 1);
    Screen& screen = app_.con.screen();
    handle_ = screen.wopen(kYearEndReportTop, kYearEndReportLeft, kYearEndReportBottom, kYearEndReportRight, true);
    screen.say(0, 0, "Informatie:");
    row_ = 1;
}

ReportWindow::~ReportWindow() { close(); }

// May be called more than once: handle 0 means closed. A run can thus close the window before a
// message, and the destructor then does nothing.
void ReportWindow::close() {
    if (handle_ == 0) return;
    app_.con.screen().wclose(handle_);
    handle_ = 0;
}

// When row 17 has been used, `row_` is 18: rows 1 to 17 scroll up by one, the heading stays and
// the text goes on row 17. Padding to the full width wipes what stood there, a percentage too, and
// resetting `shown_` makes the next percentage appear even if it equals the last.
void ReportWindow::line(const std::string& text) {
    Screen& screen = app_.con.screen();
    if (row_ > kYearEndReportLastRow) {
        screen.scroll(1, 0, kYearEndReportLastRow, kYearEndReportWidth - 1, 1);
        row_ = kYearEndReportLastRow;
    }
    screen.say(row_++, 0, PADRIGHT(text, kYearEndReportWidth));
    shown_ = -1;
}

// Steps back one row and writes over it, without scrolling even when the window is full: 18
// becomes 17, which still fits. With no line yet, it just adds one.
void ReportWindow::replaceLast(const std::string& text) {
    if (row_ > 1) --row_;
    line(text);
}

void ReportWindow::progress(std::size_t done, std::size_t total) {
    // Avoids dividing by zero for an empty table, and drawing over the heading when no line has
    // been written yet.
    if (total == 0 || row_ <= 1) return;
    const int percent = static_cast<int>(std::min<std::size_t>(done, total) * 100 / total);
    if (percent == shown_) return;  // the screen changes only when the figure does
    shown_ = percent;
    // Four characters at columns 34 to 37, such as "45 %" or "100%"; `done` is capped at `total`,
    // so the figure cannot grow wider.
    app_.con.screen().say(row_ - 1, kYearEndReportWidth - 4, PADRIGHT(std::to_string(percent), 3) + "%");
}

// The report stays on the screen behind the message and is closed before the menu of the code
// files takes over.
void tellYearEndDone(App& app, ReportWindow& window) {
    closeRun(app);
    MEDEDELING(app, Comes::everyTime, "Klaar! U kunt nu evt. nieuwe codebestanden inlezen. U gaat nu automatisch naar dat menu.", "TIP");  // ends the run he started
    window.close();
    OHupdate(app);
}

void showRunTitle(RunLines& lines, const std::string& text) { lines.banner(text, 23); }

}  // namespace zandor
