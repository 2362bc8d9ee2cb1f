// The reports after the judging: the check list of cages without points and predicate (runs
// of cages per judge, on screen and as a document) and the statistics of points and
// predicates per animal group as workbooks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/console/keys.hpp"
#include "show/scores/scorereports.hpp"
#include "show/scores/scores.hpp"
#include "show/show_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"
#include "support/screen_picture.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The cage field is six wide: the number right-aligned in five, then the letter or a blank, so 41
// with 'A' gives "   41A" and 40 gives "   40 ". A number without this padding would not sort or
// match as a cage.
std::string reportCage(int number, char letter = ' ') { return PADLEFT(std::to_string(number), 5) + letter; }

// Shared ground for the check list and the statistics: open show tables, judges 1 and 2, two
// breeds of group 01 and a directory for the exports. Entries are left to each case, since the
// counts depend on them.
class ScoreReports : public ShowTest {
protected:
    void SetUp() override {
        // The tables must be open before the appends below. ASSERT ends SetUp here if they are
        // not, so no rows are added to closed areas.
        ShowTest::SetUp();
        ASSERT_TRUE(TTfOpen(app()));
        one().append(kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Vries, J. de"}});
        one().append(kKeurmArea, {{"KEURMCD", "   2"}, {"NAAM", "Bakker, A."}});
        one().append(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Ancona"}});
        one().append(kRasArea, {{"RASCD", "01   2"}, {"RAS", "Barnevelder"}});
        // Scripted keys now go to real waits and not to the looks for Esc during a walk. Otherwise
        // the Esc meant to leave a finished list could break it off halfway. The cases about
        // breaking off turn this off or script their own look.
        con().keysOnlyForWaits();
        std::filesystem::create_directories(tekst());
    }
    // An entry of exhibitor 1 with judge, cage and breed; its points and predicate.
    std::uint32_t judged(const std::string& judge, const std::string& kooi, const std::string& punten = "",
                         const std::string& pred = "", const std::string& rascd = "01   1", FieldValues more = {}) {
        // The judge code is right-aligned in four to match the KEURMCD of the judges added in
        // SetUp: "1" becomes "   1". An empty judge stays empty and gives an entry without a
        // judge. Fields passed in `more` come first in the list.
        more.insert(more.end(), {{"KEURMCD", judge.empty() ? "" : PADLEFT(judge, 4)}, {"PUNTEN", punten}, {"PRED", pred}});
        return entry("1", rascd, kooi, more);
    }
    std::string tekst() { return app().user.m_map_tekst; }
};

// ---- the check list ------------------------------------------------------------------------

class CheckList : public ScoreReports {
protected:
    // The list of group 01 on screen, left with Esc.
    void onScreen() {
        one().type("01");
        // The first Enter leaves the group field, the second accepts the screen as destination, J
        // confirms, and Esc leaves the list once it is shown.
        con().keys({Key::Enter, Key::Enter, 'J', Key::Esc});
        TTfe(app());
    }
    // Builds the exact text of a run line, so a shifted column fails as well as a wrong number.
    // The count ends in column 64 (2 + 39 + 1 + 6 + 4 + 6 + 6), while the counts of both total
    // lines end in column 70.
    static std::string run(const std::string& breed, const std::string& first, const std::string& last, int count) {
        return "  " + PADRIGHT(breed, 39) + " " + PADRIGHT(first, 6) + " -  " + PADRIGHT(last, 6) +
               PADLEFT(std::to_string(count), 6);
    }
    static std::string judgeTotal(int count) { return Space(60) + "----" + PADLEFT(std::to_string(count), 6); }
    static std::string grandTotal(int count) { return "Totaal:" + Space(57) + PADLEFT(std::to_string(count), 6); }
    // The lines of a run of the walk, as "first-last:count".
    std::vector<std::string> walkedRuns() {
        // The walk is given no order of its own, so the judge order and the first entry are set
        // here beforehand.
        EXPECT_TRUE(cat().setOrder(kCatByJudge).ok());
        EXPECT_TRUE(cat().goTop().ok());
        std::vector<std::string> runs;
        const std::optional<int> total = walkMissingScores(app(), [&runs](const MissingScoreLine& l) {
            // Judge, group and total lines also pass through here; just the runs are kept, trimmed
            // of their padding, as in "40-41:2".
            if (l.kind == MissingScoreLine::Kind::run)
                runs.push_back(AllTrim(l.first) + "-" + AllTrim(l.last) + ":" + std::to_string(l.count));
            return true;
        });
        EXPECT_TRUE(total.has_value());
        return runs;
    }
};

// Cage 42 is scored and so breaks the row: 40 and 41 make one run of 2, 43 a run of 1, together 3.
// With 41A added the first run becomes 40 to 41A with 3 cages, and the total 4.
TEST_F(CheckList, UnscoredCagesFoldIntoRunsAndTheTotalsAgreeOnScreenAndInTheDocument) {
    judged("1", reportCage(40));
    judged("1", reportCage(41));
    judged("1", reportCage(42), "93", "ZG");
    judged("1", reportCage(43));
    onScreen();
    // The judge is stored surname first, "Vries, J. de", and the list turns the name round.
    EXPECT_TRUE(con().showed("Keurmeester: J. de Vries"));
    EXPECT_TRUE(con().showed("Diergroep  : Grote hoenders"));
    EXPECT_TRUE(con().showed(run("Ancona", "40", "41", 2)));
    EXPECT_TRUE(con().showed(run("Ancona", "43", "43", 1)));
    EXPECT_TRUE(con().showed(judgeTotal(3)));
    EXPECT_TRUE(con().showed(grandTotal(3)));
    // Drops the screens of the first list. Without this the search for the first screen with
    // "Totaal:" would find the old one with total 3 and compare that with the picture.
    con().forget();

    // A late entry 41A continues the first run; the document tells the same.
    judged("1", reportCage(41, 'A'));
    onScreen();
    EXPECT_TRUE(con().showed(run("Ancona", "40", "41A", 3)));
    EXPECT_TRUE(con().showed(grandTotal(4)));
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(con().shown(), "Totaal:"),
                                            "show/scores/pictures/missing_scores"));
    one().type("01");
    // W replaces the default destination, the screen, by the document; the rest of the form is
    // answered as before.
    con().keys({Key::Enter, 'W', Key::Enter, 'J', Key::Enter, Key::Enter});
    TTfe(app());
    const std::string document = tekst() + "T_Keuring Lijst nummers zonder predikaat.rtf";
    const auto docs = testsupport::readDocuments({document});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(text, HasSubstr("Controlelijst lege predikaten/punten"));
    EXPECT_THAT(text, HasSubstr("Keurmeester: J. de Vries"));
    EXPECT_THAT(text, HasSubstr("Diergroep: Grote hoenders"));
    EXPECT_THAT(text, HasSubstr("41A"));
    EXPECT_THAT(text, HasSubstr("Totaal"));
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    // The runs' counts, the judge's total and the grand total: 3, 1, 4 and 4; then the page
    // number in the foot.
    std::vector<std::string> numbers;
    for (const auto& line : docs[0].lines[0]) {
        // Only pieces that are exactly one of these digits are kept, so cage numbers such as 40
        // and 43 pass by. A wrong count, say 2, would be left out and make the list too short,
        // which the comparison below also notices.
        if (line.text == "3" || line.text == "1" || line.text == "4") numbers.push_back(line.text);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "1", "4", "4", "1"}));
    // The report filters the entries and changes their order for its own walk. Both must be undone
    // afterwards, or the next screen would start on a selection of group 01.
    EXPECT_TRUE(cat().filterText().empty());
    EXPECT_TRUE(cat().inOrder(kCatByJudge));
}

