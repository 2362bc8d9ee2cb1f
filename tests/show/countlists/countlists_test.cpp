// The printed count lists on a show of two show groups: exact counts, cage ranges, animal
// group, show group and grand totals, with and without varieties, before and after the cage
// numbering; the menu's orders of CAT before, between and after the lists.
#include <gmock/gmock.h>

#include <filesystem>

#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_fixture.hpp"
#include "show/countlists/countlists_run.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"
#include "support/scratch.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The whole path is run: twoShowGroups() enters the entries, breedList() queues the keys of menu
// item 1, lets TTbe() work through them and returns the text of the file written. The expected
// lines are built with the same RTF pieces the program holds, so a line only matches with its tabs
// and its end in place.
TEST_F(CountLists, BreedCountsWithoutVarietiesPerShowGroupWithTotals) {
    twoShowGroups(true);
    const std::string doc = breedList('Z', true);
    const std::string& end = p().rtf_eind;
    EXPECT_THAT(doc, HasSubstr("Showgroep: 1 Standaard"));
    EXPECT_THAT(doc, HasSubstr("Showgroep: 2 Jeugd"));
    EXPECT_THAT(doc, HasSubstr("(Zonder vermelding van de vari\\'ebteiten)"));
    // Columns: first cage, dash, last cage, count, cage size and the group columns. The Ancona in
    // cage 2 has a variety, but 'Z' leaves varieties out, so cages 1 and 2 make one line with
    // count 2.
    EXPECT_THAT(doc, HasSubstr(line({"Ancona", "1", "-", "2", "2", "60x60", "3", "Groep 3"}) + end));
    // With the end of the line directly after the cage size, this also proves that a breed without
    // GROEPCD gets no group columns.
    EXPECT_THAT(doc, HasSubstr(line({"Barnevelder", "3", "-", "3", "1", "60x60"}) + end));
    EXPECT_THAT(doc, HasSubstr(line({"Sebright \\'fc", "7", "-", "7", "1", "40x40"}) + end));
    EXPECT_THAT(doc, HasSubstr(line({"Ancona", "10", "-", "10", "1", "60x60", "3", "Groep 3"}) + end));
    EXPECT_THAT(doc, HasSubstr(total("Totaal Grote hoenders", "JJNN", 3)));
    EXPECT_THAT(doc, HasSubstr(total("Totaal Dwerghoenders", "JJNN", 1)));
    EXPECT_THAT(doc, HasSubstr(total("Totaal 1 Standaard", "JJNN", 4)));
    // The animal group total starts again in each show group: 2 Ancona and 1 Barnevelder give 3 in
    // the first, the single Ancona in cage 10 gives 1 here. Both lines must be in the document.
    EXPECT_THAT(doc, HasSubstr(total("Totaal Grote hoenders", "JJNN", 1)));
    EXPECT_THAT(doc, HasSubstr(total("Totaal 2 Jeugd", "JJNN", 1)));
    // The grand total is 4 + 1 = 5. Matching it together with the end of the document proves that
    // nothing is printed after it.
    EXPECT_THAT(doc, HasSubstr(total("Totaal", "JJNJ", 5) + p().rtf_regel + p().rtf_enddoc));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    // The menu leaves CAT as the entries menu gave it, and no temporary file behind.
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(CountLists, BreedCountsWithVarietiesGiveTheVarietyItsOwnLine) {
    twoShowGroups(true);
    const std::string doc = breedList('M', true);
    // The count of 2 from the list without varieties is split: cage 1 stays on the breed's line,
    // cage 2 goes to the line of Kuif, each with count 1. The variety line closes with rtf_eindkp
    // instead of rtf_eind, and both lines are matched as one block inside keepWithNextAtStart().
    EXPECT_THAT(doc, HasSubstr(keepWithNextAtStart(
                         line({"Ancona", "1", "-", "1", "1", "60x60", "3", "Groep 3"}) + p().rtf_eind +
                         p().rtf_begin + RTFOPMAAK(app().user.r.r_tekst) + "- Kuif" + p().rtf_tab + "2" + p().rtf_tab +
                         "-" + p().rtf_tab + "2" + p().rtf_tab + "1" + p().rtf_eindkp)));
    EXPECT_THAT(doc, Not(HasSubstr("Zonder vermelding")));
    EXPECT_THAT(doc, HasSubstr(total("Totaal", "JJNJ", 5)));
}

TEST_F(CountLists, BeforeCageNumberingTheRangesAreTheDashAlone) {
    twoShowGroups(false);
    const std::string doc = breedList('Z', false);
    // add() gives cage 0 an empty cage number, so both ends of the range are empty while the two
    // entries still count. The end of the line is left out of the match because the group columns
    // of Ancona may follow.
    EXPECT_THAT(doc, HasSubstr(line({"Ancona", "", "-", "", "2", "60x60"})));
    EXPECT_THAT(doc, HasSubstr(total("Totaal 1 Standaard", "JJNN", 4)));
    EXPECT_THAT(doc, HasSubstr(total("Totaal", "JJNJ", 5)));
}

TEST_F(CountLists, ABreakOffEndsTheDocumentAfterTheLastPieceWritten) {
    twoShowGroups(true);
    // Esc waits when the run starts: asked after the first animal-group heading, and stopped.
    con().keys({'1', Key::Enter, 'Z', Key::Enter});
    one().type("1,3");
    con().keys({Key::Enter, 'J', 'J', Key::Enter, Key::Esc, 'J', kListWaits, Key::Enter, Key::Esc});
    TTbe(app());
    EXPECT_TRUE(con().showedReading("bevat de aantallen tot het moment van afbreken."));
    const std::string doc =
        testsupport::fileText(tekst + "T_Inschrijving Aantallen per showgroep per ras zonder varieteiten.rtf");
    // The stop comes before the first breed line, so the heading is followed at once by the normal
    // end of the document. A list broken off must still be a complete RTF file, which the check on
    // open groups confirms.
    EXPECT_THAT(doc, HasSubstr("Diergroep: Grote hoenders" + p().rtf_eind + p().rtf_regel + p().rtf_enddoc));
    EXPECT_THAT(doc, Not(HasSubstr("Ancona")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
}

TEST_F(CountLists, GroupsTypedWithoutCommasAreRefused) {
    twoShowGroups(true);
    con().keys({'1', Key::Enter, Key::Enter});
    one().type("0103");
    // The refusal leaves the form open, so after Enter on the message one more Esc is typed than
    // after a finished list.
    con().keys({Key::Enter, kListWaits, Key::Enter, Key::Esc, Key::Esc});
    TTbe(app());
    EXPECT_TRUE(con().showed("Geef een of meer diergroepen (01 t/m 18)"));
    // This holds because the text folder belongs to the test alone: a file found here could only
    // come from this run.
    EXPECT_FALSE(std::filesystem::exists(tekst + "T_Inschrijving Aantallen per showgroep per ras zonder varieteiten.rtf"));
}

TEST_F(CountLists, CageList1JoinsBreedsOfOneCageSizeWithinAnAnimalGroup) {
    twoShowGroups(true);
    const std::string doc = cageList1();
    const std::string& end = p().rtf_eind;
    EXPECT_THAT(doc, HasSubstr("Kooienlijst 1 d.d. 16-12-26"));
    // A run gives its first cage and breed, then its last cage and breed. Ancona in 1 and 2 and
    // Barnevelder in 3 share 60x60 and the animal group, so they become one run of 3 entries.
    // Sebright in 7 differs in both and starts its own, where first and last are the same cage.
    EXPECT_THAT(doc, HasSubstr(line({"1", "Ancona", "3", "Barnevelder", "60x60", "3"}) + end));
    EXPECT_THAT(doc, HasSubstr(line({"7", "Sebright \\'fc", "7", "Sebright \\'fc", "40x40", "1"}) + end));
    EXPECT_THAT(doc, HasSubstr(line({"10", "Ancona", "10", "Ancona", "60x60", "1"}) + end));
    // Each total under the counts, by a tab of its own, however short its label.
    const std::string count = paragraphFormat({.tabs = {rightTab(kCageRunCountTab)}});
    EXPECT_THAT(doc, HasSubstr(count + total("Totaal grote hoenders", "JJNN", 3, 1)));
    EXPECT_THAT(doc, HasSubstr(count + total("Totaal 1 standaard", "JJNN", 4, 1)));
    EXPECT_THAT(doc, HasSubstr(count + total("Totaal 2 jeugd", "JJNN", 1, 1)));
    EXPECT_THAT(doc, HasSubstr(count + total("Totaal", "JJNJ", 5, 1) + cageRunTabs() + p().rtf_regel + p().rtf_enddoc));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

TEST_F(CountLists, ColourCountsGiveABreedOfSeveralColoursItsTotal) {
    colours();
    const std::string doc = colourList(false);
    const std::string& end = p().rtf_eind;
    const std::string& regel = p().rtf_regel;
    // Ancona has two colours, so each colour shows its own count (2 and 1) and the last one adds
    // the breed total, 3, in the next column.
    EXPECT_THAT(doc, HasSubstr(keepWithNextAtStart(line({"Ancona "}) + p().rtf_eindkp) + line({"", "Wit", "2"}) + end +
                               line({"", "Zwart", "1", "3"}) + end + regel));
    // A breed of one colour leaves the colour count empty and gives its number in the total column
    // only.
    EXPECT_THAT(doc, HasSubstr(line({"", "Wit", "", "1"}) + end + regel));
    // Colour code "03   9" has no record in KLEUR. The entry is still counted, under a text that
    // says there is no colour, so the totals stay right.
    EXPECT_THAT(doc, HasSubstr(line({"", "<Geen kleur>", "", "1"}) + end + regel));
    EXPECT_THAT(doc, HasSubstr(regel + total("Totaal Grote hoenders", "JJNJ", 4, 2)));
    EXPECT_THAT(doc, HasSubstr(total("Totaal 1 Standaard", "JJNN", 5, 2)));
    EXPECT_THAT(doc, HasSubstr(total("Totaal" + Space(10), "JJNJ", 5, 2) + regel + p().rtf_enddoc));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
}

TEST_F(CountLists, ClassCountsListTheClassesOfAColourOnOneLine) {
    colours();
    const std::string doc = colourList(true);
    const std::string& t = p().rtf_tab;
    const std::string classes = p().rtf_begin + RTFOPMAAK(app().user.r.r_tekst + "NJNN") + t + t;
    // rtf_enddoc stands in the middle of a line here, between the classes and the counts.
    // line({""}) then starts the normal text style again without adding a tab, so the tabs before
    // the numbers are written out below.
    const std::string counts = p().rtf_enddoc + line({""});
    // The class "O / M" is printed as "om": lower case, without spaces and slash. White is not the
    // last colour of Ancona, so no breed total follows its count of 2.
    EXPECT_THAT(doc, HasSubstr(classes + "om 2" + counts + t + "2" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr(classes + "jong 1" + counts + t + "1" + t + "3" + p().rtf_eind + p().rtf_regel));
    EXPECT_THAT(doc, HasSubstr(classes + "jong 1" + counts + t + t + "1" + p().rtf_eind + p().rtf_regel));
    EXPECT_THAT(doc, HasSubstr(total("Totaal showgroep", "JJNN", 5, 2)));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
}

// Symptom: a total took as many tabs as a long label needs, so the count of a short one ("Totaal
// 3 ko") printed under "Kooimaat" instead of "Aantal". Fix: a total has a tab of its own at the
// column of the counts.
TEST_F(CountLists, CageList1PrintsEveryTotalUnderTheCounts) {
    // The third show group has a name of two letters, which gives the shortest label, "Totaal 3
    // ko", next to longer ones.
    twoShowGroups(true);
    one().append(kSubshowArea, {{"SUBSHOWCD", " 3"}, {"NAAM", "Ko"}});
    add(" 3", "01   1", 12);
    (void)cageList1();
    // The position on the page depends on tabs and label width together, so it is measured in the
    // opened document and not read from the RTF text.
    const auto docs = testsupport::readDocuments({tekst + "T_Kooienlijst - Kooienlijst 1 gecomprimeerd.rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& page = docs[0].lines[0];
    // Finds the first line on the page that is exactly this text, trailing spaces aside, so a
    // label does not match a longer line that begins with it. The pointer returned points into
    // docs, which must outlive it.
    const auto find = [&page](const std::string& text) -> const testsupport::TextLine* {
        for (const auto& line : page)
            if (line.text.find(text) == 0 && line.text.find_last_not_of(' ') + 1 == text.size()) return &line;
        return nullptr;
    };
    const auto* counts = find("Aantal");
    ASSERT_NE(counts, nullptr);
    for (const char* label : {"Totaal 3 ko", "Totaal grote hoenders", "Totaal 1 standaard"}) {
        // This local hides the fixture's total(), as line in the loop below hides line().
        const auto* total = find(label);
        ASSERT_NE(total, nullptr) << label;
        bool under = false;  // the count on the total's line, right-aligned with "Aantal"
        // The count is a text line of its own at the same height as the label. Both the tops and
        // the right edges may differ by less than 1, and the label itself is skipped.
        for (const auto& line : page)
            under = under || (std::abs(line.area.top - total->area.top) < 1 && &line != total &&
                              std::abs(line.area.right() - counts->area.right()) < 1);
        EXPECT_TRUE(under) << label;
    }
}

TEST_F(CountLists, LibreOfficeOpensTheLists) {
    twoShowGroups(true);
    (void)breedList('Z', true);
    (void)cageList1();
    (void)colourList(false);
    (void)colourList(true);
    const auto docs = testsupport::readDocuments(
        {tekst + "T_Inschrijving Aantallen per showgroep per ras zonder varieteiten.rtf",
         tekst + "T_Kooienlijst - Kooienlijst 1 gecomprimeerd.rtf",
         tekst + "T_Inschrijving Aantallen per showgroep per ras en kleur.rtf",
         tekst + "T_Inschrijving Aantallen per showgroep per ras per kleur en klasse.rtf"});
    for (const auto& doc : docs) {
        ASSERT_TRUE(doc.opened) << doc.problem;
        // One letter in three forms: byte 81 hex in the breed record, \'fc in the RTF and U+00FC
        // in the text read back.
        EXPECT_THAT(doc.text, HasSubstr("Sebright \u00fc"));
        // The date whole, also after a title wider than the page (the colour lists').
        EXPECT_THAT(doc.text, ::testing::ContainsRegex("d\\.d\\.[ \n]16-12-26"));
    }
    EXPECT_THAT(docs[0].text, HasSubstr("Totaal 1 Standaard"));
    EXPECT_THAT(docs[1].text, HasSubstr("Totaal 1 standaard"));
    EXPECT_THAT(docs[2].text, HasSubstr("<Geen kleur>"));
    EXPECT_THAT(docs[3].text, HasSubstr("Totaal showgroep"));
}

TEST_F(CountLists, LibreOfficeOpensTheCageListsCountsAndStatistics) {
    twoShowGroups(true);
    one().append(kKlasArea, {{"KLASCD", "   1"}, {"KLASKORT", "K"}, {"EXTRA", "K"}});
    entry("1", "01   2", "   11 ", {{"SUBSHOWCD", " 2"}, {"KLASCD", "   1"}});
    // Types the keys that open the list, the animal groups if it asks for them, the answers that
    // are left, and then the ending all these lists share.
    const auto run = [&](std::initializer_list<int> keys, const std::string& groups = {},
                         std::initializer_list<int> more = {}) {
        con().keys(keys);
        one().type(groups);
        con().keys(more);
        con().keys({Key::Enter, kListWaits, Key::Enter, Key::Esc});
        TTbe(app());
    };
    run({'5', 'D', Key::PgDn, 'J', 'J'});
    run({'6'}, "1,3", {Key::Enter, 'J', 'J'});
    run({'7', Key::Enter}, "1,3", {Key::Enter, 'J', 'J'});
    run({'8', Key::Enter, Key::Enter});
    run({'9', Key::PgDn, 'J'});
    con().keys({'S', Key::Enter, Key::Enter, kListWaits, Key::Enter, Key::Esc});  // the name, where it went
    TTbe(app());
    const auto docs = testsupport::readDocuments(
        {tekst + "T_Kooienlijst - Kooienlijst 2 per kooimaat en specificatie.rtf",
         tekst + "T_Kooienlijst - attentielijst voor opbouwen.rtf", tekst + "T_Kooienlijst - koppels.rtf",
         tekst + "T_Inschrijving totalen diergroepen per showgroep.rtf",
         tekst + "T_Inschrijving Aantallen per inzender.rtf"});
    // In the order of the files above, one text for each. "Kooi 4 t/m 6" is the gap between
    // Barnevelder in 3 and Sebright in 7, with groups 01 and 03 both selected.
    const char* const shown[] = {"Kooienlijst 2 (specificatie) d.d. 16-12-26", "Kooi 4 t/m 6", "Kaart leggen op kooi",
                                 "Totaal standaard", "Jansen, P."};
    for (std::size_t d = 0; d < docs.size(); ++d) {
        ASSERT_TRUE(docs[d].opened) << docs[d].problem;
        EXPECT_THAT(docs[d].text, HasSubstr(shown[d])) << d;
    }
    EXPECT_THAT(docs[0].text, HasSubstr("Sebright \u00fc"));
    const auto books = testsupport::readWorkbooks({tekst + "T_Keuring Statistiek aantallen per inzender.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    EXPECT_EQ(books[0].cells[0][0], "Statistiek d.d. 16-12-26");
}

}  // namespace
}  // namespace zandor::showtest
