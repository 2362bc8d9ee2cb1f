// The start of a card run: the two settings screens, their refusals, the answers made ready
// for the run, the entries it selects, the lock, the logo and the first part.
#include <filesystem>

#include "cards_fixture.hpp"
#include "judgingcards/cardsettings.hpp"

namespace zandor::cardstest {
namespace {

class CardSelectionTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        cage("1");
        cage("19A");
        cage("20");
        cage("20A");
        cage("21");
        cage("2", "10");
        cage("3", "01");
        cage("4", "13", "13", " 5");
        menu.cKaartTypeKaart = "normaal";
        menu.lPortrait = false;
    }

    // TTdcMenu as a run routine calls it; the part it opened is ended again.
    bool start(CardRun& run, std::string_view blank = "~") {
        if (!entriesInJudgeOrder(run)) return false;
        const bool started = TTdcMenu(run, "~", "~", blank);
        if (run.out.isOpen()) {
            con().keys({Key::Enter});  // where the document is
            run.finish();
        }
        return started;
    }
    // The selected cages in cage order.
    std::vector<std::string> sortedSelection() {
        EXPECT_TRUE(cat().setOrder(kCatByCage).ok());
        return selectedCages();
    }
    bool noDocument() { return std::filesystem::is_empty(tekst); }
};

// The entries of a run: whole animal-group codes, the show group, one judge, and the cage range
// whose upper bound takes in its A-numbers (20A is selected with 20, as 19A is).
TEST_F(CardSelectionTest, SelectsByGroupShowGroupJudgeAndCageRange) {
    const struct {
        const char* groups;
        const char* showGroup;
        const char* judge;  // empty: all judges
        const char* first;
        const char* last;
        std::vector<std::string> cages;
    } cases[] = {
        {"06", "  ", "", "    1 ", "   20 ", {"1", "19A", "20", "20A"}},
        {"01,03", "  ", "", "    1 ", "99999 ", {"3"}},  // neither 10 nor 13 from "0103"
        {"06,10,13", " 5", "", "    1 ", "99999 ", {"4"}},
        {"01,06,10,13", "  ", "  13", "    1 ", "99999 ", {"4"}},
        {"06,10", "  ", "", "    2 ", "   20 ", {"2", "19A", "20", "20A"}},
    };
    for (const auto& c : cases) {
        CardSettings s;
        s.showGroup = c.showGroup;
        s.animalGroups = c.groups;
        s.firstCage = c.first;
        s.lastCage = c.last;
        s.oneJudge = *c.judge;
        s.judge = c.judge;
        cat().setFilter(CardSelection(s).filter());
        EXPECT_EQ(sortedSelection(), c.cages) << c.groups << " " << c.showGroup << " " << c.judge;
    }
}

TEST_F(CardSelectionTest, TheOfferedAnswersStartARunOnPartOne) {
    CardRun run(app(), menu);
    acceptScreens();
    ASSERT_TRUE(start(run));
    const CardSettings& s = run.settings;
    EXPECT_EQ(s.showGroup, "  ");
    EXPECT_EQ(s.animalGroups, "03,04,06,07,08,09,10,11,12");
    EXPECT_EQ(s.firstCage, "    1 ");
    EXPECT_EQ(s.lastCage, "99999 ");
    EXPECT_FALSE(s.oneJudge);
    EXPECT_EQ(s.showName, PADRIGHT("Kleindierenshow Ede 2027", 31));
    EXPECT_EQ(s.showDate, PADRIGHT("1 t/m 3 januari 2027", 25));
    EXPECT_FALSE(s.pairsTwice);
    EXPECT_EQ(s.showKind, "T");
    EXPECT_EQ(s.logo, HUIDIGPAD(app()) + "logokln.jpg");
    EXPECT_EQ(s.columns, "3");
    EXPECT_EQ(s.spacing, "C");
    EXPECT_EQ(s.pagesPerPart, 150);
    EXPECT_EQ(s.blankCards, 25);
    EXPECT_EQ(AllTrim(s.documentName), "Kaart");
    EXPECT_EQ(menu.cBeoordelingsKaartShowNaam, PADRIGHT("Kleindierenshow Ede 2027", 30));
    EXPECT_EQ(run.cKeurmCd, "~");
    EXPECT_EQ(run.nKaartAantalNaastElkaar, 3);
    EXPECT_EQ(run.nKaartMaxInBestand, 450);
    EXPECT_EQ(run.nTellerDocumenten, 1);
    EXPECT_TRUE(con().showed("De naam van het Wordbestand \"Kaart\" is niet gewijzigd"));
    EXPECT_TRUE(std::filesystem::exists(partPath("Kaart", 1)));
    EXPECT_EQ(sortedSelection(), (std::vector<std::string>{"1", "2", "19A", "20", "20A", "21"}));
}

