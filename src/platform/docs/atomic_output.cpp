#include "platform/docs/atomic_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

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

// fsync of a file by name; the folder too, so that a rename survives a power cut.
int syncPath(const std::string& path, bool folder) {
    int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0) return errno;
    int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

}  // namespace

std::string outputStepMessage(const std::string& file, const char* step, int systemError) {
    std::string message = "Het bestand " + utf8ToCp850(file) + " is niet gemaakt: " + step +
                          " mislukt";
    if (systemError != 0) message += " (" + utf8ToCp850(std::strerror(systemError)) + ")";
    return message + ".";
}

AtomicOutput::AtomicOutput(std::string target) : target_(std::move(target)) {}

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

DocStatus AtomicOutput::commit() {
    if (!pending_) {
        return {DocErrc::notFound, outputStepMessage(target_, "aanmaken tijdelijk bestand", 0)};
    }
    struct stat st {};
    if (::stat(temp_.c_str(), &st) != 0) {
        int err = errno;
        abandon();
        return {DocErrc::notFound, outputStepMessage(target_, "schrijven", err)};
    }
    if (int err = syncPath(temp_, false); err != 0) {
        abandon();
        return {DocErrc::syncFailed, outputStepMessage(target_, "vastleggen op schijf", err)};
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        int err = errno;
        abandon();
        return {DocErrc::renameFailed, outputStepMessage(target_, "hernoemen", err)};
    }
    pending_ = false;
    temp_.clear();
    // The file is in place; a folder that cannot be synced (some network shares) does not
    // undo that.
    syncPath(folderOf(target_), true);
    return {};
}

void AtomicOutput::abandon() {
    if (pending_) ::unlink(temp_.c_str());
    pending_ = false;
    temp_.clear();
}

DocStatus writeFileAtomically(const std::string& target, std::string_view bytes) {
    AtomicOutput out(target);
    if (auto s = out.begin(); !s) return s;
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
    return out.commit();
}

}  // namespace zandor
