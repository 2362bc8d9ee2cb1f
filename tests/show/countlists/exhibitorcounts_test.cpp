// The counts per exhibitor: a line per exhibitor with his totals per federation and animal
// group, zeros as "-", in order of name or of code, youth members and one club chosen.
#include <gmock/gmock.h>

#include <vector>

#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_fixture.hpp"
#include "support/rtf_text.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ExhibitorCounts : public CountLists {
protected:
    // Jansen (1): Ancona twice, Sebright once. Aalders (2, youth, club 7 as third club):
    // Ancona once. Bakker (3, club 12): one rabbit, of neither federation.
    void SetUp() override {
        CountLists::SetUp();
        app().show.aDiergroepBond[0] = "1";
        app().show.aDiergroepBond[2] = "2";
        app().show.aDiergroepBond[9] = "";
        one().append(kRasArea, {{"RASCD", "10   1"}, {"RAS", "Vlaamse Reus"}});
        one().append(kSpcArea, {{"SPECCD", "   7"}, {"NAAM", "De Hoenderclub"}});
        one().append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Konijnenvrienden"}});
        exhibitor("2", "Aalders", {{"JEUGD", "J"}, {"SPC1", "  12"}, {"SPC3", "   7"}});
        exhibitor("3", "Bakker", {{"SPC1", "  12"}});
        entry("1", "01   1", "    1 ");
        entry("2", "01   1", "    2 ");
        entry("1", "01   2", "    3 ");
        entry("3", "10   1", "    4 ");
        entry("1", "03   1", "    5 ");
    }
    std::string document() { return testsupport::fileText(tekst + "T_Inschrijving Aantallen per inzender.rtf"); }
    // An exhibitor's line: code, name, then total, federations 1 and 2 and groups 1 to 18,
    // the numbers given by their column (0 for the total), the rest "-".
    std::string line(const std::string& code, const std::string& name, std::vector<std::pair<int, int>> numbers) {
        std::vector<std::string> cells(21, "-");
        for (const auto& [column, n] : numbers) cells[static_cast<std::size_t>(column)] = std::to_string(n);
        std::string text = p().rtf_begin + RTFOPMAAK(app().user.r.r_TekstVerrySmall) + code + p().rtf_tab + name;
        for (const std::string& c : cells) text += p().rtf_tab + c;
        return text + p().rtf_eind;
    }
};

TEST_F(ExhibitorCounts, EveryExhibitorHisCountsInOrderOfNameOrCode) {
    for (const char order : {'N', 'I'}) {
        SCOPED_TRACE(order);
        con().keys({'9', order, Key::PgDn, 'J', Key::Enter, kListWaits, Key::Enter, Key::Esc});
        TTbe(app());
        const std::string doc = document();
        const std::string jansen = line("1", "Jansen, P.", {{0, 3}, {1, 2}, {2, 1}, {3, 2}, {5, 1}});
        const std::string aalders = line("J2", "Aalders", {{0, 1}, {1, 1}, {3, 1}});
        const std::string bakker = line("3", "Bakker", {{0, 1}, {12, 1}});
        EXPECT_THAT(doc, HasSubstr(order == 'N' ? aalders + bakker + jansen : jansen + aalders + bakker));
        const std::string& t = p().rtf_tab;
        const std::string style = p().rtf_begin + RTFOPMAAK(app().user.r.r_TekstVerrySmall + "JNNN");
        // Total, federation 2 and the even groups; then federation 1 and the odd groups.
        std::string first = style + "Totaal" + Space(14) + t + "5" + t + t + "1";
        for (int g = 2; g <= 18; g += 2) first += t + t + (g == 10 ? "1" : "-");
        std::string second = style + t + t + t + "3";  // federation 1
        for (int g = 1; g <= 17; g += 2) second += t + t + (g == 1 ? "3" : g == 3 ? "1" : "-");
        EXPECT_THAT(doc, HasSubstr(p().rtf_regel + first + p().rtf_eind + second + p().rtf_eind + p().rtf_enddoc));
        EXPECT_THAT(doc, HasSubstr("Code" + t + "Naam" + t + "Totaal" + t + "KLN" + t + "NBS" + t + "G1" + t + "G2"));
        EXPECT_EQ(testsupport::openGroups(doc), 0);
        EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    }
}

TEST_F(ExhibitorCounts, YouthMembersOfOneClubTypedWithoutItsBlanks) {
    con().keys({'9', Key::Enter, 'J', Key::Enter, 'E', Key::Enter});
    one().type("7");
    con().keys({Key::Enter, 'J', Key::Enter, kListWaits, Key::Enter, Key::Esc});
    TTbe(app());
    const std::string doc = document();
    EXPECT_THAT(doc, HasSubstr("Aantallen per inzender (Jeugd) (Vereniging 7)"));
    EXPECT_THAT(doc, HasSubstr(line("J2", "Aalders", {{0, 1}, {1, 1}, {3, 1}})));
    EXPECT_THAT(doc, Not(HasSubstr("Jansen")));
    EXPECT_THAT(doc, Not(HasSubstr("Bakker")));
}

TEST_F(ExhibitorCounts, AClubThatIsNotKnownIsRefused) {
    con().keys({'9', Key::Enter, Key::Enter, 'E', Key::Enter});
    one().type("99");
    con().keys({Key::Enter, kListWaits, Key::Esc, Key::Esc});
    TTbe(app());
    EXPECT_TRUE(con().showed("een bestaande vereniging"));
    EXPECT_FALSE(std::filesystem::exists(tekst + "T_Inschrijving Aantallen per inzender.rtf"));
}

}  // namespace
}  // namespace zandor::showtest
