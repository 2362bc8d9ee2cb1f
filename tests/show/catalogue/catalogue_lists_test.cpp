// The other documents and screens of the catalogue: the exhibitor overview of the proof
// catalogue, the website version, the catalogue browse, and (where LibreOffice is present)
// every model as a word processor shows it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cmath>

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
                               "\\hyphhotz673\\ftnbj\\ftnrestart \\sectd "));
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
    app().user.r.r_diergroep = "20JNNN";  // a heading that fits its column at its own size
    // The predicate is asked (field 5).
    con().keys({Key::Down, Key::Down, Key::Down, Key::Down, 'J', Key::Enter, 'J', Key::Enter, kLater, Key::Enter});
    TTgbw(app());
    const std::string doc = readDocument("T_CAT Catalogus website.rtf");
    EXPECT_THAT(doc, HasSubstr("\\sectd \\cols5\\linebetcol\\colsx100\\endnhere" + p().rtf_voettekst +
                               Session::cLineFeed + "\\pard\\sl0\\tx709\\tx850\\tx1417"));
    const std::string group = p().rtf_begin + RTFOPMAAK(r().r_diergroep) + "Hoenders" + p().rtf_eindkp;
    // The keep-with-next of every heading at the start of its paragraph (keepWithNextAtStart).
    EXPECT_THAT(doc, HasSubstr("STANDAARD\\par}" + p().rtf_enddoc + keepWithNextAtStart(regelkp() + group)));
    EXPECT_THAT(doc, HasSubstr("JEUGD\\par}" + p().rtf_enddoc + keepWithNextAtStart(regelkp() + group)));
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
    ASSERT_TRUE(INDEXTIJDELIJK(app(), cat(), 2, file).ok());
    struct Case {
        OrderName order;
        const char* typed;  // the fields, each ended with Enter
        const char* cage;
        const char* rascd;
    };
    const Case cases[] = {
        {tempOrderName(2), "2\r7\r", "    7 ", "06   2"},  // show group 2, cage 7: not the cage 7 of show group 1
        {tempOrderName(2), "02\r9\r", "    9 ", "06   1"},
        {kCatByBreed, "6\r2\r", "    7 ", "06   2"},   // group 6 becomes 06
        {kCatByCage, "9\r", "    9 ", "06   1"},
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

// Every model and the website version as LibreOffice shows them: they open, and the names,
// codes and headings stand in them as typed.
TEST_F(CatalogueLists, LibreOfficeShowsEveryModel) {
    add("1", {{"PUNTEN", "97"}, {"PRED", "U"}, {"VIERTAL", "A"}});
    add("{4}\\", {{"INZCD", "{9}"}, {"MARKCOLL", "}"}});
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
            EXPECT_THAT(docs[i].text, HasSubstr("{4}\\")) << "the cage";
        }
        if (i == 0) {
            EXPECT_THAT(docs[i].text, HasSubstr("\u20ac"));
        }
        if (i == 6) {
            EXPECT_THAT(docs[i].text, HasSubstr("})")) << "the collection";
        }
        if (i == 7) {
            EXPECT_THAT(docs[i].text, HasSubstr("{9}")) << "the exhibitor's code";
        }
    }
}

// A line of text as it stands in its column: the runs of one height joined, left to right.
struct ShownLine {
    std::string text;
    double left = 0;  // mm from the page's left edge
    double top = 0;
};

// The lines of every page, sorted into `columns` columns of equal width between the margins
// (`margin` mm on either side), each column top to bottom; blank lines left out.
std::vector<std::vector<std::vector<ShownLine>>> columnsOf(const testsupport::ReadDocument& doc, int columns,
                                                           double margin) {
    std::vector<std::vector<std::vector<ShownLine>>> pages;
    for (std::size_t page = 0; page < doc.lines.size(); ++page) {
        const double pitch = (doc.pageSizes[page].widthMm - 2 * margin) / columns;
        std::vector<std::vector<testsupport::TextLine>> runs(static_cast<std::size_t>(columns));
        for (const auto& run : doc.lines[page]) {
            const bool pageNumber = run.text == std::to_string(page + 1) &&
                                    run.area.right() > doc.pageSizes[page].widthMm - margin - 2;  // the footer's
            if (pageNumber) continue;
            const int c = std::clamp(static_cast<int>((run.area.left - margin + 1) / pitch), 0, columns - 1);
            runs[static_cast<std::size_t>(c)].push_back(run);
        }
        std::vector<std::vector<ShownLine>> column(runs.size());
        for (std::size_t c = 0; c < runs.size(); ++c) {
            std::sort(runs[c].begin(), runs[c].end(), [](const auto& a, const auto& b) {
                return std::fabs(a.area.top - b.area.top) > 1 ? a.area.top < b.area.top : a.area.left < b.area.left;
            });
            for (const auto& run : runs[c]) {
                auto& lines = column[c];
                if (lines.empty() || std::fabs(run.area.top - lines.back().top) > 1) {
                    lines.push_back({run.text, run.area.left, run.area.top});
                } else {
                    lines.back().text += " " + run.text;
                }
            }
            std::erase_if(column[c], [](const ShownLine& line) {
                return line.text.find_first_not_of(" \xc2\xa0") == std::string::npos;
            });
        }
        pages.push_back(column);
    }
    return pages;
}

