// "Verwerken": a daybook posted through its menu and form, with exact mutations, balances and
// payments; lines that cannot be posted named with their reason and kept; the checks that refuse
// a daybook; a run broken off leaving the books as they were.
#include <gtest/gtest.h>

#include "finance/posting/posting.hpp"
#include "posting_fixture.hpp"

namespace zandor::testing {
namespace {

// Every test queues the whole dialogue first and only then calls GRBc, so the answers must stand
// in the order the screens ask for them: backup question, menu, form, messages, Esc. One answer
// too few or too many shifts those after it.
class Posting : public PostingTest {
protected:
    void SetUp() override {
        PostingTest::SetUp();
        con().keysOnlyForWaits();
    }
    // Enter on the backup question.
    void startPosting() { con().keys({Key::Enter}); }
    // Chooses daybook d in the menu, answers the report question and confirms.
    void postDaybook(int d, const std::string& report = "N") {
        con().type(std::to_string(d));
        con().type(report);
        con().keys({Key::Enter});
        con().type("J");  // "Zijn deze gegevens juist"
    }
    // Esc in the menu ends GRBc, so this comes last in the queue, after the answers to all
    // messages.
    void leave() { con().keys({Key::Esc}); }
};

TEST_F(Posting, PostsTheLinesOfTwoDaybooksWithExactMutationsBalancesAndPayments) {
    // Covers a receipt with VAT, a payment by an exhibitor and a negative amount, the last two
    // sharing voucher 002.
    daybookLines(0, {line(0, "8000", 12100, "", "2", 2100, "001"), line(0, "1100", 5000, "   12", "", 0, "002"),
                     line(0, "8000", -2000, "", "", 0, "002")});
    // A memorial daybook must add up to zero before it is posted: -15.00 + 15.00 = 0.
    daybookLines(9, {line(9, "1100", -1500, "   12", "", 0, "003"), line(9, "8000", 1500, "", "", 0, "003")});
    startPosting();
    postDaybook(0);
    postDaybook(9);
    leave();
    GRBc(app());
    // Each line is balanced by its daybook's account. In daybook 0 the line's account gets the
    // reversed amount: 121.00 with 21.00 VAT gives -100.00 on 8000, -21.00 on 1942 and 121.00 on
    // 1000, together zero. In memorial daybook 9 the account keeps the line's own sign and 1090
    // takes the reverse. The last field is the processing number, one for each daybook posted.
    EXPECT_EQ(mutations(), (std::vector<std::string>{
                               "8000|Betaling|-100.00|2|-21.00||0|001|00001",
                               "1942|Betaling|-21.00|2|0.00||0|001|00001",
                               "1000|Betaling|121.00||0.00||0|001|00001",
                               "1100|Betaling|-50.00||0.00|12|0|002|00001",
                               "1000|Betaling|50.00||0.00||0|002|00001",
                               "8000|Betaling|20.00||0.00||0|002|00001",
                               "1000|Betaling|-20.00||0.00||0|002|00001",
                               "1100|Betaling|-15.00||0.00|12|9|003|00002",
                               "1090|Betaling|15.00||0.00||9|003|00002",
                               "8000|Betaling|15.00||0.00||9|003|00002",
                               "1090|Betaling|-15.00||0.00||9|003|00002",
                           }));
    const std::vector<std::string> rek = balances();
    EXPECT_EQ(rek[0], "1000|251.00");  // 100.00 + 121.00 + 50.00 - 20.00
    EXPECT_EQ(rek[9], "1090|0.00");
    // 1100 gets -50.00 - 15.00, 8000 gets -100.00 + 20.00 + 15.00, and 1942 starts at 5.00 in the
    // fixture, less 21.00.
    EXPECT_EQ(rek[10], "1100|-65.00");
    EXPECT_EQ(rek[11], "8000|-65.00");
    EXPECT_EQ(rek[12], "1942|-16.00");
    // The fixture makes 13 accounts, ten for daybooks and three others; posting adds six.
    EXPECT_EQ(rek.size(), 19u);  // the VAT accounts that were missing made
    // Both daybooks pay for exhibitor 12: 50.00 + 15.00 = 65.00 moves from ONVERWERK (50.00 to
    // -15.00) to BETAALD (10.00 to 75.00).
    EXPECT_EQ(feeRecords(), (std::vector<std::string>{"12|-15.00|75.00"}));
    EXPECT_TRUE(daybook(0).empty());
    EXPECT_TRUE(daybook(9).empty());
    EXPECT_EQ(app().db.area(booking::daybookArea(0)).used(), false);
    for (int n : {int(kInzArea), int(kFinArea), int(kRekArea), int(kMutArea)}) EXPECT_FALSE(app().db.area(n).used()) << n;
    // Every order of MUT follows what was appended.
    ASSERT_TRUE(openShowTable(app(), kMutArea, false, 0).ok());
    WorkArea& mut = app().db.area(kMutArea);
    ASSERT_TRUE(mut.setOrder(kMutByDaybook).ok());
    // The key is the daybook's digit followed by the voucher number: daybook 9, voucher 003.
    EXPECT_TRUE(mut.seek("9003"));
    ASSERT_TRUE(mut.setOrder(kMutByExhibitor).ok());
    EXPECT_TRUE(mut.seek("   12"));
}

TEST_F(Posting, NamesEveryLineThatCannotBePostedAndKeepsIt) {
    // Only voucher 002 can be posted. Exhibitor 13 exists in INZ but has no FIN record, and a VAT
    // code of one space counts as no code.
    daybookLines(1, {line(1, "8123", 500, "", "", 0, "001"), line(1, "8000", 700, "", "", 0, "002"),
                     line(1, "1100", 900, "   13", "", 0, "003"), line(1, "8000", 1100, "", " ", 100, "004")});
    startPosting();
    postDaybook(1);
    con().keys({Key::Enter, Key::Enter});  // the lines named before, and after the posting
    leave();
    GRBc(app());
    for (const char* said : {"3 regel(s) kunnen wegens fouten niet worden verwerkt. Deze blijven in het", "boekingsbestand staan.",
                             "stuk 001 Betaling: rekening 8123 staat niet in het rekeningschema",
                             "stuk 003 Betaling: inzender 13 heeft geen record bij de inschrijfgelden",
                             "stuk 004 Betaling: btw-bedrag zonder btw-code", "Niet alle boekingen zijn verwerkt!"})
        EXPECT_TRUE(con().showed(said)) << said;
    EXPECT_EQ(daybook(1), (std::vector<std::string>{"8123|5.00|001|N", "1100|9.00|003|N", "8000|11.00|004|N"}));
    EXPECT_EQ(mutations(), (std::vector<std::string>{"8000|Betaling|-7.00||0.00||1|002|00001",
                                                     "1010|Betaling|7.00||0.00||1|002|00001"}));
    // The table holds the three lines alone.
    ASSERT_TRUE(openShowTable(app(), booking::daybookArea(1), false, 0).ok());
    // The record count would include deleted records, so 3 shows that the posted line was really
    // removed and not just marked.
    EXPECT_EQ(app().db.area(booking::daybookArea(1)).lastRec(), 3u);
}

TEST_F(Posting, RefusesAMemorialDaybookWithALineThatCannotBePosted) {
    // The amounts cancel out, so the check on zero passes and the unknown account 8123 alone
    // causes the refusal. Unlike daybook 1 above, a memorial daybook is not posted in part, as the
    // remainder would no longer balance.
    daybookLines(8, {line(8, "8000", 500, "", "", 0, "001"), line(8, "8123", -500, "", "", 0, "001")});
    startPosting();
    postDaybook(8);
    con().keys({Key::Enter});
    leave();
    GRBc(app());
    EXPECT_TRUE(con().showed("1 regel(s) kunnen wegens fouten niet worden verwerkt."));
    EXPECT_TRUE(con().showed("NIETS verwerkt"));
    EXPECT_TRUE(con().showed("stuk 001 Betaling: rekening 8123 staat niet in het rekeningschema"));
    EXPECT_TRUE(mutations().empty());
    EXPECT_EQ(daybook(8).size(), 2u);
    EXPECT_EQ(balances()[8], "1080|0.00");
}

TEST_F(Posting, RefusesAMemorialDaybookNotAtZeroAndAnEmptyDaybook) {
    // One cent off zero is enough to be refused.
    daybookLines(9, {line(9, "8000", 1, "", "", 0, "001")});
    startPosting();
    // Both daybooks are refused as soon as they are chosen, so no answers for the form are queued;
    // Enter closes the message and the menu takes the next choice.
    con().type("9");
    con().keys({Key::Enter});
    con().type("3");
    con().keys({Key::Enter});
    leave();
    GRBc(app());
    EXPECT_TRUE(con().showed("Dit dagboek (type memoriaal) Loopt niet op nul."));
    EXPECT_TRUE(con().showed("Dit dagboek bevat geen boekingen!"));
    EXPECT_TRUE(mutations().empty());
}

TEST_F(Posting, GivesNoProcessingNumberTwice) {
    // Processing numbers have five digits, so nothing higher can follow 99999. This seeded record
    // is the one mutation counted at the end.
    fill(kMutArea, {{{"REKNR", "8000"}, {"VERWNR", "99999"}}});
    daybookLines(1, {line(1, "8000", 700)});
    startPosting();
    con().type("1");
    con().keys({Key::Enter});
    leave();
    GRBc(app());
    EXPECT_TRUE(con().showed("Het hoogste verwerkingsnummer (99999) is al gebruikt"));
    EXPECT_EQ(mutations().size(), 1u);
    EXPECT_EQ(daybook(1).size(), 1u);
}

TEST_F(Posting, ABrokenOffRunLeavesTheBooksAsTheyWere) {
    daybookLines(0, {line(0, "8000", 12100, "", "2", 2100, "001"), line(0, "1100", 5000, "   12", "", 0, "002")});
    const std::vector<std::string> rek = balances();
    // The Esc below has to reach the posting while it is running, not wait for the next question,
    // so keys are no longer held back for waits.
    con().keysOnlyForWaits(false);
    startPosting();
    postDaybook(0);
    con().keys({Key::Esc});
    con().type("J");  // stop
    con().keys({Key::Enter});  // nothing posted
    leave();
    GRBc(app());
    EXPECT_TRUE(con().showed("Het verwerken is afgebroken. Er is NIETS verwerkt!"));
    EXPECT_TRUE(mutations().empty());
    std::vector<std::string> after = balances();
    // Balances come in record order and new accounts are appended, so cutting the tail leaves
    // exactly the accounts that were there before.
    after.resize(rek.size());  // the VAT accounts that were missing are made all the same
    EXPECT_EQ(after, rek);
    EXPECT_EQ(feeRecords(), (std::vector<std::string>{"12|50.00|10.00"}));
    EXPECT_EQ(daybook(0).size(), 2u);
}

// A daybook whose lines were deleted (as reading a new chart does) and not yet packed was
// counted by its records: the menu counts the lines that are left.
TEST_F(Posting, TheMenuCountsTheLinesThatAreNotDeleted) {
    daybookLines(1, {line(1, "8000", 700, "", "", 0, "001"), line(1, "8000", 800, "", "", 0, "002"),
                     line(1, "8000", 900, "", "", 0, "003"), line(1, "8000", 1000, "", "", 0, "004")});
    const int n = booking::daybookArea(1);
    ASSERT_TRUE(openShowTable(app(), n, true, 0).ok());
    WorkArea& area = app().db.area(n);
    // Records 1 and 3 are only marked as deleted; the table still holds four records, of which two
    // count.
    for (std::uint32_t recno : {1u, 3u}) ASSERT_TRUE(area.goTo(recno).ok() && area.deleteRecord().ok());
    ASSERT_TRUE(app().db.closeArea(n).ok());
    startPosting();
    leave();
    GRBc(app());
    // The dash and spaces around the number keep a count such as 12 from matching.
    EXPECT_TRUE(con().showed(" - 2 regels ")) << con().snapshot();
    EXPECT_FALSE(con().showed(" - 4 regels "));
}

TEST_F(Posting, EscOnTheBackupQuestionOrTheFormPostsNothing) {
    daybookLines(1, {line(1, "8000", 700)});
    // The first run ends at the backup question, before any menu, so it needs no further Esc. The
    // second gets as far as the form and needs one Esc there and one for the menu.
    con().keys({Key::Esc});
    GRBc(app());
    startPosting();
    con().type("1");
    con().keys({Key::Esc});
    leave();
    GRBc(app());
    EXPECT_TRUE(mutations().empty());
    EXPECT_EQ(daybook(1).size(), 1u);
}

TEST_F(Posting, TheReportQuestionTakesJOrNAndSaysSo) {
    daybookLines(1, {line(1, "8000", 700)});
    startPosting();
    con().type("1");
    // X is neither J nor N: the form must name the two valid answers, and the Esc that follows
    // leaves it with nothing posted.
    con().type("X");
    con().keys({Key::Enter});
    con().keys({Key::Esc});
    leave();
    GRBc(app());
    EXPECT_TRUE(con().showed("J of N"));
    EXPECT_TRUE(mutations().empty());
}

}  // namespace
}  // namespace zandor::testing
