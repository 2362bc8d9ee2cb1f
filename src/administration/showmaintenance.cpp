// The show maintenance menu, adding or copying a show and removing a show. Both ask the
// administrator everything first, on the list of shows as it stood when they began, while
// nothing is held; then they take the settings lock, hold the list exclusively, look again at
// what the answers were based on, and work on the list and on whole files of a show's folder
// while every table involved is held exclusively. What goes wrong is told once nothing is held.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

#include "administration/administration.hpp"
#include "backup/backup.hpp"
#include "platform/forms/achoice.hpp"
#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/showremoval.hpp"

namespace zandor {

namespace {

const std::string kShowMenuTitle = "Shows beheren";
constexpr int kShowListArea = 97;

// The code tables that option C copies, in this order.
constexpr int kCodeTables[] = {3, 4, 5, 11, 28, 29, 30};

// The list of shows held exclusively in its own work area for as long as this lives.
class HeldShowList {
public:
    // Opens, packs and reads the list; opened() tells whether all three went.
    explicit HeldShowList(App& app) : app_(app) {
        opened_ = app.db.use(kShowListArea, SYSTEMFILE(app, 3), "SHOWS", {.exclusive = true, .waitSeconds = 3});
        if (opened_.ok()) opened_ = table().pack();
        WorkArea& list = table();
        if (opened_.ok())
            for (opened_ = list.goTop(); opened_.ok() && !list.eof(); opened_ = list.skip())
                rows_.push_back({list.recNo(), {list.text("CODE"), list.text("NAAM"), list.text("JAAR")}});
    }
    ~HeldShowList() { release(); }
    HeldShowList(const HeldShowList&) = delete;
    HeldShowList& operator=(const HeldShowList&) = delete;

    void release() { app_.db.closeQuietly(kShowListArea); }  // every change was committed

    const Status& opened() const { return opened_; }
    WorkArea& table() { return app_.db.area(kShowListArea); }
    // The rows in order, with their record numbers.
    const std::vector<std::pair<std::uint32_t, ShowEntry>>& rows() const { return rows_; }

private:
    App& app_;
    Status opened_;
    std::vector<std::pair<std::uint32_t, ShowEntry>> rows_;
};

// Tells why the list of shows or the settings lock could not be had, and logs a fault.
void tellListRefused(App& app, const Status& why, const std::string& what) {
    if (why.code() == TableErrc::inUse || why.code() == TableErrc::locked) {
        MELDINGINGEBRUIK(app, "De lijst met shows");
        return;
    }
    tellFault(app, why.withOutcome(what), Situation::doing("De lijst met shows kan niet worden gebruikt."));
}

using ShowRows = std::vector<std::pair<std::uint32_t, ShowEntry>>;

// The rows of the list of shows as it stands now, the list held only while it is read; false,
// having told why, when it cannot be had.
bool readShowRows(App& app, ShowRows& rows, const std::string& whatNot) {
    HeldShowList list(app);
    if (!list.opened().ok()) {
        const Status why = list.opened();
        list.release();
        tellListRefused(app, why, whatNot);
        return false;
    }
    rows = list.rows();
    return true;
}

bool letterTaken(const ShowRows& rows, const std::string& letter) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.second.code == letter; });
}

bool isDataFile(const std::filesystem::path& file) {
    const std::string ext = Lower(file.extension().string());
    return ext.size() == 4 && ext.compare(0, 2, ".d") == 0;
}
bool isIndexFile(const std::filesystem::path& file) { return Lower(file.extension().string()) == ".i"; }

bool holdsDataFiles(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && isDataFile(entry.path())) return true;
    return false;
}

// Deletes the index files, then the data files of a show folder: old files before a copy fills
// it, or what a copy that failed made. A file that stays is told by the copy that needs its
// place, or does no harm.
void deleteDataFiles(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (isIndexFile(entry.path())) files.insert(files.begin(), entry.path());
        else if (isDataFile(entry.path())) files.push_back(entry.path());
    }
    for (const auto& file : files) {
        std::error_code gone;
        std::filesystem::remove(file, gone);
    }
}

