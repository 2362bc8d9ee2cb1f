// Replacing a show's code table by its code file (codefiles.hpp).
#include "codefiles/codefiles.hpp"

#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <set>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/filereplace.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Removes the temporary files of an import when it ends, however it ends.
struct CodeImportTempFiles {
    // An empty name in either member means nothing of that kind has been made yet, so the
    // destructor passes over it.
    std::vector<std::string> paths;
    std::string folder;
    ~CodeImportTempFiles() {
        for (const std::string& p : paths)
            if (!p.empty()) FILEDELETE(p);
        if (!folder.empty()) DIRREMOVE(folder);
    }
};

// Closes a work area of its own when the import ends.
struct CodeImportArea {
    App& app;
    // 0 means that no area is held. The import fills in the number once an open has succeeded and
    // puts it back to 0 after closing the area itself, so the destructor does not close it a
    // second time.
    int number = 0;
    ~CodeImportArea() {
        if (number > 0) app.db.closeQuietly(number);
    }
};

// The failure of step `step` of the import of `import`, told and logged.
CodeImportOutcome codeImportFailed(App& app, const CodeTableImport& import, const std::string& step,
                                   const Status& cause) {
    // This is a new outcome, so counts gathered before the failure are dropped. The text told
    // below promises that the show's file is unchanged, so the function may be used just as long
    // as replaceShowFiles has not decided on the replacement.
    CodeImportOutcome outcome;
    outcome.failure = "De " + import.name + " zijn niet ingelezen (" + step + ").";
    tellFault(app,
              cause.withOutcome("Het bestand " + DBFBESTAND(app, import.table, 0, false) + " van de show is niet gewijzigd."),
              Situation::doing(outcome.failure), "FOUT");
    return outcome;
}

// Opens `path` in a free work area; the area, or 0 with `status` set.
int codeImportOpen(App& app, const std::string& path, const std::string& alias, const OpenOptions& options,
                   Status& status) {
    // An area number of 0 doubles as the failure result: callers test the number first and then
    // pass on `status`, which holds the reason.
    const int area = app.db.freeArea();
    if (area == 0) {
        status = tableError(TableErrc::handleFailed, path, "geen werkgebied vrij");
        return 0;
    }
    status = app.db.use(area, path, alias, options);
    return status.ok() ? area : 0;
}

}  // namespace

// Folder and name are joined without a separator, so cMapImportData must already end in one. Slot
// 0 of DBFBESTAND names the table itself; its index files are slots 1 and up.
std::string codeFilePath(const App& app, int n) { return app.folders.cMapImportData + DBFBESTAND(app, n, 0, false); }

std::string reserveCopyPath(const App& app, int n) {
    std::string folder = app.folders.cMapTemp;
    // The separator is added just when it is missing, so "temp" and "temp/" lead to the same path.
    // An empty folder is left empty, which gives a bare file name.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder + DBFBESTAND(app, n, 0, false);
}

bool codeFolderPresent(const App& app) {
    // This judges the text of the configured path, in capitals and with either kind of slash; the
    // disk is not consulted.
    const std::string folder = Upper(app.folders.cMapImportData);
    return folder.find("/DATA") != std::string::npos || folder.find("\\DATA") != std::string::npos;
}

