#include "platform/zandor/documents/documents_run.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/docs/file_names.hpp"
#include "platform/forms/read.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/modalbox.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr int kWindowWidth = 76;  // the box takes 78 of the 80 columns: room for long names
constexpr int kTypedNameWidth = kMaxDocumentName + 1;  // one more than a name may have: a longer one shows
constexpr int kNameShown = kWindowWidth - 8;  // columns the name field takes in the window
const std::string kAttentie = "Attentie";

// A file-system path as the screen shows it; a long one keeps its end.
std::string shownPath(const std::string& path, int width) {
    std::string text = utf8ToCp850(path);
    if (Len(text) > width) text = "..." + Right(text, width - 3);
    return text;
}

// Why no document can be made in `folder`, which is not there, or is a file (itself, or a
// folder above it): the folder, then `made` (what became of the document), then what to do;
// empty when the folder is there. A file in the way, or a name too long for the disk, is a fault
// of the disk's contents: its `log` line holds the folder's path and the system's words.
struct MissingFolder {
    std::string box;
    std::string log;
};
MissingFolder missingFolder(const App& app, const std::string& folder, const std::string& made) {
    struct stat st {};
    const bool there = !folder.empty() && ::stat(folder.c_str(), &st) == 0;
    if (there && S_ISDIR(st.st_mode)) return {};
    // A file under the folder's name fails as not a folder: stat of the folder's path ending
    // in "/" says so, as it does for a file that stands in the place of a folder above it.
    const int error = folder.empty() ? ENOENT : there ? ENOTDIR : errno;
    const std::string& lf = Session::cLineFeed;
    const std::string shown = shownPath(folder, 60);
    std::string text = folder.empty()            ? "Er is geen map voor de documenten opgegeven."
                       : error == ENOTDIR      ? "De map " + shown + " is geen map: op die plaats, of op de plaats van "
                                                   "een map erboven, staat een bestand."
                       : error == ENAMETOOLONG ? "De naam van de map " + shown + " is, met de mappen erboven, te lang "
                                                   "voor de schijf."
                                               : "De map " + shown + " bestaat niet.";
    if (!made.empty()) text += lf + made;
    if (folder.empty() || folder == app.user.m_map_tekst)
        text += lf + "Geef de map voor Wordbestanden op bij de persoonlijke instellingen" +
                (error == ENAMETOOLONG ? ": een map die minder diep ligt." : ".");
    else if (error == ENOTDIR)
        text += lf + "Geef dat bestand een andere naam en maak de map opnieuw.";
    else if (error == ENAMETOOLONG)
        text += lf + "Kies een map die minder diep ligt.";
    if (error != ENOTDIR && error != ENAMETOOLONG) return {text, {}};
    return {text, text + lf + "De map " + utf8ToCp850(folder) + ": " + utf8ToCp850(std::strerror(error))};
}

// True when `folder` exists; otherwise the user is told that nothing was made.
bool folderReady(App& app, const std::string& folder) {
    const MissingFolder missing = missingFolder(app, folder, "Er is geen bestand aangemaakt.");
    if (missing.box.empty()) return true;
    if (!missing.log.empty()) logError(app, missing.log);  // the user sees the box whether or not the log took it
    MEDEDELING(app, Comes::sometimes, missing.box, kAttentie);  // a refusal
    return false;
}

// Why the document of `run` was not made (after a failed write or close): on a full disk with
// the room to free (`room`, at least 1 MB), and whether an earlier document of its name stays.
DocStatus notMadeFailure(const RtfRun& run, std::uint64_t room) {
    DocStatus failure = run.lastError().needing(std::max<std::uint64_t>(room, 1u << 20));
    if (FILEEXISTS(run.path())) failure = failure.withOutcome("Het eerdere bestand met die naam is niet veranderd.");
    return failure;
}

// The result of an opening call: a cancelled name ends the run quietly, any other failure is
// told.
bool opened(App& app, RtfRun& run, bool result) {
    if (!result) tellFault(app, run.lastError(), Situation::doing({}), kAttentie);
    return result;
}

std::string folderOfPath(const std::string& path) {
    auto cut = path.find_last_of('/');
    return cut == std::string::npos ? std::string("./") : path.substr(0, cut + 1);
}

}  // namespace

