#include "platform/docs/atomic_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/docs/file_names.hpp"
#include "platform/docs/sepatext.hpp"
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

// This computer's name as temporary names hold it: letters, digits and "-", at most 32.
const std::string& computerName() {
    static const std::string name = [] {
        char buffer[256] = {};
        std::string plain;
        if (::gethostname(buffer, sizeof buffer - 1) == 0)
            for (const char* c = buffer; *c != '\0' && *c != '.' && plain.size() < 32; ++c)
                if (std::isalnum(static_cast<unsigned char>(*c)) != 0 || *c == '-') plain += *c;
        return plain.empty() ? std::string("pc") : plain;
    }();
    return name;
}

bool uniqueEnding(std::string_view six) {
    return six.size() == 6 && std::all_of(six.begin(), six.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

// What a temporary name tells of its owner.
struct TemporaryName {
    bool temporary = false;  // a name begin() or SCHRIJFFILE gives
    bool owned = false;      // with the owner's process and computer
    long pid = 0;
    std::string computer;
    std::string target;      // the name of the file it becomes
};

// ".<target>.zd<pid>-<computer>.<6 letters>", or the older ".<target>.<6 letters>".
TemporaryName readTemporaryName(const std::string& name) {
    TemporaryName t;
    if (name.size() < 9 || name[0] != '.' || name[name.size() - 7] != '.') return t;
    if (!uniqueEnding(std::string_view(name).substr(name.size() - 6))) return t;
    const std::string rest = name.substr(1, name.size() - 8);  // "<target>.zd<pid>-<computer>" or "<target>"
    const auto dot = rest.find_last_of('.');
    if (dot != std::string::npos && rest.compare(dot + 1, 2, "zd") == 0) {
        const std::string owner = rest.substr(dot + 3);
        const auto dash = owner.find('-');
        const std::string digits = owner.substr(0, dash);
        if (dash != std::string::npos && !digits.empty() && digits.size() <= 9 &&
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            t.temporary = t.owned = true;
            t.pid = std::stol(digits);
            t.computer = owner.substr(dash + 1);
            t.target = rest.substr(0, dot);
            return t;
        }
    }
    t.temporary = !rest.empty();
    t.target = rest;
    return t;
}

// The process that named the file is gone: on this computer, and no process of that number
// runs (a number taken again by another process keeps the file: only a leftover stays).
bool ownerGone(const TemporaryName& t) {
    if (!t.owned || t.computer != computerName() || t.pid <= 0) return false;
    if (t.pid == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(t.pid), 0) != 0 && errno == ESRCH;
}

// The temporaries in `folder` (of the target named `only`, when given) that no live process
// holds.
int removeDeadIn(const std::string& folder, const std::string* only, FileIo& io) {
    namespace fs = std::filesystem;
    const auto dayAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const TemporaryName t = readTemporaryName(it->path().filename().string());
        // Across a whole folder only names with an owner count: a user's own hidden file may
        // look like an older temporary name.
        if (!t.temporary || (only != nullptr ? t.target != *only : !t.owned)) continue;
        // A SEPA file a killed run left finished waits under its temporary name until its
        // records tell whether it stands (sepatext.hpp settles it): only a day old does it go.
        const bool settledElsewhere = isSepaFileName(t.target);
        if (settledElsewhere && only == nullptr) continue;
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        bool dead = !settledElsewhere && ownerGone(t);
        if (!dead && (settledElsewhere || !t.owned || t.computer != computerName())) {
            std::error_code old;
            const auto written = fs::last_write_time(it->path(), old);
            dead = !old && written < dayAgo;
        }
        if (dead && io.remove(it->path().string()).ok()) ++removed;
    }
    return removed;
}

}  // namespace

std::string ownedTemporaryPattern(const std::string& target) {
    return folderOf(target) + "/." + baseOf(target) + ".zd" + std::to_string(::getpid()) + "-" + computerName() +
           ".XXXXXX";
}

std::string temporaryTarget(const std::string& tempName) {
    const TemporaryName t = readTemporaryName(tempName);
    return t.temporary ? t.target : std::string();
}

int removeDeadTemporaries(const std::string& folder, FileIo& io) { return removeDeadIn(folder, nullptr, io); }

FileIo& systemFileIo() {
    static PosixIo disk;
    return disk;
}

AtomicOutput::AtomicOutput(std::string target, FileIo& io) : target_(std::move(target)), io_(&io) {}

AtomicOutput::~AtomicOutput() { abandon(); }

DocStatus AtomicOutput::begin() {
    abandon();
    // Only a regular file (or a link) is ever replaced: a rename over a device or a pipe
    // would put a plain file in its place.
    struct stat existing {};
    const bool there = ::lstat(target_.c_str(), &existing) == 0;
    if (there && S_ISDIR(existing.st_mode)) return DocStatus::ofStep(DocErrc::cannotCreate, target_, "aanmaken", EISDIR);
    if (there && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
        return {DocErrc::cannotCreate,
                "Het bestand " + shownFileName(target_) +
                    " is niet gemaakt: er staat iets anders dan een bestand onder die naam.",
                target_};
    }
    const std::string base = baseOf(target_);
    removeDeadIn(folderOf(target_), &base, *io_);  // a leftover that stays goes at the next opening
    std::string pattern = ownedTemporaryPattern(target_);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return DocStatus::ofStep(DocErrc::cannotCreate, target_, "aanmaken tijdelijk bestand", errno);
    }
    ::fchmod(fd, 0644);
    ::close(fd);
    temp_.assign(name.data());
    pending_ = true;
    return {};
}

DocStatus AtomicOutput::finish() {
    if (!pending_) {
        return DocStatus::ofStep(DocErrc::notFound, target_, "aanmaken tijdelijk bestand", 0);
    }
    const Result<FileHandle> file = io_->open(temp_, true, false);
    if (!file.ok()) {
        abandon();
        return DocStatus::ofStep(DocErrc::notFound, target_, "schrijven", file.status());
    }
    const Status synced = io_->sync(file.value());
    io_->close(file.value());
    if (!synced.ok()) {
        abandon();
        return DocStatus::ofStep(DocErrc::syncFailed, target_, "vastleggen op schijf", synced);
    }
    return {};
}

DocStatus AtomicOutput::place() {
    if (!pending_) {
        return DocStatus::ofStep(DocErrc::notFound, target_, "aanmaken tijdelijk bestand", 0);
    }
    // The folder is synced with the rename; a folder that cannot be synced (some network
    // shares) does not undo it.
    if (const Status renamed = io_->rename(temp_, target_); !renamed.ok()) {
        abandon();
        return DocStatus::ofStep(DocErrc::renameFailed, target_, "hernoemen", renamed);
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
    if (pending_) io_->removeLeftOver(temp_);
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
    if (fd < 0) return DocStatus::ofStep(DocErrc::cannotCreate, target, "openen", errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return DocStatus::ofStep(err == ENOSPC || err == EDQUOT ? DocErrc::diskFull : DocErrc::writeFailed, target, "schrijven", err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        return DocStatus::ofStep(errno == ENOSPC || errno == EDQUOT ? DocErrc::diskFull : DocErrc::writeFailed, target, "schrijven", errno);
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
