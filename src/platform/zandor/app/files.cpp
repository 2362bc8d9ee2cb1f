/*
 * Reads, writes, copies and deletes whole files and folders, and measures free disk room. A write
 * fills a temporary file and renames it over the target, so the name holds the old content or the
 * new, not half of either; a copy reads its source into memory first and then takes that same
 * path. SCHRIJFFILE and FILECOPY run this over the system's FileIo and reduce the outcome to yes
 * or no, while the DocStatus functions keep the step and the cause. The free-room probe is state
 * shared by the whole program: while one is set, DISKFREE asks it instead of the system.
 */
#include "platform/docs/atomic_output.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/tables/fileio.hpp"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zandor {

namespace fs = std::filesystem;

// An empty result means either an empty file or one that could not be opened; a caller that must
// tell these apart needs readWholeText.
std::string INLEZENFILE(const std::string& file, bool) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

namespace {

// The text into the temporary file `temp` of `file`, synced, then renamed over the file (which
// syncs the folder).
DocStatus fillAndPlace(FileIo& io, const std::string& temp, const std::string& file, const std::string& text) {
    const Result<FileHandle> opened = io.open(temp, true, false);
    if (!opened.ok()) return DocStatus::ofStep(DocErrc::cannotCreate, file, "aanmaken tijdelijk bestand", opened.status());
    Status written = io.write(opened.value(), 0, text.data(), text.size());
    if (!written.ok()) {
        io.close(opened.value());
        return DocStatus::ofStep(written.code() == TableErrc::diskFull ? DocErrc::diskFull : DocErrc::writeFailed, file,
                                 "schrijven", written);
    }
    // The sync comes before the rename: otherwise a power cut could leave the new name on content
    // that never reached the disk. When it fails, the rename is not tried and the old file keeps
    // its name.
    const Status synced = io.sync(opened.value());
    io.close(opened.value());
    if (!synced.ok()) return DocStatus::ofStep(DocErrc::syncFailed, file, "vastleggen op schijf", synced);
    if (const Status renamed = io.rename(temp, file); !renamed.ok())
        return DocStatus::ofStep(DocErrc::renameFailed, file, "hernoemen", renamed);
    return {};
}

}  // namespace

bool SCHRIJFFILE(const std::string& file, const std::string& text) { return writeWholeFile(systemFileIo(), file, text).ok(); }

// The caller's umask is read by setting it and putting it back; with 022 the new file gets 0666 &
// ~022 = 0644.
DocStatus writeWholeFile(FileIo& io, const std::string& file, const std::string& text) {
    std::string temp = ownedTemporaryPattern(file);  // a kill leaves it for the next clean-up
    // mkstemp fills in the name inside `temp` itself, so the later steps and the clean-up use the
    // name really made.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return DocStatus::ofStep(DocErrc::cannotCreate, file, "aanmaken tijdelijk bestand", errno);
    // mkstemp makes 0600; the file gets the permissions the tables get (the user's umask), so
    // that the program's users share it and the users file is no wider open than the tables.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    const DocStatus placed = fillAndPlace(io, temp, file, text);
    if (!placed) io.removeLeftOver(temp);  // the old file is untouched
    return placed;
}

// `text` holds the whole file or nothing: it is emptied at the start and again when a later piece
// fails, so a caller never gets a part.
DocStatus readWholeText(FileIo& io, const std::string& file, std::string& text) {
    text.clear();
    const Result<FileHandle> opened = io.open(file, false, false);
    if (!opened.ok()) {
        const Status& refused = opened.status();
        return DocStatus::ofStep(refused.code() == TableErrc::notFound ? DocErrc::notFound : DocErrc::readFailed, file,
                                 "lezen", refused);
    }
    // Piece by piece up to the end: a folder opened under the name has no size to go by, and
    // its first read is refused (EISDIR).
    Status failed;
    std::string piece(64u << 10, '\0');
    for (std::uint64_t at = 0;;) {
        const Result<std::size_t> read = io.read(opened.value(), at, piece.data(), piece.size());
        if (!read.ok()) {
            failed = read.status();
            break;
        }
        text.append(piece, 0, read.value());
        at += read.value();
        // A piece shorter than asked for marks the end. A file of 150000 bytes comes as 65536,
        // 65536 and 18928; one of exactly 65536 needs a second read, which gives 0 and adds
        // nothing.
        if (read.value() < piece.size()) break;
    }
    io.close(opened.value());
    if (failed.ok()) return {};
    text.clear();
    return DocStatus::ofStep(DocErrc::readFailed, file, "lezen", failed);
}

