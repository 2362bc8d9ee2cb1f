#include "platform/tables/dbffile.hpp"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <ctime>
#include <random>
#include <pthread.h>
#include <set>
#include <unistd.h>

#include "platform/tables/bytes.hpp"
#include "platform/tables/locks.hpp"
#include "platform/tables/runjournal.hpp"

namespace zandor {

namespace {

constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr unsigned char kEndOfFields = 0x0D;
constexpr char kEndOfFile = 0x1A;
// Header offsets 4 (count) and 16 (change stamp), read together by one check.
constexpr int kCountAt = 4;
constexpr int kStampAt = 16;
constexpr int kStampSize = 8;
// Exclusive use: appended records wait in memory up to this size. Reads in record order
// fetch this much ahead.
constexpr std::size_t kTailBytes = 256u << 10;
constexpr std::size_t kReadAheadBytes = 64u << 10;
// The records read are kept in memory: every table up to kOwnCacheBytes of them, and a table
// that reads its records again holds them all when they fit in what is left of the program's
// kSharedCacheBytes (the exhibitors of the biggest show, 5,000 of 570 bytes, whom a list in
// cage order reads in no order at all). A table larger than that gains nothing from more room:
// each pass over it would push out what the last one kept. What a table took of the shared
// room goes back when it closes, so the program holds at most kSharedCacheBytes more than its
// tables' own room, however many tables it opens.
constexpr std::size_t kOwnCacheBytes = 256u << 10;
constexpr std::size_t kSharedCacheBytes = 4u << 20;
std::atomic<std::size_t> sharedCacheLeft{kSharedCacheBytes};

bool takeSharedCache(std::size_t bytes) {
    std::size_t left = sharedCacheLeft.load();
    while (left >= bytes) {
        if (sharedCacheLeft.compare_exchange_weak(left, left - bytes)) return true;
    }
    return false;
}

void giveBackSharedCache(std::size_t bytes) {
    if (bytes > 0) sharedCacheLeft.fetch_add(bytes);
}

std::uint64_t le64(const unsigned char* p) {
    return static_cast<std::uint64_t>(le32(p)) | static_cast<std::uint64_t>(le32(p + 4)) << 32;
}

// A change stamp no other workstation writes: a random number of this process in the upper
// half, a count of the stamps it wrote in the lower half. A process made by fork() draws a
// number of its own at its first stamp: it would otherwise go on with its parent's number and
// count, and write the very stamps its parent writes next, so that an open that read one of
// them takes the other's change for none and keeps the records and index pages it holds. The
// child learns that it is one from the handler fork() runs in it, so a stamp asks the system
// nothing.
std::atomic<bool> saltDrawn{false};

void drawSaltAgain() { saltDrawn.store(false); }

std::uint64_t nextStamp() {
    static const bool forksTold = ::pthread_atfork(nullptr, nullptr, drawSaltAgain) == 0;
    static std::atomic<std::uint64_t> salt{0};
    static std::atomic<std::uint32_t> written{0};
    if (!saltDrawn.load() || !forksTold) {
        std::uint64_t bits = 0;
        try {
            std::random_device device;
            bits = device();
        } catch (...) {
            bits = static_cast<std::uint64_t>(::getpid()) * 2654435761u ^ static_cast<std::uint64_t>(std::time(nullptr));
        }
        salt.store((bits & 0xFFFFFFFFu) << 32);
        saltDrawn.store(true);
    }
    return salt.load() | ++written;
}

// The pause between two tries of a lock that is awaited (invariant 9), and of the other
// programs' short locks (invariant 12).
constexpr std::chrono::milliseconds kLockPause{100};
constexpr std::chrono::milliseconds kOtherProgramPause{10};
// The pause before the whole-file locks are counted again (invariant 17).
constexpr std::chrono::milliseconds kCensusPause{2};

bool validFieldName(const std::string& name) {
    if (name.empty() || name.size() > 10) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The checks of a field list for a new table; returns the reason or "".
std::string structureFault(const std::vector<FieldDef>& fields) {
    if (fields.empty()) return "geen velden";
    std::set<std::string> names;
    long total = 1;
    for (const FieldDef& f : fields) {
        if (!validFieldName(f.name)) return "veldnaam \"" + f.name + "\"";
        if (!names.insert(upperAscii(f.name)).second) return "dubbele veldnaam \"" + f.name + "\"";
        bool ok = false;
        switch (f.type) {
        case 'C': ok = f.length >= 1 && f.length <= 65535 && f.decimals == 0; break;
        case 'N':
            ok = f.length >= 1 && f.length <= 20 && f.decimals >= 0 &&
                 (f.decimals == 0 || f.decimals <= f.length - 2) && f.decimals <= 15;
            break;
        case 'D': ok = f.length == 8 && f.decimals == 0; break;
        case 'L': ok = f.length == 1 && f.decimals == 0; break;
        default: ok = false;
        }
        if (!ok) return "veld " + f.name + " (type, lengte of decimalen)";
        total += f.length;
    }
    if (total > 65535) return "record te lang";
    return {};
}

// Header offset 1: the date of the last change, year - 1900, month, day.
void todayStamp(const Clock* clock, unsigned char stamp[3]) {
    const Date today = clock ? clock->today() : SystemClock().today();
    stamp[0] = static_cast<unsigned char>((today.year() - 1900) % 256);
    stamp[1] = static_cast<unsigned char>(today.month());
    stamp[2] = static_cast<unsigned char>(today.day());
}

}  // namespace

Status DbfFile::create(FileIo& io, const std::string& path, const std::vector<FieldDef>& fields,
                       const Clock* clock) {
    if (std::string fault = structureFault(fields); !fault.empty())
        return tableError(TableErrc::badStructure, path, fault);

    const int headerLength = kHeaderSize + kDescriptorSize * static_cast<int>(fields.size()) + 1;
    int recordLength = 1;
    for (const FieldDef& f : fields) recordLength += f.length;

    std::string bytes(static_cast<std::size_t>(headerLength + 1), '\0');
    auto* b = reinterpret_cast<unsigned char*>(bytes.data());
    b[0] = 0x03;
    todayStamp(clock, b + 1);
    putLe32(b + 4, 0);
    putLe16(b + 8, static_cast<std::uint16_t>(headerLength));
    putLe16(b + 10, static_cast<std::uint16_t>(recordLength));
    unsigned char* d = b + kHeaderSize;
    for (const FieldDef& f : fields) {
        std::string name = upperAscii(f.name);
        std::memcpy(d, name.data(), name.size());
        d[11] = static_cast<unsigned char>(f.type);
        if (f.type == 'C') {
            putLe16(d + 16, static_cast<std::uint16_t>(f.length));
        } else {
            d[16] = static_cast<unsigned char>(f.length);
            d[17] = static_cast<unsigned char>(f.decimals);
        }
        d += kDescriptorSize;
    }
    b[headerLength - 1] = kEndOfFields;
    b[headerLength] = kEndOfFile;

    auto handle = io.open(path, true, true);
    if (!handle) return handle.status();
    Status written = io.write(handle.value(), 0, bytes.data(), bytes.size());
    io.close(handle.value());
    if (!written) return tableError(TableErrc::ioFailed, path, written.message().logText());
    return {};
}

Result<std::unique_ptr<DbfFile>> DbfFile::open(FileIo& io, const std::string& path,
                                               const OpenOptions& options, const Clock* clock) {
    // Invariant 10: a table replaced while its open byte was awaited is opened anew. Each
    // replacement needs the table held exclusively, so a few rounds always suffice.
    constexpr int kRounds = 5;
    for (int round = 1;; ++round) {
        std::unique_ptr<DbfFile> file(new DbfFile(io, path));
        auto handle = io.open(path, !options.readOnly, false);
        if (!handle) return handle.status();
        file->handle_ = handle.value();
        file->exclusive_ = options.exclusive;
        file->readOnly_ = options.readOnly;
        file->clock_ = clock;
        if (!options.exclusive) file->latch_ = UpdateLatch(io, handle.value());

        // Invariant 1: the open byte, read-locked for shared use, write-locked for exclusive
        // use, and the whole-file flock() of the same kind, awaited together.
        const LockKind mode = options.exclusive ? LockKind::write : LockKind::read;
        bool openByte = false;
        switch (retryLock(io, std::chrono::seconds(std::max(options.waitSeconds, 0)), kLockPause, [&] {
            if (!openByte) {
                const LockOutcome byte = io.lock(file->handle_, locks::kOpenByte, 1, mode, false);
                if (byte != LockOutcome::granted) return byte;
                openByte = true;
            }
            return io.lockWholeFile(file->handle_, mode, false);
        })) {
        case LockOutcome::granted: break;
        case LockOutcome::busy: return tableError(TableErrc::inUse, path);
        case LockOutcome::failed: return tableError(TableErrc::ioFailed, path, "vergrendelen");
        }
        if (!io.sameFile(file->handle_, path)) {
            if (round == kRounds) return tableError(TableErrc::inUse, path, "het bestand wordt vervangen");
            continue;
        }
        if (Status header = file->readHeaderSettled(); !header) return header;
        return file;
    }
}

DbfFile::~DbfFile() {
    if (handle_ >= 0) {
        // A destructor has no one to tell: the records held in memory and the header count
        // are written, and the stamp owed for changes under the file lock, but a failure of
        // these writes is reported to nobody (a commit, or the close of the work area, writes
        // them first and reports it). After a failed write the handle writes nothing: that
        // failure went to the caller that made it.
        if (!failed_) (void)flushWrites();
        if (journal_) {  // closed during a run: what it wrote must be on the disk (J6), its count too (J10)
            // The run hears of a count that could not be written: it fails, and its journal
            // settles the table at the next opening.
            const Status counted = failed_ ? tableError(TableErrc::handleFailed, path_) : writeOwedCount();
            journal_->detach(*this, counted.ok() ? sync() : counted);
            journal_ = nullptr;
        }
        (void)unlockAll();   // writes the stamp owed (invariant 11), then lets go of the locks
        io_.close(handle_);  // lets go of the open byte and the flock(), and of any lock left
    }
    giveBackSharedCache(shared_);
}

Status DbfFile::readHeader() {
    auto size = io_.size(handle_);
    if (!size) return size.status();
    const std::uint64_t fileSize = size.value();
    if (fileSize < kHeaderSize) return tableError(TableErrc::damaged, path_, "kop te kort");

    unsigned char head[kHeaderSize];
    auto got = io_.read(handle_, 0, head, kHeaderSize);
    if (!got) return got.status();
    if (got.value() != kHeaderSize) return tableError(TableErrc::damaged, path_, "kop te kort");

    // offset 0: version
    if (head[0] != 0x03 && head[0] != 0x83 && head[0] != 0x8B)
        return tableError(TableErrc::damaged, path_, "kop, byte 0: onbekende versie " + std::to_string(head[0]));
    // offsets 4, 8, 10: count, header length, record length
    const std::uint32_t count = le32(head + 4);
    headerLength_ = le16(head + 8);
    recordLength_ = le16(head + 10);
    if (headerLength_ < kHeaderSize + kDescriptorSize + 1 || static_cast<std::uint64_t>(headerLength_) > fileSize)
        return tableError(TableErrc::damaged, path_, "kop, byte 8: koplengte " + std::to_string(headerLength_));

    std::string descriptors(static_cast<std::size_t>(headerLength_ - kHeaderSize), '\0');
    got = io_.read(handle_, kHeaderSize, descriptors.data(), descriptors.size());
    if (!got) return got.status();
    if (got.value() != descriptors.size()) return tableError(TableErrc::damaged, path_, "kop te kort");

    fields_.clear();
    offsets_.clear();
    int position = 1;
    for (std::size_t at = 0; at + kDescriptorSize <= descriptors.size(); at += kDescriptorSize) {
        const auto* d = reinterpret_cast<const unsigned char*>(descriptors.data() + at);
        if (d[0] == kEndOfFields) break;
        const std::string where = "veldbeschrijving " + std::to_string(fields_.size() + 1);
        FieldDef f;
        // descriptor offset 0: name, NUL-padded
        for (int i = 0; i < 11 && d[i] != 0; ++i) f.name += static_cast<char>(d[i]);
        f.name = upperAscii(f.name);
        if (!validFieldName(f.name)) return tableError(TableErrc::damaged, path_, where + ": veldnaam");
        // descriptor offset 11: type; 16-17: length and decimals
        f.type = static_cast<char>(d[11]);
        if (f.type == 'F') f.type = 'N';
        if (f.type == 'C') {
            f.length = le16(d + 16);
        } else {
            f.length = d[16];
            f.decimals = d[17];
        }
        const bool typeOk = f.type == 'C' || f.type == 'N' || f.type == 'D' || f.type == 'L' || f.type == 'M';
        if (!typeOk) return tableError(TableErrc::damaged, path_, where + ": veldtype");
        if (f.length < 1 || (f.type == 'N' && f.decimals >= f.length && f.decimals > 0))
            return tableError(TableErrc::damaged, path_, where + ": veldlengte");
        fields_.push_back(f);
        offsets_.push_back(position);
        position += f.length;
    }
    if (fields_.empty()) return tableError(TableErrc::damaged, path_, "kop: geen velden");
    if (position != recordLength_)
        return tableError(TableErrc::damaged, path_, "kop, byte 10: recordlengte " + std::to_string(recordLength_));

    // The records present must cover the header count (a lower count is an interrupted append).
    // Another xBase program writes the raised count before its new record, holding the new
    // record's lock meanwhile: while it does, its append is under way, and the header is read
    // again until the record is there.
    std::uint64_t present = (fileSize - static_cast<std::uint64_t>(headerLength_)) /
                            static_cast<std::uint64_t>(recordLength_);
    if (count > present && !exclusive_) {
        // The size was read before the header: the record may have come meanwhile.
        auto now = io_.size(handle_);
        if (!now) return now.status();
        present = (now.value() - static_cast<std::uint64_t>(headerLength_)) / static_cast<std::uint64_t>(recordLength_);
    }
    if (count > present) {
        if (othersAppendUnderWay(static_cast<std::uint32_t>(present) + 1, count)) return appendUnderWay();
        return tableError(TableErrc::damaged, path_,
                          "kop, byte 4: " + std::to_string(count) + " records, het bestand bevat er " +
                              std::to_string(present));
    }
    count_ = count;
    countOnDisk_ = count;
    stamp_ = le64(head + kStampAt);
    stampKnown_ = true;
    checked_ = true;
    return {};
}

bool DbfFile::othersAppendUnderWay(std::uint32_t from, std::uint32_t to) {
    if (exclusive_) return false;
    for (std::uint32_t r = from; r <= to; ++r)
        if (!lockedByOther(r)) return false;
    return true;
}

Status DbfFile::appendUnderWay() {
    return tableError(TableErrc::locked, path_, "een ander programma voegt toe");
}

Status DbfFile::readHeaderSettled() {
    // An append of another program under way ends within moments: its record is written.
    const auto deadline = io_.now() + std::chrono::seconds(locks::kOtherProgramWaitSeconds);
    for (;;) {
        Status s = readHeader();
        if (s.code() != TableErrc::locked || io_.now() >= deadline) return s;
        io_.sleepFor(kOtherProgramPause);
    }
}

Status DbfFile::check() {
    // Appends held in memory, or written past a count held back (J10): the count is the run's.
    if (exclusive_ || checked_ || !tail_.empty() || countOwed_) return {};
    // Invariant 11: offsets 4 (count) to 23 (the change stamp) in one read.
    unsigned char bytes[kStampAt + kStampSize - kCountAt];
    auto got = io_.read(handle_, kCountAt, bytes, sizeof bytes);
    if (!got) return got.status();
    if (got.value() != sizeof bytes) return tableError(TableErrc::damaged, path_, "kop te kort");
    const std::uint32_t count = le32(bytes);
    const std::uint64_t stamp = le64(bytes + kStampAt - kCountAt);
    if (count < count_) {
        // Only pack and zap lower the count, and they need exclusive use.
        return tableError(TableErrc::damaged, path_, "kop, byte 4: aantal records gedaald");
    }
    if (!stampKnown_ || stamp != stamp_) {
        dropCache();
        latch_.tableChanged();
        stamp_ = stamp;
        stampKnown_ = true;
    } else if (count != count_) {
        // Appends only: the records held stand; the keys of the new ones come with a new
        // stamp, but another tool changes its indexes at once.
        latch_.tableChanged();
    }
    count_ = countOnDisk_ = count;
    checked_ = true;
    return {};
}

namespace {
std::atomic<std::uint64_t> writesMade{0};
}  // namespace

std::uint64_t DbfFile::writesInProcess() { return writesMade.load(std::memory_order_relaxed); }

Status DbfFile::writeAt(std::uint64_t offset, const void* bytes, std::size_t size) {
    writesMade.fetch_add(1, std::memory_order_relaxed);
    return io_.write(handle_, offset, bytes, size);
}

Status DbfFile::refreshCount() {
    recheck();
    return check();
}

Status DbfFile::announceChange() {
    if (exclusive_ || readOnly_) return {};
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (fileLocked_) {
        // Nobody else changes the table meanwhile: one stamp, when the file lock goes, tells
        // of a whole run.
        stampOwed_ = true;
        return {};
    }
    if (Status s = writeStamp(); !s) return failed(s);
    return {};
}

Status DbfFile::writeStamp() {
    unsigned char bytes[kStampSize];
    const std::uint64_t stamp = nextStamp();
    putLe32(bytes, static_cast<std::uint32_t>(stamp));
    putLe32(bytes + 4, static_cast<std::uint32_t>(stamp >> 32));
    if (Status s = writeAt(kStampAt, bytes, sizeof bytes); !s) return s;
    // What others changed before this stamp replaced theirs is unknown: the next check
    // drops what is held.
    stampKnown_ = false;
    checked_ = false;
    return {};
}

// ---- records held in memory ----

void DbfFile::fitCache() {
    // Room for every record of a small table, up to kOwnCacheBytes; growing empties it.
    const std::size_t length = static_cast<std::size_t>(recordLength_);
    const auto most = static_cast<std::uint32_t>(std::max<std::size_t>(kOwnCacheBytes / length, 1));
    std::uint32_t wanted = std::min(most, std::bit_ceil(std::max<std::uint32_t>(count_ + 1, 64)));
    // A table that has read more records from the disk than it holds reads them again: room
    // for all of them (and a few appends) from the shared room, when it has that much left.
    const std::uint32_t all = count_ + count_ / 16 + 64;
    if (wanted < all && fetched_ > count_ && all > slots_) {
        const std::size_t bytes = static_cast<std::size_t>(all) * length;
        if (takeSharedCache(bytes - shared_)) {
            shared_ = bytes;
            wanted = all;
        }
    }
    if (wanted <= slots_) return;
    slots_ = wanted;
    cache_.assign(static_cast<std::size_t>(slots_) * length, '\0');
    tags_.assign(slots_, 0);
}

void DbfFile::dropCache() { std::fill(tags_.begin(), tags_.end(), 0); }

char* DbfFile::held(std::uint32_t recno) {
    if (slots_ == 0 || tags_[recno % slots_] != recno) return nullptr;
    return cache_.data() + static_cast<std::size_t>(recno % slots_) * static_cast<std::size_t>(recordLength_);
}

void DbfFile::written(std::uint32_t recno, const std::string& record) {
    if (char* at = held(recno)) std::memcpy(at, record.data(), record.size());
    if (marksKnown_) marks_[recno - 1] = record[0] == '*';
}

Status DbfFile::readMarks() {
    // One pass over the file in large pieces; the records still in memory follow.
    const std::size_t length = static_cast<std::size_t>(recordLength_);
    const std::uint32_t inFile = recordsInFile();
    const auto perRead = static_cast<std::uint32_t>(std::max<std::size_t>(kReadAheadBytes / length, 1));
    std::vector<bool> marks;
    marks.reserve(count_);
    std::string block;
    for (std::uint32_t from = 1; from <= inFile; from += perRead) {
        const std::uint32_t n = std::min(perRead, inFile - from + 1);
        block.resize(n * length);
        auto got = io_.read(handle_, offsetOf(from), block.data(), block.size());
        if (!got) return got.status();
        if (got.value() != block.size())
            return tableError(TableErrc::damaged, path_, "record " + std::to_string(from + got.value() / length) + " afgebroken");
        for (std::uint32_t i = 0; i < n; ++i) marks.push_back(block[i * length] == '*');
    }
    for (std::size_t at = 0; at < tail_.size(); at += length) marks.push_back(tail_[at] == '*');
    marks_.swap(marks);
    marksKnown_ = true;
    return {};
}

Result<bool> DbfFile::deletedMark(std::uint32_t recno) {
    if (recno < 1 || recno > count_)
        return tableError(TableErrc::damaged, path_, "record " + std::to_string(recno) + " bestaat niet");
    // A few marks come with their records; a walk that asks for more reads them all at once.
    constexpr int kMarksByRecord = 64;
    if (!exclusive_ || (!marksKnown_ && ++marksAsked_ <= kMarksByRecord)) {
        std::string record;
        if (Status s = read(recno, record); !s) return s;
        return record[0] == '*';
    }
    if (!marksKnown_) {
        if (Status s = readMarks(); !s) return s;
    }
    return static_cast<bool>(marks_[recno - 1]);
}

Status DbfFile::read(std::uint32_t recno, std::string& record, bool fresh) {
    if (recno < 1 || recno > count_)
        return tableError(TableErrc::damaged, path_, "record " + std::to_string(recno) + " bestaat niet");
    RecordCount::add(counted_.read);
    const std::size_t length = static_cast<std::size_t>(recordLength_);
    auto copy = [&](const char* from) {
        if (record.size() == length) {
            std::memcpy(record.data(), from, length);
        } else {
            record.assign(from, length);
        }
        lastRead_ = recno;
        return Status();
    };
    if (!tail_.empty() && recno >= tailStart_) return copy(tail_.data() + (recno - tailStart_) * length);
    if (!changed_.empty() && recno >= changedStart_ && recno - changedStart_ < changed_.size() / length)
        return copy(changed_.data() + (recno - changedStart_) * length);
    if (!fresh && held(recno)) {
        if (Status s = check(); !s) return s;  // invariant 11: may let go of what is held
        if (const char* at = held(recno)) return copy(at);
    }
    // From the disk: a block ahead when the reads run in record order, else this record.
    fitCache();
    const std::uint32_t slot = recno % slots_;
    std::uint32_t n = 1;
    if (!fresh && recno == lastRead_ + 1) {
        const auto ahead = static_cast<std::uint32_t>(std::max<std::size_t>(kReadAheadBytes / length, 1));
        n = std::min({ahead, slots_ - slot, recordsInFile() - recno + 1});
    }
    std::fill_n(tags_.begin() + slot, n, 0);
    fetched_ += n;
    char* at = cache_.data() + static_cast<std::size_t>(slot) * length;
    // A record the header counts that is not there yet, or still a gap of zero bytes or the
    // end-of-file mark the append before it left (no record starts with either), while
    // another program holds its lock: that program's append is under way, and its record is
    // read again once written.
    auto unwritten = [](const char* record) { return record[0] == '\0' || record[0] == kEndOfFile; };
    const auto deadline = io_.now() + std::chrono::seconds(locks::kOtherProgramWaitSeconds);
    for (;;) {
        auto got = io_.read(handle_, offsetOf(recno), at, n * length);
        if (!got) return got.status();
        const bool whole = got.value() >= length;
        if (whole && !unwritten(at)) {
            for (std::uint32_t i = 0; i < n && (i + 1) * length <= got.value(); ++i) {
                const char* next = at + static_cast<std::size_t>(i) * length;
                if (i > 0 && unwritten(next)) break;  // a record still to be written by another
                tags_[slot + i] = recno + i;
            }
            return copy(at);
        }
        if (!othersAppendUnderWay(recno, recno)) {
            if (whole) return copy(at);  // as it lies on the disk
            return tableError(TableErrc::damaged, path_, "record " + std::to_string(recno) + " afgebroken");
        }
        if (io_.now() >= deadline) return appendUnderWay();
        io_.sleepFor(kOtherProgramPause);
    }
}

Status DbfFile::failed(Status status) {
    failed_ = true;
    return status.inFile(path_);
}

Status DbfFile::journalWrite() {
    // J3: the journal is on the disk before the table changes.
    return journal_ ? journal_->beforeWrite(*this) : Status();
}

Status DbfFile::writeTail() {
    if (tail_.empty()) return {};
    if (Status s = journalWrite(); !s) return s;
    tail_ += kEndOfFile;
    Status s = writeAt(offsetOf(tailStart_), tail_.data(), tail_.size());
    tail_.clear();
    if (!s) return failed(s);
    return {};
}

Status DbfFile::writeChanged() {
    if (changed_.empty()) return {};
    if (Status s = journalWrite(); !s) return s;
    Status s = writeAt(offsetOf(changedStart_), changed_.data(), changed_.size());
    changed_.clear();
    if (!s) return failed(s);
    return {};
}

Status DbfFile::flushWrites() {
    if (failed_ && !changed_.empty()) return tableError(TableErrc::handleFailed, path_);
    if (Status s = writeChanged(); !s) return s;
    if (tail_.empty() && (!exclusive_ || countOnDisk_ == count_)) return {};
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    // Invariant 8: the records first, with the end mark, then the count; J10: the count at
    // the run's commit.
    if (Status s = writeTail(); !s) return s;
    if (holdsCountBack()) {
        countOwed_ = count_ != countOnDisk_;
        return {};
    }
    return writeCount();
}

bool DbfFile::holdsCountBack() const { return journal_ && journal_->countsLast(); }

Status DbfFile::writeOwedCount() {
    if (!countOwed_) return {};
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    return writeCount();
}

Status DbfFile::countUpTo(std::uint32_t count) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (Status s = flushWrites(); !s) return s;
    if (Status s = refreshCount(); !s) return s;
    if (count <= count_) return {};
    // Nobody else appends meanwhile: the file lock, or the locks of the records counted in,
    // which an append of another takes first (invariant 6).
    for (std::uint32_t r = count_ + 1; !exclusive_ && !fileLocked_ && r <= count; ++r)
        if (!isLocked(r)) return tableError(TableErrc::notLocked, path_, "record " + std::to_string(r));
    const Result<std::uint32_t> inFile = recordsBySize();
    if (!inFile) return inFile.status();
    if (inFile.value() < count)
        return tableError(TableErrc::damaged, path_,
                          "het journaal telt " + std::to_string(count) + " records, het bestand bevat er " +
                              std::to_string(inFile.value()));
    count_ = count;
    dropCache();
    marks_.clear();
    marksKnown_ = false;
    if (Status s = writeCount(); !s) return s;
    return announceChange();
}

Status DbfFile::write(std::uint32_t recno, const std::string& record) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (readOnly_) return tableError(TableErrc::ioFailed, path_, "alleen lezen geopend");
    if (recno < 1 || recno > count_ || record.size() != static_cast<std::size_t>(recordLength_))
        return tableError(TableErrc::noRecord, path_, "record " + std::to_string(recno));
    if (journal_) {
        if (Status s = journal_->beforeChange(*this, recno); !s) return s;
    }
    RecordCount::add(counted_.written);
    const std::size_t length = record.size();
    if (!tail_.empty() && recno >= tailStart_) {
        tail_.replace((recno - tailStart_) * length, length, record);
    } else if (holdsChanges()) {
        const std::size_t held = changed_.size() / length;
        if (!changed_.empty() && recno >= changedStart_ && recno - changedStart_ < held) {
            changed_.replace((recno - changedStart_) * length, length, record);
        } else {
            if (!changed_.empty() && recno != changedStart_ + held) {
                if (Status s = writeChanged(); !s) return s;
            }
            if (changed_.empty()) changedStart_ = recno;
            changed_ += record;
            if (changed_.size() >= kTailBytes) {
                if (Status s = writeChanged(); !s) return s;
            }
        }
    } else {
        if (Status s = journalWrite(); !s) return s;
        if (Status s = writeAt(offsetOf(recno), record.data(), length); !s) return failed(s);
    }
    written(recno, record);
    return {};
}

