#pragma once
// The errors of the table engine: a closed, named set. Engine calls return a Status (or a
// Result<T>) instead of throwing. A failure carries its parts (the file, the table it belongs
// to, where in it, the system's error number) and its line for the error log, in Dutch,
// naming the file and, where it helps, the position (record number or byte offset) where the
// trouble was found. The user is told it in his own words by the zandor library
// (faultwords.hpp), which never shows the log line in a box.
#include <cstdint>
#include <memory>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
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
    runBrokenOff,  // records past the header's count that a run of this program appended and
                   // left when it stopped before it was done (a save of a workstation that was
                   // killed): no damage of the file, its journal takes them away when the
                   // tables are next opened (journal.hpp), or, once every record of the
                   // run was written (J10), counts them then (where() ends in kRunToCount)
};

// The end of where() of a runBrokenOff whose run is completed, not undone (J10 of journal.hpp).
inline constexpr const char* kRunToCount = ", geschreven door een bewerking die bijna klaar was";

// Short Dutch name of an error code ("beschadigd bestand", ...).
const char* tableErrcText(TableErrc code);
// The same for a failure whose system call said `systemError`: a file the program has no
// rights to is no read-only medium ("geen rechten"), a spent quota no full disk.
const char* tableErrcText(TableErrc code, int systemError);

// The error log's line of a failure: what went wrong, with the paths of the files. It is
// text for the error log and for the engine's own messages, but no box takes it: a box tells a
// failure in the user's words, the table by its name (faultwords.hpp of the zandor library).
// It is no std::string to the rest of the program, so it does not turn into one unseen (a
// copy, a part of it, a view of it): the log takes it whole (errorlog.hpp), and what needs its
// text for a log of its own asks for it by name, logText(). Text joined to a log line stays a
// log line, so a box refuses it joined too.
class LogLine : private std::string {
public:
    LogLine() = default;
    explicit LogLine(std::string text) : std::string(std::move(text)) {}
    // The line for a log: never for a box.
    const std::string& logText() const { return *this; }
    using std::string::empty;
    using std::string::find;
    using std::string::npos;
    using std::string::size;
    bool operator==(const LogLine& other) const { return logText() == other.logText(); }
    bool operator==(const std::string& text) const { return logText() == text; }
    bool operator==(const char* text) const { return logText() == text; }
};
std::ostream& operator<<(std::ostream& out, const LogLine& line);
LogLine operator+(const LogLine& a, const LogLine& b);
LogLine operator+(const LogLine& a, std::string b);
LogLine operator+(const LogLine& a, const char* b);
LogLine operator+(const LogLine& a, char b);
LogLine operator+(std::string a, const LogLine& b);
LogLine operator+(const char* a, const LogLine& b);
LogLine operator+(char a, const LogLine& b);

// What a failure is made of besides its code, each part empty when not known: where the
// engine found it, and what the layers above the engine say of it in the user's words.
struct FaultParts {
    std::string file;       // the file it was found in (a table, an index, a journal): its path
    std::string table;      // the table that file belongs to, its path (the file itself, or another)
    std::string tableName;  // the name the user knows that table by ("Inzenders")
    std::string where;      // the engine's words of where or what it found ("record 12", "kop te kort")
    int systemError = 0;    // the errno of the system call that failed
    std::string context;    // what the failure stopped, told before its cause
    std::string outcome;    // what became of the changes ("Er is niets gewijzigd."), told after it
    std::uint64_t room = 0; // the bytes a write needed on a full disk
    bool said = false;      // the context says in full what went wrong: no words of the code follow
};

class [[nodiscard]] Status {
public:
    Status() = default;  // success: no parts, nothing allocated
    // A failure whose log line is `message`.
    Status(TableErrc code, std::string message);
    Status(TableErrc code, const LogLine& message) : Status(code, message.logText()) {}
    // A failure that another one caused (stampNotWritten by a full disk).
    Status(TableErrc code, std::string message, TableErrc cause);

    bool ok() const { return code_ == TableErrc::ok; }
    explicit operator bool() const { return ok(); }
    TableErrc code() const { return code_; }
    // What caused it: the code itself unless another failure was the cause.
    TableErrc cause() const { return cause_ == TableErrc::ok ? code_ : cause_; }
    // The error log's line, with the paths of the files (see LogLine).
    const LogLine& message() const;

    // Its parts (FaultParts), all empty on success.
    const FaultParts& parts() const;
    const std::string& file() const { return parts().file; }
    const std::string& table() const { return parts().table; }
    const std::string& tableName() const { return parts().tableName; }
    const std::string& where() const { return parts().where; }
    int systemError() const { return parts().systemError; }
    const std::string& context() const { return parts().context; }
    const std::string& outcome() const { return parts().outcome; }
    std::uint64_t room() const { return parts().room; }

    // Copies of the failure with a part added; each of them of a success is the success.
    //
    // The same failure found in the file at `path` (the engine's call on a file gives the
    // file's path to the failure of a system call): the file, unless one is known already,
    // and the log line "<code text>: <path>, <log line>".
    Status inFile(const std::string& path) const;
    // The same failure in the table at `path`, known as `name` (empty: not known): the table
    // unless one is known already, its name unless the failure has one for it. The log line
    // stays.
    Status ofTable(const std::string& path, const std::string& name) const;
    // The same failure, its table known to the user as `name`: a temporary table or a copy
    // that he knows by what it becomes ("Duplikaat Rekeningen", "Rassen.xlsx").
    Status named(const std::string& name) const;
    // The same failure, said to have stopped `words` (the user's words), before any context
    // it had: the layer that knows what was being done says so as the failure passes it.
    Status within(const std::string& words) const;
    // The same failure with what became of the changes, in place of what a layer below said
    // of them: the layer that finished the work knows best.
    Status withOutcome(const std::string& words) const;
    // The same failure of a write that needed `bytes` on the disk.
    Status needing(std::uint64_t bytes) const;

private:
    friend Status tableFault(TableErrc code, FaultParts parts, std::string message);
    struct Parts {
        FaultParts fault;
        LogLine message;
    };
    Status(TableErrc code, TableErrc cause, Parts parts);
    // The same failure, `change` made to a copy of its parts; a success stays as it is.
    template <class Change>
    Status changed(Change&& change) const {
        if (ok()) return *this;
        Parts p = *parts_;
        change(p);
        return Status(code_, cause_, std::move(p));
    }

    TableErrc code_ = TableErrc::ok;
    TableErrc cause_ = TableErrc::ok;
    std::shared_ptr<const Parts> parts_;  // null on success
};

// Builds the failure whose log line is "<text>: <file>" or "<text>: <file>, <where>", with
// those parts.
Status tableError(TableErrc code, const std::string& file, const std::string& where = {});
// Builds the failure of its parts; its log line `message`, or when that is empty as
// tableError's, with the table's path after an index's or another file's ("(tabel <path>)")
// when it belongs to one.
Status tableFault(TableErrc code, FaultParts parts, std::string message = {});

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
