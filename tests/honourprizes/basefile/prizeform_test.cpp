// The prize form of the base file: codes typed with and without zeros, the required fields,
// recalling a deleted prize and saving against another workstation.
#include "honourprizes/honourprizes_fixture.hpp"
#include "support/otherprocess.hpp"

namespace zandor::prizetest {
namespace {

// The fields after the code of a prize that is no money prize: description, prize, minimum
// predicate, group, kind, handed out, money; the club is left with PgDn.
void fillPrize(Workstation& w, const std::string& naam) {
    w.enter(naam);
    w.enter("Beker");
    w.enter("ZG");
    w.enter("1");
    w.enter("02");
    w.enter("J");
    w.enter("N");
    w.keys({Key::PgDn});
}

TEST_F(PrizeTest, NumberTypedWithZerosIsStoredAndFoundWithoutThem) {
    one().enter("0012");
    fillPrize(one(), "Beste haan");
    one().keys({'J'});  // "Zijn de ingevoerde gegevens juist"
    // The next prize: the same number typed without zeros brings the stored prize in.
    one().enter("12");
    one().enter("Beste hen");
    one().keys({Key::PgDn, 'J', Key::Esc});
    EXPECT_TRUE(EPaaEdit(app(), PrizeMode::invoeren)) << one().con.snapshot();
    ASSERT_EQ(prizeCodes(), std::vector<std::string>{"   12 "});
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.seek("   12 "));
    EXPECT_EQ(AllTrim(epv.text("NAAM")), "Beste hen");
    EXPECT_EQ(epv.text("GROEPCD"), "01");
    EXPECT_EQ(epv.text("EPSOORT"), "02");
    EXPECT_NE(epv.text("CHECK"), kNeverStamped);
}

}  // namespace
}  // namespace zandor::prizetest

namespace zandor::prizetest {
namespace {

// A number another workstation (a program of its own on the folder) took after it was typed
// here: the save is refused, also at a second "Ja", and the other's prize stays his; the
// prize typed here is stored under the next number typed.
TEST_F(PrizeTest, ANumberTakenMeanwhileStaysAnothersPrize) {
    const std::string shared = folder;
    one().con.keyboard().setKey(Key::F11, [shared] {
        EXPECT_TRUE(testsupport::inAnotherProcess([shared] {
            Workstation other(shared);
            other.openPrizeTables();
            other.enter("12");
            fillPrize(other, "Van een ander");
            other.keys({'J', Key::Esc});
            return EPaaEdit(other.app, PrizeMode::invoeren) && other.con.pendingKeys() == 0;
        }));
    });
    one().enter("12");
    one().keys({Key::F11});
    fillPrize(one(), "Van hier");
    one().keys({'J', Key::Enter});   // "Dit ereprijsnummer is zojuist door een ander gebruikt! ..."
    one().keys({Key::PgDn, 'J', Key::Enter});  // a second "Ja": told again, nothing stored
    one().enter("13");
    one().keys({Key::PgDn, 'J', Key::Esc});
    EXPECT_TRUE(EPaaEdit(app(), PrizeMode::invoeren));
    one().con.keyboard().setKey(Key::F11, {});
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"   12 ", "   13 "}));
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.seek("   12 "));
    EXPECT_EQ(AllTrim(epv.text("NAAM")), "Van een ander");
    ASSERT_TRUE(epv.seek("   13 "));
    EXPECT_EQ(AllTrim(epv.text("NAAM")), "Van hier");
}

// Typing the code of a deleted prize and saving brings that record back, without the work
// marks of its former life.
TEST_F(PrizeTest, DeletedPrizeIsRecalledWithEmptyWorkFields) {
    const auto recno = prize("    7 ", "Oud");
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.goTo(recno).ok());
    ASSERT_TRUE(epv.lockRecord(recno).ok() && epv.putText("AFDRUK", "J").ok() && epv.putText("OUDCD", "   20 ").ok() &&
                epv.deleteRecord().ok() && epv.unlock().ok());
    one().enter("7");
    fillPrize(one(), "Nieuw");
    one().keys({'J', Key::Esc});
    EXPECT_TRUE(EPaaEdit(app(), PrizeMode::invoeren));
    EXPECT_EQ(epv.lastRec(), 1u);
    ASSERT_TRUE(epv.goTo(recno).ok());
    EXPECT_FALSE(epv.deleted());
    EXPECT_EQ(AllTrim(epv.text("NAAM")), "Nieuw");
    EXPECT_EQ(epv.text("AFDRUK"), " ");
    EXPECT_EQ(epv.text("OUDCD"), Space(6));
}