void DbfFile::setJournal(RunJournal* journal) {
    if (!journal && !exclusive_ && (!changed_.empty() || !tail_.empty())) {
        dropCache();  // it holds what was not written
        lostHeld_ = true;
        changed_.clear();
        if (!tail_.empty()) {
            count_ = tailStart_ - 1;
            tail_.clear();
        }
    }
    if (!journal && !exclusive_ && countOwed_) {
        // Left past the count on the disk (J10), their keys in the indexes: the run's rollback,
        // or its completion, settles them.
        dropCache();
        lostHeld_ = true;
        count_ = countOnDisk_;
        countOwed_ = false;
    }
    journal_ = journal;
}

Status DbfFile::writeCount() {
    if (Status s = journalWrite(); !s) return s;
    unsigned char bytes[7];
    todayStamp(clock_, bytes);
    putLe32(bytes + 3, count_);
    if (Status s = writeAt(1, bytes, sizeof bytes); !s) return failed(s);
    countOnDisk_ = count_;
    countOwed_ = false;
    return {};
}

Status DbfFile::lockAppend() {
    if (exclusive_) return {};
    switch (io_.lock(handle_, locks::kAppendByte, 1, LockKind::write, true)) {
    case LockOutcome::granted: return {};
    case LockOutcome::busy: return tableError(TableErrc::locked, path_);
    case LockOutcome::failed: break;
    }
    return tableError(TableErrc::ioFailed, path_, "vergrendelen");
}

