// Runs on the show's tables and the rollback of what runs left (runs.hpp).
#include "platform/zandor/tablekit/runs.hpp"

#include <algorithm>
#include <numeric>

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/filereplace.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/showsnapshot.hpp"

namespace zandor {

namespace {

std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The show table stored in the file `name`; nullptr for another file.
const SchemaTable* tableNamed(const std::string& name) {
    for (const SchemaTable& table : showTables())
        if (schemaFileName(table.number) == name) return &table;
    return nullptr;
}

// A rollback builds the indexes of the show's tables it put back anew: the App's tables are
// told them before every rollback and run on the show's tables.
void knowShowIndexes(App& app) {
    app.db.setIndexCatalogue([&app](const std::string& path) {
        const std::string name = fileNameOf(path);
        const SchemaTable* table = tableNamed(name);
        if (table == nullptr) return std::vector<IndexDef>{};
        return schemaIndexDefs(app, table->number, path.substr(0, path.size() - name.size()));
    });
}

}  // namespace

Status rollBackLeftRuns(App& app, const std::string& table) {
    const std::string& folder = app.folders.cMapDataShow;
    if (folder.empty()) return {};  // no show chosen yet
    // One look at the folder first: nearly always nothing was left, and the steps below,
    // which each read the folder, have nothing to do. A folder that cannot be read goes
    // through them, which say why.
    if (auto listed = app.db.io().list(folder);
        listed && std::none_of(listed.value().begin(), listed.value().end(), [](const std::string& name) {
            return isReplacementFile(name) || isRunJournal(name) || isSnapshotFile(name);
        }))
        return {};
    knowShowIndexes(app);
    // Files replaced as one (a restore) that a workstation left half done come first: the
    // journals of runs name records of the tables as they are after it.
    bool replaced = false;
    if (Status s = finishLeftReplacement(app, &replaced); !s)
        return Status(s.code(), "Het vervangen van bestanden van de show (terugzetten van een backup) kon nog niet "
                                "worden afgemaakt." + Session::cLineFeed + s.message());
    if (replaced)
        reportFault(app, "Het vervangen van bestanden van de show (terugzetten van een backup) was niet afgemaakt en is "
                         "nu afgemaakt.");
    const RunRollbacks left = rollBackRuns(app.db, folder);
    const auto caption = [](const std::string& path) {
        const SchemaTable* shown = tableNamed(fileNameOf(path));
        return shown ? shown->caption : fileNameOf(path);
    };
    // Mostly another workstation's run that this one finds (a save killed there): not a fault of
    // this user's work. He is told only what it had written and is now undone; the error log
    // keeps every run.
    for (const UndoneRun& run : left.undone) {
        const std::string text = undoneText(run, caption);
        logError(app, text);
        if (run.wroteAny()) MEDEDELING(app, text, "Attentie");
    }
    if (left.failure.ok()) {
        // A change of whole files that a killed program left: the show as it was before it.
        bool restored = false;
        std::string run;
        if (Status s = restoreLeftSnapshot(app, &restored, &run); !s)
            return Status(s.code(), "Een afgebroken bewerking op de hele show kon nog niet worden teruggedraaid." +
                                        Session::cLineFeed + s.message());
        if (restored && run.empty())
            reportFault(app, "Een bewerking op de hele show was afgebroken; de show is teruggezet zoals ze was voor die "
                             "bewerking.");
        else if (restored)
            reportFault(app, "De bewerking \"" + run + "\" is niet afgemaakt en is teruggedraaid." + Session::cLineFeed +
                                 "De show is teruggezet zoals ze was voor die bewerking.");
        return {};
    }
    const bool named = table.empty() || std::any_of(left.pendingTables.begin(), left.pendingTables.end(),
                                                    [&](const std::string& p) { return fileNameOf(p) == fileNameOf(table); });
    if (!named) return {};
    return Status(left.failure.code(), "De afgebroken bewerking \"" + left.failedRun +
                                           "\" kon nog niet worden teruggedraaid." + Session::cLineFeed +
                                           left.failure.message());
}

namespace {
// What the journal adds to each record it keeps, and to the run as a whole.
constexpr std::uint64_t kJournalEntry = 32;
constexpr std::uint64_t kJournalOwn = 64u << 10;

std::uint64_t recordBytes(const WorkArea& area) {
    std::uint64_t bytes = 1;  // the deletion mark
    for (const FieldDef& f : area.structure()) bytes += static_cast<std::uint64_t>(f.length);
    return bytes;
}
}  // namespace

std::string ShowRun::fullDiskText(const std::string& what, const std::string& end) const {
    const std::string& lf = Session::cLineFeed;
    const std::uint64_t needed = journalBytes_ + kJournalOwn;
    const auto free = DISKFREE(app_.folders.cMapDataShow);
    return std::string(kFullShowDisk) + ": " + what + lf + "Maak ruimte vrij op die schijf (nodig is ten minste " +
           megabytes(needed) + (free ? ", vrij is " + megabytes(*free) : std::string()) + ") en probeer het opnieuw." +
           lf + end;
}

ShowRun::ShowRun(App& app, std::string_view title, Kind kind) : app_(app), title_(title) {
    const std::string& lf = Session::cLineFeed;
    knowShowIndexes(app);
    if (Status left = rollBackLeftRuns(app); !left.ok()) {
        // A table held by another workstation is "in use": "locked" is the code of a refused
        // lock of the run itself, which its callers have told already.
        const TableErrc code = left.code() == TableErrc::locked ? TableErrc::inUse : left.code();
        began_ = Status(code, left.message() + lf + "Er is niets gewijzigd.");
        return;
    }
    const bool synced = kind == Kind::run || app.user.m_VeiligAan == "J";
    run_.emplace(app.db, app.folders.cMapDataShow, std::string(title) + " (gebruiker " + app.session.cUserNummer + ")",
                 synced ? TableRun::Durability::powerCut : TableRun::Durability::killedProgram);
    if (const Status& s = run_->began(); !s.ok()) {
        began_ = s.code() == TableErrc::diskFull
                     ? Status(s.code(), fullDiskText("\"" + title_ + "\" kan niet beginnen.", "Er is niets gewijzigd."))
                     : Status(s.code(), "De bewerking \"" + title_ + "\" kan niet beginnen." + lf + s.message() + lf +
                                            "Er is niets gewijzigd.");
        run_.reset();
    }
}

Status ShowRun::preserve(WorkArea& area, const std::vector<std::uint32_t>& recnos) {
    if (!run_) return began_;
    journalBytes_ += recnos.size() * (recordBytes(area) + kJournalEntry);
    return run_->preserve(area, recnos);
}

Status ShowRun::preserveAll(WorkArea& area) {
    std::vector<std::uint32_t> all(area.lastRec());
    std::iota(all.begin(), all.end(), 1u);
    return preserve(area, all);
}

Status ShowRun::finish(const Status& outcome) {
    if (!run_) return outcome;
    const Status finished = run_->finish(outcome);
    if (finished.ok() || finished.code() != TableErrc::diskFull) return finished;
    return Status(finished.code(),
                  fullDiskText("\"" + title_ + "\" is niet opgeslagen.",
                               run_->undone() ? "Er is niets gewijzigd: wat de bewerking al had gedaan, is teruggedraaid."
                                              : "Wat de bewerking al had gedaan, wordt teruggedraaid zodra de tabellen "
                                                "weer worden geopend."));
}

}  // namespace zandor
