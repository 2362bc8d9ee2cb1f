// A failure of a table in the user's words and in the error log's line: one row per failure
// and situation, with the box it gives and the line it logs. The box names the table by its
// name and says what to do about the cause; the paths go to the log only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/forms/field.hpp"
#include "platform/tables/fileio.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "support/failing_call.hpp"
#include "support/scratch.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

// No box takes a status's message, whole or joined to other text; the words of faultText do.
template <class Text>
concept boxTakes = requires(App& app, Field& field, const Text& text) {
    { MEDEDELING(app, Comes::sometimes, text) };
    { MEDEDELING(app, Comes::everyTime, text, "Fout", 3) };
    { MEDEDELINGMETESC(app, Comes::sometimes, text) };
    { reportFault(app, text) };
    { refuseWithMessage(app, field, text) };
    { ANTWOORDJANEE(app, Comes::sometimes, text) };
    { ANTWOORDJANEE(app, Comes::everyTime, text) };
    { field.refuse(text) };
    { field.refuseValue(text) };
    { statusLine(app, text) };
};
static_assert(!boxTakes<LogLine>);
// Nor does a log line turn into text unseen, to reach a box that way: no copy of it, no view of
// it, no part of it. The log takes it whole, and a document's failure is one too.
template <class Text>
concept givesAPart = requires(const Text& text) { text.substr(0); };
// is_constructible also covers explicit conversions, so even a deliberate std::string(line) must
// not compile. The next assertion covers the other way out, an implicit view that a function
// taking string_view would accept.
static_assert(!std::is_constructible_v<std::string, LogLine>);
static_assert(!std::is_convertible_v<LogLine, std::string_view>);
// The concept asks for substr(0), the call that would hand out the whole text as an ordinary
// string. A log line that gained such a member would pass both conversion checks above and still
// end up in a box.
static_assert(!givesAPart<LogLine>);
// The message of a document's failure is handed out by reference as a LogLine. If message() went
// back to returning a std::string, the checks on LogLine would still hold while document failures
// could reach a box, so the return type is pinned here.
static_assert(std::is_same_v<decltype(std::declval<DocStatus>().message()), const LogLine&>);
// Joining text in front must give a LogLine again. If operator+ yielded a std::string, a prefix
// such as "Fout: " would be enough to turn the log's text into text that a box accepts.
static_assert(std::is_same_v<decltype("Fout: " + std::declval<Status>().message()), LogLine>);
// The same for a std::string on the left and a literal on the right. The chain is evaluated from
// left to right, so both joins have to keep the type for the end result to be a LogLine.
static_assert(std::is_same_v<decltype(std::declval<std::string>() + std::declval<Status>().message() + "."), LogLine>);
// The counterpart that gives the refusal its meaning. The concept is also false when one of its
// expressions no longer compiles for another reason, such as a renamed function or changed
// parameters; then the refusal of LogLine would hold without proving anything, and this line stops
// the build.
static_assert(boxTakes<std::string>);

// A failure told in a situation: the box it gives, and the log line after the box's lines.
template <class Failure>
struct FaultRow {
    // Goes into SCOPED_TRACE, so a failed comparison tells which row it belongs to. It states the
    // point of the row, not just its input.
    const char* name;
    // A Status for a table or a DocStatus for a document; the type picks the overload of faultText
    // that is tested.
    Failure failure;
    Situation situation;
    // Handed unchanged to DiskFreeOverride, as a number of bytes. The rows that leave it empty are
    // those whose box says nothing about free room; the rows that set it expect "vrij is" with an
    // amount in megabytes.
    std::optional<std::uint64_t> free;  // what the disk has free when it is told
    // The complete text, compared for equality. Its lines stand in a fixed order: what was
    // stopped, the cause, what helps, and last what became of the work.
    std::string box;
    // Without the box's lines: expectWords puts the box and a line break in front before it
    // compares. A changed box therefore needs changing in one place in the row.
    std::string log;
};

// Sets up a workstation with a show folder A in a scratch folder, and checks rows of failures
// against their words. Most failures are built by hand from error codes, so no real disk has to
// break; the tests that need a refused call use FaultyIo instead.
struct FaultWords : ::testing::Test {
    // The members are initialised in the order they are declared, and each of the next three uses
    // an earlier one: app refers into w, show is asked of app, inz starts with show. Reordering
    // them would read a member before it exists.
    coretest::Workstation w{coretest::scratchFolder("faultwords")};
    App& app = w.app;
    // Names are appended to it without a separator, here and in the tests, so the path has to end
    // in a slash.
    std::string show = app.folders.showFolder('A');
    std::string inz = show + "inz.dat";
    void SetUp() override {
        // Points the workstation's data folder at the folder the rows use for their paths, so that
        // the application and the rows speak of the same show.
        app.folders.cMapDataShow = show;
        std::filesystem::create_directories(show);
        // The stream is a temporary, destroyed at the end of this statement, so the text is on
        // file before the test body begins. It is no valid table; the tests open it at most to
        // have a write refused, and never read records from it.
        std::ofstream(inz) << "een tabel";  // a file that is there, for the rights of a file
    }
    // Compares both texts in full for every row. It is a template because the table rows hold a
    // Status and the document rows a DocStatus; the rows go through the same comparison, so both
    // kinds of failure keep to the same layout of box and log.
    template <class Failure>
    void expectWords(const std::vector<FaultRow<Failure>>& rows) {
        for (const FaultRow<Failure>& row : rows) {
            SCOPED_TRACE(row.name);
            // Copied to a local so that the lambda can capture the value itself; the override then
            // depends on nothing outside this pass of the loop.
            const std::optional<std::uint64_t> free = row.free;
            // Declared inside the loop, so every row is told with its own amount of free room. It
            // has to be there before faultText runs, because the free room is asked for while the
            // text is made.
            DiskFreeOverride disk([free](const std::string&) { return free; });
            const FaultText text = faultText(app, row.failure, row.situation);
            EXPECT_EQ(text.box, row.box);
            // The log repeats the box in full and adds its technical line after it. Someone who
            // reads the log can thus match an entry with what the user saw on the screen.
            EXPECT_EQ(text.log, row.box + "\n" + row.log);
            // Not covered by the comparison above: if a path slipped into the box and was copied
            // into the expected text as well, the two would still be equal. This check looks at
            // the text itself.
            EXPECT_EQ(text.box.find(show), std::string::npos) << "a machine's path in the box";
        }
    }
};

// The advice for a damaged index: the index can be built again from the table, so re-indexing
// comes first and the backup second. The rows for inz1.i and epi1.i both end in it.
const std::string kReindex =
    "Herindexeer de bestanden (Beheer en instellingen, Herindexeren/reorganiseren); helpt dat niet, zet dan de "
    "laatste backup van de show terug.";
// Cause and advice together, split by the line break. The two journal rows share it to show that
// the box is the same whether or not the failure carries a table: the journal's name, which means
// nothing to a user, stays out of it.
const std::string kShowFolderRights =
    "Het programma mag in de map van de show geen bestanden maken: de rechten van de map staan dat niet toe.\n"
    "Laat wie de computer beheert de map van de show en de bestanden erin lezen en schrijven toestaan voor de "
    "gebruikers van het programma, en probeer het opnieuw.";
// Holds the cause as well as the advice against re-indexing. It is used both for opening the table
// and for the failed re-index, because re-indexing reads its records by way of the same header and
// would meet the same damage.
const std::string kDamagedHeader =
    "De kop van het bestand Inzenders is beschadigd: daarin staat niet goed hoe de records zijn opgebouwd of hoeveel "
    "het er zijn.\n"
    "Herindexeren helpt hier niet, want dat leest de records uit dit bestand. Zet de laatste backup van de show terug.";
