#include "platform/docs/rtf_run.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/docs/atomic_output.hpp"
#include "platform/docs/file_names.hpp"

namespace zandor {

RtfRun::RtfRun() = default;

RtfRun::~RtfRun() {
    if (atomic_ != nullptr) {
        abandon();
    } else {
        FCLOSE();
    }
}

bool RtfRun::PREPAIRPRINTTOFILE(const std::string& folder, std::string_view showLetter,
                                const OfferFileName& offer, std::string_view extension) {
    std::string name = documentFileName(showLetter, cBestand, extension);
    if (offer) {
        std::optional<std::string> answer = offer(name);
        if (!answer) {
            lastError_ = {DocErrc::cancelled, "Geen bestand aangemaakt."};
            return false;
        }
        name = typedDocumentName(*answer, extension);
        if (name.empty()) {
            lastError_ = {DocErrc::cancelled, "Geen geldige bestandsnaam opgegeven."};
            return false;
        }
    }
    return openPath(pathInFolder(folder, name), false);
}

bool RtfRun::PREPAIRPRINTFILE(const std::string& fullPath) { return openPath(fullPath, false); }

bool RtfRun::PREPAIRRTFBESTAND() { return openPath(cBestand, false); }

bool RtfRun::PREPAIRXMLBESTAND() { return openPath(cBestand, true); }

bool RtfRun::openPath(const std::string& path, bool atomic) {
    if (isOpen()) FCLOSE();
    path_ = path;
    failed_ = false;
    std::string writePath = path;
    if (atomic) {
        atomic_ = std::make_unique<AtomicOutput>(path);
        if (auto s = atomic_->begin(); !s) {
            lastError_ = s;
            atomic_.reset();
            return false;
        }
        writePath = atomic_->tempPath();
    }
    fd_ = ::open(writePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        lastError_ = {DocErrc::cannotCreate, outputStepMessage(path, "openen", errno)};
        atomic_.reset();
        return false;
    }
    lastError_ = {};
    return true;
}

bool RtfRun::RTFWRITE(std::string_view text) {
    if (!isOpen()) {
        lastError_ = {DocErrc::notOpen, "Er is geen document geopend."};
        return false;
    }
    if (failed_) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            lastError_ = {DocErrc::writeFailed,
                          outputStepMessage(path_, "schrijven", n < 0 ? errno : ENOSPC)};
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool RtfRun::FCLOSE() {
    if (!isOpen()) return true;
    bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!closed && !failed_) {
        failed_ = true;
        lastError_ = {DocErrc::writeFailed, outputStepMessage(path_, "schrijven", errno)};
    }
    if (atomic_ == nullptr) return !failed_;
    bool placed = false;
    if (failed_) {
        atomic_->abandon();
    } else if (auto s = atomic_->commit(); s) {
        placed = true;
    } else {
        lastError_ = s;
    }
    atomic_.reset();
    return placed;
}

void RtfRun::abandon() {
    if (atomic_ != nullptr) failed_ = true;
    FCLOSE();
}

}  // namespace zandor