void DbfFile::unlockAppend() {
    if (!exclusive_) io_.unlock(handle_, locks::kAppendByte, 1);
}

Status DbfFile::lockOtherAppend() {
    // Invariant 12: inside a file lock of its own a workstation takes no append byte.
    if (exclusive_ || fileLocked_ || aloneFileLock_) return {};
    const auto deadline = io_.now() + std::chrono::seconds(locks::kOtherProgramWaitSeconds);
    for (;;) {
        switch (io_.lock(handle_, locks::kOtherAppendByte, 1, LockKind::write, false)) {
        case LockOutcome::granted: return {};
        case LockOutcome::failed: return tableError(TableErrc::ioFailed, path_, "vergrendelen");
        case LockOutcome::busy: break;
        }
        // Another's file lock covers the byte for as long as it holds it: refused at once, as
        // the new record's lock would be.
        if (lockedByOther(static_cast<std::uint32_t>(locks::kFileLockOnlyByte - locks::kRecordLockBase)))
            return tableError(TableErrc::locked, path_);
        if (io_.now() >= deadline) return tableError(TableErrc::locked, path_, "een ander programma voegt toe");
        io_.sleepFor(kOtherProgramPause);
    }
}

void DbfFile::unlockOtherAppend() {
    if (!exclusive_ && !fileLocked_ && !aloneFileLock_) io_.unlock(handle_, locks::kOtherAppendByte, 1);
}

