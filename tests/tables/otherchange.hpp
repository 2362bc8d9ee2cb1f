#pragma once
// Another xBase program changing records of a shared table as those programs do, written from
// the file layout alone: it locks the record (its byte 1,000,000,000 + n), writes the changed
// record, and only then, still holding the record's lock, changes its keys in each index whose
// key changed: the old key out and the new one in, under that index's update byte. Between the
// record and its keys lies a moment in which the table and its indexes disagree about the
// record, and only the record's lock tells that its keys are on their way.
//
// Its removal of a key is that of a B-tree that merges no pages: a key leaves its leaf, and a
// key of a branch page is replaced by the greatest key below it, which leaves its leaf. A
// removal that would leave a page other than the root empty is refused before anything is
// written (the program then changes another record), so every page it leaves holds keys.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "otherntx.hpp"

namespace zandor::testing {

// Takes a key out of an NTX file as the other program does (see above).
class OtherNtxRemoval {
public:
    enum class Outcome { removed, absent, wouldEmpty, failed };

    explicit OtherNtxRemoval(int fd) : fd_(fd) {}

    // Removes the entry (key cut or padded to the key size) for record `recno`; with `onlyTry`
    // it only tells whether it could.
    Outcome remove(std::string key, unsigned recno, bool onlyTry) {
        std::string head(OtherNtx::kPage, '\0');
        if (!readAt(0, head)) return Outcome::failed;
        keyLength_ = get(head, 14, 2);
        max_ = get(head, 18, 2);
        root_ = get(head, 4, 4);
        key.resize(keyLength_, ' ');
        std::vector<std::pair<unsigned, unsigned>> path;  // page, item
        failed_ = false;
        if (!find(root_, key, recno, path, 0)) return failed_ ? Outcome::failed : Outcome::absent;
        const auto [at, item] = path.back();
        std::string page(OtherNtx::kPage, '\0');
        if (!readAt(at, page)) return Outcome::failed;
        const unsigned count = get(page, 0, 2);
        const unsigned child = get(page, slotAt(page, item), 4);
        if (child == 0) {
            if (count == 1 && at != root_) return Outcome::wouldEmpty;
            if (onlyTry) return Outcome::removed;
            // The slot leaves the offset table's keys and goes to its end, unused.
            const unsigned slot = slotAt(page, item);
            for (unsigned i = item; i < max_; ++i) put(page, 2 + 2 * i, slotAt(page, i + 1), 2);
            put(page, 2 + 2 * max_, slot, 2);
            put(page, 0, count - 1, 2);
            return writeAt(at, page) && raiseCounter() ? Outcome::removed : Outcome::failed;
        }
        // The greatest key below it takes its place: rightmost down to a leaf.
        unsigned leafAt = child;
        std::string leaf(OtherNtx::kPage, '\0');
        for (int depth = 0;; ++depth) {
            if (depth > 32 || !readAt(leafAt, leaf)) return Outcome::failed;
            const unsigned right = get(leaf, slotAt(leaf, get(leaf, 0, 2)), 4);
            if (right == 0) break;
            leafAt = right;
        }
        const unsigned leafCount = get(leaf, 0, 2);
        if (leafCount <= 1) return Outcome::wouldEmpty;
        if (onlyTry) return Outcome::removed;
        const unsigned last = slotAt(leaf, leafCount - 1);
        const unsigned slot = slotAt(page, item);
        put(page, slot + 4, get(leaf, last + 4, 4), 4);
        page.replace(slot + 8, keyLength_, leaf.substr(last + 8, keyLength_));
        put(leaf, 0, leafCount - 1, 2);  // its slot carries the (empty) child after the last key now
        return writeAt(leafAt, leaf) && writeAt(at, page) && raiseCounter() ? Outcome::removed : Outcome::failed;
    }

private:
    static void put(std::string& b, std::size_t at, unsigned v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    static unsigned get(const std::string& b, std::size_t at, int bytes) {
        return XbaseTableLayout::number(reinterpret_cast<const unsigned char*>(b.data() + at), bytes);
    }
    unsigned slotAt(const std::string& page, unsigned i) const { return get(page, 2 + 2 * i, 2); }
    bool readAt(unsigned at, std::string& bytes) const {
        return pread(fd_, bytes.data(), bytes.size(), at) == static_cast<ssize_t>(bytes.size());
    }
    bool writeAt(unsigned at, const std::string& bytes) const {
        return pwrite(fd_, bytes.data(), bytes.size(), at) == static_cast<ssize_t>(bytes.size());
    }
    bool raiseCounter() const {
        std::string counter(2, '\0');
        if (!readAt(2, counter)) return false;
        put(counter, 0, get(counter, 0, 2) + 1, 2);
        return writeAt(2, counter);
    }

    // The path to the entry, each step a page and the item taken (the last one the entry's);
    // equal keys may stand below and beside one another in any order of their records.
    bool find(unsigned at, const std::string& key, unsigned recno, std::vector<std::pair<unsigned, unsigned>>& path,
              int depth) {
        std::string page(OtherNtx::kPage, '\0');
        if (depth > 32 || !readAt(at, page)) {
            failed_ = true;
            return false;
        }
        const unsigned count = get(page, 0, 2);
        for (unsigned i = 0; i <= count; ++i) {
            const unsigned slot = slotAt(page, i);
            const int c = i == count ? 1 : std::memcmp(page.data() + slot + 8, key.data(), keyLength_);
            if (c < 0) continue;
            if (const unsigned child = get(page, slot, 4); child != 0) {
                path.emplace_back(at, i);
                if (find(child, key, recno, path, depth + 1)) return true;
                path.pop_back();
                if (failed_) return false;
            }
            if (c > 0) return false;
            if (get(page, slot + 4, 4) == recno) {
                path.emplace_back(at, i);
                return true;
            }
        }
        return false;
    }

    int fd_;
    unsigned keyLength_ = 0, max_ = 0, root_ = 0;
    bool failed_ = false;
};

// An index of the other program: its file and its key of a record's bytes.
struct OtherProgramIndex {
    std::string path;
    std::function<std::string(const std::string& record, const XbaseTableLayout& layout)> key;
};

// What the other program changes: `changes` records picked at random, each given another
// day in field `dateField` (a day of December 2026), its keys written `pause` microseconds
// after the record.
struct OtherProgramChanges {
    std::string table;
    std::vector<OtherProgramIndex> indexes;
    std::string dateField = "DATUM";
    int changes = 0;
    useconds_t pause = 0;
    unsigned seed = 1;
};

// The other program, in a process of its own: opens the table shared (its flock()), then
// makes the changes. Exits 0 when every change went through; 10 when an index lacked the key
// of a record (damage as it sees it), other codes when a call failed.
[[noreturn]] inline void runOtherProgramChanges(const OtherProgramChanges& job) {
    const int fd = open(job.table.c_str(), O_RDWR);
    XbaseTableLayout layout;
    if (fd < 0 || flock(fd, LOCK_SH) != 0 || !layout.read(fd)) _exit(2);
    std::vector<int> indexFds;
    for (const OtherProgramIndex& index : job.indexes) {
        indexFds.push_back(open(index.path.c_str(), O_RDWR));
        if (indexFds.back() < 0) _exit(2);
    }
    std::mt19937 pick(job.seed);
    for (int done = 0; done < job.changes;) {
        unsigned char head[8];
        if (pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) _exit(3);
        const unsigned count = XbaseTableLayout::number(head + 4, 4);
        if (count == 0) _exit(3);
        const unsigned recno = 1 + static_cast<unsigned>(pick() % count);
        if (!lockXbaseByte(fd, kXbaseLockBase + recno, F_WRLCK)) _exit(4);
        std::string record(layout.recordLength, '\0');
        if (pread(fd, record.data(), record.size(), layout.at(recno)) != static_cast<ssize_t>(record.size())) _exit(5);
        std::string changed = record;
        const std::string day = layout.field(record, job.dateField);
        std::string newDay = day;
        while (newDay == day) newDay = "202612" + std::to_string(10 + pick() % 18);
        layout.put(changed, job.dateField, newDay);
        // Only the indexes whose key changes are touched; each old key must be there, and go.
        std::vector<std::size_t> touched;
        bool removable = true;
        for (std::size_t n = 0; n < job.indexes.size(); ++n) {
            const std::string before = job.indexes[n].key(record, layout);
            if (before == job.indexes[n].key(changed, layout)) continue;
            touched.push_back(n);
            if (!lockXbaseByte(indexFds[n], kXbaseLockBase, F_WRLCK)) _exit(6);
            const auto outcome = OtherNtxRemoval(indexFds[n]).remove(before, recno, true);
            lockXbaseByte(indexFds[n], kXbaseLockBase, F_UNLCK);
            if (outcome == OtherNtxRemoval::Outcome::absent) _exit(10);
            if (outcome == OtherNtxRemoval::Outcome::failed) _exit(7);
            removable = removable && outcome == OtherNtxRemoval::Outcome::removed;
        }
        if (!removable) {
            lockXbaseByte(fd, kXbaseLockBase + recno, F_UNLCK);
            continue;
        }
        // The record first; its keys after the pause, under its lock still.
        if (pwrite(fd, changed.data(), changed.size(), layout.at(recno)) != static_cast<ssize_t>(changed.size())) _exit(8);
        if (job.pause) usleep(job.pause);
        for (std::size_t n : touched) {
            if (!lockXbaseByte(indexFds[n], kXbaseLockBase, F_WRLCK)) _exit(6);
            const auto outcome = OtherNtxRemoval(indexFds[n]).remove(job.indexes[n].key(record, layout), recno, false);
            if (outcome == OtherNtxRemoval::Outcome::absent) _exit(10);
            if (outcome != OtherNtxRemoval::Outcome::removed) _exit(7);
            if (!OtherNtx(indexFds[n]).insert(job.indexes[n].key(changed, layout), recno)) _exit(9);
            lockXbaseByte(indexFds[n], kXbaseLockBase, F_UNLCK);
        }
        lockXbaseByte(fd, kXbaseLockBase + recno, F_UNLCK);
        ++done;
    }
    _exit(0);
}

}  // namespace zandor::testing
