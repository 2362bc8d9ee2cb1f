// The transfer of the contributions into the contribution column of the fee records: the
// amounts and totals it writes on a live, a deleted and a missing fee record, an earlier
// transfer cleared for a member without contribution, the finance gate and a refused lock.
#include <tuple>

#include "contribruns_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

class ContribTransfer : public ContribRunTest {
protected:
    // The two questions, the password, the closing message.
    void transfer() {
        con().type("JJ");
        password();
        con().keys({Key::Enter});
        GRBabf(app());
    }
};

TEST_F(ContribTransfer, WritesEveryContributionIntoItsFeeRecordWithExactTotals) {
    member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"CONTRIB1", "10.00"}, {"CONTRIB2", "2.50"}});
    member({{"INZCD", "    2"}, {"NAAM", "Berg, K."}, {"CONTRIB1", "7.00"}});
    member({{"INZCD", "    3"}, {"NAAM", "Cornelis, L."}, {"CONTRIB1", "5.00"}});
    member({{"INZCD", "    4"}, {"NAAM", "Dirksen, M."}});  // an ex-member, cleared by the purge
    member({{"INZCD", "    5"}, {"NAAM", "Evers, N."}, {"CONTRIB1", "5.00"}, {"CONTRIB2", "-5.00"}});
    member({{"INZCD", "    7"}, {"NAAM", "Gerrits, P."}, {"CONTRIB1", "-4.00"}});
    const auto gone = member({{"INZCD", "    6"}, {"NAAM", "Fons, O."}, {"CONTRIB1", "9.00"}});
    markDeleted(kInzArea, gone);
    const auto live = feeRecord({{"INZCD", "    1"}, {"NAAM", "AALBER"}, {"BEDRAG1", "5.00"}, {"BEDRAG10", "3.00"},
                                 {"TOTAAL", "8.00"}, {"BETAALD", "1.00"}, {"INCSTATUS", "S"}});
    const auto recalled = feeRecord({{"INZCD", "    3"}, {"BEDRAG1", "4.00"}, {"BEDRAG10", "9.00"}, {"TOTAAL", "13.00"},
                                     {"BETAALD", "2.00"}, {"INCBEDRAG", "11.00"}, {"INCSTATUS", "S"}, {"OLDINCSTA", "S"}});
    markDeleted(kFinArea, recalled);
    const auto earlier = feeRecord({{"INZCD", "    4"}, {"BEDRAG2", "6.00"}, {"BEDRAG10", "20.00"}, {"TOTAAL", "26.00"}});
    const auto orphan = feeRecord({{"INZCD", "   99"}, {"BEDRAG10", "1.00"}, {"TOTAAL", "1.00"}});
    const auto feesBefore = app().db.area(kFinArea).lastRec();

    transfer();

    const auto fields = {"INZCD", "NAAM", "BEDRAG1", "BEDRAG2", "BEDRAG10", "TOTAAL", "BETAALD", "INCBEDRAG", "INCSTATUS", "OLDINCSTA"};
    EXPECT_EQ(record(kFinArea, live, fields), "1|Aalber|5.00|0.00|12.50|17.50|1.00|0.00|S|");
    EXPECT_EQ(record(kFinArea, recalled, fields), "3|Cornel|0.00|0.00|5.00|5.00|2.00|0.00||");
    EXPECT_EQ(record(kFinArea, earlier, fields), "4|Dirkse|0.00|6.00|0.00|6.00|0.00|0.00||");
    EXPECT_EQ(record(kFinArea, orphan, fields), "99||0.00|0.00|1.00|1.00|0.00|0.00||");
    // New records for the members without one (name order: Berg, then Gerrits); none for the
    // member whose amounts add up to 0, nor for the deleted member.
    ASSERT_EQ(app().db.area(kFinArea).lastRec(), feesBefore + 2);
    EXPECT_EQ(record(kFinArea, feesBefore + 1, fields), "2|Berg,|0.00|0.00|7.00|7.00|0.00|0.00||");
    EXPECT_EQ(record(kFinArea, feesBefore + 2, fields), "7|Gerrit|0.00|0.00|-4.00|-4.00|0.00|0.00||");
    EXPECT_NE(record(kFinArea, live, {"CHECK"}), "");
    // New 12.50 + 5.00 + 0 + 7.00 - 4.00, old 3.00 + 0 + 20.00 + 0 + 0.
    EXPECT_EQ(con().row(10).substr(5, 26), "Nieuw bedrag:        20.50");
    EXPECT_EQ(con().row(11).substr(5, 26), "Oud bedrag  :        23.00");
    EXPECT_EQ(con().row(12).substr(5, 26), "Verschil    :        -2.50");
    EXPECT_TRUE(con().showed("Contributie gewist bij 1 leden zonder contributie."));
    // The closing box leaves the totals whole (it covered their decimals).
    for (const char* total : {"Nieuw bedrag:        20.50", "Oud bedrag  :        23.00", "Verschil    :        -2.50"})
        EXPECT_TRUE(con().showedTogether("Klaar!", total)) << total;
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
    EXPECT_TRUE(app().db.area(kFinArea).used());
    EXPECT_TRUE(app().db.area(kInzArea).inOrder(kInzByCode));
}


TEST_F(ContribTransfer, TwiceWithoutChangesWritesTheSameAmountsAndNoDifference) {
    member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"CONTRIB1", "10.00"}});
    transfer();
    transfer();
    EXPECT_EQ(testsupport::rows(app(), kFinArea, {"BEDRAG10", "TOTAAL"}),
              (std::vector<std::string>{"   10.00|     10.00"}));
    EXPECT_EQ(con().row(12).substr(5, 26), "Verschil    :         0.00");
}