// Follows the cause on a new line. It tells the user to leave the screen and come back, since
// opening the table is what undoes the broken-off run; it names neither re-indexing nor a backup.
const std::string kBrokenOffRun =
    "Er is niets beschadigd. Het programma draait die bewerking terug voordat hier iets wordt bewaard, en bij het "
    "volgende openen van het bestand: ga daarvoor terug naar het hoofdmenu en kies dit onderdeel opnieuw.";
// For a cause that lies in the program and not in the data. It says outright that re-indexing and
// restoring are not needed, because a backup put back for nothing would cost the user the work
// done since.
const std::string kProgramFault =
    "Herindexeren of een backup terugzetten is niet nodig. Meld de fout aan de leverancier van het programma; de "
    "melding staat ook in Foutmeldingen.txt.";

TEST_F(FaultWords, EachFailureInItsSituationGivesItsBoxAndItsLogLine) {
    // This path and the next serve as text in the failures; the test makes no such files. The
    // journal is the file that failed and dagboek0.dat the table being saved, so the log has to
    // name both.
    const std::string jnl = show + "4711abcd.jnl";
    const std::string dagboek = show + "dagboek0.dat";
    using Row = FaultRow<Status>;
    // Free room is rounded down to whole megabytes: (5u << 20) + (900u << 10) is 6164480 bytes,
    // almost 5.9 MB, and is told as 5 MB; 1000 bytes become "minder dan 1 MB", not 0 MB. In the
    // rows made with tableError, the log adds "(tabel ...)" where the failed file is another than
    // the table, as for inz1.i, and leaves it out where they are the same.
    const std::vector<Row> rows = {
        {"the key check refused: an order the open lacks, the table named once, not by its path",
         tableError(TableErrc::noSuchOrder, inz, "geen volgorde op UPPER(NAAM)").ofTable(inz, "Inzenders"),
         Situation::checkingKey("code 0150", "Inzenders"), {},
         "Er is niets opgeslagen: er kon niet worden nagegaan of code 0150 al in gebruik is in het bestand Inzenders.\n"
         "Het bestand Inzenders kan niet in de gevraagde volgorde worden gezet: dit is een fout in het programma, niet "
         "in de bestanden.\n" + kProgramFault,
         "onbekende volgorde: " + inz + ", geen volgorde op UPPER(NAAM)"},
        {"the key check refused: an index that is damaged",
         tableError(TableErrc::damaged, show + "inz1.i", "record 12 bestaat niet").ofTable(inz, "Inzenders"),
         Situation::checkingKey("code 0150", "Inzenders"), {},
         "Er is niets opgeslagen: er kon niet worden nagegaan of code 0150 al in gebruik is in het bestand Inzenders.\n"
         "Een index van het bestand Inzenders is beschadigd.\n" + kReindex,
         "beschadigd bestand: " + show + "inz1.i, record 12 bestaat niet (tabel " + inz + ")"},
        {"the header counts fewer records than the file holds: every line starts a sentence, no path",
         tableError(TableErrc::countBehind, inz,
                    "de kop telt 1 records, het bestand bevat er 3 en de index " + show + "inz1.i kent record 3")
             .ofTable(inz, "Inzenders"),
         Situation::opening("Inzenders"), {},
         "Het bestand Inzenders kan niet worden geopend.\n"
         "De kop van het bestand Inzenders telt minder records dan het bestand bevat.\n"
         "Het schrijven van een ander programma is afgebroken: de records na de telling staan in het bestand, maar de "
         "kop telt ze niet. Herindexeer niet en zet geen backup terug, want dan vallen die records weg; laat eerst de "
         "telling in de kop herstellen (Beheer en instellingen, Overig, Hulpprogramma's, Telling in de kop herstellen).",
         "de kop van de tabel telt minder records dan het bestand bevat: " + inz + ", de kop telt 1 records, het "
         "bestand bevat er 3 en de index " + show + "inz1.i kent record 3"},
        {"records past the count that a save broken off left, met by a look-up: its undoing, no other program, no repair",
         tableError(TableErrc::runBrokenOff, inz, "de kop telt 1 records, het bestand bevat er 2, toegevoegd door een "
                                                  "afgebroken bewerking").ofTable(inz, "Inzenders"),
         Situation::doing({}), {},
         "In het bestand Inzenders staan na de telling records van een bewerking die is afgebroken: het programma op "
         "een werkstation stopte voordat zij klaar was. Die records horen niet bij het bestand.\n" + kBrokenOffRun,
         "records na de telling van een afgebroken bewerking, nog terug te draaien: " + inz + ", de kop telt 1 records, "
         "het bestand bevat er 2, toegevoegd door een afgebroken bewerking"},
        {"a table the program may not read (chmod 000): its rights, not a read-only folder",
         PosixIo::refusedOpen(EACCES, inz).ofTable(inz, "Inzenders"), Situation::opening("Inzenders"), {},
         "Het bestand Inzenders kan niet worden geopend.\n"
         "Het programma mag het bestand Inzenders niet lezen of niet schrijven: de rechten van het bestand staan dat "
         "niet toe.\n"
         "Laat wie de computer beheert het bestand lezen en schrijven toestaan voor de gebruikers van het programma, "
         "en probeer het opnieuw.",
         "geen rechten (toegang geweigerd): " + inz + ", Permission denied"},
        {"a table that may not be made in its folder: the folder's rights",
         PosixIo::refusedOpen(EACCES, show + "nieuw.dat"), Situation::doing("De tabel is niet gemaakt."), {},
         "De tabel is niet gemaakt.\n"
         "Het programma mag het bestand nieuw.dat niet maken: de rechten van de map staan dat niet toe.\n"
         "Laat wie de computer beheert de map schrijfrechten geven voor de gebruikers van het programma, en probeer "
         "het opnieuw.",
         "geen rechten (toegang geweigerd): " + show + "nieuw.dat, Permission denied"},
        {"a run's journal that the show's folder does not let the program make: the folder, not the journal's name",
         PosixIo::refusedOpen(EACCES, show + "105847c6fbffeddf.jnl"), Situation::doing("De lijst is niet gemaakt."), {},
         "De lijst is niet gemaakt.\n" + kShowFolderRights,
         "geen rechten (toegang geweigerd): " + show + "105847c6fbffeddf.jnl, Permission denied"},
        {"the same journal refused while a table is saved: still the folder, not the table's rights",
         PosixIo::refusedOpen(EACCES, show + "105847c6fbffeddf.jnl").ofTable(inz, "Inzenders"),
         Situation::saving("De code 0150", "Inzenders"), {},
         "De code 0150 is niet opgeslagen in het bestand Inzenders.\n" + kShowFolderRights,
         "geen rechten (toegang geweigerd): " + show + "105847c6fbffeddf.jnl, Permission denied (tabel " + inz + ")"},
        {"a header whose record length is one too large: re-indexing would read the same header",
         tableError(TableErrc::damaged, inz, "kop, byte 10: recordlengte 51").ofTable(inz, "Inzenders"),
         Situation::opening("Inzenders"), {},
         "Het bestand Inzenders kan niet worden geopend.\n" + kDamagedHeader,
         "beschadigd bestand: " + inz + ", kop, byte 10: recordlengte 51"},
        {"the re-index that fails on that header does not advise re-indexing",
         tableError(TableErrc::damaged, inz, "kop, byte 10: recordlengte 51").ofTable(inz, "Inzenders"),
         Situation::mending("Herindexeren is mislukt.", Remedy::reindexing), {},
         "Herindexeren is mislukt.\n" + kDamagedHeader,
         "beschadigd bestand: " + inz + ", kop, byte 10: recordlengte 51"},
        {"a header counting more records than the file holds",
         tableError(TableErrc::damaged, inz, "kop, byte 4: 9 records, het bestand bevat er 0").ofTable(inz, "Inzenders"),
         Situation::opening("Inzenders"), {},
         "Het bestand Inzenders kan niet worden geopend.\n"
         "De kop van het bestand Inzenders telt meer records dan het bestand bevat: het bestand is ingekort of niet "
         "helemaal geschreven.\n"
         "Herindexeren helpt hier niet, want dat leest de records uit dit bestand. Zet de laatste backup van de show terug.",
         "beschadigd bestand: " + inz + ", kop, byte 4: 9 records, het bestand bevat er 0"},
        {"a record cut short found by the re-index: the backup, not the re-index again",
         tableError(TableErrc::damaged, inz, "record 12 afgebroken").ofTable(inz, "Inzenders"),
         Situation::mending("Herindexeren is mislukt.", Remedy::reindexing), {},
         "Herindexeren is mislukt.\nHet bestand Inzenders is beschadigd.\nZet de laatste backup van de show terug.",
         "beschadigd bestand: " + inz + ", record 12 afgebroken"},
        {"the repair of the count that fails on records past the count does not advise itself",
         tableError(TableErrc::countBehind, inz, "de kop telt 1 records, het bestand bevat er 3").ofTable(inz, "Inzenders"),
         Situation::mending("Het herstellen van de telling van Inzenders is mislukt.", Remedy::countRepair), {},
         "Het herstellen van de telling van Inzenders is mislukt.\n"
         "De kop van het bestand Inzenders telt minder records dan het bestand bevat.\n"
         "Het schrijven van een ander programma is afgebroken: de records na de telling staan in het bestand, maar de "
         "kop telt ze niet. Herindexeer niet en zet geen backup terug, want dan vallen die records weg; bewaar een "
         "kopie van het bestand en meld het aan de leverancier van het programma.",
         "de kop van de tabel telt minder records dan het bestand bevat: " + inz + ", de kop telt 1 records, het "
         "bestand bevat er 3"},
        {"a prize deletion refused because the use of the prize could not be checked: nothing deleted",
         tableError(TableErrc::damaged, show + "epi1.i", "pagina 3 bestaat niet").ofTable(show + "epi.dat", "Toegekende ereprijzen"),
         Situation::checkingKey("ereprijscode 0012", "Toegekende ereprijzen", LeftUndone::deleted), {},
         "Er is niets verwijderd: er kon niet worden nagegaan of ereprijscode 0012 al in gebruik is in het bestand "
         "Toegekende ereprijzen.\nEen index van het bestand Toegekende ereprijzen is beschadigd.\n" + kReindex,
         "beschadigd bestand: " + show + "epi1.i, pagina 3 bestaat niet (tabel " + show + "epi.dat)"},
        {"a folder on a write-protected stick or a read-only share",
         PosixIo::refusedOpen(EROFS, inz).ofTable(inz, "Inzenders"), Situation::opening("Inzenders"), {},
         "Het bestand Inzenders kan niet worden geopend.\n"
         "De map van het bestand Inzenders is alleen te lezen: een schrijfbeveiligde stick, of een netwerkmap die "
         "alleen lezen toestaat.\n"
         "Haal de schrijfbeveiliging eraf of laat schrijven op de netwerkmap toestaan, en probeer het opnieuw.",
         "alleen lezen (schrijfbeveiligd): " + inz + ", Read-only file system"},
        {"a full disk with less than a megabyte free, the run's room asked for, what became of it after",
         PosixIo::fullDisk()
             .inFile(jnl)
             .ofTable(dagboek, "Dagboek 0")
             .needing(5u << 20)
             .withOutcome("Er is niets gewijzigd: wat de bewerking al had gedaan, is teruggedraaid."),
         Situation::saving("De verwerking van het dagboek", "Dagboek 0"), 1000,
         "De verwerking van het dagboek is niet opgeslagen in het bestand Dagboek 0.\n"
         "De schijf van de show is vol.\n"
         "Maak ruimte vrij op die schijf (nodig is ten minste 5 MB, vrij is minder dan 1 MB) en probeer het opnieuw.\n"
         "Er is niets gewijzigd: wat de bewerking al had gedaan, is teruggedraaid.",
         "de schijf is vol: " + jnl + ", schrijven: geen ruimte meer op de schijf (tabel " + dagboek + ")"},
        {"a full disk's free room rounded down",
         PosixIo::fullDisk().inFile(inz).ofTable(inz, "Inzenders"), Situation::saving("De code 0150", "Inzenders"),
         (5u << 20) + (900u << 10),
         "De code 0150 is niet opgeslagen in het bestand Inzenders.\n"
         "De schijf van de show is vol.\n"
         "Maak ruimte vrij op die schijf (vrij is 5 MB) en probeer het opnieuw.",
         "de schijf is vol: " + inz + ", schrijven: geen ruimte meer op de schijf"},
        {"a read that failed, the table from the failure",
         tableFault(TableErrc::ioFailed, {.systemError = EIO}, "lezen: Input/output error").ofTable(inz, "Inzenders"),
         Situation::reading(), {},
         "Het bestand Inzenders kan niet verder worden gelezen.\n"
         "Het bestand Inzenders kon niet worden gelezen of geschreven: de schijf of het netwerk gaf een fout.\n"
         "Probeer het opnieuw; lukt het dan nog niet, controleer de schijf of de verbinding met de netwerkmap van de "
         "show.",
         "lezen: Input/output error (tabel " + inz + ")"},
        {"another table failed than the one being saved: it is named in the cause",
         tableError(TableErrc::handleFailed, show + "fin.dat").ofTable(show + "fin.dat", "Inschrijfgelden"),
         Situation::saving("Boekstuk 002", "Dagboek 1"), {},
         "Boekstuk 002 is niet opgeslagen in het bestand Dagboek 1.\n"
         "Het bestand Inschrijfgelden neemt geen wijzigingen meer aan na een eerdere fout bij het schrijven.\n"
         "Verlaat het scherm, open het opnieuw en probeer het nog eens.",
         "bestand geweigerd na een eerdere schrijffout: " + show + "fin.dat"},
        {"what the failure stopped, before its cause: a run left half done that could not be undone",
         tableError(TableErrc::ioFailed, jnl, "lezen")
             .within("De afgebroken bewerking \"Kooinummers toekennen (gebruiker 3)\" kon nog niet worden teruggedraaid.")
             .ofTable(inz, "Inzenders"),
         Situation::opening("Inzenders"), {},
         "Het bestand Inzenders kan niet worden geopend.\n"
         "De afgebroken bewerking \"Kooinummers toekennen (gebruiker 3)\" kon nog niet worden teruggedraaid.\n"
         "Het bestand Inzenders kon niet worden gelezen of geschreven: de schijf of het netwerk gaf een fout.\n"
         "Probeer het opnieuw; lukt het dan nog niet, controleer de schijf of de verbinding met de netwerkmap van de "
         "show.",
         "lezen of schrijven mislukt: " + jnl + ", lezen (tabel " + inz + ")"},
        {"a table of another structure",
         tableFault(TableErrc::badStructure, {.file = inz, .table = inz, .tableName = "Inzenders", .where = "veld 2"}),
         Situation::opening("Inzenders"), {},
         "Het bestand Inzenders kan niet worden geopend.\n"
         "Het bestand Inzenders is niet het bestand dat het programma verwacht: het is anders opgebouwd.\n"
         "Zet het bestand terug uit de laatste backup van de show.",
         "ongeldige structuur: " + inz + ", veld 2"},
        {"a failure the program said in full, with where it was found",
         saidFailure(TableErrc::notFound, "Rekening 9999 ontbreekt in het bestand Grootboekrekeningen.", show + "rek.dat"),
         Situation::doing("De jaarafsluiting is mislukt."), {},
         "De jaarafsluiting is mislukt.\nRekening 9999 ontbreekt in het bestand Grootboekrekeningen.",
         show + "rek.dat"},
        {"changes stored whose stamp for the other workstations was not written on a full disk",
         Status(TableErrc::stampNotWritten, "wijzigingen geschreven, het teken ...: " + inz, TableErrc::diskFull)
             .ofTable(inz, "Inzenders"),
         Situation::doing("De wijzigingen zijn opgeslagen."), 3u << 20,
         "De wijzigingen zijn opgeslagen.\n"
         "Niet geschreven is alleen het teken voor de andere werkstations dat het bestand Inzenders is gewijzigd: de "
         "schijf van de show is vol.\n"
         "Een werkstation dat het bestand nu open heeft, toont mogelijk nog wat het eerder las: verlaat daar het scherm "
         "en open het opnieuw. Voer de bewerking niet nog eens uit.\n"
         "Maak ruimte vrij op die schijf (ten minste 1 MB, vrij is 3 MB) voordat u verder werkt.",
         "wijzigingen geschreven, het teken ...: " + inz},
    };
    // A mending situation takes its own remedy out of the advice. With countBehind, opening the
    // table points to the repair of the count, while the failed repair itself advises keeping a
    // copy and telling the supplier. Without that, the box would send the user round in a circle.
    expectWords(rows);
}

