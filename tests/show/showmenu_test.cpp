// The show menu and the entries menu: the items by their hot letters, the items of later
// parts, and what the entries menu leaves behind.
#include "show/show.hpp"
#include "show_fixture.hpp"
#include "startup/startup.hpp"

namespace zandor::showtest {
namespace {

TEST_F(ShowTest, ShowMenuLeadsToTheEntriesMenuAndBack) {
    // "I" opens the entries menu, "7" its undo item; order 1, the search as proposed; Esc
    // leaves the browse, the search, the order menu, the entries menu and the show menu.
    con().keys({'I', '7', '1', Key::Enter, Key::Esc, Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    TT(app());
    EXPECT_TRUE(con().showed("Ongedaan maken van verwijderingen"));
    EXPECT_TRUE(con().showed("Bladeren in volgorde van inzenderscode"));
    EXPECT_FALSE(cat().used());
    EXPECT_TRUE(app().db.deletedHidden());
}

TEST_F(ShowTest, EntriesMenuReachesCageList2OfTheCountLists) {
    // "Overzichten van aantallen, ..." of the entries menu, then its cage list 2, whose form is
    // left with Esc.
    con().keys({'I', '5', '5', Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    TT(app());
    EXPECT_TRUE(con().showed("Verkorte lijst aantallen (kooienlijst 2)"));
    EXPECT_TRUE(con().showed("Totaal van (A)lles of gesplitst per (D)iergroep"));
    EXPECT_FALSE(con().showed("Dit onderdeel van het programma is nog niet beschikbaar."));
}

TEST_F(ShowTest, MainMenuChoiceTwoIsTheShowMenu) {
    EXPECT_TRUE(MainBranches::standard().TT);
    con().keys({Key::Esc});
    MainBranches::standard().TT(app());
    EXPECT_TRUE(con().showed("Afhaal- en beoordelingskaarten, labels en bonnen"));
}

}  // namespace
}  // namespace zandor::showtest
