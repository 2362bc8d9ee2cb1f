// The predicate conversion tables (SYSc_bcb, SYSc_bcb_sub).
#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

class PredicateTables : public SettingsTest {
protected:
    // The fields of one table: per row its minimum and its letters.
    void table(const std::vector<std::pair<std::string, std::string>>& rows) {
        for (const auto& [minimum, letters] : rows) fields({minimum, letters});
    }
    static std::vector<std::pair<std::string, std::string>> dutch() {
        return {{"95.0", "u"}, {"93.0", "f"}, {"90.5", "zg"}, {"88.0", "g"}, {"85.0", "v"}, {"0.0", "o"}};
    }
};

TEST_F(PredicateTables, SixRowsAreStoredAndRowSevenIsLeftAlone) {
    app().session.cLandOrganisatie = "NL";
    const std::string row7 = stored().aDiergroepLetterPred[4][6];
    table(dutch());
    password();
    con().type("J");
    SYSc_bcb_sub(app(), 5);
    const ShowSettings s = stored();
    EXPECT_DOUBLE_EQ(s.aDiergroepPuntenPred[4][0], 95.0);
    EXPECT_DOUBLE_EQ(s.aDiergroepPuntenPred[4][2], 90.5);
    EXPECT_EQ(s.aDiergroepLetterPred[4][2], "ZG");
    EXPECT_EQ(s.aDiergroepLetterPred[4][5], "O");
    EXPECT_EQ(s.aDiergroepLetterPred[4][6], row7);
    EXPECT_FALSE(con().showed("Normaal is dit 0."));
}

TEST_F(PredicateTables, BelgiumHasSevenRows) {
    app().session.cLandOrganisatie = "B";
    auto rows = dutch();
    rows.insert(rows.begin() + 4, {"86.5", "vg"});
    table(rows);
    password();
    con().type("J");
    SYSc_bcb_sub(app(), 1);
    EXPECT_NE(con().row(15).find("Predikaat \"VG\" minimaal"), std::string::npos) << con().row(15);
    EXPECT_EQ(stored().aDiergroepLetterPred[0][4], "VG");
    EXPECT_EQ(stored().aDiergroepLetterPred[0][6], "O");
}

TEST_F(PredicateTables, TheEuropeanRabbitsKeepTheirCase) {
    auto rows = dutch();
    rows[0].second = "vz";
    table(rows);
    password();
    con().type("J");
    SYSc_bcb_sub(app(), 2);
    EXPECT_EQ(stored().aDiergroepLetterPred[1][0], "vz");
}

// Regression: minimums that rose down the table were stored without a word, although score
// entry gives the first row whose minimum the points reach, so a row below a lower minimum
// could never be given. They are now refused and the table is read again.
TEST_F(PredicateTables, MinimumsThatRiseAreRefused) {
    const auto before = stored().aDiergroepPuntenPred[4];
    auto rows = dutch();
    rows[2].first = "96.0";  // ZG above F
    table(rows);
    con().keys({Key::Enter});  // the refusal
    con().keys({Key::Esc});
    SYSc_bcb_sub(app(), 5);
    EXPECT_TRUE(con().showed("De minimale punten moeten van boven naar beneden aflopen"));
    EXPECT_EQ(stored().aDiergroepPuntenPred[4], before);
}

TEST_F(PredicateTables, AnOMinimumAboveZeroIsOnlyAWarning) {
    auto rows = dutch();
    rows[5].first = "0.5";
    table(rows);
    password();
    con().keys({Key::Enter});  // the warning
    con().type("J");
    SYSc_bcb_sub(app(), 5);
    EXPECT_TRUE(con().showed("Punten bij predicaat O wel goed ingevuld? Normaal is dit 0."));
    EXPECT_DOUBLE_EQ(stored().aDiergroepPuntenPred[4][5], 0.5);
}

TEST_F(PredicateTables, TheListOffersOnlyGroupsWithPoints) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) {
        s.aCatPunten.fill("N");
        s.aCatPunten[2] = "J";
    }));
    con().keys({Key::Enter});  // the cursor starts on the first line that can be chosen: group 3
    table(dutch());
    password();
    con().type("J");
    con().keys({Key::Esc});    // the list again: leave it
    SYSc_bcb(app());
    EXPECT_TRUE(con().showed("1  \xE2\x94\x82 "));
    EXPECT_TRUE(con().showed("(n.v.t.)"));
    // The key hint under the list stays inside the box.
    EXPECT_TRUE(con().showed("\u2551Enter = Selecteren  Esc = Afbreken   Gebruik cursortoetsen\u2551"));
    EXPECT_EQ(stored().aDiergroepLetterPred[2][2], "ZG");
}

TEST_F(PredicateTables, NoGroupWithPoints) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.aCatPunten.fill("N"); }));
    con().keys({Key::Enter});
    SYSc_bcb(app());
    EXPECT_TRUE(con().showed("Geen groepen met punten beschikbaar."));
}

}  // namespace
}  // namespace zandor::testing