Result<std::uint32_t> DbfFile::append(const std::string& record, std::uint32_t journaledUpTo) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (readOnly_) return tableError(TableErrc::ioFailed, path_, "alleen lezen geopend");
    // Invariant 6 (the caller holds the append lock of a shared table), and other programs'
    // append byte around the count, the record and the count written (invariant 12).
    if (Status s = lockOtherAppend(); !s) return s;
    struct Release {
        DbfFile& file;
        ~Release() { file.unlockOtherAppend(); }
    } release{*this};
    if (Status s = refreshCount(); !s) return s;
    const std::uint32_t recno = count_ + 1;
    // The records held in the tail follow the file's last record, which the first of them
    // checked.
    if (tail_.empty()) {
        if (Status s = nothingPastCount(std::max(count_, journaledUpTo)); !s) return s;
    }
    RecordCount::add(counted_.written);
    if (holdsAppends()) {  // invariant 8: written at the next commit, or when the tail is full
        if (journal_) {
            if (Status s = journal_->beforeAppend(*this, recno); !s) return s;
        }
        if (tail_.empty()) {
            tailStart_ = recno;
            tailNamed_ = false;
        }
        tail_ += record;
        count_ = recno;
        if (marksKnown_) marks_.push_back(record[0] == '*');
        if (tail_.size() >= kTailBytes) {
            if (Status s = writeTail(); !s) return s;
        }
        return recno;
    }
    if (Status s = lockRecord(recno, 0); !s) return s;
    if (journal_) {
        if (Status s = journal_->beforeAppend(*this, recno); !s) return s;
        if (Status s = journalWrite(); !s) return s;
    }
    std::string bytes = record;
    bytes += kEndOfFile;
    if (Status s = writeAt(offsetOf(recno), bytes.data(), bytes.size()); !s) return failed(s);
    count_ = recno;
    if (holdsCountBack()) {
        // J10: past the count, under its lock, until the run's commit.
        countOwed_ = true;
        return recno;
    }
    if (Status s = writeCount(); !s) {
        count_ = recno - 1;
        return s;
    }
    return recno;
}

