// The catalogue document: a small show written in model 3 byte for byte, the control breaks,
// names with RTF's special characters, the emphasis of high scores, groups of four, a broken-off
// run, the selection screen, and the temporary orders of the menus.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "catalogue_fixture.hpp"
#include "show/show.hpp"
#include "support/libreoffice.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Catalogue : CatalogueTest {
    std::string regel(bool kp = false) {
        return p().rtf_begin + RTFOPMAAK(r().r_TekstCatalogus) + "\\'a0" + p().rtf_normal +
               (kp ? p().rtf_eindkp : p().rtf_eind);
    }
    std::string emphasised(const std::string& text) {
        return p().rtf_normal + RTFOPMAAK("30JJJJ") + text + p().rtf_normal + RTFOPMAAK(r().r_TekstCatalogus);
    }
    std::string framed(const std::string& style, const std::string& text) {
        return p().rtf_omlijningkop + RTFOPMAAK(style) + text + p().rtf_eindkp + p().rtf_enddoc;
    }
};

TEST_F(Catalogue, ModelThreeOnA4IsWrittenByteForByte) {
    add("1", {{"PUNTEN", "97"}, {"PRED", "U"}});
    add("2", {{"KLASCD", "  20"}, {"PUNTEN", "93"}, {"PRED", "ZG"}});
    const std::string doc = runModel(3);

    const std::string& tab = p().rtf_tab;
    const std::string tabs = "\\pard\\fi-1983\\li1983\\sl0\\tx708\\tqr\\tx1842\\tx1983\\tqr\\tx4817";
    const std::string line = p().rtf_begin + RTFOPMAAK(r().r_TekstCatalogus);
    std::string expected =
        p().rtf_header1 + r().fontPiece() + p().rtf_header2 +
        "}\\paperw11907\\paperh16839\\margl1015\\margr1015\\margt1416\\margb1416\\widowctrl\\hyphhotz1"
        "\\ftnbj\\ftnrestart \\sectd \\cols2\\linebetcol\\colsx225\\endnhere";
    expected += framed(r().r_show, "STANDAARD");
    expected += regel(true) + framed(r().r_diergroep, "HOENDERS") + tabs;
    expected += regel(true) + "\\pard\\sl0\\tx0" + p().rtf_begin + RTFOPMAAK(r().r_ras) + "Wyandotte" +
                p().rtf_eindkp + tabs;
    expected += p().rtf_begin + RTFOPMAAK(r().r_keurmeester) + "Keurmeester: J. DE VRIES (A)" + p().rtf_eindkp;
    expected += "\\pard\\sl0\\tqr\\tx4817" + regel(true) + p().rtf_begin + RTFOPMAAK(r().r_Kleur) +
                "Wit " + p().rtf_normal + tab + RTFOPMAAK(r().r_klas) + "oude\\'a0haan" + p().rtf_eindkp + tabs;
    expected += line + "1" + tab + emphasised("97") + tab + emphasised("U") + tab + "P. Jansen" + p().rtf_eind;
    expected += p().rtf_begin + tab + tab + tab + tab + RTFOPMAAK(r().r_klas) + "oude\\'a0hen" + p().rtf_eindkp;
    expected += line + "2" + tab + "93" + tab + "ZG" + tab + "P. Jansen" + p().rtf_eind;
    expected += p().rtf_enddoc;
    EXPECT_EQ(doc, keepWithNextAtStart(expected));  // as the document output writes the headings
    EXPECT_EQ(openGroups(doc), 0);
}