bool sameContents(const std::string& a, const std::string& b) {
    return FILEEXISTS(a) && FILEEXISTS(b) && INLEZENFILE(a) == INLEZENFILE(b);
}

// The letters a new show may take: B to Y without E, and none that the list holds.
std::string freeLetters(const ShowRows& rows) {
    std::string free;
    for (char c : Session::cLetters) {
        if (c == ' ' || c == 'A' || c == 'E' || c == 'Z') continue;
        if (!letterTaken(rows, std::string(1, c))) free += c;
    }
    return free;
}

// The data typed for the new show.
struct NewShow {
    std::string letter, naam, naamKort, plaats, secretaris, adres, postcode, plaatsSecretaris, telefoon, bank;
    std::string option = "A";
};

// The form of the new show; false after Esc.
bool readNewShow(App& app, NewShow& show) {
    Form form(app.con);
    form.paintScreen = [&](int) {
        BEELDSCHERM(app, "Toevoegen/kopiëren"_cp, kShowMenuTitle);
    };
    form.heading(3, 0, "Tentoonstelling");
    form.heading(8, 0, "Secretaris");
    form.heading(15, 0, "Opties");
    const auto lbl = [&](int row, const char* text) { form.label(row, 3, text, 40); };
    const Check letterCheck([](Field& f) {
        const std::string t = f.text();
        return t > "A" && t < "Z";
    }, "een letter van B t/m Y");
    lbl(4, "Lettercode B-Y");
    form.add(4, 45, &show.letter, "@A!", letterCheck);
    lbl(5, "Naam van de tentoonstelling");
    form.add(5, 45, &show.naam, "@K !" + std::string(29, 'X'), notEmpty());
    lbl(6, "Verkorte naam");
    form.add(6, 45, &show.naamKort, "@K !" + std::string(15, 'X'), notEmpty());
    lbl(7, "Plaats van de tentoonstelling");
    form.add(7, 45, &show.plaats, "@K !" + std::string(22, 'X'), notEmpty());
    lbl(9, "Naam");
    form.add(9, 45, &show.secretaris, "@K !" + std::string(22, 'X'), notEmpty());
    lbl(10, "Adres");
    form.add(10, 45, &show.adres, "@K !" + std::string(22, 'X'), notEmpty());
    lbl(11, "Postcode");
    form.add(11, 45, &show.postcode, "@K! XXXXXXX", notEmpty());
    lbl(12, "Plaats");
    form.add(12, 45, &show.plaatsSecretaris, "@K !" + std::string(19, 'X'), notEmpty());
    lbl(13, "Telefoon");
    form.add(13, 45, &show.telefoon, "@K " + std::string(12, 'X'), notEmpty());
    lbl(14, "Banknummer (IBAN)");
    form.add(14, 45, &show.bank, "@! " + std::string(31, 'X'),
             Check([&app](Field& f) { return GoedBankNummer(app, f.trimmed()); }, "een geldig rekeningnummer"));
    form.text(16, 3, "Bestanden overnemen van huidige show:");
    form.text(17, 3, "(G) = Geen");
    form.text(18, 3, "(C) = Codebestanden showgroep, ras, variëteiten,"_cp);
    form.text(19, 3, "      kleur etc. Geen inzenders, geen inschrijvingen");
    form.label(20, 3, "(A) = Alles)", 50);
    form.add(20, 55, &show.option, "@!A", oneOf("GCA"));
    form.hint(PADRIGHT(Session::cTekstPagedown, 80));
    return form.read();
}

// Copies `tables` of the active show into `folder` while the active show is held; each copy is
// checked against its source. The caption of the first table that failed; "" when all went.
std::string copyTables(App& app, const std::vector<int>& tables, const std::string& folder) {
    for (int n : tables) {
        const std::string from = DBFBESTAND(app, n);
        const std::string to = folder + schemaFileName(n);
        if (!FILEEXISTS(from)) continue;  // a table the show never made: made when the show opens
        if (!FILECOPY(from, to) || !sameContents(from, to)) return DBFBESTANDNAAM(app, true, true, n);
    }
    return {};
}

