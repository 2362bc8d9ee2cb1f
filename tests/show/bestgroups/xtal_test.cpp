// The best X-tal lists: the X best animals of an exhibitor, further X-tals per animal group,
// one X-tal per breed or per colour, pairs and unscored entries never counted.
#include "bestgroups_fixture.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Xtal : BestGroupsTest {
    // Runs item `item` of the X-tal menu with the minimum and X typed (four and two digits).
    std::string runXtal(char item, const std::string& minimum, const std::string& x, const std::string& title) {
        con().keys({item});
        one().type("\r" + minimum + "\r" + x);
        con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
        TTgt(app());
        const std::string name = "T_" + title + ".rtf";
        return std::filesystem::exists(tekst + name) ? readDocument(name) : std::string();
    }
    std::string xtalLine(const std::string& total, const std::string& exhibitor) {
        // Written with its keep-with-next at the start of the paragraph.
        return keepWithNextAtStart(p().rtf_begin + RTFOPMAAK(r().r_TekstVerrySmall) + total + p().rtf_tab + exhibitor +
                                   p().rtf_eindkp);
    }
    // Seven scored animals of exhibitor 1 (96 down to 90), a pair and an unscored entry.
    void sevenAnimals() {
        for (const char* points : {"93", "96", "90/91", "91", "95", "", "94", "92", "90"}) scored("1", 1, points);
    }
};

TEST_F(Xtal, PerAnimalGroupFurtherXtalsOfTheNextAnimals) {
    sevenAnimals();
    struct Case {
        const char* minimum;
        bool secondPrinted;
    };
    for (const Case c : {Case{"0400", false}, Case{"0181", true}}) {
        SCOPED_TRACE(c.minimum);
        const std::string doc = runXtal('1', c.minimum, "05", "Catalogus 5tal per diergroep");
        EXPECT_THAT(doc, HasSubstr(xtalLine("470.0", "P. Jansen (1)")));  // 96 + 95 + 94 + 93 + 92
        EXPECT_EQ(doc.find(xtalLine("181.0", "P. Jansen (1)")) != std::string::npos, c.secondPrinted);
        EXPECT_THAT(doc, Not(HasSubstr("90/91")));
        EXPECT_THAT(doc, HasSubstr("Overzicht beste 5tallen per diergroep"));
        EXPECT_THAT(doc, HasSubstr("Watervogels met export Excel nalopen!"));
        EXPECT_EQ(openGroups(doc), 0);
    }
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(Xtal, PerBreedOneXtalPerExhibitorAndPerColourOnePerColour) {
    sevenAnimals();
    for (const char* points : {"97", "89"}) scored("1", 2, points, {{"KLEURCD", "06   2"}});
    const std::string perBreed = runXtal('2', "0100", "05", "Catalogus 5tal per ras");
    EXPECT_THAT(perBreed, HasSubstr(xtalLine("475.0", "P. Jansen (1)")));  // 97 + 96 + 95 + 94 + 93
    EXPECT_THAT(perBreed, Not(HasSubstr("181.0")));
    const std::string perColour = runXtal('3', "0100", "05", "Catalogus 5tal per ras en kleur");
    EXPECT_THAT(perColour, HasSubstr(xtalLine("470.0", "P. Jansen (1)")));
    EXPECT_THAT(perColour, HasSubstr(xtalLine("186.0", "P. Jansen (1)")));  // white and black apart
    const std::string& tab = p().rtf_tab;
    EXPECT_THAT(perColour, HasSubstr(tab + tab + "Wyandotte\\\\Zwart" + tab));
}

TEST_F(Xtal, TwelveNamesTheDocumentAndItsHeading) {
    sevenAnimals();
    const std::string doc = runXtal('1', "0100", "12", "Catalogus 12tal per diergroep");
    EXPECT_THAT(doc, HasSubstr("Overzicht beste 12tallen per diergroep"));
    EXPECT_THAT(doc, HasSubstr(xtalLine("651.0", "P. Jansen (1)")));  // all seven
}

// A range of breeds typed for one animal group limits the list per animal group too.
TEST_F(Xtal, RangeOfBreedsLimitsThePerGroupList) {
    sevenAnimals();
    scored("12", 1, "97", {{"RASCD", "06   2"}});
    con().keys({'1'});
    one().type("\r0090\r04\r\rE\r2\r2\r");
    con().keys({'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgt(app());
    const std::string doc = readDocument("T_Catalogus 4tal per diergroep.rtf");
    EXPECT_THAT(doc, HasSubstr(xtalLine("97.0", "A\\\\B Vri\\'ebs \\{Jan\\} (jeugdlid) (12)")));
    EXPECT_THAT(doc, Not(HasSubstr("P. Jansen")));
}

TEST_F(Xtal, BreakOffEndsTheDocumentAndSaysSo) {
    sevenAnimals();
    con().keys({'2', Key::PgDn, 'J', Key::Enter, Key::Esc, 'J', kLater, Key::Enter, Key::Esc});
    TTgt(app());
    EXPECT_TRUE(con().showed("is afgebroken"));
    const std::string doc = readDocument("T_Catalogus 4tal per ras.rtf");
    EXPECT_EQ(openGroups(doc), 0);
    EXPECT_THAT(doc, Not(HasSubstr("nalopen")));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(Xtal, EscOnTheFormMakesNothing) {
    sevenAnimals();
    con().keys({'3', Key::Enter, Key::Esc, Key::Esc});
    TTgt(app());
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
}

}  // namespace
}  // namespace zandor::showtest
