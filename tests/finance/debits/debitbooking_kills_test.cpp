// The booking of processed debits against a disk that dies or fails: killed at any call, daybook
// 8, the fee records and the members hold all as before the booking or all as booked (never a
// line without its pair, never a fee record booked without its lines); a write that fails puts
// everything back at once and says so, naming the table.
#include "finance/debits/debitscreens.hpp"
#include "finance/finance.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

constexpr int kDaybook8Table = 26;

void fillProcessedItems(App& app) {
    for (int n : {int(kInzArea), int(kFinArea), int(kRekArea), kDaybook8Table}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kRekArea, {{"REKNR", "1100"}, {"NAAM", "Inzenders/leden"}});
    appendRecord(app, kRekArea, {{"REKNR", "1120"}, {"NAAM", "Incassoposten"}});
    appendRecord(app, kDaybook8Table, {{"REKNR", "1000"}, {"JOURNAAL", "8"}, {"STUKNR", "006"}, {"BEDRAG", "1.00"}});
    for (const char* code : {"    1", "    2", "    3"})
        appendRecord(app, kInzArea, {{"INZCD", code}, {"NAAM", "Lid"}, {"INCMACHT", "D"}});
    appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"INCSTATUS", "Vd"}, {"INCBEDRAG", "20.00"}});
    appendRecord(app, kFinArea, {{"INZCD", "    2"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "2.00"}});
    appendRecord(app, kFinArea, {{"INZCD", "    3"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "8.00"}, {"ONVERWERK", "1.00"}});
}

const RunCase kBookingCases[] = {
    {"Booking",
     {kFinArea, kInzArea, kDaybook8Table},
     fillProcessedItems,
     [](App& app) {
         ASSERT_TRUE(GRBaOpenDbf(app));
         ASSERT_TRUE(app.db.select(kFinArea).ok());
     },
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::Enter});
         con.type("J");
         con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
         GRBacc(app);
     },
     "Doorboeken incasso is afgebroken; de incassoposten zijn niet doorgeboekt in het bestand Inschrijfgelden"},
};

class DebitBookingRuns : public testsupport::RunTrial {};

TEST_P(DebitBookingRuns, KilledAtAnyCallTheDaybookAndTheFeesAreBothAsBeforeOrBothBooked) { killedAtEveryCall(); }
TEST_P(DebitBookingRuns, AFailedWritePutsEverythingBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, DebitBookingRuns, ::testing::ValuesIn(kBookingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
