// The printed best quartets: the best entry of every wanted class, the total against the
// minimum, the blocks per breed, animal group and colour, the headings and the end of a run.
#include "bestgroups_fixture.hpp"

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

}  // namespace
}  // namespace zandor::showtest
