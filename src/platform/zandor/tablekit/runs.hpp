#pragma once
// Runs of many records on the active show's tables (numbering, replacing, renumbering,
// selecting, converting), through the table layer's run journal (platform/tables/journal.hpp):
// a run finishes or leaves nothing.
//
//   ShowRun run(app, "Kooinummers toekennen");   // before the run takes its locks
//   if (!run.began().ok()) return run.began();   // why (for the user); nothing changed
//   ...lock, change records as always...
//   Status done = run.finish(outcome);           // committed, or every record put back
//
// What a run left when its workstation died is rolled back when the show's tables are next
// opened (activateShow, openShowTable) or a run begins there, and the user is told what was
// undone, naming the run and the tables, where it had written anything; the message also goes
// to the error log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// Rolls back the runs left in the active show's folder and tells the user what was undone
// (in a box "Attentie", where the run had written anything; every run in the error log).
// A run that could not be rolled back stays for the next time; its failure (naming the run)
// is returned when it names the table `table` (a path; any table when empty), which must then
// not be used.
Status rollBackLeftRuns(App& app, const std::string& table = {});

// The room on the show's disk a run needs, from what it will write: the old images its journal
// keeps, the records it appends (to the table, to its indexes and, by number, to the journal),
// the indexes it builds anew with the sort file beside them, and the journal's own bytes. A full
// disk asks for this much (ShowRun), so that a user who frees it finds the run goes through.
// Every figure errs on the large side: index pages filled by inserts half full, every file
// rounded up to whole blocks of the file system.
class RunRoom {
public:
    // `records` old images of records of the table of `area`.
    RunRoom& images(const WorkArea& area, std::uint64_t records);
    // Up to `records` records appended to the table of `area`; `indexed`: their keys go into
    // its indexes as they come (not when the run holds its orders and builds them anew).
    RunRoom& appends(const WorkArea& area, std::uint64_t records, bool indexed = true);
    // Every index of `area` built anew over `records` records at the end of the run (held
    // orders): what each index file grows by, and the largest sort file.
    RunRoom& rebuiltOrders(const WorkArea& area, std::uint64_t records);
    std::uint64_t bytes() const;

private:
    std::uint64_t bytes_ = 0;
    std::uint64_t files_ = 0;  // files written, each rounded up to a block
};

// One run on the active show's tables, named after the work and the user ("Kooinummers
// toekennen (gebruiker 3)").
class ShowRun {
public:
    // A run of many records is synced whole, against a power cut too. The save of one form
    // (`formSave`) waits on no disk: it is whole against a failed write and a killed program
    // (J9 of journal.hpp), and synced whole only where the user's setting against power
    // failure asks for it (m_VeiligAan "J", as VEILIG). It writes its counts last (J10): killed
    // before its journal marks every record written, it is undone whole; after, completed.
    enum class Kind { run, formSave };
    // Rolls back what other runs left (rollBackLeftRuns) and makes the journal; when either
    // fails, began() tells why (its outcome "Er is niets gewijzigd."), and the run must change
    // nothing.
    ShowRun(App& app, std::string_view title, Kind kind = Kind::run);
    const Status& began() const { return began_; }
    // The room the run needs (a run that does not say so asks for its journal's images only);
    // when the run could not begin on a full disk, began() asks for it from then on. Said
    // before began() is looked at.
    void expect(const RunRoom& room);
    // TableRun::preserve: journals these records of `area` in one go (the run holds their
    // locks), so that changing them needs no journal write each; preserveAll: every record.
    Status preserve(WorkArea& area, const std::vector<std::uint32_t>& recnos);
    Status preserveAll(WorkArea& area);
    // TableRun::finish: ok when committed; otherwise the cause, with what became of the
    // changes on a full disk (diskFull; Status::outcome) and the room the run needs
    // (Status::room), for the caller's message (faultwords.hpp), which tells what is free when
    // it is shown. A run that was committed but whose change stamps could not be written after
    // it (stampNotWritten) is stored: the user is told so, and what the stamps not written
    // mean, and finish returns ok.
    Status finish(const Status& outcome);
    // The user broke off a run that must not stand half done: every record it changed is put
    // back. Ok when they were; otherwise why not, with what becomes of them (they are put back
    // when the tables are next opened), for the caller's message.
    Status undo();
    bool undone() const { return run_ && run_->undone(); }

private:
    // The room the run needs: what it said, and at least what its journal holds.
    std::uint64_t needed() const;

    App& app_;
    std::string title_;
    std::uint64_t journalBytes_ = 0;  // what the run's journal holds for the records preserved
    std::uint64_t expected_ = 0;      // the room the run said it needs (expect)
    bool noJournalRoom_ = false;      // the journal could not be made on a full disk
    std::optional<TableRun> run_;
    Status began_;
};

// How far a walk over a table came when the user broke it off: the records it handled, and of
// how many (those and the ones it had still to visit); `of` is unknown when a read of them
// failed.
struct WalkStop {
    long handled = 0;
    std::optional<long> of;
    // "7037 van de 60003", or "7037" when `of` is unknown.
    std::string count() const;
};
// The walk over `area` stopped on its current record, which it had not handled, after
// `handled` records: the records from the current one to the end of the table (in its order,
// filter and view of deleted records) are counted, and the area goes back to where it stood.
WalkStop walkStoppedAt(WorkArea& area, long handled);

}  // namespace zandor
