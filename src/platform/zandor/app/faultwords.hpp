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
//        damaged           an index is damaged: re-index, else the backup; the table's header is
//                          damaged: re-indexing does not help, the backup does; the table
//                          otherwise: re-index, else the backup
//        countBehind       the header counts fewer records than the file holds: repair the count
//                          first, neither re-index nor put a backup back (both would drop them)
//        runBrokenOff      records past the count that a run of this program left when it
//                          stopped before it was done: nothing is damaged, the run is undone
//                          before the next save and at the next opening (back to the main menu)
//        badStructure      not the table the program expects: put it back from the backup
//        diskFull          the disk is full: free room (what is needed, and what is free now,
//                          rounded down), then try again; the user's quota spent (EDQUOT): his
//                          share is used up, what is free says nothing: remove files of his own
//                          or ask for a larger share
//        readOnly          EROFS: the folder is read-only (a protected stick, a read-only share);
//                          EACCES: the file's rights (or, for a file still to be made, the
//                          folder's) do not let the program read or write it; EPERM: the file (or
//                          that folder) is protected against change; a work file of the program
//                          (a run's journal) is no file the user knows: the folder is named, the
//                          show's folder or the program folder
//        ioFailed          what the system's error number names (below), else the disk or the
//                          network failed: try again
//        notFound          the table is missing: put it back from the backup
//        inUse, locked     another workstation has it: try again later (not a fault: not logged)
//        handleFailed      it takes no writes after an earlier one failed: leave the screen
//        noSuchOrder and   a fault of the program, not of the files: report it; re-indexing
//        the others        or a backup does not help
//   4. what became of the changes (Status::outcome).
// The advice never leads back to the step that failed: a re-index that failed does not advise
// re-indexing (Situation::remedy).
// The log line: the box's lines, then the status's message (with the paths of its files).
//
// A document, workbook, mail or other output file that could not be made or read (DocStatus)
// is told the same way, named by its file name (the file the user looks for), with the cause
// of the system's error number and what to do about it; the system's words go to the log:
//   ENOSPC, EDQUOT    the disk is full (the room needed, what is free), the user's share spent
//   EACCES            the folder's rights (an output), the file's (an input; of a store of the
//                     program's own, which it writes too: reading and writing asked for)
//   EPERM             an output protected against change (chattr +i, another user's file in
//                     a shared folder), or a folder protected so
//   EROFS             a write-protected stick or a read-only share
//   ENOENT            the folder is gone (an output), the file is not there (an input)
//   EISDIR            a folder stands under the file's name
//   ENOTDIR, EEXIST   a file stands where the folder (or one above it) should be
//   ENAMETOOLONG      the path is too long for the disk
//   EBUSY, ETXTBSY    another program or the system uses the file
//   EMFILE, ENFILE    too many files open at once
//   EFBIG             the file is too big for the disk (FAT32)
//   ENXIO, ENODEV,    the stick or the disk is unplugged
//   ENOMEDIUM
//   ESTALE, ENOTCONN, the connection with the network folder is lost
//   ETIMEDOUT, ...
//   others (EIO)      the disk or the network failed
// Table failures of a system call (ioFailed) are told by the same words where the number names
// one of these causes. A store of the program's own (a settings file: Situation::storing) lies where the
// program keeps it: no other folder is advised for it. A folder itself (its path ends in "/": a
// backup folder that refuses a write) is named by its name ("de map stick").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/tables/status.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class App;

// A step that mends tables, which the advice for a failure names: a step that failed is not
// advised again (Situation::remedy).
enum class Remedy { none, reindexing, countRepair };

// What a check that could not be made left undone (Situation::checkingKey).
enum class LeftUndone { stored, deleted, restored };

// Whether what a save names is one thing or several: "De code 0150 is niet opgeslagen", "De
// punten van kooi 2 zijn niet opgeslagen".
enum class Named { one, several };