TEST_F(CheckList, EscDuringTheDocumentClosesItUnfinished) {
    judged("1", reportCage(1));
    judged("2", reportCage(2));
    con().keysOnlyForWaits(false);  // the walk looks for Esc and finds it
    one().type("01");
    // After the Enter that starts the document, Esc is found by the walk, J answers the question
    // whether to stop, and the last Enter closes what follows.
    con().keys({Key::Enter, 'W', Key::Enter, 'J', Key::Enter, Key::Esc, 'J', Key::Enter});
    TTfe(app());
    EXPECT_TRUE(con().showed("Wilt u stoppen met afdrukken aantallen"));
    const std::string rtf = testsupport::fileText(tekst() + "T_Keuring Lijst nummers zonder predikaat.rtf");
    EXPECT_THAT(rtf, HasSubstr("Controlelijst lege predikaten/punten"));
    // The title is there but no judge, so the break came before the first judge was written. The
    // closing brace checked next ends the outermost RTF group: even a broken-off document must be
    // closed, or a word processor may refuse it.
    EXPECT_THAT(rtf, Not(HasSubstr("Keurmeester: ")));
    EXPECT_EQ(rtf.back(), '}');
    EXPECT_TRUE(cat().filterText().empty());
}

// With Bestanden blokkeren on the walk over the held entries before the first page says so at
// once and stops at Esc: nothing of the list shown, the entries let go of before the box.
TEST_F(CheckList, AHeldWalkSaysSoAtOnceAndStopsAtEscWithTheEntriesLetGoOf) {
    judged("1", reportCage(40));
    judged("1", reportCage(42));
    app().user.m_LockBestand = Session::ja;
    one().type("01");
    con().keys({Key::Enter, Key::Enter, 'J'});
    // Queued behind the keys, so that the looks are counted from the start of the walk and not
    // from the form.
    con().then([this] { con().escAtLook(2); });  // the walk's second look
    std::string atTheBox;
    // Starts as true so that a box that never appears fails the check below instead of passing
    // unnoticed.
    bool heldAtTheBox = true;
    // Called when the program waits and the script is empty, which here means the box is on
    // screen. The first call records the screen and the lock and then supplies the Enter that
    // closes the box; a second call returns false, so the script cannot go on for ever.
    con().whenOutOfKeys([&] {
        if (!atTheBox.empty()) return false;
        atTheBox = con().snapshot();
        heldAtTheBox = cat().fileLocked();
        con().keys({Key::Enter});
        return true;
    });
    TTfe(app());
    // The name as stored, surname first, belongs to the working message; a list page would show it
    // turned round. That first screen must already tell how to break off.
    const std::optional<std::size_t> working = con().firstShownAt("Vries, J. de");
    ASSERT_TRUE(working);
    EXPECT_THAT(con().shown()[*working], HasSubstr(Session::cTekstAfbreken));
    EXPECT_FALSE(con().showed("Groep/ras")) << "a page was shown";
    EXPECT_FALSE(heldAtTheBox);
    // The reading has its blanks removed, so the place where the box wraps its lines does not
    // matter.
    EXPECT_THAT(testsupport::RecordingConsole::reading(atTheBox),
                HasSubstr("Erisgeenlijstgetoond:hetzoekennaardekooienzonderpuntenisafgebroken."));
    EXPECT_THAT(atTheBox, HasSubstr("Afgebroken"));
}

