#pragma once
// What the year-end runs share: every table of the show held exclusively, the show's
// snapshot taken before the first change and put back when a run stops after changing
// anything, the common steps on whole tables, on the exhibitors and on the ledger, the report
// window of a run and the show year in the list of shows.
//
//   YearEndTables tables(app);
//   if (!tables.open()) return YearEndResult::unchanged;       // told
//   if (tables.refuseOpenBookings()) return YearEndResult::unchanged;
//   if (!tables.takeSnapshot("Het leegmaken")) return YearEndResult::unchanged;
//   Status st = emptyShowTable(app, kVrkArea);
//   ...
//   return tables.finish(st, [&] { ...settings saved, indexes rebuilt... });
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/tables/status.hpp"
#include "platform/text/date.hpp"
#include "platform/text/money.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "yearend/yearend.hpp"

namespace zandor {

class App;
class SettingsLock;
class ShowSnapshot;
class WorkArea;

class ReportWindow;

// Every table of the active show (1..31 in their own work areas, and the library's own table)
// held exclusively for as long as this lives, without their index files except the ledger
// accounts (REK) on their account-number order.
class YearEndTables {
public:
    // Tells the user why table `n` could not be had or read; nothing has changed yet.
    using Refusal = std::function<void(int n, const Status& why)>;

    // Without `refused`, a table that cannot be had is told by its caption and a daybook that
    // cannot be read as a read error.
    explicit YearEndTables(App& app, Refusal refused = {});
    ~YearEndTables();
    YearEndTables(const YearEndTables&) = delete;
    YearEndTables& operator=(const YearEndTables&) = delete;

    // Opens them all (wait 5). A table another workstation uses, or one that cannot be opened,
    // is told and every table closed again: false, nothing changed.
    bool open();
    // A daybook (0..9) that still holds a line not marked as deleted: told ("onverwerkte
    // boekingen"), every table closed, true. Nothing is packed or changed before it.
    bool refuseOpenBookings();
    // The report window of the run is closed before a failure of the snapshot or of the run
    // is told.
    void closeBeforeTellingFailure(ReportWindow& window) { window_ = &window; }
    // The settings lock the run holds is let go before a refusal or a failure is told: no box
    // waits for the administrator while other workstations cannot save their settings.
    void releaseBeforeTelling(SettingsLock& lock) { lock_ = &lock; }
    // The snapshot of the show's folder, before the first change. False when it could not be
    // taken (told, naming `what`, the run's subject "Het leegmaken"; every table closed).
    bool takeSnapshot(const std::string& what);
    // The end of the run. With `outcome` ok: every table is closed, `last` runs (the settings
    // saved, the indexes rebuilt, a file outside the show's folder: what needs the tables
    // closed) and when it is ok the snapshot goes: done. Otherwise, or when the snapshot
    // cannot go (it would put the show back when it is next opened), the show is put back as
    // it was (the settings in memory too), `undoLast` runs when `last` had succeeded, and the
    // user is told what failed and that nothing was changed: unchanged; or, when putting
    // back failed, that it is put back when the show is next opened: putBackLater.
    YearEndResult finish(const Status& outcome, const std::function<Status()>& last,
                         const std::function<void()>& undoLast = {});

private:
    void closeAll();
    // Closes every table and lets go of the settings lock, before a box.
    void letGo();
    void refused(int n, const Status& why, bool reading);