// What was being done when a table failed: the first line of the box.
class Situation {
public:
    // "Het bestand <table> kan niet worden geopend."
    static Situation opening(std::string table);
    // "Het bestand <table> kan niet verder worden gelezen." (the table from the failure when
    // empty)
    static Situation reading(std::string table = {});
    // "<what> is niet opgeslagen in het bestand <table>." (`what`: "De code 0150"); "zijn" for
    // several ("De punten van kooi 2").
    static Situation saving(std::string what, std::string table, Named named = Named::one);
    // "Er is niets opgeslagen: er kon niet worden nagegaan of <code> al in gebruik is in het
    // bestand <table>." (`code`: "kooinummer 12"); "Er is niets verwijderd: ..." and "Er is
    // niets hersteld: ..." for a deletion and its undoing that the check refused.
    static Situation checkingKey(std::string code, std::string table, LeftUndone undone = LeftUndone::stored);
    // `line` itself ("De lijst is niet gemaakt."); empty: the box starts with the cause.
    static Situation doing(std::string line);
    // `line` of a step that mends tables (`remedy`: "Herindexeren is mislukt."): the advice
    // does not lead back to it.
    static Situation mending(std::string line, Remedy remedy);
    // `line` of a write of a store that lies where the program keeps it ("Instellingen zijn niet
    // bewaard."): the advice chooses no other folder.
    static Situation storing(std::string line);
    // `line` of a step that cannot be done again on its own (the batch report of a SEPA file
    // already made, the stick's information file of a backup made): the advice for the cause of
    // a file's failure mends the cause, and says neither to try again nor to choose another
    // folder.
    static Situation notRepeatable(std::string line);

    // The first line, the table named as `table` (the situation's own name when it has one).
    std::string line(const std::string& table) const;
    // The table's name the caller gave; empty when the failure is to name it.
    const std::string& table() const { return table_; }
    bool opens() const { return kind_ == Kind::opening; }
    // The step being done, when it is one the advice may name.
    Remedy remedy() const { return remedy_; }
    // Whether the user may write the file elsewhere (not so for a store: storing).
    bool folderChosen() const { return folderChosen_; }
    // Whether the advice may say to try the step again.
    bool repeatable() const { return repeatable_; }

private:
    enum class Kind { opening, reading, saving, checkingKey, doing };
    Situation(Kind kind, std::string what, std::string table)
        : kind_(kind), what_(std::move(what)), table_(std::move(table)) {}
    Kind kind_;
    std::string what_;
    Named named_ = Named::one;
    std::string table_;
    LeftUndone undone_ = LeftUndone::stored;
    Remedy remedy_ = Remedy::none;
    bool folderChosen_ = true;
    bool repeatable_ = true;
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

// The words of a file that could not be made or read (`failure`): the situation's line, else
// "Het bestand <name> is niet gemaakt." for an output; the cause and what to do; what became of
// the file (DocStatus::withOutcome). A failure of a table it read is told as that table's.
// Nothing for ok or cancelled (the user chose it).
FaultText faultText(const App& app, const DocStatus& failure, const Situation& situation);
// Tells it (title `title`) and logs it; nothing for ok or cancelled.
void tellFault(App& app, const DocStatus& failure, const Situation& situation, std::string_view title = "Fout");
// The same failure as a failure of a table said in full in those words (its log line kept), for
// a run that gives its changes back with it (ShowRun::finish) and tells it as its own.
Status saidFailure(const App& app, const DocStatus& failure, const Situation& situation = Situation::doing({}));
void logFault(const App& app, const DocStatus& failure, const Situation& situation);

// The files a copy left out (`failures`: DIRCOPY's, or a copy's own), after the situation's line
// ("Niet alles is gekopieerd naar de map Tekst in de map stick."): each file named by its name,
// sorted by name, with the cause of the system's error number, and what mends it once after
// the files it mends; past the first few the rest are counted, so that the box holds every
// line, `last` (the caller's closing line) too, whatever the length of the names. The log adds
// each one's path and the system's words.
FaultText notCopiedText(const Situation& situation, const std::vector<NotCopied>& failures,
                        const std::string& last = {});

// Files a run reads that are not there (`paths`): the box names them by their names, folder by
// folder ("Niet aanwezig in de map animaloffice:" and the names), and says to put them there;
// the log adds each folder's path. Empty for none.
FaultText missingFilesText(const Situation& situation, const std::vector<std::string>& paths);
void tellMissingFiles(App& app, const std::vector<std::string>& paths, const Situation& situation);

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
