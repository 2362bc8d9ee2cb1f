// The card run: a card per cage of every number not printed yet, the later cards of a number
// sold together marked as such, the marks set once the document is whole, numbered documents
// that never replace an earlier one, and a document that could not be written.
#include <gmock/gmock.h>

#include "sales/cards/cards_fixture.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/failing_call.hpp"
#include "support/libreoffice.hpp"
#include "support/workstation.hpp"

namespace zandor::salestest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CardRun : public CardsTest {};

TEST_F(CardRun, ByCageACardForEveryCageWithAnEntry) {
    cardRun("K");
    const std::string doc = document(1);
    const std::vector<std::string> card = cards(doc);
    ASSERT_EQ(card.size(), 5u);  // 5, 12, 13, 14 and 31; cage 30 has no entry
    const std::string euro = "\\'80";
    EXPECT_THAT(card[0], HasSubstr("TE KOOP " + euro + " 20.00"));
    EXPECT_THAT(card[0], HasSubstr("ADMINISTRATIE"));
    EXPECT_THAT(card[0], Not(HasSubstr("Samen met")));
    EXPECT_THAT(card[0], HasSubstr("Uit te betalen " + euro + " 18.00"));
    EXPECT_THAT(card[0], HasSubstr("J. de Vries"));
    EXPECT_THAT(card[0], HasSubstr("8161 AB Epe"));
    EXPECT_THAT(card[0], HasSubstr("KLN K.12.345"));  // the kind of the federation of the animal group
    // The group: the first card is the administration's, the later two are not, and each
    // names the cages of the others and pays out its own entry's net amount.
    EXPECT_THAT(card[1], HasSubstr("Kooi 12"));
    EXPECT_THAT(card[1], HasSubstr("Samen met: 13/14"));
    EXPECT_THAT(card[1], Not(HasSubstr("NIET VOOR ADMINISTRATIE")));
    EXPECT_THAT(card[1], Not(HasSubstr("Niet van toepassing")));
    EXPECT_THAT(card[2], HasSubstr("Kooi 13"));
    EXPECT_THAT(card[2], HasSubstr("Samen met: 12/14"));
    EXPECT_THAT(card[2], HasSubstr("NIET VOOR ADMINISTRATIE"));
    EXPECT_THAT(card[2], HasSubstr("Niet van toepassing"));
    EXPECT_THAT(card[2], HasSubstr("Uit te betalen " + euro + " 36.00"));
    EXPECT_THAT(card[3], HasSubstr("Samen met: 12/13"));
    EXPECT_THAT(card[3], HasSubstr("NIET VOOR ADMINISTRATIE"));
    EXPECT_THAT(card[3], HasSubstr("Uit te betalen " + euro + " 45.00"));
    // The pair's first card is that of cage 31: its cage 30 got none.
    EXPECT_THAT(card[4], HasSubstr("Kooi 31"));
    EXPECT_THAT(card[4], Not(HasSubstr("NIET VOOR ADMINISTRATIE")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_TRUE(con().showed("kooi 30"));
    EXPECT_TRUE(con().showed("SVP direct de verkoopkaarten vanuit Word afdrukken"));
    EXPECT_EQ(mark(single), "J");
    EXPECT_EQ(mark(group), "J");
    EXPECT_EQ(mark(pair), "J");
    EXPECT_EQ(mark(empty), "N");  // no card, so not printed
    EXPECT_FALSE(vrk().fileLocked());
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
}

TEST_F(CardRun, ByExhibitorAndOnlyWhatIsNotPrintedYetInTheNextDocument) {
    setMark(group, "J");
    cardRun("I");
    ASSERT_EQ(cards(document(1)).size(), 2u);  // 5 and 31
    EXPECT_EQ(mark(single), "J");

    // Nothing new: a document all the same, under the next number, without cards.
    cardRun("K", 2);
    EXPECT_TRUE(cards(document(2)).empty());
    EXPECT_EQ(testsupport::openGroups(document(2)), 0);

    // Set back and added in between: only those.
    setMark(group, "N");
    entry("1", "01   5", "   40 ", {{"NUMMER", "   8"}, {"KOOP", "J"}, {"PRYS", "10.00"}});
    one().append(kVrkArea, {{"SAMEN", "   8"}, {"SAMEN1", "   8"}, {"KOOI", "   40 "}, {"KOOI1", "   40 "}, {"INZCD", "    1"}});
    relate(app());
    cardRun("K", 2);
    const std::vector<std::string> card = cards(document(3));
    ASSERT_EQ(card.size(), 4u);
    EXPECT_THAT(card[0], HasSubstr("Kooi 12"));
    EXPECT_THAT(card[3], HasSubstr("Kooi 40"));
    EXPECT_THAT(testsupport::fileText(tekst + "T_Verkoop Verkoopkaarten 1.rtf"), HasSubstr("Kooi 31"));  // kept
}

// Symptom: when the document could not be written to the end, the numbers were marked printed
// all the same, and their cards were never printed. Fix: the marks become "printed" only once
// the document is whole and in place; otherwise the user is told and they stay to be printed.
TEST_F(CardRun, ADocumentThatCannotBeWrittenLeavesTheNumbersToBePrinted) {
    // A workstation whose disk refuses the first write of the document.
    testsupport::DoorStation<testsupport::RecordingConsole> door(folder);
    testsupport::workOnShowT(door.app);
    priceRules(door.app);
    door.app.user.m_map_tekst = tekst;
    ASSERT_TRUE(openSalesTables(door.app));
    relate(door.app);
    const auto done = testsupport::failNthWrite(door.io, testsupport::pathHolds("Verkoopkaarten"));
    door.con.keysOnlyForWaits();
    door.con.type("K");
    door.con.keys({Key::Enter, 'J', Key::Enter, Key::Enter});  // the failure, the cage without an entry
    TThvaa(door.app);
    door.io.onCall({});
    EXPECT_TRUE(*done);
    EXPECT_EQ(door.con.pendingKeys(), 0u);
    EXPECT_FALSE(documentExists(1));
    EXPECT_FALSE(door.con.showed("SVP direct de verkoopkaarten"));
    EXPECT_EQ(mark(single), "X");
    EXPECT_EQ(mark(group), "X");
    EXPECT_EQ(mark(empty), "N");
    EXPECT_FALSE(door.app.db.area(kVrkArea).fileLocked());

    // The browse of the print marks shows them to be printed.
    con().keys({'2', Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    TThvab(app());
    EXPECT_TRUE(con().showed("Ja\u2502 5 "));

    // The next run prints them, under the first free number.
    cardRun("K");
    EXPECT_EQ(cards(document(1)).size(), 5u);
    EXPECT_EQ(mark(single), "J");
}

TEST_F(CardRun, BrokenOffTheDocumentIsClosedAndItsNumbersStayToBePrinted) {
    con().type("K");
    con().keys({Key::Enter, 'J', Key::Esc, 'J', Key::Enter, Key::Enter});  // Esc at once, "stop"
    TThvaa(app());
    const std::string doc = document(1);
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_TRUE(con().showed("afgebroken"));
    EXPECT_EQ(mark(single), " ");  // not reached
    EXPECT_FALSE(vrk().fileLocked());
}

TEST_F(CardRun, EscInTheFormChangesNothing) {
    con().keys({Key::Esc});
    TThvaa(app());
    EXPECT_FALSE(documentExists(1));
    EXPECT_EQ(mark(single), " ");
}

// As the word processor shows the cards: A4 portrait in two columns, the euro sign and a
// breed with "ë" as typed, a long breed name cut.
TEST_F(CardRun, LibreOfficeShowsTheCardsOnA4InTwoColumns) {
    one().append(kRasArea, {{"RASCD", "01   6"}, {"RAS", "Noord-Hollandse blauwe \x89 meer dan 27 tekens lang"}});
    ASSERT_TRUE(cat().goTo(1).ok() && cat().lockRecord(1).ok() && cat().putText("RASCD", "01   6").ok() &&
                cat().unlock().ok());
    relate(app());
    cardRun("K");
    const auto docs = testsupport::readDocuments({tekst + "T_Verkoop Verkoopkaarten 1.rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_GE(docs[0].pages.size(), 3u);
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    EXPECT_THAT(docs[0].text, HasSubstr("TE KOOP \u20ac 20.00"));
    EXPECT_THAT(docs[0].text, HasSubstr("Noord-Hollandse blauwe \u00eb me"));
    bool cut = false;  // cut to 27 on the labels
    for (const auto& line : docs[0].lines[0]) {
        const std::string label = "Noord-Hollandse blauwe \u00eb me";
        cut = cut || line.text.substr(0, line.text.find_last_not_of(' ') + 1) == label;
    }
    EXPECT_TRUE(cut);
    EXPECT_THAT(docs[0].text, Not(HasSubstr("tekens")));                            // and to 36 on the others
    // The page in two columns: text in the right half of the first page.
    bool right = false;
    for (const auto& line : docs[0].lines[0]) right = right || line.area.left > 105;
    EXPECT_TRUE(right);
}

}  // namespace
}  // namespace zandor::salestest