    App& app_;
    Refusal refused_;
    ReportWindow* window_ = nullptr;
    SettingsLock* lock_ = nullptr;
    std::string what_;
    std::unique_ptr<ShowSnapshot> snapshot_;
};

// The common steps of the runs on whole tables; each works on the table in its own work area,
// held by YearEndTables, which closes it at the end of the run. A failure names the table.
Status emptyShowTable(App& app, int n);  // every record removed
Status packShowTable(App& app, int n);   // the records marked as deleted removed for good
// The code tables and the base file of the honour prizes (EPV), whose records marked as
// deleted both runs remove for good once the exhibitors are done, in this order; after each
// pack its lines go into `report`, but for the tables `unreported` names. The runs word the
// last line of EPV each in their own way: `prizesLastLine`. The first failure stops it.
Status packCodeTables(App& app, ReportWindow& report, const std::string& prizesLastLine,
                      std::initializer_list<int> unreported = {});
// The entry numbering (CATCODE) brought to at least two records, the first two "!!!" and not
// marked as deleted.
Status restartEntryNumbering(App& app);
// The show's settings stored at the end of a run; a store that refused them is said in full,
// its cause and what to do (its path and the system's words for the log), for the run to give
// its changes back with.
Status storeSettingsOfTheRun(App& app);
// The amounts `bedrag` of the fee columns (KOP) set to 0, those marked as deleted too.
Status clearFeeColumnAmounts(App& app);
// The stamp written into `check` of the current record of `n` (of `area`).
Status stampShowRecord(App& app, int n);
Status stampShowRecord(App& app, WorkArea& area);

// An exhibitor (the current record of INZ) made ready for the next show: the catalogue voucher
// set by `voucher` ('J' one, 'N' none, otherwise left), the entries per group 0, a one-off
// debit mandate cleared, the pass card " 0" and the record stamped. Not committed.
Status clearExhibitorForNextShow(App& app, WorkArea& inz, char voucher);

// Every exhibitor of INZ through `change`, under the report line "Bijwerken
// inzendersbestand........" with the share done at its end; then committed. The first failure
// stops it. The caller replaces that line when it is done.
Status updateEveryExhibitor(App& app, ReportWindow& window, const std::function<Status(WorkArea&)>& change);

// A line of the ledger's mutations (MUT) in daybook 9, appended and stamped; not committed.
struct Daybook9Line {
    Date date;
    std::string account;
    std::string text;
    Money amount;
    std::string document;    // STUKNR, three digits
    std::string processing;  // VERWNR, five digits
};
Status appendDaybook9Line(App& app, WorkArea& mut, const Daybook9Line& line);

// Seeks `account` in REK (on its account-number order); when missing it is appended as a
// balance-sheet account named `name` and stamped, not committed, and `made` (when given) set.
Status ensureBalanceAccount(App& app, WorkArea& rek, const std::string& account, const std::string& name,
                            bool* made = nullptr);

// The next show year after `year` (read as a number, 0 when it is none) as four characters:
// "2023" gives "2024", "abcd" gives "   1".
std::string nextShowYear(const std::string& year);

// What writeShowYear does when the list of shows has no row for the active show.
enum class MissingShowRow {
    passed,   // ok, nothing changed
    refused,  // a notFound error naming the list and the show
};

// Sets `jaar` of the active show's row in the list of shows, held exclusively (wait 3) for the
// moment; `previous` (when given) gets the year it held. An error (inUse when another
// workstation holds it) when it cannot be written; a missing row as `missing` says.
Status writeShowYear(App& app, const std::string& year, std::string* previous = nullptr,
                     MissingShowRow missing = MissingShowRow::passed);

// The report window of a run, right of the explanation (rows 3 to 20, columns 42 to 79),
// headed "Informatie:"; lines are added below each other, scrolling when it is full.
class ReportWindow {
public:
    explicit ReportWindow(App& app);
    ~ReportWindow();
    ReportWindow(const ReportWindow&) = delete;
    ReportWindow& operator=(const ReportWindow&) = delete;

    void line(const std::string& text);
    // The share done of a walk, as a whole percentage, at the right end of the last line.
    void progress(std::size_t done, std::size_t total);
    // Replaces the last line (the progress line) by `text`.
    void replaceLast(const std::string& text);
    void close();

private:
    App& app_;
    int handle_ = 0;
    int row_ = 0;      // the row of the next line
    int shown_ = -1;   // the percentage last shown
};

// The end of a run that finished: its title gone, the tip that new code files can be read,
// the report window closed, and on to the menu of the code files.
void tellYearEndDone(App& app, ReportWindow& window);

// The title of a run on row 23, centred between three asterisks on each side in colour 7,
// for as long as the run lasts (`lines`).
void showRunTitle(RunLines& lines, const std::string& text);

}  // namespace zandor
