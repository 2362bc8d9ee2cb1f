// The way to the judging cards: the show menu, the cards menu, the judging-card menu of the
// seven kinds; and the card texts a visit of that menu keeps from run to run.
#include <filesystem>

#include "cards_fixture.hpp"
#include "judgingcards/judgingcards.hpp"
#include "show/show.hpp"
#include "startup/startup.hpp"

namespace zandor::cardstest {
namespace {

TEST_F(CardsTest, TheShowMenuLeadsToTheJudgingCardMenu) {
    DBCLOSEALL(app());
    // "A" the cards menu, "3" the judging cards, "1" the rabbit cards.
    con().keys({'A', '3', '1', Key::Esc, Key::Esc, Key::Esc, Key::Esc});
    MainBranches::standard().TT(app());  // the show menu as the main menu opens it
    EXPECT_TRUE(con().showed("Kaarten/labels/bonnen"));
    EXPECT_TRUE(con().showed("Kaarten voor cavia's/kk/hoenders/sier+watervogels"));
    EXPECT_TRUE(con().showed("Kaarten voor Spiegel der Fokkerij"));
    EXPECT_TRUE(con().showed("Positiekaart konijn"));
    EXPECT_TRUE(con().showed("Lege kaart 7 pos bijzondere haarstructuur"));
    EXPECT_FALSE(cat().used());
}

TEST_F(CardsTest, AStandardRunFromTheMenusLeavesNoFilterOrLock) {
    cage("7");
    app().user.m_LockBestand = Session::ja;
    DBCLOSEALL(app());
    // "3" the judging cards, "3" the standard cards, "1" landscape A4.
    con().keys({'3', '3', '1'});
    acceptScreens();
    con().keys({Key::Enter});  // where the document is
    con().keys({Key::Esc, Key::Esc, Key::Esc});
    TTd(app());
    EXPECT_TRUE(con().showed("Kaarten Ca/KK/hoenders etc"));
    const std::string part = contentOf(partPath("Kaart", 1));
    EXPECT_NE(part.find("\\cols3"), std::string::npos);
    EXPECT_NE(part.find("VRIES"), std::string::npos);  // the judge header card
    EXPECT_FALSE(cat().used());
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kCatArea, false, 0).ok());
    EXPECT_TRUE(other->app.db.area(kCatArea).lockFile().ok());
}

TEST(CardMenuTexts, TheShowsNameDateAndPlacePaddedOrCut) {
    const struct {
        const char* name;
        const char* year;
        const char* town;
        const char* cardName;
        const char* cardDate;
        const char* cardPlace;
    } cases[] = {
        {"Ede", "2027", "Ede", "Ede 2027                      ", "1 t/m 3 januari 2027     ", "Ede                      "},
        {"Kleindierententoonstelling Noord-Veluwe", "2027", "Nieuwerkerk aan den IJssel-Oost",
         "Kleindierententoonstelling Noo", "1 t/m 3 januari 2027     ", "Nieuwerkerk aan den IJsse"},
    };
    for (const auto& c : cases) {
        testsupport::Station ws(testsupport::uniqueFolder("cards"));
        ws.app.show.mm_cShowNaam = c.name;
        ws.app.show.mm_cShowJaar = c.year;
        ws.app.show.mm_cShowPlaats = c.town;
        const CardMenuState menu = cardMenuState(ws.app);
        EXPECT_EQ(menu.cBeoordelingsKaartShowNaam, c.cardName);
        EXPECT_EQ(menu.cBeoordelingsKaartDatum, c.cardDate);
        EXPECT_EQ(menu.cBeoordelingsKaartPlaats, c.cardPlace);
        EXPECT_EQ(menu.cKaartTypeKaart, "~");
        EXPECT_FALSE(menu.lLegeKaart);
    }
}

TEST_F(CardsTest, TheCardTextsTypedInARunAreOfferedAtTheNextRun) {
    menu.cKaartTypeKaart = "normaal";
    for (const char* name : {"Najaarsshow", ""}) {
        CardRun run(app(), menu);
        ASSERT_TRUE(entriesInJudgeOrder(run));
        for (int n = 1; n <= 5; ++n) con().keys({Key::Enter});
        one().type(name);  // nothing typed: the name stays as offered
        con().keys({Key::Enter});
        acceptScreens();
        ASSERT_TRUE(TTdcMenu(run));
        EXPECT_EQ(AllTrim(run.settings.showName), "Najaarsshow");
        con().keys({Key::Enter});
        run.finish();
    }
    EXPECT_EQ(menu.cBeoordelingsKaartShowNaam, PADRIGHT("Najaarsshow", 30));
}

}  // namespace
}  // namespace zandor::cardstest
