#pragma once
// Whole-file helpers and the character tools for files and folders.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/docstatus.hpp"

namespace zandor {

class FileIo;

// The whole content of a file; a missing or unreadable file reads as an empty text. The
// flag is accepted for the callers' sake and changes nothing.
std::string INLEZENFILE(const std::string& file, bool flag = false);

// Writes `text` as the whole new content of `file` (no line end added). Atomic: the text goes
// to a temporary file in the same folder, which is synced and then renamed over the file, so
// a crash leaves either the old or the new content. False when any step fails; the temporary
// file is then removed and the old file is untouched.
bool SCHRIJFFILE(const std::string& file, const std::string& text);
// The same through the door `io` (the App's, app.db.io(), so that a test can make a step fail),
// saying what failed: the file, the step and the system's error number, for the user's words
// (faultwords.hpp) and the error log.
DocStatus writeWholeFile(FileIo& io, const std::string& file, const std::string& text);
// The whole of `file` into `text`, read through the door `io` (the App's, so that a test can
// make a step fail). notFound when the file is not there; readFailed when the system refuses it
// (no right to read it, a folder under its name, a disk that fails), with the step and the
// system's error number, for the user's words (faultwords.hpp) and the error log.
DocStatus readWholeText(FileIo& io, const std::string& file, std::string& text);
// Whether files can be made in `folder` (ending in "/"): one is made there for a moment through
// the door `io`. What the system said when it refused, about the folder.
DocStatus folderTakesFiles(FileIo& io, const std::string& folder);

// True when the program runs in a remote terminal session (over SSH).
bool ISTERMINALSESSION();

// Makes a new, empty file with a unique name in `folder` (a separator is added when missing)
// and the extension `ext` (with or without the dot) and returns its full name; "" on failure.
// The name begins with kTempFilePrefix.
inline constexpr std::string_view kTempFilePrefix = "zd";
std::string TEMPFILE(const std::string& folder, const std::string& ext);

// Deletes the files matching `mask` ("*" and "?" in the last component of the path); returns
// how many were deleted.
int FILEDELETE(const std::string& mask);

// Makes a folder with the folders above it. 0 when it was made or already exists, otherwise
// the system's error number.
int DIRMAKE(const std::string& folder);

// Removes a folder with everything in it; true when it is gone afterwards.
bool DIRREMOVE(const std::string& folder);

// Copies `from` to `to` (written atomically as SCHRIJFFILE writes); true on success.
bool FILECOPY(const std::string& from, const std::string& to);
// The same through the door `io`, saying what failed: the file that could not be read or
// written, the step and the system's error number (a full stick, a folder under the target's
// name, an earlier target protected against change).
DocStatus copyWholeFile(FileIo& io, const std::string& from, const std::string& to);

// Whether a file or folder exists.
bool FILEEXISTS(const std::string& path);

// What a copy left out: its path below the folder copied ("brieven/oud.rtf"; a folder that
// could not be read or made ends in "/"), and why (what the system said; ok for a link to a
// folder, which is not followed: it could lead in a circle).
struct NotCopied {
    std::string name;
    DocStatus why;
};

// DIRCOPY(io, from, to): copies the folder `from` with all its files and subfolders (empty ones
// included) into `to`, which is made when missing, through the door `io`. Every file goes as
// copyWholeFile writes it: under a temporary name beside its target and renamed into place, so
// a target holds the old file or the new one whole. Files of the same name are replaced; other
// files in `to` stay. Returns what could not be copied; empty when everything was copied. A
// missing or unreadable `from` is returned with the name "".
std::vector<NotCopied> DIRCOPY(FileIo& io, const std::string& from, const std::string& to);

// The name of the file at `path`, without its folder ("inz.dat").
std::string fileNameOf(const std::string& path);

// DISKFREE(folder): the bytes the program may still write in the file system of `folder`;
// nothing when that cannot be told (the folder does not exist or cannot be examined).
std::optional<std::uint64_t> DISKFREE(const std::string& folder);
// A size for the user, in whole megabytes rounded up ("3 MB"): what is needed.
std::string megabytes(std::uint64_t bytes);
// The room that is free, for the user: in whole megabytes rounded down ("3 MB"), "minder dan
// 1 MB" below one, so that it never says more than there is.
std::string freeMegabytes(std::uint64_t bytes);

// For tests: while it lives, DISKFREE answers with `probe` (a stick that is nearly full).
class DiskFreeOverride {
public:
    using Probe = std::function<std::optional<std::uint64_t>(const std::string& folder)>;
    explicit DiskFreeOverride(Probe probe);
    ~DiskFreeOverride();
    DiskFreeOverride(const DiskFreeOverride&) = delete;
    DiskFreeOverride& operator=(const DiskFreeOverride&) = delete;

private:
    Probe previous_;
};

}  // namespace zandor
