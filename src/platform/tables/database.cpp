// The work areas of one workstation.
#include "platform/tables/dbffile.hpp"
#include "platform/text/xbase.hpp"

#include <algorithm>

namespace zandor {

namespace {

// "inz" from "/show/inz.dat".
std::string defaultAlias(const std::string& path) {
    // A path without a slash is taken whole. The name is cut at its first dot, so
    // "/show/inz.oud.dat" also gives INZ.
    std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    return Upper(name);
}

}  // namespace

// io_ points at what ownIo_ holds, so ownIo_ must be declared before io_ in the class. The areas
// run from 0 to kAreas: area 0 is an extra one that openArea() refuses to open and area() returns
// for a number out of range.
Database::Database() : ownIo_(std::make_unique<PosixIo>()), io_(ownIo_.get()) {
    for (int n = 0; n <= kAreas; ++n) areas_.push_back(std::make_unique<WorkArea>(*this, n));
}

// The FileIo stays the caller's and must outlive this object, whose destructor still closes
// tables.
Database::Database(FileIo& io) : io_(&io) {
    for (int n = 0; n <= kAreas; ++n) areas_.push_back(std::make_unique<WorkArea>(*this, n));
}

// Outside a long read each call raises outerCalls_. During one, calls share a single count for as
// long as the span is younger than kLongReadSpan and nothing in the process has written through
// DbfFile::writeAt(); the first call after either ends opens a new span and raises the count.
void Database::beginOuterCall() {
    if (longReads_ > 0) {
        const auto now = io_->now();
        const std::uint64_t writes = DbfFile::writesInProcess();
        if (spanOpen_ && now - spanStart_ < kLongReadSpan && writes == writesAtSpanStart_) return;
        spanOpen_ = true;
        spanStart_ = now;
        writesAtSpanStart_ = writes;
    }
    ++outerCalls_;
}

Database::~Database() {
    // Relations point across areas: close them all before any area goes.
    // A failed flush was recorded in its area's last error; a destructor has no one to tell.
    closeAllQuietly();
}

Status Database::create(const std::string& path, const std::vector<FieldDef>& fields) {
    return DbfFile::create(*io_, path, fields, clock_);
}

// Keeps one entry per area and opening: a later report for the same pair replaces the earlier one
// in its place, while a new opening of that area gets an entry of its own.
void Database::noteDamage(DamageMet met) {
    for (DamageMet& kept : damageMet_) {
        if (kept.area == met.area && kept.opening == met.opening) {
            kept = std::move(met);
            return;
        }
    }
    damageMet_.push_back(std::move(met));
}

// Matches the path as exact text and drops the entries of every area and opening that had it.
void Database::forgetDamageOf(const std::string& path) {
    std::erase_if(damageMet_, [&](const DamageMet& met) { return met.status.table() == path; });
}

void Database::notice(const std::string& text) {
    if (noticeHandler_) {
        noticeHandler_(text);
    } else {
        notices_.push_back(text);
    }
}

// Findings for one table are merged into one pending notice, their index lists joined without a
// check for duplicates. Inside an engine call (callDepth_ above 0) they stay pending; at depth 0
// they are told at once.
void Database::notice(const TableNotice& found) {
    for (TableNotice& pending : pendingNotices_) {
        if (pending.table != found.table) continue;
        pending.indexes.insert(pending.indexes.end(), found.indexes.begin(), found.indexes.end());
        if (callDepth_ == 0) deliverNotices();
        return;
    }
    pendingNotices_.push_back(found);
    if (callDepth_ == 0) deliverNotices();
}

void Database::deliverNotices() {
    // Taken first: telling them may make engine calls that find more.
    const std::vector<TableNotice> found = std::exchange(pendingNotices_, {});
    for (const TableNotice& table : found) {
        // The handler gets a table whole, with its indexes; without one each index becomes a text
        // of its own, which goes to noticeHandler_ or waits in notices_.
        if (indexNoticeHandler_) {
            indexNoticeHandler_(table);
            continue;
        }
        for (const IndexNotice& index : table.indexes) notice(noticeText(table, index));
    }
}

Status Database::use(int n, const std::string& path, std::string alias, const OpenOptions& options) {
    return openArea(n, path, std::move(alias), options, true);
}

Status Database::open(int n, const std::string& path, std::string alias, const OpenOptions& options) {
    return openArea(n, path, std::move(alias), options, false);
}

Status Database::openArea(int n, const std::string& path, std::string alias, const OpenOptions& options,
                          bool selectIt) {
    // Area 0 is refused too, so it stays unused and can stand for "no such area".
    if (n < 1 || n > kAreas) return tableError(TableErrc::notOpen, path, "werkgebied " + std::to_string(n));
    alias = alias.empty() ? defaultAlias(path) : Upper(alias);
    // Area n itself is skipped, so a table may be opened again in its own area under the same
    // alias. A clash returns before the selection changes and before area n is touched.
    for (int other = 1; other <= kAreas; ++other) {
        if (other != n && areas_[static_cast<std::size_t>(other)]->used() &&
            areas_[static_cast<std::size_t>(other)]->alias() == alias)
            return tableError(TableErrc::aliasInUse, path, "alias " + alias);
    }
    // use() selects the area also when the table then fails to open, as USE does.
    if (selectIt) selected_ = n;
    return areas_[static_cast<std::size_t>(n)]->open(path, std::move(alias), options);
}

// Gives the lowest unused area, or 0 when all are in use; open() and use() refuse that 0 with an
// error.
int Database::freeArea() const {
    for (int n = 1; n <= kAreas; ++n)
        if (!areas_[static_cast<std::size_t>(n)]->used()) return n;
    return 0;
}

// Never fails: a number outside 1 to kAreas gives area 0, so a caller that must tell the
// difference checks the number first.
WorkArea& Database::area(int n) {
    return *areas_[static_cast<std::size_t>(n >= 1 && n <= kAreas ? n : 0)];
}

const WorkArea& Database::area(int n) const {
    return *areas_[static_cast<std::size_t>(n >= 1 && n <= kAreas ? n : 0)];
}

namespace {
template <class Areas>
int findAlias(const Areas& areas, std::string_view alias) {
    // Aliases are stored in upper case by openArea(), so raising the wanted one makes the search
    // ignore case. The result 0 means not found, which area() turns into area 0.
    const std::string wanted = Upper(alias);
    for (int n = 1; n <= Database::kAreas; ++n) {
        const auto& area = areas[static_cast<std::size_t>(n)];
        if (area->used() && area->alias() == wanted) return n;
    }
    return 0;
}
}  // namespace

WorkArea& Database::area(std::string_view alias) { return area(findAlias(areas_, alias)); }
const WorkArea& Database::area(std::string_view alias) const { return area(findAlias(areas_, alias)); }
bool Database::hasAlias(std::string_view alias) const { return findAlias(areas_, alias) != 0; }

// An area without an open table may be selected by number; by alias only a used one can be found.
Status Database::select(int n) {
    if (n < 1 || n > kAreas) return tableError(TableErrc::notOpen, {}, "werkgebied " + std::to_string(n));
    selected_ = n;
    return {};
}

Status Database::select(std::string_view alias) {
    const int n = findAlias(areas_, alias);
    if (n == 0) return tableError(TableErrc::notOpen, {}, "alias " + std::string(alias));
    selected_ = n;
    return {};
}

Status Database::closeArea(int n) {
    if (n < 1 || n > kAreas) return {};
    WorkArea& closing = *areas_[static_cast<std::size_t>(n)];
    // This goes before the close and also when the close then fails, so no relation is left
    // pointing at an area without a table. Area 0 is searched as well.
    for (auto& other : areas_) {  // relations into the closed area go with it
        auto& relations = other->relations_;
        std::erase_if(relations, [&](const WorkArea::Relation& r) { return r.child == &closing; });
    }
    return closing.close();
}

Status Database::closeAll() {
    // Without relations each area closes on its own and only the open ones need closing: a
    // workstation uses a few of its 99 areas and closes them all often.
    const bool related = std::any_of(areas_.begin(), areas_.end(), [](const auto& a) { return !a->relations_.empty(); });
    Status outcome;
    for (int n = 1; n <= kAreas; ++n) {
        WorkArea& area = *areas_[static_cast<std::size_t>(n)];
        // With relations about, unused areas go through closeArea() too, so that relations into
        // them are removed as well.
        if (!related && !area.used()) continue;
        // A failure does not stop the loop: the other areas are still closed, and the first
        // failure is the one returned.
        if (Status s = related ? closeArea(n) : area.close(); outcome.ok() && !s.ok()) outcome = s;
    }
    selected_ = 1;
    return outcome;
}

void Database::closeQuietly(int n) {
    if (Status s = closeArea(n); !s.ok()) return;  // the area is closed all the same
}

void Database::closeAllQuietly() {
    if (Status s = closeAll(); !s.ok()) return;  // every area is closed all the same
}

// Goes on past a failing area, so one bad table does not keep the others from being committed; the
// first failure is returned.
Status Database::commitAll(bool sync) {
    Status outcome;
    for (auto& area : areas_) {
        if (!area->used()) continue;
        if (Status s = area->commit(sync); outcome.ok() && !s.ok()) outcome = s;
    }
    return outcome;
}

// Unlike commitAll() this asks unused areas as well, and it too goes on after a failure and
// returns the first.
Status Database::unlockAll() {
    Status outcome;
    for (auto& area : areas_) {
        if (Status s = area->unlock(); outcome.ok() && !s.ok()) outcome = s;
    }
    return outcome;
}

std::string Database::locksHeld() const {
    std::string held;
    for (const auto& area : areas_) {
        const std::string ofArea = area->locksHeld();
        if (!ofArea.empty()) held += (held.empty() ? "" : ", ") + ofArea;
    }
    return held;
}

}  // namespace zandor
