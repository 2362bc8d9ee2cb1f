/*
 * Gathers the text of a document in memory and writes it in blocks to a temporary file, which
 * takes the real name when the run is closed without a failure. The PREPAIR methods settle the
 * path and meet in openPath, which starts the AtomicOutput and opens its temporary file. RTFWRITE
 * fills pending_, and writePending moves that to the file at offset written_. Once failed_ is set,
 * nothing more is written until the next open, and both forms of FCLOSE then drop the output.
 */
#include "platform/docs/rtf_run.hpp"

#include "platform/docs/atomic_output.hpp"
#include "platform/docs/file_names.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/tables/fileio.hpp"

namespace zandor {

RtfRun::RtfRun() = default;

FileIo& RtfRun::io() const { return io_ != nullptr ? *io_ : systemFileIo(); }

RtfRun::~RtfRun() { abandon(); }

bool RtfRun::PREPAIRPRINTTOFILE(const std::string& folder, std::string_view showLetter,
                                const OfferFileName& offer, std::string_view extension) {
    std::string name = documentFileName(showLetter, cBestand, extension);
    if (offer) {
        std::optional<std::string> answer = offer(name);
        if (!answer) {
            // Returning before openPath leaves an output that is still open untouched.
            lastError_ = {DocErrc::cancelled, "Geen bestand aangemaakt."};
            return false;
        }
        name = typedDocumentName(*answer, extension);
        if (name.empty()) {
            lastError_ = {DocErrc::cancelled, "Geen geldige bestandsnaam opgegeven."};
            return false;
        }
    }
    return openPath(pathInFolder(folder, name));
}

bool RtfRun::PREPAIRPRINTFILE(const std::string& fullPath) { return openPath(fullPath); }

bool RtfRun::PREPAIRRTFBESTAND() { return openPath(cBestand); }

bool RtfRun::PREPAIRXMLBESTAND() { return openPath(cBestand); }

bool RtfRun::openPath(const std::string& path) {
    // An output still open is finished and put in place first, not dropped.
    if (isOpen()) FCLOSE();
    path_ = path;
    failed_ = false;
    written_ = 0;
    pending_.clear();
    atomic_ = std::make_unique<AtomicOutput>(path, io());
    if (auto s = atomic_->begin(); !s) {
        lastError_ = s;
        atomic_.reset();
        return false;
    }
    // begin must have succeeded before this, as the text goes to the temporary path and not to
    // `path`. On failure fd_ stays -1, so isOpen remains false.
    const Result<FileHandle> file = io().open(atomic_->tempPath(), true, true);
    if (!file.ok()) {
        lastError_ = DocStatus::ofStep(DocErrc::cannotCreate, path, "openen", file.status());
        atomic_.reset();
        return false;
    }
    fd_ = file.value();
    lastError_ = {};
    return true;
}

bool RtfRun::RTFWRITE(std::string_view text) {
    if (!isOpen()) {
        lastError_ = {DocErrc::notOpen, "Er is geen document geopend."};
        return false;
    }
    if (failed_) return false;
    if (text.find("\\keepn\\par}") != std::string_view::npos) {
        pending_ += keepWithNextAtStart(text);
    } else {
        pending_ += text;
    }
    // True may mean that the text just waits in memory: a disk error can show up at a later
    // RTFWRITE or at FCLOSE. Texts are not split, so a block can exceed 64 KB.
    constexpr std::size_t kBlock = 64u << 10;
    return pending_.size() < kBlock || writePending();
}

bool RtfRun::writePending() {
    if (pending_.empty()) return true;
    // written_ is the file offset of the block and moves on only after success.
    if (const Status s = io().write(fd_, written_, pending_.data(), pending_.size()); !s.ok()) {
        failed_ = true;
        lastError_ = DocStatus::ofStep(s.code() == TableErrc::diskFull ? DocErrc::diskFull : DocErrc::writeFailed, path_,
                                       "schrijven", s);
        pending_.clear();
        return false;
    }
    written_ += pending_.size();
    pending_.clear();
    return true;
}

bool RtfRun::closeFile() {
    if (!failed_) (void)writePending();  // a failure is kept in failed_ and lastError
    io().close(fd_);
    fd_ = -1;
    return !failed_;
}

bool RtfRun::FCLOSE() {
    // With nothing open, this repeats the outcome of the last output, so a second FCLOSE does not
    // commit again.
    if (!isOpen()) return !failed_;
    if (!closeFile()) {
        atomic_.reset();  // dropped: an earlier document stays
        return false;
    }
    // The file is already closed here, with its last block written, before it takes the real name.
    const DocStatus placed = atomic_->commit();
    atomic_.reset();
    if (placed) return true;
    failed_ = true;
    lastError_ = placed;
    return false;
}

bool RtfRun::FCLOSE(AtomicOutputSet& set) {
    if (!isOpen()) return !failed_;
    if (!closeFile()) {
        atomic_.reset();
        return false;
    }
    // finish instead of commit: the real name is left alone until the set commits.
    if (const DocStatus finished = atomic_->finish(); !finished) {
        atomic_.reset();
        failed_ = true;
        lastError_ = finished;
        return false;
    }
    // Ownership of the temporary file moves to the set, so a later abandon or the destructor no
    // longer touches it.
    set.add(std::move(atomic_));
    return true;
}

// Waiting text is thrown away unwritten. failed_ and lastError_ keep their values, so the reason
// can still be read.
void RtfRun::abandon() {
    if (isOpen()) io().close(fd_);
    fd_ = -1;
    pending_.clear();
    atomic_.reset();
}

}  // namespace zandor