Status DbfFile::beforeNewKeys(std::uint32_t recno) {
    // An exclusive table writes its index pages after its records (invariant 8).
    if (!journal_ || exclusive_ || tailNamed_ || tail_.empty() || recno < tailStart_) return {};
    if (Status s = journal_->beforeWrite(*this); !s) return s;
    tailNamed_ = true;
    return {};
}

Status DbfFile::nothingPastCount(std::uint32_t from) {
    // Invariant 6: what lies past the count is written over only when it holds no record.
    for (;;) {
        const Result<std::uint32_t> last = lastRecordHeldPast(from);
        if (!last) return last.status();
        if (last.value() == from) return {};
        // Another program's records still to be counted, under their lock: its append under way.
        if (othersAppendUnderWay(from + 1, from + 1)) return appendUnderWay();
        // Nobody holds it: an append may have ended since the count was read, however slowly
        // the file's size and records were read meanwhile. The count read after that look
        // takes in every record whose append had ended; what it still leaves out is looked at
        // again while it moves, as the next append may be under way by now.
        const std::uint32_t before = count_;
        if (Status s = refreshCount(); !s) return s;
        if (count_ >= last.value()) return {};
        if (count_ == before)
            return tableError(TableErrc::countBehind, path_,
                              "de kop telt " + std::to_string(count_) + " records, het bestand bevat er " +
                                  std::to_string(last.value()));
        from = std::max(from, count_);
    }
}