// A change of colour leaves a run whole, but a change of breed ends it, as does a change of judge
// or a missing cage number.
TEST_F(CheckList, RunsFollowTheCagesOfOneJudgeWhateverTheColourOrBreed) {
    struct Case {
        const char* what;
        std::vector<std::tuple<std::string, std::string, std::string, std::string>> entries;  // judge, cage, breed, colour
        // Expected runs in the order of the walk. In "gap" cage 11 belongs to judge 2, so 10 and
        // 12 stay apart and 11 comes last. A number may be followed by the next plain number, so
        // 12A and 13 join, but 12 and 13A do not.
        std::vector<std::string> runs;
    } cases[] = {
        // The judge order of the entries puts colour 01 before colour 02; the list goes by cage.
        {"colours", {{"1", reportCage(40), "01   1", "01   2"}, {"1", reportCage(41), "01   1", "01   1"}}, {"40-41:2"}},
        {"breeds", {{"1", reportCage(40), "01   1", ""}, {"1", reportCage(41), "01   2", ""}}, {"40-40:1", "41-41:1"}},
        {"gap", {{"1", reportCage(10), "01   1", ""}, {"2", reportCage(11), "01   1", ""}, {"1", reportCage(12), "01   1", ""}},
         {"10-10:1", "12-12:1", "11-11:1"}},
        {"12 then 13A", {{"1", reportCage(12), "01   1", ""}, {"1", reportCage(13, 'A'), "01   1", ""}}, {"12-12:1", "13A-13A:1"}},
        {"12A then 13", {{"1", reportCage(12, 'A'), "01   1", ""}, {"1", reportCage(13), "01   1", ""}}, {"12A-13:2"}},
        {"no judge", {{"", reportCage(5), "01   1", ""}, {"1", reportCage(6), "01   1", ""}}, {"5-5:1", "6-6:1"}},
    };
    for (const Case& c : cases) {
        // Record numbers of this case's entries, kept to delete them afterwards. Left in place,
        // cages 40 and 41 of "colours" would turn up again in the runs of "breeds".
        std::vector<std::uint32_t> added;
        for (const auto& [judge, kooi, rascd, colour] : c.entries)
            added.push_back(judged(judge, kooi, "", "", rascd, {{"KLEURCD", colour}}));
        std::string file;
        // The standing judge order sorts by colour before cage and would offer 41 before 40, which
        // makes two runs. This temporary order puts the cages of a judge in sequence, so the case
        // gives "40-41:2".
        const Result<OrderName> order = INDEXTIJDELIJK(app(), cat(), 62, file);
        ASSERT_TRUE(order.ok());
        ASSERT_TRUE(cat().setOrder(order.value()).ok());
        ASSERT_TRUE(cat().goTop().ok());
        std::vector<std::string> runs;
        ASSERT_TRUE(walkMissingScores(app(), [&runs](const MissingScoreLine& l) {
            if (l.kind == MissingScoreLine::Kind::run)
                runs.push_back(AllTrim(l.first) + "-" + AllTrim(l.last) + ":" + std::to_string(l.count));
            return true;
        }));
        EXPECT_EQ(runs, c.runs) << c.what;
        // The standing orders come back before the entries are deleted, so the next case builds
        // its temporary order from a fresh start.
        resetCatOrders(app());
        for (std::uint32_t r : added) {
            ASSERT_TRUE(cat().goTo(r).ok());
            // Each delete is done under a record lock that is released at once; a lock left behind
            // could hinder the next case.
            ASSERT_TRUE(cat().lockRecord(r).ok());
            ASSERT_TRUE(cat().deleteRecord().ok());
            ASSERT_TRUE(cat().unlock().ok());
        }
    }
}

