// A prize added to the show's prizes against a disk that dies or fails: the prizes hold the
// whole new prize or none of it; a failed write is told, naming the table, and says the prizes
// are as they were.
#include "honourprizes/awarding/predicateprizes.hpp"
#include "honourprizes/honourprizes_fixture.hpp"
#include "support/runtrial.hpp"

namespace zandor::prizetest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void openForPrizes(App& app) {
    ASSERT_TRUE(EpOpenDbf(app));
    ASSERT_TRUE(app.db.area(kCatArea).goTop().ok());
}

// Regression: when a write of the new prize failed, the clean-up delete's own failure was cast
// away and a blank or half-written prize could stay. The append goes through the run journal.
const RunCase kAppends[] = {
    {"PredicatePrize",
     {kEpiArea},
     [](App& app) {
         ASSERT_TRUE(EpOpenDbf(app));
         testsupport::appendRecord(app, kEpvArea,
                                   {{"EPCD", "   10 "}, {"NAAM", "Beste ram"}, {"MINPRED", "94"}, {"GROEPCD", "01"},
                                    {"EPSOORT", "02"}, {"UITKEREN", "N"}, {"GELD", "J"}, {"BEDRAG", "5"}});
         testsupport::appendRecord(app, kCatArea,
                                   {{"KOOI", "   12 "}, {"INZCD", "   77"}, {"RASCD", "01   1"}, {"PUNTEN", "95"}});
     },
     openForPrizes,
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::Enter, Key::Enter});  // for the messages
         TellAfterRelease told;
         (void)EPcdSub(app, "   10 ", "   9", told);
         DBUNLOCKALL(app);  // as the run lets go before it tells
         told.tell();
     },
     "De prijs 10 voor kooi 12 is niet opgeslagen in het bestand Ereprijzen toegekend"},
};

class PrizeAppends : public testsupport::RunTrial {};

TEST_P(PrizeAppends, KilledAtAnyCallThePrizeIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(PrizeAppends, AFailedWriteTakesThePrizeBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, PrizeAppends, ::testing::ValuesIn(kAppends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::prizetest