OfferFileName offerFileNameWindow(App& app, const std::string& folder, std::string_view extension) {
    return [&app, folder, extension = std::string(extension)](const std::string& proposed) -> std::optional<std::string> {
        std::string offered = proposed;
        for (;;) {
            ModalBox box(app, kWindowWidth, 5, 2, "Bestandsnaam");
            Screen& screen = box.screen();
            screen.say(0, 1, "Het bestand komt in de map:");
            screen.say(1, 1, shownPath(folder, kWindowWidth - 2));
            screen.say(3, 1, "Naam:");
            screen.say(4, 1, "Enter=Akkoord  Esc=Afbreken");
            Value name = PadR(offered, kTypedNameWidth);
            GetList list;
            list.add(Field(3, 7, name, "@KS" + std::to_string(kNameShown), [&app](Field& f) {
                if (!plainFileName(AllTrim(f.text())).empty()) return true;
                MEDEDELING(app, Comes::sometimes, "Geef een geldige bestandsnaam op.", kAttentie);  // a refusal
                return false;
            }));
            screen.setCursor(CursorShape::Normal);
            const int key = ZDREAD(app.con, list);
            if (key == Key::Esc || key == Key::CtrlQ) return std::nullopt;
            const std::string typed = AllTrim(std::get<std::string>(name));
            // A name with a folder in it, or too long, is never written under another name
            // unseen: the user is told the name it gets, and accepts or changes it.
            const std::string named = typedDocumentName(typed, extension);
            if (named == typed || named == typed + extension) return typed;
            app.con.keyboard().clearTypeAhead();  // the rest of a name typed beyond the field
            MEDEDELING(app, Comes::sometimes,
                       "Een bestandsnaam bevat geen map en heeft ten hoogste " + std::to_string(kMaxDocumentName) +
                           " tekens." + Session::cLineFeed + "Het document krijgt de naam " + named + ".",
                       kAttentie);  // a check that failed
            offered = named;
        }
    };
}

bool PREPAIRPRINTTOFILE(App& app, RtfRun& run) {
    return PREPAIRPRINTTOFILE(app, run, ".rtf", app.user.m_map_tekst);
}

bool PREPAIRPRINTTOFILE(App& app, RtfRun& run, std::string_view extension, const std::string& folder) {
    if (!folderReady(app, folder)) return false;
    if (!run.ioChosen()) run.useIo(app.db.io());
    return opened(app, run, run.PREPAIRPRINTTOFILE(folder, app.session.cActiveShowLetter,
                                                   offerFileNameWindow(app, folder, extension), extension));
}

DocStatus prepareDocumentReplacingAsked(App& app, RtfRun& run) {
    const std::string folder = app.user.m_map_tekst;
    const std::string extension = ".rtf";
    if (const MissingFolder missing = missingFolder(app, folder, {}); !missing.box.empty())
        return DocStatus(DocErrc::notFound, missing.box,
                         missing.log.empty() ? folder : folder + ": " + std::strerror(ENOTDIR));
    if (!run.ioChosen()) run.useIo(app.db.io());
    const OfferFileName window = offerFileNameWindow(app, folder, extension);
    const OfferFileName offer = [&](const std::string& proposed) -> std::optional<std::string> {
        std::string offered = proposed;
        for (;;) {
            const std::optional<std::string> answer = window(offered);
            if (!answer) return answer;
            const std::string name = typedDocumentName(*answer, extension);
            if (!FILEEXISTS(pathInFolder(folder, name))) return answer;
            const std::string question = "Het bestand " + name + " bestaat al." + Session::cLineFeed + "Vervangen";
            if (ANTWOORDJANEE(app, Comes::sometimes, question, 2)) return answer;  // a name taken
            offered = *answer;
        }
    };
    if (run.PREPAIRPRINTTOFILE(folder, app.session.cActiveShowLetter, offer, extension)) return {};
    return run.lastError();
}

bool PREPAIRPRINTFILE(App& app, RtfRun& run, const std::string& fullPath) {
    if (!folderReady(app, folderOfPath(fullPath))) return false;
    if (!run.ioChosen()) run.useIo(app.db.io());
    return opened(app, run, run.PREPAIRPRINTFILE(fullPath));
}

bool PREPAIRRTFBESTAND(App& app, RtfRun& run) {
    if (!folderReady(app, folderOfPath(run.cBestand))) return false;
    if (!run.ioChosen()) run.useIo(app.db.io());
    return opened(app, run, run.PREPAIRRTFBESTAND());
}

