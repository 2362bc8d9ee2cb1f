#include "platform/tables/dbffile.hpp"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <set>

#include "platform/tables/bytes.hpp"
#include "platform/tables/locks.hpp"
#include "platform/tables/runjournal.hpp"

namespace zandor {

namespace {

constexpr int kHeaderSize = 32;
constexpr int kDescriptorSize = 32;
constexpr unsigned char kEndOfFields = 0x0D;
constexpr char kEndOfFile = 0x1A;
// Exclusive use: appended records wait in memory up to this size; reads fetch this much ahead.
constexpr std::size_t kTailBytes = 256u << 10;
constexpr std::size_t kWindowBytes = 64u << 10;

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
    if (!written) return tableError(TableErrc::ioFailed, path, written.message());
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

        // Invariant 1: the open byte, read-locked for shared use, write-locked for exclusive use.
        Status opened = file->waitForLock(locks::kOpenByte, 1,
                                          options.exclusive ? LockKind::write : LockKind::read,
                                          options.waitSeconds);
        if (!opened) {
            if (opened.code() == TableErrc::locked) return tableError(TableErrc::inUse, path);
            return opened;
        }
        if (!io.sameFile(file->handle_, path)) {
            if (round == kRounds) return tableError(TableErrc::inUse, path, "het bestand wordt vervangen");
            continue;
        }
        if (Status header = file->readHeader(); !header) return header;
        return file;
    }
}

DbfFile::~DbfFile() {
    if (handle_ >= 0) {
        // Writes that failed here were already reported to the caller that made them.
        if (!failed_) (void)flushWrites();
        if (journal_) {  // closed during a run: what it wrote must be on the disk (J6)
            journal_->detach(*this, failed_ ? tableError(TableErrc::handleFailed, path_) : sync());
            journal_ = nullptr;
        }
        unlockAll();
        io_.close(handle_);  // releases the open byte too
    }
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
    const std::uint64_t present = (fileSize - static_cast<std::uint64_t>(headerLength_)) /
                                  static_cast<std::uint64_t>(recordLength_);
    if (count > present)
        return tableError(TableErrc::damaged, path_,
                          "kop, byte 4: " + std::to_string(count) + " records, het bestand bevat er " +
                              std::to_string(present));
    count_ = count;
    countOnDisk_ = count;
    return {};
}

Status DbfFile::refreshCount() {
    if (exclusive_) return {};
    unsigned char bytes[4];
    auto got = io_.read(handle_, 4, bytes, 4);
    if (!got) return got.status();
    if (got.value() != 4) return tableError(TableErrc::damaged, path_, "kop te kort");
    const std::uint32_t count = le32(bytes);
    if (count < count_) {
        // Only pack and zap lower the count, and they need exclusive use.
        return tableError(TableErrc::damaged, path_, "kop, byte 4: aantal records gedaald");
    }
    count_ = count;
    return {};
}

Status DbfFile::read(std::uint32_t recno, std::string& record) {
    if (recno < 1 || recno > count_)
        return tableError(TableErrc::damaged, path_, "record " + std::to_string(recno) + " bestaat niet");
    const std::size_t length = static_cast<std::size_t>(recordLength_);
    auto copy = [&](const char* from) {
        if (record.size() == length) {
            std::memcpy(record.data(), from, length);
        } else {
            record.assign(from, length);
        }
        return Status();
    };
    if (exclusive_) {
        if (!tail_.empty() && recno >= tailStart_) return copy(tail_.data() + (recno - tailStart_) * length);
        if (windowStart_ == 0 || recno < windowStart_ || recno >= windowStart_ + windowCount_) {
            // Read ahead: a walk in record order reads the file in large pieces.
            const std::uint32_t inFile = tail_.empty() ? count_ : tailStart_ - 1;
            const auto fits = static_cast<std::uint32_t>(std::max<std::size_t>(kWindowBytes / length, 1));
            const std::uint32_t count = std::min(inFile - recno + 1, fits);
            window_.resize(count * length);
            windowStart_ = 0;
            auto got = io_.read(handle_, offsetOf(recno), window_.data(), window_.size());
            if (!got) return got.status();
            if (got.value() != window_.size())
                return tableError(TableErrc::damaged, path_, "record " + std::to_string(recno) + " afgebroken");
            windowStart_ = recno;
            windowCount_ = count;
        }
        return copy(window_.data() + (recno - windowStart_) * length);
    }
    record.resize(length);
    auto got = io_.read(handle_, offsetOf(recno), record.data(), length);
    if (!got) return got.status();
    if (got.value() != length)
        return tableError(TableErrc::damaged, path_, "record " + std::to_string(recno) + " afgebroken");
    return {};
}

Status DbfFile::failed(Status status) {
    failed_ = true;
    return tableError(status.code(), path_, status.message());
}

Status DbfFile::journalWrite() {
    // J3: the journal is on the disk before the table changes.
    return journal_ ? journal_->beforeWrite() : Status();
}

Status DbfFile::writeTail() {
    if (tail_.empty()) return {};
    if (Status s = journalWrite(); !s) return s;
    tail_ += kEndOfFile;
    Status s = io_.write(handle_, offsetOf(tailStart_), tail_.data(), tail_.size());
    tail_.clear();
    if (!s) return failed(s);
    return {};
}

Status DbfFile::flushWrites() {
    if (!exclusive_ || (tail_.empty() && countOnDisk_ == count_)) return {};
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    // Invariant 8: the records first, with the end mark, then the count.
    if (Status s = writeTail(); !s) return s;
    return writeCount();
}

