// The card documents as a word processor shows them, and the card menus driven as a user
// drives them.
#include <gmock/gmock.h>

#include <algorithm>

#include "cardruns_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::cardstest {
namespace {

using ::testing::HasSubstr;

struct CardPrint : CardRuns {
    void standardRunOfTwo();
};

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
// of every card column that holds a card, and no page is left empty.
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
        const char* columns;
        const char* spacing;
        const char* showKind;
        const char* animalGroups;  // empty: as the run starts
        bool exhibitorCode;
        bool inkjet;
        bool logo;
    };
    const Case cases[] = {
        {"Staand", "normaal", true, false, "15", "E", "T", "", false, false, true},
        {"Breed", "normaal", false, false, "2", "A", "T", "", true, false, true},
        {"Drie", "normaal", false, true, "3", "A", "T", "", false, false, true},
        {"Inkjet", "normaal", false, false, "3", "A", "T", "", false, true, true},
        {"Europa", "sierduif", false, false, "3", "A", "S", "11", false, false, false},
        {"Duiven", "sierduif", false, false, "3", "C", "T", "11", false, false, true},
        {"DuivenStaand", "sierduif", true, false, "15", "A", "S", "11", false, false, false},
        {"Liefhebbers", "liefhebbers", false, false, "2", "C", "K", "", false, false, true},
    };
    std::vector<std::string> paths;
    std::vector<CardPageSetup> setups;
    for (const Case& c : cases) {
        menu.cKaartTypeKaart = c.kind;
        menu.lPortrait = c.portrait;
        cat().clearFilter();
        const auto run = started([&c](CardSettings& s) {
            s.columns = c.columns;
            s.spacing = c.spacing;
            s.showKind = c.showKind;
            if (*c.animalGroups) s.animalGroups = c.animalGroups;
            s.exhibitorCode = c.exhibitorCode;
            s.inkjet = c.inkjet;
            s.documentName = c.name;
        }, c.logo ? "logokln.jpg" : "");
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
            // The logo above every card column in use, and above no empty column.
            EXPECT_EQ(doc.pictures[page].size(), c.logo ? static_cast<std::size_t>(used) : 0u);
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

// Two entries, the standard run on portrait A4 chosen and its settings screens accepted.
void CardPrint::standardRunOfTwo() {
    add("1", "12", "06");
    add("2", "13", "06");
    menu.lPortrait = true;
    con().keys({'1'});
    acceptScreens();
}

// The standard card menu through the settings screens, as the user goes: the run writes its
// part, and the menu leaves no blank cards, filter or lock behind.
TEST_F(CardPrint, StandardMenuRunsItsLayouts) {
    standardRunOfTwo();
    con().keys({Key::Enter, Key::Esc});  // told where the parts are
    TTdca(app(), menu);
    const std::string doc = readDocument("T_Beoordelingskaart Kaart 001.rtf");
    // Three across; a page of two cards is a section of its own (its logo above two columns).
    EXPECT_EQ(cardsOf(doc), "H /K L L /L 1 /K L L /L 2");
    EXPECT_THAT(doc, HasSubstr("\\jpegblip"));  // the show's logo
    EXPECT_FALSE(menu.lLegeKaart);
    EXPECT_TRUE(menu.lPortrait);
    EXPECT_EQ(cat().filterText(), "");
}

// A run broken off keeps the cards it wrote, whole, and says that only those were made: it is
// not told as a run that ended.
TEST_F(CardPrint, ABreakOffKeepsTheCardsWrittenAndSaysSo) {
    standardRunOfTwo();
    con().escAtLook(2);  // before the second entry's card
    con().keys({'J', Key::Enter, Key::Esc});  // "Wilt u stoppen"; how far it came
    TTdca(app(), menu);
    EXPECT_TRUE(con().showedReading("Alleen de kaarten tot het moment van afbreken zijn gemaakt. Kies het opnieuw "
                                    "voor alle kaarten."));
    EXPECT_FALSE(con().showed("Bestand aangemaakt"));
    const std::string cards = cardsOf(readDocument("T_Beoordelingskaart Kaart 001.rtf"));
    EXPECT_NE(cards.find(" 1"), std::string::npos) << cards;
    EXPECT_EQ(cards.find(" 2"), std::string::npos) << cards;
    EXPECT_EQ(cat().filterText(), "");
}

}  // namespace
}  // namespace zandor::cardstest
