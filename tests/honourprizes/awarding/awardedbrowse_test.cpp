// The browser of awarded prizes: the rows of its views, its two screen types, changing a cage
// from the list, and the look-up from the award form.
#include <regex>

#include "awarding_fixture.hpp"

namespace zandor::prizetest {
namespace {

class AwardedBrowseTest : public AwardTest {
protected:
    void SetUp() override {
        AwardTest::SetUp();
        testsupport::appendRecord(app(), kInzArea, {{"INZCD", "   77"}, {"NAAM", "Vries, J. de"}, {"JEUGD", "J"}});
        p1 = showPrize("    1 ", "   1", "J", "   12 ");
        awardTo(p1, "   77", "010203");
        showPrize("    2 ", "   1", "N");
        showPrize("    3 ", "   2", "J", "NT");
        showPrize("    4 ", "   2", " ");
        p5 = showPrize("    5 ", "   1", "J", "   15 ");
        setUitkeren(p5, "N");
        app().user.m_BladerschermType = 1;
    }
    void awardTo(std::uint32_t recno, const std::string& inzcd, const std::string& rascd) {
        WorkArea& epi = showPrizeAt(recno);
        ASSERT_TRUE(epi.lockRecord(recno).ok() && epi.putText("INZCD", inzcd).ok() && epi.putText("RASCD", rascd).ok() &&
                    epi.unlock().ok());
    }
    void setUitkeren(std::uint32_t recno, const std::string& value) {
        WorkArea& epi = showPrizeAt(recno);
        ASSERT_TRUE(epi.lockRecord(recno).ok() && epi.putText("UITKEREN", value).ok() && epi.unlock().ok());
    }
    // Runs `screen` until the keys run out, leaving its screen to look at.
    template <class Screen>
    void runUntilKeysRunOut(Screen screen) {
        try {
            screen();
            ADD_FAILURE() << "the screen ended:\n" << one().con.snapshot();
        } catch (const ScriptExhausted&) {
        }
    }
    // The prizes listed on the screen, by the number of their description, top to bottom.
    std::vector<int> listedPrizes() {
        std::vector<int> listed;
        const std::regex description("Beste dier ([0-9]+)");
        for (int row = 2; row <= 21; ++row) {
            std::smatch m;
            const std::string text = one().con.row(row);
            if (std::regex_search(text, m, description)) listed.push_back(std::stoi(m[1]));
        }
        return listed;
    }
    std::uint32_t p1 = 0;
    std::uint32_t p5 = 0;
};

// Each view lists its rows in its order; the views of prizes to award and not awarded take
// a blank `toeken` as one the judge may award.
TEST_F(AwardedBrowseTest, ViewsListTheirRowsInTheirOrder) {
    struct Case {
        int view;
        std::vector<int> listed;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4, 5}}, {2, {1, 2, 5, 3, 4}}, {5, {1, 3, 5}}, {6, {1, 5, 3}},
        {7, {3, 4}},          {8, {3, 4}},          {9, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        fromAwardingMenu(app());
        ASSERT_TRUE(app().db.area(kEpiArea).goTop().ok());
        one().keys({'0' + c.view, Key::PgDn, Key::Home});  // the search as proposed, then the top
        runUntilKeysRunOut([&] { EPcb(app()); });
        EXPECT_EQ(listedPrizes(), c.listed) << one().con.snapshot();
        EXPECT_NE(one().con.row(23).find("ENTER=Wijzigen  DEL=Verwijderen  F10=Schermtype (2)"), std::string::npos);
        DBUNLOCKALL(app());
        app().con.screen().clear();
        while (app().con.screen().windowCount() > 0) app().con.screen().wclose();
        app().db.area(kEpiArea).clearFilter();
    }
}

// The mark of `toeken` ("Ja" or "- ") stands before the description in the views of all
// prizes only.
TEST_F(AwardedBrowseTest, AwardMarkShowsInTheViewsOfAllPrizesOnly) {
    fromAwardingMenu(app());
    one().keys({'1', Key::PgDn, Key::Home});
    runUntilKeysRunOut([&] { EPcb(app()); });
    EXPECT_NE(one().con.row(4).find("12    Ja/Beste dier 1"), std::string::npos) << one().con.snapshot();
    EXPECT_NE(one().con.row(5).find("- /Beste dier 2"), std::string::npos) << one().con.snapshot();
}

// Screen type 2: the pane of an awarded prize shows its cage, breed and exhibitor with his
// youth mark; in the exhibitor order rows without an exhibitor begin with "n.t.".
TEST_F(AwardedBrowseTest, DetailPaneShowsTheWinningEntry) {
    app().user.m_BladerschermType = 2;
    fromAwardingMenu(app());
    ASSERT_TRUE(app().db.area(kEpiArea).goTo(p1).ok());
    one().keys({'3', Key::PgDn, Key::End});  // exhibitor 77 comes last
    runUntilKeysRunOut([&] { EPcb(app()); });
    const std::string screen = one().con.snapshot();
    EXPECT_NE(one().con.row(15).find("Kooi:12"), std::string::npos) << screen;
    EXPECT_NE(one().con.row(18).find("Vries, J. de  (77J)"), std::string::npos) << screen;
    EXPECT_NE(screen.find("n.t./Beste dier 2"), std::string::npos) << screen;
    EXPECT_NE(one().con.row(23).find("F10=Schermtype (1)"), std::string::npos) << screen;
}

// Enter on a row changes its cage in the award form; the prize number stays as it is (Up on
// the cage reads the cage again).
TEST_F(AwardedBrowseTest, EnterChangesTheCageOfTheRow) {
    fromAwardingMenu(app());
    one().keys({'1', Key::PgDn, Key::Home, Key::Enter});
    one().keys({Key::Up});
    one().con.type("12");
    one().keys({Key::F10});
    one().enter("a");
    one().keys({'J'});
    one().keys({Key::Esc, Key::Esc, Key::Esc});  // the list, the search, the menu of views
    EPcb(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizeAt(p1).text("KOOI"), "   12A");
    EXPECT_EQ(showPrizeAt(p1).text("INZCD"), "   78");
    EXPECT_EQ(showPrizeAt(p1).text("EPCD"), "    1 ");
}

// F2 in the award form: the views as a look-up, without "ENTER=Wijzigen" or "DEL=Verwijderen";
// Enter there moves down and changes nothing, and the form goes on with the field it was reading.
TEST_F(AwardedBrowseTest, LookUpFromTheAwardFormChangesNothing) {
    fromAwardingMenu(app());
    ASSERT_TRUE(app().db.area(kEpiArea).setOrder(kEpiByJudge).ok() && app().db.area(kEpiArea).goTop().ok());
    one().keys({Key::Enter, 'J', Key::F2, '1', Key::PgDn, Key::Enter});
    runUntilKeysRunOut([&] { EPca(app()); });
    const std::string status = one().con.row(23);
    EXPECT_EQ(status.find("ENTER=Wijzigen"), std::string::npos) << one().con.snapshot();
    EXPECT_EQ(status.find("DEL=Verwijderen"), std::string::npos) << one().con.snapshot();
    EXPECT_NE(status.find("/zoeken  F10=Schermtype "), std::string::npos) << one().con.snapshot();
    EXPECT_EQ(showPrizeAt(p1).text("KOOI"), "   12 ");
    app().con.screen().clear();
    while (app().con.screen().windowCount() > 0) app().con.screen().wclose();

    // Leaving the look-up, the form reads the cage of its prize again.
    fromAwardingMenu(app());
    ASSERT_TRUE(app().db.area(kEpiArea).setOrder(kEpiByJudge).ok() && app().db.area(kEpiArea).goTop().ok());
    one().keys({Key::Enter, 'J', Key::F2, '1', Key::Esc});  // Esc in the search
    one().enter("15");
    one().keys({'J', Key::Esc});
    EPca(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(showPrizeAt(p1).text("KOOI"), "   15 ");
}

}  // namespace
}  // namespace zandor::prizetest