// One filled field is enough to keep a cage off the list, and ABS counts as a predicate. Fields
// with nothing but blanks count as empty, so cage 4 alone remains.
TEST_F(CheckList, OnlyEntriesWithNeitherPointsNorPredicateAreListed) {
    judged("1", reportCage(1), "93", "");
    judged("1", reportCage(2), "", "ZG");
    judged("1", reportCage(3), "", "ABS");
    judged("1", reportCage(4), "  ", "   ");
    EXPECT_EQ(walkedRuns(), (std::vector<std::string>{"4-4:1"}));
}

// A judge whose cages are all scored gets no heading, yet the grand total is still printed, as 0.
TEST_F(CheckList, EverythingScoredShowsOnlyTheTotals) {
    judged("1", reportCage(1), "93", "ZG");
    onScreen();
    EXPECT_FALSE(con().showed("Keurmeester:"));
    EXPECT_TRUE(con().showed(grandTotal(0)));
}

TEST_F(CheckList, AnEmptySelectionSaysSoAndGroupsAreWholeCodes) {
    // The entry is in group 10. The text "0103" contains "10" across its two codes, so a plain
    // text search would wrongly select this entry; groups must be compared as whole codes.
    judged("1", reportCage(1), "", "", "10   1");
    // "0103" is no list of groups: refused with what is accepted, then 01 typed.
    one().type("0103");
    // Enter offers "0103" and has it refused; Ctrl+Y then empties the field, so that 01 is not
    // typed behind the old text.
    con().keys({Key::Enter, Key::CtrlY});
    one().type("01");
    con().keys({Key::Enter, Key::Enter, 'J', Key::Enter});
    TTfe(app());
    EXPECT_TRUE(con().showed("diergroepen 01 t/m 18, gescheiden door komma's"));
    EXPECT_TRUE(con().showed("Er zijn geen inschrijvingen in de diergroepen 01."));
    EXPECT_FALSE(con().showed("Totaal:"));
    EXPECT_TRUE(cat().filterText().empty());
}

