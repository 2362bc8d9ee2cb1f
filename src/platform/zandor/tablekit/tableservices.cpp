// Opening, locks, appends, commits and whole-table maintenance (tableservices.hpp).
#include "platform/zandor/tablekit/tableservices.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/app/workfiles.hpp"

namespace zandor {

namespace {

using namespace std::chrono_literals;

std::string withSeparatorUnlessEmpty(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The failure of table n at `path`, naming it as the user knows it.
Status failedFor(int n, const std::string& path, const Status& cause) {
    const SchemaTable* table = showTable(n);
    return cause.ofTable(path, table ? table->caption : std::string());
}

// What rule 2 needs to give a closed table back to its work area as it was.
struct OpenState {
    int area = 0;
    std::string path;
    std::string alias;
    bool exclusive = false;
    int orderCount = 0;
    OrderName order;
    std::uint32_t recno = 0;
    Filter filter;
};

// Closes area n when it holds `path`; returns how to open it again. `closed` tells whether
// what was still pending in the area reached the file.
std::optional<OpenState> closeOwnOpen(App& app, int n, const std::string& path, Status& closed) {
    WorkArea& area = app.db.area(n);
    if (!area.used() || area.fileName() != path) return std::nullopt;
    OpenState state{n, path, area.alias(), area.exclusive(), area.orderCount(), area.orderName(),
                    area.recNo(), area.filter()};
    closed = area.close();
    return state;
}

Status reopen(App& app, int n, const OpenState& state) {
    Status s = app.db.open(state.area, state.path, state.alias, {.exclusive = state.exclusive});
    if (!s.ok()) return s;
    WorkArea& area = app.db.area(state.area);
    auto defs = schemaIndexDefs(app, n, folderOf(state.path));
    if (defs.size() > static_cast<std::size_t>(state.orderCount))
        defs.resize(static_cast<std::size_t>(state.orderCount));  // the files it had before
    if (!defs.empty()) {
        s = area.setOrderList(defs);
        if (!s.ok()) return s;
    }
    if (!state.filter.text.empty() || state.filter.predicate) area.setFilter(state.filter);
    s = area.setOrder(state.order);
    if (!s.ok()) return s;
    return area.goTo(state.recno);
}

// Opens `path`, table n or its work copy, exclusively in a free work area, under the table's
// name (the engine's notices name it so); the selected area stays selected.
Result<int> openExclusiveSomewhere(App& app, int n, const std::string& path) {
    const int free = app.db.freeArea();
    if (free == 0) return tableError(TableErrc::notOpen, path, "geen vrij werkgebied");
    const SchemaTable* table = showTable(n);
    Status s = app.db.open(free, path, "ZNDMAINT" + std::to_string(free),
                           {.exclusive = true, .caption = table ? table->caption : std::string()});
    if (!s.ok()) return s;
    return free;
}

// The whole records the file of `table` (taken exclusively) holds past its header's count, as
// another program left them; none where what lies there holds no record (blanks, an end mark)
// or the records of a run of this program broken off, which its journal takes away at the
// next opening.
Result<std::size_t> wholeRecordsPastCount(WorkArea& table) {
    if (const Status nothing = table.nothingPastCount(); nothing.code() != TableErrc::countBehind) {
        if (!nothing.ok() && nothing.code() != TableErrc::runBrokenOff) return nothing;
        return std::size_t{0};
    }
    auto past = table.pastCount();
    if (!past.ok()) return past.status();
    return past.value().records.size();
}

// Rebuilds the index files of table n in `folder` from the table taken exclusively; the whole
// records its file holds past the count are added to `pastCount` when it is given.
Status rebuildIndexFiles(App& app, int n, const std::string& folder, std::vector<RecordsPastCount>* pastCount = nullptr) {
    const auto defs = schemaIndexDefs(app, n, folder);
    if (defs.empty()) return {};
    auto area = openExclusiveSomewhere(app, n, folder + schemaFileName(n));
    if (!area.ok()) return area.status();
    WorkArea& table = app.db.area(area.value());
    // Records past the header's count that an index file knows of (another program's write
    // cut short) would drop out of every list with indexes built from the records counted:
    // the files as they are tell it (countBehind), and then none is rebuilt.
    // Any other trouble of those files is what the rebuild mends.
    Status s;
    if (auto inFile = table.recordsInFile(); inFile.ok() && inFile.value() > table.lastRec()) {
        if (Status known = table.setOrderList(defs); known.code() == TableErrc::countBehind) s = known;
        if (Status cleared = table.clearOrders(); s.ok()) s = cleared;
    }
    // An index file left behind is not trusted: setOrderList rebuilds what does not match.
    if (s.ok()) {
        for (const auto& def : defs) app.db.io().removeLeftOver(def.fileName);
        s = table.setOrderList(defs);
    }
    if (s.ok() && pastCount != nullptr) {
        auto past = wholeRecordsPastCount(table);
        if (!past.ok()) s = past.status();
        else if (past.value() > 0) pastCount->push_back({n, past.value()});
    }
    Status closed = app.db.closeArea(area.value());
    return s.ok() ? closed : s;
}

std::string openShowFolder(const App& app) { return folderOf(DBFBESTAND(app, 1)); }

}  // namespace

// ---- opening ------------------------------------------------------------------------------

Status setShowOrders(App& app, WorkArea& area, int n, int count) {
    auto defs = schemaIndexDefs(app, n, openShowFolder(app));
    if (count >= 0 && static_cast<std::size_t>(count) < defs.size()) defs.resize(static_cast<std::size_t>(count));
    if (defs.empty()) return area.clearOrders();
    return area.setOrderList(defs);
}

Status setShowOrders(App& app, int n, const std::vector<OrderName>& orders) {
    const std::string folder = openShowFolder(app);
    std::vector<IndexDef> chosen;
    for (OrderName name : orders) {
        std::optional<IndexDef> def = schemaIndexDef(app, n, name, folder);
        if (!def) {
            const std::string order = name.key.empty() ? std::to_string(name.place) : "op " + std::string(name.key);
            return tableError(TableErrc::noSuchOrder, tableCaption(n), "geen index voor volgorde " + order);
        }
        chosen.push_back(std::move(*def));
    }
    WorkArea& area = app.db.area(n);
    return area.setOrderList(chosen);  // the first of them controls
}

Status openShowTable(App& app, int n, bool exclusive, int waitSeconds, int indexCount, const std::string& alias) {
    const SchemaTable* table = showTable(n);
    if (table == nullptr) return tableError(TableErrc::badStructure, "tabel " + std::to_string(n));
    // A run that another workstation left half done is undone before anything reads the table.
    if (Status left = rollBackLeftRuns(app, DBFBESTAND(app, n)); !left.ok()) return left;
    Status s = app.db.use(n, DBFBESTAND(app, n), alias.empty() ? table->alias : alias,
                          {.exclusive = exclusive, .waitSeconds = waitSeconds, .caption = table->caption});
    if (s.ok()) s = checkShowTableStructure(app.db.area(n), n);
    if (s.ok()) s = setShowOrders(app, app.db.area(n), n, indexCount);
    // Nothing browses or writes what did not open whole; nothing was written to fail at closing.
    if (!s.ok()) app.db.closeQuietly(n);
    return s;
}

CountriesForLanguages::CountriesForLanguages(App& app) : app_(app) {
    if (app_.db.area(kLandArea).used()) return;
    const Status opened = openShowTable(app_, kLandArea, false, 5, 1);
    opened_ = opened.ok();
    if (!opened_) reportShowTableFailure(app_, kLandArea, opened);
}

CountriesForLanguages::~CountriesForLanguages() {
    if (opened_) app_.db.closeQuietly(kLandArea);  // only read: closing it writes nothing
}

int NETFOPEN(App& app, const std::string& file, bool lExclusive) {
    FileIo& io = app.db.io();
    auto opened = io.open(file, true, false);
    if (!opened.ok() && opened.status().code() == TableErrc::notFound) opened = io.open(file, true, true);
    if (!opened.ok()) return -1;
    const FileHandle h = opened.value();
    const LockKind kind = lExclusive ? LockKind::write : LockKind::read;
    if (io.lock(h, 0, 0, kind, false) != LockOutcome::granted) {
        io.close(h);
        return -1;
    }
    return h;
}

void FCLOSE(App& app, int handle) {
    if (handle < 0) return;
    app.db.io().unlock(handle, 0, 0);
    app.db.io().close(handle);
}

bool NETTESTFILE(App& app, const std::string& path) {
    FileIo& io = app.db.io();
    if (!io.exists(path)) return true;
    auto opened = io.open(path, true, false);
    if (!opened.ok()) return false;
    const bool free = io.lock(opened.value(), 0, 0, LockKind::write, false) == LockOutcome::granted;
    if (free) io.unlock(opened.value(), 0, 0);
    io.close(opened.value());
    return free;
}

// ---- locks, appends, commit ---------------------------------------------------------------

bool LOCKRECORD(App& /*app*/, WorkArea& area, int nWait) {
    if (!area.used() || area.eof()) return false;
    return area.lockRecord(area.recNo(), nWait).ok();
}

namespace {

// A file lock refused: held elsewhere, or the table could not be read once locked; told by its
// cause.
void tellFileLockRefused(App& app, const WorkArea& area, const Status& refused) {
    if (refused.code() == TableErrc::locked) MELDINGINGEBRUIK(app, tableCaption(area.number()));
    else reportReadFailure(app, refused);
}

}  // namespace

bool LOCKFILE(App& app, WorkArea& area, int nWait) {
    if (!area.used()) return false;
    const Status locked = area.lockFile(nWait);
    if (locked.ok()) return true;
    tellFileLockRefused(app, area, locked);
    return false;
}

bool LOCKFILES(App& app, std::initializer_list<int> areas, int nWait) {
    std::vector<WorkArea*> taken;  // the locks taken here: let go of again on a refusal
    const auto giveUp = [&taken] {
        for (WorkArea* t : taken) t->release();  // nothing was written under them
        return false;
    };
    for (int n : areas) {
        WorkArea& area = app.db.area(n);
        if (!area.used()) return giveUp();
        if (area.fileLocked()) continue;  // held already, by the caller
        if (const Status locked = area.lockFile(nWait); !locked.ok()) {
            giveUp();
            tellFileLockRefused(app, area, locked);
            return false;
        }
        taken.push_back(&area);
    }
    return true;
}

bool holdForPrint(App& app, WorkArea& area, int nWait) {
    if (app.user.m_LockBestand == Session::ja) return holdForReading(app, area, nWait);
    // Nothing held, but the print reads in the steps it reads in held (App::heldForPrint).
    if (std::find(app.heldForPrint.begin(), app.heldForPrint.end(), &area) == app.heldForPrint.end())
        app.heldForPrint.push_back(&area);
    return true;
}

bool holdForReading(App& app, WorkArea& area, int nWait) {
    if (area.fileLocked()) return true;
    if (!LOCKFILE(app, area, nWait)) return false;
    app.heldForPrint.push_back(&area);
    return true;
}

Status appendRecord(App& app, WorkArea& area, int nWait) {
    if (!area.used()) return tableError(TableErrc::notOpen, {});
    FileIo& io = app.db.io();
    const auto deadline = io.now() + std::chrono::seconds(nWait);
    Status s;
    while (true) {
        s = area.appendBlank();
        if (s.ok()) return s;
        if (s.code() != TableErrc::locked || io.now() >= deadline) break;
        io.sleepFor(250ms);
    }
    area.goToOrEnd(area.lastRec() + 1);  // rule 1: end of file needs no read
    return s;
}

Status rewriteRecords(App& app, WorkArea& area, std::size_t count,
                      const std::function<Status(WorkArea& area, std::size_t i)>& write) {
    const std::uint32_t before = area.lastRec();
    std::uint32_t recno = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ++recno;
        Status st;
        if (recno <= before) {
            st = area.goTo(recno);
            if (st.ok() && area.deleted()) st = area.recall();
        } else {
            st = appendRecord(app, area);
        }
        if (st.ok()) st = write(area, i);
        if (!st.ok()) return st;
    }
    for (std::uint32_t r = recno + 1; r <= before; ++r) {
        Status st = area.goTo(r);
        if (st.ok() && !area.deleted()) st = area.deleteRecord();
        if (!st.ok()) return st;
    }
    return area.commit();
}

bool TOEVOEGENRECORD(App& app, WorkArea& area, int nWait) { return appendRecord(app, area, nWait).ok(); }

Status commitWrites(App& app) { return app.db.commitAll(app.user.m_VeiligAan == "J"); }

bool VEILIG(App& app) { return commitWrites(app).ok(); }

namespace {

void reportPendingNotWritten(App& app, const Status& failure) {
    if (failure.ok()) return;
    // A table that refuses writes after one failed: that failure was told when it happened
    // (and a run put its records back), so the refusal is only logged.
    const Situation lastChange = Situation::doing("De laatste wijziging is niet opgeslagen.");
    if (failure.code() == TableErrc::handleFailed) return logFault(app, failure, lastChange);
    if (failure.code() == TableErrc::stampNotWritten) return tellStampNotWritten(app, "De wijzigingen zijn opgeslagen.", failure);
    tellFault(app, failure, lastChange);
}

}  // namespace

void DBUNLOCKALL(App& app) {
    app.heldForPrint.clear();
    reportPendingNotWritten(app, app.db.unlockAll());
}

void releaseAll(App& app) {
    app.heldForPrint.clear();
    for (int n = 1; n <= Database::kAreas; ++n) app.db.area(n).release();
}

void DBCLOSEALL(App& app) {
    app.heldForPrint.clear();
    reportPendingNotWritten(app, app.db.closeAll());
}

// ---- creating a show's tables -------------------------------------------------------------

namespace {

Status createOne(App& app, int n, bool withIndexes, const std::string& folder) {
    const SchemaTable* table = showTable(n);
    if (table == nullptr) return tableError(TableErrc::badStructure, "tabel " + std::to_string(n));
    const std::string path = folder + schemaFileName(n);
    Status s = app.db.create(path, table->fields);
    if (!s.ok() || !withIndexes) return s;
    s = rebuildIndexFiles(app, n, folder);
    if (!s.ok() || n != kLastShowTable) return s;

    // Table 32: the version record and its companion file.
    auto area = openExclusiveSomewhere(app, n, path);
    if (!area.ok()) return area.status();
    WorkArea& info = app.db.area(area.value());
    s = info.appendBlank();
    if (s.ok()) s = info.putText("SLEUTEL", "versie");
    if (s.ok()) s = info.putText("WAARDE", Session::cShowVersieNr);
    if (s.ok()) s = info.commit(true);
    const Status closed = app.db.closeArea(area.value());
    if (!s.ok()) return s;
    if (!closed.ok()) return closed;

    const std::string companion = folder + schemaFileName(n, 9);
    const std::string text = "versie=" + Session::cShowVersieNr + "\n";
    auto file = app.db.io().open(companion, true, true);
    if (!file.ok()) return file.status();
    s = app.db.io().write(file.value(), 0, text.data(), text.size());
    if (s.ok()) s = app.db.io().sync(file.value());
    app.db.io().close(file.value());
    return s;
}

}  // namespace

Status SHOWCREATEDBF(App& app, int n, bool lIndexes, const std::string& folder) {
    const std::string dir = withSeparatorUnlessEmpty(folder);
    if (n != kAllShowTables) return createOne(app, n, lIndexes, dir);
    for (const auto& table : showTables()) {
        Status s = createOne(app, table.number, true, dir);
        if (!s.ok()) return failedFor(table.number, dir + schemaFileName(table.number), s);
    }
    return {};
}

// ---- re-indexing and reorganising ---------------------------------------------------------

Status herindexeren(App& app, int n, std::vector<RecordsPastCount>* pastCount) {
    if (n == kAllShowTables) {
        Status first;
        for (const auto& table : showTables()) {
            Status s = herindexeren(app, table.number, pastCount);
            if (!s.ok() && first.ok()) first = s;
        }
        return first;
    }
    const SchemaTable* table = showTable(n);
    if (table == nullptr) return tableError(TableErrc::badStructure, "tabel " + std::to_string(n));
    if (table->indexes.empty()) return {};
    const std::string path = DBFBESTAND(app, n);
    Status s;
    const auto own = closeOwnOpen(app, n, path, s);
    if (s.ok()) s = rebuildIndexFiles(app, n, folderOf(path), pastCount);
    if (own) {
        const Status back = reopen(app, n, *own);
        if (s.ok()) s = back;
    }
    return s.ok() ? s : failedFor(n, path, s);
}

namespace {

// Most callers do not look at the result of the maintenance calls, so the user is told here;
// both build the indexes anew, so the advice does not send him back to re-indexing.
bool reportedOutcome(App& app, const char* what, const Status& s) {
    tellFault(app, s, Situation::mending(std::string(what) + " is mislukt.", Remedy::reindexing));
    return s.ok();
}

}  // namespace

bool HERINDEXEREN(App& app, int n) { return reportedOutcome(app, "Herindexeren", herindexeren(app, n)); }

namespace {

// Copies every record of `from` (deleted ones included, with their mark) in its controlling
// order into the empty table `to`.
Status copyInOrder(App& app, WorkArea& from, WorkArea& to) {
    ShowDeleted showDeleted(app.db);
    Status s = from.goTop();
    const int fields = from.fieldCount();
    while (s.ok() && !from.eof()) {
        s = to.appendBlank();
        for (int pos = 1; s.ok() && pos <= fields; ++pos) s = to.put(pos, from.get(pos));
        if (s.ok() && from.deleted()) s = to.deleteRecord();
        if (s.ok()) s = from.skip(1);
    }
    if (s.ok()) s = to.commit(true);
    return s;
}

// Closes the two areas of a reorganise; the first failure wins.
Status closeBoth(App& app, std::optional<int> target, int source, Status s) {
    if (target) {
        const Status closed = app.db.closeArea(*target);
        if (s.ok()) s = closed;
    }
    const Status closed = app.db.closeArea(source);
    return s.ok() ? closed : s;
}

// Rewrites table n at `path` through its work file (invariant 10 of the table engine): the
// old table and the work file stay held exclusively until the new table has its new index
// files, so no workstation opens either in between, and the old index files are gone before
// the work file takes the table's name, so a crash at any step leaves either the old table
// with indexes that fit it, or the new one whose missing indexes are built when it is opened.
// The new table holds the records counted: records another program left past the count
// refuse the rewrite (countBehind) before anything is written.
Status rewriteInOrder(App& app, int n, const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string temporary = reorganiseWorkFile(path);
    const auto defs = schemaIndexDefs(app, n, folder);

    auto source = openExclusiveSomewhere(app, n, path);
    if (!source.ok()) return source.status();
    WorkArea& from = app.db.area(source.value());
    Status s = checkShowTableStructure(from, n);
    if (s.ok()) s = from.nothingPastCount();
    if (s.ok() && !defs.empty()) s = from.setOrderList(defs);
    if (s.ok()) s = app.db.create(temporary, from.structure());
    std::optional<int> target;
    if (s.ok()) {
        auto opened = openExclusiveSomewhere(app, n, temporary);
        if (opened.ok()) target = opened.value(); else s = opened.status();
    }
    if (s.ok()) s = copyInOrder(app, from, app.db.area(*target));
    for (const auto& def : defs)
        if (s.ok()) s = app.db.io().remove(def.fileName);
    bool swapped = false;
    if (s.ok()) {
        s = app.db.io().rename(temporary, path);
        swapped = s.ok();
    }
    if (s.ok() && !defs.empty()) s = app.db.area(*target).setOrderList(defs);
    if (s.ok()) s = app.db.area(*target).commit(true);
    s = closeBoth(app, target, source.value(), s);
    if (!swapped) app.db.io().removeLeftOver(temporary);  // else the next run removes it
    return s;
}

}  // namespace

Status reorganiseren(App& app, int n) {
    const SchemaTable* table = showTable(n);
    if (table == nullptr) return tableError(TableErrc::badStructure, "tabel " + std::to_string(n));
    const std::string path = DBFBESTAND(app, n);
    // A run's journal names records by number, which a rewrite changes: what a run left half
    // done is rolled back first, and a table it names that could not be is not rewritten.
    if (Status left = rollBackLeftRuns(app, path); !left.ok()) return failedFor(n, path, left);
    Status s;
    const auto own = closeOwnOpen(app, n, path, s);
    removeLeftOverWorkFile(app, reorganiseWorkFile(path));
    if (s.ok()) s = rewriteInOrder(app, n, path);
    if (own) {
        const Status back = reopen(app, n, *own);
        if (s.ok()) s = back;
    }
    return s.ok() ? s : failedFor(n, path, s);
}

bool REORGANISEREN(App& app, int n) { return reportedOutcome(app, "Reorganiseren", reorganiseren(app, n)); }

}  // namespace zandor