// Of two workstations that change one prize, the second is told and sees the first's change;
// nothing of the first is overwritten.
TEST_F(PrizeTest, ChangeByAnotherWorkstationIsNotOverwritten) {
    prize("    3 ", "Eerste");
    auto two = another();
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.seek("    3 "));
    // Workstation two changes the description while one has the prize in its form.
    WorkArea& epv2 = two->app.db.area(kEpvArea);
    ASSERT_TRUE(epv2.seek("    3 "));
    one().con.type("Van een");
    one().keys({Key::Enter});
    two->con.type("Van twee");
    two->keys({Key::PgDn, 'J'});
    ASSERT_TRUE(EPaaEdit(two->app, PrizeMode::wijzigen));
    one().keys({Key::PgDn, 'J', Key::Enter, Key::Esc});  // the save, the message, then Esc
    EXPECT_FALSE(EPaaEdit(app(), PrizeMode::wijzigen));
    ASSERT_TRUE(epv.seek("    3 "));
    EXPECT_EQ(AllTrim(epv.text("NAAM")), "Van twee");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

// The required fields are asked in their order; a money prize needs its amount, and a prize
// that is no money prize saves the amount 0.
TEST_F(PrizeTest, MoneyPrizeWithoutAmountIsRefusedAndOtherPrizesSaveZero) {
    one().enter("9");
    one().enter("Geld");
    one().enter("Beker");
    one().enter("ZG");
    one().enter("1");
    one().enter("02");
    one().enter("J");
    one().enter("J");  // a money prize: the amount field comes next
    one().enter("25");
    one().keys({Key::PgDn, 'J', Key::Esc});
    EXPECT_TRUE(EPaaEdit(app(), PrizeMode::invoeren));
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.seek("    9 "));
    EXPECT_EQ(epv.money("BEDRAG"), Money::euros(25));

    // Changed into no money prize: the amount goes back to 0 and the amount field is passed by.
    one().enter("");
    one().keys({Key::Down, Key::Down, Key::Down, Key::Down, Key::Down});
    one().enter("N");
    one().keys({Key::Up});  // from the club back past the amount to the money question
    one().enter("N");
    one().keys({Key::PgDn, 'J'});
    EXPECT_TRUE(EPaaEdit(app(), PrizeMode::wijzigen));
    ASSERT_TRUE(epv.seek("    9 "));
    EXPECT_EQ(epv.text("GELD"), "N");
    EXPECT_TRUE(epv.money("BEDRAG").isZero());
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::prizetest

namespace zandor::prizetest {
namespace {

// One PgDn ends the form from any field: after "N" typed at "Is dit een geldprijs" (the field
// full, not yet left), and after Nee at the confirmation (the form read again from the code).
// A second PgDn needed would take the "J" as typing and Esc would leave the form unsaved.
TEST_F(PrizeTest, OnePgDnEndsTheFormAfterNoMoneyPrizeAndAfterNee) {
    const auto typeUpToMoney = [this](const std::string& code) {
        for (const char* typed : {"Beste haan", "Beker", "ZG", "1", "02", "J"}) {
            if (std::string(typed) == "Beste haan") one().enter(code);
            one().enter(typed);
        }
    };
    typeUpToMoney("12");
    one().keys({'N', Key::PgDn, 'J'});  // "N", PgDn in the same field, Ja at the question
    typeUpToMoney("13");
    one().enter("N");
    one().keys({Key::PgDn, 'N'});       // the club left with PgDn; Nee at the question
    one().keys({Key::PgDn, 'J'});       // PgDn on the code ends the form again: Ja
    one().keys({Key::Esc});
    EXPECT_TRUE(EPaaEdit(app(), PrizeMode::invoeren)) << one().con.snapshot();
    EXPECT_EQ(one().con.pendingKeys(), 0u);
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"   12 ", "   13 "}));
    WorkArea& epv = app().db.area(kEpvArea);
    for (const char* code : {"   12 ", "   13 "}) {
        ASSERT_TRUE(epv.seek(code)) << code;
        EXPECT_EQ(AllTrim(epv.text("NAAM")), "Beste haan");
        EXPECT_EQ(epv.text("GELD"), "N");
    }
}

}  // namespace
}  // namespace zandor::prizetest
