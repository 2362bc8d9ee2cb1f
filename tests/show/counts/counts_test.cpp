// The counts on screen for a small fixture, with exact totals; a page break inside an animal
// group; the attention lists with a gap and a repeat, also across a page break; and a read of
// the entries that fails in the middle of a list.
#include <filesystem>

#include "show/counts/counts.hpp"
#include "show/show.hpp"
#include "show/show_fixture.hpp"
#include "support/failing_call.hpp"

namespace zandor::showtest {
namespace {

class Counts : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        openTables();
        exhibitor("1", "Jansen, P.");
        one().append(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Ancona"}, {"KOOIMAAT", "60x60"}});
        one().append(kRasArea, {{"RASCD", "01   2"}, {"RAS", "Barnevelder"}, {"KOOIMAAT", "60x60"}});
        one().append(kRasArea, {{"RASCD", "01   3"}, {"RAS", "Cochin"}, {"KOOIMAAT", "80x80"}});
        one().append(kRasArea, {{"RASCD", "03   1"}, {"RAS", "Sebright"}});
        one().append(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Wit"}});
        one().append(kKleurArea, {{"KLEURCD", "01   2"}, {"KLEUR", "Zwart"}});
        one().append(kKleurArea, {{"KLEURCD", "01   3"}, {"KLEUR", "Blauw"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", "10"}, {"NAAM", "Standaard"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", "30"}, {"NAAM", "Europa"}});
        app().show.aDiergroepKleurCd[0] = "01";
    }
    void add(const std::string& rascd, const std::string& kooi, const std::string& kleurcd,
             const std::string& showGroup = "10") {
        entry("1", rascd, kooi, {{"KLEURCD", kleurcd}, {"SUBSHOWCD", showGroup}});
    }
    // The standard fixture: group 01 with Ancona (2 entries, two colours), Barnevelder (1),
    // Cochin (3, three colours); group 03 with Sebright (2).
    void standardEntries() {
        add("01   1", "    1 ", "01   1");
        add("01   1", "    2 ", "01   2");
        add("01   2", "    3 ", "01   1");
        add("01   3", "    4 ", "01   1", "30");
        add("01   3", "    5 ", "01   2");
        add("01   3", "    6 ", "01   3");
        add("03   1", "    7 ", "03   1");
        add("03   1", "    8 ", "03   1", "30");
    }
    // Answers the animal-group prompt: the groups, "Ja" to the form, the cage question.
    void prompt(const std::string& groups, bool cagesGiven) {
        one().type(groups);
        con().keys({Key::Enter, 'J', cagesGiven ? 'J' : 'N'});
    }
    bool shows(const std::string& text) { return con().showed(text); }
};

TEST_F(Counts, BreedListCountsPerBreedGroupAndInTotal) {
    standardEntries();
    prompt("1,3", false);
    con().keys({Key::Esc});
    TTbda(app());
    EXPECT_TRUE(shows("Diergroep: grote hoenders"));
    EXPECT_TRUE(shows(PADRIGHT("Ancona", 42) + "1      -  2            2 60x60"));
    EXPECT_TRUE(shows(PADRIGHT("Cochin", 42) + "4      -  6            3 80x80"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal grote hoenders", 58) + "       6"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal dwerghoenders", 58) + "       2"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal", 58) + "       8"));
}

TEST_F(Counts, GroupListIsReadAsWholeCodes) {
    standardEntries();
    prompt("3", false);  // "3" is group 03 only
    con().keys({Key::Esc});
    TTbda(app());
    EXPECT_FALSE(shows("grote hoenders"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal", 58) + "       2"));
}

TEST_F(Counts, BreedListCarriesAGroupOverThePageBreak) {
    for (int b = 1; b <= 20; ++b) {
        one().append(kRasArea, {{"RASCD", "01" + PADLEFT(std::to_string(b + 10), 4)}, {"RAS", "Ras " + std::to_string(b)}});
        add("01" + PADLEFT(std::to_string(b + 10), 4), PADLEFT(std::to_string(b), 5) + " ", "01   1");
    }
    prompt("1", false);
    con().keys({Key::PgDn, Key::Esc});
    TTbda(app());
    EXPECT_TRUE(shows(PADRIGHT("Transport grote hoenders", 58) + "      15"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal grote hoenders", 58) + "      20"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal", 58) + "      20"));
}

// With Bestanden blokkeren on the list holds the entries while it reads them: it makes every
// page before the clerk reads the first, then lets go, so that another workstation stores an
// entry while he pages, and the pages he turns to still count what they counted.
TEST_F(Counts, AHeldListMakesEveryPageFirstAndLetsGoWhileTheClerkReads) {
    for (int b = 1; b <= 20; ++b) {
        one().append(kRasArea, {{"RASCD", "01" + PADLEFT(std::to_string(b + 10), 4)}, {"RAS", "Ras " + std::to_string(b)}});
        add("01" + PADLEFT(std::to_string(b + 10), 4), PADLEFT(std::to_string(b), 5) + " ", "01   1");
    }
    app().user.m_LockBestand = Session::ja;
    const auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kCatArea, false, 0).ok());
    con().keysOnlyForWaits();  // the list's looks for Esc while it makes its pages find none
    prompt("1", false);
    bool heldAtThePage = true;
    con().keys({Key::Home});  // a key at the first page
    con().then([&] {  // while the first page stands
        heldAtThePage = cat().fileLocked();
        testsupport::appendRecord(other->app, kCatArea, {{"INZCD", PadL("1", 5)}, {"RASCD", "01  11"}, {"KOOI", "   21 "}});
    });
    con().keys({Key::PgDn, Key::Esc});
    TTbda(app());
    EXPECT_FALSE(heldAtThePage);
    EXPECT_TRUE(shows(PADRIGHT("Totaal grote hoenders", 58) + "      20"));
    EXPECT_EQ(other->app.db.area(kCatArea).lastRec(), 21u);
}

TEST_F(Counts, BreedAndColourWithSubtotals) {
    standardEntries();
    prompt("1", false);
    con().keys({Key::Esc});
    TTbdb(app());
    EXPECT_TRUE(shows("  " + PADRIGHT("Wit", 58) + "     1"));      // Ancona: two colours
    EXPECT_TRUE(shows("------ " + std::string("     2")));           // its subtotal
    EXPECT_TRUE(shows("  " + PADRIGHT("Wit", 65) + "     1"));      // Barnevelder: one colour
    EXPECT_TRUE(shows(PADRIGHT("Totaal grote hoenders", 67) + "     6"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal", 67) + "     6"));
}

TEST_F(Counts, TotalsPerShowGroupCountEveryEntry) {
    standardEntries();
    con().keys({Key::Enter, Key::Esc});
    TTbdc(app());
    EXPECT_TRUE(shows("Showgroep: 10 Standaard"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal standaard", 56) + "       6"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal europa", 56) + "       2"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal", 56) + "       8"));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

TEST_F(Counts, CageListJoinsBreedsOfOneCageSize) {
    standardEntries();
    // Item 3 of the counts menu: show group blank, groups 01 and 03, cages given.
    con().keys({'3', Key::Enter});
    prompt("1,3", true);
    con().keys({Key::PgDn, Key::Esc, Key::Esc});
    TTbd(app());
    EXPECT_TRUE(shows("Showgroep: 10 Standaard"));
    EXPECT_TRUE(shows("1     " + PADRIGHT("Ancona", 23) + " 3     " + PADRIGHT("Barnevelder", 23) + " " +
                      PADRIGHT("60x60", 11) + "        3"));
    EXPECT_TRUE(shows("7     " + PADRIGHT("Sebright", 23) + " 7     " + PADRIGHT("Sebright", 23) + " " +
                      PADRIGHT("?", 11) + "        1"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal 10 standaard", 70) + "         6"));
    EXPECT_TRUE(shows("Showgroep: 30 Europa"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal 30 europa", 70) + "         2"));
    EXPECT_TRUE(shows(PADRIGHT("Totaal", 70) + "         8"));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

TEST_F(Counts, AttentionListReportsGapsRepeatsANumbersAndMissingCages) {
    add("01   1", "    1 ", "01   1");
    add("01   1", "    2 ", "01   1");
    add("01   1", "    5 ", "01   1");
    add("01   2", "    7 ", "01   1");
    add("01   2", "    9 ", "01   1");
    add("01   3", "   12 ", "01   1");
    add("01   3", "   12 ", "01   1");
    add("01   3", "   12A", "01   1");
    add("01   3", "   13 ", "01   1");
    add("01   1", "      ", "01   1");
    app().show.mm_KooiNummerToegekend = Session::ja;
    prompt("1", true);
    con().keys({Key::Esc});
    TTbde(app());
    EXPECT_TRUE(shows(PADRIGHT("Geen kooinummer toegekend!", 30) + "Ancona"));
    EXPECT_TRUE(shows(PADRIGHT("3     t/m 4", 30) + "Vervallen"));
    EXPECT_TRUE(shows(PADRIGHT("8", 30) + "Vervallen"));
    EXPECT_TRUE(shows(PADRIGHT("12", 30) + "Meer dan eenmaal toegekend"));
    EXPECT_TRUE(shows(PADRIGHT("12A", 30) + "Cochin"));
    EXPECT_TRUE(shows(PADRIGHT("10    t/m 11", 30) + "Vervallen"));
    EXPECT_FALSE(shows(PADRIGHT("13", 30)));
    EXPECT_TRUE(shows("Einde bestand"));
}

// Symptom: a number missing, or given twice, exactly where a page of the attention list ended
// was not reported, because every page started its checks afresh. Fix: the expected number and
// the previous cage are carried over the pages.
TEST_F(Counts, AttentionListFindsAGapAndARepeatAcrossPageBreaks) {
    for (int n = 1; n <= 17; ++n) add("01   1", PADLEFT(std::to_string(n), 5) + " ", "01   1");
    add("01   1", "   17 ", "01   1");  // the repeat opens page 2
    for (int n = 18; n <= 34; ++n) add("01   1", PADLEFT(std::to_string(n), 5) + " ", "01   1");
    add("01   1", "   40 ", "01   1");  // the gap opens page 3
    app().show.mm_KooiNummerToegekend = Session::ja;
    prompt("1", true);
    con().keys({Key::PgDn, Key::PgDn, Key::Esc});
    TTbde(app());
    EXPECT_TRUE(shows(PADRIGHT("17", 30) + "Meer dan eenmaal toegekend"));
    EXPECT_TRUE(shows(PADRIGHT("35    t/m 39", 30) + "Vervallen"));
    EXPECT_TRUE(shows("Einde bestand"));
}

TEST_F(Counts, PairsListShowsOnlyPairsClasses) {
    one().append(kKlasArea, {{"KLASCD", "01 1"}, {"KLAS", "Haan"}, {"KLASKORT", "H"}});
    one().append(kKlasArea, {{"KLASCD", "01 9"}, {"KLAS", "Koppel"}, {"KLASKORT", "Koppel"}, {"EXTRA", "K"}});
    entry("1", "01   1", "    1 ", {{"KLASCD", "01 1"}, {"KLEURCD", "01   1"}});
    entry("1", "01   2", "    2 ", {{"KLASCD", "01 9"}, {"KLEURCD", "01   2"}});
    app().show.mm_KooiNummerToegekend = Session::ja;
    prompt("1", false);
    con().keys({Key::Esc});
    TTbdh(app());
    EXPECT_TRUE(shows(PADRIGHT("Barnevelder", 26) + " " + PADRIGHT("Zwart", 25) + " 1    " + Space(6) + "Koppel"));
    EXPECT_FALSE(shows(PADRIGHT("Ancona", 26)));
    EXPECT_TRUE(shows("Einde bestand"));
}

TEST_F(Counts, WarningWithoutCageNumbersAndEscInThePrompt) {
    standardEntries();
    con().keys({Key::Enter, Key::Esc});
    TTbde(app());
    EXPECT_TRUE(shows("LET OP! Eerst kooinummers toekennen."));
    EXPECT_FALSE(shows("Einde bestand"));
}

// Symptom: a read of CAT that failed in the middle of a count list ended the list as if the
// entries had ended there, and it showed its totals short without a word. Fix: the list stops
// where the read failed and the user is told that the file could not be read further.
struct FailedReadCase {
    const char* name;
    void (*list)(App&);
    bool cagesGiven;
    std::string endOfList;  // what only the whole list shows
};

const FailedReadCase kFailedReads[] = {
    {"PerBreed", TTbda, false, PADRIGHT("Totaal", 58)},
    {"PerBreedAndColour", TTbdb, false, PADRIGHT("Totaal", 67)},
    {"CageAttention", TTbde, true, "Einde bestand"},
};

TEST_F(Counts, AReadOfTheEntriesThatFailsStopsTheListAndIsTold) {
    standardEntries();
    const std::string catFile = std::filesystem::path(cat().fileName()).filename().string();
    DBCLOSEALL(app());
    for (const FailedReadCase& c : kFailedReads) {
        SCOPED_TRACE(c.name);
        // The list on a second workstation, whose `failingRead`th read of CAT from the list's
        // start fails (0: none, and the reads are counted), and what its screens showed.
        struct Outcome {
            int reads = 0;
            bool started = false;  // a group line shown: the list came as far as its entries
            bool whole = false;
            bool told = false;
        };
        const auto run = [&](int failingRead) {
            testsupport::DoorStation<RecordingConsole> other(folder);
            testsupport::workOnShowT(other.app);
            EXPECT_TRUE(openEntryTables(other.app).ok());
            other.app.show.aDiergroepKleurCd[0] = "01";
            other.app.show.mm_KooiNummerToegekend = Session::ja;
            int reads = 0;
            std::shared_ptr<const bool> failed;
            if (failingRead > 0) {
                failed = testsupport::failNthCall(other.io, "read", testsupport::pathEndsWith(catFile), failingRead);
            } else {
                other.io.onCall([&](std::string_view call, const std::string& path) {
                    if (call == "read" && path.ends_with(catFile)) ++reads;
                });
            }
            other.con.type("1,3");
            other.con.keys({Key::Enter, 'J', c.cagesGiven ? 'J' : 'N', Key::Enter, Key::Esc, Key::Esc});
            c.list(other.app);
            EXPECT_TRUE(!failed || *failed) << "the read that fails was made";
            other.io.disarm();
            DBCLOSEALL(other.app);
            return Outcome{reads, other.con.showed("Diergroep: "), other.con.showed(c.endOfList),
                           other.con.showed(" kan niet verder worden gelezen.")};
        };
        const Outcome clean = run(0);
        ASSERT_TRUE(clean.whole);
        ASSERT_FALSE(clean.told);
        const Outcome failed = run(clean.reads / 2 + 1);
        EXPECT_TRUE(failed.started);
        EXPECT_TRUE(failed.told);
        EXPECT_FALSE(failed.whole);
    }
}

}  // namespace
}  // namespace zandor::showtest