// Finds out by really making a file, which also meets causes that permission bits do not show,
// such as a read-only disk. `folder` must end in "/", as the probe's name is simply put behind it.
DocStatus folderTakesFiles(FileIo& io, const std::string& folder) {
    const std::string probe = folder + ".zandor-schrijfproef";
    const Result<FileHandle> made = io.open(probe, true, true);
    if (!made.ok()) return DocStatus::ofStep(DocErrc::cannotCreate, folder, "bestand maken", made.status());
    io.close(made.value());
    io.removeLeftOver(probe);
    return {};
}

bool ISTERMINALSESSION() {
    return std::getenv("SSH_CONNECTION") != nullptr || std::getenv("SSH_TTY") != nullptr;
}

// Returns the path of an empty file that already exists, so the name stays taken until the caller
// removes it; empty when it could not be made.
std::string TEMPFILE(const std::string& folder, const std::string& ext) {
    std::string dir = folder;
    if (dir.empty()) dir = "./";
    if (dir.back() != '/') dir += '/';
    // "txt" and ".txt" both give ".txt"; mkstemps needs this length to find the XXXXXX in front of
    // it.
    std::string suffix = ext.empty() || ext[0] == '.' ? ext : "." + ext;
    std::string name = dir + std::string(kTempFilePrefix) + "XXXXXX" + suffix;
    int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0) return {};
    ::close(fd);
    return name;
}

// Wildcards work in the last part of the path only; the folder is taken literally and its
// subfolders are not entered. Returns how many files were really removed.
int FILEDELETE(const std::string& mask) {
    fs::path path(mask);
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string pattern = path.filename().string();
    std::error_code ec;
    int deleted = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // With FNM_PERIOD a "*" does not match a leading dot, so hidden files go only when the
        // mask spells out the dot.
        if (::fnmatch(pattern.c_str(), it->path().filename().c_str(), FNM_PERIOD) != 0) continue;
        // A file that cannot be removed is not counted and does not stop the loop: the increment
        // that follows resets `ec`.
        if (fs::remove(it->path(), ec)) ++deleted;
    }
    return deleted;
}

// Gives 0 when the folder is there afterwards, also when it already was, else the system's error
// number.
int DIRMAKE(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return ec.value();
    return fs::is_directory(folder, ec) ? 0 : ENOTDIR;
}

// Judged by what is left, not by what was removed: a folder that was never there gives true.
bool DIRREMOVE(const std::string& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    return !fs::exists(folder, ec);
}

bool FILECOPY(const std::string& from, const std::string& to) { return copyWholeFile(systemFileIo(), from, to).ok(); }

// The source is read completely before the target is touched, so a failed read leaves the target
// as it was.
DocStatus copyWholeFile(FileIo& io, const std::string& from, const std::string& to) {
    std::string content;
    if (DocStatus read = readWholeText(io, from, content); !read.ok())  // a file to read, not one to make
        return read.code() == DocErrc::notFound ? DocStatus::ofStep(DocErrc::readFailed, from, "lezen", ENOENT) : read;
    return writeWholeFile(io, to, content);
}

