// The card documents as a word processor shows them, and the card menus driven as a user
// drives them.
#include <gmock/gmock.h>

#include <algorithm>

#include "cardruns_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::cardstest {
namespace {

using ::testing::HasSubstr;

struct CardPrint : CardRuns {};

constexpr double kTwipsPerMm = 56.6929;

// What the word processor shows in one card column of one page.
struct Column {
    std::vector<testsupport::TextLine> lines;  // top to bottom
    std::string text() const {
        std::string all;
        for (const auto& line : lines) all += line.text + " ";
        return all;
    }
    int count(std::string_view what) const {
        int n = 0;
        for (const auto& line : lines) n += line.text.find(what) != std::string::npos ? 1 : 0;
        return n;
    }
};

// The lines of text of every page sorted into the card columns of the layout.
std::vector<std::vector<Column>> columnsOf(const testsupport::ReadDocument& doc, const CardPageSetup& setup) {
    std::vector<std::vector<Column>> pages;
    for (const auto& lines : doc.lines) {
        std::vector<Column> columns(setup.columnLefts.size());
        for (const auto& line : lines) {
            if (AllTrim(line.text).empty()) continue;  // a spacer line
            std::size_t c = 0;
            while (c + 1 < columns.size() && setup.columnLefts[c + 1] / kTwipsPerMm <= line.area.left + 1) ++c;
            columns[c].lines.push_back(line);
        }
        for (Column& column : columns) {
            std::stable_sort(column.lines.begin(), column.lines.end(),
                             [](const auto& a, const auto& b) { return a.area.top < b.area.top; });
        }
        pages.push_back(columns);
    }
    return pages;
}

// The longest cards of each kind, as the word processor lays them out: every card stays whole
// in its column (its cage line, its judging lines and its foot on one page, in one column),
// the texts of its head stand in full, nothing covers text, the logo is a picture at the top
// of every card column, and no page is left empty.
TEST_F(CardPrint, EveryCardStaysWholeInItsColumnUnderItsLogo) {
    for (int cage = 101; cage <= 104; ++cage) add(std::to_string(cage), "12", "11");
    menu.cBeoordelingsKaartShowNaam = PADRIGHT("KLV Ons Genoegen Zo\x89terwoude", 30);
    menu.cBeoordelingsKaartPlaats = PADRIGHT("Zo\x89terwoude", 25);
    menu.cBeoordelingsKaartDatum = PADRIGHT("27 t/m 28 december 2026", 25);
    struct Case {
        const char* name;
        const char* kind;
        bool portrait;
        bool stacked;
        std::vector<std::pair<int, std::string>> answers;
        bool logo;
    };
    const Case cases[] = {
        {"Staand", "normaal", true, false, {{14, "15"}, {15, "E"}, {20, "Staand"}}, true},
        {"Breed", "normaal", false, false, {{14, "2"}, {15, "A"}, {11, "J"}, {20, "Breed"}}, true},
        {"Drie", "normaal", false, true, {{14, "3"}, {15, "A"}, {20, "Drie"}}, true},
        {"Inkjet", "normaal", false, false, {{14, "3"}, {18, "J"}, {15, "A"}, {20, "Inkjet"}}, true},
        {"Europa", "sierduif", false, false, {{14, "3"}, {12, "S"}, {15, "A"}, {2, "11"}, {20, "Europa"}}, false},
        {"Duiven", "sierduif", false, false, {{14, "3"}, {2, "11"}, {20, "Duiven"}}, true},
        {"DuivenStaand", "sierduif", true, false, {{14, "15"}, {12, "S"}, {15, "A"}, {2, "11"}, {20, "DuivenStaand"}}, false},
        {"Liefhebbers", "liefhebbers", false, false, {{14, "2"}, {12, "K"}, {20, "Liefhebbers"}}, true},
    };
    std::vector<std::string> paths;
    std::vector<CardPageSetup> setups;
    for (const Case& c : cases) {
        menu.cKaartTypeKaart = c.kind;
        menu.lPortrait = c.portrait;
        cat().clearFilter();
        const auto run = started(c.answers, c.logo ? "logokln.jpg" : "");
        setups.push_back(cardPageSetup(c.portrait, run->settings));
        if (c.stacked) writeStackedCards(*run, kStandardRules);
        else writeCardsInRunOrder(*run, c.kind == std::string("normaal") ? kStandardRules : kPigeonRules);
        paths.push_back(partPath(c.name, 1));
    }
    const auto docs = testsupport::readDocuments(paths);
    for (std::size_t d = 0; d < docs.size(); ++d) {
        const Case& c = cases[d];
        SCOPED_TRACE(c.name);
        const auto& doc = docs[d];
        ASSERT_TRUE(doc.opened) << doc.problem;
        int cards = 0;
        const auto pages = columnsOf(doc, setups[d]);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            int used = 0;
            for (const Column& column : pages[page]) {
                if (column.lines.empty()) continue;
                ++used;
                const std::string text = column.text();
                if (column.count("Kooi:") == 0) {  // the instructions or a judge header card
                    EXPECT_TRUE(text.find("Instructies") != std::string::npos ||
                                text.find("Keurmeester:") != std::string::npos)
                        << text.substr(0, 80);
                    continue;
                }
                ++cards;
                EXPECT_EQ(column.count("Kooi:"), 1) << text.substr(0, 80);
                // The card begins at the top of its column: its cage line first (the cage number
                // in large type may stand a little higher).
                const auto cageLine = std::find_if(column.lines.begin(), column.lines.end(), [](const auto& line) {
                    return line.text.find("Kooi:") != std::string::npos;
                });
                EXPECT_LT(cageLine->area.top - column.lines.front().area.top, 3.0) << text.substr(0, 80);
                EXPECT_TRUE(text.find("Beoordeling:") != std::string::npos ||
                            text.find("Positieve punten:") != std::string::npos)
                    << text.substr(0, 80);
                EXPECT_TRUE(column.lines.back().text.starts_with("Model Zandor")) << text.substr(0, 80);
                EXPECT_NE(text.find("KLV Ons Genoegen Zo\u00ebterwoude"), std::string::npos) << text.substr(0, 80);
                EXPECT_NE(text.find("Zo\u00ebterwoude, 27 t/m 28 december 2026"), std::string::npos) << text.substr(0, 80);
            }
            EXPECT_GT(used, 0) << "an empty page";
            // The logo at the top of every card column, clear of every line of text.
            EXPECT_EQ(doc.pictures[page].size(), c.logo ? setups[d].columnLefts.size() : 0u);
            for (const auto& picture : doc.pictures[page]) {
                for (const auto& line : doc.lines[page]) {
                    const bool overlaps = line.area.left < picture.right() && picture.left < line.area.right() &&
                                          line.area.top < picture.bottom() && picture.top < line.area.bottom();
                    EXPECT_FALSE(overlaps && !AllTrim(line.text).empty()) << line.text;
                }
            }
        }
        EXPECT_EQ(cards, 3 + 4);  // three blank cards and the four entries
    }
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    EXPECT_TRUE(docs[1].pageSizes[0].is(testsupport::PageSize::A4Landscape()));
    EXPECT_THAT(docs[4].text, HasSubstr("Rasgebonden Europashow"));
    EXPECT_THAT(docs[7].text, HasSubstr("Liefhebbersklasse"));
}

// The standard card menu through the settings screens, as the user goes: the run writes its
// part, and the menu leaves no blank cards, filter or lock behind.
TEST_F(CardPrint, StandardMenuRunsItsLayouts) {
    add("1", "12", "06");
    add("2", "13", "06");
    menu.lPortrait = true;
    con().keys({'1'});
    acceptScreens();
    con().keys({Key::Enter, Key::Esc});  // told where the parts are
    TTdca(app(), menu);
    const std::string doc = readDocument("T_Beoordelingskaart Kaart 001.rtf");
    EXPECT_EQ(cardsOf(doc), "H /K L L L 1 /K L L L 2");
    EXPECT_THAT(doc, HasSubstr("\\jpegblip"));  // the show's logo
    EXPECT_FALSE(menu.lLegeKaart);
    EXPECT_TRUE(menu.lPortrait);
    EXPECT_EQ(cat().filterText(), "");
}

}  // namespace
}  // namespace zandor::cardstest
