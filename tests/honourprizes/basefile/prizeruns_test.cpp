// The runs over many prizes against a disk that dies or fails (testsupport::RunTrial): the
// gap in the numbering, the deletion of a range, the automatic selection, every mark at once,
// and the new codes carried into the prizes given to judges. Killed at any call the prizes
// hold their old values or the new ones, never both, with every index agreeing; a write that
// fails puts every prize back at once and says which table was not stored.
#include "honourprizes/honourprizes_fixture.hpp"
#include "support/runtrial.hpp"

namespace zandor::prizetest {
namespace {

using testsupport::RecordingConsole;
using testsupport::RunCase;

// Prizes 100 to 111 (club 12 for the even ones, group 01 or 03, marked "J" or "N"), 104A, and
// 109 deleted; the prizes 101 (two judges) and 102 given to judges; club 12; the
// administrator's password "geheim".
void fillPrizes(App& app) {
    ASSERT_TRUE(EpOpenDbf(app));
    testsupport::appendRecord(app, kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindiervrienden"}});
    std::vector<std::string> codes;
    for (int n = 100; n <= 111; ++n) codes.push_back("  " + std::to_string(n) + " ");
    codes.push_back("  104A");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::uint32_t recno = testsupport::appendRecord(
            app, kEpvArea,
            {{"EPCD", codes[i]}, {"NAAM", "Prijs " + std::to_string(i)}, {"GROEPCD", i % 3 == 0 ? "03" : "01"},
             {"EPSOORT", "02"}, {"SPECCD", i % 2 == 0 ? "  12" : "    "}, {"AFDRUK", i % 4 == 0 ? "N" : "J"},
             {"MINPRED", "ZG"}, {"UITKEREN", "N"}, {"GELD", "N"}});
        if (codes[i] != "  109 ") continue;
        WorkArea& epv = app.db.area(kEpvArea);
        ASSERT_TRUE(epv.goTo(recno).ok() && epv.lockRecord(recno).ok() && epv.deleteRecord().ok() && epv.unlock().ok());
    }
    for (const auto& [epcd, judge] : {std::pair{"  101 ", "   1"}, std::pair{"  101 ", "   2"}, std::pair{"  102 ", "   1"}})
        testsupport::appendRecord(app, kEpiArea, {{"EPCD", epcd}, {"KEURMCD", judge}});
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
}

// A run from its screen: the user's keys (the password typed where `password` stands), then
// the screen; the message of a failure names the table of the base file.
constexpr int kPassword = -1;

RunCase prizeRun(const char* name, std::vector<int> tables, std::vector<int> keys, std::function<void(App&)> screen,
                 std::string notStored) {
    return {name,
            std::move(tables),
            fillPrizes,
            [](App& app) {
                ASSERT_TRUE(EpOpenDbf(app));
                EPRelatie(app, 1);
            },
            [keys, screen](App& app, RecordingConsole& con) {
                for (int key : keys) {
                    if (key == kPassword) {
                        con.type("geheim");
                        key = Key::Enter;
                    }
                    con.keys({key});
                }
                con.keys({Key::Enter, Key::Enter});  // for the messages
                screen(app);
            },
            std::move(notStored)};
}

// The typed text, then Enter.
std::vector<int> typed(std::string_view text) {
    std::vector<int> keys(text.begin(), text.end());
    keys.push_back(Key::Enter);
    return keys;
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string kBaseFile = " is niet opgeslagen in het bestand Ereprijzen basisbestand";

const RunCase kRuns[] = {
    // From 105 on, raised by the 10 proposed; "Ja"; the password.
    prizeRun("Gap", {kEpvArea}, typed("105") + std::vector<int>{Key::Enter, 'J', kPassword}, EPaFA,
             "Het ophogen van de codes" + kBaseFile),
    // 103 to 107; "Ja"; the password.
    prizeRun("Range", {kEpvArea}, typed("103") + typed("107") + std::vector<int>{'J', kPassword}, EPaFB,
             "Het verwijderen van de ereprijzen" + kBaseFile),
    // Group 1 "T", club 12 "V", then "B", three times "Ja", the password.
    prizeRun("AutomaticSelection", {kEpvArea},
             typed("D") + typed("1") + typed("T") + std::vector<int>{Key::Esc} + typed("V") + typed("12") + typed("V") +
                 std::vector<int>{Key::Esc} + typed("B") + std::vector<int>{'J', 'J', 'J', kPassword},
             EPaCB, "De automatische selectie" + kBaseFile),
    // Every mark "N"; twice "Ja"; the password.
    prizeRun("EveryMark", {kEpvArea}, typed("N") + std::vector<int>{Key::PgDn, 'J', 'J', kPassword}, EPacc,
             "De speciale selectie" + kBaseFile),
    // 101 and 102 get new codes; "Ja" to carry them into the prizes given to judges.
    prizeRun("NewCodesOfPrizesGiven", {kEpiArea}, {'J'},
             [](App& app) { offerNewCodesToShowPrizes(app, {{"  101 ", "  201 "}, {"  102 ", "  202 "}}); },
             "De nieuwe codes van de toegewezen ereprijzen zijn niet opgeslagen in het bestand Ereprijzen toegekend"),
};

class PrizeRuns : public testsupport::RunTrial {};

TEST_P(PrizeRuns, KilledAtAnyCallThePrizesHoldTheOldValuesOrTheNew) { killedAtEveryCall(); }
TEST_P(PrizeRuns, AFailedWritePutsEveryPrizeBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Runs, PrizeRuns, ::testing::ValuesIn(kRuns), [](const auto& info) { return std::string(info.param.name); });

// Of these runs the automatic selection alone can be broken off.
class PrizeSelectionBreakOff : public testsupport::RunTrial {};

TEST_P(PrizeSelectionBreakOff, BrokenOffItSaysHowFarAndChosenAgainEndsAsAWholeRun) {
    brokenOffAndChosenAgainEndsAsAWholeRun();
}

INSTANTIATE_TEST_SUITE_P(Runs, PrizeSelectionBreakOff, ::testing::Values(kRuns[2]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::prizetest