bool FILEEXISTS(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

namespace {

// Copies the folder `from` into `to`, adding what failed (as paths below the first folder,
// `below` being the part of the path so far) to `failed`.
void copyFolderInto(FileIo& io, const fs::path& from, const fs::path& to, const std::string& below,
                    std::vector<NotCopied>& failed) {
    const std::string folder = to.string().ends_with('/') ? to.string() : to.string() + "/";
    if (const int error = DIRMAKE(to.string()); error != 0) {
        failed.push_back({below, DocStatus::ofStep(DocErrc::cannotCreate, folder, "aanmaken map", error)});
        return;
    }
    const auto unlisted = [&](const std::error_code& ec) {
        return NotCopied{below, DocStatus::ofStep(DocErrc::readFailed, from.string() + "/", "lezen map", ec.value())};
    };
    std::error_code ec;
    fs::directory_iterator it(from, ec);
    if (ec) {
        failed.push_back(unlisted(ec));
        return;
    }
    for (fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const std::string name = it->path().filename().string();
        std::error_code kind;
        // is_directory follows links, so the link test has to come first; a link to a file falls
        // through and its content is copied.
        if (it->is_symlink(kind) && it->is_directory(kind)) {
            // The empty status tells this entry, skipped on purpose, from one that failed.
            failed.push_back({below + name + "/", {}});  // a link to a folder could lead in a circle
        } else if (it->is_directory(kind)) {
            // `below` grows with the depth: "" becomes "foto/", and a file in it is reported as
            // "foto/a.jpg".
            copyFolderInto(io, it->path(), to / name, below + name + "/", failed);
        } else if (DocStatus copied = copyWholeFile(io, it->path().string(), (to / name).string()); !copied.ok()) {
            // A failure is noted and the loop goes on, so one unreadable file does not keep the
            // rest from being copied.
            failed.push_back({below + name, std::move(copied)});
        }
    }
    if (ec) failed.push_back(unlisted(ec));  // the listing broke off: not every entry was seen
}

DiskFreeOverride::Probe& diskFreeProbe() {
    static DiskFreeOverride::Probe probe;
    return probe;
}

}  // namespace

// An empty list means everything was copied. A single entry with an empty name stands for the
// first folder itself.
std::vector<NotCopied> DIRCOPY(FileIo& io, const std::string& from, const std::string& to) {
    std::vector<NotCopied> failed;
    std::error_code ec;
    if (!fs::is_directory(from, ec))
        return {{"", DocStatus::ofStep(DocErrc::readFailed, from.ends_with('/') ? from : from + "/", "lezen map",
                                       ec ? ec.value() : ENOENT)}};
    copyFolderInto(io, from, to, "", failed);
    return failed;
}

// Rounds up, so that room asked for is never too little: 1048577 bytes gives "2 MB".
std::string megabytes(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) / (1u << 20)) + " MB";
}

// A path that ends in "/" gives an empty name.
std::string fileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Rounds down, the opposite of megabytes, so that no more room is promised than there is: 2097151
// bytes gives "1 MB".
std::string freeMegabytes(std::uint64_t bytes) {
    if (bytes < (1u << 20)) return "minder dan 1 MB";
    return std::to_string(bytes / (1u << 20)) + " MB";
}

std::optional<std::uint64_t> DISKFREE(const std::string& folder) {
    if (diskFreeProbe()) return diskFreeProbe()(folder);
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
    // f_bavail counts the blocks an ordinary user may still take, in units of f_frsize: 1000
    // blocks of 4096 give 4096000 bytes. The cast keeps the product in 64 bits.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

// Keeps the probe that was set before, so overrides can be nested; they must end in reverse order
// for each to put back the right one.
DiskFreeOverride::DiskFreeOverride(Probe probe) : previous_(std::move(diskFreeProbe())) {
    diskFreeProbe() = std::move(probe);
}

DiskFreeOverride::~DiskFreeOverride() { diskFreeProbe() = std::move(previous_); }

}  // namespace zandor
