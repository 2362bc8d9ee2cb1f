// The user's words of a failure and the error log's line of it (faultwords.hpp).
#include "platform/zandor/app/faultwords.hpp"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/docs/file_names.hpp"
#include "platform/tables/journal.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/session.hpp"

namespace zandor {

namespace {

const std::string& kLineBreak = Session::cLineFeed;

const std::string kReindexAdvice =
    "Herindexeer de bestanden (Beheer en instellingen, Herindexeren/reorganiseren); helpt dat niet, zet dan de "
    "laatste backup van de show terug.";
const std::string kBackupAdvice = "Zet de laatste backup van de show terug.";

// A header that counts too few records: a rebuild of the indexes, or a backup put back, would
// drop the records past the count, so neither is advised.
const std::string kCountAdvice =
    "Het schrijven van een ander programma is afgebroken: de records na de telling staan in het bestand, maar "
    "de kop telt ze niet. Herindexeer niet en zet geen backup terug, want dan vallen die records weg; laat "
    "eerst de telling in de kop herstellen (Beheer en instellingen, Overig, Hulpprogramma's, Telling in de kop "
    "herstellen).";
// The same when the repair of the count is what failed.
const std::string kCountAdviceAfterRepair =
    "Het schrijven van een ander programma is afgebroken: de records na de telling staan in het bestand, maar "
    "de kop telt ze niet. Herindexeer niet en zet geen backup terug, want dan vallen die records weg; bewaar een "
    "kopie van het bestand en meld het aan de leverancier van het programma.";

// Records past the count that a run of this program left when it broke off: its journal takes
// them away, before the next save of the table and at its next opening. Nothing is damaged, so
// neither the count's repair nor a re-index is advised.
const std::string kBrokenOffRunAdvice =
    "Er is niets beschadigd. Het programma draait die bewerking terug voordat hier iets wordt bewaard, en bij het "
    "volgende openen van het bestand: ga daarvoor terug naar het hoofdmenu en kies dit onderdeel opnieuw.";

const std::string kProgramFaultAdvice =
    "Herindexeren of een backup terugzetten is niet nodig. Meld de fout aan de leverancier van het programma; de "
    "melding staat ook in Foutmeldingen.txt.";

std::string folderOfFile(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string capitalised(std::string text) {
    if (!text.empty()) text[0] = UpperChar(text[0]);
    return text;
}

// "het bestand Inzenders"; "een bestand van de show" when the failure names none.
std::string theFile(const std::string& table) {
    return table.empty() ? std::string("een bestand van de show") : "het bestand " + table;
}

bool isIndexFile(const std::string& path) {
    const std::string name = Lower(fileNameOf(path));
    const auto dot = name.rfind('.');
    return dot != std::string::npos && (name.substr(dot) == ".i" || name.substr(dot) == ".ntx");
}

// A file of the program's own work (a run's journal, a table's work copy) that the user does not
// know: not the table itself nor one of its indexes, nor a store of settings, which the user
// knows by its name ("Showinstellingen.sys").
bool isWorkFile(const Status& failure) {
    const std::string& file = failure.file();
    if (file.empty() || isIndexFile(file)) return false;
    if (!failure.table().empty()) return file != failure.table();
    if (isRunJournal(fileNameOf(file))) return true;
    const std::string name = Lower(fileNameOf(file));
    return !name.ends_with(".dat") && !name.ends_with(".dbf") && !name.ends_with(".sys");
}

// The folder of `file` as the user knows it: "de map van de show", "de programmamap", ...
std::string folderWords(const App& app, const std::string& file) {
    const Folders& f = app.folders;
    const std::string folder = folderOfFile(file);
    if (!f.cMapDataShow.empty() && folder == f.cMapDataShow) return "de map van de show";
    if (!f.cMapMain.empty() && folder == f.cMapMain) return "de programmamap";
    if (!f.cMapTemp.empty() && folder.starts_with(f.cMapTemp)) return "de map voor tijdelijke bestanden";
    return "een map van het programma";
}

// The file whose folder a full disk or a refused write is about.
const std::string& fileOf(const Status& failure) { return failure.file().empty() ? failure.table() : failure.file(); }

// How a file or folder is named: "het bestand A_Lijst.rtf" and its folder "de map van het
// bestand A_Lijst.rtf"; a folder (a path ending in "/") as "de map stick", itself.
struct FileWords {
    std::string file;
    std::string folder;
    bool isFolder;
};
FileWords fileWords(const std::string& path) {
    if (path.ends_with('/')) {
        const std::string folder = "de map " + shownFileName(path.substr(0, path.size() - 1));
        return {folder, folder, true};
    }
    const std::string file = "het bestand " + shownFileName(path);
    return {file, "de map van " + file, false};
}

// What the advice for a cause may add: another folder where the user chose the folder, trying
// the step again where it can be done again on its own.
struct AdviceRoom {
    bool folderChosen;
    bool again;
    // The end of an advice: "<before>en probeer het opnieuw." or ".".
    std::string end(const char* before) const { return again ? std::string(before) + "en probeer het opnieuw." : "."; }
    // ", of kies een andere map" where the user chose the folder.
    std::string elsewhere() const { return folderChosen ? ", of kies een andere map" : ""; }
};

// A spent quota (EDQUOT) of the user on `disk` ("de schijf van de show"): the disk has room, his
// share of it is used up, so what is free says nothing.
std::string quotaWords(const std::string& disk, const AdviceRoom& advice) {
    return "Uw deel van " + disk + " is op: wie de computer beheert heeft ingesteld hoeveel ruimte u er mag "
           "gebruiken, en die is gebruikt." + kLineBreak +
           "Verwijder eigen bestanden die u niet meer nodig hebt van die schijf, of vraag wie de computer beheert uw "
           "deel groter te maken" + advice.elsewhere() + advice.end(", ");
}

// The cause that the system's error number `error` names of a file or folder (`words`) that
// could not be written (`made`) or read, with what mends it; empty for a number that says no
// more than that the disk or the network failed, and for the full disk and the rights, which
// each caller words for what it writes. `inFolder`: the file could not be made in its folder
// (the folder refused it), not put in the place of the one under its name.
std::string systemCauseWords(int error, const FileWords& words, bool made, bool inFolder, const AdviceRoom& advice) {
    const std::string File = capitalised(words.file);
    const std::string Folder = capitalised(words.folder);
    switch (error) {
        case EPERM:  // the immutable attribute (chattr +i), another user's file in a shared folder
            if (!made) return {};
            if (inFolder || words.isFolder)
                return Folder + " is beschermd tegen wijzigen: het programma mag er geen bestanden in maken." +
                       kLineBreak + "Laat wie de computer beheert die bescherming van de map afhalen" +
                       advice.elsewhere() + advice.end(", ");
            return File + " is beschermd tegen wijzigen: het programma mag het niet vervangen." + kLineBreak +
                   "Laat wie de computer beheert die bescherming van het bestand afhalen" + advice.elsewhere() +
                   advice.end(", ");
        case EISDIR:
            // A file the user chose to read; a store of the program's own lies where the program
            // keeps it, and the folder is to be moved out of its place.
            if (!made && advice.folderChosen)
                return File + " is een map, geen bestand." + kLineBreak + "Geef het bestand zelf op, niet de map.";
            return "Op de plaats van " + words.file + " staat een map met die naam." + kLineBreak +
                   (advice.folderChosen ? "Geef die map een andere naam, of kies een andere map voor het bestand"
                                        : "Geef die map een andere naam of zet hem elders") +
                   advice.end(", ");
        case ENOTDIR:
        case EEXIST:  // a folder that could not be made: a file has its name
            return Folder + " is geen map: op die plaats, of op de plaats van een map erboven, staat een bestand." +
                   kLineBreak +
                   (advice.folderChosen ? "Kies een andere map, of geef dat bestand een andere naam en maak de map"
                                        : "Geef dat bestand een andere naam en maak de map") +
                   advice.end(", ");
        case ENAMETOOLONG:
            return "De naam van " + words.file + " is, met de mappen erboven, te lang voor de schijf." + kLineBreak +
                   (advice.folderChosen ? "Kies een map die minder diep ligt"
                                        : "Laat wie de computer beheert het programma in een map zetten die minder diep "
                                          "ligt") +
                   advice.end(", ");
        case EBUSY:
        case ETXTBSY:
            return File + " is in gebruik bij een ander programma of bij het systeem en kan nu niet worden " +
                   (made ? "geschreven." : "gelezen.") + kLineBreak + "Sluit het programma dat het gebruikt" +
                   advice.end(", ");
        case EMFILE:
        case ENFILE:
            return "Er zijn te veel bestanden tegelijk open: " + words.file + " kon niet worden geopend." + kLineBreak +
                   "Sluit andere programma's, of sluit dit programma af en start het weer" + advice.end(", ");
        case EFBIG:
            return File + " wordt te groot voor de schijf: een stick met het bestandssysteem FAT32 neemt geen bestand "
                   "van 4 GB of meer." + kLineBreak +
                   (advice.folderChosen ? "Kies een map op een schijf met exFAT of NTFS"
                                        : "Laat wie de computer beheert de schijf met exFAT of NTFS indelen") +
                   advice.end(", ");
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return Folder + " is er niet meer: de stick of de schijf is losgekoppeld." + kLineBreak +
                   "Sluit de stick of de schijf weer aan" + advice.elsewhere() + advice.end(" ");
        case ESTALE:
        case ENOTCONN:
        case ETIMEDOUT:
        case EHOSTDOWN:
        case EHOSTUNREACH:
        case ENETDOWN:
        case ENETUNREACH:
        case ECONNRESET:
        case ECONNABORTED:
            return "De verbinding met de netwerkmap van " + words.file + " is verbroken." + kLineBreak +
                   "Herstel de verbinding met de netwerkmap" + advice.elsewhere() + advice.end(", ");
        default: return {};
    }
}

// The full disk: where, and the room to free (what is free read now, rounded down).
std::string fullDiskWords(const App& app, const Status& failure, const std::string& table) {
    const std::string& file = fileOf(failure);
    const std::string& show = app.folders.cMapDataShow;
    const bool ofShow = file.empty() || (!show.empty() && file.starts_with(show));
    const std::string where = ofShow ? "de schijf van de show" : "de schijf met " + theFile(table);
    if (failure.systemError() == EDQUOT) return quotaWords(where, {.folderChosen = false, .again = true});
    const std::string folder = file.empty() ? show : folderOfFile(file);
    const auto free = folder.empty() ? std::nullopt : DISKFREE(folder);
    std::string room;
    if (failure.room() > 0) room = "nodig is ten minste " + megabytes(failure.room());
    if (free) room += (room.empty() ? "vrij is " : ", vrij is ") + freeMegabytes(*free);
    return capitalised(where) + " is vol." + kLineBreak +
           "Maak ruimte vrij op die schijf" + (room.empty() ? std::string() : " (" + room + ")") +
           " en probeer het opnieuw.";
}

// A file, or the folder of one still to be made, protected against change (EPERM: the immutable
// attribute, or another user's file in a shared folder). A work file of the program is told by
// its folder.
std::string protectedWords(const App& app, const Status& failure, const std::string& table, bool exists) {
    const bool work = isWorkFile(failure);
    const std::string what = work ? (exists ? "Een werkbestand van het programma in " + folderWords(app, fileOf(failure))
                                            : capitalised(folderWords(app, fileOf(failure))))
                                  : (exists ? capitalised(theFile(table)) : "De map van " + theFile(table));
    const std::string refused = exists ? "het programma mag er niet in schrijven." : "het programma mag er geen bestanden "
                                                                                     "in maken.";
    return what + " is beschermd tegen wijzigen: " + refused + kLineBreak + "Laat wie de computer beheert die bescherming " +
           (exists ? "van het bestand" : "van de map") + " afhalen, en probeer het opnieuw.";
}

// A file or folder that may not be written: a read-only medium, or rights that refuse it. A
// work file of the program is told by its folder.
std::string readOnlyWords(const App& app, const Status& failure, const std::string& table) {
    const int error = failure.systemError();
    const bool work = isWorkFile(failure);
    const std::string& file = fileOf(failure);
    if (error == EACCES || error == EPERM) {
        std::error_code ec;
        const bool exists = file.empty() || std::filesystem::exists(file, ec);
        if (error == EPERM) return protectedWords(app, failure, table, exists);
        if (work) {
            const std::string folder = folderWords(app, file);
            const std::string refused = exists ? " een werkbestand niet lezen of schrijven: de rechten van dat bestand"
                                               : " geen bestanden maken: de rechten van de map";
            return "Het programma mag in " + folder + refused + " staan dat niet toe." + kLineBreak +
                   "Laat wie de computer beheert " + folder +
                   " en de bestanden erin lezen en schrijven toestaan voor de gebruikers van het programma, en probeer "
                   "het opnieuw.";
        }
        if (exists)
            return "Het programma mag " + theFile(table) + " niet lezen of niet schrijven: de rechten van het bestand "
                   "staan dat niet toe." + kLineBreak +
                   "Laat wie de computer beheert het bestand lezen en schrijven toestaan voor de gebruikers van het "
                   "programma, en probeer het opnieuw.";
        return "Het programma mag " + theFile(table) + " niet maken: de rechten van de map staan dat niet toe." + kLineBreak +
               "Laat wie de computer beheert de map schrijfrechten geven voor de gebruikers van het programma, en "
               "probeer het opnieuw.";
    }
    const std::string where = work ? capitalised(folderWords(app, file)) : "De map van " + theFile(table);
    if (error == EROFS)
        return where + " is alleen te lezen: een schrijfbeveiligde stick, of een netwerkmap die alleen lezen "
               "toestaat." + kLineBreak +
               "Haal de schrijfbeveiliging eraf of laat schrijven op de netwerkmap toestaan, en probeer het opnieuw.";
    return (work ? where : capitalised(theFile(table)) + " of de map ervan") + " kan niet worden beschreven." +
           kLineBreak +
           "Zorg dat het programma er mag schrijven (geen schrijfbeveiligde stick, schrijfrechten op de map en het "
           "bestand), en probeer het opnieuw.";
}

// A damaged index, or a damaged table. The header of a table says how its records are laid out
// and how many there are: when it is damaged, no index can be built from the table.
std::string damagedWords(const Status& failure, const std::string& table, Remedy remedy) {
    if (isIndexFile(failure.file()))
        return "Een index van " + theFile(table) + " is beschadigd." + kLineBreak +
               (remedy == Remedy::reindexing ? kBackupAdvice : kReindexAdvice);
    // The engine says where in the header it found the fault ("kop, byte 10: recordlengte 51");
    // a count above the records the file holds is its own case.
    const std::string& where = failure.where();
    const std::string noReindex = "Herindexeren helpt hier niet, want dat leest de records uit dit bestand. ";
    if (where.starts_with("kop, byte 4:") && where.find("het bestand bevat er") != std::string::npos)
        return "De kop van " + theFile(table) + " telt meer records dan het bestand bevat: het bestand is ingekort of "
               "niet helemaal geschreven." + kLineBreak + noReindex + kBackupAdvice;
    if (where.starts_with("kop"))
        return "De kop van " + theFile(table) + " is beschadigd: daarin staat niet goed hoe de records zijn opgebouwd "
               "of hoeveel het er zijn." + kLineBreak + noReindex + kBackupAdvice;
    return capitalised(theFile(table)) + " is beschadigd." + kLineBreak +
           (remedy == Remedy::reindexing ? kBackupAdvice : kReindexAdvice);
}

// What a table another workstation has, or a stamp not written, says; the rest: the cause
// and what to do about it.
std::string causeWords(const App& app, const Status& failure, const std::string& table, Remedy remedy) {
    const std::string Table = capitalised(theFile(table));
    switch (failure.code()) {
        case TableErrc::ok: return {};
        case TableErrc::damaged: return damagedWords(failure, table, remedy);
        case TableErrc::countBehind:
            return "De kop van " + theFile(table) + " telt minder records dan het bestand bevat." + kLineBreak +
                   (remedy == Remedy::countRepair ? kCountAdviceAfterRepair : kCountAdvice);
        case TableErrc::runBrokenOff:
            return "In " + theFile(table) + " staan na de telling records van een bewerking die is afgebroken: het "
                   "programma op een werkstation stopte voordat zij klaar was. Die records horen niet bij het bestand." +
                   kLineBreak + kBrokenOffRunAdvice;
        case TableErrc::badStructure:
            return Table + " is niet het bestand dat het programma verwacht: het is anders opgebouwd." + kLineBreak +
                   "Zet het bestand terug uit de laatste backup van de show.";
        case TableErrc::diskFull: return fullDiskWords(app, failure, table);
        case TableErrc::readOnly: return readOnlyWords(app, failure, table);
        case TableErrc::ioFailed:
            // A table lies where the program keeps it: no other folder is advised.
            if (std::string words = systemCauseWords(failure.systemError(), {theFile(table), "de map van " + theFile(table), false},
                                                     true, false, {.folderChosen = false, .again = true});
                !words.empty())
                return words;
            return Table + " kon niet worden gelezen of geschreven: de schijf of het netwerk gaf een fout." + kLineBreak +
                   "Probeer het opnieuw; lukt het dan nog niet, controleer de schijf of de verbinding met de netwerkmap "
                   "van de show.";
        case TableErrc::notFound:
            return Table + " ontbreekt." + kLineBreak + "Zet het terug uit de laatste backup van de show.";
        case TableErrc::inUse:
        case TableErrc::locked:
            if (table.empty()) return "Een bestand van de show is in gebruik bij een andere gebruiker." + kLineBreak + "Probeer het later opnieuw.";
            return inUseText(table);
        case TableErrc::handleFailed:
            return Table + " neemt geen wijzigingen meer aan na een eerdere fout bij het schrijven." + kLineBreak +
                   "Verlaat het scherm, open het opnieuw en probeer het nog eens.";
        case TableErrc::stampNotWritten: {
            std::string why;
            if (failure.cause() == TableErrc::diskFull) why = ": de schijf van de show is vol";
            else if (failure.cause() == TableErrc::readOnly) why = ": de map van de show is alleen te lezen";
            std::string text = "Niet geschreven is alleen het teken voor de andere werkstations dat " + theFile(table) +
                               " is gewijzigd" + why + "." + kLineBreak +
                               "Een werkstation dat het bestand nu open heeft, toont mogelijk nog wat het eerder las: "
                               "verlaat daar het scherm en open het opnieuw. Voer de bewerking niet nog eens uit.";
            if (failure.cause() == TableErrc::diskFull) {
                const auto free = DISKFREE(app.folders.cMapDataShow);
                text += kLineBreak + "Maak ruimte vrij op die schijf (ten minste 1 MB" +
                        (free ? ", vrij is " + freeMegabytes(*free) : std::string()) + ") voordat u verder werkt.";
            }
            return text;
        }
        case TableErrc::noSuchOrder:
            return Table + " kan niet in de gevraagde volgorde worden gezet: dit is een fout in het programma, niet in "
                   "de bestanden." + kLineBreak + kProgramFaultAdvice;
        case TableErrc::notExclusive:
        case TableErrc::notLocked:
        case TableErrc::noSuchField:
        case TableErrc::wrongType:
        case TableErrc::tooWide:
        case TableErrc::noRecord:
        case TableErrc::notOpen:
        case TableErrc::aliasInUse:
            return "Bij " + theFile(table) + " ging iets mis (" + tableErrcText(failure.code()) +
                   "): dit is een fout in het programma, niet in de bestanden." + kLineBreak + kProgramFaultAdvice;
    }
    return {};
}

// `text` and `more` on lines of their own; either may be empty.
std::string joinedLines(std::string text, const std::string& more) {
    if (more.empty()) return text;
    return text.empty() ? more : text + kLineBreak + more;
}

bool heldElsewhere(const Status& failure) {
    return failure.code() == TableErrc::inUse || failure.code() == TableErrc::locked;
}

}  // namespace

// ---- the situation ------------------------------------------------------------------------

Situation Situation::opening(std::string table) { return Situation(Kind::opening, {}, std::move(table)); }
Situation Situation::reading(std::string table) { return Situation(Kind::reading, {}, std::move(table)); }
Situation Situation::saving(std::string what, std::string table, Named named) {
    Situation s(Kind::saving, std::move(what), std::move(table));
    s.named_ = named;
    return s;
}
Situation Situation::checkingKey(std::string code, std::string table, LeftUndone undone) {
    Situation s(Kind::checkingKey, std::move(code), std::move(table));
    s.undone_ = undone;
    return s;
}
Situation Situation::doing(std::string line) { return Situation(Kind::doing, std::move(line), {}); }
Situation Situation::mending(std::string line, Remedy remedy) {
    Situation s(Kind::doing, std::move(line), {});
    s.remedy_ = remedy;
    return s;
}
Situation Situation::notRepeatable(std::string line) {
    Situation s(Kind::doing, std::move(line), {});
    s.repeatable_ = false;
    s.folderChosen_ = false;
    return s;
}

Situation Situation::storing(std::string line) {
    Situation s(Kind::doing, std::move(line), {});
    s.folderChosen_ = false;
    return s;
}

std::string Situation::line(const std::string& table) const {
    switch (kind_) {
        case Kind::opening: return capitalised(theFile(table)) + " kan niet worden geopend.";
        case Kind::reading: return capitalised(theFile(table)) + " kan niet verder worden gelezen.";
        case Kind::saving:
            return what_ + (named_ == Named::several ? " zijn" : " is") + " niet opgeslagen in " + theFile(table) + ".";
        case Kind::checkingKey: {
            const char* nothing = undone_ == LeftUndone::deleted    ? "Er is niets verwijderd"
                                  : undone_ == LeftUndone::restored ? "Er is niets hersteld"
                                                                    : "Er is niets opgeslagen";
            return std::string(nothing) + ": er kon niet worden nagegaan of " + what_ + " al in gebruik is in " +
                   theFile(table) + ".";
        }
        case Kind::doing: return what_;
    }
    return {};
}

// ---- the words ----------------------------------------------------------------------------

std::string tableNameOf(const Status& failure) {
    if (!failure.tableName().empty()) return failure.tableName();
    if (!failure.table().empty()) return fileNameOf(failure.table());
    return fileNameOf(failure.file());
}

FaultText faultText(const App& app, const Status& failure, const Situation& situation) {
    if (failure.ok()) return {};
    // The line names the table that was being worked on; the cause the one that failed, which
    // may be another (a fee record locked while a booking line is saved), by the name the
    // failure knows it by, else as the line does.
    const std::string table = situation.table().empty() ? tableNameOf(failure) : situation.table();
    const std::string failed = !failure.tableName().empty() ? failure.tableName() : table;
    const std::string line = situation.line(table);
    const std::string cause = failure.parts().said ? std::string() : causeWords(app, failure, failed, situation.remedy());
    // A table another workstation has is no fault: the usual message, after what did not
    // happen (an open needs no more), and nothing for the log.
    const bool busy = heldElsewhere(failure);
    std::string box = joinedLines(
        joinedLines(joinedLines(busy && situation.opens() ? std::string() : line, failure.context()), cause),
        failure.outcome());
    if (busy) return {std::move(box), {}};
    // The log: what the user was told, and the failure as the engine found it, with the paths
    // of its files (of a failure said in full: where it was found).
    std::string found = failure.parts().said ? failure.where() : failure.message().logText();
    if (!failure.table().empty() && found.find(failure.table()) == std::string::npos)
        found += found.empty() ? "tabel " + failure.table() : " (tabel " + failure.table() + ")";
    std::string log = joinedLines(box, found);
    return {std::move(box), std::move(log)};
}

void tellFault(App& app, const Status& failure, const Situation& situation, std::string_view title) {
    if (failure.ok()) return;
    // The damage of an index told here needs no word of its own where the clerk stands next.
    if (failure.code() == TableErrc::damaged) app.db.forgetDamageOf(failure.table());
    const FaultText text = faultText(app, failure, situation);
    if (!text.log.empty()) logError(app, text.log);  // the user sees the box whether or not the log took it
    MEDEDELING(app, Comes::sometimes, text.box,
               heldElsewhere(failure) ? std::string_view("Attentie") : title);  // a fault
}

void logFault(const App& app, const Status& failure, const Situation& situation) {
    if (failure.ok()) return;
    const FaultText text = faultText(app, failure, situation);
    if (!text.log.empty()) logError(app, text.log);
}

Status saidFailure(TableErrc code, const std::string& words, const std::string& detail) {
    return tableFault(code, {.where = detail, .context = words, .said = true},
                      detail.empty() ? words : words + " (" + detail + ")");
}

// ---- files that could not be made or read -------------------------------------------------

namespace {

bool madeFile(const DocStatus& failure) {
    switch (failure.code()) {
        case DocErrc::cannotCreate:
        case DocErrc::writeFailed:
        case DocErrc::diskFull:
        case DocErrc::syncFailed:
        case DocErrc::renameFailed:
            return true;
        case DocErrc::notFound:  // an output's temporary file that went
            return !failure.parts().said;
        default:
            return false;
    }
}

// The cause of the system's error number and what to do about it (AdviceRoom). A file the line
// before it named (`named`) is "dat bestand": the box names it once.
std::string fileCauseWords(const DocStatus& failure, const AdviceRoom& advice, bool named) {
    const FileWords words = named ? FileWords{"dat bestand", "de map van dat bestand", false} : fileWords(failure.file());
    const std::string& file = words.file;
    const int error = failure.parts().systemError;
    const bool made = madeFile(failure);
    if (error == EDQUOT) return quotaWords("de schijf voor " + file, advice);
    if (failure.code() == DocErrc::diskFull || error == ENOSPC) {
        const std::string folder = folderOfFile(failure.file());
        const auto free = folder.empty() ? std::nullopt : DISKFREE(folder);
        std::string room;
        if (failure.parts().room > 0) room = "nodig is ten minste " + megabytes(failure.parts().room);
        if (free) room += (room.empty() ? "vrij is " : ", vrij is ") + freeMegabytes(*free);
        return "De schijf voor " + file + " is vol." + kLineBreak + "Maak ruimte vrij op die schijf" +
               (room.empty() ? std::string() : " (" + room + ")") + advice.end(" ");
    }
    switch (error) {
        case EACCES:
        case EPERM:  // an output refused so is protected against change: systemCauseWords says it
            if (error == EPERM && made) break;
            if (made)
                return "Het programma mag in " + words.folder + " niet schrijven: de rechten van de map staan dat "
                       "niet toe." + kLineBreak +
                       "Laat wie de computer beheert de map schrijfrechten geven voor de gebruikers van het programma" +
                       advice.elsewhere() + advice.end(", ");
            // A store of the program's own it writes too: both rights are asked for.
            return "Het programma mag " + file + " niet lezen: de rechten van het bestand staan dat niet toe." + kLineBreak +
                   "Laat wie de computer beheert het bestand lezen " +
                   (advice.folderChosen ? "" : "en schrijven ") + "toestaan voor de gebruikers van het programma" +
                   advice.end(", ");
        case EROFS:
            return capitalised(words.folder) + " is alleen te lezen: een schrijfbeveiligde stick, of een netwerkmap die "
                   "alleen lezen toestaat." + kLineBreak +
                   (advice.folderChosen ? "Haal de schrijfbeveiliging eraf, laat schrijven op de netwerkmap toestaan of "
                                          "kies een andere map"
                                        : "Haal de schrijfbeveiliging eraf of laat schrijven op de netwerkmap toestaan") +
                   advice.end(", ");
        case ENOENT:
            if (made)
                return capitalised(words.folder) + " bestaat niet meer." + kLineBreak +
                       (advice.folderChosen ? "Maak de map opnieuw of kies een andere map" + advice.end(", ")
                                            : "Maak de map opnieuw" + advice.end(" "));
            return capitalised(file) + " bestaat niet.";
        default: break;
    }
    if (std::string cause = systemCauseWords(error, words, made, failure.code() == DocErrc::cannotCreate, advice);
        !cause.empty())
        return cause;
    const std::string then =
        advice.again ? "Probeer het opnieuw; lukt het dan nog niet, controleer de schijf of de verbinding met de netwerkmap."
                     : "Controleer de schijf of de verbinding met de netwerkmap.";
    if (words.isFolder)
        return "In " + words.folder + " kon niet worden geschreven: de schijf of het netwerk gaf een fout." + kLineBreak +
               then;
    return capitalised(file) + (made ? " kon niet worden geschreven" : " kon niet worden gelezen") +
           ": de schijf of het netwerk gaf een fout." + kLineBreak + then;
}

}  // namespace

FaultText faultText(const App& app, const DocStatus& failure, const Situation& situation) {
    if (failure.ok() || failure.code() == DocErrc::cancelled) return {};
    if (!failure.cause().ok()) return faultText(app, failure.cause(), situation);
    const FaultParts& parts = failure.parts();
    std::string line = situation.line({});
    if (line.empty() && madeFile(failure)) line = "Het bestand " + shownFileName(failure.file()) + " is niet gemaakt.";
    const bool named = !failure.file().ends_with('/') && !failure.file().empty() &&
                       line.find(shownFileName(failure.file())) != std::string::npos;
    std::string box = joinedLines(
        joinedLines(line, parts.said ? parts.context
                                     : fileCauseWords(failure,
                                                      {.folderChosen = situation.folderChosen(),
                                                       .again = situation.repeatable()},
                                                      named)),
        parts.outcome);
    // The log: what the user was told, and the failure with the path and the system's words.
    std::string log = joinedLines(box, parts.said ? parts.where : failure.message().logText());
    return {std::move(box), std::move(log)};
}

void tellFault(App& app, const DocStatus& failure, const Situation& situation, std::string_view title) {
    if (!failure.cause().ok()) return tellFault(app, failure.cause(), situation, title);
    const FaultText text = faultText(app, failure, situation);
    if (text.box.empty()) return;
    if (!text.log.empty()) logError(app, text.log);  // the user sees the box whether or not the log took it
    MEDEDELING(app, Comes::sometimes, text.box, title);  // a fault
}

Status saidFailure(const App& app, const DocStatus& failure, const Situation& situation) {
    if (failure.ok()) return {};
    if (!failure.cause().ok()) return failure.cause();
    const std::string words = faultText(app, failure, situation).box;
    return saidFailure(TableErrc::ioFailed, words, failure.message().logText());
}

void logFault(const App& app, const DocStatus& failure, const Situation& situation) {
    const FaultText text = faultText(app, failure, situation);
    if (!text.log.empty()) logError(app, text.log);
}

FaultText notCopiedText(const Situation& situation, const std::vector<NotCopied>& left, const std::string& last) {
    const auto linesOf = [](const std::string& text) {
        std::size_t lines = 0;
        for (std::size_t from = 0, to; from <= text.size(); from = to + kLineBreak.size()) {
            to = std::min(text.find(kLineBreak, from), text.size());
            const std::size_t length = to - from;
            lines += length <= 74 ? 1 : (length + 59) / 60;
        }
        return lines;
    };
    // A box shows 20 lines: the situation's line, the count of the rest and the caller's last
    // line stand beside the files, each counted as a box breaks it (a long folder's name takes
    // two), with room for the words it does not break.
    constexpr std::size_t kBoxLines = 20;
    const std::string line = situation.line({});
    const std::size_t beside = linesOf(line) + 1 + (last.empty() ? 0 : linesOf(last));
    const std::size_t linesForFiles = kBoxLines > beside ? kBoxLines - beside : 0;
    // By their names, as a folder lists them sorted, whatever order the copy met them in.
    std::vector<NotCopied> failures = left;
    std::stable_sort(failures.begin(), failures.end(), [](const NotCopied& a, const NotCopied& b) {
        const std::string x = Lower(a.name), y = Lower(b.name);
        return x != y ? x < y : a.name < b.name;
    });
    // The causes in the order of the files, each mend once after the causes it mends.
    using Groups = std::vector<std::pair<std::string, std::vector<std::string>>>;
    const auto wordsOf = [](const Groups& groups) {
        std::string words;
        for (const auto& [mend, causes] : groups) {
            for (const std::string& cause : causes) words = joinedLines(words, cause);
            words = joinedLines(words, mend);
        }
        return words;
    };
    Groups byMend;
    std::size_t named = 0;
    bool full = false;  // the files after the first without room are counted, not named
    std::string log;
    for (const NotCopied& left : failures) {
        log = joinedLines(log, left.why.ok() ? "Niet gevolgd: " + utf8ToCp850(left.name)
                                             : std::string(left.why.message().logText()));
        if (full) continue;
        std::string cause, mend;
        if (left.why.ok()) {
            cause = "De koppeling " + shownFileName(left.name.substr(0, left.name.size() - 1)) +
                    " wijst naar een map: een koppeling wordt niet gevolgd.";
        } else {
            const std::string words = fileCauseWords(left.why, {.folderChosen = true, .again = true}, false);
            const auto lineEnd = words.find(kLineBreak);
            cause = words.substr(0, lineEnd);
            if (lineEnd != std::string::npos) mend = words.substr(lineEnd + kLineBreak.size());
        }
        Groups more = byMend;
        auto group = std::find_if(more.begin(), more.end(), [&mend](const auto& g) { return g.first == mend; });
        if (group == more.end()) group = more.insert(more.end(), {mend, {}});
        group->second.push_back(cause);
        if (linesOf(wordsOf(more)) > linesForFiles) {
            full = true;
            continue;
        }
        byMend = std::move(more);
        ++named;
    }
    std::string box = joinedLines(line, wordsOf(byMend));
    if (named < failures.size())
        box = joinedLines(box, "En nog " + std::to_string(failures.size() - named) +
                                   " andere; die staan in Foutmeldingen.txt.");
    box = joinedLines(box, last);
    return {box, joinedLines(box, log)};
}

FaultText missingFilesText(const Situation& situation, const std::vector<std::string>& paths) {
    if (paths.empty()) return {};
    // Folder by folder, in the order of the paths: the folder's path and the names it lacks.
    std::vector<std::pair<std::string, std::string>> folders;
    for (const std::string& path : paths) {
        const std::string folder = folderOfFile(path);
        auto it = std::find_if(folders.begin(), folders.end(), [&folder](const auto& f) { return f.first == folder; });
        if (it == folders.end()) it = folders.insert(folders.end(), {folder, std::string()});
        it->second += (it->second.empty() ? "" : ", ") + shownFileName(path);
    }
    std::string box = situation.line({});
    std::string where;
    for (const auto& [folder, names] : folders) {
        const std::string name = fileWords(folder).folder;
        box = joinedLines(box, "Niet aanwezig in " + name + ":" + kLineBreak + names);
        where = joinedLines(where, capitalised(name) + ": " + utf8ToCp850(folder));
    }
    box = joinedLines(box, std::string(paths.size() == 1 ? "Zet het bestand" : "Zet de bestanden") + " in " +
                               (folders.size() == 1 ? "die map" : "die mappen") + " en probeer het opnieuw.");
    std::string log = joinedLines(box, where);
    return {std::move(box), std::move(log)};
}

void tellMissingFiles(App& app, const std::vector<std::string>& paths, const Situation& situation) {
    const FaultText text = missingFilesText(situation, paths);
    if (text.box.empty()) return;
    logError(app, text.log);  // the user sees the box whether or not the log took it
    MEDEDELING(app, Comes::sometimes, text.box);  // a refusal
}

// ---- the indexes the engine mended --------------------------------------------------------

FaultText indexNoticeText(const TableNotice& notice) {
    const std::string table = theFile(notice.caption.empty() ? fileNameOf(notice.table) : notice.caption);
    // Left while another program may be in the table, or while that cannot be told: then no
    // later open can tell it either, and only the re-index rebuilds them.
    std::size_t rebuilt = 0, left = 0, leftUntold = 0;
    FaultText text;
    for (const IndexNotice& index : notice.indexes) {
        ++(index.rebuilt ? rebuilt : index.othersUnknown ? leftUntold : left);
        text.log += (text.log.empty() ? "" : kLineBreak) + noticeText(notice, index);
    }
    const auto count = [](std::size_t n) { return n == 1 ? std::string("een index") : std::to_string(n) + " indexen"; };
    const auto sentence = [&text](const std::string& words) { text.box += (text.box.empty() ? "" : kLineBreak) + words; };
    const auto notRebuilt = [&](std::size_t n) {
        return "Van " + table + (n == 1 ? " is " : " zijn ") + count(n) + " niet in orde, maar " +
               (n == 1 ? "die is" : "die zijn") + " niet opnieuw opgebouwd: ";
    };
    const auto mayMiss = [](std::size_t n) {
        return std::string(n == 1 ? "Die index kan" : "Die indexen kunnen") + " records missen of verkeerd ordenen; ";
    };
    if (rebuilt > 0)
        sentence("Van " + table + (rebuilt == 1 ? " was " : " waren ") + count(rebuilt) + " niet in orde; " +
                 (rebuilt == 1 ? "die is" : "die zijn") + " opnieuw opgebouwd.");
    if (left > 0)
        sentence(notRebuilt(left) + "mogelijk werkt een ander programma in het bestand. " + mayMiss(left) +
                 (left == 1 ? "hij wordt" : "ze worden") +
                 " opnieuw opgebouwd bij het eerste openen waarbij het bestand nergens anders open is, of met "
                 "Herindexeren (Beheer en instellingen, Herindexeren/reorganiseren).");
    if (leftUntold > 0)
        sentence(notRebuilt(leftUntold) + "het programma kan niet nagaan of een ander programma in het bestand werkt. " +
                 mayMiss(leftUntold) + (leftUntold == 1 ? "bouw hem" : "bouw ze") +
                 " opnieuw op met Herindexeren (Beheer en instellingen, Herindexeren/reorganiseren).");
    return text;
}

void tellIndexNotice(App& app, const TableNotice& notice) {
    const FaultText text = indexNoticeText(notice);
    logError(app, text.log);
    MEDEDELING(app, Comes::sometimes, text.box, "Attentie");  // what the table engine found
}

}  // namespace zandor
