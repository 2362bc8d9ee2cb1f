#include "platform/docs/atomic_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {

namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The temporary files of the target that an output ended half-way (a run that was killed)
// left beside it: named as begin() names them and not written for a day, which no document
// run takes. Errors are passed over: such a file is only a hidden leftover.
void removeLeftTemporaries(const std::string& target, FileIo& io) {
    namespace fs = std::filesystem;
    const std::string stem = "." + baseOf(target) + ".";
    const auto dayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto unique = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        const bool temporary = name.size() == stem.size() + 6 && name.starts_with(stem) &&
                               std::all_of(name.end() - 6, name.end(), unique);
        std::error_code old;
        if (temporary && it->is_regular_file(old) && fs::last_write_time(it->path(), old) < dayAgo && !old) {
            (void)io.remove(it->path().string());
        }
    }
}

}  // namespace

FileIo& systemFileIo() {
    static PosixIo disk;
    return disk;
}

std::string outputStepMessage(const std::string& file, const char* step, int systemError) {
    return outputStepMessage(file, step, systemError != 0 ? std::string(std::strerror(systemError)) : std::string());
}

std::string outputStepMessage(const std::string& file, const char* step, const std::string& reason) {
    std::string message = "Het bestand " + utf8ToCp850(file) + " is niet gemaakt: " + step + " mislukt";
    if (!reason.empty()) message += " (" + utf8ToCp850(reason) + ")";
    return message + ".";
}

AtomicOutput::AtomicOutput(std::string target, FileIo& io) : target_(std::move(target)), io_(&io) {}

AtomicOutput::~AtomicOutput() { abandon(); }

DocStatus AtomicOutput::begin() {
    abandon();
    // Only a regular file (or a link) is ever replaced: a rename over a device or a pipe
    // would put a plain file in its place.
    struct stat existing {};
    if (::lstat(target_.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
        !S_ISLNK(existing.st_mode)) {
        return {DocErrc::cannotCreate, "Het bestand " + utf8ToCp850(target_) +
                                           " is niet gemaakt: er staat iets anders dan een "
                                           "bestand onder die naam."};
    }
    removeLeftTemporaries(target_, *io_);
    std::string pattern = folderOf(target_) + "/." + baseOf(target_) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return {DocErrc::cannotCreate,
                outputStepMessage(target_, "aanmaken tijdelijk bestand", errno)};
    }
    ::fchmod(fd, 0644);
    ::close(fd);
    temp_.assign(name.data());
    pending_ = true;
    return {};
}

DocStatus AtomicOutput::finish() {
    if (!pending_) {
        return {DocErrc::notFound, outputStepMessage(target_, "aanmaken tijdelijk bestand", 0)};
    }
    const Result<FileHandle> file = io_->open(temp_, true, false);
    if (!file.ok()) {
        abandon();
        return {DocErrc::notFound, outputStepMessage(target_, "schrijven", file.status().message())};
    }
    const Status synced = io_->sync(file.value());
    io_->close(file.value());
    if (!synced.ok()) {
        abandon();
        return {DocErrc::syncFailed, outputStepMessage(target_, "vastleggen op schijf", synced.message())};
    }
    return {};
}

DocStatus AtomicOutput::place() {
    if (!pending_) {
        return {DocErrc::notFound, outputStepMessage(target_, "aanmaken tijdelijk bestand", 0)};
    }
    // The folder is synced with the rename; a folder that cannot be synced (some network
    // shares) does not undo it.
    if (const Status renamed = io_->rename(temp_, target_); !renamed.ok()) {
        abandon();
        return {DocErrc::renameFailed, outputStepMessage(target_, "hernoemen", renamed.message())};
    }
    pending_ = false;
    temp_.clear();
    return {};
}

DocStatus AtomicOutput::commit() {
    if (DocStatus s = finish(); !s) return s;
    return place();
}

void AtomicOutput::abandon() {
    // A temporary file that cannot be removed is only a hidden leftover: the target is whole.
    if (pending_) (void)io_->remove(temp_);
    pending_ = false;
    temp_.clear();
}

DocStatus AtomicOutputSet::commit() {
    DocStatus result;
    for (auto& output : outputs_) {
        if (result) result = output->place();
        else output->abandon();
    }
    outputs_.clear();
    return result;
}

void AtomicOutputSet::abandon() {
    for (auto& output : outputs_) output->abandon();
    outputs_.clear();
}

namespace {

// The whole content into the output's temporary file. Errors: cannotCreate, writeFailed.
DocStatus writeWhole(const AtomicOutput& out, std::string_view bytes) {
    const std::string& target = out.target();
    int fd = ::open(out.tempPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return {DocErrc::cannotCreate, outputStepMessage(target, "openen", errno)};
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return {DocErrc::writeFailed, outputStepMessage(target, "schrijven", err)};
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        return {DocErrc::writeFailed, outputStepMessage(target, "schrijven", errno)};
    }
    return {};
}

}  // namespace

DocStatus writeFileAtomically(const std::string& target, std::string_view bytes) {
    AtomicOutput out(target);
    if (auto s = out.begin(); !s) return s;
    if (auto s = writeWhole(out, bytes); !s) return s;
    return out.commit();
}

DocStatus writeNewFileAtomically(const std::string& target, std::string_view bytes, bool& taken) {
    taken = false;
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0) {
        taken = true;
        return {};
    }
    AtomicOutput out(target);
    if (auto s = out.begin(); !s) return s;
    if (auto s = writeWhole(out, bytes); !s) return s;
    if (auto s = out.finish(); !s) return s;
    // A second name of the finished file appears only where no name is: never over another
    // file, also when another workstation took the name a moment ago.
    if (::link(out.tempPath().c_str(), target.c_str()) == 0) {
        out.abandon();  // the temporary name goes; the file stays under the target's
        return {};
    }
    if (errno == EEXIST) {
        taken = true;
        out.abandon();
        return {};
    }
    // A file system without a second name for a file (a stick, some network shares).
    if (::lstat(target.c_str(), &existing) == 0) {
        taken = true;
        out.abandon();
        return {};
    }
    return out.place();
}

}  // namespace zandor
