#pragma once
// The errors of the document and file services: a closed, named set. Calls return a
// DocStatus (or a DocResult<T>) instead of throwing. A failure carries the parts a failure of
// a table carries (status.hpp): the file it is about (its path), the step that failed ("aanmaken
// tijdelijk bestand", "hernoemen"), the system's error number, or the words the service said it
// in when it says it in full; and its line for the error log, with the path and the system's
// own words. The user is told it in his words by the zandor library (faultwords.hpp), the
// document by its name, never by the log line.
#include <optional>
#include <string>
#include <utility>

#include "platform/tables/status.hpp"

namespace zandor {

enum class DocErrc {
    ok = 0,
    cancelled,      // the user declined the offered file name
    cannotCreate,   // the output (or its temporary file) cannot be made in its folder
    writeFailed,    // a write failed; the output refuses further writes
    diskFull,       // a write found no room left on the disk; the output refuses further writes
    syncFailed,     // the system could not put the file on the disk (fsync)
    renameFailed,   // the finished temporary file could not take the place of the target
    notFound,       // an input file does not exist
    readFailed,     // an input file exists but cannot be read
    notWorkbook,    // the file is not a readable workbook (.xlsx or .csv)
    notPicture,     // the file is no JPEG or PNG picture
    hostileName,    // an archive entry name would leave the target folder
    zipFailed,      // the zip library refused an archive operation
    mailFailed,     // the mail program refused the message
    notOpen,        // the document run has no open output
};

class [[nodiscard]] DocStatus {
public:
    DocStatus() = default;  // success
    // A failure said in full in the user's words `words`, a file in them named by its name (no
    // path, no words of the system); `detail` (a path, what the system said) goes to the log
    // after them.
    DocStatus(DocErrc code, std::string words, const std::string& detail = {});
    // The step `step` ("aanmaken tijdelijk bestand") on the file at `path` (a folder when it ends
    // in "/") failed, the system
    // saying `systemError` (0: it said nothing), a library `detail` for the log.
    static DocStatus ofStep(DocErrc code, const std::string& path, const std::string& step, int systemError,
                            const std::string& detail = {});
    // The same, the step refused by the table layer's door with `cause` (its error number, its
    // log line).
    static DocStatus ofStep(DocErrc code, const std::string& path, const std::string& step, const Status& cause);

    // A table read for the file failed with `cause` (notFound or readFailed): told as the
    // table's failure (cause()).
    static DocStatus ofTable(const Status& cause);

    bool ok() const { return code_ == DocErrc::ok; }
    explicit operator bool() const { return ok(); }
    DocErrc code() const { return code_; }
    // Its parts: file (the path of the file it is about), where (the step), systemError; the
    // words said in full are its context, with `said` set. All empty on success.
    const FaultParts& parts() const { return parts_; }
    const std::string& file() const { return parts_.file; }
    // The error log's line, with the path and the system's words (see LogLine).
    const LogLine& message() const { return message_; }
    // The failure of a table that it came from (ofTable); ok when none.
    const Status& cause() const { return cause_; }

    // The same failure, what became of the file said after its cause ("Het eerdere bestand met
    // die naam is niet veranderd.").
    DocStatus withOutcome(const std::string& words) const;
    // The same failure of a write that needed `bytes` on the disk.
    DocStatus needing(std::uint64_t bytes) const;

private:
    DocErrc code_ = DocErrc::ok;
    FaultParts parts_;
    LogLine message_;
    Status cause_;
};

// A value or the error that prevented it.
template <class T>
class [[nodiscard]] DocResult {
public:
    DocResult(T value) : value_(std::move(value)) {}
    DocResult(DocStatus error) : status_(std::move(error)) {}

    bool ok() const { return status_.ok(); }
    explicit operator bool() const { return ok(); }
    const DocStatus& status() const { return status_; }
    const T& value() const { return *value_; }
    T& value() { return *value_; }

private:
    std::optional<T> value_;
    DocStatus status_;
};

}  // namespace zandor
