// The runs over the members against a disk that dies or fails: killed at any call, the fee
// table holds every bedrag10 and totaal as before the transfer or as transferred (never a mix),
// and the members table every contribution as before or after the calculation or the purge;
// a write that fails puts every record back at once and says so, naming the table.
#include "finance/contributions/contribscreens.hpp"
#include "finance/finance.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::testing {
namespace {

using testsupport::RunCase;
using testsupport::appendRecord;
using testsupport::RecordingConsole;

void openShowTables(App& app, std::initializer_list<int> tables) {
    for (int n : tables) ASSERT_TRUE(openShowTable(app, n, false, 0).ok());
}

// Members with and without contributions, a junior among them; fee records live, deleted and
// missing.
void fillMembersAndFees(App& app) {
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    openShowTables(app, {kInzArea, kFinArea, kSpcArea});
    appendRecord(app, kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "De Hoenders"}});
    appendRecord(app, kInzArea, {{"INZCD", "    1"}, {"NAAM", "Aalbers"}, {"CONTRIB1", "10.00"}, {"SPC1", "  12"}});
    appendRecord(app, kInzArea, {{"INZCD", "    2"}, {"NAAM", "Berg"}, {"CONTRIB1", "7.00"}, {"CONTRIB2", "1.25"}});
    appendRecord(app, kInzArea, {{"INZCD", "    3"}, {"NAAM", "Cornelis"}, {"CONTRIB1", "5.00"}, {"JEUGD", "J"},
                                 {"SPC2", "  12"}});
    appendRecord(app, kInzArea, {{"INZCD", "    4"}, {"NAAM", "Dirksen"}});
    appendRecord(app, kInzArea, {{"INZCD", "    5"}, {"NAAM", "Evers"}, {"CONTRIB1", "3.00"}});
    appendRecord(app, kFinArea, {{"INZCD", "    1"}, {"BEDRAG1", "5.00"}, {"BEDRAG10", "3.00"}, {"TOTAAL", "8.00"}});
    const auto deleted =
        appendRecord(app, kFinArea, {{"INZCD", "    3"}, {"BEDRAG1", "4.00"}, {"TOTAAL", "4.00"}, {"INCSTATUS", "S"}});
    appendRecord(app, kFinArea, {{"INZCD", "    4"}, {"BEDRAG2", "6.00"}, {"BEDRAG10", "20.00"}, {"TOTAAL", "26.00"}});
    WorkArea& fin = app.db.area(kFinArea);
    ASSERT_TRUE(fin.goTo(deleted).ok());
    ASSERT_TRUE(fin.lockRecord(deleted).ok());
    ASSERT_TRUE(fin.deleteRecord().ok());
    ASSERT_TRUE(fin.unlock().ok());
}

// The screen run with its keys: the form's fields (each closed with Enter), the answers and the
// password, then Enter for it and for every message.
RunCase memberRun(const char* name, std::vector<int> tables, std::vector<std::string> fields, std::string answers,
                  void (*screen)(App&), std::string notStored) {
    return {name,
            std::move(tables),
            fillMembersAndFees,
            [](App& app) { ASSERT_TRUE(GRBaOpenDbf(app)); },
            [fields, answers, screen](App& app, RecordingConsole& con) {
                con.keysOnlyForWaits();
                for (const std::string& f : fields) {
                    con.type(f);
                    con.keys({Key::Enter});
                }
                con.type(answers + "geheim");
                con.keys({Key::Enter, Key::Enter, Key::Enter});
                screen(app);
            },
            std::move(notStored)};
}

const std::string kInMembers = " in het bestand Inzenders";

const RunCase kCases[] = {
    memberRun("Transfer", {kFinArea, kInzArea}, {}, "JJ", GRBabf,
              "Doorboeken contributie is afgebroken; de contributies zijn niet doorgeboekt in het bestand Inschrijfgelden"),
    memberRun("CalculationForAll", {kInzArea}, {"A", "10.00", "5.00", "2.00", "1.00"}, "J", GRBabeb,
              "Automatisch berekenen contributies is afgebroken; de contributies zijn niet berekend" + kInMembers),
    memberRun("CalculationForOneClub", {kInzArea}, {"E", "12", "10.00", "5.00", "2.00", "1.00"}, "J", GRBabeb,
              "Automatisch berekenen contributies is afgebroken; de contributies zijn niet berekend" + kInMembers),
    memberRun("Purge", {kInzArea}, {}, "JJ", GRBabea,
              "Verwijderen oude contributiegegevens is afgebroken; de oude contributiegegevens zijn niet verwijderd" +
                  kInMembers),
};

class ContributionRuns : public testsupport::RunTrial {};

TEST_P(ContributionRuns, KilledAtAnyCallTheTablesHoldTheAmountsFromBeforeOrAfter) { killedAtEveryCall(); }
TEST_P(ContributionRuns, AFailedWritePutsEveryAmountBackAndSaysSo) { failedWriteIsUndoneAndTold(); }
TEST_P(ContributionRuns, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) { brokenOffAndChosenAgainEndsAsAWholeRun(); }

INSTANTIATE_TEST_SUITE_P(Runs, ContributionRuns, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