// The transfer left "*** Bezig met doorboeken contributie ***" under its closing box, as if
// still at work: the line goes with the run.
TEST_F(ContribTransfer, TheProgressLineGoesWithTheRunBeforeTheClosingBox) {
    member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"CONTRIB1", "10.00"}});
    transfer();
    EXPECT_TRUE(con().showed("*** Bezig met doorboeken contributie ***"));
    const std::string closing = testsupport::firstScreenWith(con().shown(), "Klaar!");
    ASSERT_FALSE(closing.empty());
    EXPECT_NE(closing.find("Verschil    :        10.00"), std::string::npos) << closing;
    EXPECT_EQ(closing.find("Bezig met doorboeken"), std::string::npos) << closing;
}

TEST_F(ContribTransfer, AFeeRecordThatWouldPassItsHighestTotalIsLeftAndCounted) {
    member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"CONTRIB1", "999.00"}, {"CONTRIB2", "999.00"}});
    member({{"INZCD", "    2"}, {"NAAM", "Berg, K."}, {"CONTRIB1", "5.00"}});
    const auto full = feeRecord({{"INZCD", "    1"}, {"BEDRAG1", "8500.00"}, {"TOTAAL", "8500.00"}});
    transfer();
    EXPECT_EQ(record(kFinArea, full, {"BEDRAG10", "TOTAAL"}), "0.00|8500.00");
    EXPECT_EQ(record(kFinArea, 2, {"INZCD", "BEDRAG10", "TOTAAL"}), "2|5.00|5.00");
    EXPECT_TRUE(con().showed("Niet doorgeboekt bij 1 leden"));
}

TEST_F(ContribTransfer, UsersOutsideFinanceOrAWrongPasswordChangeNothing) {
    member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"CONTRIB1", "10.00"}});
    becomeUser(3);
    con().type("JJ");
    con().keys({Key::Enter});
    GRBabf(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    becomeUser(8);
    con().type("JJ");
    password("fout");
    con().keys({Key::Enter});
    GRBabf(app());
    EXPECT_TRUE(con().showed("Fout wachtwoord. U bent niet bevoegd!"));
    EXPECT_EQ(app().db.area(kFinArea).lastRec(), 0u);
}

// The transfer asks the current user's own password every time: also with finance open to
// every user, and also after a gate of the same menu choice took it.
TEST_F(ContribTransfer, TheOwnPasswordIsAskedEveryTime) {
    member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"CONTRIB1", "10.00"}});
    ASSERT_TRUE(setFinanceRights(app(), false));
    for (bool gatePassedBefore : {false, true}) {
        SCOPED_TRACE(gatePassedBefore);
        GateMemory choice(app());
        if (gatePassedBefore) {
            password();
            ASSERT_TRUE(administratorGate(app(), Gate::Financial));
        }
        con().forget();
        con().type("JJ");
        password("fout");
        con().keys({Key::Enter});
        GRBabf(app());
        EXPECT_TRUE(con().showed("Fout wachtwoord. U bent niet bevoegd!"));
        EXPECT_EQ(app().db.area(kFinArea).lastRec(), 0u);
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
}

TEST_F(ContribTransfer, ALockHeldElsewhereIsToldNamingTheTableAndNothingChanges) {
    member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"CONTRIB1", "10.00"}});
    for (int held : {kInzArea, kFinArea}) {
        auto other = holding(held);
        con().type("JJ");
        password();
        con().keys({Key::Enter});
        GRBabf(app());
        EXPECT_TRUE(con().showed(held == kInzArea ? "Inzenders" : "Inschrijfgelden")) << held;
        EXPECT_EQ(app().db.area(kFinArea).lastRec(), 0u);
        EXPECT_FALSE(app().db.area(kInzArea).fileLocked());
    }
}

// The box that closes the transfer ends the run he started and tells what it did, also when it
// warns of members whose contribution was not transferred (which only some transfers bring): his
// Enter typed with the password's Enter goes with a beep ("telt niet"), his Enter once the box had
// its moment to be read closes it at once.
class ContribTransferClosing : public ContribTransfer, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(ContribTransferClosing, TheClosingBoxTakesHisEnterOnceItHadItsMomentToBeReadWarningOrNot) {
    const auto [warns, delay] = GetParam();
    member({{"INZCD", "    1"}, {"NAAM", "Aalbers, J."}, {"CONTRIB1", "999.00"}, {"CONTRIB2", "999.00"}});
    feeRecord({{"INZCD", "    1"}, {"BEDRAG1", warns ? "8500.00" : "5.00"}, {"TOTAAL", warns ? "8500.00" : "5.00"}});
    const bool counts = testsupport::answerCountsAtARunsEnd(delay);
    con().type("JJ");
    for (const std::string& keys : {std::string(kAdminPassword), std::string("\r")})
        con().typeBlind(testsupport::kSteadyPaceMs, {keys});
    con().typeBlind(delay, {"\r"});
    if (!counts) con().type("\r");
    EXPECT_NO_THROW(GRBabf(app()));
    EXPECT_EQ(record(kFinArea, 1, {"BEDRAG10"}), warns ? "0.00" : "1998.00");
    EXPECT_EQ(con().showed("Niet doorgeboekt bij 1 leden"), warns);
    EXPECT_EQ(con().beeps(), counts ? 0 : 1);
    EXPECT_EQ(con().showedTogether("Klaar!", "telt niet"), !counts);
}

INSTANTIATE_TEST_SUITE_P(Delays, ContribTransferClosing,
                         ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(testsupport::kAnswerDelays)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Warning" : "NoWarning") + "Enter" +
                                    std::to_string(std::get<1>(info.param)) + "msAfterThePassword";
                         });

}  // namespace
}  // namespace zandor::testing
