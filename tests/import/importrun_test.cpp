// The import run: a checked delivery replaces the show's code tables, entries and sales,
// merges the exhibitors and rebuilds the fee records; what is missing, unchecked, refused or
// in use changes nothing.
#include <fstream>

#include "importrun_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

using importtest::entryRow;
using importtest::exhibitorRow;

class ImportRun : public ImportRunTest {};

TEST_F(ImportRun, ACheckedDeliveryReplacesTheShow) {
    fillOldShow();
    deliver(checked(importtest::smallDelivery()));
    runImport();
    EXPECT_TRUE(con().showed("Klaar met importeren"));
    // The delivered show groups, and the fixed ones the delivery lacked, in their order.
    EXPECT_EQ(table(kSubshowArea, {"SUBSHOWCD", "NAAM"}),
              (std::vector<std::string>{"01|Hoofdshow                     ", "11|Ter erkenning                 ",
                                        "12|Kennismakingsklasse           ", "13|Spiegel der Fokkerij          "}));
    EXPECT_EQ(table(kRasArea, {"RASCD"}), (std::vector<std::string>{"060001", "010001"}));
    // The show's own exhibitor stays, without entries; the delivered ones are counted.
    EXPECT_EQ(table(kInzArea, {"INZCD", "NAAM", "AANTAL", "INVOER1", "INVOER6", "SELECTVP", "JAAR0"}),
              (std::vector<std::string>{"   99|Eigen lid                     |   0|   0|   0| | ",
                                        "  101|Jansen J.                     |   2|   0|   2|J|J",
                                        "  102|Pietersen P.                  |   1|   0|   1|J|J",
                                        "  103|Klaassen K.                   |   2|   1|   1|J|J"}));
    // Entries numbered on from the counter, marks normalised, no cage numbers.
    EXPECT_EQ(table(kCatArea, {"INZCD", "SUBSHOWCD", "RASCD", "KLEURCD", "MERK", "NUMMER", "KOOI"}),
              (std::vector<std::string>{"  101|01|060001|060001|NL23-123       |!!!\"|      ",
                                        "  101|01|060001|060002|NL23-123       |!!!#|      ",
                                        "  102|01|060001|060001|NL23-123       |!!!$|      ",
                                        "  103|01|010001|010001|4KL-123        |!!!%|      ",
                                        "  103|01|060001|060001|NL23-123       |!!!&|      "}));
    // One sale, for the entry for sale, coupled by its entry number.
    EXPECT_EQ(table(kVrkArea, {"INZCD", "SAMEN", "SAMEN1", "KOOI", "VERKOCHT"}),
              std::vector<std::string>{"  102|!!!$|!!!$|      |N"});
    EXPECT_EQ(table(kFinArea, {"INZCD", "BEDRAG9", "TOTAAL", "NAAM"}),
              (std::vector<std::string>{"  101|   12.50|     12.50|Jansen", "  102|   12.50|     12.50|Pieter",
                                        "  103|   12.50|     12.50|Klaass"}));
    // The delivered files stay when not asked otherwise.
    EXPECT_TRUE(std::filesystem::exists(path(Delivered::inz)));
}

TEST_F(ImportRun, AnUncheckedDeliveryIsRefusedAndChangesNothing) {
    fillOldShow();
    deliver(importtest::smallDelivery());
    con().keys({Key::Enter});
    IMPortAOc(app());
    EXPECT_TRUE(told("Geen enkele inzender of inschrijving in de bestanden van Animal Office is goedgekeurd."));
    EXPECT_EQ(table(kCatArea, {"INZCD"}), std::vector<std::string>{"   99"});
    EXPECT_EQ(table(kSubshowArea, {"SUBSHOWCD"}), std::vector<std::string>{"05"});
}

TEST_F(ImportRun, ADeliveredFileLackingAFieldIsRefusedNamingFileAndField) {
    fillOldShow();
    importtest::Delivery d = checked(importtest::smallDelivery());
    d.dropFields[Delivered::cat] = {"prys"};
    deliver(d);
    con().keys({Key::Enter});
    IMPortAOc(app());
    EXPECT_TRUE(told("Het bestand " + name(Delivered::cat) + " mist het veld prys."));
    EXPECT_TRUE(told("Er is niets ge\u00efmporteerd."));
    EXPECT_EQ(table(kCatArea, {"INZCD"}), std::vector<std::string>{"   99"});
    EXPECT_EQ(table(kRasArea, {"RASCD"}), std::vector<std::string>{"999999"});
}

TEST_F(ImportRun, ADeliveredFileThatIsNoTableIsRefused) {
    fillOldShow();
    deliver(checked(importtest::smallDelivery()));
    std::filesystem::remove(path(Delivered::kleur));
    std::ofstream(path(Delivered::kleur)) << "geen tabel";
    con().keys({Key::Enter});
    IMPortAOc(app());
    EXPECT_TRUE(told("Het bestand " + name(Delivered::kleur) + " is geen leesbare tabel."));
    EXPECT_EQ(table(kCatArea, {"INZCD"}), std::vector<std::string>{"   99"});
}

