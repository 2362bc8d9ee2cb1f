// The card documents as a word processor shows them, and the card menus driven as a user
// drives them.
#include <gmock/gmock.h>

#include "cardruns_fixture.hpp"
#include "support/libreoffice.hpp"

namespace zandor::cardstest {
namespace {

using ::testing::HasSubstr;

struct CardPrint : CardRuns {};

// Each part opens with its cards side by side, a page for each row of cards: portrait two
// across with the judge on a new page, landscape three across stacked.
TEST_F(CardPrint, LibreOfficeShowsTheCardsAsLaidOut) {
    for (int cage = 1; cage <= 5; ++cage) add(std::to_string(cage), "12");
    menu.lPortrait = true;
    writeCardsInRunOrder(*started({{14, "0"}, {20, "Staand"}}), kStandardRules);
    menu.lPortrait = false;
    (void)cat().goTop();
    writeStackedCards(*started({{14, "3"}, {20, "Gestapeld"}}), kStandardRules);
    menu.cKaartTypeKaart = "sierduif";
    (void)cat().goTop();
    writeCardsInRunOrder(*started({{14, "2"}, {12, "S"}, {20, "Duiven"}}), kPigeonRules);

    const auto docs = testsupport::readDocuments({tekst + "T_Beoordelingskaart Staand 001.rtf",
                                                  tekst + "T_Beoordelingskaart Gestapeld 001.rtf",
                                                  tekst + "T_Beoordelingskaart Duiven 001.rtf"});
    for (const auto& doc : docs) ASSERT_TRUE(doc.opened) << doc.problem;

    // H | K L | L L | 1 2 | 3 4 | 5
    const auto& portrait = docs[0];
    ASSERT_EQ(portrait.pages.size(), 6u);
    EXPECT_TRUE(portrait.pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    EXPECT_THAT(portrait.pages[0], HasSubstr("Instructies voor correct afdrukken"));
    EXPECT_THAT(portrait.pages[1], HasSubstr("VRIES, J. DE"));
    EXPECT_THAT(portrait.pages[1], HasSubstr("Kooi: ......"));
    EXPECT_THAT(portrait.pages[3], HasSubstr("TENTOONSTELLING"));
    EXPECT_THAT(portrait.pages[3], HasSubstr("Vari\u00ebteit:"));
    EXPECT_THAT(portrait.pages[3], HasSubstr("J. de Vries"));
    EXPECT_THAT(portrait.pages[5], HasSubstr("Beoordeling:"));

    // 10 places three across: four landscape pages, H K L L on the left.
    const auto& stacked = docs[1];
    ASSERT_EQ(stacked.pages.size(), 4u);
    EXPECT_TRUE(stacked.pageSizes[0].landscape());
    EXPECT_THAT(stacked.pages[0], HasSubstr("Instructies"));
    EXPECT_THAT(stacked.pages[1], HasSubstr("VRIES, J. DE"));

    // The pigeon card of a European show: its sections and its foot.
    const auto& pigeons = docs[2];
    EXPECT_TRUE(pigeons.pageSizes[0].landscape());
    EXPECT_THAT(pigeons.text, HasSubstr("Rasgebonden Europashow"));
    EXPECT_THAT(pigeons.text, HasSubstr("Positieve punten:"));
    EXPECT_THAT(pigeons.text, HasSubstr("Toelichting:"));
    EXPECT_THAT(pigeons.text, HasSubstr("Sierduiven"));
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
    EXPECT_THAT(doc, HasSubstr("logokln.jpg\" \\\\* MERGEFORMAT"));
    EXPECT_FALSE(menu.lLegeKaart);
    EXPECT_TRUE(menu.lPortrait);
    EXPECT_EQ(cat().filterText(), "");
}

}  // namespace
}  // namespace zandor::cardstest
