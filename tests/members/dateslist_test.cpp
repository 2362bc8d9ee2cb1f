// The list of membership and birth dates with the youth check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "memberlists_fixture.hpp"

namespace zandor::memberstest {
namespace {

// Fixes the day for the tests that run the list, because the expected years, ages and heading date
// all depend on it.
class DatesListTest : public MemberListFixture {
protected:
    void SetUp() override {
        MemberListFixture::SetUp();
        st->clock.set(Date::fromYmd(2026, 3, 16));
        con().keysOnlyForWaits();
    }
};

TEST_F(DatesListTest, CompletedYearsCountFromTheDayAfterTheAnniversaryAndAreNeverNegative) {
    const Date today = Date::fromYmd(2026, 3, 16);
    // The expected text is three wide, padded on the left. From 15 March 2025 a full year has
    // passed by 16 March 2026, but from 16 March 2025 it still counts 0. The 1900 date also gives
    // 0, not 126.
    const struct {
        Date since;
        const char* years;
    } cases[] = {
        {Date::fromYmd(2025, 3, 15), "  1"}, {Date::fromYmd(2025, 3, 16), "  0"}, {Date::fromYmd(2026, 3, 16), "  0"},
        {Date::fromYmd(2026, 3, 15), "  0"}, {Date::fromYmd(2001, 2, 28), " 25"}, {Date::fromYmd(1900, 1, 1), "  0"},
    };
    for (const auto& c : cases) EXPECT_EQ(VPddDatum(c.since, today), c.years) << DTOC(c.since, true);
}

TEST_F(DatesListTest, TheAgeOnTheFirstOfJanuaryIsCheckedAgainstTheYouthMark) {
    person("1", {{"DATUMLID", Date::fromYmd(2025, 3, 15)}});
    person("2", {{"DATUMLID", Date::fromYmd(2026, 3, 16)}});
    // Unlike the membership years, the age already counts on the birthday itself: 17 here, not 16.
    person("3", {{"DATUMGEB", Date::fromYmd(2009, 1, 1)}, {"JEUGD", "N"}});
    person("4", {{"DATUMGEB", Date::fromYmd(2009, 12, 31)}, {"JEUGD", "J"}});
    person("5", {{"JEUGD", "N"}});  // no dates: left out
    person("6", {{"DATUMGEB", Date::fromYmd(2008, 6, 1)}, {"JEUGD", "J"}});
    // The answers are queued before VPdd runs, since it reads them while it builds the list.
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter});
    VPdd(app());
    const std::string doc = testsupport::fileText(tekst + "T_VP Lijst met datum lid en geboortedatum.rtf");
    // Searching with the row's end attached pins the last column, so "17" followed by " *" does
    // not pass for a plain 17.
    const std::string end = app().rtf.rtf_eind;
    EXPECT_NE(doc.find("\\tab   1" + end), std::string::npos) << doc;
    EXPECT_NE(doc.find("\\tab   0" + end), std::string::npos);
    // Born on 1 January 2009: 17 on 1 January 2026, so no longer of youth age.
    EXPECT_NE(doc.find("Lid 3\\tab Ede\\tab \\tab \\tab 01-01-2009\\tab 17" + end), std::string::npos);
    EXPECT_NE(doc.find("J4\\tab Lid 4"), std::string::npos);
    EXPECT_NE(doc.find("\\tab 16" + end), std::string::npos);     // youth, 16: right
    // Person 6, born 1 June 2008, is 17 on 1 January 2026 and still marked J, hence the star;
    // person 3 is also 17 but marked N and gets none.
    EXPECT_NE(doc.find("\\tab 17 *" + end), std::string::npos);   // youth, 17: wrong
    EXPECT_EQ(doc.find("Lid 5"), std::string::npos);
    EXPECT_NE(doc.find("per 01-01-2026"), std::string::npos);
}

}  // namespace
}  // namespace zandor::memberstest
