// Score entry: the predicate of points and rank, the rank read back, the two entry screens
// typed as a user types them, the scores browse and two workstations on one cage.
#include <gtest/gtest.h>

#include "platform/console/keys.hpp"
#include "show/scores/scorerules.hpp"
#include "show/scores/scores.hpp"
#include "show/show.hpp"
#include "support/damagedindex.hpp"
#include "show/show_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::showtest {
namespace {

// Animal groups: 01 points and letters; 02 also half points; 03 also pairs; 04 points without
// letters (pigeons); 05 only predicates.
class Scores : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        configure(app());
        ASSERT_TRUE(TTfOpen(app()));
    }

    static void configure(App& a) {
        ShowSettings& s = a.show;
        for (int g = 0; g < kAnimalGroups; ++g) {
            s.aCatPunten[g] = g < 4 ? "J" : "N";
            s.aCatPredikaat[g] = g < 3 ? "J" : "N";
            s.aCatHalvePunten[g] = g == 1 ? "J" : "N";
            s.aCatKoppel[g] = g == 2 ? "J" : "N";
            const double minimum[kPredicateRows] = {97, 95, 93, 91, 89, 0, 0};
            const char* letters[kPredicateRows] = {"U", "F", "ZG", "G", "V", "O", ""};
            for (int r = 0; r < kPredicateRows; ++r) {
                s.aDiergroepPuntenPred[g][r] = minimum[r];
                s.aDiergroepLetterPred[g][r] = letters[r];
            }
        }
        s.mm_PuntenOpmaak = "VV2586";
    }

    std::uint32_t cage(const std::string& number, const std::string& group, FieldValues more = {}) {
        more.insert(more.begin(), {"KEURMCD", "K1"});
        return entry("1", group + "0001", PADLEFT(number, 5) + " ", more);
    }

    // The entry submenu's start: CAT in judge order on its first entry.
    void startScreen() {
        ASSERT_TRUE(cat().setOrder(kCatByJudge).ok());
        ASSERT_TRUE(cat().goTop().ok());
    }

    // The next case starts without this entry.
    void removeEntry(std::uint32_t recno) {
        ASSERT_TRUE(cat().goTo(recno).ok());
        ASSERT_TRUE(cat().lockRecord(recno).ok());
        ASSERT_TRUE(cat().deleteRecord().ok());
        ASSERT_TRUE(cat().unlock().ok());
    }

    // One row typed into a score screen, `closes` messages closed, then Esc (unless not to leave).
    void typeRow(const std::string& cageNumber, const std::string& points, const std::string& rank, int closes = 0,
                 bool leave = true) {
        one().type(cageNumber);
        one().keys({Key::Enter});
        one().type(points);
        one().keys({Key::Enter});
        one().type(rank);
        one().keys({Key::Enter});
        for (int i = 0; i < closes; ++i) one().keys({Key::Enter});
        if (leave) one().keys({Key::Esc});
    }
};

TEST_F(Scores, PredicateFromPointsAndRank) {
    struct Case {
        const char* rascd;
        const char* points;
        const char* rank;
        const char* layout;
        const char* pred;
    } cases[] = {
        {"010001", "93", "1", "VV2586", "1ZG  "},
        {"010001", "93", "1", "VA2586", "ZG1  "},
        {"010001", "97", "", "VV2586", "U    "},
        {"010001", "92.9", "2", "VV2586", "2G   "},
        {"010001", "0", "", "VV2586", "O    "},
        {"010001", "", "ABS", "VV2586", "ABS  "},
        {"030001", "93/94", "1/2", "VV2586", "1/2  "},
        {"990001", "93", "1", "VV2586", "1    "},
    };
    for (const Case& c : cases) {
        app().show.mm_PuntenOpmaak = c.layout;
        EXPECT_EQ(TTfaPredikaat(app(), c.rascd, c.points, c.rank), c.pred) << c.points << " " << c.rank;
    }
}