namespace {

// The day a file was last written, on this machine's calendar; nothing when it is not there.
std::optional<Date> writtenOn(const std::string& path) {
    struct stat st {};
    // A folder or other special entry under this name counts as absent, the same as a failed stat.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::tm local {};
    if (::localtime_r(&st.st_mtime, &local) == nullptr) return std::nullopt;
    // tm_year counts from 1900 and tm_mon from 0, so the values 100 and 0 become January 2000.
    return Date::fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace

// Each return gives exactly two lines, the second possibly empty, because the screens use lines[0]
// and lines[1] without checking the size. Absent files are passed over, and the date shown is that
// of the most recently written file found.
std::vector<std::string> codeVersionLines(const App& app, const std::vector<int>& tables) {
    std::string names;
    std::optional<Date> newest;
    for (int n : tables) {
        const std::optional<Date> written = writtenOn(codeFilePath(app, n));
        if (!written) continue;
        names += (names.empty() ? "" : ", ") + DBFBESTAND(app, n, 0, false);
        if (!newest || *newest < *written) newest = written;
    }
    if (!newest) {
        if (tables.size() == 1) return {DBFBESTAND(app, tables.front(), 0, false) + " staat niet in de map DATA.", ""};
        return {"Er staan geen codebestanden in de map DATA.", ""};
    }
    // The names are joined with ", ", so a text without a comma holds a single name and takes the
    // singular wording.
    const bool one = names.find(',') == std::string::npos;
    const std::string text = (one ? "Codebestand van " : "Codebestanden van ") + DTOC(*newest, true) + ": " + names;
    // The text is wrapped at 70 columns and cut off after the second line.
    return {RTrim(MemoLine(text, 70, 1)), RTrim(MemoLine(text, 70, 2))};
}

// Builds the complete new table and its indexes beside the show's own, and swaps the files at the
// very end. Until then each failure leaves the show's table as it was. The new table holds the
// records for which `replaced` is false, followed by the `wanted` records of the code file whose
// code is not among those kept.
CodeImportOutcome importCodeTable(App& app, const CodeTableImport& import) {
    const int n = import.table;
    const std::string codeFile = codeFilePath(app, n);
    if (!FILEEXISTS(codeFile)) {
        // By its name and its folder's; the path goes to the log.
        tellMissingFiles(app, {codeFile}, Situation::doing("De " + import.name + " zijn niet ingelezen."));
        CodeImportOutcome missing;
        missing.failure = "De " + import.name + " zijn niet ingelezen: het bestand " + fileNameOf(codeFile) +
                          " staat niet in de map DATA.";
        return missing;
    }
    // The setting belongs to app.db and outlives this import, so the old value is put back on each
    // way out. Being declared before the area guards, this one is destroyed after them, when their
    // areas are closed.
    const bool hidden = app.db.deletedHidden();
    struct RestoreDeleted {
        App& app;
        bool hidden;
        ~RestoreDeleted() { app.db.setDeletedHidden(hidden); }
    } restoreDeleted{app, hidden};
    app.db.setDeletedHidden(true);

    CodeImportArea show{app, 0};
    if (!useShowTable(app, n, true, 5, 0)) {
        CodeImportOutcome refused;
        refused.failure = "De " + import.name + " zijn niet ingelezen: het bestand is in gebruik of niet te openen.";
        return refused;
    }
    // Set after the open has succeeded, so that a refused open does not make the guard close area
    // n.
    show.number = n;
    WorkArea& table = app.db.area(n);

    // The reserve copy: the table as it is, deleted records included.
    const std::string reserve = reserveCopyPath(app, n);
    // An older reserve copy has to go first. If it cannot be deleted the import stops here, before
    // anything has been built.
    if (FILEEXISTS(reserve) && FILEDELETE(reserve) != 1)
        return codeImportFailed(app, import, "reservebestand", tableError(TableErrc::ioFailed, reserve));
    if (Status s = table.copyTo(reserve, CopyScope::allRecords); !s) {
        FILEDELETE(reserve);  // a part-made copy; the failed copy is told
        return codeImportFailed(app, import, "reservebestand", s);
    }

    // The records the show keeps, into the new table.
    // The new table and its index files are made in a folder of this import's own.
    CodeImportTempFiles temps;
    const std::string taken = TEMPFILE(app.folders.cMapTemp, "dbf");
    temps.paths = {taken};
    // The folder name is derived from the temporary file's name, so it is as unique as that name.
    // Inside it the new table can carry the show table's own file name without touching the
    // original.
    const std::string workFolder = taken.empty() ? std::string() : taken + ".nieuw/";
    if (taken.empty() || DIRMAKE(workFolder) != 0)
        return codeImportFailed(app, import, "nieuw bestand", tableError(TableErrc::ioFailed, app.folders.cMapTemp));
    temps.folder = workFolder;
    const std::string newTable = workFolder + DBFBESTAND(app, n, 0, false);
    std::set<std::string> keptCodes;
    CodeImportOutcome outcome;
    const auto replaced = import.replaced;
    // copyTo with visibleInOrder follows this filter, so the walk below and the copy after it see
    // the same records. That is what makes `kept` usable for the count check later on.
    table.setFilter({"code blijft", [&replaced](const WorkArea& a) { return !replaced(a); }});
    Status s = table.goTop();
    while (s.ok() && !table.eof()) {
        // Codes are stored as the field gives them, untrimmed, and are compared in that form with
        // the code file's field. Trimming is done just for the texts shown to the user.
        keptCodes.insert(table.text(import.codeField));
        ++outcome.kept;
        s = table.skip(1);
    }
    if (s) s = table.copyTo(newTable, CopyScope::visibleInOrder);
    // The filter refers to the local `replaced`, so it is cleared before the failure test, which
    // may return.
    table.clearFilter();
    if (!s) return codeImportFailed(app, import, "bewaren eigen codes", s);

    // The records of the code file that are wanted and not kept by the show.
    {
        CodeImportArea file{app, 0};
        file.number = codeImportOpen(app, codeFile, "CODEBESTAND", {.readOnly = true}, s);
        if (file.number == 0) return codeImportFailed(app, import, "lezen codebestand", s);
        WorkArea& codes = app.db.area(file.number);
        // Without the code field no record could be matched against the kept codes, so a code file
        // with another structure is refused before it is read.
        if (codes.fieldPos(import.codeField) == 0)
            return codeImportFailed(app, import, "lezen codebestand",
                                    tableError(TableErrc::badStructure, codeFile, "veld " + Lower(import.codeField) + " ontbreekt"));
        const auto wanted = import.wanted;
        // A code the show keeps wins over the same code in the code file. If the show keeps B and
        // the file offers A, B and C, then A and C are taken, `taken` is 2 and B ends up in
        // `notTaken`.
        codes.setFilter({"code gewenst", [&wanted, &keptCodes, &import](const WorkArea& a) {
                             return wanted(a) && !keptCodes.contains(a.text(import.codeField));
                         }});
        s = codes.goTop();
        while (s.ok() && !codes.eof()) {
            ++outcome.taken;
            s = codes.skip(1);
        }
        if (s) {
            // The filter hides exactly the records that must be reported here, so this second walk
            // runs without it. It is set again afterwards, since the copy to `taken` depends on
            // it.
            codes.clearFilter();
            s = codes.goTop();
            while (s.ok() && !codes.eof()) {
                if (wanted(codes) && keptCodes.contains(codes.text(import.codeField)))
                    outcome.notTaken.push_back(AllTrim(codes.text(import.codeField)));
                s = codes.skip(1);
            }
            codes.setFilter({"code gewenst", [&wanted, &keptCodes, &import](const WorkArea& a) {
                                 return wanted(a) && !keptCodes.contains(a.text(import.codeField));
                             }});
        }
        if (s) s = codes.copyTo(taken, CopyScope::visibleInOrder);
        if (!s) return codeImportFailed(app, import, "lezen codebestand", s);
    }

    // The new table: kept records, then the code file's, converted; counted and indexed.
    {
        CodeImportArea fresh{app, 0};
        fresh.number = codeImportOpen(app, newTable, "NIEUW", {.exclusive = true}, s);
        if (fresh.number == 0) return codeImportFailed(app, import, "nieuw bestand", s);
        WorkArea& next = app.db.area(fresh.number);
        s = next.appendFrom(taken);
        if (!s) return codeImportFailed(app, import, "toevoegen codebestand", s);
        // `convert` may be empty. When given, it runs over the whole new table, the show's kept
        // records as well as the added ones, so it must itself choose which records to change.
        if (import.convert) {
            s = next.goTop();
            while (s.ok() && !next.eof()) {
                s = import.convert(next);
                if (s) s = next.skip(1);
            }
            if (!s) return codeImportFailed(app, import, "omzetten", s);
        }
        if (s = next.commit(true); !s) return codeImportFailed(app, import, "nieuw bestand", s);
        // Checks that no record was lost or doubled between the counting walks and the copies: 12
        // kept and 88 taken must give 100.
        if (next.lastRec() != outcome.kept + outcome.taken)
            return codeImportFailed(app, import, "telling",
                                    tableError(TableErrc::damaged, newTable,
                                               std::to_string(next.lastRec()) + " in plaats van " +
                                                   std::to_string(outcome.kept + outcome.taken) + " records"));
        if (s = next.setOrderList(schemaIndexDefs(app, n, workFolder)); !s)
            return codeImportFailed(app, import, "herindexeren", s);
        // Closed here by hand so that a failure while closing stops the import; the guard closes
        // quietly and would not report it.
        if (s = app.db.closeArea(fresh.number); !s) return codeImportFailed(app, import, "herindexeren", s);
        fresh.number = 0;
    }
    std::vector<ShowFileSource> files = {{newTable, DBFBESTAND(app, n, 0, false)}};
    const std::vector<IndexDef> indexes = schemaIndexDefs(app, n, workFolder);
    // Index k of the schema list sits at position k - 1 and goes to file slot k of the show, as
    // slot 0 is the table.
    for (std::size_t k = 1; k <= indexes.size(); ++k)
        files.push_back({indexes[k - 1].fileName, DBFBESTAND(app, n, static_cast<int>(k), false)});

    // The new table takes the old one's place.
    app.db.closeQuietly(n);  // opened alone and only read: closing it writes nothing
    show.number = 0;
    // Tells two failures of replaceShowFiles apart. While it is false the show's files are
    // unchanged and the usual failure text holds; once true the replacement had begun to count, so
    // another text is told and `done` is not set.
    bool decided = false;
    s = replaceShowFiles(app, files, &decided);
    if (!s) {
        if (!decided) return codeImportFailed(app, import, "vervangen", s);
        outcome.failure = "De " + import.name + " zijn ingelezen, maar het vervangen van de bestanden is niet afgemaakt.";
        tellFault(app, s, Situation::doing(outcome.failure), "FOUT");
        return outcome;
    }
    outcome.done = true;
    return outcome;
}

// Lists the show's codes that the code file lacks, so the user can be asked before they disappear.
// An empty list means there is nothing to ask; no value means a read failed, and the caller must
// not go on as if the list were empty.
std::optional<std::vector<std::string>> ownCodes(App& app, int n, const std::string& codeField) {
    const std::string codeFile = codeFilePath(app, n);
    if (!FILEEXISTS(codeFile)) return std::vector<std::string>{};  // the import reads nothing, takes nothing
    std::set<std::string> standard;
    {
        Status s;
        CodeImportArea file{app, codeImportOpen(app, codeFile, "CODEBESTAND", {.readOnly = true}, s)};
        if (file.number != 0) {
            WorkArea& codes = app.db.area(file.number);
            // Unlike importCodeTable, this function does not switch the hiding of deleted records
            // on, so both walks test deleted() themselves.
            for (s = codes.goTop(); s.ok() && !codes.eof(); s = codes.skip(1))
                if (!codes.deleted()) standard.insert(codes.text(codeField));
        }
        if (!s) {
            tellFault(app, s, Situation::doing("Het codebestand " + DBFBESTAND(app, n, 0, false) + " kan niet worden gelezen."));
            return std::nullopt;
        }
    }
    if (!useShowTable(app, n, false, 5, 0)) return std::nullopt;
    WorkArea& table = app.db.area(n);
    std::vector<std::string> own;
    Status s = table.goTop();
    for (; s.ok() && !table.eof(); s = table.skip(1))
        if (!table.deleted() && !standard.contains(table.text(codeField))) own.push_back(AllTrim(table.text(codeField)));
    app.db.closeQuietly(n);  // only read: closing it writes nothing
    if (!s) {
        reportReadFailure(app, s);
        return std::nullopt;
    }
    return own;
}

std::string notTakenText(const CodeImportOutcome& outcome) {
    // An empty result means there is nothing to report; callers use it to choose between the plain
    // closing text and a warning.
    if (outcome.notTaken.empty()) return {};
    std::string codes;
    for (const std::string& code : outcome.notTaken) codes += (codes.empty() ? "" : ", ") + code;
    return std::to_string(outcome.notTaken.size()) + " code(s) niet overgenomen, omdat de show ze zelf heeft: " + codes;
}

}  // namespace zandor
