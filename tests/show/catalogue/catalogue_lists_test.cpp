// The other documents and screens of the catalogue: the exhibitor overview of the proof
// catalogue, the website version, the catalogue browse, and (where LibreOffice is present)
// every model as a word processor shows it.
#include <gmock/gmock.h>

#include "catalogue_fixture.hpp"
#include "show/entries/entries.hpp"
#include "support/libreoffice.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct CatalogueLists : CatalogueTest {};

TEST_F(CatalogueLists, ProofOverviewHasOneLinePerExhibitorWithItsOwnCount) {
    add("1", {{"PUNTEN", "90"}});
    add("2", {{"PUNTEN", "91"}});
    add("3", {{"INZCD", "12"}});
    con().keys({Key::PgDn, 'J', 'J', Key::Enter, kLater, Key::Enter});
    TTcc(app());
    const std::string doc = readDocument("T_Cat Overzicht inzenders bij de proefcatalogus.rtf");
    const std::string small = p().rtf_begin + RTFOPMAAK(r().r_TekstSmall);
    const std::string& tab = p().rtf_tab;
    EXPECT_THAT(doc, HasSubstr("}\\paperw11907\\paperh16839\\margl849\\margr902\\margt1416\\margb1416\\widowctrl"
                               "\\hyphhotz673\\ftnbj\\ftnrestart \\sectd \\endnhere"));
    EXPECT_THAT(doc, HasSubstr(small + "1" + tab + "3" + tab + "Jansen, P., Dorp 1, 1234 AB Ede, 0318-1" +
                               p().rtf_eind + small + "J12" + tab + "7" + tab +
                               "Vri\\'ebs \\{Jan\\}, A\\\\B, , Gent, 06-2" + p().rtf_eind + p().rtf_enddoc));
    EXPECT_EQ(openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(CatalogueLists, WebsiteVersionHasColumnsAndEveryShowGroupItsAnimalGroup) {
    add("1", {{"PUNTEN", "90"}, {"PRED", "ZG"}});
    add("2", {{"SUBSHOWCD", " 2"}, {"PRED", "DIS"}});
    // The predicate is asked (field 5).
    con().keys({Key::Down, Key::Down, Key::Down, Key::Down, 'J', Key::Enter, 'J', Key::Enter, kLater, Key::Enter});
    TTgbw(app());
    const std::string doc = readDocument("T_CAT Catalogus website.rtf");
    EXPECT_THAT(doc, HasSubstr(p().rtf_voettekst + " \\cols5\\colsx100\\linebetcol\\endnhere" + Session::cLineFeed +
                               "\\pard\\sl0\\tx709\\tx850\\tx1417"));
    const std::string group = p().rtf_begin + RTFOPMAAK(r().r_diergroep) + "Hoenders" + p().rtf_eindkp;
    EXPECT_THAT(doc, HasSubstr("STANDAARD" + p().rtf_eindkp + p().rtf_enddoc + regelkp() + group));
    EXPECT_THAT(doc, HasSubstr("JEUGD" + p().rtf_eindkp + p().rtf_enddoc + regelkp() + group));
    const std::string text = p().rtf_begin + RTFOPMAAK(r().r_TekstCatalogus);
    EXPECT_THAT(doc, HasSubstr(text + "1" + p().rtf_tab + "-" + p().rtf_tab + "90" + p().rtf_tab + "ZG"));
    EXPECT_THAT(doc, HasSubstr(text + "2" + p().rtf_tab + "-" + p().rtf_tab + p().rtf_tab + "DIS"));
    EXPECT_THAT(doc, Not(HasSubstr("Jansen")));
    EXPECT_EQ(openGroups(doc), 0);
}

TEST_F(CatalogueLists, WebsiteColourNeedsBreed) {
    con().keys({Key::Down, Key::Down, Key::Down, 'J', Key::PgDn, Key::Enter, Key::Esc});
    TTgbw(app());
    EXPECT_TRUE(con().showed("Kleur kan alleen Ja zijn als Ras ook Ja is."));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(CatalogueLists, BrowseShowsTheColumnSetsAndTheDetailPane) {
    add("12", {{"PUNTEN", "95"}, {"PRED", "U"}, {"KOOP", "J"}, {"PRYS", "12.5"}, {"MERK", "NL24-1"}});
    app().user.m_BladerschermType = 1;
    // Browse by cage; accept the search; F10 to the detail pane, then back out.
    con().keys({'3', Key::PgDn, Key::F10, Key::Esc, Key::Esc, Key::Esc});
    TTga(app());
    // Order 3 starts on column set F: show group, cage, predicate, breed, colour, class.
    EXPECT_TRUE(con().showed("Showgr Kooi   Pred     Ras/variëteit"));
    EXPECT_TRUE(con().showed("STD    12     U        Wyandotte" + std::string(21, ' ') + "Wit" + std::string(22, ' ') +
                             "OH"));
    EXPECT_TRUE(con().showed("   12      95  U"));
    EXPECT_TRUE(con().showed("Vries, J. de (A)"));
    EXPECT_TRUE(con().showed("Geen catalogusbo"));
    EXPECT_TRUE(con().showed("€ 12.50"));
}

TEST_F(CatalogueLists, SearchWindowSeeksTheKeyOfTheOrder) {
    add("7", {{"SUBSHOWCD", " 1"}});
    add("7", {{"SUBSHOWCD", " 2"}, {"RASCD", "06   2"}});
    add("9", {{"SUBSHOWCD", " 2"}});
    std::string file;
    ASSERT_TRUE(INDEXTIJDELIJK(app(), 2, file).ok());
    struct Case {
        int order;
        const char* typed;  // the fields, each ended with Enter
        const char* cage;
        const char* rascd;
    };
    const Case cases[] = {
        {5, "2\r7\r", "    7 ", "06   2"},  // show group 2, cage 7: not the cage 7 of show group 1
        {5, "02\r9\r", "    9 ", "06   1"},
        {2, "6\r2\r", "    7 ", "06   2"},   // group 6 becomes 06
        {3, "9\r", "    9 ", "06   1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(cat().setOrder(c.order).ok());
        ASSERT_TRUE(cat().goTop().ok());
        one().type(c.typed);
        EXPECT_TRUE(TTgaZoekGet(app()));
        EXPECT_EQ(cat().text("KOOI"), c.cage);
        EXPECT_EQ(cat().text("RASCD"), c.rascd);
    }
    con().keys({Key::Esc});
    EXPECT_FALSE(TTgaZoekGet(app()));
}

// Every model and the website version as LibreOffice shows them: they open, and the names
// and headings stand in them as typed.
TEST_F(CatalogueLists, LibreOfficeShowsEveryModel) {
    add("1", {{"PUNTEN", "97"}, {"PRED", "U"}, {"VIERTAL", "A"}});
    add("2", {{"INZCD", "12"}, {"PUNTEN", "95/96"}, {"PRED", "ZG"}, {"MARKCOLL", "B"}, {"KOOP", "J"},
              {"PRYS", "12.5"}, {"SAMEN", "  1"}});
    add("3", {{"RASCD", "05   1"}, {"KLEURCD", "05   1"}, {"MERK", "NL 24-9"}, {"MARKCOLL", "B"}});
    std::vector<std::string> paths;
    for (int model = 1; model <= 9; ++model) {
        if (model == 7) {
            con().keys({'7', Key::PgDn, 'J', 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
            TTgb(app());
        } else {
            (void)runModel(model);
        }
        paths.push_back(tekst + "T_" + catalogueTitle(model) + ".rtf");
    }
    con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});
    TTgbw(app());
    paths.push_back(tekst + "T_CAT Catalogus website.rtf");
    const auto docs = testsupport::readDocuments(paths);
    for (std::size_t i = 0; i < docs.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        ASSERT_TRUE(docs[i].opened) << docs[i].problem;
        std::string joined;  // the website's narrow columns break words over lines
        for (char c : docs[i].text) {
            if (c != '\n') joined += c;
        }
        EXPECT_THAT(joined, HasSubstr("STANDAARD"));
        if (i < 9) {
            EXPECT_THAT(docs[i].text, HasSubstr("Wyandotte"));
            EXPECT_THAT(docs[i].text, HasSubstr(i == 7 ? "A\\B Vri\u00ebs {Jan}" : "Vri\u00ebs {Jan}"));
        }
        if (i == 0) {
            EXPECT_THAT(docs[i].text, HasSubstr("\u20ac"));
        }
    }
}

}  // namespace
}  // namespace zandor::showtest
