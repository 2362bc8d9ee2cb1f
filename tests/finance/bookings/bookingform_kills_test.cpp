// A line typed in the entry form and saved against a disk that dies or fails: the line, the
// exhibitor's fee record (FIN `onverwerk`) and nothing else change together or not at all.
#include "finance/bookings/bookingform.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

constexpr int kFormDaybook = 2;
const int kFormDaybookTable = booking::daybookArea(kFormDaybook);

booking::DaybookSession formKillSession;

void fillFormShow(App& app) {
    for (int n : {int(kInzArea), int(kFinArea), int(kRekArea)}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kRekArea, {{"REKNR", ledger::daybookAccount(kFormDaybook)}, {"NAAM", "Bank"}});
    appendRecord(app, kRekArea, {{"REKNR", "1100"}, {"NAAM", "Inzenders"}});
    appendRecord(app, kInzArea, {{"INZCD", "  123"}, {"NAAM", "Jansen"}});
    appendRecord(app, kFinArea, {{"INZCD", "  123"}, {"TOTAAL", "40.00"}, {"ONVERWERK", "5.00"}});
}

void openFormDaybook(App& app) {
    ASSERT_TRUE(OpenGRBb(app));
    formKillSession = {};
    ASSERT_TRUE(booking::openDaybookSession(app, kFormDaybook, formKillSession));
}

const RunCase kFormCases[] = {
    {"EntryFormSave",
     {kFinArea, kFormDaybookTable},
     fillFormShow,
     openFormDaybook,
     [](App& app, RecordingConsole& con) {
         con.keys({Key::Enter, Key::Enter, Key::Enter});  // voucher, Ja, date
         con.type("1100");
         con.keys({Key::Enter});
         con.type("123");
         con.keys({Key::Enter, Key::Enter, Key::Enter});  // the name, the open fee of 35.00
         con.keys({Key::Enter, Key::Esc});                // Ja, leave
         GRBbaEdit(app, *formKillSession.area, formKillSession.counters);
     },
     "De boekingsregel van boekstuk "},
};

class BookingFormRuns : public testsupport::RunTrial {};

TEST_P(BookingFormRuns, KilledAtAnyCallTheLineAndItsFeeRecordAgree) { killedAtEveryCall(); }

INSTANTIATE_TEST_SUITE_P(Form, BookingFormRuns, ::testing::ValuesIn(kFormCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
