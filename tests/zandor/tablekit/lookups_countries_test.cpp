// The country list of the country look-ups: read when a show is loaded, and again by LOADLAND
// after the countries table changed.
#include <gtest/gtest.h>

#include "platform/zandor/tablekit/activeshow.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "zandor/tablekit/showtables_fixture.hpp"

namespace zandor::testing {
namespace {

constexpr int kLand = 11;

class CountryListTest : public ShowTest {};

TEST_F(CountryListTest, LoadingTheShowReadsItsCountriesInCodeOrder) {
    open(kLand);
    // NL is stored before B, so record order and code order differ: a list read in record order
    // would put NL at index 0 and fail the checks below.
    append(kLand, {{"LANDCD", std::string("NL")}, {"LAND", std::string("Nederland")}});
    append(kLand, {{"LANDCD", std::string("B")}, {"LAND", std::string("Belgie")}});
    // Closed here so that the area found unused at the end says something about the loading, not
    // about this setup.
    ASSERT_TRUE(app().db.closeAll().ok());

    activateShow(app(), 'T');
    ASSERT_EQ(app().session.aLand.size(), 2u);
    EXPECT_EQ(app().session.aLand[0].first, "B");
    EXPECT_EQ(app().session.aLand[1].second, "Nederland");
    // The code is stored as "NL" and asked for as "nl": the look-up must find it whatever the
    // case.
    EXPECT_TRUE(ZOEKINARRAY(app(), "aLand", "nl", 5, 10, 4));
    EXPECT_FALSE(ZOEKINARRAY(app(), "aLand", "D", 5, 10, 4));
    EXPECT_FALSE(app().db.area(kLand).used()) << "loading the show leaves no table open";
}

TEST_F(CountryListTest, LoadlandReadsTheCountriesTableAgain) {
    WorkArea& land = open(kLand);
    // With no records yet, the list must come out empty; the call after the append must then pick
    // up the one new country.
    LOADLAND(app(), land);
    EXPECT_TRUE(app().session.aLand.empty());
    append(kLand, {{"LANDCD", std::string("D")}, {"LAND", std::string("Duitsland")}});
    LOADLAND(app(), land);
    ASSERT_EQ(app().session.aLand.size(), 1u);
    EXPECT_EQ(app().session.aLand[0].first, "D");
}

}  // namespace
}  // namespace zandor::testing
