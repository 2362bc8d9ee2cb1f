#pragma once
// The output of one document run: an RTF document (also the CSV lines of the collection run)
// written straight into its file, or an XML file written through a temporary file.
//
//   RtfRun run;
//   run.cBestand = "CAT Lijst keurmeesters";
//   if (!run.PREPAIRPRINTTOFILE(folder, letter, offer)) return;     // cancelled: nothing to close
//   if (!run.RTFWRITE(documentHeader(...))) { run.FCLOSE(); return; }
//   ... one RTFWRITE per record, each result tested ...
//   run.RTFWRITE(pieces.rtf_enddoc);
//   run.FCLOSE();
//
// A document that is broken off or whose write failed stays as far as it was written (the
// user sees how far the run came). After a failed write the output refuses further writes
// until it is closed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/docs/docstatus.hpp"

namespace zandor {

class AtomicOutput;

// The question that offers a file name: gets the proposed name (code page 850, without
// folder) and gives the name the user accepted or typed, or nothing when the user cancelled.
using OfferFileName = std::function<std::optional<std::string>(const std::string& proposed)>;

class RtfRun {
public:
    RtfRun();
    ~RtfRun();  // closes an open output
    RtfRun(const RtfRun&) = delete;
    RtfRun& operator=(const RtfRun&) = delete;

    // The run's title (which names the document), or for PREPAIRRTFBESTAND and
    // PREPAIRXMLBESTAND the full path of the file.
    std::string cBestand;

    // Opens folder + letter + "_" + cBestand + extension, the name first offered through
    // `offer` (when given) to accept or change; a typed name is reduced to one plain file
    // name in the same folder and gets the extension when it lacks it. Replaces an older
    // document of that name. False when the user cancelled or the file cannot be made.
    bool PREPAIRPRINTTOFILE(const std::string& folder, std::string_view showLetter,
                            const OfferFileName& offer, std::string_view extension = ".rtf");
    // Opens the file at the full path without offering the name.
    bool PREPAIRPRINTFILE(const std::string& fullPath);
    // Opens the file at the full path in cBestand anew: the attachment of a mail run.
    bool PREPAIRRTFBESTAND();
    // Opens the XML file at the full path in cBestand. It is written to a temporary file
    // and takes its place at FCLOSE, only when every write succeeded.
    bool PREPAIRXMLBESTAND();

    // Appends the text unchanged. False when nothing is open or the write failed.
    bool RTFWRITE(std::string_view text);
    // Closes the output. For an XML file: puts it in place when all writes succeeded,
    // otherwise drops it. False when putting it in place failed.
    bool FCLOSE();
    // Closes and drops an XML file (a run that was broken off); an RTF document stays.
    void abandon();

    int nHandle() const { return fd_ < 0 ? 0 : fd_; }  // 0 when nothing is open
    bool isOpen() const { return fd_ >= 0; }
    // The file-system path of the open (or last opened) output.
    const std::string& path() const { return path_; }
    const DocStatus& lastError() const { return lastError_; }

private:
    bool openPath(const std::string& path, bool atomic);

    int fd_ = -1;
    bool failed_ = false;
    std::string path_;
    std::unique_ptr<AtomicOutput> atomic_;
    DocStatus lastError_;
};

}  // namespace zandor