TEST_F(CheckList, AFullPageLeavesTheTotalsToTheNextAndRepeatsNoJudge) {
    // Seventeen runs of one entry: the judge, the group and 17 runs fill rows 4 to 22 less one.
    for (int n = 0; n < 17; ++n) judged("1", reportCage(100 + 2 * n));
    onScreen();
    con().forget();
    one().type("01");
    // PgDn turns to the second page, where the totals have gone, and Esc leaves from there.
    con().keys({Key::Enter, Key::Enter, 'J', Key::PgDn, Key::Esc});
    TTfe(app());
    EXPECT_TRUE(con().showed(judgeTotal(17)));
    EXPECT_TRUE(con().showed(grandTotal(17)));
    // Every screen shows the judge at most once.
    for (const std::string& s : con().shown()) {
        const std::size_t first = s.find("Keurmeester:");
        if (first != std::string::npos) {
            EXPECT_EQ(s.find("Keurmeester:", first + 1), std::string::npos);
        }
    }
}

// ---- the statistics ------------------------------------------------------------------------

class Statistics : public ScoreReports {
protected:
    // Makes the statistic with sale choice `sale`; a copy of its workbook under `copy`.
    std::string made(ScoreStatistic kind, char sale, const std::string& copy) {
        // The sale choice is A, V or G. After J one Enter accepts the workbook's name and the last
        // closes the message at the end.
        con().keys({sale, Key::Enter, 'J', Key::Enter, Key::Enter});
        if (kind == ScoreStatistic::points)
            TTff(app());
        else
            TTfg(app());
        const std::string name =
            tekst() + (kind == ScoreStatistic::points ? "T_Keuring Statistiek punten.xlsx" : "T_Keuring Statistiek predikaten.xlsx");
        // The report writes to the same name on each run of a kind. The copy keeps a result from
        // being overwritten by the next, so several can be read side by side.
        std::filesystem::copy_file(name, tekst() + copy, std::filesystem::copy_options::overwrite_existing);
        return tekst() + copy;
    }
    // The cells of row `title` in the columns of animal group g: count and percentage.
    static std::pair<std::string, std::string> cellsOf(const testsupport::ReadWorkbook& book, const std::string& title,
                                                       int g) {
        for (const auto& row : book.cells) {
            // Column 0 holds the row title, followed by two columns per group, with g counted from
            // 1: group 1 has its count in 1 and percentage in 2, group 3 in 5 and 6.
            if (!row.empty() && row[0] == title) return {row[static_cast<std::size_t>(2 * g - 1)], row[static_cast<std::size_t>(2 * g)]};
        }
        // A missing row gives question marks, which match no expected pair and show up plainly in
        // the failure.
        return {"?", "?"};
    }
};

