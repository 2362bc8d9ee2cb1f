// The save, deletion and undeletion of one booking line against a disk that dies or fails: the
// line and its exhibitor's fee record (FIN `onverwerk`) hold all as before or all as afterwards,
// never a line without its effect on FIN; a write that fails puts both back and says so.
#include "finance/bookings/bookingrules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "finance/finance.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

constexpr int kLineDaybook = 2;
const int kLineDaybookTable = booking::daybookArea(kLineDaybook);

booking::DaybookSession lineKillSession;

// Exhibitor 123 with a fee record, and (when `line`) a line of 25.00 on 1100 for him, deleted
// when `deleted`, its effect in `onverwerk` unless deleted.
void fillOneLine(App& app, bool line, bool deleted) {
    for (int n : {int(kInzArea), int(kFinArea), int(kRekArea), kLineDaybookTable})
        ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kRekArea, {{"REKNR", ledger::daybookAccount(kLineDaybook)}, {"NAAM", "Bank"}});
    appendRecord(app, kInzArea, {{"INZCD", "  123"}, {"NAAM", "Jansen"}});
    appendRecord(app, kFinArea, {{"INZCD", "  123"}, {"ONVERWERK", line && !deleted ? "25.00" : "0.00"}});
    if (!line) return;
    const std::uint32_t r = appendRecord(app, kLineDaybookTable, {{"DATUM", "20261103"}, {"REKNR", "1100"}, {"INZCD", "  123"},
                                                                  {"BEDRAG", "25.00"}, {"JOURNAAL", "2"}, {"STUKNR", "001"}});
    if (!deleted) return;
    WorkArea& daybook = app.db.area(kLineDaybookTable);
    ASSERT_TRUE(daybook.goTo(r).ok());
    ASSERT_TRUE(daybook.lockRecord(r).ok());
    ASSERT_TRUE(daybook.deleteRecord().ok());
    ASSERT_TRUE(daybook.unlock().ok());
}

void openLineDaybook(App& app) {
    ASSERT_TRUE(OpenGRBb(app));
    lineKillSession = {};
    ASSERT_TRUE(booking::openDaybookSession(app, kLineDaybook, lineKillSession));
}

// The same with the daybook shared, so that a failed write is put back at once rather than
// when the daybook is next opened (as for a table held exclusively).
void openLineDaybookShared(App& app) {
    ASSERT_TRUE(OpenGRBb(app));
    ASSERT_TRUE(openShowTable(app, kLineDaybookTable, false, 0, booking::kDaybookIndexes, booking::kDaybookAlias).ok());
    lineKillSession = {};
    lineKillSession.area = &app.db.area(kLineDaybookTable);
    const auto counters = booking::daybookCounters(app, kLineDaybook, *lineKillSession.area);
    ASSERT_TRUE(counters.has_value());
    lineKillSession.counters = *counters;
    ASSERT_TRUE(lineKillSession.area->goBottom().ok());
}

booking::BookingLine receiptOf123() {
    booking::BookingLine l;
    l.datum = Date::fromYmd(2026, 11, 4);
    l.reknr = "1100";
    l.omschr = "Jansen";
    l.bedrag = Money::cents(4000);
    l.inzcd = "  123";
    l.journaal = "2";
    l.stuknr = "002";
    return l;
}

std::vector<RunCase> lineCases(bool shared) {
    std::vector<RunCase> cases = {
    {"Save",
     {kFinArea, kLineDaybookTable},
     [](App& app) { fillOneLine(app, false, false); },
     openLineDaybook,
     [](App& app, RecordingConsole& con) {
         con.keys({Key::Enter, Key::Enter, Key::Enter});
         (void)booking::saveBookingLine(app, *lineKillSession.area, lineKillSession.counters, receiptOf123());
     },
     "De boekingsregel van boekstuk 002 in dagboek 2 (04-11-26, rekening 1100, 40.00) is niet opgeslagen in het "
     "bestand Dagboek 2"},
    {"Change",
     {kFinArea, kLineDaybookTable},
     [](App& app) { fillOneLine(app, true, false); },
     openLineDaybook,
     [](App& app, RecordingConsole& con) {
         con.keys({Key::Enter, Key::Enter, Key::Enter});
         WorkArea& daybook = *lineKillSession.area;
         const booking::BookingLine stored = booking::BookingLine::read(daybook);
         (void)booking::saveBookingLine(app, daybook, lineKillSession.counters, receiptOf123(), daybook.recNo(), stored);
     },
     "De boekingsregel van boekstuk 002 in dagboek 2 (04-11-26, rekening 1100, 40.00) is niet opgeslagen in het "
     "bestand Dagboek 2"},
    {"Delete",
     {kFinArea, kLineDaybookTable},
     [](App& app) { fillOneLine(app, true, false); },
     openLineDaybook,
     [](App& app, RecordingConsole& con) {
         con.keys({Key::Enter, Key::Enter, Key::Enter});
         (void)booking::deleteBookingLine(app, *lineKillSession.area, lineKillSession.counters);
     },
     "De verwijdering van de boekingsregel is niet opgeslagen in het bestand Dagboek 2"},
    {"Undelete",
     {kFinArea, kLineDaybookTable},
     [](App& app) { fillOneLine(app, true, true); },
     openLineDaybook,
     [](App& app, RecordingConsole& con) {
         con.keys({Key::Enter, Key::Enter, Key::Enter});
         WorkArea& daybook = *lineKillSession.area;
         if (!daybook.goTo(1).ok()) return;
         (void)booking::undeleteBookingLine(app, daybook, lineKillSession.counters);
     },
     "Het terugzetten van de boekingsregel is niet opgeslagen in het bestand Dagboek 2"},
    };
    if (shared)
        for (RunCase& c : cases) c.open = openLineDaybookShared;
    return cases;
}

class BookingLineRuns : public testsupport::RunTrial {};
class BookingLineRunsShared : public testsupport::RunTrial {};

TEST_P(BookingLineRuns, KilledAtAnyCallTheLineAndItsFeeRecordAgree) { killedAtEveryCall(); }
TEST_P(BookingLineRunsShared, AFailedWritePutsLineAndFeeRecordBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Lines, BookingLineRuns, ::testing::ValuesIn(lineCases(false)),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Lines, BookingLineRunsShared, ::testing::ValuesIn(lineCases(true)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
