// Points, predicate, half points and pairs per animal group (SYSc_bca).
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

using PointSettings = SettingsTest;

TEST_F(PointSettings, FourFieldsPerGroupAcrossTheRow) {
    con().keys({Key::Enter});  // the "Info" message
    fields({"j", "n", "j", "n", "n", "j"});  // group 1, then the first two of group 2
    con().keys({Key::PgDn});
    password();
    con().type("J");
    SYSc_bca(app());
    const ShowSettings s = stored();
    EXPECT_EQ(s.aCatPunten[0] + s.aCatPredikaat[0] + s.aCatHalvePunten[0] + s.aCatKoppel[0], "JNJN");
    EXPECT_EQ(s.aCatPunten[1] + s.aCatPredikaat[1], "NJ");
    EXPECT_EQ(CATINSTELLINGPUNTENPRED(app(), 4, 1), "N");
    EXPECT_EQ(CATINSTELLINGPUNTENPRED(app(), 3, 1), "J");
}

TEST_F(PointSettings, ABlankIsRefused) {
    con().keys({Key::Enter});
    fields({" "});
    con().keys({Key::Home});
    fields({"N"});
    con().keys({Key::PgDn});
    password();
    con().type("J");
    SYSc_bca(app());
    EXPECT_EQ(stored().aCatPunten[0], "N");
}

TEST_F(PointSettings, NeeKeepsTheTypedValuesAndEscDropsThem) {
    const auto before = stored().aCatKoppel;
    con().keys({Key::Enter});
    fields({"N", "N", "N", before[0] == "J" ? "N" : "J"});
    con().keys({Key::PgDn});
    password();
    con().type("N");
    con().keys({Key::Esc});
    SYSc_bca(app());
    EXPECT_NE(con().row(4).substr(67, 1), before[0]);
    EXPECT_EQ(stored().aCatKoppel, before);
}

}  // namespace
}  // namespace zandor::testing
