// Runs on the show's tables and the rollback of what runs left (runs.hpp).
#include "platform/zandor/tablekit/runs.hpp"

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "platform/tables/heldfile.hpp"
#include "platform/tables/indexsorter.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/filereplace.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/showsnapshot.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"

namespace zandor {

namespace {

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
    if (auto listed = app.db.io().list(folder); listed) {
        // The sort file of an index build that a killed program left (as large as the keys of
        // its table) goes; one that a running build on another workstation holds stays.
        for (const std::string& name : listed.value())
            if (name.ends_with(kSortFileEnd)) removeUnlessHeld(app.db.io(), folder + name);
        if (std::none_of(listed.value().begin(), listed.value().end(), [](const std::string& name) {
                return isReplacementFile(name) || isRunJournal(name) || isSnapshotFile(name);
            }))
            return {};
    }
    knowShowIndexes(app);
    // Files replaced as one (a restore) that a workstation left half done come first: the
    // journals of runs name records of the tables as they are after it. With a snapshot left
    // beside it, the replacement was the putting back of that snapshot (a change of the whole
    // show that failed): what was broken off is that change, which the snapshot tells below,
    // not a restore.
    const bool puttingBack = snapshotLeft(app);
    bool replaced = false;
    if (Status s = finishLeftReplacement(app, &replaced); !s)
        return s.within(puttingBack ? "Een afgebroken bewerking op de hele show kon nog niet worden teruggedraaid."
                                    : "Het vervangen van bestanden van de show (terugzetten van een backup) kon nog "
                                      "niet worden afgemaakt.");
    if (replaced && !puttingBack)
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
        if (run.wroteAny()) MEDEDELING(app, Comes::sometimes, text, "Attentie");  // what another run left
    }
    if (left.failure.ok()) {
        // A change of whole files that a killed program left: the show as it was before it.
        bool restored = false;
        std::string run;
        if (Status s = restoreLeftSnapshot(app, &restored, &run); !s)
            return s.within("Een afgebroken bewerking op de hele show kon nog niet worden teruggedraaid.");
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
    return left.failure.within("De afgebroken bewerking \"" + left.failedRun + "\" kon nog niet worden teruggedraaid.");
}

namespace {
// What the journal adds to each record it keeps or appends (its image or number, the entry's
// head and checksum), and to the run as a whole.
constexpr std::uint64_t kJournalEntry = 32;
constexpr std::uint64_t kJournalOwn = 64u << 10;
// An index page, and what an entry takes in one besides its key (child page, record number,
// its place in the page's list).
constexpr std::uint64_t kIndexPage = 1024;
constexpr std::uint64_t kIndexEntry = 10;
// A block of the file system: every file written may take up to one more than its bytes.
constexpr std::uint64_t kBlock = 4096;

std::uint64_t recordBytes(const WorkArea& area) {
    std::uint64_t bytes = 1;  // the deletion mark
    for (const FieldDef& f : area.structure()) bytes += static_cast<std::uint64_t>(f.length);
    return bytes;
}

// The index files of the show table in `area`.
std::vector<IndexDef> indexesOf(const WorkArea& area) {
    const std::string& path = area.fileName();
    const std::string folder = path.substr(0, path.size() - fileNameOf(path).size());
    const SchemaTable* table = tableNamed(fileNameOf(path));
    if (table == nullptr) return {};
    std::vector<IndexDef> defs;
    for (std::size_t k = 0; k < table->indexes.size(); ++k) {
        IndexDef def;
        def.fileName = folder + schemaFileName(table->number, static_cast<int>(k) + 1);
        def.keyLength = table->indexes[k].keyLength;
        defs.push_back(std::move(def));
    }
    return defs;
}
}  // namespace

RunRoom& RunRoom::images(const WorkArea& area, std::uint64_t records) {
    bytes_ += records * (recordBytes(area) + kJournalEntry);
    return *this;
}

RunRoom& RunRoom::appends(const WorkArea& area, std::uint64_t records, bool indexed) {
    bytes_ += records * (recordBytes(area) + kJournalEntry);
    ++files_;
    if (!indexed) return *this;
    for (const IndexDef& index : indexesOf(area)) {
        // Pages split by inserts are half full.
        bytes_ += records * 2 * (static_cast<std::uint64_t>(index.keyLength) + kIndexEntry) + 2 * kIndexPage;
        ++files_;
    }
    return *this;
}

RunRoom& RunRoom::rebuiltOrders(const WorkArea& area, std::uint64_t records) {
    std::uint64_t sortFile = 0;
    for (const IndexDef& index : indexesOf(area)) {
        const auto key = static_cast<std::uint64_t>(index.keyLength);
        // Built full, page after page, over the file as it is; the levels above take a tenth.
        const std::uint64_t built = records * (key + kIndexEntry) * 11 / 10 + 2 * kIndexPage;
        std::error_code ec;
        const std::uintmax_t now = std::filesystem::file_size(index.fileName, ec);
        if (!ec && now < built) bytes_ += built - now;
        if (ec) bytes_ += built;
        // The sorted entries (key and record number) wait in the sort file beside it, which
        // goes once the index is built.
        sortFile = std::max(sortFile, records * (key + 4));
        ++files_;
    }
    bytes_ += sortFile;
    ++files_;
    return *this;
}

std::uint64_t RunRoom::bytes() const { return bytes_ + (files_ + 1) * kBlock + kJournalOwn; }

void ShowRun::expect(const RunRoom& room) {
    expected_ = std::max(expected_, room.bytes());
    // A run that could not begin on a full disk asks for all of it.
    if (noJournalRoom_) began_ = began_.needing(needed());
}

std::uint64_t ShowRun::needed() const { return std::max(expected_, journalBytes_ + kJournalOwn); }

ShowRun::ShowRun(App& app, std::string_view title, Kind kind) : app_(app), title_(title) {
    knowShowIndexes(app);
    if (Status left = rollBackLeftRuns(app); !left.ok()) {
        // A table held by another workstation is "in use": "locked" is the code of a refused
        // lock of the run itself, which its callers have told already.
        if (left.code() == TableErrc::locked) left = tableFault(TableErrc::inUse, left.parts(), left.message().logText());
        began_ = left.withOutcome("Er is niets gewijzigd.");
        return;
    }
    const bool synced = kind == Kind::run || app.user.m_VeiligAan == "J";
    // A form's save writes its counts last (J10 of journal.hpp), so that a save killed at any
    // write is undone whole or kept whole.
    run_.emplace(app.db, app.folders.cMapDataShow, std::string(title) + " (gebruiker " + app.session.cUserNummer + ")",
                 synced ? TableRun::Durability::powerCut : TableRun::Durability::killedProgram,
                 kind == Kind::formSave ? TableRun::Counts::last : TableRun::Counts::withRecords);
    if (const Status& s = run_->began(); !s.ok()) {
        noJournalRoom_ = s.code() == TableErrc::diskFull;
        began_ = s.within("De bewerking \"" + title_ + "\" kan niet beginnen.").withOutcome("Er is niets gewijzigd.");
        if (noJournalRoom_) began_ = began_.needing(needed());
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
    if (finished.code() == TableErrc::stampNotWritten) {
        // Committed: the journal is gone and every record stored.
        tellStampNotWritten(app_, "\"" + title_ + "\" is opgeslagen.", finished);
        return {};
    }
    if (finished.ok() || finished.code() != TableErrc::diskFull) return finished;
    // The room free is read when the user is told, after what the run did is undone.
    return finished.needing(needed()).withOutcome(
        run_->undone() ? "Er is niets gewijzigd: wat de bewerking al had gedaan, is teruggedraaid."
                       : "Wat de bewerking al had gedaan, wordt teruggedraaid zodra de tabellen weer worden geopend.");
}

Status ShowRun::undo() {
    if (!run_) return {};
    const Status put = run_->finish(Status(TableErrc::noRecord, "\"" + title_ + "\" afgebroken door de gebruiker"));
    return run_->undone() ? Status() : put;
}

std::string WalkStop::count() const {
    return of ? std::to_string(handled) + " van de " + std::to_string(*of) : std::to_string(handled);
}

WalkStop walkStoppedAt(WorkArea& area, long handled) {
    WalkStop stop{handled, std::nullopt};
    if (area.eof()) {
        stop.of = handled;
        return stop;
    }
    const std::uint32_t stood = area.recNo();
    long ahead = 0;
    Status st;
    for (; st.ok() && !area.eof(); st = area.skip(1)) ++ahead;
    if (st.ok()) stop.of = handled + ahead;
    area.goToOrEnd(stood);
    return stop;
}

}  // namespace zandor