// What is told once nothing is held any more; empty when there is nothing to tell.
using Telling = std::function<void()>;

// Under the settings lock: fills the new show's folder, its files copied and its settings saved.
// Empty when it went; else what to tell (the folder is left without data files).
Telling fillShow(App& app, const NewShow& show, const std::string& folder) {
    const std::string lf = Session::cLineFeed;
    ShowHold hold(app, app.folders.cMapDataShow);
    if (!hold.held()) {
        if (hold.inUse()) return [&app, table = hold.refusedTable()] { MELDINGINGEBRUIK(app, "De huidige show (" + table + ")"); };
        return [&app, why = hold.refusal()] { tellFault(app, why, Situation::doing("De show is niet gekopieerd.")); };
    }
    deleteDataFiles(folder);
    std::vector<int> tables;
    if (show.option == "A") {
        for (int n = 1; n < Session::nMaxDbfShow; ++n) tables.push_back(n);
    } else {
        tables.assign(std::begin(kCodeTables), std::end(kCodeTables));
    }
    std::string failed = copyTables(app, tables, folder);
    SettingsSaved saved;
    if (failed.empty()) {
        // The active show's settings with the typed show data, written for the new show; the
        // active show's own settings stay as they are.
        const ShowSettings active = app.show;
        ShowSettings& s = app.show;
        s.mm_cShowNaam = AllTrim(show.naam);
        s.mm_cShowNaamKort = AllTrim(show.naamKort);
        s.mm_cShowPlaats = AllTrim(show.plaats);
        s.mm_cShowSecretaris = AllTrim(show.secretaris);
        s.mm_cShowAdres = AllTrim(show.adres);
        s.mm_cShowPostcode = AllTrim(show.postcode);
        s.mm_cShowPlaatsSecretaris = AllTrim(show.plaatsSecretaris);
        s.mm_cShowTelefoon = AllTrim(show.telefoon);
        s.mm_cShowBank = AllTrim(show.bank);
        saved = INSTELLINGENSHOWBEWAREN(app, folder);
        app.show = active;
        if (!saved) failed = "de instellingen (" + fileNameOf(SHOWSETTINGSFILE(folder)) + ")";
    }
    hold.release();
    if (failed.empty()) return {};
    deleteDataFiles(folder);
    const std::string line =
        "Het kopiëren van "_cp + failed + " is mislukt." + lf + "De nieuwe show heeft geen bestanden gekregen.";
    if (!saved) return [&app, line, saved] { tellNotSaved(app, line, saved); };  // the store's cause and what to do
    return [&app, line, folder] { reportFault(app, line, folder); };
}

// What became of a show added under the settings lock.
enum class Adding { added, formAgain, stopped };
struct AddOutcome {
    Adding outcome;
    Telling tell;  // told by the caller, once nothing is held
};

// What the administrator is told when another workstation took the letter meanwhile.
Telling letterTakenMeanwhile(App& app, const std::string& letter) {
    return [&app, letter] {
        MEDEDELING(app, Comes::sometimes,
                   "Lettercode " + letter + " is intussen op een andere werkplek gebruikt." + Session::cLineFeed +
                       "De show is niet toegevoegd.",
                   "Attentie");  // only when another workstation took the letter meanwhile
    };
}

// The letter of the new show looked at under the lock, before anything is asked about the old
// files in its folder: taken meanwhile, the folder is another workstation's new show. Nothing
// when it is free (`rows` then the list as it stands); otherwise what became of the adding.
std::optional<AddOutcome> letterLookedAt(App& app, const std::string& letter, ShowRows& rows) {
    SettingsLock lock(app);
    if (!lock) return AddOutcome{Adding::formAgain, [&app] { tellSettingsLockedElsewhere(app, "De show is niet toegevoegd."); }};
    HeldShowList list(app);
    if (!list.opened().ok())
        return AddOutcome{Adding::stopped, [&app, why = list.opened()] { tellListRefused(app, why, "Er is geen show toegevoegd."); }};
    rows = list.rows();
    if (letterTaken(rows, letter)) return AddOutcome{Adding::formAgain, letterTakenMeanwhile(app, letter)};
    return std::nullopt;
}

