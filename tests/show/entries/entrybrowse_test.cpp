// The entry browser: every order in both screen types shows the names its relations find,
// the detail panes, F10, the browse from the entry screen, and a missing exhibitor.
#include <filesystem>
#include <functional>

#include "show/entries/entries.hpp"
#include "show/entries/entrybrowse.hpp"
#include "show/show.hpp"
#include "show/show_fixture.hpp"

namespace zandor::showtest {
namespace {

// Runs a screen until the queued keys are used up, and gives the screen at that moment.
std::string screenWhenKeysRunOut(RecordingConsole& con, const std::function<void()>& screen) {
    try {
        screen();
    } catch (const ScriptExhausted&) {
        return con.snapshot();
    }
    ADD_FAILURE() << "the screen ended before its keys ran out";
    return {};
}

class EntryBrowse : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        openTables();
        exhibitor("12", "Jansen, P.", {{"CATBON", "2"}, {"PLAATS", "Assen"}});
        one().append(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Barnevelder"}, {"KOOIMAAT", "groot"}});
        one().append(kKleurArea, {{"KLEURCD", "01  20"}, {"KLEUR", "Dubbelgezoomd"}});
        one().append(kKlasArea, {{"KLASCD", "01 1"}, {"KLAS", "Haan oud"}, {"KLASKORT", "H oud"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", "10"}, {"NAAM", "Standaard"}, {"AFKORTING", "Std"}});
        one().append(kKeurmArea, {{"KEURMCD", "  77"}, {"NAAM", "Keurder, A."}});
        entry("12", "01   5", "   31 ",
              {{"NUMMER", "!!!a"}, {"SUBSHOWCD", "10"}, {"KLEURCD", "01  20"}, {"KLASCD", "01 1"},
               {"KEURMCD", "  77"}, {"KOOP", "J"}, {"PRYS", "12.50"}, {"CHECK", STAMP(app())}});
    }
};

struct OrderCase {
    int choice;                              // of the order menu
    std::initializer_list<int> searchKeys;  // the search window as proposed
    const char* shownInType1;                // a name only the relations can give
};

TEST_F(EntryBrowse, EveryOrderShowsTheRelatedNamesInBothScreenTypes) {
    const OrderCase cases[] = {
        {1, {Key::Enter}, "Jansen, P."},
        {2, {Key::Enter, Key::Enter}, "Jansen, P."},
        {3, {Key::Enter}, "Std"},
        {4, {Key::Enter}, "Jansen, P."},
        {5, {Key::Enter, Key::Enter}, "Std"},
    };
    for (const OrderCase& c : cases) {
        for (int type : {1, 2}) {
            app().user.m_BladerschermType = type;
            con().keys({'0' + c.choice});
            con().keys(c.searchKeys);
            const std::string shown = screenWhenKeysRunOut(con(), [&] { TTbb(app()); });
            const std::string where = "choice " + std::to_string(c.choice) + ", type " + std::to_string(type) + "\n" + shown;
            EXPECT_NE(shown.find("Barnevelder"), std::string::npos) << where;
            if (type == 1) {
                EXPECT_NE(shown.find(c.shownInType1), std::string::npos) << where;
            } else {
                for (const char* pane : {"Dubbelgezoomd", "Haan oud", "Jansen, P.  (12)", "Assen",
                                         "2 catalogusbon", "12.50", "16-12-26 10:30"})
                    EXPECT_NE(shown.find(pane), std::string::npos) << pane << "\n" << where;
                EXPECT_NE(con().row(23).find("F10=Schermtype (1)"), std::string::npos) << where;
            }
            ASSERT_TRUE(app().db.closeAll().ok());
            openTables();
        }
    }
}

TEST_F(EntryBrowse, F10SwitchesTheScreenTypeWithoutSearching) {
    app().user.m_BladerschermType = 1;
    con().keys({'1', Key::Enter, Key::F10});
    const std::string shown = screenWhenKeysRunOut(con(), [&] { TTbb(app()); });
    EXPECT_NE(shown.find("Jansen, P.  (12)"), std::string::npos) << shown;  // the detail panes of type 2
    EXPECT_EQ(shown.find("Zoeken"), std::string::npos) << shown;
}

TEST_F(EntryBrowse, CorrectingStartsAtTheExhibitorAndOneEscReturns) {
    entry("3", "01   5", "   40 ", {{"NUMMER", "!!!b"}});
    app().user.m_BladerschermType = 2;
    con().keys({Key::Esc});
    TTbbBrowse(app(), EntryBrowseMode::corrigeren, "12");
    EXPECT_TRUE(con().showed("Jansen, P.  (12)"));
    EXPECT_FALSE(con().showed("Zoeken"));
    EXPECT_EQ(cat().relationCount(), 0);
}

TEST_F(EntryBrowse, LookingUpWhileEnteringLeavesAfterOneBrowse) {
    con().keys({'3', Key::Enter, Key::Enter, Key::Esc, Key::Esc});
    TTbbBrowse(app(), EntryBrowseMode::invoeren);
    EXPECT_FALSE(con().showed("ENTER=Wijzigen"));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
}

// The show-group order is made only when it is chosen, so that the order menu comes at once
// at every size of the show. When it cannot be made the user is told and chooses again; the
// browse never runs in another order than the one chosen.
TEST_F(EntryBrowse, TheShowGroupOrderIsMadeWhenChosenAndAFailureLeadsBackToTheMenu) {
    con().keys({Key::Esc});
    TTbbBrowse(app(), EntryBrowseMode::invoeren);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));  // no order was made

    std::filesystem::remove_all(app().folders.cMapTemp);
    con().keys({'5', Key::Enter, Key::Esc});  // the message; the menu again, left
    TTbb(app());
    EXPECT_TRUE(con().showed("De volgorde per showgroep kan niet worden gemaakt."));
    EXPECT_FALSE(con().showed("Zoeken"));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

TEST_F(EntryBrowse, EntryOfAMissingExhibitorIsShownAndEnterSaysWhy) {
    entry("99", "01   5", "   50 ", {{"NUMMER", "!!!c"}});
    app().user.m_BladerschermType = 2;
    con().keys({'3', Key::Enter, Key::End, Key::Enter, Key::Enter});
    const std::string shown = screenWhenKeysRunOut(con(), [&] { TTbb(app()); });
    EXPECT_TRUE(con().showed("Inzender 99 ontbreekt!"));
    EXPECT_TRUE(con().showed("De inzender 99 van deze inschrijving bestaat niet."));
}

}  // namespace
}  // namespace zandor::showtest
