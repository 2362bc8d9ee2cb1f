// The counts of workcount.hpp. Every benchmark program is linked with this file: its operator
// new counts each allocation before it takes the memory from malloc, as the standard one does.
#include "workcount.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/zandor/app/files.hpp"

namespace {

// Both tallies are process-wide running totals: allocate() and countDiskBytes() add to them,
// workSoFar() reads them, and nothing sets them back. The work of a case is therefore the
// difference between two readings. Relaxed order is enough, because neither tally announces other
// data to another thread.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> diskBytes{0};

// Tries malloc until it gives memory or there is no handler left to call. A size of 0 asks for 1
// byte, since malloc(0) may return null, which would look like a failure here.
void* allocate(std::size_t size) {
    // Stands before the loop, so a request counts once however often malloc is retried.
    allocations.fetch_add(1, std::memory_order_relaxed);
    for (;;) {
        if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        // The handler may free memory, install another handler or throw; if it returns, malloc is
        // tried again.
        handler();
    }
}

// The program's temporary tables (TEMPFILE) count together: their names differ every run.
const bool temporaryTablesAlike = [] {
    // The constant exists to run this call during static initialisation.
    zandor::countTemporaryTablesAs(zandor::kTempFilePrefix);
    return true;
}();

}  // namespace

namespace zandor::bench {

Work workSoFar() {
    Work work;
    work.allocations = allocations.load(std::memory_order_relaxed);
    work.diskBytes = diskBytes.load(std::memory_order_relaxed);
    // Places from kept on stay zero; kept must not exceed the size of Work::tables.
    const std::size_t kept = recordCountsKept();
    for (std::size_t t = 0; t < kept; ++t) {
        const RecordCount& count = recordCountAt(t);
        work.tables[t] = {count.read.load(std::memory_order_relaxed), count.written.load(std::memory_order_relaxed)};
    }
    return work;
}

// The counts are unsigned, so `since` must be the earlier reading: 3 - 5 would wrap to a huge
// number.
Work Work::operator-(const Work& since) const {
    Work work;
    work.allocations = allocations - since.allocations;
    work.diskBytes = diskBytes - since.diskBytes;
    for (std::size_t t = 0; t < tables.size(); ++t)
        work.tables[t] = {tables[t].read - since.tables[t].read, tables[t].written - since.tables[t].written};
    return work;
}

Work& Work::operator+=(const Work& more) {
    allocations += more.allocations;
    diskBytes += more.diskBytes;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        tables[t].read += more.tables[t].read;
        tables[t].written += more.tables[t].written;
    }
    return *this;
}

// Works count by count, so the result can be a mix: 10 allocations with 500 bytes and 8 with 700
// give 10 with 700.
void Work::keepMost(const Work& other) {
    allocations = std::max(allocations, other.allocations);
    diskBytes = std::max(diskBytes, other.diskBytes);
    for (std::size_t t = 0; t < tables.size(); ++t) {
        tables[t].read = std::max(tables[t].read, other.tables[t].read);
        tables[t].written = std::max(tables[t].written, other.tables[t].written);
    }
}

std::string tableName(std::size_t at) { return at < recordCountsKept() ? recordCountName(at) : std::string(); }

void countDiskBytes(std::uint64_t bytes) { diskBytes.fetch_add(bytes, std::memory_order_relaxed); }

}  // namespace zandor::bench

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// Also catches what a handler throws; leaving a noexcept function by exception would end the
// program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every form of new above takes its memory from malloc, so every delete hands it to free, which
// accepts null.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
