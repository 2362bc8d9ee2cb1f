// The returned-debit corrections: N marks a processed item, J takes the mark back; leaving with
// Ja makes the marks final (counted and totalled), Nee puts them back; marks a visit left are
// put back at the next entry; one workstation at a time; every status change stamped.
#include "debits_fixture.hpp"
#include "support/boxdelays.hpp"

namespace zandor::testing {
namespace {

class DebitStorno : public DebitTest {
protected:
    void SetUp() override {
        DebitTest::SetUp();
        const char* names[] = {"Aap, A.", "Beer, B.", "Cavia, C.", "Duif, D.", "Ezel, E.", "Fret, F."};
        for (int m = 0; m < 6; ++m)
            member({{"INZCD", PADLEFT(std::to_string(m + 1), 5)}, {"NAAM", names[m]}, {"INCMACHT", "D"}});
        items_ = {feeRecord({{"INZCD", "    1"}, {"INCSTATUS", "Ve"}, {"INCBEDRAG", "10.00"}, {"TOTAAL", "10.00"}}),
                  feeRecord({{"INZCD", "    2"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "12.50"}, {"TOTAAL", "30.00"}}),
                  feeRecord({{"INZCD", "    3"}, {"INCSTATUS", "Vd"}, {"INCBEDRAG", "7.25"}, {"TOTAAL", "8.00"}}),
                  feeRecord({{"INZCD", "    4"}, {"INCSTATUS", "Vd"}, {"INCBEDRAG", "5.00"}}),
                  feeRecord({{"INZCD", "    5"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "4.00"}}),
                  feeRecord({{"INZCD", "    6"}})};
    }
    // Total, status, saved status and amount of each fee record.
    std::vector<std::string> items() {
        std::vector<std::string> all;
        for (std::uint32_t r : items_) all.push_back(record(kFinArea, r, {"TOTAAL", "INCSTATUS", "OLDINCSTA", "INCBEDRAG"}));
        return all;
    }
    std::vector<std::string> stamps() {
        std::vector<std::string> all;
        for (std::uint32_t r : items_) all.push_back(record(kFinArea, r, {"CHECK"}));
        return all;
    }
    // Past the explanation, order 1, the search window; `browse` in the browse; Esc, Esc, Einde
    // and the answer to "Geselecteerde posten storneren".
    // `after`: the keys after the answer.
    void visit(const std::vector<int>& browse, char answer, const std::vector<int>& after = {}) {
        con().keys({Key::Enter, '1', Key::Enter});
        for (int k : browse) con().keys({k});
        con().keys({Key::Esc, Key::Esc, '0', answer});
        for (int k : after) con().keys({k});
        GRBacg(app());
    }
    std::vector<std::uint32_t> items_;
};

TEST_F(DebitStorno, MarkedItemsMadeFinalLeaveTheRunAndAreCountedAndTotalled) {
    const auto before = stamps();
    visit({'N', 'n', 'N'}, 'J', {Key::Enter});  // the message with the count
    EXPECT_TRUE(con().showed("U kunt hier de storneringen (teruggeboekte incasso's) verwerken."));
    EXPECT_TRUE(con().showed("J=Verwerkt  N=Niet verwerkt (storno)"));
    EXPECT_TRUE(con().showed("Verwerkt 4     Duif, D."));
    EXPECT_TRUE(con().showed("STORNO-- 1     Aap, A."));
    EXPECT_FALSE(con().showed("Ezel"));  // selected, not processed
    EXPECT_FALSE(con().showed("Fret"));  // in no run
    EXPECT_TRUE(con().showedTogether("Aantal verwerkte storno's: 3", "Gecorrigeerd"));
    EXPECT_TRUE(con().showed("Totaal bedrag             : 29.75"));
    EXPECT_EQ(items(), (std::vector<std::string>{"10.00||Ve|0.00", "30.00||V1|0.00", "8.00||Vd|0.00", "0.00|Vd||5.00",
                                                 "0.00|S||4.00", "0.00|||0.00"}));
    const auto after = stamps();
    for (int i = 0; i < 3; ++i) EXPECT_NE(after[i], before[i]) << i;
    for (int i = 3; i < 6; ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_TRUE(app().db.area(kFinArea).used());
    EXPECT_EQ(app().db.area(kFinArea).relationCount(), 0);
    EXPECT_EQ(app().db.area(kFinArea).filterText(), "");
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
}

TEST_F(DebitStorno, JTakesAMarkBackAndNeePutsEveryMarkBack) {
    struct Case {
        const char* what;
        std::vector<int> browse;  // on the first item
        char answer;
        const char* first;        // the first item afterwards
    };
    const Case cases[] = {
        {"N then J", {'N', Key::Up, 'J'}, 'J', "10.00|Ve|Ve|10.00"},
        {"N twice then J", {'N', Key::Up, 'N', Key::Up, 'j'}, 'J', "10.00|Ve|Ve|10.00"},
        {"J on a processed item", {'J'}, 'J', "10.00|Ve||10.00"},
        {"N and leaving with Nee", {'N'}, 'N', "10.00|Ve|Ve|10.00"},
        {"another key", {'X'}, 'J', "10.00|Ve||10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        con().forget();
        visit(c.browse, c.answer);
        EXPECT_EQ(items()[0], c.first);
        EXPECT_EQ(items()[1], "30.00|V1||12.50");
        EXPECT_FALSE(con().showed("Gecorrigeerd"));
    }
}

TEST_F(DebitStorno, MarksLeftByAnEarlierVisitArePutBackAtTheNextEntry) {
    WorkArea& fin = app().db.area(kFinArea);
    for (auto [r, status, saved] : {std::tuple{items_[0], "XX", "Ve"}, std::tuple{items_[3], "Vd", "V1"}}) {
        ASSERT_TRUE(fin.goTo(r).ok() && fin.lockRecord(r).ok());
        ASSERT_TRUE(fin.putText("INCSTATUS", status).ok() && fin.putText("OLDINCSTA", saved).ok());
        ASSERT_TRUE(fin.commit().ok() && fin.unlock().ok());
    }
    const auto before = stamps();
    con().keys({Key::Esc});  // on the explanation: nothing more
    GRBacg(app());
    EXPECT_EQ(items()[0], "10.00|Ve||10.00");
    EXPECT_EQ(items()[3], "0.00|Vd||5.00");
    EXPECT_NE(stamps()[0], before[0]);
    EXPECT_EQ(stamps()[1], before[1]);
}

TEST_F(DebitStorno, OneWorkstationAtATimeAndAFeeTableHeldElsewhereIsTold) {
    const auto before = items();
    {
        auto other = another();
        const int turn = NETFOPEN(other->app, other->app.folders.cMapDataShow + "Storno.lck", true);
        ASSERT_GE(turn, 0);
        con().keys({Key::Enter});
        GRBacg(app());
        EXPECT_TRUE(con().showedTogether("De stornoposten worden op een ander werkstation gecorrigeerd.", "Attentie"));
        FCLOSE(other->app, turn);
    }
    {
        auto other = holding(kFinArea);
        con().forget();
        con().keys({Key::Enter});
        GRBacg(app());
        EXPECT_TRUE(con().showed("Inschrijfgelden"));
        EXPECT_FALSE(con().showed("U kunt hier de storneringen"));
    }
    EXPECT_EQ(items(), before);
}

// Leaving the browse with Ja makes the marks final, and nothing brings an item back into the run
// with its amount: the question takes no J typed with the key that leaves the menu, nor one a
// moment later (a beep, "telt niet", the question still standing); his J after a second to read
// it counts.
class DebitStornoLeaving : public DebitStorno, public ::testing::WithParamInterface<int> {};

TEST_P(DebitStornoLeaving, TheQuestionThatMakesTheMarksFinalWaitsForHisReading) {
    const int delay = GetParam();
    const bool counts = testsupport::answerCounts(Comes::lastChance, delay, testsupport::kSteadyPaceMs);
    con().keys({Key::Enter});  // the explanation, read
    // Order 1, the search as proposed, N on the first item, out of the browse and the search
    // window, Einde: typed on at his pace; then his J.
    testsupport::answerAfter(con(), {"1", "\r", "N", "\x1b", "\x1b", "0"}, "J", Comes::lastChance, delay, "J",
                             testsupport::kSteadyPaceMs);
    con().keys({Key::Enter});  // the count
    EXPECT_NO_THROW(GRBacg(app()));
    EXPECT_EQ(items()[0], "10.00||Ve|0.00");  // final
    EXPECT_EQ(items()[1], "30.00|V1||12.50");
    EXPECT_EQ(con().beeps(), delay == 450 ? 1 : 0);
    EXPECT_EQ(con().showedTogether("Geselecteerde posten storneren", "telt niet"), !counts && delay > 0);
    EXPECT_EQ(con().pendingKeys(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Delays, DebitStornoLeaving, ::testing::ValuesIn(testsupport::kAnswerDelays),
                         [](const auto& info) { return "J" + std::to_string(info.param) + "msAfterEinde"; });

}  // namespace
}  // namespace zandor::testing
