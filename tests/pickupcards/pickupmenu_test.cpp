// The pick-up card menu reached from the cards menu: the processed flags reset on the way in,
// the leave question, and the settings screens of the runs.
#include <gmock/gmock.h>

#include "judgingcards/judgingcards.hpp"
#include "pickup_fixture.hpp"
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

TEST_F(PickupMenu, EnteringResetsTheProcessedFlagsAndLeavingIsAskedTwice) {
    const std::uint32_t mailed = exhibitor("1", "Jansen, P.", {{"VERWERKT", "J"}, {"CHECK", "AbCd"}});
    const std::uint32_t other = exhibitor("2", "Pietersen, K.", {{"VERWERKT", "J"}});
    DBCLOSEALL(app());
    con().type("1");           // Afhaalkaarten
    con().keys({Key::Esc});    // the leave question ...
    con().keys({Key::Enter});  // ... answered with its proposal, Nee
    con().keys({Key::Esc});
    con().type("J");           // leaves the pick-up card menu
    con().keys({Key::Esc});    // and the cards menu
    TTd(app());
    EXPECT_TRUE(con().showed("U weet zeker dat u dit menu wilt verlaten"));
    EXPECT_EQ(app().db.area(kInzArea).used(), false);  // the cards menu closed its tables
    ASSERT_TRUE(openShowTable(app(), kInzArea, false, 5).ok());
    EXPECT_EQ(fieldAt(inz(), mailed, "VERWERKT"), "N");
    EXPECT_EQ(fieldAt(inz(), other, "VERWERKT"), "N");
    EXPECT_EQ(fieldAt(inz(), mailed, "CHECK"), "AbCd");  // no change stamp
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