// Under the settings lock, with the list of shows held: the row of `show` added and, with
// option C or A, its folder made and filled; the old data files in the folder, which the
// administrator was asked about, stay when `keepOldFiles` (the show then has its row and
// folder only). Nothing is added while another workstation holds the settings lock, nor when
// the letter was taken meanwhile (`rows` then the list as it stands): the form again. What a
// removal broken off left is settled first (`told` keeps what to tell of it), so that the new
// show's folder holds nothing of an old one's removal, and no removal finished later takes the
// new show's row.
AddOutcome addUnderLock(App& app, const NewShow& show, bool keepOldFiles, ShowRows& rows, TellAfterRelease& told) {
    const std::string letter = AllTrim(show.letter);
    SettingsLock lock(app);
    if (!lock) return {Adding::formAgain, [&app] { tellSettingsLockedElsewhere(app, "De show is niet toegevoegd."); }};
    settleLeftRemovals(app, told);
    {
        HeldShowList list(app);
        if (!list.opened().ok())
            return {Adding::stopped, [&app, why = list.opened()] { tellListRefused(app, why, "Er is geen show toegevoegd."); }};
        rows = list.rows();
        if (letterTaken(rows, letter)) return {Adding::formAgain, letterTakenMeanwhile(app, letter)};
        WorkArea& table = list.table();
        Status added = table.appendBlank();
        if (added.ok()) added = table.putText("CODE", letter);
        if (added.ok()) added = table.putText("NAAM", AllTrim(show.naam));
        if (added.ok()) added = table.putText("JAAR", app.show.mm_cShowJaar);
        if (added.ok()) added = table.commit(true);
        if (!added.ok())
            return {Adding::stopped, [&app, added] {
                        tellFault(app, added, Situation::doing("De show is niet toegevoegd aan de lijst met shows."));
                    }};
    }
    if (show.option == "G") return {Adding::added, {}};

    const std::string folder = app.folders.showFolder(letter[0]);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) && DIRMAKE(folder) != 0) {
        logError(app, "De map van show " + letter + " is niet gemaakt (" + folder + ").");
        return {Adding::stopped, [&app, letter] {
                    MEDEDELING(app, Comes::sometimes, "De map van show " + letter + " kan niet worden gemaakt.",
                               "Info");  // a fault
                }};
    }
    if (keepOldFiles) return {Adding::stopped, {}};
    RunLines lines(app);
    lines.banner("*** Bezig met aanmaken van bestanden ***", 23);
    if (Telling failed = fillShow(app, show, folder)) return {Adding::stopped, std::move(failed)};
    lines.end();
    app.con.screen().clearRect(24, 0, 24, 79);
    return {Adding::added, {}};
}

