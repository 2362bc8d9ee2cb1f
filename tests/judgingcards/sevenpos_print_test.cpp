// The seven-position cards as a word processor shows them: landscape A4, each card whole in
// its column, as many cards across as the run asked, the texts as typed.
#include <gmock/gmock.h>

#include "sevenpos_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::cardstest {
namespace {

struct SevenPosPrint : SevenPosRuns {};

constexpr double kMmPerTwip = 25.4 / 1440;

// The columns of a page that hold text: the number of distinct card columns its lines start in.
int cardColumnsUsed(const std::vector<testsupport::TextLine>& lines, const CardPageSetup& setup) {
    std::vector<bool> used(setup.columnLefts.size());
    for (const auto& line : lines) {
        if (AllTrim(line.text).empty()) continue;
        std::size_t c = 0;
        while (c + 1 < used.size() && setup.columnLefts[c + 1] * kMmPerTwip <= line.area.left + 1) ++c;
        used[c] = true;
    }
    return static_cast<int>(std::count(used.begin(), used.end(), true));
}

// One rabbit run two across, one European-class run and one serama run three across, and the
// free-class cards, with a judge whose name has a diaeresis: every card ends on the page it
// starts on, in its own column.
TEST_F(SevenPosPrint, RabbitEuropeanAndSeramaCardsOnLandscapeA4) {
    one().append(kKeurmArea, {{"KEURMCD", "  20"}, {"NAAM", "Vri\x89s, Jo\x89l"}});  // "Vriës, Joël"
    for (int cage = 1; cage <= 5; ++cage) animal(std::to_string(cage), "20", "01   2");
    animal("6", "20", "01   3");
    for (int cage = 11; cage <= 13; ++cage) animal(std::to_string(cage), "20", "02   1");
    for (int cage = 21; cage <= 23; ++cage) animal(std::to_string(cage), "20", "13   1");
    animal("31", "20", "14   1");
    struct Case {
        const char* kind;
        const char* groups;
        const char* columns;
        const char* showKind;
        int entries;
    } cases[] = {
        {"konijn", "01", "2", "T", 6},
        {"eekonijn", "02", "3", "E", 3},
        {"serama", "13", "3", "T", 3},
        {"VK1", "14", "2", "T", 1},
        {"VK2", "14", "3", "O", 1},
        {"VK3", "14", "3", "T", 1},
        {"VKLEEG", "14", "3", "T", 1},
    };
    std::vector<std::string> paths;
    std::vector<CardPageSetup> setups;
    for (const Case& c : cases) {
        menu.cKaartTypeKaart = c.kind;
        cat().clearFilter();
        const auto run = started([&c](CardSettings& s) {
            s.animalGroups = c.groups;
            s.columns = c.columns;
            s.showKind = c.showKind;
            s.documentName = c.kind;
        }, "logokln.jpg");
        run->aVasteTekst.fill(" ");
        setups.push_back(cardPageSetup(false, run->settings));
        con().keys({kLater, Key::Enter});  // the reminder of the blank cards
        writeCardsInRunOrder(*run, kSevenPositionRules);
        paths.push_back(partPath(c.kind, 1));
    }
    const auto docs = testsupport::readDocuments(paths);
    for (std::size_t d = 0; d < docs.size(); ++d) {
        const Case& c = cases[d];
        SCOPED_TRACE(c.kind);
        const auto& doc = docs[d];
        ASSERT_TRUE(doc.opened) << doc.problem;
        const int across = std::stoi(c.columns);
        // Page 1 the instructions, then the judge's page: the header card, three blank cards
        // and the entries, `across` cards a page.
        const int cards = 4 + c.entries;
        ASSERT_EQ(doc.pages.size(), 1u + static_cast<std::size_t>((cards + across - 1) / across)) << doc.text;
        for (std::size_t page = 0; page < doc.pages.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page + 1));
            EXPECT_TRUE(doc.pageSizes[page].is(testsupport::PageSize::A4Landscape()));
            const int expected = page == 0 ? 1 : std::min(across, cards - across * static_cast<int>(page - 1));
            EXPECT_EQ(cardColumnsUsed(doc.lines[page], setups[d]), expected);
            // The logo above every card, and above no empty column.
            EXPECT_EQ(doc.pictures[page].size(), static_cast<std::size_t>(expected));
        }
        EXPECT_THAT(doc.text, ::testing::HasSubstr("VRI\u00cbS, JO\u00cbL"));  // the header card
        EXPECT_EQ(testsupport::occurrences(doc.text, "Model Zandor"), 3 + c.entries);
    }
    EXPECT_THAT(docs[0].text, ::testing::HasSubstr("Joël Vriës"));
    EXPECT_THAT(docs[0].text, ::testing::HasSubstr("Hollander"));
    EXPECT_THAT(docs[1].text, ::testing::HasSubstr("Preisrichter: Joël Vriës"));
    EXPECT_THAT(docs[1].text, ::testing::HasSubstr("Typ, Körperform und Bau (20Pt)"));
    EXPECT_THAT(docs[1].text, ::testing::HasSubstr("Europaklasse"));
    EXPECT_THAT(docs[2].text, ::testing::HasSubstr("Type (0-5-10-15-20-25-30pt)"));
}

}  // namespace
}  // namespace zandor::cardstest
