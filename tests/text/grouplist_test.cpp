// Lists of animal groups compare whole codes.
#include "platform/text/grouplist.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zandor;

// Checks that parse brings a typed list of group codes into one fixed form and that contains then
// looks a group up in it. Parse drops blanks and empty entries and writes small numbers with two
// digits, so "1" and "001" both become "01". Entries such as "a" or "0103" stay in codes(), yet
// contains is expected to find nothing for them, not even the same text.
TEST(GroupList, Parse) {
    const struct {
        const char* typed;
        std::vector<std::string> codes;
    } cases[] = {
        {"01,03,11", {"01", "03", "11"}},
        {" 1, 3,,11 ", {"01", "03", "11"}},
        {"1 8", {"18"}},
        {"001,99", {"01", "99"}},
        {"1,a,100,0", {"01", "a", "100", "0"}},
        {"0103", {"0103"}},
        {"", {}},
        {" , ,", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupList::parse(c.typed).codes(), c.codes) << c.typed;
    // text() joins the codes as parse left them, so the empty entry between 3 and 11 leaves no
    // double comma.
    EXPECT_EQ(GroupList::parse(" 1, 3,,11 ").text(), "01,03,11");
    EXPECT_TRUE(GroupList::parse(" , ").empty());
    EXPECT_FALSE(GroupList::parse("5").empty());
}

TEST(GroupList, ContainsWholeCodesOnly) {
    const struct {
        const char* typed;
        const char* group;
        bool in;
    } cases[] = {
        {"01,03,11", "01", true},  {"01,03,11", " 1", true},  {"01,03,11", "1", true},
        {"01,03,11", "11", true},  {"01,03,11", "10", false}, {"01,03,11", "13", false},
        {"01,03,11", "0", false},  {"01,03,11", "", false},   {"01,03,11", "01,03", false},
        // The substring test let "0103" select group 10; a whole-code compare does not.
        {"0103", "10", false},     {"0103", "01", false},     {"0103", "03", false},
        {"0103", "0103", false},   {"1,a", "a", false},       {"", "01", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GroupList::parse(c.typed).contains(c.group), c.in)
            << "\"" << c.group << "\" in \"" << c.typed << "\"";
    }
    // The number form must agree with the text form: 3 finds "03", but 103 must not match by its
    // last two digits.
    const GroupList list = GroupList::parse("01,03,11");
    EXPECT_TRUE(list.contains(3));
    EXPECT_TRUE(list.contains(11));
    EXPECT_FALSE(list.contains(10));
    EXPECT_FALSE(list.contains(0));
    EXPECT_FALSE(list.contains(103));
    EXPECT_FALSE(list.contains(-1));
}