// Enough entries over two show groups, two animal groups, four breeds, colours and classes to
// fill several columns, with an exhibitor of a 30-character name and ring marks, in models 1
// and 8 and in the website version on either paper: as the word processor lays them out, no
// heading breaks inside a word, none stands alone at the foot of a column or page, a long name
// and its mark stay apart, and the website version stands in the columns of its page set-up
// (A4: six, five with the predicate; A5: six, four with the predicate).
TEST_F(CatalogueLists, HeadingsFitTheirColumnsAndKeepWithTheirLines) {
    one().append(kSubshowArea, {{"SUBSHOWCD", " 3"}, {"NAAM", "Tentoonstellingsklasse"}, {"AFKORTING", "TK"}});
    one().append(kRasArea, {{"RASCD", "05   2"}, {"RAS", "Hollander"}});
    one().append(kKleurArea, {{"KLEURCD", "05   2"}, {"KLEUR", "Geel"}});
    one().append(kKlasArea, {{"KLASCD", "  30"}, {"KLAS", "Duivin jong"}, {"KLASKORT", "DJ"}});
    exhibitor("30", "Smits-van der Heijden-Overbeek", {{"AANTAL", "9"}});
    int cage = 1;
    const auto put = [&](const char* show, const char* breed, const char* colour, const char* klas, int n) {
        for (int i = 0; i < n; ++i, ++cage) {
            add(std::to_string(cage), {{"SUBSHOWCD", show}, {"RASCD", breed}, {"KLEURCD", colour}, {"KLASCD", klas},
                                       {"INZCD", cage % 3 == 0 ? "30" : "1"}, {"PUNTEN", std::to_string(90 + cage % 8)},
                                       {"PRED", "ZG"}, {"MERK", "NL 26-XY " + std::to_string(cage)}});
        }
    };
    put(" 3", "06   1", "06   1", "  10", 30);
    put(" 3", "06   2", "06   2", "  20", 25);
    put(" 3", "05   1", "05   1", "  10", 40);
    put(" 3", "05   2", "05   2", "  30", 1);
    put(" 3", "05   2", "05   2", "  10", 30);
    put(" 2", "05   2", "05   2", "  30", 30);
    struct Doc {
        std::string path;
        int columns;
        double margin;  // mm
        testsupport::PageSize paper;
    };
    constexpr testsupport::PageSize kA5{148, 210};
    std::vector<Doc> docs;
    for (const int model : {1, 8}) {
        (void)runModel(model);
        docs.push_back({tekst + "model" + std::to_string(model) + ".rtf", 2, 1015 / 56.69,
                        testsupport::PageSize::A4Portrait()});
        std::filesystem::rename(tekst + "T_" + catalogueTitle(model) + ".rtf", docs.back().path);
    }
    for (const char* paper : {"4", "5"}) {
        for (const bool predicate : {false, true}) {
            app().user.r.r_PapierFormaat = paper;
            con().keys({Key::Down, Key::Down, 'J', Key::Enter, 'J', Key::Enter, predicate ? 'J' : 'N', Key::Enter,
                        'J', Key::Enter, kLater, Key::Enter});
            TTgbw(app());
            const bool a4 = paper[0] == '4';
            docs.push_back({tekst + "website" + paper + (predicate ? "J" : "N") + ".rtf",
                            predicate ? (a4 ? 5 : 4) : 6, (a4 ? 850 : 567) / 56.69,
                            a4 ? testsupport::PageSize::A4Portrait() : kA5});
            std::filesystem::rename(tekst + "T_CAT Catalogus website.rtf", docs.back().path);
        }
    }
    std::vector<std::string> paths;
    for (const Doc& d : docs) paths.push_back(d.path);
    const auto read = testsupport::readDocuments(paths);
    for (std::size_t d = 0; d < docs.size(); ++d) {
        const Doc& doc = docs[d];
        SCOPED_TRACE(doc.path);
        ASSERT_TRUE(read[d].opened) << read[d].problem;
        EXPECT_TRUE(read[d].pageSizes[0].is(doc.paper)) << read[d].pageSizes[0];
        const double pitch = (doc.paper.widthMm - 2 * doc.margin) / doc.columns;
        int wholeTitles = 0;
        int columnsUsed = 0;
        const auto pages = columnsOf(read[d], doc.columns, doc.margin);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            for (std::size_t c = 0; c < pages[page].size(); ++c) {
                const auto& column = pages[page][c];
                if (column.empty()) continue;
                ++columnsUsed;
                for (const auto& line : column) {
                    const std::string& t = line.text;
                    wholeTitles += t.find("TENTOONSTELLINGSKLASSE") != std::string::npos ? 1 : 0;
                    // No word of a heading broken over two lines.
                    for (const char* word : {"TENTOONSTELLINGSKLASSE", "SIERDUIVEN", "HOENDERS"}) {
                        if (t.find(std::string(word).substr(0, 4)) != std::string::npos) {
                            EXPECT_NE(t.find(word), std::string::npos) << t;
                        }
                    }
                    // The ring mark stands whole, apart from the name.
                    EXPECT_EQ(t.find("OverbeekNL"), std::string::npos) << t;
                    if (t.find("NL 26") != std::string::npos) {
                        EXPECT_NE(t.find("XY"), std::string::npos) << t;
                    }
                    // Every line starts in its own column (the website's cage numbers at its edge).
                    const double fromEdge = line.left - doc.margin - static_cast<double>(c) * pitch;
                    EXPECT_TRUE(fromEdge > -2 && fromEdge < pitch) << t << " at " << line.left << " mm";
                    if (doc.columns > 2 && std::isdigit(static_cast<unsigned char>(t[0]))) {
                        EXPECT_LT(fromEdge, 2) << t << " at " << line.left << " mm";
                    }
                }
                // A column ends with an entry (its cage number, a digit), never with a heading.
                EXPECT_NE(column.back().text.find_first_of("0123456789"), std::string::npos)
                    << "page " << page + 1 << " ends column " << c + 1 << " with " << column.back().text;
            }
        }
        EXPECT_EQ(wholeTitles, 1);
        EXPECT_GE(columnsUsed, 3);
    }
}

}  // namespace
}  // namespace zandor::showtest
