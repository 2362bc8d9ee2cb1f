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
    EXPECT_NE(st.message().find("De wijzigingen zijn teruggedraaid."), std::string::npos) << st.message();
    WorkArea& epi = app().db.area(kEpiArea);
    EXPECT_LE(epi.lastRec(), 1u);  // cut back, or emptied and marked deleted
    EXPECT_TRUE(epi.goTop().ok());
    EXPECT_TRUE(epi.eof()) << "a live record was left: " << epi.text("EPCD");
    EXPECT_FALSE(epi.fileLocked());
}

}  // namespace
}  // namespace zandor::prizetest