Result<std::uint32_t> DbfFile::lastRecordHeldPast(std::uint32_t from) {
    const Result<std::uint64_t> size = io_.size(handle_);
    if (!size) return size.status();
    const std::uint64_t end = offsetOf(from + 1);
    const auto length = static_cast<std::uint64_t>(recordLength_);
    if (size.value() < end + length) return from;  // the end-of-file mark, or a record not written whole
    const std::uint64_t whole = (size.value() - end) / length;
    // Blanks, zero bytes and end marks, a deletion byte also marked deleted: an append of a
    // blank record stopped before its count (of this program or another), slack past the last
    // record, or the records a pack emptied before its cut (WorkArea::pack). Nothing to lose
    // there.
    const auto nothing = [](char c) { return c == ' ' || c == '\0' || c == kEndOfFile; };
    bool holdsRecords = false;
    std::string block;
    for (std::uint64_t at = end, last = end + whole * length; at < last && !holdsRecords;) {
        block.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kReadAheadBytes, last - at)));
        auto got = io_.read(handle_, at, block.data(), block.size());
        if (!got) return got.status();
        if (got.value() == 0) break;
        for (std::size_t i = 0; i < got.value() && !holdsRecords; ++i) {
            const bool deletionByte = (at + i - end) % length == 0;
            holdsRecords = !nothing(block[i]) && !(deletionByte && block[i] == '*');
        }
        at += got.value();
    }
    if (!holdsRecords) return from;
    return static_cast<std::uint32_t>(from + whole);
}

Status DbfFile::share() {
    if (!exclusive_) return {};
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (Status s = flushWrites(); !s) return s;
    // The lock of the same open file description is replaced, never released in between.
    if (io_.lock(handle_, locks::kOpenByte, 1, LockKind::read, false) != LockOutcome::granted)
        return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    // Then the flock() of other programs; this program's workstations meet on the open byte.
    if (io_.lockWholeFile(handle_, LockKind::read, false) != LockOutcome::granted)
        return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    exclusive_ = false;
    latch_ = UpdateLatch(io_, handle_);
    // Others write from now on: the records and marks held go, the header is read at the next use.
    dropCache();
    marks_.clear();
    marksKnown_ = false;
    stampKnown_ = false;
    checked_ = false;
    return {};
}

Result<bool> DbfFile::trimPastRecords(std::uint32_t ownUpTo) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (journal_) return tableError(TableErrc::badStructure, path_, "inpakken of leegmaken tijdens een lopende bewerking");
    // Shared without the file lock: no append of this program (invariant 6) or of another
    // (invariant 12) runs while both append bytes are held, and the count is read again
    // under them, so that only what no append is writing goes.
    const bool shared = !exclusive_ && !alone_ && !fileLocked_;
    if (shared && io_.lock(handle_, locks::kAppendByte, 1, LockKind::write, false) != LockOutcome::granted) return false;
    struct Release {
        DbfFile& file;
        bool held;
        ~Release() {
            if (!held) return;
            file.unlockOtherAppend();
            file.io_.unlock(file.handle_, locks::kAppendByte, 1);
        }
    } release{*this, shared};
    if (shared) {
        if (Status s = lockOtherAppend(); !s) {
            io_.unlock(handle_, locks::kAppendByte, 1);
            release.held = false;
            return false;
        }
        recheck();
        if (Status s = refreshCount(); !s) return s;
    }
    if (Status s = flushWrites(); !s) return s;
    // Invariant 6: past the caller's own records nothing is cut that holds a record.
    if (Status s = nothingPastCount(std::max(count_, ownUpTo)); !s) {
        if (s.code() == TableErrc::countBehind || s.code() == TableErrc::locked) return false;
        return s;
    }
    const Result<std::uint64_t> size = io_.size(handle_);
    if (!size) return size.status();
    const std::uint64_t end = offsetOf(count_ + 1);  // the end-of-file mark follows the records
    if (size.value() <= end + 1) return true;
    if (Status s = writeAt(end, &kEndOfFile, 1); !s) return failed(s);
    if (Status s = io_.truncate(handle_, end + 1); !s) return failed(s);
    return true;
}

Status DbfFile::truncateTo(std::uint32_t count, std::uint32_t ownUpTo) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (!exclusive_ && !alone_) return tableError(TableErrc::notExclusive, path_);
    if (count > count_) return tableError(TableErrc::noRecord, path_);
    if (Status s = flushWrites(); !s) return s;
    // Invariant 6: the cut takes what lies past the count only when it holds no record.
    if (Status s = nothingPastCount(std::max(count_, ownUpTo)); !s) return s;
    return cutAt(count);
}

Status DbfFile::leaveOutPastRecords() {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (!exclusive_) return tableError(TableErrc::notExclusive, path_);
    if (Status s = flushWrites(); !s) return s;
    return cutAt(count_);
}

Status DbfFile::cutAt(std::uint32_t count) {
    // J8: in a run the records cut off go to the journal first, and the cut with them.
    if (journal_) {
        if (Status s = journal_->beforeCut(*this, count); !s) return s;
    }
    count_ = count;
    dropCache();
    if (marksKnown_) marks_.resize(count);
    if (Status s = writeCount(); !s) return s;
    const std::uint64_t end = static_cast<std::uint64_t>(headerLength_) + count * static_cast<std::uint64_t>(recordLength_);
    if (Status s = writeAt(end, &kEndOfFile, 1); !s) return failed(s);
    if (Status s = io_.truncate(handle_, end + 1); !s) return failed(s);
    return {};
}

bool DbfFile::recover() {
    if (exclusive_ || readOnly_) return !failed_;
    failed_ = false;
    dropCache();
    stampKnown_ = false;
    checked_ = false;
    count_ = 0;  // read again: appends held under a run's file lock may not have been written
    return true;
}