void addShow(App& app) {
    // The list as it stands before the form gives the letter proposed and those refused.
    ShowRows rows;
    if (!readShowRows(app, rows, "Er is geen show toegevoegd.")) return;
    const std::string free = freeLetters(rows);
    const ShowSettings& s = app.show;
    NewShow show{free.empty() ? std::string("Z") : free.substr(0, 1), s.mm_cShowNaam, s.mm_cShowNaamKort,
                 s.mm_cShowPlaats, s.mm_cShowSecretaris, s.mm_cShowAdres, s.mm_cShowPostcode,
                 s.mm_cShowPlaatsSecretaris, s.mm_cShowTelefoon, PADRIGHT(s.mm_cShowBank, 31)};
    for (;;) {
        if (!readNewShow(app, show)) return;
        const std::string letter = AllTrim(show.letter);
        if (letterTaken(rows, letter)) {
            MEDEDELING(app, Comes::sometimes, "Deze lettercode is al gebruikt!", "Attentie");  // a refusal
            continue;
        }
        if (letter == "E") {
            MEDEDELING(app, Comes::sometimes,
                       "Deze lettercode niet gebruiken. Wordt gebruikt in het opstartmenu voor \"Einde\".",
                       "Attentie");  // a refusal
            continue;
        }
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Zijn de gewijzigde gegevens juist", 1)) continue;  // follows his PgDn
        const bool oldFiles = show.option != "G" && holdsDataFiles(app.folders.showFolder(letter[0]));
        if (oldFiles) {
            // Files in the folder of a letter another workstation took meanwhile are its new show:
            // that is told before any question about them.
            if (const std::optional<AddOutcome> refused = letterLookedAt(app, letter, rows)) {
                if (refused->tell) refused->tell();
                if (refused->outcome == Adding::formAgain) continue;
                return;
            }
        }
        // Only when old files are found, and they go for good.
        const bool keepOldFiles = oldFiles && !ANTWOORDJANEE(app, Comes::lastChance, "Er zijn oude bestanden aanwezig. Verwijderen", 2);
        TellAfterRelease told;
        const AddOutcome added = addUnderLock(app, show, keepOldFiles, rows, told);
        told.tell();
        if (added.tell) added.tell();
        if (added.outcome == Adding::formAgain) continue;
        if (added.outcome == Adding::stopped || show.option == "G") return;
        closeRun(app);  // the box after it tells what the run did
        MEDEDELING(app, Comes::everyTime, "De show is gekopieerd (met de instellingen) naar " + letter,
                   "Info");  // ends the copy he started
        return;
    }
}

// Tells where the removal of show `code` stopped (`removal` did not remove the folder's files,
// or not its row): the files that stayed, the cause and what to do, and what became of the show.
void tellRemovalStopped(App& app, const std::string& code, const FolderRemoval& removal) {
    const std::string show = "Show " + code;
    const std::string kept = "deze bestanden konden niet worden verwijderd: " + namesForABox(removal.refused) + ".";
    std::string line, outcome;
    switch (removal.outcome) {
        case FolderRemoval::Outcome::removed: return;
        case FolderRemoval::Outcome::nothingRemoved:
            line = show + " is niet verwijderd: " +
                   (removal.refused.empty() ? "in de map van de show kan niets worden verwijderd." : kept);
            outcome = "Er is niets verwijderd: " + show + " is heel en staat nog in de lijst met shows.";
            break;
        case FolderRemoval::Outcome::notPutBack:
            line = show + " is niet verwijderd: " + kept;
            outcome = "Deze bestanden konden daarna niet worden teruggezet: " + namesForABox(removal.notPutBack) + ". " +
                      show + " staat nog in de lijst met shows, maar is niet te gebruiken tot ze zijn teruggezet; dat "
                      "gebeurt wanneer er weer een show wordt gekozen.";
            break;
        case FolderRemoval::Outcome::partly:
            line = show + " is maar voor een deel verwijderd: " + kept;
            outcome = "De andere bestanden van de show zijn verwijderd. " + show +
                      " staat nog in de lijst met shows, maar is niet meer te gebruiken: het verwijderen wordt "
                      "afgemaakt wanneer er weer een show wordt gekozen of de show opnieuw wordt verwijderd, zodra ook "
                      "deze bestanden verwijderd kunnen worden.";
            break;
        case FolderRemoval::Outcome::listKept:
            line = "De bestanden van show " + code + " zijn verwijderd, maar de show staat nog in de lijst met shows.";
            outcome = "Ze gaat uit de lijst wanneer er weer een show wordt gekozen.";
            break;
    }
    tellFault(app, removal.why.withOutcome(outcome), Situation::doing(line));
}

// What became of a show's removal under the lock: whether the show is gone, and what to tell
// once nothing is held (empty where "Show B is verwijderd." says all).
struct ShowRemoval {
    bool gone = false;
    Telling tell;
};

