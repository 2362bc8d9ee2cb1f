// One prize for one cage and judge is stored once, whether the award form and the direct
// entry give it one after the other or at the same moment on two workstations.
#include <optional>

#include "awarding_fixture.hpp"
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/awarding/prizeaward.hpp"

namespace zandor::prizetest {
namespace {

class AwardOnce : public AwardTest {
protected:
    void SetUp() override {
        AwardTest::SetUp();
        prepared = showPrize("   10 ", "   1", "J");  // prepared for judge 1
        prize("   10 ", "Beste dier");               // in the base file
    }
    // The direct entry gives prize 10 to cage 12 for judge 1 and ends with Esc.
    template <class Station>
    static void directEntryKeys(Station& at) {
        at.con.type("1");
        at.con.keys({Key::Enter, 'J'});  // the judge, "Is dit de juiste keurmeester"
        at.con.type("10");
        at.con.keys({Key::Enter});
        at.con.type("12");
        at.con.keys({Key::Enter, Key::Enter, Key::Enter, 'J'});  // cage, description, prize, "juist"
    }
    // The award form gives the prepared prize 10 of judge 1 to cage 12.
    template <class Station>
    static void awardFormKeys(Station& at) {
        at.con.keys({Key::Enter, 'J'});  // judge 1 as proposed
        at.con.type("12");
        at.con.keys({Key::Enter, 'J'});  // the cage, "Zijn deze gegevens juist"
    }
    // The live awards of prize 10 to cage 12 by judge 1.
    int awards() {
        WorkArea& epi = app().db.area(kEpiArea);
        int n = 0;
        EXPECT_TRUE(epi.setOrder(kRecordOrder).ok());
        for (Status st = epi.goTop(); st.ok() && !epi.eof(); st = epi.skip(1))
            n += epi.text("EPCD") == "   10 " && epi.text("KOOI") == "   12 " && epi.text("KEURMCD") == "   1";
        return n;
    }

    std::uint32_t prepared = 0;
};

// Regression: the direct entry first, the award form a little later: the award form did not
// look, and two awards were stored. Now it asks, as the direct entry does.
TEST_F(AwardOnce, AwardFormAfterTheDirectEntryAsksBeforeASecondAward) {
    for (const auto& [answer, count] : {std::pair{'N', 1}, std::pair{'J', 2}}) {
        SCOPED_TRACE(answer);
        SetUp();  // a fresh show for each answer
        auto two = another();
        directEntryKeys(*two);
        two->keys({Key::Esc});
        EPcc(two->app);
        ASSERT_EQ(two->con.pendingKeys(), 0u) << two->con.snapshot();
        ASSERT_EQ(awards(), 1);

        fromAwardingMenu(app());
        awardFormKeys(one());
        one().keys({answer, Key::Esc});  // "Nog een keer invoeren"; Esc leaves the line (or the judge choice)
        EPca(app());
        EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
        EXPECT_TRUE(one().con.showed("Deze ereprijs staat al bij deze kooi en keurmeester")) << one().con.snapshot();
        EXPECT_EQ(awards(), count);
    }
}

// The other order: the award form first; the direct entry finds its award and asks.
TEST_F(AwardOnce, DirectEntryAfterTheAwardFormAsksBeforeASecondAward) {
    auto two = another();
    fromAwardingMenu(two->app);
    awardFormKeys(*two);
    two->keys({Key::Esc});
    EPca(two->app);
    ASSERT_EQ(awards(), 1);

    directEntryKeys(one());
    one().keys({'N', Key::Esc});
    EPcc(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_TRUE(one().con.showed("Deze ereprijs staat al bij deze kooi en keurmeester"));
    EXPECT_EQ(awards(), 1);
}

// Regression: both workstations at the confirmation of the same prize, cage and judge, and
// "J" to both at once, stored two awards in 14 of 16 tries. Here workstation one has looked
// and holds the lock of the prize while the other's save waits for it; one stores and lets go.
// The waiting save looks again under the lock and stores nothing.
TEST_F(AwardOnce, AtTheSameMomentTheSecondSaveFindsTheFirstUnderTheLock) {
    struct Case {
        const char* waiting;
        bool awardForm;  // the waiting workstation uses the award form, else the direct entry
    };
    for (const Case& c : {Case{"award form", true}, Case{"direct entry", false}}) {
        SCOPED_TRACE(c.waiting);
        SetUp();  // a fresh show for each case
        testsupport::DoorStation<testsupport::RecordingConsole> late(folder);
        testsupport::workOnShowT(late.app);
        ASSERT_TRUE(EpOpenDbf(late.app));
        std::optional<PrizeLock> held(std::in_place, app(), "   10 ", 0);
        ASSERT_TRUE(held->status().ok());
        // One's save, the other form's, goes on once the late save has begun to wait.
        late.io.onCall([&](std::string_view, const std::string&) {
            if (!held || late.io.now() == std::chrono::steady_clock::time_point{}) return;
            if (c.awardForm) {
                ASSERT_TRUE(appendPrize(app(), {{"EPCD", std::string("   10 ")}, {"TOEKEN", std::string("J")},
                                                {"KEURMCD", std::string("   1")}, {"KOOI", std::string("   12 ")}},
                                        0).ok());
            } else {
                WorkArea& epi = showPrizeAt(prepared);
                ASSERT_TRUE(epi.lockRecord(prepared).ok() && epi.putText("KOOI", "   12 ").ok());
            }
            ASSERT_TRUE(app().db.unlockAll().ok());
            held.reset();
        });
        if (c.awardForm) {
            fromAwardingMenu(late.app);
            awardFormKeys(late);
        } else {
            EPRelatie(late.app, 1);
            directEntryKeys(late);
        }
        late.con.keys({Key::Enter, Key::Esc});  // the message; leave
        if (c.awardForm) EPca(late.app); else EPcc(late.app);
        EXPECT_FALSE(held.has_value()) << "the late save did not wait for the lock of the prize";
        EXPECT_EQ(late.con.pendingKeys(), 0u) << late.con.snapshot();
        EXPECT_TRUE(late.con.showed("zojuist op een ander werkstation")) << late.con.snapshot();
        EXPECT_EQ(awards(), 1);
    }
}

}  // namespace
}  // namespace zandor::prizetest
