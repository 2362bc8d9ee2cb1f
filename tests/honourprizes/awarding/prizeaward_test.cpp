// Adding a won prize to the show's prizes: a record whose write fails is not left behind.
#include "honourprizes/awarding/prizeaward.hpp"
#include "honourprizes/honourprizes_fixture.hpp"

namespace zandor::prizetest {
namespace {

// Regression: the prize record was appended first and filled afterwards; when filling it
// failed, a blank prize stayed in the show's prizes and every list counted it. Now the run
// journal takes the appended record back, and the failure names what did not take it.
TEST_F(PrizeTest, APrizeWhoseWriteFailsLeavesNoRecord) {
    const Status st = appendPrize(app(), {{"EPCD", std::string("   10 ")}, {"BEDRAG", 123456789.0}}, 0);
    EXPECT_EQ(st.code(), TableErrc::tooWide);
    EXPECT_EQ(st.outcome(), "De wijzigingen zijn teruggedraaid.") << st.message();
    WorkArea& epi = app().db.area(kEpiArea);
    EXPECT_LE(epi.lastRec(), 1u);  // cut back, or emptied and marked deleted
    EXPECT_TRUE(epi.goTop().ok());
    EXPECT_TRUE(epi.eof()) << "a live record was left: " << epi.text("EPCD");
    EXPECT_FALSE(epi.fileLocked());
}

// The warning before a prize with a minimum in points is given to a cage.
TEST_F(PrizeTest, AMinimumInPointsIsWarnedAboutForACageWithoutThem) {
    for (const auto& [kooi, punten] : {std::pair{"   12 ", ""}, std::pair{"   13 ", "93.5"}, std::pair{"   14 ", "94"},
                                       std::pair{"   15 ", "95/93"}})
        testsupport::appendRecord(app(), kCatArea, {{"KOOI", kooi}, {"PUNTEN", punten}});
    const struct {
        const char* kooi;
        const char* minpred;
        const char* warning;  // "" for none
    } cases[] = {
        {"   12 ", "94", "Kooi 12 heeft nog geen punten (nog niet gekeurd); het minimum van deze ereprijs is 94 punten."},
        {"   13 ", "94", "Kooi 13 heeft 93.5 punten, minder dan het minimum van 94 punten."},
        {"   14 ", "94", ""},
        {"   15 ", "94", ""},            // a pair: the first points count
        {"   12 ", "ZG", ""},            // a minimum predicate
        {"   12 ", "    ", ""},          // no minimum
        {"NT    ", "94", ""},            // not awarded
        {"   99 ", "94", ""},            // not in the catalogue: the cage check tells
    };
    for (const auto& c : cases)
        EXPECT_EQ(minimumPointsWarning(app(), c.kooi, c.minpred), c.warning) << c.kooi << " " << c.minpred;
}

}  // namespace
}  // namespace zandor::prizetest