// Under the settings lock, with the list of shows held: show `code` removed, its files, its
// folder and its row. The show's own tables go first when it is the active one (`active`). The
// row goes only once every file of the show went (removeShowFolder), and a removal broken off
// is put back or finished before a show is next chosen, so that the list never names a show
// whose files are gone without a word.
ShowRemoval removeUnderLock(App& app, const std::string& code, bool active) {
    const std::string notRemoved = "Show " + code + " is niet verwijderd.";
    SettingsLock lock(app);
    if (!lock) return {false, [&app, notRemoved] { tellSettingsLockedElsewhere(app, notRemoved); }};
    HeldShowList list(app);
    if (!list.opened().ok())
        return {false, [&app, why = list.opened()] { tellListRefused(app, why, "Er is geen show verwijderd."); }};
    const auto row = std::find_if(list.rows().begin(), list.rows().end(),
                                  [&](const auto& r) { return r.second.code == code; });
    if (row == list.rows().end())
        return {false, [&app, code] {
                    MEDEDELING(app, Comes::sometimes, "Show " + code + " is intussen op een andere werkplek verwijderd.",
                               "Attentie");  // only when another workstation removed it meanwhile
                }};
    const std::uint32_t recno = row->first;

    // Nobody may work in the show while its files go: every table held until they are gone.
    const std::string folder = app.folders.showFolder(code[0]);
    if (active) {  // its own tables go first; the list of shows stays held
        for (int area = 1; area <= 99; ++area)
            if (area != kShowListArea && app.db.area(area).used()) app.db.closeQuietly(area);  // its files go next
    }
    FolderRemoval removal;
    {
        ShowHold hold(app, folder);
        if (!hold.held()) {
            if (hold.inUse())
                return {false, [&app, what = "Show " + code + " (" + hold.refusedTable() + ")"] { MELDINGINGEBRUIK(app, what); }};
            return {false, [&app, why = hold.refusal()] { tellFault(app, why, Situation::doing("De show is niet verwijderd.")); }};
        }
        hold.release();
        removal = removeShowFolder(app.db.io(), folder, [&list, recno] {
            WorkArea& table = list.table();
            Status dropped = table.goTo(recno);
            if (dropped.ok()) dropped = table.deleteRecord();
            if (dropped.ok()) dropped = table.pack();
            return dropped;
        });
    }
    if (removal.outcome != FolderRemoval::Outcome::removed)
        return {false, [&app, code, removal] {
                    closeRun(app);  // the removal began: the box tells how far it came
                    tellRemovalStopped(app, code, removal);
                }};
    if (removal.folderLeft)
        return {true, [&app, code, folder, why = removal.why] {
                    // Something else put a file in it meanwhile, or the disk kept it: no more
                    // than a folder, which a new show of the letter takes again. The cause
                    // goes to the log.
                    const std::string line = "Show " + code + " is verwijderd, maar de map van de show (" +
                                             fileNameOf(folder.substr(0, folder.size() - 1)) +
                                             ") kon niet worden verwijderd.";
                    logFault(app, why, Situation::doing(line));
                    closeRun(app);  // the box after it tells what the run did
                    MEDEDELING(app, Comes::sometimes,
                               line + Session::cLineFeed + "Er staat niets meer van de show in; de map mag blijven staan.",
                               "Attentie");  // only where the folder stayed
                }};
    return {true, {}};
}

}  // namespace

