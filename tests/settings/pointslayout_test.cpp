// The layout of points and predicate (SYSc_bcc).
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

using PointsLayout = SettingsTest;

TEST_F(PointsLayout, SavesTheFourFieldsAsSixCharacters) {
    password();                 // gate before the form
    fields({"a", "v", "25", "86"});
    password();                 // gate after the form
    con().type("J");            // "Zijn deze instellingen juist"
    SYSc_bcc(app());
    EXPECT_EQ(app().show.mm_PuntenOpmaak, "AV2586");
    EXPECT_EQ(stored().mm_PuntenOpmaak, "AV2586");
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST_F(PointsLayout, AOneDigitRankKeepsItsBlank) {
    password();
    fields({"V", "A", "5", "30"});
    password();
    con().type("J");
    SYSc_bcc(app());
    EXPECT_EQ(stored().mm_PuntenOpmaak, "VA5 30");
}

// Each refused value keeps the cursor in its field: the corrected value is what is stored.
struct Refusal {
    const char* name;
    std::vector<std::string_view> before;  // fields before the refused one
    const char* refused;
    const char* corrected;
    std::vector<std::string_view> after;   // fields after it
    const char* expected;
};

class PointsLayoutRefusals : public SettingsTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PointsLayoutRefusals, KeepTheCursorInTheField) {
    const Refusal& c = GetParam();
    password();
    for (auto v : c.before) fields({v});
    fields({c.refused});
    con().keys({Key::Home});
    fields({c.corrected});
    for (auto v : c.after) fields({v});
    password();
    con().type("J");
    SYSc_bcc(app());
    EXPECT_EQ(stored().mm_PuntenOpmaak, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PointsLayoutRefusals,
                         ::testing::Values(Refusal{"predicate X", {}, "X", "A", {"V", "25", "86"}, "AV2586"},
                                           Refusal{"rank 60", {"A", "V"}, "60", "59", {"86"}, "AV5986"},
                                           Refusal{"rank 00", {"A", "V"}, "00", "25", {"86"}, "AV2586"},
                                           Refusal{"minimum equal to rank", {"A", "V", "25"}, "25", "26", {}, "AV2526"}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n) if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(PointsLayout, PromptsAndValuesStandWhereTheyBelong) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.mm_PuntenOpmaak = "AV2586"; }));
    password();
    con().keys({Key::Esc});
    SYSc_bcc(app());
    EXPECT_EQ(con().cells(5).substr(40), "\xB3 (A)chter de punten...........:    A   ");
    EXPECT_EQ(con().cells(8).substr(42, 34), "(A)chter het predikaat.......:    ");
    EXPECT_EQ(con().cells(8).substr(76, 1), "V");
    EXPECT_EQ(con().cells(10).substr(42), "Maximum klassering 1e etc....:    25  ");
    EXPECT_EQ(con().cells(12).substr(76, 2), "86");
    EXPECT_EQ(con().cells(7).substr(1, 28), "Achter de punten -->  94 ZG1");
    // The longest line of the explanation ends before the vertical line.
    EXPECT_EQ(con().cells(14).substr(1, 40), "hoever de klassering 1e etc. loopt. Dit\xB3");
}

// Esc at the administrator's password said "Fout wachtwoord! U bent niet bevoegd." although
// nothing wrong was typed. Esc leaves quietly.
TEST_F(PointsLayout, EscAtThePasswordIsNoWrongPassword) {
    con().keys({Key::Esc});
    SYSc_bcc(app());
    EXPECT_FALSE(con().showed("Fout wachtwoord"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST_F(PointsLayout, NotTheAdministratorSeesNoField) {
    becomeUser(3);
    con().keys({Key::Enter});  // the refusal
    SYSc_bcc(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd!"));
    EXPECT_EQ(stored().mm_PuntenOpmaak, ShowSettings::defaults().mm_PuntenOpmaak);
}

TEST_F(PointsLayout, WrongPasswordSavesNothing) {
    password("fout");
    con().keys({Key::Enter});
    SYSc_bcc(app());
    EXPECT_TRUE(con().showed("Fout wachtwoord. U bent niet bevoegd!"));
    EXPECT_EQ(stored().mm_PuntenOpmaak, ShowSettings::defaults().mm_PuntenOpmaak);
}

TEST_F(PointsLayout, SaveRefusedWhileAnotherWorkstationHoldsTheLockKeepsTheTypedValues) {
    auto other = another();
    SettingsLock held(other->app);
    ASSERT_TRUE(held);
    const std::string before = app().show.mm_PuntenOpmaak;
    password();
    fields({"A", "A", "25", "86"});
    password();
    con().type("J");
    con().keys({Key::Enter, Key::Esc});  // the failure message; then the form again, left
    SYSc_bcc(app());
    EXPECT_TRUE(con().showed("Instellingen zijn niet bewaard."));
    EXPECT_NE(con().row(12).find("86"), std::string::npos) << con().row(12);
    EXPECT_EQ(app().show.mm_PuntenOpmaak, before);
    EXPECT_EQ(stored().mm_PuntenOpmaak, before);
}

TEST_F(PointsLayout, NeeReadsTheTypedValuesAgainAndEscLeaves) {
    password();
    fields({"A", "A", "30", "90"});
    password();
    con().type("N");
    con().keys({Key::PgDn});  // the typed values are still there
    password();
    con().type("N");
    con().keys({Key::Esc});
    const std::string before = stored().mm_PuntenOpmaak;
    SYSc_bcc(app());
    EXPECT_TRUE(con().row(10).find("30") != std::string::npos) << con().row(10);
    EXPECT_EQ(stored().mm_PuntenOpmaak, before);
}

}  // namespace
}  // namespace zandor::testing
