// The pick-up card menu reached from the cards menu: the processed flags reset on the way in,
// the leave question, and the settings screens of the runs.
#include <gmock/gmock.h>

#include <tuple>

#include "judgingcards/judgingcards.hpp"
#include "pickup_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/screen_picture.hpp"

namespace zandor::pickuptest {
namespace {

using ::testing::HasSubstr;

struct PickupMenu : PickupShow {
    // The last screen shown that holds `text`.
    std::string lastScreenWith(const std::string& text) {
        std::string found;
        for (const std::string& s : con().shown()) {
            if (s.find(text) != std::string::npos) found = s;
        }
        return found;
    }
};

// Entering resets the processed flags of an earlier visit: no card of this visit was mailed,
// so leaving asks nothing.
TEST_F(PickupMenu, EnteringResetsTheProcessedFlagsAndLeavingAsksNothingWithoutAMailedCard) {
    const std::uint32_t mailed = exhibitor("1", "Jansen, P.", {{"VERWERKT", "J"}, {"CHECK", "AbCd"}});
    const std::uint32_t other = exhibitor("2", "Pietersen, K.", {{"VERWERKT", "J"}});
    DBCLOSEALL(app());
    con().type("1");           // Afhaalkaarten
    con().keys({Key::Esc});    // leaves the pick-up card menu
    con().keys({Key::Esc});    // and the cards menu
    TTd(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(con().showed("U weet zeker dat u dit menu wilt verlaten"));
    EXPECT_EQ(app().db.area(kInzArea).used(), false);  // the cards menu closed its tables
    ASSERT_TRUE(openShowTable(app(), kInzArea, false, 5).ok());
    EXPECT_EQ(fieldAt(inz(), mailed, "VERWERKT"), "N");
    EXPECT_EQ(fieldAt(inz(), other, "VERWERKT"), "N");
    EXPECT_EQ(fieldAt(inz(), mailed, "CHECK"), "AbCd");  // no change stamp
}

// Once a card was mailed in this visit, leaving loses the post document of the others: then,
// and only then, leaving is asked twice.
TEST_F(PickupMenu, LeavingIsAskedTwiceOnceACardWasMailed) {
    exhibitor("1", "Jansen, P.", {{"VERWERKT", "J"}});  // as the mail run leaves him
    exhibitor("2", "Pietersen, K.", {{"VERWERKT", "N"}});
    con().keys({Key::Esc});    // the leave question ...
    con().keys({Key::Enter});  // ... answered with its proposal, Nee
    con().keys({Key::Esc});
    con().type("J");           // leaves
    TTda(app(), messages);
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("U weet zeker dat u dit menu wilt verlaten"));
}

// Leaving after a card was mailed cannot be undone (the flags are reset on the way in, and the
// cards not mailed can no longer be made): the question takes no J typed with the Esc that
// leaves, nor one a moment later, also from a quick typist whose J a box that came unasked
// would take; his J after a second to read it counts. A J refused leaves the question
// standing; he answers N after reading it, and leaves again.
class PickupMenuLeaving : public PickupMenu, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(PickupMenuLeaving, TheLeaveQuestionTakesAJOnlyAfterASecondToReadIt) {
    const auto [pace, delay] = GetParam();
    const bool counts = testsupport::answerCounts(Comes::lastChance, delay, pace);
    exhibitor("1", "Jansen, P.", {{"VERWERKT", "J"}});  // as the mail run leaves him
    // Up and down the menu at his pace, then Esc.
    testsupport::answerAfter(con(), {"\x1b[B", "\x1b[A", "\x1b[B", "\x1b[A", "\x1b"}, "J", Comes::lastChance, delay,
                             "N", pace);
    if (!counts) {
        con().keys({Key::Esc});
        con().type("J");  // leaves, read
    }
    TTda(app(), messages);
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(con().timesShown("U weet zeker dat u dit menu wilt verlaten"), counts ? 1 : 2);
    EXPECT_EQ(con().beeps(), !counts && delay > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Delays, PickupMenuLeaving,
                         ::testing::Combine(::testing::Values(testsupport::kQuickPaceMs, testsupport::kSteadyPaceMs),
                                            ::testing::ValuesIn(testsupport::kAnswerDelays)),
                         [](const auto& info) {
                             return "KeysEvery" + std::to_string(std::get<0>(info.param)) + "msJ" +
                                    std::to_string(std::get<1>(info.param)) + "msAfterEsc";
                         });

// PgDn in the envelope window ends it, and the run goes on: the settings were confirmed just
// before, and are not asked again.
TEST_F(PickupMenu, PgDnEndsTheEnvelopeWindowOfTheMailRun) {
    exhibitor("1", "Jansen, P.");
    add("1", "101");
    con().keys({Key::Enter, Key::PgDn});  // the explanation page; the form
    con().type("J");                       // "Zijn deze gegevens juist"
    con().type("1.5");
    con().keys({Key::PgDn});               // the envelope window
    const std::optional<PickupChoice> choice = askPickupSettings(app(), PickupRunKind::mail, messages);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->extraTopCm, 1.5);
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// The mail form refused an empty start code, or a show group not there, with "een bestaande
// inzendercode (F4/F6=Zoeken)" alone: a refusal that says what a field accepts begins with
// "Toegestaan: ".
TEST_F(PickupMenu, TheRefusalsOfTheMailFormSayWhatTheFieldsAccept) {
    exhibitor("1", "Jansen, P.");
    add("1", "101");
    con().keys({Key::Enter});  // the explanation page
    con().type("7");           // a show group not there
    con().keys({Key::Enter});
    con().keys({Key::CtrlY});  // emptied: all groups
    for (int i = 0; i < 9; ++i) con().keys({Key::Enter});  // up to the start code, as proposed
    con().keys({Key::CtrlY, Key::Enter, Key::Esc});  // emptied
    EXPECT_FALSE(askPickupSettings(app(), PickupRunKind::mail, messages).has_value());
    EXPECT_TRUE(con().showed("Toegestaan: leeg, of een bestaande showgroep"));
    EXPECT_TRUE(con().showed("Toegestaan: een bestaande inzendercode (F4/F6=Zoeken)"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST_F(PickupMenu, TheSettingsScreensOfThePrintAndMailRuns) {
    exhibitor("1", "Jansen, P.");
    add("1", "101");
    for (int i = 0; i < 11; ++i) con().keys({Key::Enter});
    con().type("J");  // the envelope window is asked for
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Esc});  // in the envelope window
    EXPECT_FALSE(askPickupSettings(app(), PickupRunKind::print, messages).has_value());
    EXPECT_TRUE(testsupport::matchesPicture(lastScreenWith("Info voor vensterenveloppe"),
                                            "pickupcards/pictures/print_envelope"));
    con().forget();
    con().keys({Key::Enter, Key::Esc});  // the explanation page; the form
    EXPECT_FALSE(askPickupSettings(app(), PickupRunKind::mail, messages).has_value());
    EXPECT_TRUE(testsupport::matchesPicture(lastScreenWith("De afhaalkaart wordt naar iedereen"), "pickupcards/pictures/mail_explanation"));
    EXPECT_TRUE(testsupport::matchesPicture(lastScreenWith("Beginnen bij inzender code"), "pickupcards/pictures/mail_form"));
}

}  // namespace
}  // namespace zandor::pickuptest