TEST_F(Scores, SeventhPredicateRowCountsInBelgianShows) {
    app().show.aDiergroepPuntenPred[0][5] = 80;
    app().show.aDiergroepLetterPred[0][5] = "V";
    app().show.aDiergroepLetterPred[0][6] = "O";
    EXPECT_EQ(TTfaPredikaat(app(), "010001", "70", ""), "     ");
    app().session.cLandOrganisatie = "B";
    EXPECT_EQ(TTfaPredikaat(app(), "010001", "70", ""), "O    ");
}

TEST_F(Scores, RankReadBackWithoutTheAutomaticLetters) {
    struct Case {
        const char* rascd;
        const char* points;
        const char* pred;
        const char* rank;
    } cases[] = {
        {"010001", "93", "1ZG", "1"}, {"010001", "93", "ZG1", "1"}, {"010001", "93", "1eZG", "1e"},
        {"010001", "93", "ZG", ""},   {"020001", "93", "NB", ""},   {"010001", "93", "NB", "NB"},
        {"010001", "0", "O", ""},     {"010001", "", "DIS", "DIS"}, {"030001", "93/94", "1/2", "1/2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rankFromStored(app(), c.rascd, c.points, c.pred), c.rank) << c.points << " " << c.pred;
}

TEST_F(Scores, SpecialWordsAreWholeWordsAndOnlyZeroBecomesZero) {
    EXPECT_TRUE(withoutPoints("ne"));
    EXPECT_TRUE(withoutPoints(" ABS "));
    for (const char* part : {"E", "S", "A", "", "DISA"}) EXPECT_FALSE(withoutPoints(part)) << part;
    for (const char* zero : {"0", "00", "0.0"}) EXPECT_TRUE(allZero(zero)) << zero;
    for (const char* points : {"05", "09.5", "", "10"}) EXPECT_FALSE(allZero(points)) << points;
}

TEST_F(Scores, RowsTypedAreCheckedAndStoredWithTheirPredicate) {
    const std::string low = "Te laag aantal punten! Minimum is 86";
    struct Case {
        const char* group;
        const char* points;
        const char* rank;
        std::string message;  // closed with a key; "" when none comes
        const char* punten;   // stored afterwards
        const char* pred;
    } cases[] = {
        {"01", "93", "1", "", "93", "1ZG"},
        {"02", "94", "1", "", "94.0", "1ZG"},
        {"02", "93,5", "", "", "93.5", "ZG"},
        {"03", "93/94", "1/2", "", "93/94", "1/2"},
        {"01", "", "ABS", "", "", "ABS"},
        {"01", "0", "", "", "00", "O"},
        {"01", "93", "E", "Juiste afkorting gebruikt?", "93", "EZG"},  // a warning: saved
        {"01", "80", "", low, "", ""},
        {"01", "05", "", low, "", ""},
        {"02", "9", "", "SVP halve punten (.5 of .0) invoeren!", "", ""},
        {"02", "9.00", "", "Alleen halve punten (.5 of .0) zijn toegestaan.", "", ""},
        {"01", "94", "DIS", "Bij DIS, NE, NB, ABS etc. het veld punten svp. leeg laten.", "", ""},
        {"03", "101", "", "Aantal punten kan niet hoger dan 100 zijn.", "", ""},
    };
    for (const Case& c : cases) {
        const std::uint32_t recno = cage("12", c.group);
        startScreen();
        typeRow("12", c.points, c.rank, c.message.empty() ? 0 : 1);
        con().forget();
        TTfaa(app(), true);
        if (!c.message.empty()) {
            EXPECT_TRUE(con().showed(c.message)) << c.points << " " << c.rank;
        }
        EXPECT_EQ(AllTrim(fieldAt(cat(), recno, "PUNTEN")), c.punten) << c.group << " " << c.points;
        EXPECT_EQ(AllTrim(fieldAt(cat(), recno, "PRED")), c.pred) << c.group << " " << c.points;
        removeEntry(recno);
    }
}

TEST_F(Scores, APredicateTableNeverSetCountsAsTheInstalledOne) {
    const ShowSettings installed = ShowSettings::defaults();
    struct Case {
        const char* what;
        int row;
        double minimum;
        const char* letters;
        bool neverSet;
    } cases[] = {
        {"as installed", 0, 97, "U", true},
        {"a minimum changed", 1, 95, "F", false},
        {"half a point more", 2, 94.5, "ZG", false},
        {"letters changed", 4, 89, "VG", false},
        {"letters with blanks", 1, 96, "F ", true},
    };
    for (const Case& c : cases) {
        app().show.aDiergroepPuntenPred[0] = installed.aDiergroepPuntenPred[0];
        app().show.aDiergroepLetterPred[0] = installed.aDiergroepLetterPred[0];
        app().show.aDiergroepPuntenPred[0][c.row] = c.minimum;
        app().show.aDiergroepLetterPred[0][c.row] = c.letters;
        EXPECT_EQ(predicateTableNeverSet(app(), 1), c.neverSet) << c.what;
    }
    // A Belgian show compares its seventh row too.
    app().show.aDiergroepPuntenPred[0] = installed.aDiergroepPuntenPred[0];
    app().show.aDiergroepLetterPred[0] = installed.aDiergroepLetterPred[0];
    app().show.aDiergroepLetterPred[0][6] = "O";
    EXPECT_TRUE(predicateTableNeverSet(app(), 1));
    app().session.cLandOrganisatie = "B";
    EXPECT_FALSE(predicateTableNeverSet(app(), 1));
    EXPECT_FALSE(predicateTableNeverSet(app(), 2));  // the fixture's own table
}

TEST_F(Scores, TheFirstPointsOfAGroupWithoutItsOwnTableWarnOncePerSession) {
    const ShowSettings installed = ShowSettings::defaults();
    app().show.aDiergroep[0] = "Konijnen";
    app().show.aDiergroepPuntenPred[0] = installed.aDiergroepPuntenPred[0];
    app().show.aDiergroepLetterPred[0] = installed.aDiergroepLetterPred[0];
    const std::uint32_t own = cage("10", "02");
    const std::uint32_t first = cage("11", "01");
    const std::uint32_t second = cage("12", "01");
    // A group with its own table: no warning.
    startScreen();
    typeRow("10", "93", "1");
    TTfaa(app(), true);
    EXPECT_FALSE(con().showed("nog geen eigen predikaattabel"));
    EXPECT_EQ(AllTrim(fieldAt(cat(), own, "PRED")), "1ZG");
    // The first points of group 01 warn, closed with a key, and are stored with the installed
    // table's predicate; the screen moves on to cage 12, whose points do not warn again.
    startScreen();
    typeRow("11", "95", "1", 1, false);
    one().type("96");
    one().keys({Key::Enter});
    one().type("2");
    one().keys({Key::Enter, Key::Esc});
    con().forget();
    TTfaa(app(), true);
    // The box wraps its lines: the message is sought in pieces of one line.
    EXPECT_TRUE(con().showedTogether("Voor de diergroep Konijnen is nog geen eigen predikaattabel", "Attentie"));
    EXPECT_TRUE(con().showedTogether("(U 97, F 96, ZG 94, G 91, V 89)", "Instellen via Beheer en instellingen"));
    EXPECT_TRUE(con().showedTogether("Showinstellingen, Instellingen", "Predikaat/puntentabellen per groep"));
    EXPECT_EQ(AllTrim(fieldAt(cat(), first, "PRED")), "1ZG");
    EXPECT_EQ(AllTrim(fieldAt(cat(), second, "PRED")), "2F");
    // Nor on the screen's next visit in the same session.
    startScreen();
    typeRow("11", "97", "1");
    con().forget();
    TTfaa(app(), true);
    EXPECT_FALSE(con().showed("nog geen eigen predikaattabel"));
    EXPECT_EQ(AllTrim(fieldAt(cat(), first, "PRED")), "1U");
}

TEST_F(Scores, CagesOfTheOtherScreenAreRefused) {
    const std::uint32_t pigeon = cage("20", "04");
    cage("30", "01");
    startScreen();
    // The letter screen refuses the pigeon; the pigeon screen takes it with its rank as typed.
    one().type("20");
    one().keys({Key::Enter, Key::Enter, Key::Esc});
    TTfaa(app(), true);
    EXPECT_TRUE(con().showed("Dit kooinummer hoort bij een diergroep met punten zonder predikaten."));
    startScreen();
    // "Juiste afkorting gebruikt bij de rangorde?", then the next cage, 30, belongs to the
    // other screen.
    typeRow("20", "93", "1e", 2);
    ttfab(app(), false);
    EXPECT_EQ(AllTrim(fieldAt(cat(), pigeon, "PUNTEN")), "93");
    EXPECT_EQ(AllTrim(fieldAt(cat(), pigeon, "PRED")), "1e");
}

TEST_F(Scores, AScoreChangedOnAnotherWorkstationIsOverwrittenOnlyAfterAsking) {
    for (const char* answer : {"N", "J"}) {
        const std::uint32_t recno = cage("12", "01", {{"PUNTEN", "90"}, {"PRED", "1V"}});
        auto other = another();
        configure(other->app);
        ASSERT_TRUE(TTfOpen(other->app));
        // While the cage is in this workstation's row, the other one stores 95.
        app().con.keyboard().setKey(Key::F2, [&] {
            WorkArea& theirs = other->app.db.area(kCatArea);
            ASSERT_TRUE(theirs.goTo(recno).ok());
            ASSERT_TRUE(theirs.lockRecord(recno).ok());
            ASSERT_TRUE(theirs.putText("PUNTEN", "95").ok());
            ASSERT_TRUE(theirs.putText("PRED", "1F").ok());
            ASSERT_TRUE(theirs.unlock().ok());
        });
        startScreen();
        one().type("12");
        one().keys({Key::Enter, Key::F2});
        one().type("93");
        one().keys({Key::Enter, Key::Enter});
        one().type(answer);
        one().keys({Key::Esc});
        con().forget();
        TTfaa(app(), true);
        EXPECT_TRUE(con().showed("Kooi 12 is intussen op een ander werkstation gewijzigd"));
        const bool overwrite = std::string(answer) == "J";
        EXPECT_EQ(AllTrim(fieldAt(cat(), recno, "PUNTEN")), overwrite ? "93" : "95");
        EXPECT_EQ(AllTrim(fieldAt(cat(), recno, "PRED")), overwrite ? "1ZG" : "1F");
        app().con.keyboard().setKey(Key::F2, {});
        removeEntry(recno);
    }
}

// Regression: a row another workstation's lock kept out was told as "De punten van kooi 12 is
// niet opgeslagen".
TEST_F(Scores, PointsALockHeldElsewhereKeptOutAreToldAsNotStored) {
    const std::uint32_t recno = cage("12", "01");
    auto other = another();
    WorkArea& theirs = other->app.db.area(kCatArea);
    ASSERT_TRUE(openShowTable(other->app, kCatArea, false, 0).ok());
    ASSERT_TRUE(theirs.goTo(recno).ok());
    ASSERT_TRUE(theirs.lockRecord(recno).ok());
    startScreen();
    typeRow("12", "93", "1", 1);  // the box closed
    TTfaa(app(), true);
    EXPECT_TRUE(con().showedReading("De punten van kooi 12 zijn niet opgeslagen in het bestand Inschrijvingen."));
    EXPECT_EQ(AllTrim(fieldAt(cat(), recno, "PUNTEN")), "");
}

// Regression: cage 10's entry in the cage index named the entry of cage 30; the look-up of 10
// was told as a table that could not be opened. Now the damage and its re-index are told, in a
// box and then on the status line, and no points go to either entry.
TEST_F(Scores, ACageWhoseIndexEntryNamesAnotherEntryIsRefusedWithTheDamage) {
    cage("10", "01");
    const std::uint32_t thirty = cage("30", "01");
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), kCatArea, 3), "   10 ", 1, thirty);
    ASSERT_TRUE(TTfOpen(app()));
    startScreen();
    const std::string entries = INLEZENFILE(DBFBESTAND(app(), kCatArea));
    one().type("10");
    one().keys({Key::Enter, Key::Enter});  // the box
    one().type("10");
    one().keys({Key::Enter, Key::Esc});
    TTfaa(app(), true);
    EXPECT_TRUE(con().showed("Een index van het bestand Inschrijvingen is beschadigd."));
    EXPECT_TRUE(con().showed("Herindexeer de bestanden"));
    EXPECT_FALSE(con().showed("geopend")) << con().shown().back();
    EXPECT_EQ(INLEZENFILE(DBFBESTAND(app(), kCatArea)), entries);
}

