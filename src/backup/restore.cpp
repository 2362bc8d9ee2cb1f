// The restore of the active show from its backup on a stick: the chosen groups of tables are
// unpacked into the backup working folder, checked, and put in place as one.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "backup/backupscreens.hpp"
#include "platform/docs/zip.hpp"
#include "platform/tables/fileio.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNotepad = "memo.dat";

// The tables of the groups of the form, in the order they are put back.
const std::vector<int> kGeneralTables = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 28, 29, 30, 31};
const std::vector<int> kFeeTables = {13};
const std::vector<int> kFinanceTables = {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
const std::vector<int> kPrizeTables = {7, 8};

// Empties the folder.
void emptyWorkFolder(const std::string& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code gone;
        fs::remove_all(it->path(), gone);
    }
}

// Holds the working folder for one restore and empties it when the restore ends, whichever
// way: what it unpacked (the show's data, personal data included) never stays there. The
// replacement works from copies beside the show's own files (filereplace.hpp), so nothing needs
// the unpacked files after it.
//
// While it lives, the lock file beside the settings lock is held: an open-file-description
// lock, which a killed program loses. Whoever gets it knows that no workstation is restoring,
// so that what lies in the working folder was left by a restore killed half-way, which the
// next start clears (clearInterruptedRestore).
class RestoreWorkFolder {
public:
    RestoreWorkFolder(const App& app, std::string folder) : folder_(std::move(folder)) {
        fd_ = ::open(restoreLockFile(app).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RestoreWorkFolder() {
        if (fd_ < 0) return;
        empty();
        ::close(fd_);
    }
    RestoreWorkFolder(const RestoreWorkFolder&) = delete;
    RestoreWorkFolder& operator=(const RestoreWorkFolder&) = delete;

    static std::string restoreLockFile(const App& app) { return app.folders.cMapMain + "Terugzetten.lck"; }
    // False when another workstation is restoring.
    bool held() const { return fd_ >= 0; }
    void empty() const { emptyWorkFolder(folder_); }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    int fd_ = -1;
};

// True when `path` holds table n of a show whole: the header lists the fields the program
// keeps in it, and the file is long enough for every record the header counts.
bool restoreTableSound(App& app, const std::string& path, int n) {
    const SchemaTable* table = showTable(n);
    if (table == nullptr) return false;
    FileIo& io = app.db.io();
    auto opened = io.open(path, false, false);
    if (!opened) return false;
    const FileHandle h = opened.value();
    const std::size_t headerSize = 32 + 32 * table->fields.size() + 1;
    std::string header(headerSize, '\0');
    auto got = io.read(h, 0, header.data(), header.size());
    auto size = io.size(h);
    io.close(h);
    if (!got || got.value() != header.size() || !size) return false;
    const auto byte = [&header](std::size_t at) { return static_cast<unsigned char>(header[at]); };
    const std::uint32_t records = byte(4) | byte(5) << 8 | byte(6) << 16 | static_cast<std::uint32_t>(byte(7)) << 24;
    const std::uint32_t headerLength = byte(8) | byte(9) << 8;
    const std::uint32_t recordLength = byte(10) | byte(11) << 8;
    if (byte(headerSize - 1) != 0x0D) return false;  // more or fewer fields
    std::uint32_t width = 1;  // the deletion mark
    for (std::size_t i = 0; i < table->fields.size(); ++i) {
        const std::size_t at = 32 + 32 * i;
        const FieldDef& want = table->fields[i];
        std::string name = header.substr(at, 11);
        name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
        const bool numeric = want.type == 'N';
        if (name != Upper(want.name) || header[at + 11] != want.type || byte(at + 16) != want.length ||
            (numeric && byte(at + 17) != want.decimals))
            return false;
        width += static_cast<std::uint32_t>(want.length);
    }
    return recordLength == width && size.value() >= std::uint64_t{headerLength} + std::uint64_t{records} * recordLength;
}

// The files of the backup that every restore needs, and how many of them were unpacked whole.
struct RestoreCount {
    int needed = 0;
    int sound = 0;
};

RestoreCount countSoundFiles(App& app, const std::string& work) {
    RestoreCount count;
    for (const SchemaTable& table : showTables()) {
        ++count.needed;
        if (restoreTableSound(app, work + schemaFileName(table.number), table.number)) ++count.sound;
    }
    ++count.needed;
    if (FILEEXISTS(work + schemaFileName(kLastShowTable, 9))) ++count.sound;
    return count;
}

// True when the backup can be unpacked into the working folder and put in place: every name
// in it stays inside the folder, and the disk has room for the unpacked files and for their
// copies beside the show's own (filereplace.hpp). Otherwise the user is told which, and how
// much room is needed and free.
bool roomToUnpack(App& app, const std::string& zip, const std::string& work) {
    std::optional<std::vector<ZipListRow>> items;
    if (std::unique_ptr<TLtUnZip> reader = TLtUnZip::Open(zip); reader && reader->AllOk) {
        items = reader->ListItems();
        reader->Release();
    }
    if (!items) {
        MEDEDELING(app, Comes::sometimes,
                   "Het bestand " + zip + " kan niet worden gelezen; het is beschadigd. Er is niets teruggezet.",
                   "Waarschuwing");  // a fault
        return false;
    }
    std::uint64_t unpacked = 0;
    for (const ZipListRow& item : *items) {
        if (!isSafeEntryName(item.name)) {
            MEDEDELING(app, Comes::sometimes,
                       "Het bestand " + zip + " bevat namen buiten de map en wordt niet uitgepakt. Er is niets " +
                           "teruggezet.",
                       "Waarschuwing");  // a refusal
            return false;
        }
        unpacked += item.uncompressedSize;
    }
    const std::uint64_t needed = 2 * unpacked;
    const auto free = DISKFREE(work);
    if (!free) {
        MEDEDELING(app, Comes::sometimes,
                   "De vrije ruimte in " + work + " kan niet worden bepaald. Er is niets teruggezet.",
                   "Attentie");  // a fault
        return false;
    }
    if (*free >= needed) return true;
    MEDEDELING(app, Comes::sometimes,
               "Er is te weinig ruimte op de schijf van de programmamap (" + work + "): nodig is " + megabytes(needed) +
                   ", vrij is " + freeMegabytes(*free) + ". Er is niets teruggezet.",
               "Attentie");  // a check that failed
    return false;
}

// Unpacks the backup into the working folder, the progress on the status line (a backup of
// many files takes minutes); once it is unpacked the line says so. False when it could not be
// unpacked whole.
bool unpackBackup(App& app, const std::string& zip, const std::string& work) {
    std::size_t files = 0;
    bool unpacked = false;
    {
        RunProgress progress(app);
        unpacked = Tl_UnzipFile(zip, work, app.folders.cMapTemp, [&](std::size_t item, std::size_t total) {
            files = total;
            progress.line([&] {
                return "Bezig met uitpakken van de backup: bestand " + std::to_string(item) + " van " + std::to_string(total);
            });
        });
    }
    if (!unpacked) return false;
    statusLine(app, "De backup is uitgepakt (" + std::to_string(files) + " bestanden); de bestanden worden gecontroleerd.");
    app.con.refresh();
    return true;
}

void addTables(std::vector<ShowFileSource>& files, const std::string& work, const std::vector<int>& tables) {
    for (int n : tables) files.push_back({work + schemaFileName(n), schemaFileName(n)});
}

}  // namespace

void clearInterruptedRestore(App& app) {
    const std::string& work = app.folders.cMapBackup;
    std::error_code ec;
    if (fs::directory_iterator(work, ec) == fs::directory_iterator() || ec) return;  // empty
    const RestoreWorkFolder folder(app, work);
    if (!folder.held()) return;  // a restore is at work
    folder.empty();
    logError(app, "Wat een afgebroken restore in " + work + " had uitgepakt, is verwijderd.");
}

void Backupb(App& app) {
    InputScreen screen(app, "Restore", "");
    screen.explain(5, {{4, "De huidige show wordt teruggezet!"},
                       {12, "Attentie:"},
                       {15, "Bij het terugzetten worden de aanwezige bestanden overschreven."},
                       {16, "Maak daarom eerst een backup van alle shows op een andere stick!"},
                       {17, "In een netwerk MOETEN alle andere gebruikers tijdelijk het programma"},
                       {18, "verlaten omdat anders het terugzetten niet correct zal verlopen."}},
                   4);
    screen.prompt(8, 5, "Restore van stick", 55);
    Field& drive = screen.field(8, 65, PADRIGHT(app.user.m_BackupDrive, kBackupFolderWidth), backupFolderPicture(), backupFolderCheck(app, false));
    screen.status(PADRIGHT(Session::cTekstZoek, 160));
    for (;;) {
        if (!screen.read()) return;
        if (confirmed(app, Comes::everyTime, "Zijn deze instellingen juist", 1)) break;
        if (closeRequested(app)) return;
    }
    chooseBackupFolder(app, drive.trimmed());
    const std::string stick = app.user.m_BackupDrive;
    // Follows his J to the settings.
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Heeft U een extra backup gemaakt", 1)) return;
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Wilt U een backup terugzetten", 1)) return;  // follows his J
    if (!adminGate(app, kWrongPasswordB)) return;

    const std::string work = app.folders.cMapBackup;
    if (DIRMAKE(work) != 0) {
        // A fault.
        MEDEDELING(app, Comes::sometimes,
                   "Map " + work.substr(0, work.size() - 1) +
                       " kan niet worden aangemaakt. Deze svp handandmatig aanmaken.",
                   "Fout");
        return;
    }
    BEELDSCHERM(app, "ReStore", "");
    if (!MEDEDELINGMETESC(app, Comes::everyTime,  // follows the password
                          "Doe de stick in de computer, wacht een tel totdat deze is herkend en druk dan op een toets "
                          "om verder te gaan.",
                          "Attentie"))
        return;
    const std::string infoFile = backupInfoFile(stick);
    if (!FILEEXISTS(infoFile)) {
        MEDEDELING(app, Comes::sometimes, "Dit is NIET de juiste stick! Deze bevat geen controlebestand.",
                   "Waarschuwing");  // a check that failed
        return;
    }
    const std::string info = INLEZENFILE(infoFile, false);
    const auto showInfo = [&app, info] {
        app.con.screen().say(4, 5, "Info over de laatste backup op deze stick:");
        sayInColour(app, 4, 5, 5, info);
    };
    showInfo();
    // Only when the stick holds a backup, whose details he reads first.
    if (!ANTWOORDJANEE(app, Comes::sometimes, "Is dit de juiste stick voor deze show", 1)) return;
    if (!ANTWOORDJANEE(app, Comes::everyTime, "Deze backup inlezen", 1)) return;  // follows his J
    const char letter = app.session.cActiveShowLetter.empty() ? ' ' : app.session.cActiveShowLetter[0];
    const std::string zip = backupZipFile(stick, letter);
    if (!FILEEXISTS(zip)) {
        MEDEDELING(app, Comes::sometimes,
                   "Bestand " + zip + " Niet gevonden. Controleer met de verkenner de inhoud van de stick.",
                   "Waarschuwing");  // nothing found
        return;
    }

    // What an earlier restore unpacked never mixes with this backup.
    RestoreWorkFolder folder(app, work);
    if (!folder.held()) {
        MEDEDELING(app, Comes::sometimes,
                   "ReStoren wordt niet uitgevoerd omdat een ander werkstation al een backup terugzet (" +
                       RestoreWorkFolder::restoreLockFile(app) + ").",
                   "Attentie");  // a clash
        return;
    }
    folder.empty();
    statusLine(app, Session::cTekstMoment);
    DBCLOSEALL(app);
    if (!roomToUnpack(app, zip, work)) return;
    if (!unpackBackup(app, zip, work)) {
        const auto free = DISKFREE(work);
        MEDEDELING(app, Comes::sometimes,
                   "Het bestand " + zip + " kon niet goed worden uitgepakt in " + work +
                       ". Het is beschadigd, of de schijf raakte vol (vrij is nu " +
                       (free ? freeMegabytes(*free) : std::string("onbekend")) + "). Er is niets teruggezet.",
                   "Waarschuwing");  // a fault
        return;
    }
    const RestoreCount count = countSoundFiles(app, work);
    if (count.sound < count.needed) {
        MEDEDELING(app, Comes::sometimes,
                   "Niet alle benodigde bestanden zijn goed ingelezen. Van de " + std::to_string(count.needed) +
                       " zijn er " + Str(count.sound, 2) +
                       " ingelezen. Check met verkenner het zipbestand op uw stick.",
                   "Waarschuwing");  // a fault
        return;
    }
    statusLine(app, "");

    InputScreen groups(app, "ReStore", "");
    groups.alsoPaint(showInfo);
    const std::string yes = "J";
    groups.prompt(9, 5, "Algemene tt-bestanden terugzetten (j/n)", 60);
    groups.prompt(11, 5, "Inschrijfgelden terugzetten (j/n)", 60);
    groups.prompt(13, 5, "Financiële administratie terugzetten (j/n)"_cp, 60);
    groups.prompt(15, 5, "Ereprijzen terugzetten (j/n)", 60);
    groups.prompt(17, 5, "Notitieblok terugzetten (j/n)", 60);
    Field& general = groups.field(9, 70, yes, "!", oneOf("JN"));
    Field& fees = groups.field(11, 70, yes, "!", oneOf("JN"));
    Field& finance = groups.field(13, 70, yes, "!", oneOf("JN"));
    Field& prizes = groups.field(15, 70, yes, "!", oneOf("JN"));
    Field& notepad = groups.field(17, 70, yes, "!", oneOf("JN"));
    groups.status(Session::cTekstAfbreken + "  PgDn=Klaar");
    groups.form().fieldLeft = [&app, &finance](Field& f) {
        if (&f == &finance && f.trimmed() == "J")
            MEDEDELING(app, Comes::sometimes, "U raakt al uw huidige financiële gegevens kwijt! Wilt u dat echt?"_cp,
                       "Attentie");  // a warning
    };
    for (;;) {
        if (!groups.read()) return;
        // Follows his PgDn, or the key that closed the warning his PgDn from the field of the
        // finances brought, every time.
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        // The current data goes for good.
        if (!ANTWOORDJANEE(app, Comes::lastChance, "Uw huidige gegevens OVERSCHRIJVEN", 2)) continue;
        if (!ANTWOORDJANEE(app, Comes::everyTime, "Beginnen met het terugzetten", 2)) return;  // follows his J
        break;
    }

    RunLines lines(app);  // they go before the box that ends the restore, whichever it is
    lines.banner("*** Bezig met terugzetten van deze show ***");
    lines.hint(Session::cTekstMoment);
    SettingsLock lock(app);
    if (!lock) {
        lines.end();
        MEDEDELING(app, Comes::sometimes, "ReStoren wordt niet uitgevoerd omdat een ander werkstation de instellingen in gebruik heeft.",
                   "Attentie");  // a clash
        return;
    }
    {
        ShowHold hold(app, app.folders.cMapDataShow);
        if (!hold.held()) {
            const std::string why = hold.inUse() ? "ReStoren wordt niet uitgevoerd omdat er bestanden in gebruik zijn."
                                                  : "ReStoren wordt niet uitgevoerd omdat een bestand niet kan worden geopend.";
            lines.end();
            lock.release();
            tellFault(app, hold.refusal(), Situation::doing(why), "Attentie");
            return;
        }
    }

    std::vector<ShowFileSource> files;
    if (general.trimmed() == "J") addTables(files, work, kGeneralTables);
    if (fees.trimmed() == "J") addTables(files, work, kFeeTables);
    if (finance.trimmed() == "J") addTables(files, work, kFinanceTables);
    if (prizes.trimmed() == "J") addTables(files, work, kPrizeTables);
    if (notepad.trimmed() == "J" && FILEEXISTS(work + kNotepad)) files.push_back({work + kNotepad, kNotepad});
    addTables(files, work, {kLastShowTable});
    files.push_back({work + schemaFileName(kLastShowTable, 9), schemaFileName(kLastShowTable, 9)});

    bool decided = false;
    const Status replaced = replaceShowFiles(app, files, &decided);
    lines.end();
    lock.release();
    if (!replaced.ok()) {
        tellFault(app, replaced, Situation::doing("Het terugzetten van de show is mislukt."));
        if (!decided) return;  // the show is as it was
    }
    DBCLOSEALL(app);
    closeRun(app);  // the box after it tells what the run did
    if (replaced.ok())
        MEDEDELING(app, Comes::everyTime,
                   "Het programma wordt automatisch afgebroken om een bestandscontrole uit te voeren. Wanneer u het "
                   "programma met deze show opstart, worden de gegevensbestanden van deze show automatisch "
                   "geconverteerd.",
                   "Conversie");  // ends the restore he started
    QUITPROGRAM(app, 1);
}

}  // namespace zandor