// A document, workbook or mail file that could not be made or read: named by its file name, the
// cause of the system's error number in the user's words with what helps; the path and the
// system's own words go to the log only.
TEST_F(FaultWords, EachFileThatCouldNotBeMadeOrReadGivesItsBoxAndItsLogLine) {
    // The folder is not made here: the failures are built from a step and an error number, and the
    // disk is not asked for the file. That the path is long and the box shows just A_Lijst.rtf is
    // part of what is tested.
    const std::string tekst = show + "tekst/";
    const std::string lijst = tekst + "A_Lijst.rtf";
    // The first line faultText supplies itself when the situation is empty and a file could not be
    // made. Where the caller gives a line of its own, as for the catalogue, that one takes its
    // place; the logo that could not be read does not get it either, since nothing was being made.
    const std::string made = "Het bestand A_Lijst.rtf is niet gemaakt.\n";
    using Row = FaultRow<DocStatus>;
    // The step's name and the system's words, such as "Permission denied" for EACCES, are expected
    // in the log line alone. In the row for the full disk, needing(3u << 20) and a free room of 1u
    // << 20 give "nodig is ten minste 3 MB, vrij is 1 MB". A failure that wraps a table's failure
    // is told in the words for tables, with the table's name and not a file name.
    const std::vector<Row> rows = {
        {"a folder whose rights refuse the temporary file",
         DocStatus::ofStep(DocErrc::cannotCreate, lijst, "aanmaken tijdelijk bestand", EACCES), Situation::doing({}), {},
         made + "Het programma mag in de map van dat bestand niet schrijven: de rechten van de map staan dat niet toe.\n"
                "Laat wie de computer beheert de map schrijfrechten geven voor de gebruikers van het programma, of kies "
                "een andere map, en probeer het opnieuw.",
         "Het bestand " + lijst + ": aanmaken tijdelijk bestand mislukt (Permission denied)."},
        {"a read-only folder, what became of the earlier document after it",
         DocStatus::ofStep(DocErrc::cannotCreate, lijst, "aanmaken tijdelijk bestand", EROFS)
             .withOutcome("Het eerdere bestand met die naam is niet veranderd."),
         Situation::doing({}), {},
         made + "De map van dat bestand is alleen te lezen: een schrijfbeveiligde stick, of een netwerkmap die alleen "
                "lezen toestaat.\n"
                "Haal de schrijfbeveiliging eraf, laat schrijven op de netwerkmap toestaan of kies een andere map, en "
                "probeer het opnieuw.\nHet eerdere bestand met die naam is niet veranderd.",
         "Het bestand " + lijst + ": aanmaken tijdelijk bestand mislukt (Read-only file system)."},
        {"a full disk, the room the document needs and what is free",
         DocStatus::ofStep(DocErrc::diskFull, lijst, "schrijven", ENOSPC).needing(3u << 20), Situation::doing({}),
         1u << 20,
         made + "De schijf voor dat bestand is vol.\n"
                "Maak ruimte vrij op die schijf (nodig is ten minste 3 MB, vrij is 1 MB) en probeer het opnieuw.",
         "Het bestand " + lijst + ": schrijven mislukt (No space left on device)."},
        {"a folder that is gone",
         DocStatus::ofStep(DocErrc::cannotCreate, lijst, "aanmaken tijdelijk bestand", ENOENT), Situation::doing({}), {},
         made + "De map van dat bestand bestaat niet meer.\n"
                "Maak de map opnieuw of kies een andere map, en probeer het opnieuw.",
         "Het bestand " + lijst + ": aanmaken tijdelijk bestand mislukt (No such file or directory)."},
        {"a rename the share refused, in the caller's situation",
         DocStatus::ofStep(DocErrc::renameFailed, lijst, "hernoemen", EIO),
         Situation::doing("De catalogus kon niet worden geschreven."), {},
         "De catalogus kon niet worden geschreven.\n"
         "Het bestand A_Lijst.rtf kon niet worden geschreven: de schijf of het netwerk gaf een fout.\n"
         "Probeer het opnieuw; lukt het dan nog niet, controleer de schijf of de verbinding met de netwerkmap.",
         "Het bestand " + lijst + ": hernoemen mislukt (Input/output error)."},
        {"a logo the program may not read",
         DocStatus::ofStep(DocErrc::readFailed, show + "logokln.jpg", "lezen", EACCES), Situation::doing({}), {},
         "Het programma mag het bestand logokln.jpg niet lezen: de rechten van het bestand staan dat niet toe.\n"
         "Laat wie de computer beheert het bestand lezen toestaan voor de gebruikers van het programma, en probeer het "
         "opnieuw.",
         "Het bestand " + show + "logokln.jpg: lezen mislukt (Permission denied)."},
        {"a workbook said in full by the reader, its path for the log",
         DocStatus(DocErrc::notWorkbook, "Het bestand Rassen.xlsx is geen leesbaar werkboek (geen zip-archief).",
                   show + "Rassen.xlsx"),
         Situation::doing({}), {}, "Het bestand Rassen.xlsx is geen leesbaar werkboek (geen zip-archief).",
         show + "Rassen.xlsx"},
        {"a table read for an export: told as the table's failure",
         DocStatus::ofTable(tableFault(TableErrc::ioFailed, {.systemError = EIO}, "lezen: Input/output error")
                                .ofTable(inz, "Inzenders")),
         Situation::doing("De export is niet gemaakt."), {},
         "De export is niet gemaakt.\n"
         "Het bestand Inzenders kon niet worden gelezen of geschreven: de schijf of het netwerk gaf een fout.\n"
         "Probeer het opnieuw; lukt het dan nog niet, controleer de schijf of de verbinding met de netwerkmap van de "
         "show.",
         "lezen: Input/output error (tabel " + inz + ")"},
    };
    // The same comparison as for the tables, now through the overload of faultText for DocStatus.
    expectWords(rows);
    // The user declined the file name: nothing to tell.
    EXPECT_EQ(faultText(app, DocStatus(DocErrc::cancelled, "Geen bestand aangemaakt."), Situation::doing({})).box, "");
}