TEST_F(Scores, ARowIsSavedOnlyIntoACageLoadedForThisScreen) {
    const std::uint32_t hen = cage("10", "01");
    const std::uint32_t pigeon = cage("20", "04");
    startScreen();
    // The screen opens on an entry without predicate: the empty row belongs to no cage.
    one().keys({Key::Down});
    // Cage 10 is saved; the screen moves on to the pigeon, which it loads and shows with its
    // warning. Points typed there are not saved into the pigeon.
    typeRow("10", "93", "1", 0, false);
    one().keys({Key::Enter, Key::Enter});
    one().type("95");
    one().keys({Key::Down, Key::Enter, Key::Esc});
    TTfaa(app(), true);
    EXPECT_TRUE(con().showed("Het kooinummer hoort bij een diergroep met punten zonder predikaten."));
    EXPECT_TRUE(con().showed("Opnieuw invoeren aub."));
    EXPECT_EQ(AllTrim(fieldAt(cat(), hen, "PUNTEN")), "93");
    EXPECT_EQ(AllTrim(fieldAt(cat(), pigeon, "PUNTEN")), "");
    EXPECT_EQ(AllTrim(fieldAt(cat(), pigeon, "PRED")), "");
}

TEST_F(Scores, TypedRowsStackUpAndScrollWithTheEntryPanelBeside) {
    one().append(kKeurmArea, {{"KEURMCD", "K1"}, {"NAAM", "Vries, J. de"}});
    exhibitor("1", "Jansen, P.", {{"ADRES", "Dorpsstraat 1"}, {"PLAATS", "Ede"}});
    for (int i = 1; i <= 20; ++i) cage(std::to_string(i), "01", {{"MERK", "NL 12-345"}});
    startScreen();
    one().type("1");
    one().keys({Key::Enter});
    for (int i = 1; i <= 19; ++i) {
        one().type(std::to_string(86 + i % 12));
        one().keys({Key::Enter});
        one().type(std::to_string(i));
        one().keys({Key::Enter});
    }
    one().keys({Key::Esc});
    TTfaa(app(), true);
    EXPECT_TRUE(testsupport::matchesPicture(con().shown().back(), "show/scores/pictures/score_rows"));
}

