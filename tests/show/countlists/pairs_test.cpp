// The list of pairs: only the entries of classes marked "K", per animal group, names cut to
// their columns, the cage in large print.
#include <gmock/gmock.h>

#include <filesystem>

#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_fixture.hpp"
#include "support/rtf_text.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(CountLists, PairsListHasTheEntriesOfPairsClassesOnly) {
    one().append(kKlasArea, {{"KLASCD", "   1"}, {"KLASKORT", "K"}, {"EXTRA", "K"}});
    one().append(kKlasArea, {{"KLASCD", "   2"}, {"KLASKORT", "O / M"}});
    one().append(kRasArea, {{"RASCD", "01   4"}, {"RAS", "Nederlandse Hoenderhoen Kriel"}});
    one().append(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Wit"}});
    entry("1", "01   1", "    1 ", {{"KLASCD", "   1"}, {"KLEURCD", "01   1"}, {"KOOP", "J"}});
    entry("1", "01   1", "    2 ", {{"KLASCD", "   2"}});
    entry("1", "01   4", "    3 ", {{"KLASCD", "   1"}});
    entry("1", "03   1", "    7 ", {{"KLASCD", "   2"}});
    con().keys({'7', Key::Enter});  // the warning: cage numbers not given yet
    one().type("1,3");
    con().keys({Key::Enter, 'J', 'J', Key::Enter, kListWaits, Key::Enter, Key::Esc});
    TTbe(app());
    EXPECT_TRUE(con().showed("LET OP! Eerst kooinummers toekennen."));
    const std::string doc = testsupport::fileText(tekst + "T_Kooienlijst - koppels.rtf");
    const std::string& t = p().rtf_tab;
    const std::string card = t + p().rtf_normal + RTFOPMAAK("24JNNN");
    EXPECT_THAT(doc, HasSubstr("Attentielijst koppels d.d. 16-12-26"));
    EXPECT_THAT(doc, HasSubstr("\\landscape"));
    EXPECT_THAT(doc, HasSubstr("Diergroep: Grote hoenders"));
    // For sale without a coupling: the column of the sale stays empty between its stops.
    EXPECT_THAT(doc, HasSubstr(p().rtf_begin + RTFOPMAAK("") + "Ancona" + t + "Wit" + t + "Jansen, P." + t + "K" + t +
                               "1" + t + card + "1" + p().rtf_normal));
    EXPECT_THAT(doc, HasSubstr("Nederlandse Hoenderhoen" + t + t + "Jansen, P."));
    EXPECT_THAT(doc, Not(HasSubstr("Kriel")));
    EXPECT_THAT(doc, Not(HasSubstr(card + "2")));
    EXPECT_THAT(doc, Not(HasSubstr("Dwerghoenders")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

}  // namespace
}  // namespace zandor::showtest
