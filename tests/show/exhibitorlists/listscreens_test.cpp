// The screens of the exhibitor and judges lists as whole pictures: the privacy warning before
// an exhibitor list and the form of the judges per breed and colour.
#include "../catalogue/catalogue_fixture.hpp"
#include "show/exhibitorlists/exhibitorlists.hpp"
#include "support/screen_picture.hpp"

namespace zandor::showtest {
namespace {

struct ListScreens : CatalogueTest {
    // The last screen shown that holds `text`.
    std::string lastShowing(const std::string& text) {
        const auto& shown = con().shown();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->find(text) != std::string::npos) return *it;
        return {};
    }
};

TEST_F(ListScreens, PrivacyWarningComesBeforeEveryModelList) {
    // Model 1: the warning (any key, Esc too), then Esc in the selection; the menu left.
    con().keys({'2', Key::Esc, Key::Esc, Key::Esc});
    TTgc(app());
    EXPECT_TRUE(testsupport::matchesPicture(lastShowing("Let op!"), "show/exhibitorlists/pictures/privacy_warning"));
    EXPECT_TRUE(con().showed("AVG: adressen etc. onderdrukken bij GEEN toestemming (j/n)"));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(ListScreens, JudgesPerColourFormExplainsItself) {
    con().keys({'2', Key::Esc, Key::Esc});
    TTgd(app());
    EXPECT_TRUE(testsupport::matchesPicture(lastShowing("Naam van het ras"), "show/exhibitorlists/pictures/judges_per_colour"));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

}  // namespace
}  // namespace zandor::showtest
