// The Animal Office menu, its explanation and the one-time menu: the items reach their work,
// the switch item shows the setting as it is after the switch screen, Esc leaves.
#include "check_fixture.hpp"
#include "import/import.hpp"

#include <algorithm>
#include <sstream>

namespace zandor::testing {
namespace {

class AnimalOfficeMenu : public ImportTest {};

TEST_F(AnimalOfficeMenu, TheExplanationStandsFromRowFourAndAnyKeyLeaves) {
    con().type("1");
    con().keys({Key::Esc});  // leaves the explanation
    con().keys({Key::Esc});  // leaves the menu
    IMPortAO(app());
    EXPECT_TRUE(con().showed("Korte uitleg - zie ook de handleiding"));
    EXPECT_TRUE(con().showed("in Zandor. Deze plaatst u in de map"));
    EXPECT_TRUE(con().showed("Summiere uitleg"));
    EXPECT_EQ(app().session.nMKHistorieAantal, 0);
    // The explanation's screen: its first line on row 4, its last on row 17, the key on 23.
    const auto screen = std::find_if(con().shown().begin(), con().shown().end(),
                                     [](const std::string& s) { return s.find("Summiere uitleg") != std::string::npos; });
    ASSERT_NE(screen, con().shown().end());
    std::vector<std::string> rows;
    std::istringstream lines(*screen);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[4].rfind("U krijgt een aantal bestanden van Animal Office (AO) voor het importeren", 0), 0u);
    EXPECT_EQ(rows[17].rfind("Graag ook de handleiding lezen!", 0), 0u);
    EXPECT_EQ(rows[23].rfind("Druk op een toets", 0), 0u);
}

// The explanation names the folder the check and the import read: on the line of its sentence
// when it fits, otherwise on the line below, a long folder shown by its end.
TEST_F(AnimalOfficeMenu, TheExplanationNamesTheFolderTheImportReads) {
    const std::string longFolder = "/" + std::string(60, 'a') + "/" + std::string(30, 'b') + "/animaloffice/";
    struct Case {
        std::string folder;
        std::string row5;
        std::string row6;
    };
    const Case cases[] = {
        {"/srv/zandor/animaloffice/", "in Zandor. Deze plaatst u in de map /srv/zandor/animaloffice/", ""},
        {longFolder, "in Zandor. Deze plaatst u in de map", "..." + longFolder.substr(longFolder.size() - 77)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        con().forget();
        app().folders.cMapImportAO = c.folder;
        con().type("1");
        con().keys({Key::Esc, Key::Esc});
        IMPortAO(app());
        const auto screen = std::find_if(con().shown().begin(), con().shown().end(), [](const std::string& s) {
            return s.find("Summiere uitleg") != std::string::npos;
        });
        ASSERT_NE(screen, con().shown().end());
        std::vector<std::string> rows;
        std::istringstream lines(*screen);
        for (std::string line; std::getline(lines, line);) rows.push_back(line);
        ASSERT_EQ(rows.size(), 25u);
        EXPECT_EQ(rows[5], PADRIGHT(c.row5, 80));
        EXPECT_EQ(rows[6], PADRIGHT(c.row6, 80));
        EXPECT_EQ(screen->find("C:\\"), std::string::npos);
    }
}

TEST_F(AnimalOfficeMenu, TheOneTimeMenuShowsTheSwitchAsItIsNow) {
    app().show.mm_cAnimalOffice = "N";
    // "4" the one-time menu (hot letter z of "zaken" as well), "2" the switch: J, confirmed.
    con().type("z2");
    password();
    fields({"J"});
    con().type("J");
    con().keys({Key::Esc, Key::Esc});
    IMPortAO(app());
    EXPECT_TRUE(con().showed("Gebruikt u Animal Office (nu Nee)"));
    EXPECT_TRUE(con().showed("Gebruikt u Animal Office (nu Ja)"));
    EXPECT_EQ(stored().mm_cAnimalOffice, "J");
    EXPECT_TRUE(con().showed("Annimal Office"));
    EXPECT_EQ(app().session.nMKHistorieAantal, 0);
}

TEST_F(AnimalOfficeMenu, RenumberingOpensTheRecodingByFederationNumber) {
    con().type("41");
    con().keys({Key::Esc});  // the order of the federations
    con().keys({Key::Esc});
    con().keys({Key::Esc});
    IMPortAO(app());
    EXPECT_TRUE(con().showed("Volgorde van welke bond eerst te gebruiken"));
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// Without a delivery the import names the files it misses in one message and stops: one key
// back to the menu (one box per file took 10 to 12 keys).
TEST_F(AnimalOfficeMenu, TheImportItselfRunsFromItemThree) {
    con().type("3");
    con().keys({Key::Enter, Key::Esc});
    IMPortAO(app());
    EXPECT_TRUE(con().showed("Er ontbreken vereiste bestanden, import wordt afgebroken"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::testing
