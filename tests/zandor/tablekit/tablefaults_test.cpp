// The faults of the show's tables as a workstation meets them on the disk: what its boxes say
// (the table by its name, the advice for the cause) and what the error log keeps (the paths).
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/console/keys.hpp"
#include "platform/tables/journal.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "showtables_fixture.hpp"
#include "support/failing_call.hpp"
#include "support/recording_console.hpp"
#include "support/wrongindex.hpp"

namespace zandor {
namespace {

using testing::ShowTest;

class TableFaults : public ShowTest {
protected:
    // A second workstation whose boxes are kept and whose disk calls can fail.
    struct Door : testsupport::DoorStation<testsupport::RecordingConsole> {
        explicit Door(const std::string& folder) : DoorStation(folder) { testsupport::workOnShowT(app); }
    };
    std::string logSince(std::size_t logged) { return testsupport::readFile(SYSTEMFILE(app(), 7)).substr(logged); }
    std::size_t logged() { return testsupport::readFile(SYSTEMFILE(app(), 7)).size(); }
    // No screen showed a path of the show's folder, nor a file name of its tables.
    static void expectNoFileShown(const testsupport::RecordingConsole& con) {
        for (const char* machine : {"/showT", "inz.dat", "inz1.i"}) EXPECT_FALSE(con.showed(machine)) << machine;
    }
};

// Regression: a table the program may not read (chmod 000 makes it so for anyone but root)
// was told as a read-only show folder with "Geef de map schrijfrechten", though the folder
// can be written; the box named the file by its path.
TEST_F(TableFaults, ATableThatMayNotBeReadIsToldByItsRightsNotAsAReadOnlyFolder) {
    Door door(folder);
    door.io.failOpensWith(EACCES);
    const auto refused = testsupport::failNthCall(door.io, "open", testsupport::pathEndsWith("/inz.dat"));
    const std::size_t before = logged();
    door.con.keys({Key::Enter});
    EXPECT_FALSE(useShowTable(door.app, kInzArea, false, 0));
    ASSERT_TRUE(*refused);
    EXPECT_TRUE(door.con.showedTogether("Het bestand Inzenders kan niet worden geopend.", "Fout"));
    EXPECT_TRUE(door.con.showed("Het programma mag het bestand Inzenders niet lezen of niet schrijven"));
    EXPECT_FALSE(door.con.showed("schrijfrechten"));
    EXPECT_FALSE(door.con.showed("alleen te lezen"));
    expectNoFileShown(door.con);
    EXPECT_NE(logSince(before).find(showFolder() + "inz.dat, Permission denied"), std::string::npos) << logSince(before);
    // Logged as what it is: no rights, not a write-protected medium.
    EXPECT_NE(logSince(before).find("geen rechten (toegang geweigerd): "), std::string::npos) << logSince(before);
    EXPECT_EQ(logSince(before).find("schrijfbeveiligd"), std::string::npos) << logSince(before);
}

// Regression: a show folder that does not let the program make files was told by the random
// name of a run's journal ("Het programma mag het bestand 105847c6fbffeddf.jnl niet maken"). It
// is told by the folder, whose rights are what refuses it; the journal's path goes to the log.
TEST_F(TableFaults, AShowFolderThatRefusesARunsJournalIsToldByTheFolder) {
    Door door(folder);
    ASSERT_TRUE(openShowTable(door.app, kInzArea, false, 0).ok());
    door.io.failOpensWith(EACCES);
    const auto refused = testsupport::failNthCall(door.io, "open", [](const std::string& path) {
        return isRunJournal(fileNameOf(path));
    });
    const std::size_t before = logged();
    ShowRun run(door.app, "Kooinummers toekennen");
    ASSERT_TRUE(*refused);
    ASSERT_FALSE(run.began().ok());
    door.con.keys({Key::Enter});
    reportNotStored(door.app, door.app.db.area(kInzArea), "Het toekennen van de kooinummers", run.began());
    EXPECT_TRUE(door.con.showed("Het programma mag in de map van de show geen bestanden maken:"));
    EXPECT_FALSE(door.con.showed(".jn"));
    EXPECT_FALSE(door.con.showed("mag het bestand Inzenders niet maken"));
    expectNoFileShown(door.con);
    EXPECT_NE(logSince(before).find(", Permission denied"), std::string::npos) << logSince(before);
}

// Regression: the exhibitors' three indexes found not to agree with the table came in three
// boxes, each naming the index and the table by their full paths.
TEST_F(TableFaults, TheIndexesOfATableRebuiltOnOpeningAreToldInOneBox) {
    open(kInzArea);
    append(kInzArea, {{"INZCD", std::string("    1")}, {"NAAM", std::string("JANSEN")}, {"LAND", std::string("NL")}});
    ASSERT_TRUE(app().db.closeAll().ok());
    const std::string table = DBFBESTAND(app(), kInzArea);
    testsupport::changeBehindIndex(table, 1, "INZCD", "    2", DBFBESTAND(app(), kInzArea, 1));
    testsupport::changeBehindIndex(table, 1, "NAAM", "PIETERS", DBFBESTAND(app(), kInzArea, 2));
    testsupport::changeBehindIndex(table, 1, "LAND", "BE", DBFBESTAND(app(), kInzArea, 3));

    Door door(folder);
    const std::size_t before = logged();
    door.con.keys({Key::Enter});
    ASSERT_TRUE(useShowTable(door.app, kInzArea, false, 0));
    EXPECT_EQ(door.con.pendingKeys(), 0u);
    EXPECT_EQ(door.con.timesShown("niet in orde"), 1);
    EXPECT_TRUE(door.con.showed("Van het bestand Inzenders waren 3 indexen niet in orde; die zijn"));
    expectNoFileShown(door.con);
    const std::string told = logSince(before);
    for (int k = 1; k <= 3; ++k)
        EXPECT_NE(told.find("De index " + DBFBESTAND(app(), kInzArea, k) + " van tabel " + table), std::string::npos)
            << told;
    WorkArea& inz = door.app.db.area(kInzArea);
    ASSERT_TRUE(inz.setOrder(kInzByCode).ok());
    EXPECT_TRUE(inz.seek("    2"));
}

// Regression: the refusal of a save whose key could not be checked named the table's path
// twice (the engine's words named the file, and the box again).
TEST_F(TableFaults, AKeyThatCouldNotBeCheckedNamesTheTableNotItsPath) {
    Door door(folder);
    ASSERT_TRUE(openShowTable(door.app, kInzArea, false, 0, 1).ok());  // the code index alone
    WorkArea& inz = door.app.db.area(kInzArea);
    const KeyTaken taken = inz.keyTaken(kInzByName, "JANSEN");
    ASSERT_TRUE(taken.unknown());
    const std::size_t before = logged();
    door.con.keys({Key::Enter});
    reportKeyNotChecked(door.app, inz, "de naam JANSEN", taken.why());
    EXPECT_TRUE(door.con.showed("Er is niets opgeslagen: er kon niet worden nagegaan of de naam JANSEN"));
    EXPECT_TRUE(door.con.showed("Het bestand Inzenders kan niet in de gevraagde volgorde worden gezet"));
    EXPECT_TRUE(door.con.showed("fout in het programma"));
    expectNoFileShown(door.con);
    EXPECT_NE(logSince(before).find(DBFBESTAND(app(), kInzArea)), std::string::npos) << logSince(before);
}

// Regression: a header that counts fewer records than the file holds was told with the paths
// of the table and of its index, on a line that began in lower case.
TEST_F(TableFaults, AHeaderThatCountsTooFewIsToldInSentencesWithoutPaths) {
    open(kInzArea);
    for (const char* code : {"    1", "    2", "    3"}) append(kInzArea, {{"INZCD", std::string(code)}});
    ASSERT_TRUE(app().db.closeAll().ok());
    const std::string table = DBFBESTAND(app(), kInzArea);
    std::string bytes = INLEZENFILE(table);
    bytes[4] = 1;  // the header counts one of the three
    ASSERT_TRUE(SCHRIJFFILE(table, bytes));

    Door door(folder);
    door.con.keys({Key::Enter});
    EXPECT_FALSE(useShowTable(door.app, kInzArea, false, 0));
    EXPECT_TRUE(door.con.showed("De kop van het bestand Inzenders telt minder records dan het bestand"));
    EXPECT_TRUE(door.con.showed("Telling in de kop"));
    EXPECT_FALSE(door.con.showed("de kop van de tabel"));
    expectNoFileShown(door.con);
}

}  // namespace
}  // namespace zandor
