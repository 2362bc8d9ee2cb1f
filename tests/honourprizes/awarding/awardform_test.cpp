// The award entry form: the winning cages of a judge's prepared prizes, the cage check, and
// two workstations awarding one prize.
#include "support/screen_picture.hpp"
#include "awarding_fixture.hpp"
#include "honourprizes/honourprizes.hpp"

namespace zandor::prizetest {
namespace {

// Judge 1 may award prizes 1 and 3, not prize 2; judge 2 has prize 5.
TEST_F(AwardTest, AwardsAJudgesPrizesInTurnAndSkipsThoseHeMayNotAward) {
    const auto p1 = showPrize("    1 ", "   1", "J");
    const auto p2 = showPrize("    2 ", "   1", "N");
    const auto p3 = showPrize("    3 ", "   1", "J");
    const auto p5 = showPrize("    5 ", "   2", "J");
    fromAwardingMenu(app());
    one().keys({Key::Enter, 'J'});  // judge 1 as proposed, "Is dit de juiste keurmeester"
    one().enter("12");              // prize 1: cage 12
    one().keys({'J'});              // "Zijn deze gegevens juist"
    one().enter("nt");              // prize 3 (prize 2 is passed by): not awarded
    one().keys({'J'});
    one().keys({Key::Esc});         // the judge choice proposes judge 2: leave
    EPca(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();

    WorkArea& epi = showPrizeAt(p1);
    EXPECT_EQ(epi.text("KOOI"), "   12 ");
    EXPECT_EQ(epi.text("INZCD"), "   77");
    EXPECT_EQ(epi.text("SUBSHOWCD"), " 1");
    EXPECT_EQ(epi.text("RASCD"), "010203");
    EXPECT_EQ(epi.text("SUBRASCD"), "   1");
    EXPECT_EQ(epi.text("KLEURCD"), "010007");
    EXPECT_EQ(epi.text("KLASCD"), "   3");
    EXPECT_NE(epi.text("CHECK"), kNeverStamped);
    EXPECT_EQ(showPrizeAt(p2).text("CHECK"), kNeverStamped);
    EXPECT_EQ(showPrizeAt(p3).text("KOOI"), "NT    ");
    EXPECT_EQ(showPrizeAt(p3).text("INZCD"), Space(5));
    EXPECT_EQ(showPrizeAt(p5).text("CHECK"), kNeverStamped);
}

// A money prize with a minimum of 94 points went to a cage not yet judged without a word. The
// user is warned before the confirmation; a cage with enough points gets no warning.
TEST_F(AwardTest, APrizeWithAMinimumInPointsWarnsAboutACageWithoutThem) {
    for (const char* epcd : {"    1 ", "    3 "}) {
        testsupport::appendRecord(app(), kEpiArea,
                                  {{"EPCD", epcd}, {"NAAM", "Geldprijs konijnen"}, {"TOEKEN", "J"}, {"KEURMCD", "   1"},
                                   {"GROEPCD", "01"}, {"EPSOORT", "02"}, {"MINPRED", "94"}, {"UITKEREN", "N"},
                                   {"GELD", "J"}, {"BEDRAG", "10"}, {"CHECK", kNeverStamped}});
    }
    testsupport::appendRecord(app(), kCatArea,
                              {{"KOOI", "   20 "}, {"INZCD", "   77"}, {"SUBSHOWCD", " 1"}, {"RASCD", "010203"},
                               {"PUNTEN", "95.0"}});
    fromAwardingMenu(app());
    one().keys({Key::Enter, 'J'});  // judge 1
    one().enter("12");              // prize 1: cage 12, not judged
    one().keys({Key::Enter, 'J'});  // the warning, "Zijn deze gegevens juist"
    one().enter("20");              // prize 3: cage 20, 95 points
    one().keys({'J', Key::Esc});
    EPca(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(one().con.showed("Kooi 12 heeft nog geen punten"));
    EXPECT_FALSE(one().con.showed("Kooi 20 heeft"));
    EXPECT_EQ(showPrizeAt(1).text("KOOI"), "   12 ");  // warned, and stored as confirmed
    EXPECT_EQ(showPrizeAt(2).text("KOOI"), "   20 ");
}

// The judge window once a code is accepted: the judge's name and address beside their labels,
// and the question beside what it asks about.
TEST_F(AwardTest, JudgeWindowShowsTheJudgeItAsksAbout) {
    testsupport::appendRecord(app(), kKeurmArea, {{"KEURMCD", "   3"}, {"NAAM", "Mar\x82" "chal, S."},
                                                  {"ADRES", "Dorpsstraat 1"}, {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"}});
    showPrize("    1 ", "   3", "J");
    fromAwardingMenu(app());
    one().enter("3");
    EXPECT_THROW(EPca(app()), ScriptExhausted);  // at "Is dit de juiste keurmeester"
    EXPECT_TRUE(testsupport::matchesPicture(one().con.shown().back(), "honourprizes/awarding/pictures/judge_window"));
}

// What is typed into the cage fields, and what the prize stores (empty: refused, nothing
// stored). The prize held cage 15 before.
TEST_F(AwardTest, CageIsLookedUpInTheCatalogueAsTyped) {
    const auto p1 = showPrize("    1 ", "   1", "J", "   15 ");
    struct Case {
        const char* what;
        std::string typed;
        std::string letter;  // typed after F10
        std::string stored;
        std::string inzcd;
    };
    const Case cases[] = {
        {"a cage", "12", "", "   12 ", "   77"},
        {"a late entry's letter after F10", "12", "a", "   12A", "   78"},
        {"zeros and other characters dropped", "012b", "", "   12 ", "   77"},
        {"not awarded", "nt", "", "NT    ", Space(5)},
        {"a blank cage takes the award back", " ", "", Space(6), Space(5)},
        {"a cage the catalogue lacks", "99", "", "", ""},
        {"a letter the catalogue lacks", "15", "a", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            WorkArea& epi = showPrizeAt(p1);
            ASSERT_TRUE(epi.lockRecord(p1).ok() && epi.putText("KOOI", "   15 ").ok() && epi.unlock().ok());
        }
        fromAwardingMenu(app());
        ASSERT_TRUE(app().db.area(kEpiArea).setOrder(kEpiByJudge).ok() && app().db.area(kEpiArea).goTop().ok());
        one().keys({Key::Enter, 'J'});
        one().con.type(c.typed);
        if (!c.letter.empty()) {
            one().keys({Key::F10});
            one().con.type(c.letter);
        }
        one().keys({Key::Enter});
        if (c.stored.empty()) {
            one().keys({Key::Esc});  // refused: the cursor stays in the cage, Esc leaves
        } else {
            one().keys({'J', Key::Esc});
        }
        EPca(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
        WorkArea& epi = showPrizeAt(p1);
        EXPECT_EQ(epi.text("KOOI"), c.stored.empty() ? "   15 " : c.stored);
        if (!c.stored.empty()) {
            EXPECT_EQ(epi.text("INZCD"), c.inzcd);
        }
    }
}

// Up on the cage goes to the prize number; a number that is not the form's prize opens the
// judge's prizes, and the one taken there is awarded. PgDn on the number ends the line.
TEST_F(AwardTest, PrizeNumberTypedOpensTheJudgesPrizesNearIt) {
    showPrize("    1 ", "   1", "J");
    const auto p4 = showPrize("    4 ", "   1", "J");
    const auto p7 = showPrize("    7 ", "   1", "J");
    fromAwardingMenu(app());
    one().keys({Key::Enter, 'J', Key::Up});
    one().enter("5");                     // between prizes 4 and 7: the browse opens on 4
    one().keys({Key::Enter});             // take prize 4
    one().enter("15");
    one().keys({'J'});
    one().keys({Key::Up, Key::PgDn, 'J'});  // prize 7: PgDn on its number ends the line
    one().keys({Key::Esc});               // the judge choice: leave
    EPca(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizeAt(p4).text("KOOI"), "   15 ") << one().con.snapshot();
    EXPECT_NE(showPrizeAt(p7).text("CHECK"), kNeverStamped);
}

// Workstation two awards the prize while one has it in the form: one's save is refused with
// a message and shows two's cage; nothing of two's award is overwritten.
TEST_F(AwardTest, PrizeAwardedMeanwhileByAnotherWorkstationIsNotOverwritten) {
    const auto p1 = showPrize("    1 ", "   1", "J");
    auto two = another();
    fromAwardingMenu(two->app);
    ASSERT_TRUE(two->app.db.area(kEpiArea).goTo(p1).ok());
    KeyBindingScope meanwhile(one().con.keyboard());
    meanwhile.bind(Key::F12, [&] {
        two->enter("15");
        two->keys({'J'});
        EXPECT_TRUE(EPcaEditOne(two->app));
    });
    fromAwardingMenu(app());
    one().keys({Key::Enter, 'J'});
    one().con.type("12");
    one().keys({Key::F12, Key::Enter, 'J'});
    one().keys({Key::Enter});  // the message that another changed the prize
    one().keys({Key::Esc});    // the form shows cage 15 now: leave
    EPca(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizeAt(p1).text("KOOI"), "   15 ");
    EXPECT_EQ(showPrizeAt(p1).text("INZCD"), "   79");
}

}  // namespace
}  // namespace zandor::prizetest

namespace zandor::prizetest {
namespace {

// Alt-W changes the other data of the prize on the line, zero-filling the group; the award
// itself stays as it was. On the prize number it only says that a prize comes first.
TEST_F(AwardTest, OtherDataOfThePrizeAreChangedInTheirWindow) {
    const auto p1 = showPrize("    1 ", "   1", "J", "   12 ");
    fromAwardingMenu(app());
    one().keys({Key::Enter, 'J'});
    one().keys({Key::Up, Key::AltW, Key::Enter});  // on the prize number: the message
    one().keys({Key::Enter, Key::AltW});            // on the cage: the window
    one().keys({Key::Enter});                       // the description as it is
    one().enter("Beker");
    one().enter("3");
    one().keys({Key::Enter, Key::Enter});           // kind and minimum predicate as they are
    one().enter("N");                               // not handed out by the show
    one().keys({Key::Enter, Key::Enter});           // no money prize (the amount is passed by), no club
    one().keys({'J'});                              // "Zijn de gewijzigde gegevens juist"
    one().keys({Key::Esc});                         // the form reads the cage again: leave
    EPca(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    WorkArea& epi = showPrizeAt(p1);
    EXPECT_EQ(AllTrim(epi.text("WAARDE")), "Beker");
    EXPECT_EQ(epi.text("GROEPCD"), "03");
    EXPECT_EQ(epi.text("UITKEREN"), "N");
    EXPECT_TRUE(epi.money("BEDRAG").isZero());
    EXPECT_NE(epi.text("CHECK"), kNeverStamped);
    EXPECT_EQ(epi.text("KOOI"), "   12 ");
}

// Regression: Alt-W wrote the data of its window over a change another workstation made
// meanwhile. Now the change is told, the window shows the prize as it is now, and what is
// confirmed then is stored beside the other's change.
TEST_F(AwardTest, OtherDataChangedMeanwhileElsewhereAreShownNotOverwritten) {
    const auto p1 = showPrize("    1 ", "   1", "J");
    auto two = another();
    KeyBindingScope meanwhile(one().con.keyboard());
    meanwhile.bind(Key::F12, [&] {
        WorkArea& epi = two->app.db.area(kEpiArea);
        if (!epi.used()) fromAwardingMenu(two->app);
        ASSERT_TRUE(epi.goTo(p1).ok() && epi.lockRecord(p1).ok());
        ASSERT_TRUE(epi.putText("NAAM", "Wisselbeker").ok() && epi.putText("KOOI", "   15 ").ok());
        ASSERT_TRUE(epi.unlock().ok());
    });
    fromAwardingMenu(app());
    one().keys({Key::Enter, 'J', Key::AltW});  // the judge; on the cage: the window
    one().keys({Key::F12, Key::Enter});        // the other changes the prize; the description
    one().enter("Beker");
    one().keys({Key::PgDn, 'J', Key::Enter});  // confirmed; the message that another changed it
    one().keys({Key::Enter});                  // the description as it is now
    one().enter("Beker");
    one().keys({Key::PgDn, 'J', Key::Esc});
    EPca(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(one().con.showed("Deze gegevens zijn zojuist door een ander gewijzigd."));
    WorkArea& epi = showPrizeAt(p1);
    EXPECT_EQ(AllTrim(epi.text("NAAM")), "Wisselbeker");
    EXPECT_EQ(AllTrim(epi.text("WAARDE")), "Beker");
    EXPECT_EQ(epi.text("KOOI"), "   15 ");
}

// The awarding menu sets EPI's prize-code order and relations again after every item.
TEST_F(AwardTest, AwardingMenuStartsEveryItemFromThePrizeCodeOrder) {
    showPrize("    1 ", "   1", "J");
    one().keys({'1', Key::Esc, '0'});  // the award form, Esc at its judge choice, "Einde"
    EPc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(app().db.area(kEpiArea).inOrder(kEpiByCode));
    EXPECT_EQ(app().db.area(kEpiArea).relationCount(), 9);
}

}  // namespace
}  // namespace zandor::prizetest

namespace zandor::prizetest {
namespace {

// A prize typed "NT" has no entry: its panel names no exhibitor, neither the one of the cage
// typed before nor the first exhibitor, which a one-blank code would match on its own length.
TEST_F(AwardTest, PrizeNotAwardedShowsNoExhibitor) {
    testsupport::appendRecord(app(), kInzArea, {{"INZCD", "   77"}, {"NAAM", "Vries, J. de"}, {"PLAATS", "Ede"}});
    testsupport::appendRecord(app(), kRasArea, {{"RASCD", "010203"}, {"RAS", "Vlaamse Reus"}});
    testsupport::appendRecord(app(), kKleurArea, {{"KLEURCD", "010007"}, {"KLEUR", "Konijngrijs"}});
    testsupport::appendRecord(app(), kKlasArea, {{"KLASCD", "   3"}, {"KLAS", "Ram jong"}});
    showPrize("    1 ", "   1", "J");
    fromAwardingMenu(app());
    one().keys({Key::Enter, 'J'});
    one().enter("12");
    one().keys({'N', Key::Up, Key::Down});  // "Nee" at the question: the cage again
    one().enter("nt");
    try {
        EPca(app());
        ADD_FAILURE() << "the form ended";
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(one().con.cells(20).substr(47, 32), std::string(32, ' ')) << one().con.snapshot();
    EXPECT_EQ(one().con.cells(21).substr(47, 32), std::string(32, ' ')) << one().con.snapshot();
    // The whole form as it asked about cage 12, its entry and exhibitor shown.
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(one().con.shown(), "Zijn deze gegevens juist"),
                                            "honourprizes/awarding/pictures/award_form"));
}

}  // namespace
}  // namespace zandor::prizetest

namespace zandor::prizetest {
namespace {

// The cage is looked up again before the confirmation, also when it was not typed: a prize
// keeps the codes of the entry in its cage as the catalogue holds them now, and a cage the
// catalogue no longer holds is not stored again.
TEST_F(AwardTest, CageIsCheckedAgainBeforeTheConfirmation) {
    const auto stale = showPrize("    1 ", "   1", "J", "   15 ");
    {
        WorkArea& epi = showPrizeAt(stale);
        ASSERT_TRUE(epi.lockRecord(stale).ok() && epi.putText("INZCD", "   11").ok() && epi.unlock().ok());
    }
    const auto gone = showPrize("    2 ", "   1", "J", "   33 ");
    fromAwardingMenu(app());
    one().keys({Key::Enter, 'J'});
    one().keys({Key::PgDn, 'J'});   // prize 1 as it is: stored with the entry of cage 15
    one().keys({Key::PgDn});        // prize 2: cage 33 is no longer in the catalogue
    one().keys({Key::Enter, Key::Esc});  // the message; leave
    EPca(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizeAt(stale).text("INZCD"), "   79");
    EXPECT_EQ(showPrizeAt(gone).text("CHECK"), kNeverStamped);
}

}  // namespace
}  // namespace zandor::prizetest
