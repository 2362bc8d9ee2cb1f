// "Na boeken": the copies of FIN, REK and MUT are made under temporary names, held while the
// menu runs and removed by every way out; the show's files stay byte for byte as they were;
// the rights gate; the reports of the other parts of the ledger.
#include "semiposting_fixture.hpp"
#include "finance/finance.hpp"
#include "platform/zandor/app/workfiles.hpp"

namespace zandor::testing {
namespace {

TEST_F(SemiPostingTest, TheCopiesGoAtTheEndAndTheShowFilesStayAsTheyWere) {
    fill(kMutArea, {{{"REKNR", "8000"}, {"BEDRAG", "-50.00"}, {"VERWNR", "00003"}}});
    fill(kFinArea, {{{"INZCD", "   12"}, {"TOTAAL", "30.00"}}});
    // Taken after the fills, which write to the show folder themselves, so that only what the run
    // does can make a difference.
    const auto before = showFiles();
    // No menu choice: the fixture answers the closing message with Enter and leaves with 0, the
    // plain way out.
    naBoeken({});
    EXPECT_TRUE(con().showed("Alles wordt in een kopiebestand gezet, de originele bestanden blijven intact."));
    for (const char* made : {"Bestand duplikaat inschrijfgeld aangemaakt", "Bestand duplikaat rekeningschema aangemaakt",
                             "Bestand duplikaat grootboekmutaties aangemaakt"})
        EXPECT_TRUE(con().showed(made)) << made;
    EXPECT_TRUE(con().showed("Na boeken"));
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_EQ(showFiles(), before);
}

TEST_F(SemiPostingTest, CopiesInUseAreHeldAgainstTheCleanUpOfAnotherWorkstation) {
    semipost::LedgerCopies copies(app());
    // From here the copies stand open in the work areas of FIN, REK and MUT, and that hold is what
    // the clean-up below has to respect.
    ASSERT_TRUE(copies.make());
    // What a killed run left: an unheld temporary file.
    const std::string leftOver = TEMPFILE(app().folders.cMapTemp, "dat");
    auto other = another();
    // The clean-up runs under the second workstation's app while the first still has its copies
    // open: the unheld file goes, the held ones stay.
    removeLeftOverTempFiles(other->app);
    EXPECT_FALSE(FILEEXISTS(leftOver));
    for (int f = 0; f < semipost::kCopyFiles; ++f) EXPECT_TRUE(FILEEXISTS(copies.file(semipost::CopyFile(f)))) << f;
    // The area keeps its usual alias while its file is the copy, so code that works through
    // kRekArea reads and writes the copy without knowing it.
    EXPECT_EQ(app().db.area(kRekArea).alias(), "REK");
    EXPECT_EQ(app().db.area(kRekArea).fileName(), copies.file(semipost::rekCopy));
    copies.close();
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_FALSE(app().db.area(kRekArea).used());
}

TEST_F(SemiPostingTest, TheCopiesHoldTheLiveRecordsInTheOrderOfTheFirstIndex) {
    // Codes 12, 3 and 7 go in as records 1, 2 and 3; record 3 is then deleted. The copy leaves it
    // out and follows the code order, so it holds 3 and then 12. The codes are padded on the left,
    // which makes the text order equal the numeric one: a space sorts before the 1 of 12.
    fill(kFinArea, {{{"INZCD", "   12"}, {"NAAM", "Bakker"}}, {{"INZCD", "    3"}, {"NAAM", "Aalst"}},
                    {{"INZCD", "    7"}, {"NAAM", "Weg"}}});
    ASSERT_TRUE(openShowTable(app(), kFinArea, false, 0).ok());
    ASSERT_TRUE(app().db.area(kFinArea).goTo(3).ok());
    ASSERT_TRUE(app().db.area(kFinArea).lockRecord(3).ok());
    ASSERT_TRUE(app().db.area(kFinArea).deleteRecord().ok());
    // The area has to be free again, because the copy is opened in this same one.
    ASSERT_TRUE(app().db.closeArea(kFinArea).ok());
    semipost::LedgerCopies copies(app());
    ASSERT_TRUE(copies.make());
    WorkArea& fin = app().db.area(kFinArea);
    EXPECT_EQ(fin.lastRec(), 2u);
    ASSERT_TRUE(fin.goTo(1).ok());
    EXPECT_EQ(fin.text("INZCD"), "    3");
    // Both orders of the copy: by code, then by name.
    ASSERT_TRUE(fin.setOrder(kFinByName).ok());
    // The key of the name order is in capitals: the record holds Bakker.
    EXPECT_TRUE(fin.seek("BAKKER"));
    EXPECT_EQ(app().db.area(kMutArea).orderCount(), 2);
    EXPECT_EQ(app().db.area(kRekArea).orderCount(), 1);
}

TEST_F(SemiPostingTest, ATableThatCannotBeCopiedIsNamedAndNothingIsLeft) {
    // Removed before the snapshot, so the comparison at the end expects the folder without this
    // table.
    std::filesystem::remove(DBFBESTAND(app(), kMutArea));
    const auto before = showFiles();
    con().keys({Key::Enter});  // the message
    // Called directly instead of through naBoeken: the preparation fails, so no closing message or
    // menu comes to take further keys.
    GRBv(app());
    EXPECT_TRUE(con().showed("Mutaties grootboek"));
    EXPECT_FALSE(con().showed("Druk op OK om door te gaan."));
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_EQ(showFiles(), before);
    // FIN could be copied, yet its area must be free too: a failure on one table gives up all the
    // copies.
    EXPECT_FALSE(app().db.area(kFinArea).used());
}

TEST_F(SemiPostingTest, TheReportsOfTheOtherLedgerPartsAreNotYetAvailable) {
    // Each digit chooses a report and the Enter after it dismisses the message; the menu then
    // takes the next digit.
    naBoeken({'2', Key::Enter, '3', Key::Enter, '4', Key::Enter, '5', Key::Enter, '6', Key::Enter});
    for (const char* item : {"Grootboekkaarten", "Financieel verslag", "Specificaties betalingen inschrijfgeld",
                             "Berekening verschuldigd BTWbedrag", "Export grootboek naar Excel"})
        EXPECT_TRUE(con().showed(item)) << item;
    EXPECT_TRUE(con().showed("nog niet beschikbaar"));
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(SemiPostingTest, TheRightsGateComesBeforeAnythingIsPrepared) {
    ASSERT_TRUE(setFinanceRights(app(), true));
    becomeUser(1);
    con().keys({'3', Key::Enter});  // "Overzichten na boeken", the refusal
    // Entered one menu higher than the other tests, since the refusal must fall on the choice
    // itself, before GRBv makes any copy.
    GRB(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd voor dit onderdeel"));
    EXPECT_FALSE(con().showed("Voorbereiding"));
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(SemiPostingTest, AWrongPasswordAtAReportEndsTheMenuAndRemovesTheCopies) {
    ASSERT_TRUE(setFinanceRights(app(), true));
    // The queue follows the screens: Enter for the closing message, 1 for the trial balance, the
    // password, Enter for the refusal. No 0 follows, because the refusal itself has to end the
    // menu.
    con().keys({Key::Enter, '1'});
    password("fout");
    con().keys({Key::Enter});  // the refusal
    GRBv(app());
    EXPECT_TRUE(con().showed("Fout wachtwoord. U bent niet bevoegd!"));
    EXPECT_FALSE(con().showed("Saldibalans"));
    EXPECT_TRUE(tempFiles().empty());
}

}  // namespace
}  // namespace zandor::testing
