// The RTF settings screen: what is typed is checked, saved as a personal setting, and a
// screen left with Esc changes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/zandor/documents/rtfsettings.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;

TEST(RtfSettingsChecks, StylesAndSizes) {
    struct Case {
        const char* text;
        bool style;
        bool size;
    };
    const Case cases[] = {
        {"24JNNN", true, false}, {"08NNNN", true, false}, {"72JJJJ", true, false},
        {"07JNNN", false, false}, {"73JNNN", false, false}, {"24JNN", false, false},
        {"24JNXN", false, false}, {"NJNN", false, false}, {"20", false, true},
        {"16", false, true}, {" 8", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRtfStyle(c.text), c.style) << c.text;
        EXPECT_EQ(isRtfTextSize(c.text), c.size) << c.text;
    }
}

struct RtfSettingsScreen : coretest::ShowFolder {
    App& app = one.app;
    // Fields in order: font choice, font 1, font 2, ten styles (r_TekstCatalogus ... r_subkop),
    // three text sizes (r_tekst, r_TekstSmall, r_TekstVerrySmall).
    void toField(int n) {
        for (int i = 1; i < n; ++i) one.con.keys({Key::Enter});
    }
};

TEST_F(RtfSettingsScreen, ConfirmedChangesAreSavedForTheUser) {
    toField(11);  // r_kop
    one.con.type("36JNNJ");
    toField(4);   // on to r_tekst
    one.con.type("18");
    one.con.keys({Key::PgDn});
    one.con.type("J");  // "Zijn deze gegevens juist"
    ASSERT_TRUE(RTFINSTELLING(app));
    EXPECT_EQ(app.user.r.r_kop, "36JNNJ");
    EXPECT_EQ(app.user.r.r_tekst, "18");
    EXPECT_EQ(app.user.r.r_ras, RtfSettings{}.r_ras);
    const PersonalSettings stored = loadPersonalSettings(app, app.session.nUserNummer);
    EXPECT_EQ(stored.r.r_kop, "36JNNJ");
    EXPECT_EQ(stored.r.r_tekst, "18");
    EXPECT_EQ(one.con.pendingKeys(), 0u);
}

TEST_F(RtfSettingsScreen, WrongStyleIsRefusedAndEscChangesNothing) {
    toField(4);
    one.con.type("3XJNNN");
    one.con.keys({Key::Enter});
    std::string shown;
    try {
        RTFINSTELLING(app);
    } catch (const ScriptExhausted& e) {
        shown = e.what();
    }
    EXPECT_THAT(shown, HasSubstr("vier keer J of N"));

    const PersonalSettings before = app.user;
    toField(4);
    one.con.type("3XJNNN");
    one.con.keys({Key::Enter, Key::Enter, Key::Esc});  // the message, then leave
    EXPECT_FALSE(RTFINSTELLING(app));
    EXPECT_EQ(app.user, before);
    EXPECT_EQ(loadPersonalSettings(app, app.session.nUserNummer).r, before.r);
}

}  // namespace
}  // namespace zandor
