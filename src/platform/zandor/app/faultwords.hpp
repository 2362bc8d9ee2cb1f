#pragma once
// A failure of a table told to the user, and written to the error log: the one place where a
// Status becomes text. The box names the table by its name ("Inzenders") and says what the
// user can do about the cause; the paths of the files and the engine's own words of what it
// found go to the error log only. No box takes a status's message (LogLine, status.hpp).
//
//   if (!st.ok()) return tellFault(app, st, Situation::doing("De lijst is niet gemaakt."));
//
// The box, line by line:
//   1. what was being done and did not happen (the Situation), naming the table;
//   2. what the failure stopped, as the layers above the engine said it (Status::context);
//   3. the cause in the user's words, naming the table, and what to do about it:
//        damaged           the table (or one of its indexes) is damaged: re-index, else the backup
//        countBehind       the header counts fewer records than the file holds: repair the count
//                          first, neither re-index nor put a backup back (both would drop them)
//        badStructure      not the table the program expects: put it back from the backup
//        diskFull          the disk is full: free room (what is needed, and what is free now,
//                          rounded down), then try again
//        readOnly          EROFS: the folder is read-only (a protected stick, a read-only share);
//                          EACCES, EPERM: the file's rights (or, for a file still to be made, the
//                          folder's) do not let the program read or write it
//        ioFailed          the disk or the network failed: try again
//        notFound          the table is missing: put it back from the backup
//        inUse, locked     another workstation has it: try again later (not a fault: not logged)
//        handleFailed      it takes no writes after an earlier one failed: leave the screen
//        noSuchOrder and   a fault of the program, not of the files: report it; re-indexing
//        the others        or a backup does not help
//   4. what became of the changes (Status::outcome).
// The log line: the box's lines, then the status's message (with the paths of its files).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tables/status.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// What was being done when a table failed: the first line of the box.
class Situation {
public:
    // "Het bestand <table> kan niet worden geopend."
    static Situation opening(std::string table);
    // "Het bestand <table> kan niet verder worden gelezen." (the table from the failure when
    // empty)
    static Situation reading(std::string table = {});
    // "<what> is niet opgeslagen in het bestand <table>." (`what`: "De code 0150")
    static Situation saving(std::string what, std::string table);
    // "Er is niets opgeslagen: er kon niet worden nagegaan of <code> al in gebruik is in het
    // bestand <table>." (`code`: "kooinummer 12")
    static Situation checkingKey(std::string code, std::string table);
    // `line` itself ("De lijst is niet gemaakt."); empty: the box starts with the cause.
    static Situation doing(std::string line);

    // The first line, the table named as `table` (the situation's own name when it has one).
    std::string line(const std::string& table) const;
    // The table's name the caller gave; empty when the failure is to name it.
    const std::string& table() const { return table_; }
    bool opens() const { return kind_ == Kind::opening; }

private:
    enum class Kind { opening, reading, saving, checkingKey, doing };
    Situation(Kind kind, std::string what, std::string table)
        : kind_(kind), what_(std::move(what)), table_(std::move(table)) {}
    Kind kind_;
    std::string what_;
    std::string table_;
};

// The box's text and the log's line of a failure.
struct FaultText {
    std::string box;
    std::string log;  // empty: nothing to log (another workstation has the table)
};

// The words of `failure` in `situation` (the free room on a full disk is read now).
FaultText faultText(const App& app, const Status& failure, const Situation& situation);

// Tells `failure`: its box (title `title`; a table another workstation has gets the usual
// "in gebruik" message) and its log line. Nothing for ok.
void tellFault(App& app, const Status& failure, const Situation& situation, std::string_view title = "Fout");
// Only writes its log line: for a failure that the user is told of otherwise, or not at all.
void logFault(const App& app, const Status& failure, const Situation& situation);

// A failure that the program itself found above the engine and says in the user's words
// (`words`: "Het bestand Inzenders is veranderd sinds de controle."), with no cause of the
// engine behind it: the box shows the words, the log the words and `detail` (where a path may
// go).
Status saidFailure(TableErrc code, const std::string& words, const std::string& detail = {});

// The name the user knows the table of `failure` by: the open's caption, else the name of
// its file without the folder; empty when the failure names no file.
std::string tableNameOf(const Status& failure);

// The indexes the engine rebuilt or left on its own (Database::setIndexNoticeHandler): one
// box for the table, one log line for each index.
FaultText indexNoticeText(const TableNotice& notice);
void tellIndexNotice(App& app, const TableNotice& notice);

}  // namespace zandor
