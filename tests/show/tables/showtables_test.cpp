// Opening the entry tables: the repair of the entry-number table and a table that cannot be
// opened; the entries menu leaves no table open.
#include "show/show.hpp"
#include "show/show_fixture.hpp"

namespace zandor::showtest {
namespace {

struct CatCodeCase {
    const char* name;
    std::vector<std::string> before;  // `nummer` of the records present before
    std::vector<std::string> after;   // of every record afterwards
};

class CatCodeRepair : public ShowTest, public ::testing::WithParamInterface<CatCodeCase> {};

TEST_P(CatCodeRepair, KeepsTwoRecordsNeverBelowTheStart) {
    const CatCodeCase& c = GetParam();
    ASSERT_TRUE(openShowTable(app(), kCatCodeArea, false, 0, 0, "CATCODE").ok());
    for (const std::string& n : c.before) one().append(kCatCodeArea, {{"NUMMER", n}});
    ASSERT_TRUE(app().db.closeAll().ok());

    openTables();
    EXPECT_EQ(app().db.selected(), kCatArea);
    WorkArea& catcode = app().db.area(kCatCodeArea);
    EXPECT_FALSE(catcode.exclusive());
    ASSERT_EQ(catcode.lastRec(), c.after.size());
    for (std::uint32_t r = 1; r <= c.after.size(); ++r)
        EXPECT_EQ(fieldAt(catcode, r, "NUMMER"), c.after[r - 1]) << "record " << r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatCodeRepair,
    ::testing::Values(CatCodeCase{"empty", {}, {"!!!", "!!!"}},
                      CatCodeCase{"oneBlank", {""}, {"!!!", "!!!"}},
                      CatCodeCase{"oneCounted", {"!#a"}, {"!#a", "!!!"}},
                      CatCodeCase{"belowStart", {"  x", "!!!"}, {"!!!", "!!!"}},
                      CatCodeCase{"thirdUntouched", {"!!\"", "!!!", "   "}, {"!!\"", "!!!", "   "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowTest, OrdersAfterOpening) {
    openTables();
    EXPECT_EQ(cat().order(), 1);
    EXPECT_EQ(cat().orderCount(), kCatIndexFiles);
    EXPECT_EQ(vrk().order(), 2);
    EXPECT_EQ(app().db.area(kSubshowArea).alias(), "SUBSHOW");
    EXPECT_EQ(cat().relationCount(), 0);
}

TEST_F(ShowTest, SecondWorkstationIsRefusedWhileTheFirstWorksWithEntries) {
    openTables();
    auto other = another();
    // A message naming the entry-number table, back to the show menu, nothing open.
    other->con.keys({Key::Enter});
    TTb(other->app);
    EXPECT_TRUE(other->con.showed("Invoernummers"));
    for (int n = 1; n <= kCatCodeArea; ++n) EXPECT_FALSE(other->app.db.area(n).used()) << n;
}

TEST_F(ShowTest, MissingTableStopsTheOpeningThere) {
    std::filesystem::remove(DBFBESTAND(app(), kKleurArea));
    int failedArea = 0;
    EXPECT_FALSE(openEntryTables(app(), &failedArea).ok());
    EXPECT_EQ(failedArea, kKleurArea);
    EXPECT_TRUE(app().db.area(kRasArea).used());
    EXPECT_FALSE(app().db.area(kKlasArea).used());

    one().keys({Key::Enter});
    TTb(app());
    for (int n = 1; n <= kCatCodeArea; ++n) EXPECT_FALSE(app().db.area(n).used()) << n;
}

TEST_F(ShowTest, EntriesMenuClosesItsTablesAndReleasesLocks) {
    one().keys({Key::Esc});
    TTb(app());
    EXPECT_FALSE(cat().used());
    EXPECT_FALSE(app().db.area(kCatCodeArea).used());
    // Another workstation can enter now.
    auto other = another();
    EXPECT_TRUE(openEntryTables(other->app).ok());
}

}  // namespace
}  // namespace zandor::showtest
