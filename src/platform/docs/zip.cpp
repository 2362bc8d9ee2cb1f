/*
 * Writes and reads zip archives through libzip, with front functions that pack a list of files,
 * unpack an archive into one folder, copy a file and make folders. The writer gathers entries, and
 * their data is written when Release closes the temporary file and lets AtomicOutput put it in
 * place; without Release there is no archive. The reader turns an index, a name or an entry into
 * an entry and streams its bytes to a file, a handle or a string. Both classes throw when used
 * without an open archive and keep the outcome of other calls in nLastError, where 0 is success.
 */
#include "platform/docs/zip.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/docs/atomic_output.hpp"
#include "platform/text/xbase.hpp"

namespace zandor {

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kFileTimeEpochOffset = 11644473600ULL;  // seconds 1601 -> 1970
constexpr std::uint64_t kFileTimeSteps = 10000000ULL;           // 100 ns steps per second
constexpr zip_uint32_t kFileCompressionLevel = 1;

// Larger sizes do not fit the 32-bit fields of ZIPENTRY and are reported as 4294967295.
std::uint32_t clamp32(zip_uint64_t n) {
    return n > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<std::uint32_t>(n);
}

bool isFolderName(std::string_view name) {
    return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

std::string bareName(const std::string& name) {
    auto cut = name.find_last_of("/\\");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// An empty folder stays empty: a separator would turn the current folder into the root.
std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

void setModifyTime(const std::string& path, std::time_t t) {
    struct timespec times[2] = {{t, 0}, {t, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// write may take fewer bytes than offered, or be interrupted by a signal before it takes any; the
// loop carries on from where it stopped. False can come after part of the data was written.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- times and names

std::uint64_t fileTimeFromUnix(std::time_t t) {
    // Counts steps of 100 ns from 1601: Unix time 0 becomes 116444736000000000. A time before 1970
    // is negative, but the unsigned sum wraps back to the right value.
    return (static_cast<std::uint64_t>(t) + kFileTimeEpochOffset) * kFileTimeSteps;
}

std::time_t unixFromFileTime(std::uint64_t fileTime) {
    return static_cast<std::time_t>(fileTime / kFileTimeSteps - kFileTimeEpochOffset);
}

Date ZIPENTRY::dDate(std::uint64_t fileTime) {
    std::time_t t = unixFromFileTime(fileTime);
    std::tm tm {};
    ::localtime_r(&t, &tm);
    return Date::fromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

std::string ZIPENTRY::cTime(std::uint64_t fileTime) {
    std::time_t t = unixFromFileTime(fileTime);
    std::tm tm {};
    ::localtime_r(&t, &tm);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buffer;
}

// Accepts relative names without a step upwards. Parts are split at both kinds of slash, and a
// part is refused when it is exactly "..": "a/../b" fails, "a..b" passes.
bool isSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive prefix "C:"
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// ---------------------------------------------------------------- writer

TLtZip::TLtZip(const std::string& cZipFile) { init(cZipFile); }

// An archive that was not released is dropped without being written.
TLtZip::~TLtZip() {
    if (hZip != nullptr) zip_discard(hZip);
}

// Wrong calls throw; a file that cannot be made leaves Allok false, the reason in failure_ and
// hZip null, so init may be tried again. It can also start a new archive after Release.
TLtZip& TLtZip::init(const std::string& cZipFile) {
    if (cZipFile.empty()) throw ZipMisuse(kZipInvalidParam);
    if (hZip != nullptr) throw ZipMisuse(kZipAlreadyInitialized);
    Allok = false;
    failure_ = {};
    output_ = std::make_unique<AtomicOutput>(cZipFile);
    if (DocStatus begun = output_->begin(); !begun) {
        nLastError = ZIP_ER_OPEN;
        failure_ = std::move(begun);
        return *this;
    }
    int error = 0;
    // Truncating makes libzip ignore what is at the temporary path; otherwise it would try to read
    // that as an existing archive.
    hZip = zip_open(output_->tempPath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (hZip == nullptr) {
        nLastError = static_cast<std::uint32_t>(error);
        zip_error_t words;
        // Takes over errno for codes that come from the system, so no call that may change errno
        // belongs between zip_open and this line.
        zip_error_init_with_code(&words, error);
        failure_ = DocStatus::ofStep(DocErrc::cannotCreate, cZipFile, "openen", zip_error_code_system(&words),
                                     zip_error_strerror(&words));
        zip_error_fini(&words);
        output_->abandon();
        return *this;
    }
    nLastError = 0;
    Allok = true;
    return *this;
}

void TLtZip::requireOpen() const {
    if (hZip == nullptr) throw ZipMisuse(kZipNotInitialized);
}

// Returns false so that callers can return its result directly. It reads the error from hZip and
// so has to run before zip_discard. An error without a code becomes ZIP_ER_INTERNAL, because 0 in
// nLastError means success.
bool TLtZip::recordFailure() {
    zip_error_t* error = zip_get_error(hZip);
    int code = zip_error_code_zip(error);
    nLastError = static_cast<std::uint32_t>(code != 0 ? code : ZIP_ER_INTERNAL);
    // A write of the archive's file says the system's error number (a full disk); the library's
    // own refusals say only its words.
    const int system = zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
    failure_ = DocStatus::ofStep(system == ENOSPC || system == EDQUOT ? DocErrc::diskFull : DocErrc::writeFailed,
                                 output_->target(), "schrijven", system, zip_error_strerror(error));
    zip_error_clear(hZip);
    return false;
}

// The files given to AddFile are read in zip_close, so they must stay in place until then.
// Afterwards hZip is null whatever the outcome; nLastError and failure_ tell whether the archive
// was put in place.
TLtZip& TLtZip::Release() {
    requireOpen();
    if (zip_close(hZip) != 0) {
        recordFailure();
        // zip_close leaves the handle alive when it fails, so it is freed here; on success it is
        // already gone.
        zip_discard(hZip);
        output_->abandon();
    } else {
        // libzip removes an archive without items; an empty archive is still an archive:
        // the end-of-central-directory record alone.
        //
        // | Offset | Size | Meaning                                   | Here        |
        // |--------|------|-------------------------------------------|-------------|
        // | 0      | 4    | signature "PK\5\6"                        | 50 4B 05 06 |
        // | 4      | 2+2  | number of this disk, disk of the directory| 0, 0        |
        // | 8      | 2+2  | entries on this disk, entries in total    | 0, 0        |
        // | 12     | 4+4  | size and offset of the central directory  | 0, 0        |
        // | 20     | 2    | length of the comment                     | 0           |
        struct stat st {};
        if (::stat(output_->tempPath().c_str(), &st) != 0) {
            // The 18 bytes not named here are zero by the rules of initialization, which fills in
            // all fields after the signature.
            static constexpr char kEmptyZip[22] = {'P', 'K', 5, 6};
            int fd = ::open(output_->tempPath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            bool written = fd >= 0 && writeAll(fd, kEmptyZip, sizeof kEmptyZip);
            // Taken before close, which may change errno.
            const int error = written ? 0 : errno;
            if (fd >= 0) ::close(fd);
            if (!written) {
                nLastError = ZIP_ER_WRITE;
                failure_ = DocStatus::ofStep(error == ENOSPC || error == EDQUOT ? DocErrc::diskFull : DocErrc::writeFailed,
                                             output_->target(), "schrijven", error);
            }
        }
        // nLastError also still holds the result of the last add, so an archive whose last add
        // failed is abandoned.
        if (nLastError == 0) {
            failure_ = output_->commit();
            nLastError = failure_ ? 0 : ZIP_ER_RENAME;
        } else {
            output_->abandon();
        }
    }
    hZip = nullptr;
    Allok = false;
    return *this;
}

// Opens the file just to test it, since a missing file would otherwise show up as late as Release.
// Opening a folder for reading succeeds, so fstat has to tell the kinds apart; what opens but is
// no regular file is reported as EISDIR.
bool TLtZip::AddFile(const std::string& cDstName, const std::string& cSrc) {
    requireOpen();
    struct stat st {};
    int fd = ::open(cSrc.c_str(), O_RDONLY | O_CLOEXEC);
    bool readable = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const int error = fd < 0 ? errno : readable ? 0 : EISDIR;
    if (fd >= 0) ::close(fd);
    if (!readable) {
        nLastError = ZIP_ER_READ;
        failure_ = DocStatus::ofStep(DocErrc::readFailed, cSrc, "lezen", error);
        return false;
    }
    // The whole file, from offset 0 to its end (-1). The source is ours until zip_file_add
    // succeeds; from then on the archive owns it and it must not be freed here.
    zip_source_t* source = zip_source_file(hZip, cSrc.c_str(), 0, -1);
    if (source == nullptr) return recordFailure();
    // A name that is already in the archive gets the new content instead of a second entry.
    zip_int64_t index = zip_file_add(hZip, cDstName.c_str(), source,
                                     ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(source);
        return recordFailure();
    }
    // The fastest deflate level: tables of fixed-width records shrink nearly as well with it
    // as with the default level, in a fraction of the time.
    if (zip_set_file_compression(hZip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kFileCompressionLevel) != 0)
        return recordFailure();
    zip_file_set_mtime(hZip, static_cast<zip_uint64_t>(index), st.st_mtime, 0);
    nLastError = 0;
    return true;
}

// libzip reads the bytes at Release, when the caller's string may be gone, so it gets a copy. That
// copy has to come from malloc, because libzip releases it with free.
bool TLtZip::AddStr(const std::string& cDstName, std::string_view cStr) {
    requireOpen();
    void* copy = nullptr;
    if (!cStr.empty()) {
        copy = std::malloc(cStr.size());
        if (copy == nullptr) {
            nLastError = ZIP_ER_MEMORY;
            return false;
        }
        std::memcpy(copy, cStr.data(), cStr.size());
    }
    zip_source_t* source = zip_source_buffer(hZip, copy, cStr.size(), copy != nullptr ? 1 : 0);
    if (source == nullptr) {
        // No source was made, so the copy is still ours. Once there is a source, zip_source_free
        // frees both.
        std::free(copy);
        return recordFailure();
    }
    if (zip_file_add(hZip, cDstName.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) < 0) {
        zip_source_free(source);
        return recordFailure();
    }
    nLastError = 0;
    return true;
}

// There is no overwrite flag here, so a folder that is already in the archive counts as a failure.
bool TLtZip::AddFolder(const std::string& cDstName) {
    requireOpen();
    if (zip_dir_add(hZip, cDstName.c_str(), ZIP_FL_ENC_GUESS) < 0) return recordFailure();
    nLastError = 0;
    return true;
}

// Stores each path without its first offset characters and without leading slashes. With cDir
// "/data/jan" and offset 5 the archive gets "jan/" and "jan/a.dbf"; with offset 9 the content
// lands at the top and cDir itself gets no entry.
bool TLtZip::ZipAddDir(const std::string& cDir, std::size_t offset) {
    requireOpen();
    if (cDir.empty()) return false;
    auto stored = [&](const std::string& path) {
        std::string name = offset < path.size() ? path.substr(offset) : std::string();
        while (!name.empty() && name.front() == '/') name.erase(0, 1);
        return name;
    };
    std::error_code ec;
    std::string top = stored(cDir);
    if (!top.empty() && !AddFolder(withSeparator(top))) return false;
    // With ec the iterator reports an unreadable folder by ending the loop instead of throwing,
    // and the test after the loop tells that from a normal end. Links to folders are stored as
    // folders but not entered.
    for (auto it = fs::recursive_directory_iterator(cDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::string path = it->path().string();
        std::string name = stored(path);
        if (name.empty()) continue;
        bool added = it->is_directory() ? AddFolder(withSeparator(name)) : AddFile(name, path);
        if (!added) return false;
    }
    if (ec) {
        nLastError = ZIP_ER_READ;
        return false;
    }
    return true;
}

// Just the length of base counts; it is not compared with the start of cDir.
bool TLtZip::ZipAddDir(const std::string& cDir, const std::string& base) {
    return ZipAddDir(cDir, base.size());
}

// ---------------------------------------------------------------- reader

std::unique_ptr<TLtUnZip> TLtUnZip::Open(const std::string& cFName) {
    int error = 0;
    zip_t* handle = zip_open(cFName.c_str(), ZIP_RDONLY, &error);
    if (handle == nullptr) return nullptr;
    std::unique_ptr<TLtUnZip> reader(new TLtUnZip());
    reader->init(handle);
    return reader;
}

std::unique_ptr<TLtUnZip> TLtUnZip::OpenFromBuffer(std::string cBuffer,
                                                   std::optional<std::size_t> nSize) {
    std::unique_ptr<TLtUnZip> reader(new TLtUnZip());
    // Moved into the reader before the source is made: libzip keeps a pointer to these bytes
    // without copying them, so they have to live, unchanged, as long as the handle.
    reader->buffer_ = std::move(cBuffer);
    // nSize can shorten the part that is read but not stretch it past the buffer.
    std::size_t size = std::min(nSize.value_or(reader->buffer_.size()), reader->buffer_.size());
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(reader->buffer_.data(), size, 0, &error);
    zip_t* handle = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (handle == nullptr) {
        // zip_open_from_source takes over the source when it succeeds, not when it fails.
        if (source != nullptr) zip_source_free(source);
        return nullptr;
    }
    reader->init(handle);
    return reader;
}

std::unique_ptr<TLtUnZip> TLtUnZip::OpenFromHandle(int hFile) {
    // zip_fdopen takes over the descriptor it gets, so it gets a duplicate and hFile remains the
    // caller's to close. The two share one file position, which reading may move.
    int own = ::dup(hFile);
    if (own < 0) return nullptr;
    int error = 0;
    zip_t* handle = zip_fdopen(own, ZIP_RDONLY, &error);
    if (handle == nullptr) {
        ::close(own);
        return nullptr;
    }
    std::unique_ptr<TLtUnZip> reader(new TLtUnZip());
    reader->init(handle);
    return reader;
}

TLtUnZip::~TLtUnZip() {
    if (hZip != nullptr) zip_discard(hZip);
}

TLtUnZip& TLtUnZip::init(zip_t* handle) {
    if (hZip != nullptr) throw ZipMisuse(kZipAlreadyInitialized);
    if (handle == nullptr) throw ZipMisuse(kZipInvalidHandle);
    nLastError = 0;
    hZip = handle;
    AllOk = true;
    return *this;
}

void TLtUnZip::requireOpen() const {
    if (hZip == nullptr) throw ZipMisuse(kZipNotInitialized);
}

TLtUnZip& TLtUnZip::Release() {
    requireOpen();
    zip_discard(hZip);  // read only: nothing to write
    nLastError = 0;
    hZip = nullptr;
    AllOk = false;
    return *this;
}

std::optional<ZIPENTRY> TLtUnZip::GetItem(long nIndex) {
    requireOpen();
    zip_stat_t st;
    zip_stat_init(&st);
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (nIndex < 0 ||
        zip_stat_index(hZip, static_cast<zip_uint64_t>(nIndex), ZIP_FL_ENC_GUESS, &st) != 0) {
        nLastError = ZIP_ER_INVAL;
        return std::nullopt;
    }
    ZIPENTRY entry;
    entry.Index = static_cast<std::uint32_t>(nIndex);
    entry.Name = st.name != nullptr ? st.name : "";
    if (entry.Name.size() > 259) entry.Name.resize(259);
    entry.Attributes = isFolderName(entry.Name) ? ZIPENTRY::kFolder : ZIPENTRY::kArchive;
    // An entry without a time gets Unix time 0. libzip gives one time, so all three fields share
    // it.
    std::uint64_t time = fileTimeFromUnix((st.valid & ZIP_STAT_MTIME) ? st.mtime : 0);
    entry.AccessTime = entry.CreateTime = entry.ModifyTime = time;
    entry.CompressedSize = clamp32(st.comp_size);
    entry.UncompressedSize = clamp32(st.size);
    nLastError = 0;
    return entry;
}

std::optional<ZIPENTRY> TLtUnZip::FindItem(const std::string& cStr, bool lCaseSensitive) {
    requireOpen();
    zip_int64_t index = zip_name_locate(hZip, cStr.c_str(), lCaseSensitive ? 0 : ZIP_FL_NOCASE);
    if (index < 0) {
        nLastError = ZIP_ER_NOENT;
        return std::nullopt;
    }
    return GetItem(static_cast<long>(index));
}

// An entry given as such is passed on without being looked up again, so it has to come from this
// archive.
std::optional<ZIPENTRY> TLtUnZip::choose(const Choice& item, bool lCaseSensitive) {
    if (const auto* n = std::get_if<long>(&item)) return GetItem(*n);
    if (const auto* name = std::get_if<std::string>(&item)) return FindItem(*name, lCaseSensitive);
    return std::get<ZIPENTRY>(item);
}

// Streams the item's bytes to `sink`; false when the archive or the sink fails.
template <class Sink>
static bool streamItem(zip_t* archive, const ZIPENTRY& entry, std::uint32_t& lastError,
                       Sink&& sink) {
    zip_file_t* file = zip_fopen_index(archive, entry.Index, 0);
    if (file == nullptr) {
        lastError = static_cast<std::uint32_t>(zip_error_code_zip(zip_get_error(archive)));
        return false;
    }
    char buffer[65536];
    bool ok = true;
    while (true) {
        // A checksum error comes up when the end is reached, after the sink has had the bytes, so
        // output counts as complete when true is returned and not before.
        zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            lastError = static_cast<std::uint32_t>(zip_error_code_zip(zip_file_get_error(file)));
            ok = false;
            break;
        }
        if (n == 0) break;
        if (!sink(buffer, static_cast<std::size_t>(n))) {
            lastError = ZIP_ER_WRITE;
            ok = false;
            break;
        }
    }
    zip_fclose(file);
    if (ok) lastError = 0;
    return ok;
}

// An absolute cFName is used as it is; a relative one is checked and placed below baseDir_. The
// bytes go to a temporary file first, so an entry that fails halfway leaves an existing target as
// it was.
bool TLtUnZip::UnzipItem(const Choice& item, const std::string& cFName, bool lCaseSensitive) {
    requireOpen();
    std::optional<ZIPENTRY> entry = choose(item, lCaseSensitive);
    if (!entry) return false;
    std::string target = cFName;
    if (cFName.empty() || cFName.front() != '/') {
        if (!isSafeEntryName(cFName)) {
            nLastError = ZIP_ER_INVAL;
            return false;
        }
        target = baseDir_ + cFName;
    }
    std::error_code ec;
    if (entry->Attributes & ZIPENTRY::kFolder) {
        fs::create_directories(target, ec);
        // create_directories returns false for a folder that exists already, so the folder itself
        // is looked at.
        nLastError = fs::is_directory(target) ? 0 : ZIP_ER_WRITE;
        return nLastError == 0;
    }
    fs::path parent = fs::path(target).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    AtomicOutput out(target);
    // The open has no O_CREAT, so it depends on begin having made the temporary file.
    int fd = out.begin() ? ::open(out.tempPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC) : -1;
    if (fd < 0) {
        nLastError = ZIP_ER_OPEN;
        return false;
    }
    bool ok = streamItem(hZip, *entry, nLastError,
                         [fd](const char* data, std::size_t n) { return writeAll(fd, data, n); });
    // close runs whatever ok says, and some file systems report a failed write here for the first
    // time.
    if (::close(fd) != 0 && ok) {
        ok = false;
        nLastError = ZIP_ER_WRITE;
    }
    if (!ok) return false;
    if (!out.commit()) {
        nLastError = ZIP_ER_RENAME;
        return false;
    }
    setModifyTime(target, unixFromFileTime(entry->ModifyTime));
    return true;
}

// On false, part of the bytes may already be in hFile, which stays open.
bool TLtUnZip::UnzipItemToHandle(const Choice& item, int hFile, bool lCaseSensitive) {
    requireOpen();
    std::optional<ZIPENTRY> entry = choose(item, lCaseSensitive);
    if (!entry) return false;
    return streamItem(hZip, *entry, nLastError, [hFile](const char* data, std::size_t n) {
        return writeAll(hFile, data, n);
    });
}

std::optional<std::string> TLtUnZip::UnzipItemToBuffer(const Choice& item, bool lCaseSensitive) {
    requireOpen();
    std::optional<ZIPENTRY> entry = choose(item, lCaseSensitive);
    if (!entry) return std::nullopt;
    std::string bytes;
    bytes.reserve(entry->UncompressedSize);
    bool ok = streamItem(hZip, *entry, nLastError, [&bytes](const char* data, std::size_t n) {
        bytes.append(data, n);
        return true;
    });
    if (!ok) return std::nullopt;
    return bytes;
}

bool TLtUnZip::SetBaseDir(const std::string& cBaseDir) {
    requireOpen();
    baseDir_ = withSeparator(cBaseDir);
    nLastError = 0;
    return true;
}

std::optional<long> TLtUnZip::Count() {
    requireOpen();
    zip_int64_t n = zip_get_num_entries(hZip, 0);
    if (n < 0) {
        nLastError = ZIP_ER_INVAL;
        return std::nullopt;
    }
    nLastError = 0;
    return static_cast<long>(n);
}

std::optional<std::vector<ZipListRow>> TLtUnZip::ListItems() {
    std::optional<long> count = Count();
    if (!count) return std::nullopt;
    std::vector<ZipListRow> rows;
    for (long n = 0; n < *count; ++n) {
        std::optional<ZIPENTRY> entry = GetItem(n);
        if (!entry) return std::nullopt;
        ZipListRow row;
        row.index = entry->Index;
        row.name = entry->Name;
        row.attributes = entry->Attributes;
        row.accessDate = ZIPENTRY::dDate(entry->AccessTime);
        row.accessTime = ZIPENTRY::cTime(entry->AccessTime);
        row.createDate = ZIPENTRY::dDate(entry->CreateTime);
        row.createTime = ZIPENTRY::cTime(entry->CreateTime);
        row.modifyDate = ZIPENTRY::dDate(entry->ModifyTime);
        row.modifyTime = ZIPENTRY::cTime(entry->ModifyTime);
        row.compressedSize = entry->CompressedSize;
        row.uncompressedSize = entry->UncompressedSize;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gives no value when the entries cannot be counted, false at the first entry that fails, and true
// otherwise, also when names were skipped. Entries unpacked before a failure stay, and the base
// folder remains set.
std::optional<bool> TLtUnZip::UnzipAll(const std::string& cDestDir) {
    SetBaseDir(cDestDir);
    std::optional<long> count = Count();
    if (!count) return std::nullopt;
    for (long n = 0; n < *count; ++n) {
        std::optional<ZIPENTRY> entry = GetItem(n);
        if (!entry) return false;
        if (!isSafeEntryName(entry->Name)) continue;  // never written outside the folder
        if (!UnzipItem(*entry, entry->Name)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- front functions

bool Tl_ZipCreate(const std::string& cZipFile, const std::vector<std::string>& aFiles,
                  bool lDirs, const std::function<void(const std::string&)>& mededeling, DocStatus* failure) {
    auto tell = [&] {
        if (mededeling) mededeling("Er is iets misgegaan");
    };
    if (cZipFile.empty()) {
        tell();
        if (failure != nullptr) *failure = DocStatus::ofStep(DocErrc::cannotCreate, cZipFile, "aanmaken", EINVAL);
        return false;
    }
    TLtZip zip(cZipFile);
    const auto failed = [&] {
        if (failure != nullptr) *failure = zip.failure();
        return false;
    };
    if (!zip.Allok) {
        tell();
        return failed();
    }
    bool result = true;
    for (const auto& file : aFiles) {
        // With lDirs "/data/a.dbf" is stored as "data/a.dbf", otherwise as "a.dbf"; in that case a
        // later file with the same bare name replaces an earlier one.
        std::string stored = file;
        if (lDirs) {
            while (!stored.empty() && stored.front() == '/') stored.erase(0, 1);
        } else {
            stored = bareName(file);
        }
        struct stat st {};
        // Names that are missing or not regular files are passed over and do not make the result
        // false.
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // The loop goes on after a failure, so failure() tells of the last one, and one failure is
        // enough to get no archive.
        if (!zip.AddFile(stored, file)) result = false;
    }
    if (!result) return failed();  // the writer drops the unfinished archive
    zip.Release();
    return zip.nLastError == 0 || failed();
}

bool Sy_Fcopy(const std::string& cSource, const std::string& cTarget) {
    std::error_code ec;
    if (!fs::is_regular_file(cSource, ec)) return false;
    AtomicOutput out(cTarget);
    if (!out.begin()) return false;
    // The temporary file may exist after begin, hence overwrite_existing. The copy does not take
    // over the date of the source.
    fs::copy_file(cSource, out.tempPath(), fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    return out.commit().ok();
}

// Makes the missing folders on the way: for "/data/jan" it tries "/data" and then the whole path.
// Root and path are joined as they stand, so a separator between them has to be in one of the two.
bool Sy_TestMap(const std::string& cRoot, const std::string& cPath) {
    std::string path = AllTrim(cPath);
    if (!path.empty() && path.back() == '/') path.pop_back();
    std::string full = AllTrim(cRoot) + path;
    if (full.size() > 1 && full.back() == '/') full.pop_back();
    if (full.empty()) return false;
    struct stat st {};
    if (::stat(full.c_str(), &st) == 0) return true;
    bool result = false;
    // Starting at 1 skips the empty prefix before a leading slash, and the end of the string
    // counts as a separator. Each mkdir overwrites result, so the last one, for the full path,
    // decides.
    for (std::size_t i = 1; i <= full.size(); ++i) {
        if (i < full.size() && full[i] != '/') continue;
        std::string prefix = full.substr(0, i);
        if (::stat(prefix.c_str(), &st) != 0) result = ::mkdir(prefix.c_str(), 0755) == 0;
    }
    return result;
}

bool Tl_UnzipFile(const std::string& cZipFile, const std::string& cTargetDir,
                  const std::string& cMapTemp, const UnzipProgress& progress) {
    std::string target = withSeparator(cTargetDir);
    std::error_code ec;
    // Made absolute because UnzipItem would place a relative name below the folder set with
    // SetBaseDir.
    std::string temp = fs::absolute(withSeparator(cMapTemp) + "Unzip.tmp", ec).string();
    if (!fs::is_regular_file(cZipFile, ec)) return false;
    std::unique_ptr<TLtUnZip> reader = TLtUnZip::Open(cZipFile);
    if (!reader || !reader->AllOk) return false;
    Sy_TestMap(target);
    reader->SetBaseDir(target);
    std::optional<std::vector<ZipListRow>> items = reader->ListItems();
    if (!items) {
        reader->Release();
        return false;
    }
    // The names are tested in a pass of their own, so a refusal late in the list leaves no earlier
    // files behind.
    for (const auto& row : *items) {
        if (!isSafeEntryName(row.name)) {  // a hostile archive: nothing of it is unpacked
            reader->Release();
            return false;
        }
    }
    bool result = true;
    std::size_t done = 0;
    for (const auto& row : *items) {
        if (progress) progress(++done, items->size());
        // Stored folders are cut off: "a/x.dbf" and "b/x.dbf" both become "x.dbf" in the target,
        // and the later one remains.
        std::string path = target + bareName(row.name);
        if (row.attributes & ZIPENTRY::kFolder) {
            Sy_TestMap(path);
            continue;
        }
        if (!reader->UnzipItem(static_cast<long>(row.index), temp, false)) {
            // An entry that cannot be unpacked ends the loop, while a failed copy below lets the
            // next entries go on; either way the result is false.
            result = false;
            break;
        }
        // A copy works where a rename would not, when the temporary folder is on another file
        // system.
        if (Sy_Fcopy(temp, path)) {
            struct stat st {};
            // The copy has a date of its own; the temporary file carries the entry's date, set by
            // UnzipItem.
            if (::stat(temp.c_str(), &st) == 0) setModifyTime(path, st.st_mtime);
        } else {
            result = false;  // the file is missing from the folder: that is no success
        }
        ::unlink(temp.c_str());
    }
    ::unlink(temp.c_str());
    reader->Release();
    return result;
}

}  // namespace zandor