// The answers as the run reads them, by card kind: one animal group zero-filled (the serama
// card too), a list of whole codes; show group and judge as the tables hold them; portrait
// cards two across.
TEST_F(CardSelectionTest, TheAnswersAsTheRunReadsThem) {
    const struct {
        const char* kind;
        bool portrait;
        const char* groups;
        const char* expectedGroups;
        int across;
    } cases[] = {
        {"serama", false, "3", "03", 3},
        {"sierduif", true, "5", "05", 2},
        {"normaal", false, "03, 6,11", "03,06,11", 3},
    };
    for (const auto& c : cases) {
        menu.cKaartTypeKaart = c.kind;
        menu.lPortrait = c.portrait;
        CardRun run(app(), menu);
        one().type("05");
        con().keys({Key::Enter});
        one().type(c.groups);
        con().keys({Key::Enter, Key::Enter});
        one().type("20");
        con().keys({Key::Enter});
        one().type("E");
        con().keys({Key::Enter});
        one().type("013");
        con().keys({Key::Enter});
        acceptScreens();
        ASSERT_TRUE(start(run)) << c.kind;
        EXPECT_EQ(run.settings.showGroup, " 5") << c.kind;
        EXPECT_EQ(run.settings.animalGroups, c.expectedGroups) << c.kind;
        EXPECT_EQ(run.settings.lastCage, "   20 ") << c.kind;
        EXPECT_EQ(run.settings.judge, "  13") << c.kind;
        EXPECT_EQ(run.nKaartAantalNaastElkaar, c.across) << c.kind;
        EXPECT_EQ(run.nKaartMaxInBestand, 150 * c.across) << c.kind;
    }
}

// What a field refuses is told on the status line and never reaches the run: Esc afterwards
// ends the screens with no document made.
TEST_F(CardSelectionTest, RefusedAnswersAreToldAndNothingIsMade) {
    const std::string ownLogo = HUIDIGPAD(app()) + "eigen.jpg";
    touch(ownLogo);
    const struct {
        std::vector<std::string> before;  // typed answers, each closed by Enter; "PgDn" ends screen 1
        const char* typed;
        const char* told;
    } cases[] = {
        {{"", "", "10"}, "5", "niet lager dan het eerste kooinummer"},
        {{"", "", "", "", "E"}, "99", "geen bestaande keurmeester"},
        {{"", "", "", "", "", "", "", ""}, "X", "J of N"},
        {{"PgDn", "", "O"}, "/geen/logo.jpg", "dit bestand bestaat niet"},
        {{"PgDn", ""}, "X", "T, J, W, O, S of E"},
        {{"PgDn", "", ""}, ownLogo.c_str(), "het logo logokln.jpg"},
        {{"PgDn", "", "", ""}, "4", "2 of 3"},
        {{"PgDn", "", "", "", "", ""}, "24", "25 - 150"},
        {{"PgDn", "", "", "", "", ""}, "151", "25 - 150"},
        {{"PgDn", "", "", "", "", "", "", "", ""}, "0", "1 - 100"},
        {{"PgDn", "", "", "", "", "", "", "", "", ""}, "../Kaart", "alleen een naam, zonder map"},
        {{"PgDn", "", "", "", "", "", "", "", "", ""}, "ronde/1", "alleen een naam, zonder map"},
    };
    for (const auto& c : cases) {
        con().forget();
        CardRun run(app(), menu);
        for (const std::string& answer : c.before) {
            if (answer == "PgDn") {
                con().keys({Key::PgDn});
                continue;
            }
            one().type(answer);
            con().keys({Key::Enter});
        }
        one().type(c.typed);
        con().keys({Key::Enter, Key::Esc});
        EXPECT_FALSE(start(run)) << c.typed;
        EXPECT_TRUE(con().showed(c.told)) << c.typed << ": " << c.told;
        EXPECT_TRUE(noDocument()) << c.typed;
        EXPECT_TRUE(cat().filterText().empty()) << c.typed;
    }
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
    for (const auto& f : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(f.path().filename().string().find("Beoordelingskaart"), std::string::npos) << f.path();
    }
}

TEST_F(CardSelectionTest, PgUpGoesBackToScreenOneWithTheAnswersKept) {
    CardRun run(app(), menu);
    one().type("05");
    con().keys({Key::PgDn, Key::PgUp});
    acceptScreens();
    ASSERT_TRUE(start(run));
    EXPECT_EQ(run.settings.showGroup, " 5");
}