TEST_F(Scores, TheShowMenuOpensTheMenuAndLeavingItClosesEveryTable) {
    one().keys({'u', Key::Esc, Key::Esc});
    TT(app());
    EXPECT_TRUE(con().showed("Invoeren van punten en/of predikaten"));
    EXPECT_FALSE(cat().used());
    EXPECT_FALSE(app().db.area(kCatCodeArea).used());
}

TEST_F(Scores, BrowseOpensInJudgeOrderOnlyToLook) {
    const std::uint32_t recno = cage("12", "01", {{"PUNTEN", "93"}, {"PRED", "1ZG"}});
    // The judge order, the search window accepted, DEL on the entry, out of the browse, the
    // search window and the menu.
    one().keys({Key::Enter, Key::Enter, Key::Del, Key::Esc, Key::Esc, Key::Esc});
    TTfd(app());
    EXPECT_TRUE(con().showed("Keurmeesters"));
    EXPECT_TRUE(con().showed("Esc=Afbreken/zoeken   F10=Schermtype"));
    EXPECT_FALSE(con().showed("DEL=Verwijderen"));
    EXPECT_FALSE(deletedAt(cat(), recno));
    EXPECT_TRUE(cat().inOrder(kCatByJudge));
    EXPECT_GE(cat().relationCount(), 8);
}

}  // namespace
}  // namespace zandor::showtest
