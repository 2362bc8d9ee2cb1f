// Putting a number up for sale during the show: the cage number as typed and with its letter
// found in the catalogue, an unknown number kept for correction, a new number's sales record
// marked as put up with the card fee and today's date, and a number already for sale left as
// it was entered.
#include <gmock/gmock.h>

#include <tuple>

#include "platform/zandor/zandor.hpp"
#include "sales/cards/cards_fixture.hpp"
#include "support/boxdelays.hpp"

namespace zandor::salestest {
namespace {

class PutUp : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        app().show.mm_VerkoopKosten = Money::cents(150);
        one().append(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Hoenders"}});
        for (const char* cage : {"  123 ", "  123A"})
            entry("1", "01   5", cage, {{"NUMMER", cage[5] == 'A' ? "  9A" : "   9"}, {"SUBSHOWCD", " 1"}, {"KOOP", "N"},
                                       {"KLEURCD", "01   7"}, {"KLASCD", "01 1"}, {"MERK", cage[5] == 'A' ? "LATE" : "VROEG"}});
        relate(app());
        con().keysOnlyForWaits();
    }
    // The cage number and letter typed; the fields then left with Enter.
    void cage(const std::string& number, const std::string& letter) {
        con().type(number);
        con().keys({Key::Enter});
        con().type(letter);
        con().keys({Key::Enter});
    }
};

TEST_F(PutUp, TheCageIsFoundAsTypedAndWithItsLetter) {
    struct Case {
        const char* number;
        const char* letter;
        const char* shown;  // the panel's first line
    };
    for (const Case& c : {Case{"123", " ", "123     Pred:"}, Case{"00123", " ", "123     Pred:"},
                          Case{"123", "a", "123A    Pred:"}}) {
        con().forget();
        cage(c.number, c.letter);
        con().keys({'N', Key::Esc});  // not these data; back to the menu
        TThvba(app());
        EXPECT_TRUE(con().showed(c.shown)) << c.number << c.letter;
        EXPECT_TRUE(con().showed(c.letter[0] == 'a' ? "LATE" : "VROEG")) << c.number << c.letter;
    }
}

TEST_F(PutUp, AnUnknownNumberIsToldAndKeptForCorrection) {
    cage("999", "A");
    con().keys({Key::Enter, Key::Esc});  // the message; leave
    TThvba(app());
    EXPECT_TRUE(con().showed("Kooinummer is onbekend in de catalogus"));
    EXPECT_EQ(con().row(7).substr(35, 5), "999  ");
    EXPECT_EQ(con().row(8).substr(35, 1), " ");  // the letter cleared
}

TEST_F(PutUp, ANewNumberGetsItsSalesRecordWithTheCardFeeAndToday) {
    cage("123", " ");
    con().keys({'J'});                    // "Zijn de ingevoerde gegevens juist": Ja proposed
    con().type("25");                     // the entry screen opens on the price
    con().keys({Key::Enter, 'J', Key::Esc});
    TThvba(app());
    ASSERT_TRUE(vrk().setOrder(kVrkByCoupling).ok());
    ASSERT_TRUE(vrk().seek("   9"));
    EXPECT_EQ(vrk().text("KOOI1"), "  123 ");
    EXPECT_EQ(vrk().text("TEKOOPGEZ"), "J");
    EXPECT_EQ(vrk().money("TEKBEDRAG"), Money::cents(150));
    EXPECT_EQ(vrk().date("TEKDATUM"), Date::fromYmd(2026, 12, 16));
    EXPECT_EQ(vrk().text("STATUSAFD"), " ");  // its card comes with the next run
    EXPECT_EQ(con().row(7).substr(35, 5), "     ");  // the form empty again
}

// Symptom: a number for sale since its entry, confirmed anyway after the warning, was marked
// as put up during the show and charged the card fee. Fix: its sales record keeps what it had.
TEST_F(PutUp, ANumberForSaleSinceItsEntryKeepsItsSalesRecord) {
    ASSERT_TRUE(cat().goTo(1).ok() && cat().lockRecord(1).ok() && cat().putText("SUBSHOWCD", " 1").ok() &&
                cat().unlock().ok());
    cage("5", " ");
    con().keys({Key::Enter, 'J'});         // "Dit nummer staat al te koop!", then Ja after all
    con().keys({Key::PgDn, 'J', Key::Esc});  // the entry saved as it is
    TThvba(app());
    EXPECT_TRUE(con().showed("Dit nummer staat al te koop!"));
    EXPECT_FALSE(Empty(fieldAt(cat(), 1, "CHECK")));  // the entry was saved
    EXPECT_EQ(fieldAt(vrk(), single, "TEKOOPGEZ"), " ");
    EXPECT_EQ(vrk().money("TEKBEDRAG"), Money());
    EXPECT_TRUE(vrk().date("TEKDATUM").empty());
}

// "Zijn de ingevoerde gegevens juist" follows the Enter of the letter every time for a number
// not for sale yet, and the Enter that closed the warning for a number for sale already, which
// takes only the Enter of a clerk who read it: the J typed with that Enter, or at any moment
// after it, counts.
class PutUpQuestion : public PutUp, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(PutUpQuestion, TakesTheJTypedWithTheKeyThatAsksOrAtAnyMomentAfterIt) {
    const auto [forSale, delay] = GetParam();
    if (forSale) {
        ASSERT_TRUE(cat().goTo(1).ok() && cat().lockRecord(1).ok() && cat().putText("SUBSHOWCD", " 1").ok() &&
                    cat().unlock().ok());
        cage("5", " ");
        testsupport::answerAfterABox(con(), "\r", "J", Comes::everyTime, delay, "N");
        con().keys({Key::PgDn, 'J', Key::Esc});  // the entry saved as it is
    } else {
        testsupport::answerAfter(con(), {"123\r", " \r"}, "J", Comes::everyTime, delay, "N",
                                 testsupport::kSteadyPaceMs);
        con().type("25");  // the entry screen opens on the price
        con().keys({Key::Enter, 'J', Key::Esc});
    }
    TThvba(app());
    EXPECT_EQ(con().showed("Dit nummer staat al te koop!"), forSale);
    if (forSale) {
        EXPECT_FALSE(Empty(fieldAt(cat(), 1, "CHECK")));  // the entry screen came, and saved
    } else {
        ASSERT_TRUE(vrk().setOrder(kVrkByCoupling).ok());
        ASSERT_TRUE(vrk().seek("   9"));
        EXPECT_EQ(vrk().text("TEKOOPGEZ"), "J");  // put up
    }
    EXPECT_EQ(con().beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Delays, PutUpQuestion,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(testsupport::kAnswerDelays)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "ForSaleAlready" : "NotForSaleYet") + "J" +
                                    std::to_string(std::get<1>(info.param)) + "msLater";
                         });

}  // namespace
}  // namespace zandor::salestest
