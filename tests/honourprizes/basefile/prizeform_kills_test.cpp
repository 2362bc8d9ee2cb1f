// A new prize saved on the prize form of the base file against a disk that dies or fails: the
// base file holds the whole new prize or none of it; a failed write is told, naming the table,
// and says the table is as it was.
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/honourprizes.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::prizetest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

void openForThePrizeForm(App& app) {
    ASSERT_TRUE(EpOpenDbf(app));
    EPRelatie(app, 1);
}

// Regression: the append, the values and the stamp were separate writes without a journal: a
// killed program could leave a blank prize in the base file.
const RunCase kPrizeFormSaves[] = {
    {"NewBaseFilePrize",
     {kEpvArea},
     [](App& app) {
         openForThePrizeForm(app);
         testsupport::appendRecord(app, kEpvArea, {{"EPCD", "    3 "}, {"NAAM", "Eerder"}});
     },
     openForThePrizeForm,
     [](App& app, RecordingConsole& con) {
         for (const char* typed : {"12", "Beste haan", "Beker", "ZG", "1", "02", "J", "N"}) {
             con.type(typed);
             con.keys({Key::Enter});
         }
         con.keys({Key::PgDn, 'J', Key::Esc});
         (void)EPaaEdit(app, PrizeMode::invoeren);
     },
     "De ereprijs 12 is niet opgeslagen in het bestand"},
};

class PrizeFormSaveRuns : public testsupport::RunTrial {};

TEST_P(PrizeFormSaveRuns, KilledAtAnyCallThePrizeIsWholeOrAbsent) { killedAtEveryCall(); }
TEST_P(PrizeFormSaveRuns, AFailedWriteTakesThePrizeBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Saves, PrizeFormSaveRuns, ::testing::ValuesIn(kPrizeFormSaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::prizetest
