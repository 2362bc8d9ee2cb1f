#pragma once
// The errors of the table engine: a closed, named set. Engine calls return a Status (or a
// Result<T>) instead of throwing; the message is Dutch, names the file and, where it helps,
// the position (record number or byte offset) where the trouble was found.
#include <optional>
#include <string>
#include <utility>

namespace zandor {

enum class TableErrc {
    ok = 0,
    notFound,      // the file does not exist
    ioFailed,      // a read, write, sync, truncate or lock call of the system failed
    diskFull,      // a write found no room left on the disk (or the user's quota spent)
    readOnly,      // the file or its folder cannot be written: a write-protected stick, a
                   // read-only share, no right to write
    damaged,       // the file is not a valid table or index: a count, offset or page is out of range
    locked,        // another workstation holds the record or file lock and the wait ran out
    inUse,         // opening refused: another workstation has the table exclusively, or we asked
                   // for exclusive use while others have it open
    notExclusive,  // the operation (pack, zap) needs the table opened exclusively
    notLocked,     // writing a record of a shared table without holding its lock or the file lock
    noSuchField,   // no field of that name or position
    wrongType,     // the value does not suit the field type
    tooWide,       // a number does not fit the field's width
    noRecord,      // there is no current record (end of file) to write to
    badStructure,  // an invalid field list or index definition
    notOpen,       // the work area holds no table
    handleFailed,  // an earlier write of this table failed; it refuses writes until reopened
    aliasInUse,    // another work area already uses that alias
    noSuchOrder,   // the program asked for an order the open lacks: a fault of the program, not
                   // of the file (re-indexing or a backup does not help)
    countBehind,   // the table's header counts fewer records than the file holds and an index
                   // knows of (a write of another program cut short): no rebuild may drop them
    stampNotWritten,  // every change is written, but the change stamp that tells the other
                      // workstations of them was not (cause(): why); they may go on showing
                      // what they held of the table until they open it again
};

// Short Dutch name of an error code ("beschadigd bestand", ...).
const char* tableErrcText(TableErrc code);

class [[nodiscard]] Status {
public:
    Status() = default;  // success
    Status(TableErrc code, std::string message) : code_(code), message_(std::move(message)) {}
    // A failure that another one caused (stampNotWritten by a full disk).
    Status(TableErrc code, std::string message, TableErrc cause)
        : code_(code), cause_(cause), message_(std::move(message)) {}

    bool ok() const { return code_ == TableErrc::ok; }
    explicit operator bool() const { return ok(); }
    TableErrc code() const { return code_; }
    // What caused it: the code itself unless another failure was the cause.
    TableErrc cause() const { return cause_ == TableErrc::ok ? code_ : cause_; }
    const std::string& message() const { return message_; }

private:
    TableErrc code_ = TableErrc::ok;
    TableErrc cause_ = TableErrc::ok;
    std::string message_;
};

// Builds the message "<text>: <file>" or "<text>: <file>, <where>".
Status tableError(TableErrc code, const std::string& file, const std::string& where = {});

// A value or the error that prevented it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Status error) : status_(std::move(error)) {}

    bool ok() const { return status_.ok(); }
    explicit operator bool() const { return ok(); }
    const Status& status() const { return status_; }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    T valueOr(T fallback) const { return ok() ? *value_ : std::move(fallback); }

private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace zandor
