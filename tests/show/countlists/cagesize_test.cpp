// Cage list 2: the counts per cage size split into single entries and the count columns of
// classes, for the whole show and per animal group, and the list of cage runs.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_fixture.hpp"
#include "show/countlists/countlists_run.hpp"
#include "support/boxdelays.hpp"
#include "support/scratch.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(CageListColumn, AClassCountsInTheFirstColumnItsShortNameBeginsWith) {
    const CageListColumns defaults = {"TRIO   ", "TOOM   ", "PAAR   ", "K      ", "VOL    ", Space(7)};
    CageListColumns couplesKK = defaults;
    couplesKK[3] = "KK     ";
    CageListColumns overlapping = {"X      ", "TO     ", "PAAR   ", "T      ", Space(7), Space(7)};
    const struct {
        const CageListColumns& columns;
        const char* klaskort;
        int column;
    } cases[] = {
        {defaults, "TRIO", 1},      {defaults, "  TRIO  ", 1}, {defaults, "TRIOS", 1},   {defaults, "TRI", 0},
        {defaults, "K", 4},         {defaults, "KK", 4},       {couplesKK, "K", 0},      {couplesKK, "KK", 4},
        {defaults, "", 0},          {defaults, "O / M", 0},    {defaults, "trio", 0},    {overlapping, "TOOM", 2},
        {overlapping, "TRIO", 4},   {overlapping, "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(cageListColumn(c.klaskort, c.columns), c.column) << '"' << c.klaskort << '"';
}

class CageList2 : public CountLists {
protected:
    // Show group 1: Ancona in 1 (trio), 2 (single) and 3 (class KK: couples), Barnevelder in 4
    // (pair) and 5 (no class); Sebright in 7 (couple). Show group 2: Ancona in 10 (trio).
    void classes() {
        const std::pair<const char*, const char*> klas[] = {
            {"   1", "TRIO"}, {"   2", "PAAR"}, {"   3", "KK"}, {"   4", "O / M"}, {"   5", "K"}};
        for (const auto& [code, kort] : klas) one().append(kKlasArea, {{"KLASCD", code}, {"KLASKORT", kort}});
        const struct { const char* showGroup; const char* rascd; int cage; const char* klascd; } entries[] = {
            {" 1", "01   1", 1, "   1"}, {" 1", "01   1", 2, "   4"}, {" 1", "01   1", 3, "   3"},
            {" 1", "01   2", 4, "   2"}, {" 1", "01   2", 5, "   9"}, {" 1", "03   1", 7, "   5"},
            {" 2", "01   1", 10, "   1"}};
        for (const auto& e : entries)
            entry("1", e.rascd, PADLEFT(std::to_string(e.cage), 5) + " ", {{"SUBSHOWCD", e.showGroup}, {"KLASCD", e.klascd}});
    }
    // Item 5 with `mode`; the list of cage runs with the answer to the cage question, or none.
    std::string cageList2(char mode, char cageRuns, char cagesGiven = 'J') {
        con().keys({'5', mode});
        if (cageRuns == 'J') {
            con().keys({Key::PgDn, 'J', cagesGiven});
        } else {
            con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'N',
                        Key::Enter, 'J'});
        }
        con().keys({Key::Enter, kListWaits, Key::Enter, Key::Esc});
        TTbe(app());
        return testsupport::fileText(tekst + "T_Kooienlijst - Kooienlijst 2 per kooimaat en specificatie.rtf");
    }
    std::string counts(const std::string& label, std::initializer_list<int> numbers, const std::string& flags = "") {
        std::string text = p().rtf_begin + RTFOPMAAK(app().user.r.r_tekst + flags) + label;
        for (const int n : numbers) text += p().rtf_tab + std::to_string(n);
        return text + p().rtf_eind;
    }
};