TEST_F(CardSelectionTest, BlankCardsAskTheirNumberAndPrintNoEntryData) {
    CardRun run(app(), menu);
    con().keys({Key::Enter});  // the notice on blank cards
    for (int n = 1; n <= 4; ++n) con().keys({Key::Enter});
    one().type("E");
    con().keys({Key::Enter});
    one().type("12");
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    one().type("J");
    con().keys({Key::Enter});
    one().type("J");
    con().keys({Key::Enter});
    for (int n = 12; n <= 18; ++n) con().keys({Key::Enter});
    one().type("40");
    con().keys({Key::Enter});
    one().type("Leeg");
    con().keys({Key::Enter});
    one().type("J");
    con().keys({Key::Enter});
    ASSERT_TRUE(start(run, "leeg"));
    EXPECT_TRUE(con().showed("voor blanco kaarten niet van belang"));
    EXPECT_TRUE(con().showed("Aantal blanco kaarten (max. 100)"));
    EXPECT_FALSE(run.settings.oneJudge);
    EXPECT_FALSE(run.settings.pairsTwice);
    EXPECT_FALSE(run.settings.exhibitorCode);
    EXPECT_EQ(run.settings.blankCards, 40);
    EXPECT_TRUE(std::filesystem::exists(partPath("Leeg", 1)));
}

TEST_F(CardSelectionTest, AShowCardWithoutLogoTakesTheFederationModelAndStopsWhenItIsMissing) {
    for (const bool present : {false, true}) {
        con().forget();
        if (present) installLogo("fbmodel.jpg");
        CardRun run(app(), menu);
        con().keys({Key::PgDn, Key::Enter, Key::Enter});
        one().type(" ");  // no logo
        con().keys({Key::PgDn, Key::Enter});  // screen 2 done, the warning on the name "Kaart"
        one().type("J");
        con().keys({Key::Enter});  // the message on the missing logo, or the notice about the parts
        EXPECT_EQ(start(run), present);
        EXPECT_EQ(con().showed("zonder KLN of FB logo."), !present);
        if (present) {
            EXPECT_EQ(run.settings.logo, HUIDIGPAD(app()) + "fbmodel.jpg");
        }
        DBUNLOCKALL(app());
        cat().clearFilter();
    }
}

// The logo is stored in the cards: a file that is no picture cannot be. A show's run stops
// (its cards need the federation's logo); a run of another kind goes on without the logo.
TEST_F(CardSelectionTest, ALogoThatIsNoPictureStopsAShowAndIsLeftOffOtherCards) {
    touch(HUIDIGPAD(app()) + "logokln.jpg");  // not a picture
    for (const char* show : {"T", "O"}) {
        SCOPED_TRACE(show);
        con().forget();
        CardRun run(app(), menu);
        con().keys({Key::PgDn, Key::Enter});
        one().type(show);
        con().keys({Key::Enter, Key::PgDn, Key::Enter});  // the logo as offered; the warning on "Kaart"
        one().type("J");
        con().keys({Key::Enter, Key::Enter});  // the message on the logo; the notice about the parts
        const bool other = std::string(show) == "O";
        EXPECT_EQ(start(run), other);
        EXPECT_TRUE(con().showed("png-afbeelding."));
        EXPECT_EQ(con().showed("U mag geen kaarten maken zonder KLN of FB logo."), !other);
        EXPECT_EQ(con().showed("De kaarten worden zonder logo gemaakt."), other);
        EXPECT_FALSE(run.logo.has_value());
        if (other) {
            EXPECT_EQ(run.settings.logo, "");
        }
        DBUNLOCKALL(app());
        cat().clearFilter();
    }
}

TEST_F(CardSelectionTest, EscOnTheScreensLeavesNoFilterLockOrDocument) {
    app().user.m_LockBestand = Session::ja;
    CardRun run(app(), menu);
    con().keys({Key::PgDn, Key::Esc});
    EXPECT_FALSE(start(run));
    EXPECT_TRUE(cat().filterText().empty());
    EXPECT_FALSE(cat().fileLocked());
    EXPECT_TRUE(noDocument());
}

TEST_F(CardSelectionTest, TheEntriesHeldByAnotherWorkstationStopTheRunAfterTheScreens) {
    app().user.m_LockBestand = Session::ja;
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kCatArea, false, 0).ok());
    ASSERT_TRUE(other->app.db.area(kCatArea).lockFile().ok());
    CardRun run(app(), menu);
    acceptScreens();  // its last key closes the message of the parts: asked before the lock
    con().keys({Key::Enter});  // the message that another workstation has the entries
    EXPECT_FALSE(start(run));
    EXPECT_TRUE(con().showed("in gebruik bij een andere gebruiker"));
    EXPECT_TRUE(noDocument());
}

}  // namespace
}  // namespace zandor::cardstest