void SYSl(App& app) {
    BEELDSCHERM(app, kShowMenuTitle, "");
    if (!administratorGate(app, Gate::Short)) return;
    runMenu(app, kShowMenuTitle, "Systeembeheer", [&] {
        Menu menu;
        menu.add("Toevoegen/kopiëren van een show"_cp,
                 "Een show toevoegen, eventueel met een kopie van de huidige show onder een andere letter",
                 [&] { addShow(app); });
        menu.add("Verwijderen van een show (ALLE GEGEVENS!)",
                 "Een show verwijderen met ALLE bijbehorende bestanden", [&] { SYSlb(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    }, {.closeAllAfterItem = true});
}

void SYSla(App& app) {
    BEELDSCHERM(app, "Toevoegen/kopiëren"_cp, kShowMenuTitle);
    if (!administratorGate(app, Gate::Short)) return;
    addShow(app);
    DBCLOSEALL(app);
}

void SYSlb(App& app) {
    // The list as it stands before the choice; under the settings lock the show chosen is looked
    // for again.
    ShowRows rows;
    if (!readShowRows(app, rows, "Er is geen show verwijderd.")) return;
    BEELDSCHERM(app, "Verwijderen show", kShowMenuTitle);
    Screen& screen = app.con.screen();
    screen.say(18, 5, "Selecteer de show die u wilt verwijderen.");
    screen.say(19, 5, "WAARSCHUWING: ALLE bestanden van de betreffende show worden verwijderd.");
    screen.say(20, 5, "              U kunt show A en show Z niet verwijderen.");

    std::vector<std::string> lines;
    for (const auto& [recno, show] : rows) lines.push_back(show.code + " " + show.naam + " " + show.jaar);
    if (lines.empty()) return;
    const int n = static_cast<int>(lines.size());
    const int top = 2, left = 16, bottom = std::min(21, n + 8), right = 60;
    int chosen = 0;
    {
        KLEUR(app, 2);
        screen.box(top, left, bottom, right, Session::cFrames);
        screen.say(top + 1, left + 1, CENTREER("Tentoonstellingen", right - left - 1));
        screen.say(top + 2, left + 1, std::string(right - left - 1, '\xC4'));
        screen.say(bottom - 2, left + 1, std::string(right - left - 1, '\xC4'));
        screen.say(bottom - 1, left + 1, PADRIGHT(Session::cTekstAfbreken + " ENTER=Selecteren", right - left - 1));
        chosen = ACHOICE(app.con, top + 3, left + 2, bottom - 3, left + 41, lines, {}, BrowseInAchoice, 1);
        KLEUR(app, 1);
    }
    if (chosen <= 0 || chosen > n) return;
    const ShowEntry show = rows[static_cast<std::size_t>(chosen - 1)].second;
    BEELDSCHERM(app, "Verwijderen show", kShowMenuTitle);
    screen.say(4, 5, "Tentoonstelling:");
    const char* labels[] = {"Lettercode", "Naam van de tentoonstelling", "Jaar"};
    const std::string values[] = {show.code, show.naam, show.jaar};
    for (int i = 0; i < 3; ++i) {
        screen.say(5 + i, 5, PADRIGHT(labels[i], 32, '.') + ":");
        KLEUR(app, 4);
        screen.say(5 + i, 40, values[i]);
        KLEUR(app, 1);
    }
    if (show.code == "Z" || show.code == "A") {
        MEDEDELING(app, Comes::sometimes, "Deze show kan niet worden verwijderd.");  // a refusal
        return;
    }
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt U deze show verwijderen", 2)) return;  // follows the show chosen
    // Cannot be undone.
    if (!ANTWOORDJANEE(app, Comes::lastChance, "Laatste afbreekkans: Deze show verwijderen", 2)) return;

    const bool active = show.code == app.session.cActiveShowLetter;
    const ShowRemoval removal = removeUnderLock(app, show.code, active);
    if (removal.tell) {
        removal.tell();
    } else {
        closeRun(app);  // the box after it tells what the run did
        MEDEDELING(app, Comes::everyTime, "Show " + show.code + " is verwijderd.");  // ends the removal he confirmed
    }
    if (!removal.gone) return;
    if (active) {
        MEDEDELING(app, Comes::sometimes,
                   "U heeft de actieve show verwijderd. Daarom wordt het programma beëindigd."_cp,
                   "Info");  // only for the active show
        QUITPROGRAM(app);
    }
}

}  // namespace zandor
