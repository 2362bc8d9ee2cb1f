#pragma once
// The output of one document run: an RTF document (also the CSV lines of the collection run,
// an XML file), written to a temporary file beside it and put in place at FCLOSE, only when
// every write succeeded (atomic_output.hpp): a run that fails or is ended half-way leaves no
// half document under the real name, and an earlier document of that name stays as it was.
//
//   RtfRun run;
//   run.cBestand = "CAT Lijst keurmeesters";
//   if (!run.PREPAIRPRINTTOFILE(folder, letter, offer)) return;     // cancelled: nothing to close
//   if (!run.RTFWRITE(documentHeader(...))) { run.FCLOSE(); return; }
//   ... one RTFWRITE per record, each result tested ...
//   run.RTFWRITE(pieces.rtf_enddoc);
//   run.FCLOSE();
//
// A document that the user breaks off is closed with what was written (the user sees how far
// the run came). After a failed write the output refuses further writes, and FCLOSE drops it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/docs/docstatus.hpp"

namespace zandor {

class AtomicOutput;
class AtomicOutputSet;
class FileIo;

// The question that offers a file name: gets the proposed name (code page 850, without
// folder) and gives the name the user accepted or typed, or nothing when the user cancelled.
using OfferFileName = std::function<std::optional<std::string>(const std::string& proposed)>;

class RtfRun {
public:
    RtfRun();
    ~RtfRun();  // drops an output that was not closed
    RtfRun(const RtfRun&) = delete;
    RtfRun& operator=(const RtfRun&) = delete;

    // The disk door of the outputs opened from now on: the real disk until one is chosen (the
    // library chooses the tables' door; a test may choose one that fails at will).
    void useIo(FileIo& io) { io_ = &io; }
    bool ioChosen() const { return io_ != nullptr; }

    // The run's title (which names the document), or for PREPAIRRTFBESTAND and
    // PREPAIRXMLBESTAND the full path of the file.
    std::string cBestand;

    // Opens folder + letter + "_" + cBestand + extension, the name first offered through
    // `offer` (when given) to accept or change; a typed name is reduced to one plain file
    // name in the same folder and gets the extension when it lacks it. Replaces an older
    // document of that name at FCLOSE. False when the user cancelled or the file cannot be made.
    bool PREPAIRPRINTTOFILE(const std::string& folder, std::string_view showLetter,
                            const OfferFileName& offer, std::string_view extension = ".rtf");
    // Opens the file at the full path without offering the name.
    bool PREPAIRPRINTFILE(const std::string& fullPath);
    // Opens the file at the full path in cBestand anew: the attachment of a mail run.
    bool PREPAIRRTFBESTAND();
    // Opens the XML file at the full path in cBestand.
    bool PREPAIRXMLBESTAND();

    // Appends the text, unchanged but for the keep-with-next of a paragraph, which is moved to
    // its start (keepWithNextAtStart). False when nothing is open or the write failed.
    bool RTFWRITE(std::string_view text);
    // Closes the output and puts it in place when every write succeeded; otherwise drops it.
    // False when a write failed or putting it in place failed (lastError says which).
    bool FCLOSE();
    // Closes the output and, when every write succeeded, hands it to `set` finished under its
    // temporary name: it appears when the set is committed. False (the output dropped) when a
    // write or the sync failed.
    bool FCLOSE(AtomicOutputSet& set);
    // Closes and drops the output: a run that failed. An earlier document stays as it was.
    void abandon();

    int nHandle() const { return fd_ < 0 ? 0 : fd_; }  // 0 when nothing is open
    bool isOpen() const { return fd_ >= 0; }
    bool failed() const { return failed_; }  // a write failed
    // The file-system path of the open (or last opened) output.
    const std::string& path() const { return path_; }
    const DocStatus& lastError() const { return lastError_; }

private:
    bool openPath(const std::string& path);
    // Closes the file; false (lastError set) when a write or the close failed.
    bool closeFile();
    // Writes what waits in `pending_`; false (lastError set) when that failed.
    bool writePending();

    int fd_ = -1;
    std::uint64_t written_ = 0;
    std::string pending_;  // appended texts not yet written: the file is written in large blocks
    bool failed_ = false;
    std::string path_;
    std::unique_ptr<AtomicOutput> atomic_;
    FileIo& io() const;

    FileIo* io_ = nullptr;
    DocStatus lastError_;
};

}  // namespace zandor
