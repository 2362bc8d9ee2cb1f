// Del in the booking-line browse against a disk that dies or fails: killed at any call, the
// line and its exhibitor's `onverwerk` in FIN hold both as before or both as afterwards; a write
// that fails puts both back at once and says so, naming the table.
#include "finance/bookings/bookingbrowse.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

const int kBrowsedDaybook = booking::daybookArea(2);

void fillBookedPayment(App& app) {
    for (int n : {int(kInzArea), int(kFinArea), int(kRekArea), kBrowsedDaybook})
        ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kRekArea, {{"REKNR", "1020"}, {"NAAM", "Bank"}});
    appendRecord(app, kRekArea, {{"REKNR", "1100"}, {"NAAM", "Debiteuren"}});
    appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Lid"}});
    appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"ONVERWERK", "25.00"}});
    appendRecord(app, kBrowsedDaybook, {{"DATUM", "20260301"}, {"REKNR", "0800"}, {"JOURNAAL", "2"},
                                        {"STUKNR", "001"}, {"BEDRAG", "5.00"}});
    appendRecord(app, kBrowsedDaybook, {{"DATUM", "20260302"}, {"REKNR", "1100"}, {"INZCD", "    1"},
                                        {"JOURNAAL", "2"}, {"STUKNR", "002"}, {"BEDRAG", "25.00"}});
}

void openAsBookingMenu(App& app) { ASSERT_TRUE(OpenGRBb(app)); }

const RunCase kDeleteCases[] = {
    {"DeleteExhibitorLine",
     {kFinArea, kBrowsedDaybook},
     fillBookedPayment,
     openAsBookingMenu,
     [](App& app, RecordingConsole& con) {
         con.keysOnlyForWaits();
         // Daybook 2, no automatic search, date order; the search window's date finds no line,
         // so the browse stands on the last line: Del, yes.
         con.keys({'2', '3', '1', Key::Enter, Key::Del});
         con.type("J");
         con.keys({Key::Enter, Key::Esc, Key::Esc, '0', 'E'});
         GRBbb(app);
     },
     "De verwijdering van de boekingsregel is niet opgeslagen in het bestand"},
};

class BookingBrowseRuns : public testsupport::RunTrial {};

TEST_P(BookingBrowseRuns, KilledAtAnyCallTheLineAndItsFeeRecordAgree) { killedAtEveryCall(); }

INSTANTIATE_TEST_SUITE_P(Runs, BookingBrowseRuns, ::testing::ValuesIn(kDeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