Result<bool> DbfFile::holdAlone() {
    if (exclusive_ || alone_) return true;
    // Invariant 16: the open byte, a byte-range lock, is tried for writing (every other open
    // of this program holds it for reading); refused, it stays as it was.
    switch (io_.lock(handle_, locks::kOpenByte, 1, LockKind::write, false)) {
    case LockOutcome::granted: break;
    case LockOutcome::busy: return false;
    case LockOutcome::failed: return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    }
    // The file lock, where this open does not hold it, covers the record locks it holds
    // (invariant 3); releaseAlone() lets go of the rest of it only.
    const bool takeFileLock = !fileLocked_;
    Result<bool> alone = otherProgramsOpens() == OtherOpens::nobody;
    if (alone && alone.value() && takeFileLock) {
        switch (io_.lock(handle_, locks::kRecordLockBase, locks::kFileLockLength, LockKind::write, false)) {
        case LockOutcome::granted: break;
        case LockOutcome::busy: alone = false; break;
        case LockOutcome::failed: alone = tableError(TableErrc::ioFailed, path_, "vergrendelen"); break;
        }
    }
    if (!alone || !alone.value()) {
        if (Status back = stepDownToShared(); !back) return back;
        return alone;
    }
    aloneFileLock_ = takeFileLock;
    alone_ = true;
    latch_.setHeldWhole(true);  // invariant 18
    return true;
}

Result<DbfFile::OtherOpens> DbfFile::otherOpens() {
    if (exclusive_ || alone_) return OtherOpens::nobody;
    // As holdAlone(): the open byte tried for writing, and back to reading.
    switch (io_.lock(handle_, locks::kOpenByte, 1, LockKind::write, false)) {
    case LockOutcome::granted: break;
    case LockOutcome::busy: return OtherOpens::workstations;
    case LockOutcome::failed: return tableError(TableErrc::ioFailed, path_, "vergrendelen");
    }
    if (Status back = stepDownToShared(); !back) return back;
    return otherProgramsOpens();
}

DbfFile::OtherOpens DbfFile::otherProgramsOpens() {
    // Invariant 17: the opens that hold the whole-file lock without the open byte are
    // counted, no lock tried. A workstation that closes lets go of its open byte just before
    // its whole-file lock, and the machine's list of locks may settle: a look that finds
    // another program, or that cannot be sure, is made once more after a pause.
    for (int look = 1;; ++look) {
        const Result<LockCensus> census = io_.lockCensus(handle_, locks::kOpenByte);
        // Opens that cannot be seen, or a file system whose locks the system does not show
        // (this open's own are not there): it cannot be told, and another program may.
        if (!census || !census.value().ownShown) return OtherOpens::cannotTell;
        if (census.value().sure && census.value().fileLockOnly == 0) return OtherOpens::nobody;
        if (look == 2) return census.value().sure ? OtherOpens::otherProgram : OtherOpens::cannotTell;
        io_.sleepFor(kCensusPause);
    }
}

Result<std::uint32_t> DbfFile::recordsBySize() {
    const Result<std::uint64_t> size = io_.size(handle_);
    if (!size) return size.status();
    const std::uint64_t header = static_cast<std::uint64_t>(headerLength_);
    if (size.value() <= header || recordLength_ <= 0) return count_;
    // Appends held in memory (exclusive use) are counted already.
    const auto inFile = static_cast<std::uint32_t>((size.value() - header) / static_cast<std::uint64_t>(recordLength_));
    return std::max(inFile, count_);
}

Result<std::uint64_t> DbfFile::pastRecords(std::vector<std::string>& records) {
    records.clear();
    if (!exclusive_) return tableError(TableErrc::notExclusive, path_);
    if (Status s = flushWrites(); !s) return s;
    const Result<std::uint64_t> size = io_.size(handle_);
    if (!size) return size.status();
    const std::uint64_t start = offsetOf(count_ + 1);
    if (size.value() <= start) return std::uint64_t{0};
    std::string bytes(static_cast<std::size_t>(size.value() - start), '\0');
    auto got = io_.read(handle_, start, bytes.data(), bytes.size());
    if (!got) return got.status();
    bytes.resize(got.value());
    const auto length = static_cast<std::size_t>(recordLength_);
    std::size_t at = 0;
    for (; length > 0 && at + length <= bytes.size(); at += length) records.push_back(bytes.substr(at, length));
    std::uint64_t part = bytes.size() - at;
    if (part == 1 && bytes[at] == kEndOfFile) part = 0;
    return part;
}

Status DbfFile::countPastRecords(const std::set<std::uint32_t>& leftOut) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (!exclusive_) return tableError(TableErrc::notExclusive, path_);
    if (Status s = flushWrites(); !s) return s;
    const Result<std::uint64_t> size = io_.size(handle_);
    if (!size) return size.status();
    const std::uint64_t header = static_cast<std::uint64_t>(headerLength_);
    const auto whole = size.value() <= header ? std::uint32_t{0}
                       : static_cast<std::uint32_t>((size.value() - header) / static_cast<std::uint64_t>(recordLength_));
    // The records kept move forward into the places of those left out; the records counted
    // stay as they are.
    std::uint32_t kept = count_;
    std::string record(static_cast<std::size_t>(recordLength_), '\0');
    for (std::uint32_t r = count_ + 1; r <= whole; ++r) {
        if (leftOut.count(r) > 0) continue;
        if (++kept == r) continue;
        auto got = io_.read(handle_, offsetOf(r), record.data(), record.size());
        if (!got) return got.status();
        if (got.value() != record.size())
            return tableError(TableErrc::damaged, path_, "record " + std::to_string(r) + " afgebroken");
        if (Status s = writeAt(offsetOf(kept), record.data(), record.size()); !s) return failed(s);
    }
    if (kept > count_) {
        count_ = kept;
        dropCache();
        marks_.clear();
        marksKnown_ = false;
        if (Status s = writeCount(); !s) return s;
    }
    const std::uint64_t end = offsetOf(count_ + 1);
    if (size.value() == end + 1) {
        char mark = 0;
        auto got = io_.read(handle_, end, &mark, 1);
        if (!got) return got.status();
        if (got.value() == 1 && mark == kEndOfFile) return {};
    }
    if (Status s = writeAt(end, &kEndOfFile, 1); !s) return failed(s);
    if (Status s = io_.truncate(handle_, end + 1); !s) return failed(s);
    return {};
}

Status DbfFile::releaseAlone() {
    if (!alone_) return {};
    if (aloneFileLock_) {
        // The record locks held stay: the range is let go of around them.
        std::uint64_t from = locks::kRecordLockBase;
        for (const std::uint32_t recno : recordLocks_) {
            const std::uint64_t at = locks::kRecordLockBase + recno;
            if (at > from) io_.unlock(handle_, from, at - from);
            from = at + 1;
        }
        const std::uint64_t end = locks::kRecordLockBase + locks::kFileLockLength;
        if (end > from) io_.unlock(handle_, from, end - from);
        aloneFileLock_ = false;
        latch_.setHeldWhole(fileLocked_);
    }
    if (Status back = stepDownToShared(); !back) return back;
    alone_ = false;
    return {};
}

Status DbfFile::stepDownToShared() {
    // The open byte back to a read lock; a lock of one handle never refuses its own change,
    // so only the system can fail it. The whole-file lock was never changed.
    if (io_.lock(handle_, locks::kOpenByte, 1, LockKind::read, false) != LockOutcome::granted)
        return tableError(TableErrc::ioFailed, path_, "vrijgeven voor gedeeld gebruik");
    return {};
}

