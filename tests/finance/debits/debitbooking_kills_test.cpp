// The booking of processed debits and the marks of returned debits put back, against a disk that
// dies or fails: killed at any call, daybook 8, the fee records and the members hold all as before or
// all as afterwards (never a line without its pair, never a fee record booked without its
// lines); a write that fails puts everything back at once and says so, naming the table.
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

// Processed debit items to book; the account of the debit items 1120 in the chart, or missing.
void fillProcessedItems(App& app, bool withDebitItemsAccount) {
    for (int n : {int(kInzArea), int(kFinArea), int(kRekArea), kDaybook8Table}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kRekArea, {{"REKNR", "1100"}, {"NAAM", "Inzenders/leden"}});
    if (withDebitItemsAccount) appendRecord(app, kRekArea, {{"REKNR", "1120"}, {"NAAM", "Incassoposten"}});
    appendRecord(app, kDaybook8Table, {{"REKNR", "1000"}, {"JOURNAAL", "8"}, {"STUKNR", "006"}, {"BEDRAG", "1.00"}});
    for (const char* code : {"    1", "    2", "    3"})
        appendRecord(app, kInzArea, {{"INZCD", code}, {"NAAM", "Lid"}, {"INCMACHT", "D"}});
    appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "Vd"}, {"INCBEDRAG", "20.00"}});
    appendRecord(app, kFinArea, {{"INZCD", "    2"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "2.00"}});
    appendRecord(app, kFinArea, {{"INZCD", "    3"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "8.00"}, {"ONVERWERK", "1.00"}});
}

// Marks a visit of the returned-debit screen left behind.
void fillLeftMarks(App& app) {
    for (int n : {int(kInzArea), int(kFinArea)}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    for (const char* code : {"    1", "    2", "    3"}) appendRecord(app, kInzArea, {{"INZCD", code}, {"NAAM", "Lid"}});
    appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "XX"}, {"OLDINCSTA", "Ve"}, {"INCBEDRAG", "20.00"}});
    appendRecord(app, kFinArea, {{"INZCD", "    2"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "Vd"}, {"OLDINCSTA", "V1"}, {"INCBEDRAG", "8.00"}});
    appendRecord(app, kFinArea, {{"INZCD", "    3"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "XX"}, {"OLDINCSTA", "Vd"}, {"INCBEDRAG", "5.00"}});
}

void openAsDebitMenu(App& app) {
    ASSERT_TRUE(GRBaOpenDbf(app));
}

// Books the processed items: every question answered as offered.
void bookProcessedItems(App& app, RecordingConsole& con) {
    con.keysOnlyForWaits();
    con.keys({Key::Enter});
    con.type("J");
    con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    GRBacc(app);
}

const RunCase kBookingCases[] = {
    {"Booking",
     {kFinArea, kInzArea, kDaybook8Table},
     [](App& app) { fillProcessedItems(app, true); },
     openAsDebitMenu,
     bookProcessedItems,
     "Doorboeken incasso is afgebroken; de incassoposten zijn niet doorgeboekt in het bestand Inschrijfgelden"},
    {"ReturnedMarksPutBack",
     {kFinArea},
     fillLeftMarks,
     openAsDebitMenu,
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         con.keys({Key::Esc, Key::Enter, Key::Enter, Key::Enter});  // Esc on the explanation
         GRBacg(app);
     },
     "Storneringen herstellen is afgebroken; de stornomarkeringen zijn niet hersteld in het bestand Inschrijfgelden"},
};

// The account of the debit items that the booking makes first when the chart lacks it, a record
// added with more than one write. Regression: the append and the values were separate writes
// without a journal: a killed program left a blank account in the chart.
const RunCase kAccountCases[] = {
    {"DebitItemsAccountMade",
     {kRekArea},
     [](App& app) { fillProcessedItems(app, false); },
     openAsDebitMenu,
     bookProcessedItems,
     ""},  // only killed: a refused append asks the user to make the account himself
};

class DebitClosingRuns : public testsupport::RunTrial {};
class DebitItemsAccountRuns : public testsupport::RunTrial {};

TEST_P(DebitItemsAccountRuns, KilledAtAnyCallTheAccountIsWholeOrAbsent) { killedAtEveryCall(); }

INSTANTIATE_TEST_SUITE_P(Runs, DebitItemsAccountRuns, ::testing::ValuesIn(kAccountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DebitClosingRuns, KilledAtAnyCallTheTablesHoldAllFromBeforeOrAllFromAfter) { killedAtEveryCall(); }
TEST_P(DebitClosingRuns, AFailedWritePutsEverythingBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, DebitClosingRuns, ::testing::ValuesIn(kBookingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The booking is one document: a break-off puts back every line and item, and chosen again it
// books them as a whole run does. (The marks put back when the returned debits are chosen are a
// step of that screen: no Esc stops it.)
class DebitBookingBreakOff : public testsupport::RunTrial {};

TEST_P(DebitBookingBreakOff, BrokenOffItPutsEverythingBackAndChosenAgainBooksAsAWholeRun) {
    brokenOffAndChosenAgainEndsAsAWholeRun();
}

INSTANTIATE_TEST_SUITE_P(Runs, DebitBookingBreakOff, ::testing::Values(kBookingCases[0]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