Status DbfFile::write(std::uint32_t recno, const std::string& record) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (readOnly_) return tableError(TableErrc::ioFailed, path_, "alleen lezen geopend");
    if (recno < 1 || recno > count_ || record.size() != static_cast<std::size_t>(recordLength_))
        return tableError(TableErrc::noRecord, path_, "record " + std::to_string(recno));
    if (journal_) {
        if (Status s = journal_->beforeChange(*this, recno); !s) return s;
    }
    const std::size_t length = record.size();
    if (exclusive_ && !tail_.empty() && recno >= tailStart_) {
        tail_.replace((recno - tailStart_) * length, length, record);
        return {};
    }
    if (Status s = journalWrite(); !s) return s;
    if (exclusive_ && windowStart_ != 0 && recno >= windowStart_ && recno < windowStart_ + windowCount_)
        window_.replace((recno - windowStart_) * length, length, record);
    if (Status s = io_.write(handle_, offsetOf(recno), record.data(), length); !s) return failed(s);
    return {};
}

Status DbfFile::writeCount() {
    if (Status s = journalWrite(); !s) return s;
    unsigned char bytes[7];
    todayStamp(clock_, bytes);
    putLe32(bytes + 3, count_);
    if (Status s = io_.write(handle_, 1, bytes, sizeof bytes); !s) return failed(s);
    countOnDisk_ = count_;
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

Result<std::uint32_t> DbfFile::append(const std::string& record) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (readOnly_) return tableError(TableErrc::ioFailed, path_, "alleen lezen geopend");
    // Invariant 6 (the caller holds the append lock of a shared table).
    if (Status s = refreshCount(); !s) return s;
    const std::uint32_t recno = count_ + 1;
    if (exclusive_) {  // invariant 8: written at the next commit, or when the tail is full
        if (journal_) {
            if (Status s = journal_->beforeAppend(*this, recno); !s) return s;
        }
        if (tail_.empty()) tailStart_ = recno;
        tail_ += record;
        count_ = recno;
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
    if (Status s = io_.write(handle_, offsetOf(recno), bytes.data(), bytes.size()); !s) return failed(s);
    count_ = recno;
    if (Status s = writeCount(); !s) {
        count_ = recno - 1;
        return s;
    }
    return recno;
}

Status DbfFile::truncateTo(std::uint32_t count) {
    if (failed_) return tableError(TableErrc::handleFailed, path_);
    if (!exclusive_ && !alone_) return tableError(TableErrc::notExclusive, path_);
    if (count > count_) return tableError(TableErrc::noRecord, path_);
    // J8: records cut off could not be put back.
    if (journal_) return tableError(TableErrc::badStructure, path_, "inpakken of leegmaken tijdens een lopende bewerking");
    if (Status s = flushWrites(); !s) return s;
    count_ = count;
    windowStart_ = 0;
    if (Status s = writeCount(); !s) return s;
    const std::uint64_t end = static_cast<std::uint64_t>(headerLength_) + count * static_cast<std::uint64_t>(recordLength_);
    if (Status s = io_.write(handle_, end, &kEndOfFile, 1); !s) return failed(s);
    if (Status s = io_.truncate(handle_, end + 1); !s) return failed(s);
    return {};
}

Result<bool> DbfFile::holdAlone() {
    if (exclusive_ || alone_) return true;
    // Invariant 1: every other open holds the open byte for reading.
    switch (io_.lock(handle_, locks::kOpenByte, 1, LockKind::write, false)) {
    case LockOutcome::granted: alone_ = true; return true;
    case LockOutcome::busy: return false;
    case LockOutcome::failed: break;
    }
    return tableError(TableErrc::ioFailed, path_, "vergrendelen");
}

void DbfFile::releaseAlone() {
    if (!alone_) return;
    // Back to shared use; a lock of one handle never refuses its own change.
    (void)io_.lock(handle_, locks::kOpenByte, 1, LockKind::read, false);
    alone_ = false;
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
    const auto deadline = io_.now() + std::chrono::seconds(std::max(waitSeconds, 0));
    for (;;) {
        switch (io_.lock(handle_, offset, length, kind, false)) {
        case LockOutcome::granted: return {};
        case LockOutcome::failed: return tableError(TableErrc::ioFailed, path_, "vergrendelen");
        case LockOutcome::busy: break;
        }
        if (io_.now() >= deadline) return tableError(TableErrc::locked, path_);
        io_.sleepFor(std::chrono::milliseconds(100));
    }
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

Status DbfFile::lockFile(int waitSeconds) {
    if (exclusive_ || fileLocked_) return {};
    if (Status s = waitForLock(locks::kRecordLockBase, locks::kFileLockLength, LockKind::write, waitSeconds); !s)
        return s;
    fileLocked_ = true;
    recordLocks_.clear();  // invariant 3: covered by the file lock
    return {};
}

void DbfFile::unlockAll() {
    if (journal_ && journal_->keepLocks(*this)) return;  // J5: at the end of the run
    if (fileLocked_) io_.unlock(handle_, locks::kRecordLockBase, locks::kFileLockLength);
    for (std::uint32_t recno : recordLocks_) io_.unlock(handle_, locks::kRecordLockBase + recno, 1);
    fileLocked_ = false;
    recordLocks_.clear();
}

bool DbfFile::lockedByOther(std::uint32_t recno) {
    if (exclusive_ || isLocked(recno)) return false;
    const std::uint64_t at = locks::kRecordLockBase + recno;
    if (io_.lock(handle_, at, 1, LockKind::write, false) != LockOutcome::busy) {
        io_.unlock(handle_, at, 1);
        return false;
    }
    return true;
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