Status DbfFile::sync() {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (readOnly_) return {};
    if (Status s = flushWrites(); !s) return s;
    if (Status s = io_.sync(handle_); !s) return failed(s);
    return {};
}

Status DbfFile::waitForLock(std::uint64_t offset, std::uint64_t length, LockKind kind, int waitSeconds) {
    // Invariant 9.
    switch (retryLock(io_, std::chrono::seconds(std::max(waitSeconds, 0)), kLockPause,
                      [&] { return io_.lock(handle_, offset, length, kind, false); })) {
    case LockOutcome::granted: return {};
    case LockOutcome::busy: return tableError(TableErrc::locked, path_);
    case LockOutcome::failed: break;
    }
    return tableError(TableErrc::ioFailed, path_, "vergrendelen");
}

Status DbfFile::lockRecord(std::uint32_t recno, int waitSeconds) {
    if (exclusive_ || fileLocked_ || recordLocks_.count(recno)) return {};  // invariants 3, 4
    if (Status s = waitForLock(locks::kRecordLockBase + recno, 1, LockKind::write, waitSeconds); !s) {
        if (s.code() == TableErrc::locked)
            return tableError(TableErrc::locked, path_, "record " + std::to_string(recno));
        return s;
    }
    recordLocks_.insert(recno);
    return {};
}

void DbfFile::unlockRecord(std::uint32_t recno) {
    if (recordLocks_.erase(recno) > 0) io_.unlock(handle_, locks::kRecordLockBase + recno, 1);
}

Status DbfFile::lockFile(int waitSeconds) {
    if (exclusive_ || fileLocked_) return {};
    if (Status s = waitForLock(locks::kRecordLockBase, locks::kFileLockLength, LockKind::write, waitSeconds); !s)
        return s;
    fileLocked_ = true;
    latch_.setHeldWhole(true);  // invariant 18
    checked_ = false;      // what others changed before the lock is read at the next use
    recordLocks_.clear();  // invariant 3: covered by the file lock
    return {};
}

Status DbfFile::unlockAll() {
    // J5 of journal.hpp: a table the run changed keeps its locks (and owes its stamp) until
    // the run ends.
    if (journal_ && journal_->keepLocks(*this)) return {};
    // Appends held under a run's file lock are written before the lock goes.
    Status outcome = exclusive_ ? Status() : flushWrites();
    if (stampOwed_ && failed_) {
        if (outcome.ok()) outcome = tableError(TableErrc::handleFailed, path_);
    } else if (stampOwed_ && !readOnly_) {
        // Invariant 11: written before the lock goes, so no reader uses what it held before.
        // The changes are on the disk already (when the writes above went through): a stamp
        // that fails leaves the table whole, and the handle takes writes, each of which
        // writes a stamp of its own.
        if (Status s = writeStamp(); !s && outcome.ok())
            outcome = Status(TableErrc::stampNotWritten,
                             tableErrcText(TableErrc::stampNotWritten) + std::string(": ") + path_ + ", " + s.message().logText(),
                             s.code());
    }
    stampOwed_ = false;
    if (fileLocked_) {
        io_.unlock(handle_, locks::kRecordLockBase, locks::kFileLockLength);
        latch_.setHeldWhole(false);  // the whole range went, a hold alone's part of it too
    }
    for (std::uint32_t recno : recordLocks_) io_.unlock(handle_, locks::kRecordLockBase + recno, 1);
    fileLocked_ = false;
    recordLocks_.clear();
    return outcome;
}

std::string DbfFile::locksHeld() const {
    if (exclusive_) return {};
    if (fileLocked_ || aloneFileLock_) return "het hele bestand";
    if (recordLocks_.empty()) return {};
    std::string numbers;
    for (const std::uint32_t recno : recordLocks_) numbers += (numbers.empty() ? "" : ", ") + std::to_string(recno);
    return (recordLocks_.size() == 1 ? "record " : "records ") + numbers;
}

bool DbfFile::fileLockedByOther() {
    // Record 0 does not exist: its lock byte is locked only by a file lock (invariant 2).
    return !fileLocked() && lockedByOther(0);
}

bool DbfFile::lockedByOther(std::uint32_t recno) {
    // Held alone, the file lock of this open keeps every other out (and a look here would cut
    // a hole in it).
    if (exclusive_ || aloneFileLock_ || isLocked(recno)) return false;
    const std::uint64_t at = locks::kRecordLockBase + recno;
    if (io_.lock(handle_, at, 1, LockKind::write, false) != LockOutcome::busy) {
        io_.unlock(handle_, at, 1);
        return false;
    }
    return true;
}

Status DbfFile::reserveNumber(std::uint32_t number) {
    if (reserved_.count(number) > 0) return {};
    switch (io_.lock(handle_, locks::kReservationBase + number, 1, LockKind::write, false)) {
    case LockOutcome::granted: reserved_.insert(number); return {};
    case LockOutcome::busy: return tableError(TableErrc::locked, path_, "nummer " + std::to_string(number));
    case LockOutcome::failed: break;
    }
    return tableError(TableErrc::ioFailed, path_, "vergrendelen");
}

void DbfFile::releaseNumber(std::uint32_t number) {
    if (reserved_.erase(number) > 0) io_.unlock(handle_, locks::kReservationBase + number, 1);
}

bool DbfFile::isLocked(std::uint32_t recno) const {
    return exclusive_ || fileLocked_ || recordLocks_.count(recno) > 0;
}

Result<std::string> DbfFile::memo(std::string_view blockText) {
    // dBASE III memo file: blocks of 512 bytes; a memo starts at its block and ends at 0x1A.
    long block = 0;
    for (char c : blockText) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') return std::string();
        block = block * 10 + (c - '0');
        if (block > 100'000'000) return tableError(TableErrc::damaged, path_, "memoblok");
    }
    if (block <= 0) return std::string();
    std::string memoPath = path_;
    if (auto dot = memoPath.find_last_of("./"); dot != std::string::npos && memoPath[dot] == '.')
        memoPath.erase(dot);
    memoPath += ".dbt";
    auto handle = io_.open(memoPath, false, false);
    if (!handle) return handle.status();
    std::string text;
    std::uint64_t offset = static_cast<std::uint64_t>(block) * 512;
    Status outcome;
    for (;;) {
        char chunk[512];
        auto got = io_.read(handle.value(), offset, chunk, sizeof chunk);
        if (!got) { outcome = got.status(); break; }
        const std::size_t n = got.value();
        const char* end = static_cast<const char*>(std::memchr(chunk, kEndOfFile, n));
        text.append(chunk, end ? static_cast<std::size_t>(end - chunk) : n);
        if (end || n < sizeof chunk) break;
        if (text.size() > (1u << 20)) { outcome = tableError(TableErrc::damaged, memoPath, "memo zonder einde"); break; }
        offset += n;
    }
    io_.close(handle.value());
    if (!outcome) return outcome;
    return text;
}

}  // namespace zandor
