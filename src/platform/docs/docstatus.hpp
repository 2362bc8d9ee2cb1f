#pragma once
// The errors of the document and file services: a closed, named set. Calls return a
// DocStatus (or a DocResult<T>) instead of throwing; the message is Dutch and names the file
// and, for output files, the step that failed.
#include <optional>
#include <string>
#include <utility>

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
    DocStatus(DocErrc code, std::string message) : code_(code), message_(std::move(message)) {}

    bool ok() const { return code_ == DocErrc::ok; }
    explicit operator bool() const { return ok(); }
    DocErrc code() const { return code_; }
    const std::string& message() const { return message_; }

private:
    DocErrc code_ = DocErrc::ok;
    std::string message_;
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
