#pragma once
// Zip archives for the backup and the restore: the writer TLtZip, the reader TLtUnZip, the
// item record ZIPENTRY and the front functions that drive them, on libzip.
//
// Misuse of a class (an operation on an object without an archive, a second init) throws
// ZipMisuse with the class's own error text; ordinary failures of the archive show as a
// false or empty result and a non-zero nLastError (a libzip error code).
//
// An archive is written to a temporary file beside its target and takes the target's place
// at Release, complete. Entry names that would leave the target folder ("../x", "/x",
// "C:x") are never unpacked.
#include <zip.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/text/date.hpp"

namespace zandor {

class AtomicOutput;

// The error texts of the zip classes.
inline constexpr const char* kZipUnableToLoad = "Unable to load ";  // kept for the texts' sake:
                                                                    // libzip is linked, nothing
                                                                    // is loaded at run time
inline constexpr const char* kZipInvalidParam = "Invalid Param";
inline constexpr const char* kZipAlreadyInitialized = "Object already initialized";
inline constexpr const char* kZipInvalidHandle = "Invalid Zip Handle";
inline constexpr const char* kZipNotInitialized = "Object not properly initialized";

class ZipMisuse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    int severity() const { return 2; }
};

// Windows FILETIME (100-nanosecond steps since 1-1-1601) and the system's time.
std::uint64_t fileTimeFromUnix(std::time_t t);
std::time_t unixFromFileTime(std::uint64_t fileTime);

// One item of an archive. The zip holds one time per item, so the three times are equal.
struct ZIPENTRY {
    static constexpr std::uint32_t kFolder = 16;  // Attributes bit of a folder item
    static constexpr std::uint32_t kArchive = 32;

    std::uint32_t Index = 0;
    std::uint32_t Attributes = 0;
    std::uint64_t AccessTime = 0;  // FILETIME
    std::uint64_t CreateTime = 0;
    std::uint64_t ModifyTime = 0;
    std::uint32_t CompressedSize = 0;
    std::uint32_t UncompressedSize = 0;
    std::string Name;              // the item's path in the archive (UTF-8), at most 259 bytes

    // The calendar date and the time of day ("hh:mm:ss", local time) of a FILETIME.
    static Date dDate(std::uint64_t fileTime);
    static std::string cTime(std::uint64_t fileTime);
};

// One row of ListItems: index, name, attributes, access/create/modify date and time,
// compressed and uncompressed size.
struct ZipListRow {
    std::uint32_t index = 0;
    std::string name;
    std::uint32_t attributes = 0;
    Date accessDate;
    std::string accessTime;
    Date createDate;
    std::string createTime;
    Date modifyDate;
    std::string modifyTime;
    std::uint32_t compressedSize = 0;
    std::uint32_t uncompressedSize = 0;
};

// True when an entry name stays inside the folder it is unpacked into: not empty, not
// absolute, no drive prefix, no ".." step (with "/" or "\" as separators).
bool isSafeEntryName(std::string_view name);

class TLtZip {
public:
    // Starts the archive (init). The archive path must not be empty ("Invalid Param").
    explicit TLtZip(const std::string& cZipFile);
    ~TLtZip();  // an archive never released is dropped; a file under its name stays as it was
    TLtZip(const TLtZip&) = delete;
    TLtZip& operator=(const TLtZip&) = delete;

    zip_t* hZip = nullptr;
    std::uint32_t nLastError = 0;
    bool Allok = false;

    // Throws "Invalid Param" for an empty path, "Object already initialized" while open.
    TLtZip& init(const std::string& cZipFile);
    // Finishes the archive and puts it in place. Throws "Object not properly initialized".
    TLtZip& Release();
    std::uint32_t GetLastError() const { return nLastError; }
    // Why the archive is not in its place: its file could not be made, written or put in place
    // (the step and the system's error number), a file to add could not be read, or the library
    // refused it; ok while nothing failed.
    const DocStatus& failure() const { return failure_; }
    // Accepted for the callers' sake; libzip writes zip archives only.
    void SetGZipMode() {}
    // The file `cSrc` under the name `cDstName`, with its modification time. False when it
    // cannot be read.
    bool AddFile(const std::string& cDstName, const std::string& cSrc);
    bool AddStr(const std::string& cDstName, std::string_view cStr = {});
    bool AddFolder(const std::string& cDstName);
    // The folder and all it holds; the first `offset` characters of each path are left out
    // of the stored names. The text form takes the length of the text as the offset. False
    // for an empty folder path.
    bool ZipAddDir(const std::string& cDir, std::size_t offset);
    bool ZipAddDir(const std::string& cDir, const std::string& base);

private:
    void requireOpen() const;
    bool recordFailure();

