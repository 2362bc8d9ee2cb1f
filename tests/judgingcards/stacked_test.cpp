// The stacked order: cards placed column by column over the pages.
#include <gtest/gtest.h>

#include <string>

#include "judgingcards/stackedorder.hpp"

namespace zandor {
namespace {

// The pages as text: one line per page, a letter per card ('.' for an empty position), the
// entries' cards by their record number.
std::string pagesOf(const StackingTable& table) {
    std::string s;
    for (int page = 1; page <= table.pages(); ++page) {
        for (int column = 1; column <= table.across(); ++column) {
            const CardPlace& card = table.at(page, column);
            s += card.kind == cardkind::none    ? std::string(".")
                 : card.kind == cardkind::entry ? std::to_string(card.recno)
                                                : std::string(1, card.kind);
        }
        s += '|';
    }
    return s;
}

StackingTable stackOneJudge(int entries, int across) {
    const int places = 5 + entries;
    StackingTable table(places, across);
    EXPECT_TRUE(table.place({cardkind::instructions, 1}));
    EXPECT_TRUE(table.place({cardkind::judge, 1}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(table.place({cardkind::blank, 1}));
    for (int e = 1; e <= entries; ++e) EXPECT_TRUE(table.place({cardkind::entry, static_cast<std::uint32_t>(e)}));
    return table;
}

TEST(StackedOrder, PilesLaidOnEachOtherGiveTheRunOrder) {
    struct Case {
        int entries;
        int across;
        const char* pages;
    } cases[] = {
        // One judge with five entries, two across: 10 places, 6 pages.
        {5, 2, "H2|K3|L4|L5|L.|1.|"},
        // Two entries, three across: 7 places, 3 pages.
        {2, 3, "HL2|KL.|L1.|"},
        // A multiple of k: 6 places, 3 across, 3 pages with an empty third column.
        {1, 3, "HL.|KL.|L1.|"},
        // An empty selection: the instructions and one judge group, 3 pages of 2.
        {0, 2, "HL|KL|L.|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pagesOf(stackOneJudge(c.entries, c.across)), c.pages) << c.entries << " across " << c.across;
    }
}

TEST(StackedOrder, NoCardLandsBeyondTheTable) {
    StackingTable table(3, 2);  // 2 pages: 4 cells for 3 counted cards
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(table.place({cardkind::entry, static_cast<std::uint32_t>(i)}));
    EXPECT_FALSE(table.place({cardkind::entry, 5}));
    EXPECT_EQ(pagesOf(table), "13|24|");
}

}  // namespace
}  // namespace zandor
