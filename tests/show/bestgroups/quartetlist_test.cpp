// The printed best quartets: the best entry of every wanted class, the total against the
// minimum, the blocks per breed, animal group and colour, the headings and the end of a run.
#include "bestgroups_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct QuartetList : BestGroupsTest {
    static constexpr const char* kPerBreed = "Catalogus Kwartet overzicht per ras";
    // Minimum typed into the form of the list per breed.
    std::string perBreed(const std::string& minimum, const std::string& more = {}) {
        return runQuartetMenu('1', "\r\r" + minimum + more, kPerBreed);
    }
};

TEST_F(QuartetList, BestEntryOfEachWantedClassAgainstTheMinimum) {
    scored("1", 1, "95");
    scored("1", 1, "95.5");  // a better entry of class 01 takes its place
    scored("1", 2, "94.5");
    scored("1", 3, "96");
    scored("1", 4, "93");
    scored("1", 5, "97");  // class 05 is not wanted
    scored("12", 1, "99.5");
    scored("12", 1, "100");  // 100 is more than 99.5
    scored("12", 2, "95/96");  // a pair in one cage is never counted
    scored("12", 3, "95");
    scored("12", 4, "90");
    const std::string doc = perBreed("280");
    EXPECT_THAT(doc, HasSubstr(quartetLine("379.0", "P. Jansen (1)")));  // 95.5 + 94.5 + 96 + 93
    EXPECT_THAT(doc, Not(HasSubstr("oude man" + p().rtf_tab + "95" + p().rtf_tab)));
    EXPECT_THAT(doc, HasSubstr(quartetLine("285.0", "A\\\\B Vri\\'ebs \\{Jan\\} (jeugdlid) (12)")));
    EXPECT_THAT(doc, Not(HasSubstr("97")));
    const std::string small = p().rtf_begin + RTFOPMAAK(r().r_TekstSmall);
    const std::string& tab = p().rtf_tab;
    EXPECT_THAT(doc, HasSubstr(small + tab + tab + "Wit" + tab + "2" + tab + "oude man" + tab + "95.5" + tab + "ZG" +
                               p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr(tab + "100" + tab));
    EXPECT_THAT(doc, Not(HasSubstr("99.5")));
    EXPECT_EQ(openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(QuartetList, TotalMustReachTheMinimum) {
    scored("1", 1, "95");
    scored("1", 2, "94.5");
    scored("1", 3, "96");
    scored("1", 4, "93");
    struct Case {
        const char* minimum;
        bool printed;
    };
    for (const Case c : {Case{"378", true}, Case{"379", false}}) {
        SCOPED_TRACE(c.minimum);
        const std::string doc = perBreed(c.minimum);
        EXPECT_EQ(doc.find("378.5") != std::string::npos, c.printed);
        // The show group's heading stands also when no quartet is printed; the animal group's
        // and the breed's only above a quartet.
        EXPECT_THAT(doc, HasSubstr("STANDAARD"));
        EXPECT_EQ(doc.find("HOENDERS") != std::string::npos, c.printed);
        EXPECT_EQ(doc.find("Wyandotte") != std::string::npos, c.printed);
        EXPECT_THAT(doc, HasSubstr("NIET meegenomen"));
    }
}

TEST_F(QuartetList, PerColourOneQuartetPerColourOfTheBreed) {
    for (int c = 1; c <= 4; ++c) scored("1", c, "95");
    for (int c = 1; c <= 4; ++c) scored("1", c, "94", {{"KLEURCD", "06   2"}});
    const std::string doc = runQuartetMenu('2', "\r280", "Catalogus Kwartet overzicht per ras en een kleur");
    const std::string breed = keepWithNextAtStart(p().rtf_begin + RTFOPMAAK("18JJNN") + "Wyandotte" + p().rtf_eindkp);
    // Each colour its own quartet, each under the breed's heading.
    EXPECT_THAT(doc, HasSubstr(breed + quartetLine("380.0", "P. Jansen (1)")));
    EXPECT_THAT(doc, HasSubstr(breed + quartetLine("376.0", "P. Jansen (1)")));
    EXPECT_THAT(doc, HasSubstr(p().rtf_tab + p().rtf_tab + "Zwart" + p().rtf_tab));
    EXPECT_THAT(doc, HasSubstr("Overzicht beste kwartet per ras en \\'e9\\'e9n kleur"));
    EXPECT_EQ(openGroups(doc), 0);
}

TEST_F(QuartetList, PerAnimalGroupTakesTheBestOfEveryBreed) {
    scored("1", 1, "95");
    scored("1", 2, "96", {{"RASCD", "06   2"}});
    scored("1", 2, "94");
    const std::string doc = runQuartetMenu('1', "\rD\r280", "Catalogus Kwartet overzicht per diergroep");
    EXPECT_THAT(doc, Not(HasSubstr("191.0")));
    con().keys({'1'});
    one().type("\rD\r100");
    con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
    TTgk(app());
    const std::string low = readDocument("T_Catalogus Kwartet overzicht per diergroep.rtf");
    EXPECT_THAT(low, HasSubstr(quartetLine("191.0", "P. Jansen (1)", true)));  // 95 + 96 of another breed
    EXPECT_THAT(low, HasSubstr("Barnevelder\\\\Wit"));
    EXPECT_THAT(low, Not(HasSubstr("94")));
}

// Lists typed together are refused, never read as other classes or groups.
TEST_F(QuartetList, TypedTogetherIsRefused) {
    struct Case {
        int enters;  // fields passed with Enter before the typed one
        const char* typed;
        const char* told;
        bool inBox;  // too long for the status line: a box that takes a key
    };
    const Case cases[] = {
        {9, "01020304", "klassen van twee cijfers gescheiden door komma's", true},  // the classes of group 06
        {9, "1,2", "klassen van twee cijfers gescheiden door komma's", true},
        {3, "0106", "diergroepen van 1 of 2 cijfers gescheiden door komma's", false},
    };
    scored("1", 1, "95");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        con().forget();
        con().keys({'1'});
        for (int i = 0; i < c.enters; ++i) con().keys({Key::Enter});
        one().type(c.typed);
        con().keys({Key::PgDn});
        if (c.inBox) con().keys({Key::Enter});
        con().keys({Key::Esc, Key::Esc});
        TTgk(app());
        EXPECT_TRUE(con().showed(c.told));
    }
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(QuartetList, RangeOfBreedsOfOneAnimalGroup) {
    for (int c = 1; c <= 4; ++c) scored("1", c, "95");
    for (int c = 1; c <= 4; ++c) scored("12", c, "95", {{"RASCD", "06   2"}});
    // Minimum 280, the animal group and its classes as proposed, breeds 1 to 1.
    const std::string doc = runQuartetMenu('1', "\r\r280\r" + std::string(19, '\r') + "E\r1\r1", kPerBreed);
    EXPECT_THAT(doc, HasSubstr("Wyandotte"));
    EXPECT_THAT(doc, Not(HasSubstr("Barnevelder")));
    EXPECT_EQ(cat().filterText(), "");
}

// The forms of the quartet list and of the X-tal list as the user sees them, left with Esc.
TEST_F(QuartetList, FormsAsShown) {
    const auto lastWith = [this](const std::string& text) {
        std::string found;
        for (const std::string& s : con().shown())
            if (s.find(text) != std::string::npos) found = s;
        return found;
    };
    con().keys({'1', Key::Esc, Key::Esc});
    TTgk(app());
    EXPECT_TRUE(testsupport::matchesPicture(lastWith("Per diergroep de gewenste klassen"),
                                            "show/bestgroups/pictures/quartet_form"));
    con().keys({'2', Key::Esc, Key::Esc});
    TTgt(app());
    EXPECT_TRUE(testsupport::matchesPicture(lastWith("Aantal te tellen"), "show/bestgroups/pictures/xtal_form"));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(QuartetList, BreakOffEndsTheDocumentAndSaysSo) {
    for (int c = 1; c <= 4; ++c) scored("1", c, "95");
    con().keys({'1', Key::PgDn, 'J', Key::Enter, Key::Esc, 'J', kLater, Key::Enter, Key::Esc});
    TTgk(app());
    EXPECT_TRUE(con().showed("is afgebroken"));
    const std::string doc = readDocument("T_" + std::string(kPerBreed) + ".rtf");
    EXPECT_EQ(openGroups(doc), 0);
    EXPECT_THAT(doc, Not(HasSubstr("NIET meegenomen")));
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

}  // namespace
}  // namespace zandor::showtest