    std::unique_ptr<AtomicOutput> output_;
    DocStatus failure_;
};

class TLtUnZip {
public:
    // A reader of the archive, or nothing when it cannot be opened.
    static std::unique_ptr<TLtUnZip> Open(const std::string& cFName);
    static std::unique_ptr<TLtUnZip> OpenFromBuffer(std::string cBuffer,
                                                    std::optional<std::size_t> nSize = {});
    // The archive behind an open file handle (the handle stays the caller's).
    static std::unique_ptr<TLtUnZip> OpenFromHandle(int hFile);

    ~TLtUnZip();
    TLtUnZip(const TLtUnZip&) = delete;
    TLtUnZip& operator=(const TLtUnZip&) = delete;

    zip_t* hZip = nullptr;
    std::uint32_t nLastError = 0;
    bool AllOk = false;

    // Throws "Object already initialized" while open, "Invalid Zip Handle" for none.
    TLtUnZip& init(zip_t* handle);
    TLtUnZip& Release();
    std::uint32_t GetLastError() const { return nLastError; }

    // An item chosen by number (from 0), by name or by its record.
    using Choice = std::variant<long, std::string, ZIPENTRY>;

    std::optional<ZIPENTRY> GetItem(long nIndex = 0);
    std::optional<ZIPENTRY> FindItem(const std::string& cStr, bool lCaseSensitive = false);
    // Writes the item to cFName: an absolute path, or a name below the base folder (a name
    // that would leave it is refused). A folder item makes the folder. The file gets the
    // item's modification time.
    bool UnzipItem(const Choice& item, const std::string& cFName, bool lCaseSensitive = false);
    bool UnzipItemToHandle(const Choice& item, int hFile, bool lCaseSensitive = false);
    std::optional<std::string> UnzipItemToBuffer(const Choice& item, bool lCaseSensitive = false);
    bool SetBaseDir(const std::string& cBaseDir);
    std::optional<std::vector<ZipListRow>> ListItems();
    std::optional<long> Count();
    // Every item below the folder; items whose names would leave it are skipped.
    std::optional<bool> UnzipAll(const std::string& cDestDir);

private:
    TLtUnZip() = default;
    void requireOpen() const;
    std::optional<ZIPENTRY> choose(const Choice& item, bool lCaseSensitive);
    std::optional<std::string> extract(const ZIPENTRY& entry);

    std::string baseDir_;
    std::string buffer_;  // the archive of OpenFromBuffer, kept while it is open
};

// Packs the listed files into a new archive: under the path as listed (`lDirs`, a leading
// "/" left off) or under the bare file name. Files that do not exist are skipped. True when
// the archive was made and every existing file was added; otherwise no archive is put in
// place (an older file under the name stays). When the archive cannot be made at all,
// `mededeling` is told "Er is iets misgegaan". `failure`, when given, gets why it was not made
// (TLtZip::failure).
bool Tl_ZipCreate(const std::string& cZipFile, const std::vector<std::string>& aFiles,
                  bool lDirs = true,
                  const std::function<void(const std::string&)>& mededeling = {}, DocStatus* failure = nullptr);
// Unpacks every file item under its bare name into the target folder (made when missing),
// through the temporary file cMapTemp + "Unzip.tmp"; each file keeps the item's time. A file
// that cannot be put in place makes the result false; the unpacking goes on. An archive with
// any name that would leave the folder is refused as a whole: nothing is unpacked.
// `progress`, when given, hears before each item its number (from 1) and how many there are,
// so that a long unpacking can show how far it is.
using UnzipProgress = std::function<void(std::size_t item, std::size_t total)>;
bool Tl_UnzipFile(const std::string& cZipFile, const std::string& cTargetDir,
                  const std::string& cMapTemp, const UnzipProgress& progress = {});
// Copies a file, replacing the target (through a temporary file). False when the source
// does not exist or the copy failed.
bool Sy_Fcopy(const std::string& cSource, const std::string& cTarget);
// Makes every missing folder of cRoot + cPath. True when the folder existed or the last
// folder that had to be made was made.
bool Sy_TestMap(const std::string& cRoot, const std::string& cPath = {});

}  // namespace zandor
