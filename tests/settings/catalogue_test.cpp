// The catalogue order of the animal groups (SYSc_bba) and the marks (SYSc_bbc).
#include <numeric>

#include "settings_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::testing {
namespace {

class CatalogueOrder : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        makeShowTables();
    }
    // The eighteen order fields, each closed with Enter.
    void order(const std::vector<int>& places) {
        for (int p : places) {
            const std::string typed = StrZero(p, 2);
            fields({typed});
        }
    }
    static std::vector<int> natural() {
        std::vector<int> v(18);
        std::iota(v.begin(), v.end(), 1);
        return v;
    }
};

TEST_F(CatalogueOrder, AnyRearrangementOf01To18IsStored) {
    std::vector<int> places = natural();
    std::swap(places[0], places[17]);
    password();
    order(places);
    con().type("J");
    SYSc_bba(app());
    const ShowSettings s = stored();
    EXPECT_EQ(s.aDiergroepVolgordeCat[0], "18");
    EXPECT_EQ(s.aDiergroepVolgordeCat[1], "02");
    EXPECT_EQ(s.aDiergroepVolgordeCat[17], "01");
    EXPECT_FALSE(con().showed("U MOET(!)"));  // the catalogue's indexes were rebuilt
}

// Regression: the order was only checked by its total (171). 02, 02, 02 in the first three
// places add up like 01, 02, 03 and were stored, putting three groups in one place. Every
// number must now occur once.
TEST_F(CatalogueOrder, NumbersThatOnlyAddUpAreRefused) {
    std::vector<int> places = natural();
    places[0] = 2;
    places[2] = 2;
    password();
    order(places);
    con().keys({Key::Enter});        // "Een of meerdere diergroepen dubbel vermeld?"
    fields({"01", "02", "03"});      // the form again, the typed values in place
    con().keys({Key::PgDn});
    con().type("J");
    SYSc_bba(app());
    EXPECT_TRUE(con().showed("Een of meerdere diergroepen dubbel vermeld?"));
    EXPECT_EQ(stored().aDiergroepVolgordeCat[0], "01");
    EXPECT_EQ(stored().aDiergroepVolgordeCat[2], "03");
}

TEST_F(CatalogueOrder, ATotalOf172IsRefusedAndEscKeepsTheOrder) {
    const auto before = stored().aDiergroepVolgordeCat;
    std::vector<int> places = natural();
    places[4] = 6;
    password();
    order(places);
    con().keys({Key::Enter, Key::Esc});
    SYSc_bba(app());
    EXPECT_TRUE(con().showed("Een of meerdere diergroepen dubbel vermeld?"));
    EXPECT_EQ(stored().aDiergroepVolgordeCat, before);
}

TEST_F(CatalogueOrder, OneDigitKeepsTheCursorInTheField) {
    password();
    fields({"1"});             // refused: both digits must be typed
    con().keys({Key::Home});
    order(natural());
    con().type("J");
    SYSc_bba(app());
    EXPECT_EQ(stored().aDiergroepVolgordeCat[0], "01");
}

class Marks : public SettingsTest {
protected:
    // The 36 fields: the catalogue column, then the list column.
    void marks(const std::string& catalogue, const std::string& lists) {
        password();
        con().keys({Key::Enter});  // "Info gelezen?"
        for (char c : catalogue + lists) fields({std::string_view(&c, 1)});
    }
};

TEST_F(Marks, GroupsOneAndTwoGiveX0102) {
    marks("jj" + std::string(16, 'n'), "JJ" + std::string(16, 'N'));
    con().type("J");
    SYSc_bbc(app());
    EXPECT_EQ(stored().mm_MerkInCatalogus, "X01,02,");
    EXPECT_EQ(stored().mm_MerkAfdrukkenOverig, "X01,02,");
}

TEST_F(Marks, NoGroupGivesXAloneAndTheColumnsAreSeparate) {
    marks(std::string(18, 'N'), std::string(17, 'N') + "J");
    con().type("J");
    SYSc_bbc(app());
    EXPECT_EQ(stored().mm_MerkInCatalogus, "X");
    EXPECT_EQ(stored().mm_MerkAfdrukkenOverig, "X18,");
}

TEST_F(Marks, AStoredTextWithoutXIsReadTheSame) {
    ASSERT_TRUE(saveShowSettings(app(), [](ShowSettings& s) { s.mm_MerkInCatalogus = "10,"; }));
    password();
    con().keys({Key::Enter, Key::Esc});
    SYSc_bbc(app());
    EXPECT_EQ(con().row(13).substr(34, 1), "J") << con().row(13);  // group 10
    EXPECT_EQ(con().row(4).substr(34, 1), "N") << con().row(4);    // group 01 ("10," holds no "01,")
}

// The form showed the groups' names cut at 23 characters ("Oorspronkelijke watervo"); they
// stand whole, as the groups' own screen takes them, and the headings within the screen.
TEST_F(Marks, TheGroupsStandByTheirWholeNames) {
    password();
    con().keys({Key::Enter, Key::Esc});
    SYSc_bbc(app());
    const std::string form = testsupport::firstScreenWith(con().shown(), "beoord.kaart");
    EXPECT_NE(form.find("Oorspronkelijke watervogels"), std::string::npos) << form;
    EXPECT_NE(form.find("Gedomesticeerde watervogels"), std::string::npos) << form;
    EXPECT_TRUE(testsupport::matchesPicture(form, "settings/pictures/marks_form"));
}

TEST_F(Marks, LockHeldElsewhere) {
    auto other = another();
    SettingsLock held(other->app);
    const std::string before = stored().mm_MerkInCatalogus;
    marks(std::string(18, 'J'), std::string(18, 'J'));
    con().type("J");
    con().keys({Key::Enter, Key::Esc});  // the failure message; then the form again, left
    SYSc_bbc(app());
    EXPECT_TRUE(con().showed("De gegevens zijn niet bewaard."));
    EXPECT_EQ(app().show.mm_MerkInCatalogus, before);
    EXPECT_EQ(stored().mm_MerkInCatalogus, before);
}

}  // namespace
}  // namespace zandor::testing
