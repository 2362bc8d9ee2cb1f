// The honour-prize tables: the animal-group test of the prize lists and the relation sets.
#include "honourprizes/honourprizes_fixture.hpp"

namespace zandor::prizetest {
namespace {

// One row: the list as typed, the prize's two-character GROEPCD (two spaces when it has no group),
// and the expected answer.
struct GroupCase {
    const char* typed;
    const char* group;
    bool passes;
};

// Codes match per comma-separated item, not as a substring: "0103" does not contain group 10,
// while "1,3" still finds 01. A blank group passes only through a capital L in the list; an empty
// list passes nothing, not even a blank group.
TEST_F(PrizeTest, AnimalGroupListComparesWholeCodes) {
    const GroupCase cases[] = {
        {"01,03", "01", true},   {"01, 03", "03", true}, {"01,03", "10", false}, {"0103", "10", false},
        {"1,3", "01", true},     {"", "01", false},      {"", "  ", false},      {"L", "  ", true},
        {"L", "01", false},      {"l", "  ", false},     {"L,01", "01", true},   {"L,01", "  ", true},
    };
    WorkArea& epv = app().db.area(kEpvArea);
    for (const GroupCase& c : cases) {
        // Each round adds another prize with code 1. The record goBottom lands on is given the
        // group and then tested, so earlier rounds do not disturb the result.
        prize("    1 ", "Prijs");
        ASSERT_TRUE(epv.goBottom().ok());
        ASSERT_TRUE(epv.lockRecord(epv.recNo()).ok() && epv.putText("GROEPCD", c.group).ok() && epv.unlock().ok());
        EXPECT_EQ(EPDierGroepCheck(epv, c.typed), c.passes) << "list '" << c.typed << "', group '" << c.group << "'";
    }
}

// Looking up cages sets CAT's relations again and again; they never grow, and EPI gets its own
// back with the set of the EPI screens.
TEST_F(PrizeTest, RelationSetsReplaceThemselves) {
    EPRelatie(app(), 2);
    EXPECT_EQ(app().db.area(kEpiArea).relationCount(), 9);
    // Three rounds, because relations that piled up would push CAT past 3; the count for EPI must
    // drop to 0 meanwhile.
    for (int i = 0; i < 3; ++i) {
        EPRelatie(app(), 3);
        EPRelatie(app(), 4);
    }
    EXPECT_EQ(app().db.area(kCatArea).relationCount(), 3);
    EXPECT_EQ(app().db.area(kEpiArea).relationCount(), 0);
    EPRelatie(app(), 2);
    EXPECT_EQ(app().db.area(kEpiArea).relationCount(), 9);
    EPRelatie(app(), 1);
    EXPECT_EQ(app().db.area(kEpvArea).relationCount(), 1);
}

// A prize shows the name of the club that offers it through the relation.
TEST_F(PrizeTest, PrizeFindsItsClub) {
    testsupport::appendRecord(app(), kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindiervrienden"}});
    prize("    5 ", "Prijs");
    WorkArea& epv = app().db.area(kEpvArea);
    ASSERT_TRUE(epv.goTop().ok());
    ASSERT_TRUE(epv.lockRecord(epv.recNo()).ok() && epv.putText("SPECCD", "  12").ok() && epv.unlock().ok());
    // Moving again after SPECCD is filled makes the relation look up the club with the new code.
    ASSERT_TRUE(epv.goTop().ok());
    EXPECT_EQ(AllTrim(app().db.area(kSpcArea).text("NAAM")), "Kleindiervrienden");
}

}  // namespace
}  // namespace zandor::prizetest

namespace zandor::prizetest {
namespace {

// Awarded needs TOEKEN "J" and a real cage: "NT" or blanks fail. To be paid needs that plus "J" in
// both GELD and UITKEREN, so the "NT" row is unpaid despite both.
TEST_F(PrizeTest, AwardedAndToBePaid) {
    struct Case {
        const char* toeken;
        const char* kooi;
        const char* geld;
        const char* uitkeren;
        bool awarded, paid;
    };
    const Case cases[] = {
        {"J", "   12 ", "J", "J", true, true},   {"J", "   12 ", "J", "N", true, false},
        {"J", "   12 ", "N", "J", true, false},  {"N", "   12 ", "J", "J", false, false},
        {"J", "NT    ", "J", "J", false, false}, {"J", "      ", "J", "J", false, false},
    };
    WorkArea& epi = app().db.area(kEpiArea);
    for (const Case& c : cases) {
        // All rows share prize code 1, so the record number is what picks out the new one.
        const auto recno = testsupport::appendRecord(
            app(), kEpiArea, {{"EPCD", "    1 "}, {"TOEKEN", c.toeken}, {"KOOI", c.kooi}, {"GELD", c.geld}, {"UITKEREN", c.uitkeren}});
        ASSERT_TRUE(epi.goTo(recno).ok());
        EXPECT_EQ(isAwarded(epi), c.awarded) << c.toeken << c.kooi << c.geld << c.uitkeren;
        EXPECT_EQ(isToBePaid(epi), c.paid) << c.toeken << c.kooi << c.geld << c.uitkeren;
    }
}

}  // namespace
}  // namespace zandor::prizetest
