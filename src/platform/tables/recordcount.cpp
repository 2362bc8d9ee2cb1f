/*
 * Reduces a file path to an upper-case table name and finds or claims that name's slot in arrays
 * shared by the whole process. Slots are claimed under a mutex and never freed or moved, so a
 * returned reference stays valid. Listing takes no lock: read the number of slots first, then only
 * slots below it.
 */
#include "platform/tables/recordcount.hpp"

#include <algorithm>
#include <array>
#include <mutex>

namespace zandor {

namespace {

struct CountedTables {
    std::mutex guard;
    std::array<std::string, kCountedTables> names;
    std::array<RecordCount, kCountedTables> counts;
    std::atomic<std::size_t> kept{0};
    std::string temporary;  // the prefix of temporary tables, upper case
};

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

CountedTables& countedTables() {
    static CountedTables* tables = new CountedTables;  // never destroyed: tables close after main
    return *tables;
}

}  // namespace

RecordCount& recordCountOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A name of nothing but dots gives npos, which min cuts to the name's length, leaving it
    // empty.
    name.remove_prefix(std::min(name.find_first_not_of('.'), name.size()));
    name = name.substr(0, name.find('.'));
    std::string upper = upperAscii(name);
    CountedTables& tables = countedTables();
    const std::lock_guard<std::mutex> hold(tables.guard);
    // With prefix "zt", "ztA8zq3k.dbf" has become "ZTA8ZQ3K": 8 characters, 2 + 6, so it counts
    // under "ZT*".
    if (!tables.temporary.empty() && upper.size() == tables.temporary.size() + 6 &&
        upper.compare(0, tables.temporary.size(), tables.temporary) == 0)
        upper = tables.temporary + "*";
    const std::size_t kept = tables.kept.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < kept; ++i)
        if (tables.names[i] == upper) return tables.counts[i];
    if (kept == kCountedTables) return tables.counts[kCountedTables - 1];
    tables.names[kept] = upper;
    // Stored after the name, with release, so that a reader who acquires the new number also sees
    // the name.
    tables.kept.store(kept + 1, std::memory_order_release);
    return tables.counts[kept];
}

void countTemporaryTablesAs(std::string_view prefix) {
    CountedTables& tables = countedTables();
    const std::lock_guard<std::mutex> hold(tables.guard);
    // Applies to later lookups only; names already kept stay as they are.
    tables.temporary = upperAscii(prefix);
}

std::size_t recordCountsKept() { return countedTables().kept.load(std::memory_order_acquire); }
const std::string& recordCountName(std::size_t at) { return countedTables().names[at]; }
const RecordCount& recordCountAt(std::size_t at) { return countedTables().counts[at]; }

}  // namespace zandor