// Percentages are taken within one animal group. Group 1 has four entries: two of 88 make 50.0,
// one of 88.5 makes 25.0. A pair such as 91/92 counts once, under its first number. Group 2 has no
// entries and must give 0.0 rather than divide by zero.
TEST_F(Statistics, PointsCountPerHalfPointWithPercentages) {
    judged("1", reportCage(1), "88", "G");
    judged("1", reportCage(2), "88.5", "G");
    judged("1", reportCage(3), "88", "G");
    judged("1", reportCage(4), "91/92", "G/G");
    entry("1", "03   1", reportCage(5), {{"PUNTEN", "91/92"}});
    const auto book = testsupport::readWorkbooks({made(ScoreStatistic::points, 'A', "punten.xlsx")})[0];
    ASSERT_TRUE(book.opened) << book.problem;
    ASSERT_EQ(book.cells.size(), 37u);  // the titles and 36 rows
    EXPECT_EQ(book.cells[0][0], "Punten");
    EXPECT_EQ(book.cells[0][1], "Grote hoenders");
    EXPECT_EQ(book.cells[0][2], "Procenten");
    EXPECT_EQ(book.cells[1][0], "86.0");
    // From 86.0 to 100.0 in halves is 29 rows, so 100.0 stands at index 29 below the titles. The
    // other 7 of the 36 rows are for words, the rest and the total.
    EXPECT_EQ(book.cells[29][0], "100.0");
    EXPECT_EQ(cellsOf(book, "88.0", 1), std::make_pair(std::string("2"), std::string("50.0")));
    EXPECT_EQ(cellsOf(book, "88.5", 1), std::make_pair(std::string("1"), std::string("25.0")));
    EXPECT_EQ(cellsOf(book, "91.0", 1), std::make_pair(std::string("1"), std::string("25.0")));
    EXPECT_EQ(cellsOf(book, "Totaal", 1), std::make_pair(std::string("4"), std::string("100.0")));
    EXPECT_EQ(cellsOf(book, "91.0", 3), std::make_pair(std::string("1"), std::string("100.0")));
    EXPECT_EQ(cellsOf(book, "Totaal", 2), std::make_pair(std::string("0"), std::string("0.0")));
}

TEST_F(Statistics, ABreakOffWhileCountingMakesNoExportAndLeavesNoLock) {
    judged("1", reportCage(1), "93", "ZG");
    app().user.m_LockBestand = Session::ja;
    con().keysOnlyForWaits(false);  // the count looks for Esc and finds it
    con().keys({'A', Key::Enter, 'J', Key::Enter, Key::Esc, Key::Enter});  // the workbook's name, Esc, the word
    TTff(app());
    EXPECT_FALSE(con().showed("Wilt u stoppen met aanmaken statistiek"));  // held: it stops at once
    EXPECT_TRUE(con().showedReading("Er is geen exportbestand gemaakt. Kies het opnieuw om het te maken."));
    // Neither the table nor the workbook may remain, or a half count could be taken for a finished
    // statistic.
    EXPECT_FALSE(std::filesystem::exists(tekst() + "T_Keuring Statistiek punten.dbf"));
    EXPECT_FALSE(std::filesystem::exists(tekst() + "T_Keuring Statistiek punten.xlsx"));
    EXPECT_FALSE(cat().fileLocked());
}

