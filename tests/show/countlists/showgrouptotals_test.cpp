// The totals of animal groups per show group: a row per animal group in each show group, the
// show group's total and the grand total, over every entry of the show.
#include <gmock/gmock.h>

#include <filesystem>

#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_fixture.hpp"
#include "support/rtf_text.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;

constexpr const char* kTotalsDocument = "T_Inschrijving totalen diergroepen per showgroep.rtf";

TEST_F(CountLists, ShowGroupTotalsCountEveryAnimalGroupOfEachShowGroup) {
    twoShowGroups(true);
    con().keys({'8', Key::Enter, Key::Enter, Key::Enter, kListWaits, Key::Enter, Key::Esc});
    TTbe(app());
    const std::string doc = testsupport::fileText(tekst + kTotalsDocument);
    const std::string& t = p().rtf_tab;
    const std::string row = p().rtf_begin + RTFOPMAAK(app().user.r.r_tekst) + t;
    EXPECT_THAT(doc, HasSubstr("Totalen diergroepen per showgroep 16-12-26"));
    EXPECT_THAT(doc, HasSubstr("Showgroep: 1 Standaard"));
    EXPECT_THAT(doc, HasSubstr(row + "Grote hoenders" + t + "3" + p().rtf_eind + row + "Dwerghoenders" + t + "1" +
                               p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr(p().rtf_begin + RTFOPMAAK(app().user.r.r_tekst + "JJNN") + t + "Totaal standaard" + t +
                               t + "4" + p().rtf_eind + p().rtf_regel));
    EXPECT_THAT(doc, HasSubstr("Showgroep: 2 Jeugd"));
    // The same animal group in the second show group has a row there too.
    EXPECT_THAT(doc, HasSubstr("Showgroep: 2 Jeugd" + p().rtf_eind + p().rtf_regel + row + "Grote hoenders" + t + "1"));
    EXPECT_THAT(doc, HasSubstr("Totaal jeugd" + t + t + "1" + p().rtf_eind + p().rtf_regel));
    EXPECT_THAT(doc, HasSubstr(total("Totaal", "JJNJ", 5, 3) + p().rtf_enddoc));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

TEST_F(CountLists, ShowGroupTotalsOfAnEmptyShowMakeNoDocument) {
    con().keys({'8', Key::Enter, Key::Enter, Key::Esc});  // the name is asked before the entries are read
    TTbe(app());
    EXPECT_FALSE(std::filesystem::exists(tekst + kTotalsDocument));
}

}  // namespace
}  // namespace zandor::showtest