// A store of the program's own (a settings file) that could not be written, and a folder that
// refuses files, as the system refused them: the door's call fails with the system's error
// number. The store is named by its file name and no other folder is advised for it (it lies
// where the program keeps it); a chosen folder by its name, another folder advised. The path
// and the system's words go to the log only.
TEST_F(FaultWords, EachStoreOrFolderThatRefusesAWriteGivesItsBoxAndItsLogLine) {
    // The test does not create this file. The last check of the loop relies on that: after a
    // refused write there must still be nothing under this name.
    const std::string store = show + "Showinstellingen.sys";
    // The expected box takes the file's name from this path through fileNameOf, so the row keeps
    // working if the personal store is named or placed differently.
    const std::string personal = SYSTEMFILE(app, 11);
    // The closing slash has a meaning in this test: it marks the row's path as a folder, and the
    // loop picks the call, the match and the final check by it.
    const std::string stick = app.folders.cMapMain + "stick/";
    // The folder has to exist, so that the refusal comes from the error put in by the test and not
    // from a folder that is not there, which has other words.
    std::filesystem::create_directories(stick);
    // A situation made with storing leaves out the advice to choose another folder. The row for
    // the backup folder uses doing and does get that advice, for the same error number EROFS.
    const Situation showSaved = Situation::storing("Instellingen zijn niet bewaard.");
    // The middle of a sentence: the rows put the subject before it, "De map van het bestand ...",
    // "De map van dat bestand" or "De map stick", and the advice after its line break.
    const std::string readOnly =
        "is alleen te lezen: een schrijfbeveiligde stick, of een netwerkmap die alleen lezen toestaat.\n";
    // Unlike FaultRow, this holds no ready failure but the call that has to go wrong. The status
    // is produced by the code that writes the store or tries the folder, so the way from the
    // system's error to the words is tested as a whole.
    struct Row {
        const char* name;
        // The name by which failNthCall recognises the operation, here "open" or "write". The
        // point of failure matters: a read-only folder refuses the open, a full disk lets the open
        // pass and refuses the write.
        const char* call;  // the door's call that fails
        int error;         // the system's error number it fails with (0: as a full disk)
        std::string path;  // the store, or the folder (ending in "/")
        Situation situation;
        std::optional<std::uint64_t> free;
        std::string box;
        // Looked for in both texts: it must occur in the log and must not occur in the box.
        std::string systemWords;
    };
    // Where the situation's line already names the file, the cause does not repeat it.
    // "Instellingen zijn niet bewaard." is followed by "De map van het bestand
    // Showinstellingen.sys", but the line about the mend holds that name itself and is followed by
    // "De map van dat bestand". The full disk has 600u << 10 bytes free, 614400, which is under a
    // megabyte and told as such.
    const Row rows[] = {
        {"the show's store on a read-only share", "open", EROFS, store, showSaved, {},
         "Instellingen zijn niet bewaard.\nDe map van het bestand Showinstellingen.sys " + readOnly +
             "Haal de schrijfbeveiliging eraf of laat schrijven op de netwerkmap toestaan, en probeer het opnieuw.",
         "Read-only file system"},
        {"the SEPA run's numbers on a full disk", "write", 0, store,
         Situation::storing("Het volgnummer van de SEPA-bestanden is niet bewaard; er wordt geen bestand gemaakt."),
         600u << 10,
         "Het volgnummer van de SEPA-bestanden is niet bewaard; er wordt geen bestand gemaakt.\n"
         "De schijf voor het bestand Showinstellingen.sys is vol.\n"
         "Maak ruimte vrij op die schijf (vrij is minder dan 1 MB) en probeer het opnieuw.",
         "geen ruimte meer op de schijf"},
        {"a new user's store in a program folder without the right to make files", "open", EACCES, personal,
         Situation::storing("Gebruiker 1 is niet aangemaakt: zijn instellingen zijn niet bewaard."), {},
         "Gebruiker 1 is niet aangemaakt: zijn instellingen zijn niet bewaard.\n"
         "Het programma mag in de map van het bestand " + fileNameOf(personal) +
             " niet schrijven: de rechten van de map staan dat niet toe.\n"
             "Laat wie de computer beheert de map schrijfrechten geven voor de gebruikers van het programma, en "
             "probeer het opnieuw.",
         "Permission denied"},
        {"the store the mend after a cut writes, on a read-only share", "open", EROFS, store,
         Situation::storing("Het instellingenbestand Showinstellingen.sys is niet hersteld."), {},
         "Het instellingenbestand Showinstellingen.sys is niet hersteld.\nDe map van dat bestand " + readOnly +
             "Haal de schrijfbeveiliging eraf of laat schrijven op de netwerkmap toestaan, en probeer het opnieuw.",
         "Read-only file system"},
        {"a backup folder on a write-protected stick: the folder by its name, another one advised", "open", EROFS,
         stick, Situation::doing("In die map kan geen backup worden gezet."), {},
         "In die map kan geen backup worden gezet.\nDe map stick " + readOnly +
             "Haal de schrijfbeveiliging eraf, laat schrijven op de netwerkmap toestaan of kies een andere map, en "
             "probeer het opnieuw.",
         "Read-only file system"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new one for every row, so that neither the kind of error nor the count of calls
        // carries over from the row before.
        FaultyIo disk;
        // Chooses what the refused call reports; the error number 0 stands for no number at all
        // and takes the full disk. Which call is refused is set separately, just below.
        if (row.error != 0) disk.failOpensWith(row.error);
        else disk.failAsFullDisk();
        // Matches every path in the folder, not just the store's own name, so that the call is
        // caught whatever name the write uses there. For a store the path is cut after its last
        // slash: ".../Showinstellingen.sys" leaves ".../". The result is a flag that is read after
        // the call.
        const auto failed = testsupport::failNthCall(disk, row.call, [&row](const std::string& path) {
            return path.starts_with(row.path.ends_with('/') ? row.path : row.path.substr(0, row.path.rfind('/') + 1));
        });
        // A folder is tried out with folderTakesFiles, a store is written with writeWholeFile.
        // Both take the faulty disk and give back a DocStatus, so the rest of the loop need not
        // know which it was.
        const DocStatus refused =
            row.path.ends_with('/') ? folderTakesFiles(disk, row.path) : writeWholeFile(disk, row.path, "naam = \"x\"\n");
        // Proves that the planned call was reached and refused. Otherwise the status would have
        // nothing to do with the row, and the comparisons below would report confusing differences
        // in the texts.
        ASSERT_TRUE(*failed);
        const std::optional<std::uint64_t> free = row.free;
        // Set after the refused write and before the telling, which is when the free room is asked
        // for.
        DiskFreeOverride room([free](const std::string&) { return free; });
        const FaultText text = faultText(app, refused, row.situation);
        EXPECT_EQ(text.box, row.box);
        EXPECT_EQ(text.box.find(app.folders.cMapMain), std::string::npos) << "a machine's path in the box";
        EXPECT_EQ(text.box.find(row.systemWords), std::string::npos) << "the system's words in the box";
        // The start and the contents are checked rather than the whole line. The log also names
        // the step that failed, and the name the code gives that step is left open here.
        EXPECT_TRUE(text.log.starts_with(row.box + "\n")) << text.log;
        // The log must hold the full path, which the box leaves out; it is the one place from
        // which a helper can tell which file on which disk was meant.
        EXPECT_NE(text.log.find(row.path), std::string::npos) << text.log;
        EXPECT_NE(text.log.find(row.systemWords), std::string::npos) << text.log;
        // A refused write must leave nothing behind. For a store that means no half-written file
        // under its name, which a later start would read as settings; for a folder it means that
        // the small file with which it is tried out is gone.
        EXPECT_FALSE(std::filesystem::exists(row.path.ends_with('/') ? row.path + ".zandor-schrijfproef" : row.path))
            << "a file left";
    }
}

// Regression: a file protected against change (EPERM) was told as the folder's rights, a folder
// under the file's name (EISDIR) and the other numbers below as "de schijf of het netwerk gaf
// een fout. Probeer het opnieuw", which sends the user back to the step that failed. Each
// system's error number names its cause and what mends it; where the step cannot be done again
// on its own, the advice says neither to try again nor to choose another folder.
TEST_F(FaultWords, EachSystemErrorNamesItsCauseAndWhatMendsIt) {
    const std::string lijst = show + "tekst/A_Lijst.rtf";
    // The three situations differ in the advice they allow, as the rows for EISDIR show. With
    // doing, the box offers another folder and a new try; with storing, a new try but no other
    // folder; with notRepeatable, neither, so its advice ends after what mends the cause.
    const Situation listNotMade = Situation::doing("De lijst is niet gemaakt.");
    const Situation reportNotMade = Situation::notRepeatable("Het verslag is niet gemaakt.");
    const Situation notSaved = Situation::storing("Instellingen zijn niet bewaard.");
    // Builds a failure without touching a disk. The code matters beside the number: EPERM with
    // renameFailed is told as a protected file, EPERM with cannotCreate as a protected folder. The
    // step's name stays "hernoemen" for every code, which does no harm here because the rows do
    // not compare it.
    const auto made = [&](int error, DocErrc code = DocErrc::renameFailed) {
        return DocStatus::ofStep(code, lijst, "hernoemen", error);
    };
    // The rows compare the second and third line of the box separately, so that a row shows the
    // pair that belongs together: one cause and what mends it.
    struct Row {
        const char* name;
        // A function and not a finished text, so that the failure is brought about inside the
        // loop. The expectations within the helpers below then fail under the SCOPED_TRACE of
        // their own row.
        std::function<FaultText()> told;
        std::string cause;        // the box's line after the situation's
        std::string mend;         // the line after it
        // Filled in for the rows whose failure passes through FaultyIo; left empty, the loop skips
        // the check on it.
        std::string system = {};  // the system's words, in the log and not in the box
    };
    // The returned lambda runs long after this call has ended, so it copies the failure and the
    // situation. References to the parameters would dangle by then.
    const auto file = [&](DocStatus failure, const Situation& situation) {
        return [this, failure, situation] { return faultText(app, failure, situation); };
    };
    const std::string store = show + "Showinstellingen.sys";
    // A store read through the door whose open the system refuses with `error`.
    const auto storeRead = [&](int error) {
        // Captures the path and the number by value for the same reason, and makes its own
        // FaultyIo at each call, so rows cannot influence one another.
        return [this, error, store] {
            FaultyIo disk;
            disk.failOpensWith(error);
            const auto failed = testsupport::failNthCall(disk, "open", testsupport::pathEndsWith(store));
            std::string text;
            // The text read is not looked at; the status is what counts. EACCES and EPERM both
            // lead to the rights of the file here, whereas EPERM on an output that is being
            // replaced means a file protected against change.
            const DocStatus refused = readWholeText(disk, store, text);
            EXPECT_TRUE(*failed);
            return faultText(app, refused, Situation::storing("Het instellingenbestand kan niet worden gelezen."));
        };
    };
    // A write of a table through the door that the system refuses with `error`.
    const auto tableWrite = [&](int error) {
        return [this, error] {
            FaultyIo disk;
            disk.failWritesWith(error);
            // Opens the file that SetUp made, before any failure is armed: the open has to succeed
            // so that the write is the first call to be refused.
            const Result<FileHandle> opened = disk.open(inz, true, false);
            EXPECT_TRUE(opened.ok());
            // Counts on from the calls already made, so the very next one fails. If the open
            // brought the count to 1, call 2 is refused, and that is the write. A fixed number
            // would go wrong as soon as opening took one call more.
            disk.failAt(disk.calls() + 1);
            const Status refused = disk.write(opened.value(), 0, "x", 1);
            // Disarmed before the close, so that closing the handle is an ordinary call and the
            // refusal stays with the write.
            disk.disarm();
            disk.close(opened.value());
            // The file and the table are added here, as the code that writes a table would do. The
            // box needs the table's name, and the log needs the path.
            return faultText(app, refused.inFile(inz).ofTable(inz, "Inzenders"), Situation::doing("De inzender is niet opgeslagen."));
        };
    };
    // A store written through the door whose call `call` the system refuses with `error`.
    const auto storeWrite = [&](const char* call, int error) {
        return [this, call, error, store, notSaved] {
            FaultyIo disk;
            disk.failWritesWith(error);
            // Matches any path that holds the show's folder, while the read above matches the end
            // of the store's own path. A write need not go straight to the final name; a read does
            // open the store itself.
            const auto failed = testsupport::failNthCall(disk, call, testsupport::pathHolds(show));
            const DocStatus refused = writeWholeFile(disk, store, "naam = \"x\"\n");
            EXPECT_TRUE(*failed);
            return faultText(app, refused, notSaved);
        };
    };
    // For causes at a table where the words are the point and no call needs refusing. The error
    // number and the table's code are given separately, because several numbers share one code:
    // ENOTDIR and ENOTCONN both come in under ioFailed and must still be told apart.
    const auto table = [&](int error, TableErrc code) {
        return [this, error, code] {
            return faultText(app, tableFault(code, {.file = inz, .systemError = error}).ofTable(inz, "Inzenders"),
                             Situation::doing("De inzender is niet opgeslagen."));
        };
    };
    // This cause and the three after it serve several rows each. The rows repeat the cause and
    // vary the situation or the error number, so a difference in the advice stands out.
    const std::string protectedFile = "Het bestand A_Lijst.rtf is beschermd tegen wijzigen: het programma mag het niet "
                                      "vervangen.";
    // Belongs to an output whose name is taken by a folder. The same EISDIR on an input that is
    // read has another cause line, "is een map, geen bestand", since there the user pointed at the
    // wrong thing.
    const std::string aFolderThere = "Op de plaats van het bestand A_Lijst.rtf staat een map met die naam.";
    // Expected for two numbers: ENOTDIR, when a part of the path is a file, and EEXIST with
    // cannotCreate, when the folder itself is to be made and a file has its name.
    const std::string notAFolder =
        "De map van het bestand A_Lijst.rtf is geen map: op die plaats, of op de plaats van een map erboven, staat een "
        "bestand.";
    // Expected for EBUSY and for ETXTBSY, the number for a program file that is being run. For the
    // user both come down to closing the program that uses the file.
    const std::string inUse =
        "Het bestand A_Lijst.rtf is in gebruik bij een ander programma of bij het systeem en kan nu niet worden "
        "geschreven.";
    // The error number weighs more than the general code. EDQUOT arrives with DocErrc::diskFull,
    // yet must be told as the user's own share being spent: freeing room that others use would not
    // help, and the disk may show plenty of free room. Advice that depends on the place of the
    // file, such as a shallower folder or another disk, stands with situations in which the user
    // can choose.
    const Row rows[] = {
        {"an output protected against change", file(made(EPERM), listNotMade), protectedFile,
         "Laat wie de computer beheert die bescherming van het bestand afhalen, of kies een andere map, en probeer het "
         "opnieuw."},
        {"the same, of a step not done again", file(made(EPERM), reportNotMade), protectedFile,
         "Laat wie de computer beheert die bescherming van het bestand afhalen."},
        {"a folder protected against change", file(made(EPERM, DocErrc::cannotCreate), notSaved),
         "De map van het bestand A_Lijst.rtf is beschermd tegen wijzigen: het programma mag er geen bestanden in maken.",
         "Laat wie de computer beheert die bescherming van de map afhalen, en probeer het opnieuw."},
        {"a folder under the output's name", file(made(EISDIR), listNotMade), aFolderThere,
         "Geef die map een andere naam, of kies een andere map voor het bestand, en probeer het opnieuw."},
        {"the same, of a store", file(made(EISDIR), notSaved), aFolderThere,
         "Geef die map een andere naam of zet hem elders, en probeer het opnieuw."},
        {"the same, of a step not done again", file(made(EISDIR), reportNotMade), aFolderThere,
         "Geef die map een andere naam of zet hem elders."},
        {"a folder where an input should be",
         file(DocStatus::ofStep(DocErrc::readFailed, lijst, "lezen", EISDIR), listNotMade),
         "Het bestand A_Lijst.rtf is een map, geen bestand.", "Geef het bestand zelf op, niet de map."},
        {"a file where the folder should be", file(made(ENOTDIR, DocErrc::cannotCreate), listNotMade), notAFolder,
         "Kies een andere map, of geef dat bestand een andere naam en maak de map, en probeer het opnieuw."},
        {"a file where a store's folder is to be made", file(made(EEXIST, DocErrc::cannotCreate), notSaved), notAFolder,
         "Geef dat bestand een andere naam en maak de map, en probeer het opnieuw."},
        {"a path too long", file(made(ENAMETOOLONG, DocErrc::cannotCreate), listNotMade),
         "De naam van het bestand A_Lijst.rtf is, met de mappen erboven, te lang voor de schijf.",
         "Kies een map die minder diep ligt, en probeer het opnieuw."},
        {"a file another program uses", file(made(EBUSY), listNotMade), inUse,
         "Sluit het programma dat het gebruikt, en probeer het opnieuw."},
        {"a program that runs, of a step not done again", file(made(ETXTBSY), reportNotMade), inUse,
         "Sluit het programma dat het gebruikt."},
        {"too many files open", file(made(EMFILE, DocErrc::cannotCreate), listNotMade),
         "Er zijn te veel bestanden tegelijk open: het bestand A_Lijst.rtf kon niet worden geopend.",
         "Sluit andere programma's, of sluit dit programma af en start het weer, en probeer het opnieuw."},
        {"a file too big for the stick", file(made(EFBIG, DocErrc::writeFailed), listNotMade),
         "Het bestand A_Lijst.rtf wordt te groot voor de schijf: een stick met het bestandssysteem FAT32 neemt geen "
         "bestand van 4 GB of meer.",
         "Kies een map op een schijf met exFAT of NTFS, en probeer het opnieuw."},
        {"a stick pulled out", file(made(ENXIO, DocErrc::writeFailed), notSaved),
         "De map van het bestand A_Lijst.rtf is er niet meer: de stick of de schijf is losgekoppeld.",
         "Sluit de stick of de schijf weer aan en probeer het opnieuw."},
        {"a network folder gone", file(made(ESTALE), reportNotMade),
         "De verbinding met de netwerkmap van het bestand A_Lijst.rtf is verbroken.",
         "Herstel de verbinding met de netwerkmap."},
        {"the user's share of the disk spent, at a document", file(made(EDQUOT, DocErrc::diskFull), listNotMade),
         "Uw deel van de schijf voor het bestand A_Lijst.rtf is op: wie de computer beheert heeft ingesteld hoeveel "
         "ruimte u er mag gebruiken, en die is gebruikt.",
         "Verwijder eigen bestanden die u niet meer nodig hebt van die schijf, of vraag wie de computer beheert uw deel "
         "groter te maken, of kies een andere map, en probeer het opnieuw."},
        {"the same at a store, not a full disk with room free", storeWrite("write", EDQUOT),
         "Uw deel van de schijf voor het bestand Showinstellingen.sys is op: wie de computer beheert heeft ingesteld "
         "hoeveel ruimte u er mag gebruiken, en die is gebruikt.",
         "Verwijder eigen bestanden die u niet meer nodig hebt van die schijf, of vraag wie de computer beheert uw deel "
         "groter te maken, en probeer het opnieuw.",
         "Disk quota exceeded"},
        {"the same at a table", tableWrite(EDQUOT),
         "Uw deel van de schijf van de show is op: wie de computer beheert heeft ingesteld hoeveel ruimte u er mag "
         "gebruiken, en die is gebruikt.",
         "Verwijder eigen bestanden die u niet meer nodig hebt van die schijf, of vraag wie de computer beheert uw deel "
         "groter te maken, en probeer het opnieuw.",
         "Disk quota exceeded"},
        {"a store the program may not read: its rights, both asked for, no backup", storeRead(EACCES),
         "Het programma mag het bestand Showinstellingen.sys niet lezen: de rechten van het bestand staan dat niet toe.",
         "Laat wie de computer beheert het bestand lezen en schrijven toestaan voor de gebruikers van het programma, en "
         "probeer het opnieuw.",
         "Permission denied"},
        {"the same of another user's file", storeRead(EPERM),
         "Het programma mag het bestand Showinstellingen.sys niet lezen: de rechten van het bestand staan dat niet toe.",
         "Laat wie de computer beheert het bestand lezen en schrijven toestaan voor de gebruikers van het programma, en "
         "probeer het opnieuw.",
         "Operation not permitted"},
        {"a table protected against change", table(EPERM, TableErrc::readOnly),
         "Het bestand Inzenders is beschermd tegen wijzigen: het programma mag er niet in schrijven.",
         "Laat wie de computer beheert die bescherming van het bestand afhalen, en probeer het opnieuw."},
        {"a table whose show folder is a file", table(ENOTDIR, TableErrc::ioFailed),
         "De map van het bestand Inzenders is geen map: op die plaats, of op de plaats van een map erboven, staat een "
         "bestand.",
         "Geef dat bestand een andere naam en maak de map, en probeer het opnieuw."},
        {"a table on a network folder gone", table(ENOTCONN, TableErrc::ioFailed),
         "De verbinding met de netwerkmap van het bestand Inzenders is verbroken.",
         "Herstel de verbinding met de netwerkmap, en probeer het opnieuw."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Here the failure happens and is put into words, under the trace of this row.
        const FaultText text = row.told();
        std::vector<std::string> lines;
        // Splits the box at its line breaks. For "a\nb", with size 3, the first pass takes 0 to 1,
        // the second 2 to 3, and from becomes 4, which ends the loop. Without a further break find
        // gives npos, which min brings back to the size, so the last line is kept too.
        for (std::size_t from = 0, to; from <= text.box.size(); from = to + 1) {
            to = std::min(text.box.find('\n', from), text.box.size());
            lines.push_back(text.box.substr(from, to - from));
        }
        // Has to be an ASSERT: the next two lines read the elements 1 and 2, and a shorter box
        // would make them read past the end of the vector.
        ASSERT_GE(lines.size(), 3u) << text.box;
        EXPECT_EQ(lines[1], row.cause);
        EXPECT_EQ(lines[2], row.mend);
        // None of these causes may fall back on the general words about the disk or the network,
        // name an amount of free room, or show a path. "vrij is" would mislead most with a spent
        // quota, where the disk as a whole can have room left.
        for (const std::string& never : {std::string("de schijf of het netwerk"), std::string("vrij is"), show})
            EXPECT_EQ(text.box.find(never), std::string::npos) << text.box;
        // The hand-built rows leave this out; for the refused calls it shows that the system's
        // words came along with the status and ended up in the log and not in the box.
        if (!row.system.empty()) {
            EXPECT_EQ(text.box.find(row.system), std::string::npos) << text.box;
            EXPECT_NE(text.log.find(row.system), std::string::npos) << text.log;
        }
    }
    // Regression: the log told a spent quota at a table as "de schijf is vol".
    const FaultText quota = tableWrite(EDQUOT)();
    // The box was checked in the row above; this looks at the log's own line, which is worded
    // separately from the box and could still call a spent quota a full disk.
    EXPECT_EQ(quota.log.find("de schijf is vol"), std::string::npos) << quota.log;
    // Without this, an empty log would also satisfy the line before.
    EXPECT_NE(quota.log.find("uw deel van de schijf is op"), std::string::npos) << quota.log;
}

// The files a run reads that are not there: by their names, folder by folder, each folder by
// its name; the folders' paths go to the log.
TEST_F(FaultWords, TheFilesARunMissesAreNamedByTheirNamesFolderByFolder) {
    // The two import folders carry the names "animaloffice" and "DATA" in the box, while these
    // paths are expected in the log alone.
    const std::string ao = app.folders.cMapImportAO;
    const std::string data = app.folders.cMapImportData;
    const std::string line = "Er ontbreken vereiste bestanden, import wordt afgebroken";
    // The three paths are gathered by folder: inz.dat and ras.dat come together on one line and
    // groep.dat gets a heading of its own. Folders and files keep the order in which they are
    // passed.
    const FaultText text = missingFilesText(Situation::doing(line), {ao + "inz.dat", ao + "ras.dat", data + "groep.dat"});
    const std::string box = line +
                            "\nNiet aanwezig in de map animaloffice:\ninz.dat, ras.dat"
                            "\nNiet aanwezig in de map DATA:\ngroep.dat"
                            "\nZet de bestanden in die mappen en probeer het opnieuw.";
    EXPECT_EQ(text.box, box);
    // After the box, the log has one line for each folder that was named, linking the name the
    // user saw to the path.
    EXPECT_EQ(text.log, box + "\nDe map animaloffice: " + ao + "\nDe map DATA: " + data);
    // With one file in one folder the advice goes to the singular, "het bestand in die map". The
    // heading of the other folder is left out altogether.
    EXPECT_EQ(missingFilesText(Situation::doing(line), {data + "groep.dat"}).box,
              line + "\nNiet aanwezig in de map DATA:\ngroep.dat\nZet het bestand in die map en probeer het opnieuw.");
    // An empty list gives an empty box, although the situation has a line to tell. A caller can
    // thus pass on its list and look at the box to know whether anything is wanting.
    EXPECT_EQ(missingFilesText(Situation::doing(line), {}).box, "");
}

// Another workstation holding a table is no fault: the usual message, and nothing logged.
TEST_F(FaultWords, ATableInUseIsToldAsInUseAndNotLogged) {
    // Built like the other table failures, so that the code inUse alone leads to the different
    // treatment.
    const Status held = tableError(TableErrc::inUse, inz).ofTable(inz, "Inzenders");
    const FaultText opening = faultText(app, held, Situation::opening("Inzenders"));
    // When opening, the message for a table in use stands by itself, without "kan niet worden
    // geopend" in front of it.
    EXPECT_EQ(opening.box, inUseText("Inzenders"));
    EXPECT_EQ(opening.log, "");
    const FaultText saving = faultText(app, held, Situation::saving("De code 0150", "Inzenders"));
    // When saving, the situation's line does come first: the user has typed something and must
    // learn that it was not stored, not just that the table is busy.
    EXPECT_EQ(saving.box, "De code 0150 is niet opgeslagen in het bestand Inzenders.\n" + inUseText("Inzenders"));
    // An empty log text stands for nothing to log, also where the box has a line of its own before
    // the usual message.
    EXPECT_EQ(saving.log, "");
}

// The indexes of one table that the engine rebuilt or left are told in one box for the table,
// and logged one line for each index, with its path. An index left where it cannot be told
// whether another program is in the table was promised a rebuild at the first open where the
// table is open nowhere else, which no open could ever tell: the re-index is named instead.
TEST_F(FaultWords, TheIndexesOfOneTableAreToldInOneBox) {
    // Makes the notice for index k, so index(2, false) is about inz2.i, which was left as it was.
    // The reason is the same for all and occurs in none of the expected boxes. othersUnknown
    // matters for an index that was not rebuilt: it changes both the reason given and the advice.
    const auto index = [&](int k, bool rebuilt, bool othersUnknown = false) {
        return IndexNotice{show + "inz" + std::to_string(k) + ".i", "bevatte sleutels die niet met de tabel overeenkwamen",
                           rebuilt, othersUnknown};
    };
    struct Row {
        std::vector<IndexNotice> indexes;
        std::string box;
    };
    // Rebuilt and untouched indexes are counted apart, each group with its own sentence and its
    // own singular or plural. One rebuilt and two left gives "was een index" and then "zijn 2
    // indexen", the rebuilt one first. With othersUnknown the promise of a later rebuild falls
    // away and the re-index remains.
    const Row rows[] = {
        {{index(1, true)}, "Van het bestand Inzenders was een index niet in orde; die is opnieuw opgebouwd."},
        {{index(1, true), index(2, true), index(3, true)},
         "Van het bestand Inzenders waren 3 indexen niet in orde; die zijn opnieuw opgebouwd."},
        {{index(2, false)},
         "Van het bestand Inzenders is een index niet in orde, maar die is niet opnieuw opgebouwd: mogelijk werkt een "
         "ander programma in het bestand. Die index kan records missen of verkeerd ordenen; hij wordt opnieuw opgebouwd "
         "bij het eerste openen waarbij het bestand nergens anders open is, of met Herindexeren (Beheer en instellingen, "
         "Herindexeren/reorganiseren)."},
        {{index(1, true), index(2, false), index(3, false)},
         "Van het bestand Inzenders was een index niet in orde; die is opnieuw opgebouwd.\n"
         "Van het bestand Inzenders zijn 2 indexen niet in orde, maar die zijn niet opnieuw opgebouwd: mogelijk werkt "
         "een ander programma in het bestand. Die indexen kunnen records missen of verkeerd ordenen; ze worden opnieuw "
         "opgebouwd bij het eerste openen waarbij het bestand nergens anders open is, of met Herindexeren (Beheer en "
         "instellingen, Herindexeren/reorganiseren)."},
        {{index(2, false, true)},
         "Van het bestand Inzenders is een index niet in orde, maar die is niet opnieuw opgebouwd: het programma kan "
         "niet nagaan of een ander programma in het bestand werkt. Die index kan records missen of verkeerd ordenen; "
         "bouw hem opnieuw op met Herindexeren (Beheer en instellingen, Herindexeren/reorganiseren)."},
        {{index(1, true), index(2, false, true), index(3, false, true)},
         "Van het bestand Inzenders was een index niet in orde; die is opnieuw opgebouwd.\n"
         "Van het bestand Inzenders zijn 2 indexen niet in orde, maar die zijn niet opnieuw opgebouwd: het programma kan "
         "niet nagaan of een ander programma in het bestand werkt. Die indexen kunnen records missen of verkeerd "
         "ordenen; bouw ze opnieuw op met Herindexeren (Beheer en instellingen, Herindexeren/reorganiseren)."},
    };
    // The rows have no name, so the expected box serves as the trace.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        const TableNotice notice{inz, "Inzenders", row.indexes};
        const FaultText text = indexNoticeText(notice);
        EXPECT_EQ(text.box, row.box);
        // The index files are named by path in the notices; the box may give no more than their
        // number and the table's name.
        EXPECT_EQ(text.box.find(show), std::string::npos);
        std::string log;
        // Joins the lines with a break between them and none before the first, so three indexes
        // are expected as three log lines in the order of the notice. The box's text is not
        // repeated in this log, unlike that of a failure.
        for (const IndexNotice& i : row.indexes) log += (log.empty() ? "" : "\n") + noticeText(notice, i);
        EXPECT_EQ(text.log, log);
        // The expected log is built with noticeText, the program's own function, so the comparison
        // above cannot show what such a line holds. This looks for the table's path itself.
        EXPECT_NE(text.log.find(inz), std::string::npos);
    }
}

// The free room is read when the failure is told, not when it was found: a run gives back
// what it wrote before its message shows.
TEST_F(FaultWords, TheFreeRoomIsReadWhenTheFailureIsTold) {
    // Captured by reference below, unlike the copies in the other tests, because the value has to
    // change while the override is in place.
    std::uint64_t free = 9u << 20;
    DiskFreeOverride disk([&free](const std::string&) { return std::optional<std::uint64_t>(free); });
    // The failure is made while 9 MB is free. It keeps the 20 MB that the run needs, as that
    // belongs to the run and not to the moment of telling.
    const Status full = PosixIo::fullDisk().inFile(inz).ofTable(inz, "Inzenders").needing(20u << 20);
    free = 12u << 20;  // the run's files gone
    // Expects 12 MB, the amount at the time of telling. If the free room were stored in the
    // status, 9 MB would show here, and the user would be told to clear more room than is needed.
    EXPECT_NE(faultText(app, full, Situation::doing({})).box.find("(nodig is ten minste 20 MB, vrij is 12 MB)"),
              std::string::npos);
}

}  // namespace
}  // namespace zandor
