// The prize form of the base file: codes typed with and without zeros, the required fields,
// recalling a deleted prize and saving against another workstation.
#include "honourprizes_fixture.hpp"

namespace zandor::prizetest {
namespace {

// The fields after the code of a prize that is no money prize: description, prize, minimum
// predicate, group, kind, handed out, money (full fields move on by themselves); the club is
// left with PgDn.
void fillPrize(Workstation& w, const std::string& naam) {
    w.enter(naam);
    w.enter("Beker");
    w.enter("ZG");
    w.enter("1");
    w.con.type("02JN");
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