// Regression: the message named the folders by their whole paths. It names the files by their
// names, each folder by its name, and says to put them there; the paths go to the error log.
TEST_F(ImportRun, MissingFilesAreEachNamedAndNothingChanges) {
    fillOldShow();
    importtest::Delivery d = checked(importtest::smallDelivery());
    d.leaveOut = {Delivered::speccl, Delivered::klas};
    deliver(d);
    con().keys({Key::Enter});  // one message names them all
    IMPortAOc(app());
    for (Delivered which : {Delivered::klas, Delivered::speccl})
        EXPECT_TRUE(con().showedTogether("Er ontbreken vereiste bestanden, import wordt afgebroken",
                                         deliveredFile(which).fileName))
            << path(which);
    EXPECT_TRUE(con().showed("Niet aanwezig in de map animaloffice:"));
    EXPECT_TRUE(con().showed("Niet aanwezig in de map DATA:"));
    EXPECT_TRUE(con().showed("Zet de bestanden in die mappen en probeer het opnieuw."));
    for (const char* folder : {"animaloffice/", "DATA/"}) EXPECT_FALSE(con().showed(folder)) << folder;
    const std::string log = testsupport::fileText(SYSTEMFILE(app(), 7));
    for (const std::string& folder : {app().folders.cMapImportAO, app().folders.cMapImportData})
        EXPECT_NE(log.find(folder), std::string::npos) << log;
    EXPECT_EQ(table(kCatArea, {"INZCD"}), std::vector<std::string>{"   99"});
}

TEST_F(ImportRun, ATableInUseElsewhereStopsTheRunBeforeTheForm) {
    fillOldShow();
    deliver(checked(importtest::smallDelivery()));
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kVrkArea, false, 0).ok());
    con().keys({Key::Enter});
    IMPortAOc(app());
    EXPECT_TRUE(con().showed("Importeren wordt afgebroken omdat bestanden in gebruik zijn."));
    EXPECT_FALSE(con().showed("Lees eerst de handleiding"));
    DBCLOSEALL(other->app);
    EXPECT_EQ(table(kCatArea, {"INZCD"}), std::vector<std::string>{"   99"});
}

TEST_F(ImportRun, TheFormAsTheUserConfirmsIt) {
    deliver(checked(importtest::smallDelivery()));
    runImport("JNJNJNJ");
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(con().shown(), "Zijn deze gegevens juist"),
                                            "import/pictures/import_options"));
}

// Only J and N pass a question; a lower-case letter is taken in capitals.
TEST_F(ImportRun, AnAnswerOtherThanJOrNIsRefused) {
    deliver(checked(importtest::smallDelivery()));
    answer("x");
    importKeys("jjjjjjn");
    IMPortAOc(app());
    EXPECT_TRUE(con().showed("J of N"));
    EXPECT_TRUE(con().showed("Klaar met importeren"));
}

// Nee to the second question shows the form again with the answers as typed; Esc leaves.
TEST_F(ImportRun, NeeShowsTheFormAgainAndEscLeavesWithoutChange) {
    fillOldShow();
    deliver(checked(importtest::smallDelivery()));
    answer("JNNNNNJ");
    con().type("JN");
    con().keys({Key::Esc});
    IMPortAOc(app());
    const auto& screens = con().shown();
    bool againAsTyped = false;
    for (const std::string& s : screens)
        againAsTyped = againAsTyped || (s.find("Zeker weten (importeren in") == std::string::npos &&
                                        s.find("Jeugdleden") != std::string::npos);
    EXPECT_TRUE(againAsTyped);
    EXPECT_EQ(table(kCatArea, {"INZCD"}), std::vector<std::string>{"   99"});
    EXPECT_TRUE(std::filesystem::exists(path(Delivered::inz)));
}

TEST_F(ImportRun, AnotherUserIsRefusedAfterConfirmingAndNothingChanges) {
    fillOldShow();
    becomeUser(3);
    deliver(checked(importtest::smallDelivery()));
    answer("NJJJJJN");
    con().type("JJ");
    con().keys({Key::Enter});
    IMPortAOc(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(table(kCatArea, {"INZCD"}), std::vector<std::string>{"   99"});
}

TEST_F(ImportRun, OptionSevenRemovesTheAnimalOfficeFilesAndKeepsTheCodeFiles) {
    deliver(checked(importtest::smallDelivery()));
    runImport("NJJJJJJ");
    EXPECT_TRUE(con().showed("Klaar met importeren"));
    for (const DeliveredFile& f : deliveredFiles()) {
        if (f.requiredByImport) {
            EXPECT_EQ(std::filesystem::exists(path(f.which)), !f.removedAfterImport) << f.fileName;
        }
    }
    EXPECT_EQ(table(kCatArea, {"INZCD"}).size(), 5u);
}

}  // namespace
}  // namespace zandor::testing