TEST_F(CageList2, CountsPerCageSizeWithTheirColumnsAndTheTotalOfAll) {
    classes();
    const std::string doc = cageList2('A', 'N');
    EXPECT_THAT(doc, HasSubstr("Kooienlijst 2 d.d. 16-12-26"));
    const std::string& t = p().rtf_tab;
    EXPECT_THAT(doc, HasSubstr("Kooimaat" + t + "ENKEL" + t + "TRIO" + t + "TOOM" + t + "PAAR" + t + "K" + t + "VOL" + t +
                               "NVT" + t + "TOTAAL"));
    // Single, TRIO, TOOM, PAAR, K, VOL, none, total: the row total is the entries of the run.
    EXPECT_THAT(doc, HasSubstr(counts("60x60", {2, 2, 0, 1, 1, 0, 0, 6}) + counts("40x40", {0, 0, 0, 0, 1, 0, 0, 1})));
    // The total row: the sums of the columns, and as its last number every entry counted.
    EXPECT_THAT(doc, HasSubstr(p().rtf_regel + counts("Totaal", {2, 2, 0, 1, 2, 0, 0, 7}, "JJNN")));
    EXPECT_THAT(doc, HasSubstr("TRIO, TOOM etc. hebben een andere kooimaat!"));
    EXPECT_THAT(doc, HasSubstr("kopie\\'ebren en plakken"));
    EXPECT_THAT(doc, Not(HasSubstr("Diergroep:")));
    EXPECT_THAT(doc, Not(HasSubstr("Subtotaal")));
    EXPECT_THAT(doc, Not(HasSubstr("specificatie) d.d.")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(CageList2, PerAnimalGroupEachGroupHasItsHeadingAndSubtotal) {
    classes();
    const std::string doc = cageList2('D', 'N');
    EXPECT_THAT(doc, HasSubstr("Diergroep: Grote hoenders"));
    EXPECT_THAT(doc, HasSubstr(counts("60x60", {2, 2, 0, 1, 1, 0, 0, 6}) + p().rtf_regel +
                               counts("Subtotaal", {2, 2, 0, 1, 1, 0, 0, 6}, "JJNN")));
    EXPECT_THAT(doc, HasSubstr("Diergroep: Dwerghoenders"));
    EXPECT_THAT(doc, HasSubstr(counts("40x40", {0, 0, 0, 0, 1, 0, 0, 1}) + p().rtf_regel +
                               counts("Subtotaal", {0, 0, 0, 0, 1, 0, 0, 1}, "JJNN")));
    EXPECT_THAT(doc, HasSubstr(counts("Totaal", {2, 2, 0, 1, 2, 0, 0, 7}, "JJNN")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
}

TEST_F(CageList2, TheSpecificationListsTheRunsPerShowGroupAndAnimalGroup) {
    classes();
    const std::string doc = cageList2('A', 'J');
    const std::string& t = p().rtf_tab;
    const std::string line = p().rtf_begin + RTFOPMAAK(app().user.r.r_tekst);
    EXPECT_THAT(doc, HasSubstr("\\sect \\sectd\\headery567\\endnhere {\\header "));
    EXPECT_THAT(doc, HasSubstr("Kooienlijst 2 (specificatie) d.d. 16-12-26"));
    EXPECT_THAT(doc, HasSubstr("1 Showgroep: Standaard"));
    EXPECT_THAT(doc, HasSubstr(line + "1" + t + "Ancona" + t + "5" + t + "Barnevelder" + t + "60x60" + t + "5"));
    EXPECT_THAT(doc, HasSubstr(line + "7" + t + "Sebright \\'fc" + t + "7" + t + "Sebright \\'fc" + t + "40x40" + t + "1"));
    // Each total under the counts, by a tab of its own; the runs end the document.
    const std::string count = paragraphFormat({.tabs = {rightTab(kCageRunCountTab)}}) + p().rtf_begin +
                              RTFOPMAAK(app().user.r.r_tekst + "JJNN");
    EXPECT_THAT(doc, HasSubstr(count + "Totaal grote hoenders" + t + "5"));
    EXPECT_THAT(doc, HasSubstr(count + "Totaal showgroep standaard" + t + "6"));
    EXPECT_THAT(doc, HasSubstr("2 Showgroep: Jeugd"));
    EXPECT_THAT(doc, HasSubstr(count + "Totaal showgroep jeugd" + t + "1"));
    EXPECT_THAT(doc, HasSubstr("Totaal" + t + "7" + p().rtf_eind + cageRunTabs() + p().rtf_regel + p().rtf_enddoc));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(CageList2, ABreakOffEndsTheDocumentWithoutTotals) {
    classes();
    // Esc waits when the run starts: asked at the first entry, and stopped.
    con().keys({'5', 'A', Key::PgDn, 'J', 'J', Key::Enter, Key::Esc, 'J', kListWaits, Key::Enter, Key::Esc});
    TTbe(app());
    const std::string doc =
        testsupport::fileText(tekst + "T_Kooienlijst - Kooienlijst 2 per kooimaat en specificatie.rtf");
    EXPECT_THAT(doc, HasSubstr("TOTAAL"));
    EXPECT_THAT(doc, Not(HasSubstr("60x60")));
    EXPECT_THAT(doc, Not(HasSubstr("specificatie) d.d.")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

TEST_F(CageList2, AnEmptyShowGivesTheHeadersAlone) {
    const std::string doc = cageList2('A', 'J', 'N');
    EXPECT_THAT(doc, HasSubstr("Kooienlijst 2 (specificatie) d.d."));
    EXPECT_THAT(doc, Not(HasSubstr("Totaal")));
    EXPECT_THAT(doc, Not(HasSubstr("hebben een andere kooimaat")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
}

// The boxes of the form, answered J as a clerk types from it: the save's question after PgDn
// takes the J typed with that key; the question whether the cage numbers are given comes only
// when the list of cage runs is asked for ("Specificatie afdrukken" J, as proposed), so the J
// typed with the save's J must not answer it (it did, and the runs were listed in an order the
// clerk never chose); a clerk who has read it is heard 1.2 s after it.
struct CageListBox {
    const char* name;  // of the test
    const char* box;
    Comes comes;
    std::vector<std::string> upTo;  // typed blind from the form, briskly, the key that asks last
};

const CageListBox kCageListBoxes[] = {
    {"Save", "Zijn deze gegevens juist", Comes::everyTime, {"A\r\r\r\r", "\x1b[6~"}},
    {"CageNumbersGiven", "Heeft U de kooinummers toegekend", Comes::sometimes, {"A\r\r\r\r", "\x1b[6~", "J"}},
};

class CageList2Boxes : public CageList2, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(CageList2Boxes, TakeTheJTypedWithTheKeyThatAsksOnlyWhenThatKeyBringsThemEveryTime) {
    const auto [which, delay] = GetParam();
    const CageListBox& b = kCageListBoxes[which];
    SCOPED_TRACE(std::string(b.box) + ", J " + std::to_string(delay) + " ms after the key that asks");
    classes();
    con().keys({'5'});
    for (const std::string& keys : b.upTo) con().typeBlind(testsupport::kBriskPaceMs, {keys});
    con().typeBlind(delay, {"J"});
    const bool taken = testsupport::answerCounts(b.comes, delay, testsupport::kBriskPaceMs);
    EXPECT_EQ(testsupport::fateOfBox(con(), b.box, [&] { TTbe(app()); }),
              taken ? testsupport::BoxFate::went : testsupport::BoxFate::stood)
        << con().shown().back();
    if (taken) {
        EXPECT_EQ(con().beeps(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, CageList2Boxes, testsupport::everyRowAtEachDelay(kCageListBoxes),
                         testsupport::namedByRowAndDelay(kCageListBoxes, "J", "msLater"));

}  // namespace
}  // namespace zandor::showtest