bool PREPAIRXMLBESTAND(App& app, RtfRun& run) {
    if (!folderReady(app, folderOfPath(run.cBestand))) return false;
    if (!run.ioChosen()) run.useIo(app.db.io());
    return opened(app, run, run.PREPAIRXMLBESTAND());
}

DocStatus prepareXmlFile(App& app, RtfRun& run) {
    const std::string folder = folderOfPath(run.cBestand);
    if (const MissingFolder missing = missingFolder(app, folder, "Er is geen bestand aangemaakt."); !missing.box.empty())
        return DocStatus(DocErrc::notFound, missing.box,
                         missing.log.empty() ? folder : folder + ": " + std::strerror(ENOTDIR));
    if (!run.ioChosen()) run.useIo(app.db.io());
    if (run.PREPAIRXMLBESTAND()) return {};
    return run.lastError();
}

bool FCLOSE(App& app, RtfRun& run) {
    if (!run.isOpen()) return true;
    if (run.FCLOSE()) return true;
    tellNotMade(app, run);
    return false;
}

DocStatus closeDocument(RtfRun& run) {
    if (run.FCLOSE()) return {};
    return notMadeFailure(run, 0);
}

void tellNotMade(App& app, const RtfRun& run, std::uint64_t room) {
    closeRun(app);
    const DocStatus failure = notMadeFailure(run, room);
    tellFault(app, failure, Situation::doing({}), failure.code() == DocErrc::diskFull ? "Fout" : kAttentie);
}

bool finishDocument(App& app, RtfRun& run, std::string_view searchPath) {
    if (!FCLOSE(app, run)) return false;
    showFinishedFile(app, run.path(), searchPath);
    return true;
}

void finishBrokenOff(App& app, RtfRun& run, std::string_view what) {
    if (!run.RTFWRITE(app.rtf.rtf_enddoc) || !FCLOSE(app, run)) {
        if (run.isOpen()) FCLOSE(app, run);  // not made: told
        return;
    }
    tellDocumentBrokenOff(app, run, what);
}

void tellDocumentBrokenOff(App& app, const RtfRun& run, std::string_view what) {
    const std::string& path = run.path();
    closeRun(app);
    MEDEDELING(app, Comes::everyTime,
               "Afgebroken: het bestand " + utf8ToCp850(path.substr(folderOfPath(path).size())) + " bevat " +
                   std::string(what) + " tot het moment van afbreken.",
               kAttentie);  // follows the key that stopped the run
}

void tellBrokenOffNoDocument(App& app) {
    tellBrokenOff(app, "Er is geen document gemaakt. Kies het opnieuw om het te maken.");
}

std::string whereFileIs(const std::string& path) {
    return "Het bestand staat in de map " + shownPath(folderOfPath(path), 60) + Session::cLineFeed + "onder de naam " +
           utf8ToCp850(path.substr(folderOfPath(path).size()));
}

void showFinishedFile(App& app, const std::string& path, std::string_view searchPath) {
    closeRun(app);
    if (openForUser(path, searchPath) == OpenOutcome::opened) return;
    MEDEDELING(app, Comes::everyTime, whereFileIs(path), "Bestand aangemaakt");  // where the document he asked for went
}

std::optional<std::string> PREPAIREXPORTBESTAND(App& app, std::string_view extension,
                                                std::string_view title, const std::string& folder,
                                                std::string_view name) {
    const std::string& where = folder.empty() ? app.user.m_map_tekst : folder;
    if (!folderReady(app, where)) return std::nullopt;
    DocResult<std::string> path = PREPAIREXPORTBESTAND(extension, where, app.session.cActiveShowLetter,
                                                       title, offerFileNameWindow(app, where, extension), name);
    if (path) return path.value();
    tellFault(app, path.status(), Situation::doing({}), kAttentie);  // nothing when he declined the name
    return std::nullopt;
}

std::optional<std::string> EXCELBESTANDAANMAKEN(App& app, const std::string& table, int nColumns,
                                                const std::vector<ExportTitle>& titles, std::string_view searchPath) {
    DocResult<std::string> book = EXCELBESTANDAANMAKEN(table, nColumns, titles);
    if (!book) {
        closeRun(app);
        tellFault(app, book.status(), Situation::doing({}), kAttentie);
        return std::nullopt;
    }
    showFinishedFile(app, book.value(), searchPath);
    return book.value();
}

}  // namespace zandor
