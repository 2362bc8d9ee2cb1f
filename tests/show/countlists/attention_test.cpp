// The attention list of cage numbers: gaps, A-numbers, numbers given twice and entries
// without a number, over all entries of the show, whatever the selection and the order.
#include <gmock/gmock.h>

#include "show/countlists/countlists.hpp"
#include "show/countlists/countlists_fixture.hpp"
#include "support/rtf_text.hpp"
#include "support/scratch.hpp"

namespace zandor::showtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class AttentionList : public CountLists {
protected:
    // Group 01: Ancona in 1, 2, 7, 12, 12A and one without a number (white); Barnevelder in
    // 4, 5, 7 and 14. Group 03: Sebright in 3.
    void cages() {
        one().append(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Wit"}});
        const std::pair<const char*, const char*> entries[] = {
            {"01   1", "    1 "}, {"01   1", "    2 "}, {"03   1", "    3 "}, {"01   2", "    4 "},
            {"01   2", "    5 "}, {"01   1", "    7 "}, {"01   2", "    7 "}, {"01   1", "   12 "},
            {"01   1", "   12A"}, {"01   2", "   14 "}, {"01   1", ""}};
        for (const auto& [rascd, kooi] : entries) entry("1", rascd, kooi, {{"SUBSHOWCD", " 1"}, {"KLEURCD", "01   1"}});
    }
    std::string attentionList(const std::string& groups, char cagesGiven) {
        con().keys({'6'});
        one().type(groups);
        con().keys({Key::Enter, 'J', cagesGiven, Key::Enter, kListWaits, Key::Enter, Key::Esc});
        TTbe(app());
        return testsupport::fileText(tekst + "T_Kooienlijst - attentielijst voor opbouwen.rtf");
    }
    std::string attention(const std::string& subject, const std::string& reason) {
        return p().rtf_begin + RTFOPMAAK("") + subject + p().rtf_tab + reason + p().rtf_eind;
    }
};

TEST_F(AttentionList, GapsRepeatsAndANumbersOfTheSelectedGroupsInEitherOrder) {
    cages();
    for (const char cagesGiven : {'J', 'N'}) {
        SCOPED_TRACE(cagesGiven);
        const std::string doc = attentionList("1", cagesGiven);
        EXPECT_THAT(doc, HasSubstr("Attentielijst kooien voor opbouwen etc. d.d. 16-12-26"));
        EXPECT_THAT(doc, HasSubstr("Diergroep: Grote hoenders"));
        EXPECT_THAT(doc, Not(HasSubstr("Dwerghoenders")));
        // Cage 3 is given in group 03, which was not selected: no gap there.
        EXPECT_THAT(doc, Not(HasSubstr("Kooi 3")));
        EXPECT_THAT(doc, HasSubstr(attention("Kooi 6", "Vervallen")));
        EXPECT_THAT(doc, HasSubstr(attention("Kooi 8 t/m 11", "Vervallen")));
        EXPECT_THAT(doc, HasSubstr(attention("Kooi 13", "Vervallen")));
        EXPECT_THAT(doc, HasSubstr(attention("Kooi 12A Ancona", "A-nummer")));
        // Cage 7 on two entries of different breeds: one line, also when they are apart.
        EXPECT_THAT(doc, HasSubstr(attention("Kooi 7", "Meer dan eenmaal toegekend")));
        EXPECT_EQ(testsupport::occurrences(doc, "Meer dan eenmaal toegekend"), 1);
        EXPECT_EQ(testsupport::occurrences(doc, "Vervallen"), 3);
        EXPECT_THAT(doc, Not(HasSubstr("Kooi 12 ")));
        EXPECT_THAT(doc, HasSubstr(attention("Ancona Wit", "Geen kooinummer toegekend!")));
        EXPECT_EQ(testsupport::openGroups(doc), 0);
    }
}

// The gap before the first number was left out when the list began with an entry without a
// number: counting starts at 1 then. A list that begins with a number has no gap below it.
TEST_F(AttentionList, AListBeginningWithoutANumberCountsTheGapFromOne) {
    one().append(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Wit"}});
    entry("1", "01   1", "   10 ", {{"SUBSHOWCD", " 1"}, {"KLEURCD", "01   1"}});
    EXPECT_THAT(attentionList("1", 'J'), Not(HasSubstr("Vervallen")));
    entry("1", "01   1", "", {{"SUBSHOWCD", " 1"}, {"KLEURCD", "01   1"}});
    const std::string doc = attentionList("1", 'J');
    EXPECT_THAT(doc, HasSubstr(attention("Kooi 1 t/m 9", "Vervallen")));
    EXPECT_EQ(testsupport::occurrences(doc, "Vervallen"), 1);
}

TEST_F(AttentionList, GroupsOfNumbersWithoutGapsHaveNoLines) {
    // Cages 1-2 and 4-5 in group 01 with cage 3 in group 03, only 01 selected.
    for (const auto& [rascd, kooi] : {std::pair{"01   1", "    1 "}, {"01   1", "    2 "}, {"03   1", "    3 "},
                                      {"01   2", "    4 "}, {"01   2", "    5 "}})
        entry("1", rascd, kooi, {{"SUBSHOWCD", " 1"}});
    const std::string doc = attentionList("01", 'J');
    EXPECT_THAT(doc, Not(HasSubstr("Diergroep")));
    EXPECT_THAT(doc, Not(HasSubstr("Kooi ")));
    EXPECT_THAT(doc, HasSubstr("Attentielijst kooien voor opbouwen"));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
}

}  // namespace
}  // namespace zandor::showtest