// Points that have a row win over the word: 90 with ABS goes to 90.0, but 85.5 with DIS goes to
// DIS. Empty points without a word go to "Overig"; 90.3 and 101 have no row at all. Among
// predicates a rank is dropped, so 1ZG counts as ZG, and group 2 translates its own letters: V
// counts as U there, but as V in group 1.
TEST_F(Statistics, EachEntryFindsItsRow) {
    using K = ScoreStatistic;
    struct Case {
        K kind;
        int group;
        const char* punten;
        const char* pred;
        const char* row;  // "" : in "Totaal" only
    } cases[] = {
        {K::points, 1, "86", "", "86.0"},      {K::points, 1, "100", "", "100.0"},   {K::points, 1, "94.5", "", "94.5"},
        {K::points, 1, "94/95", "", "94.0"},   {K::points, 1, "85.5", "DIS", "DIS"}, {K::points, 1, "90", "ABS", "90.0"},
        {K::points, 1, "", "", "Overig"},      {K::points, 1, "", "dis", "DIS"},     {K::points, 1, "90.3", "", ""},
        {K::points, 1, "0", "NE", "NE"},       {K::points, 1, "101", "", ""},
        {K::predicates, 1, "", "VK", "VK"},    {K::predicates, 1, "", "zg", "ZG"},   {K::predicates, 1, "", "1ZG", "ZG"},
        {K::predicates, 2, "", "V", "U"},      {K::predicates, 2, "", "HV", "F"},    {K::predicates, 2, "", "SG", "ZG"},
        {K::predicates, 2, "", "B", "V"},      {K::predicates, 2, "", "NB", "O"},    {K::predicates, 2, "", "FEHLT", "ABS"},
        {K::predicates, 2, "", "NTB", "NTB"},  {K::predicates, 1, "", "V", "V"},     {K::predicates, 1, "", "NB", "Overig"},
        {K::predicates, 1, "", "", "Overig"},  {K::predicates, 1, "", "DIS", "DIS"}, {K::predicates, 1, "", "NE", "NE"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows = statisticRows(c.kind);
        const std::optional<int> row = statisticRow(c.kind, c.group, c.punten, c.pred);
        // The row number is an index into the titles of the same kind, so both functions must keep
        // the same order. No row becomes an empty string, to compare with the "" in the table.
        EXPECT_EQ(row ? rows[static_cast<std::size_t>(*row)] : std::string(), c.row) << c.punten << " " << c.pred;
    }
}

// Cages 1 to 3 count for group 1: two ZG out of three is 66.7 and one U is 33.3. Sale choice V
// leaves just cage 1, marked J in KOOP, and G leaves cages 2 and 3.
TEST_F(Statistics, PredicatesInLowerCaseCountUnderTheirCodeAndTheSaleChoiceFilters) {
    judged("1", reportCage(1), "", "zg", "01   1", {{"KOOP", "J"}});
    judged("1", reportCage(2), "", "ZG");
    judged("1", reportCage(3), "", "u");
    entry("1", "19   1", reportCage(4), {{"PRED", "ZG"}});  // no animal group of the show
    // A blank group has no columns either; this entry and the one of group 19 must be passed over
    // without disturbing the counts.
    entry("1", "     1", reportCage(5), {{"PRED", "ZG"}});
    // The elements of a braced list are evaluated from left to right, which matters here: each
    // call queues its own keys and writes the same workbook before copying it.
    const std::vector<std::string> made3 = {made(ScoreStatistic::predicates, 'A', "alle.xlsx"),
                                            made(ScoreStatistic::predicates, 'V', "verkoop.xlsx"),
                                            made(ScoreStatistic::predicates, 'G', "geen.xlsx")};
    const auto books = testsupport::readWorkbooks(made3);
    const auto& book = books[0];
    ASSERT_TRUE(book.opened) << book.problem;
    ASSERT_EQ(book.cells.size(), 14u);
    EXPECT_EQ(book.cells[0][0], "Predikaat");
    EXPECT_EQ(cellsOf(book, "ZG", 1), std::make_pair(std::string("2"), std::string("66.7")));
    EXPECT_EQ(cellsOf(book, "U", 1), std::make_pair(std::string("1"), std::string("33.3")));
    EXPECT_EQ(cellsOf(book, "Totaal", 1), std::make_pair(std::string("3"), std::string("100.0")));

    EXPECT_EQ(cellsOf(books[1], "ZG", 1), std::make_pair(std::string("1"), std::string("100.0")));
    EXPECT_EQ(cellsOf(books[1], "U", 1), std::make_pair(std::string("0"), std::string("0.0")));
    EXPECT_EQ(cellsOf(books[2], "Totaal", 1), std::make_pair(std::string("2"), std::string("100.0")));
    EXPECT_FALSE(cat().fileLocked());
}

// ---- the score menu ------------------------------------------------------------------------

TEST_F(ShowTest, TheScoreMenuRunsTheReports) {
    // The check list, the results mail after its notice, and the points statistic, each left
    // at its form.
    con().keys({'3', Key::Esc, '4', Key::Enter, Key::Esc, '5', Key::Esc, Key::Esc});
    // Esc leaves the form of choice 3; for choice 4 Enter first closes the notice; after choice 5
    // one Esc leaves the form and the last one the menu.
    TTf(app());
    EXPECT_TRUE(con().showed("(S)cherm of naar (W)ordbestand"));
    EXPECT_TRUE(con().showed("AUB handleiding hoofdstuk"));
    EXPECT_TRUE(con().showed("Extra mededeling in de mail (500 tekens):"));
    EXPECT_TRUE(con().showed("(A)lles, (V)erkoopdieren of (G)een verkoopdieren"));
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    // This case uses the plain show fixture, which does not call TTfOpen itself, so the menu has
    // to open the entries and close them again on leaving.
    EXPECT_FALSE(cat().used());
}

}  // namespace
}  // namespace zandor::showtest