// A heading keeps its own size where its widest word fits the column; otherwise smaller type,
// never below 8 points nor above its own size, and then narrower letters.
TEST(CatalogueHeadings, FitTheirColumnBySizeThenByWidth) {
    const struct {
        const char* style;
        const char* text;
        int width;
        const char* prefix;
    } cases[] = {
        {"28JNNJ", "Hoenders", 4000, "\\plain\\f0\\fs28\\b\\caps "},
        {"28JNNJ", "Hoenders", 1700, "\\plain\\f0\\fs25\\b\\caps "},                      // 8 capitals
        {"28JNNN", "Kip en eenden", 1700, "\\plain\\f0\\fs28\\b "},                          // a line per word
        {"14NNNN", "Tentoonstellingsklasse", 1000, "\\plain\\f0\\fs14 \\charscalex52 "},     // never larger
        {"32JNNJ", "Tentoonstellingsklasse", 1317, "\\plain\\f0\\fs16\\b\\caps \\charscalex44 "},
    };
    for (const auto& c : cases) EXPECT_EQ(fittedStyle(c.style, c.text, c.width), c.prefix) << c.text << " " << c.width;
}

TEST_F(Catalogue, PageSetUpFollowsPaperAndModel) {
    struct Case {
        int model;
        const char* paper;
        const char* setup;
    };
    const Case cases[] = {
        {6, "4", "}\\paperw11907\\paperh16839\\margl1015\\margr1015\\margt1416\\margb1416\\widowctrl\\hyphhotz1"
                 "\\ftnbj\\ftnrestart \\sectd {"},
        {1, "5", "}\\paperw8381\\paperh11907\\margl737\\margr737\\margt737\\margb737\\widowctrl\\hyphhotz1"
                 "\\ftnbj\\ftnrestart \\sectd \\cols2\\linebetcol\\colsx200\\endnhere{"},
        {6, "5", "}\\paperw8381\\paperh11907\\margl850\\margr850\\margt1077\\margb1077\\widowctrl\\hyphhotz77"
                 "\\ftnbj\\ftnrestart \\sectd {"},
    };
    add("1", {{"PUNTEN", "90"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Field 8, the paper, is six Downs from the show group (the breed choice is passed over).
        con().keys({'0' + c.model, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down});
        one().type(c.paper);
        con().keys({Key::PgDn, 'J', 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
        TTgb(app());
        const std::string doc = readDocument("T_" + catalogueTitle(c.model) + ".rtf");
        EXPECT_THAT(doc, HasSubstr(c.setup));
        EXPECT_EQ(openGroups(doc), 0);
    }
    // The proof catalogue has the page footer.
    EXPECT_THAT(runModel(8), HasSubstr("\\endnhere" + p().rtf_voettekst));
}

TEST_F(Catalogue, BreaksBringTheirHeadingsAndJudgeLines) {
    add("1", {{"PUNTEN", "90"}});
    add("2", {{"PUNTEN", "91"}, {"KEURMCD", "  13"}});              // another judge within the class
    add("3", {{"PUNTEN", "92"}, {"KEURMCD", ""}});                  // no judge: no line
    add("4", {{"PUNTEN", "93"}, {"KEURMCD", "  13"}, {"KLEURCD", "06   2"}});
    add("5", {{"RASCD", "06   2"}, {"SUBRASCD", "  1"}, {"KEURMCD", "  13"}});  // breed with variety
    add("6", {{"SUBSHOWCD", " 2"}, {"KEURMCD", "  13"}});
    const std::string doc = runModel(1);
    const std::string judge13 = p().rtf_begin + p().rtf_tab + p().rtf_tab + RTFOPMAAK(r().r_keurmeester) +
                                "Keurmeester: K. BAKKER" + p().rtf_eindkp;
    // Within a class the judge line is followed by a blank line; K. Bakker is written once
    // for cages 2 to 4 (cage 3 has no judge), again after each breed heading.
    EXPECT_THAT(doc, HasSubstr(keepWithNextAtStart(regel() + judge13 + regel(true) + p().rtf_begin)));
    EXPECT_THAT(doc, HasSubstr("Barnevelder/krielvorm"));
    std::size_t lines = 0;
    for (std::size_t at = doc.find("K. BAKKER"); at != std::string::npos; at = doc.find("K. BAKKER", at + 1)) ++lines;
    EXPECT_EQ(lines, 3u);
    // The second show-group title has a blank line before it; the first has none.
    EXPECT_THAT(doc, HasSubstr(keepWithNextAtStart(regel() + framed(r().r_show, "JEUGD"))));
    EXPECT_THAT(doc, Not(HasSubstr(keepWithNextAtStart(regel() + framed(r().r_show, "STANDAARD")))));
    EXPECT_EQ(openGroups(doc), 0);
}

TEST_F(Catalogue, ModelTwoWritesColourAndClassAgainAtEveryClass) {
    add("1", {{"PUNTEN", "90"}});
    add("2", {{"PUNTEN", "91"}, {"KLASCD", "  20"}});
    const std::string doc = runModel(2);
    const auto colourAndClass = [&](const char* klas) {
        return keepWithNextAtStart(p().rtf_begin + p().rtf_tab + p().rtf_tab + RTFOPMAAK(r().r_Kleur) + "Wit" +
                                   RTFPLAIN() + " " + RTFOPMAAK(r().r_klas) + klas + p().rtf_eindkp);
    };
    EXPECT_THAT(doc, HasSubstr(colourAndClass("oude\\'a0haan")));
    EXPECT_THAT(doc, HasSubstr(colourAndClass("oude\\'a0hen")));
}

TEST_F(Catalogue, NamesWithRtfCharactersStayTextAndTheDocumentBalanced) {
    add("1", {{"INZCD", "12"}, {"PUNTEN", "90"}, {"MERK", "NL 24-123"}, {"RASCD", "05   1"},
              {"KLEURCD", "05   1"}, {"KOOP", "J"}, {"PRYS", "12.5"}});
    const std::string doc = runModel(8);
    EXPECT_THAT(doc, HasSubstr("A\\\\B Vri\\'ebs \\{Jan\\}"));
    EXPECT_THAT(doc, HasSubstr("Te\\'a0koop\\'a0\\'80\\'a012.50"));
    EXPECT_EQ(openGroups(doc), 0);
}

TEST_F(Catalogue, HighScoresAreEmphasisedByGroupAndCountry) {
    struct Case {
        const char* rascd;
        const char* punten;
        const char* pred;
        int model;
        const char* country;
        bool points, predicate;
    };
    const Case cases[] = {
        {"06   1", "97", "U", 3, "N", true, true},
        {"06   1", "96.5", "F", 3, "N", false, false},
        {"06   1", "95/96", "ZG", 3, "N", false, false},   // a pair is two scores, not 9596
        {"06   1", "96/97", "U", 3, "N", true, true},
        {"01   1", "97", "U", 3, "N", false, false},
        {"01   1", "98", "U", 3, "N", true, true},
        {"01   1", "97", "U", 9, "N", true, false},
        {"05   1", "97", "U", 1, "N", true, false},
        {"06   1", "97", "U", 1, "B", true, false},
        {"11   1", "96/97", "U/ZG", 3, "N", false, true},
        {"11   1", "96/96", "U/ZG", 3, "B", false, false},  // Belgian: still two scores
        {"06   1", "DIS", "", 3, "N", false, false},
        {"06   1", "97", "U", 8, "N", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rascd) + " " + c.punten + " model " + std::to_string(c.model) + " " + c.country);
        app().show.mm_cShowLand = c.country;
        const std::uint32_t recno = add("1", {{"RASCD", c.rascd}, {"PUNTEN", c.punten}, {"PRED", c.pred}});
        ASSERT_TRUE(cat().goTo(recno).ok());
        CatalogueSelection selection;
        CatalogueRun run(app(), c.model, selection);
        run.nGroep = static_cast<int>(Val(c.rascd));
        const std::string line = entryLine(run);
        const std::string on = RTFOPMAAK("30JJJJ");
        EXPECT_EQ(line.find(on + c.punten) != std::string::npos, c.points) << line;
        EXPECT_EQ(!Empty(c.pred) && line.find(on + RTFCONVERT(c.pred)) != std::string::npos, c.predicate) << line;
    }
}

TEST_F(Catalogue, GroupsOfFourGetTheirTotalAfterTheFourth) {
    for (int cage = 1; cage <= 5; ++cage)
        add(std::to_string(cage), {{"PUNTEN", cage == 2 ? "95/96" : "94.5"}, {"VIERTAL", "A"}});
    const std::string doc = runModel(3);
    const std::string total = p().rtf_begin + RTFOPMAAK(r().r_TekstCatalogus) + "*" + p().rtf_tab + "378.5" +
                              p().rtf_tab + "Tot." + p().rtf_tab + "P. Jansen" + p().rtf_eind;
    EXPECT_THAT(doc, HasSubstr(total));  // 3 x 94.5 and the pair's first score 95
    EXPECT_EQ(doc.find("Tot."), doc.rfind("Tot."));  // the fifth starts a new count
}

TEST_F(Catalogue, AnEntryOutsideAGroupOfFourStartsItsCountAgain) {
    // Two of the group, one entry of none, then four of the group: only the last four count
    // (cages 4 to 7, 94 + 95 + 96 + 97 points), not the first two with the next two.
    const char* const groups[] = {"A", "A", " ", "A", "A", "A", "A"};
    for (int cage = 1; cage <= 7; ++cage)
        add(std::to_string(cage), {{"PUNTEN", std::to_string(90 + cage)}, {"VIERTAL", groups[cage - 1]}});
    const std::string doc = runModel(3);
    const std::string total = p().rtf_begin + RTFOPMAAK(r().r_TekstCatalogus) + "*" + p().rtf_tab + "382.0" +
                              p().rtf_tab + "Tot." + p().rtf_tab + "P. Jansen" + p().rtf_eind;
    EXPECT_THAT(doc, HasSubstr(total));
    EXPECT_EQ(doc.find("Tot."), doc.rfind("Tot."));
}

TEST_F(Catalogue, AnEmptySelectionGivesHeaderAndEndOnly) {
    const std::string doc = runModel(1);
    EXPECT_EQ(doc.substr(doc.find("\\endnhere") + 9), p().rtf_enddoc);
}

TEST_F(Catalogue, BreakingOffEndsTheDocumentProperlyAndSaysSo) {
    add("1", {{"PUNTEN", "90"}});
    add("2", {{"PUNTEN", "91"}});
    con().keys({'1', Key::PgDn, 'J', 'J', Key::Enter, Key::Esc, 'J', Key::Enter, Key::Esc});
    TTgb(app());
    EXPECT_TRUE(con().showed("De catalogus is afgebroken"));
    const std::string doc = readDocument("T_CAT Catalogus model 1.rtf");
    EXPECT_EQ(openGroups(doc), 0);
    EXPECT_THAT(doc, Not(HasSubstr("P. Jansen")));
}

TEST_F(Catalogue, SelectionTakesWholeAnimalGroupsAndOneClub) {
    add("1", {{"PUNTEN", "90"}});
    add("2", {{"INZCD", "12"}, {"PUNTEN", "91"}});
    add("3", {{"RASCD", "05   1"}, {"KLEURCD", "05   1"}});
    // Groups "3,6" (not 05) pass over the breed choice to the clubs: "E", then on to the club code
    // (the breed code is passed over too).
    con().keys({'1', Key::Down});
    one().type("3,6");
    con().keys({Key::Enter});
    one().type("E");
    con().keys({Key::Enter, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down});  // on to the club code
    one().type("77");
    con().keys({Key::Enter, 'J', 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgb(app());
    const std::string doc = readDocument("T_CAT Catalogus model 1.rtf");
    EXPECT_THAT(doc, HasSubstr("1 P. Jansen"));
    EXPECT_THAT(doc, Not(HasSubstr("Vri")));
    EXPECT_THAT(doc, Not(HasSubstr("Kingduif")));
}

TEST_F(Catalogue, BelgianModelRefusesA5AndEscWritesNothing) {
    add("1", {{"PUNTEN", "90"}});
    con().keys({'9', Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down});
    one().type("5");
    con().keys({Key::PgDn, Key::Enter, Key::Esc, Key::Esc});
    TTgb(app());
    EXPECT_TRUE(con().showed("Van deze catalogus is geen A5 versie beschikbaar."));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(Catalogue, MenusLeaveNoTemporaryIndexBehind) {
    add("1", {{"PUNTEN", "90"}});
    con().keys({Key::Esc});
    TTgb(app());
    con().keys({'3', Key::Esc, Key::Esc});  // browse by cage: Esc in the search window
    TTga(app());
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_EQ(cat().relationCount(), 8);
    // The show-group order, built when it is chosen, goes when the browse is left.
    con().keys({'5', Key::Esc, '5', Key::Esc, Key::Esc});
    TTga(app());
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

TEST_F(Catalogue, ProofBrowseBuildsItsShowGroupOrderOnlyWhenItIsChosen) {
    add("1", {{"PUNTEN", "90"}});
    const std::string temp = app().folders.cMapTemp;
    app().folders.cMapTemp = temp + "ontbreekt/";  // where no temporary order can be made
    // The proof browse ('1'): by cage ('3', Esc in the search window), then by show group ('5').
    con().keys({'1', '3', Key::Esc, '5', Key::Enter, Key::Esc, Key::Esc});
    TTc(app());
    app().folders.cMapTemp = temp;
    EXPECT_TRUE(con().showed("Nummer van de kooi"));
    EXPECT_TRUE(con().showed("De volgorde per showgroep kan niet worden gemaakt."));
    EXPECT_TRUE(std::filesystem::is_empty(temp));
    // Built when it is chosen, it goes with its file when the browse is left.
    con().keys({'1', '5', Key::Esc, Key::Esc, Key::Esc});
    TTc(app());
    EXPECT_TRUE(con().showed("Showgroep"));
    EXPECT_TRUE(std::filesystem::is_empty(temp));
}

TEST_F(Catalogue, ShowMenuOpensBothCatalogueMenus) {
    ASSERT_TRUE(app().db.closeAll().ok());
    con().keys({'r', Key::Esc, 'C', Key::Esc, Key::Esc});
    TT(app());
    EXPECT_TRUE(con().showed("Afdrukken speciaal overzicht inzenders"));
    EXPECT_TRUE(con().showed("Instellingen opmaak catalogus"));
    EXPECT_FALSE(app().db.area(kCatArea).used());
}

// Symptoms: in the Belgian model a mark after a long name broke at its hyphens ("NL-" at the
// end of the line, "2026-123456" on the next); in models 1, 2 and 6 a name that passed the tab
// stop ran into the mark ("WijngaardenNL-2026-123456"). Fix: the mark is held together and kept
// apart from the name by a space in every model: whole at the right of its line, or whole on
// the next.
TEST_F(Catalogue, EveryModelKeepsAMarkWholeAndApartAfterALongName) {
    exhibitor("30", "Oosterhuis-van der Wijngaarden", {{"PLAATS", "Ede"}});
    add("7", {{"INZCD", "30"}, {"RASCD", "05   1"}, {"KLEURCD", "05   1"}, {"MERK", "NL-2026-123456"}, {"PUNTEN", "96"}});
    const int models[] = {1, 2, 3, 5, 6, 9};
    std::vector<std::string> documents;
    for (int model : models) {
        (void)runModel(model);
        documents.push_back(tekst + "T_" + catalogueTitle(model) + ".rtf");
    }
    const auto docs = testsupport::readDocuments(documents);
    for (std::size_t m = 0; m < docs.size(); ++m) {
        SCOPED_TRACE("model " + std::to_string(models[m]));
        ASSERT_TRUE(docs[m].opened) << docs[m].problem;
        bool whole = false;
        for (const auto& page : docs[m].lines) {
            for (const auto& line : page) {
                const std::string text = line.text.substr(0, line.text.find_last_not_of(' ') + 1);
                EXPECT_FALSE(text.size() >= 3 && text.compare(text.size() - 3, 3, "NL-") == 0) << text;
                EXPECT_EQ(text.find("WijngaardenNL"), std::string::npos) << text;
                whole = whole || text.find("NL-2026-123456") != std::string::npos ||
                        text.find("NL\u20112026\u2011123456") != std::string::npos;
            }
        }
        EXPECT_TRUE(whole);
    }
}

}  // namespace
}  // namespace zandor::showtest
