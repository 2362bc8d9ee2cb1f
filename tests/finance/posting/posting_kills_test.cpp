// Posting a daybook against a disk that dies or fails: the daybook, MUT, REK and FIN hold the
// books from before the posting or the daybook posted, never a mix; a write that fails puts
// everything back at once and says so, naming the table.
#include "finance/posting/posting.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "posting_fixture.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::appendRecord;
using testsupport::RecordingConsole;
using testsupport::RunCase;

const int kKilledDaybook = booking::daybookArea(0);

void fillPostingShowWith(App& app, bool lineThatStays) {
    for (int n : {int(kInzArea), int(kFinArea), int(kRekArea), kKilledDaybook}) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
    appendRecord(app, kRekArea, {{"REKNR", "1000"}, {"NAAM", "Kas"}, {"BEDRAGLJ", "100.00"}});
    appendRecord(app, kRekArea, {{"REKNR", "1100"}, {"NAAM", "Inzenders"}});
    appendRecord(app, kRekArea, {{"REKNR", "8000"}, {"NAAM", "Entreegelden"}});
    for (const char* vat : {"1940", "1941", "1942", "1943", "1944", "1945", "1946"})
        appendRecord(app, kRekArea, {{"REKNR", vat}, {"NAAM", "Btw"}});
    appendRecord(app, kInzArea, {{"INZCD", "   12"}, {"NAAM", "Jansen"}});
    appendRecord(app, kFinArea, {{"INZCD", "   12"}, {"ONVERWERK", "50.00"}, {"BETAALD", "10.00"}});
    const auto line = [&](const char* account, const char* amount, const char* code, const char* vatCode,
                          const char* vat, const char* voucher) {
        appendRecord(app, kKilledDaybook, {{"DATUM", "20261103"}, {"REKNR", account}, {"OMSCHR", "Betaling"},
                                           {"BEDRAG", amount}, {"BTWCD", vatCode}, {"BTWBEDRAG", vat},
                                           {"INZCD", code}, {"JOURNAAL", "0"}, {"STUKNR", voucher}});
    };
    line("8000", "121.00", "", "2", "21.00", "001");
    if (lineThatStays) line("8123", "7.00", "", "", "0", "001");  // stays: moved to the front of the table
    line("1100", "50.00", "   12", "", "0", "002");
}

// The keys of the posting of daybook 0 with no report.
void postDaybookZeroWhole(App& app, RecordingConsole& con) {
    con.keysOnlyForWaits();
    con.keys({Key::Enter});  // the backup
    con.type("0");
    con.type("N");
    con.keys({Key::Enter});
    con.type("J");
    con.keys({Key::Enter, Key::Enter, Key::Enter, Key::Esc});
    GRBc(app);
}

const RunCase kPostingCases[] = {
    {"PostingADaybook",
     {kRekArea, kFinArea, kMutArea, kKilledDaybook},
     [](App& app) { fillPostingShowWith(app, true); },
     [](App&) {},
     postDaybookZeroWhole,
     "De verwerking van het dagboek is niet opgeslagen in het bestand"},
    // Every line posted: the daybook is emptied, its indexes with it.
    {"PostingEveryLine",
     {kRekArea, kFinArea, kMutArea, kKilledDaybook},
     [](App& app) { fillPostingShowWith(app, false); },
     [](App&) {},
     postDaybookZeroWhole,
     "De verwerking van het dagboek is niet opgeslagen in het bestand"},
};

class PostingRuns : public testsupport::RunTrial {
protected:
    // The posted lines are taken out of the daybook once the run has finished.
    std::vector<std::string> recordsOf(WorkArea& area) override {
        std::vector<std::string> live = testsupport::tableImage(area);
        std::erase_if(live, [](const std::string& r) { return !r.empty() && r[0] == '*'; });
        return live;
    }
};

TEST_P(PostingRuns, KilledAtAnyCallTheBooksAreAsBeforeOrPosted) { killedAtEveryCall(); }
TEST_P(PostingRuns, AFailedWritePutsEverythingBackAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(PostingRuns, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

// Regression: a full disk during the posting named the journal's file and the machine's paths,
// and said that the changes "konden nu niet worden teruggedraaid" when nothing had changed.
TEST_P(PostingRuns, AFullDiskSaysWhatWasNotStoredAndTheRoomNeeded) { fullDiskIsToldInTheUsersWords(); }

INSTANTIATE_TEST_SUITE_P(Runs, PostingRuns, ::testing::ValuesIn(kPostingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
