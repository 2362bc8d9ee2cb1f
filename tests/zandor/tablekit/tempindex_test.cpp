// The row orders of the temporary index types on a small show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/zandor/app/files.hpp"
#include "platform/zandor/tablekit/activeshow.hpp"
#include "showtables_fixture.hpp"

namespace zandor {
namespace {

using testing::ShowTest;

class TempIndexTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        // Catalogue order: group 03 before group 01. Federations: 01 "2", 03 "1".
        app().show.aDiergroepVolgordeCat[2] = "01";
        app().show.aDiergroepVolgordeCat[0] = "02";
        app().show.aDiergroepBond[0] = "2";
        app().show.aDiergroepBond[2] = "1";

        open(1);
        exhibitor("    1", "Zwart, P.", "1000AB", "  11", "1398", "    ", "AA", "A12-45678");
        exhibitor("    2", "Appel, J.", "5000CC", "    ", "    ", "1398", "CC", "12345");
        exhibitor("    3", "Mol, K.", "9999AA", "   5", "    ", "    ", "BB", "B01-999");
        open(5);
        for (auto [code, seq] : {std::pair{"03 1", "2"}, {"03 2", "1"}, {"01 1", "1"}, {"01 2", "2"}})
            append(5, {{"KLASCD", std::string(code)}, {"AANTAL", std::string(seq)}});
        open(3);
        append(3, {{"RASCD", std::string("01   5")}, {"KOOIMAAT", std::string("C")}});
        append(3, {{"RASCD", std::string("01   7")}, {"KOOIMAAT", std::string("A")}});
        append(3, {{"RASCD", std::string("03  12")}, {"KOOIMAAT", std::string("B")}});
        open(2);
        //     kooi      show  rascd     variety colour    class   inzcd    judge   points   coll sys
        entry("   12 ", "10", "03  12", "    ", "03  12", "03 1", "    2", "  15", "94",    "A", "5");
        entry("    3 ", "10", "01   5", "01 1", "01   5", "01 2", "    1", "  15", "96",    " ", "2");
        entry("      ", "10", "03  12", "    ", "03  12", "03 1", "    1", "  20", "93/95", "A", "9");
        entry("    7 ", "20", "01   7", "    ", "01   5", "01 1", "    3", "    ", "95.5",  " ", "1");
        entry("    5A", "10", "03  12", "    ", "03  12", "03 2", "    2", "  20", "",      "B", "3");
        entry("    1 ", "10", "01   5", "01 1", "01   5", "01 2", "    2", "  15", "90",    " ", "4");
    }

    void exhibitor(const char* code, const char* name, const char* postcode, const char* carrier,
                   const char* club1, const char* club2, const char* checkin, const char* breeder) {
        append(1, {{"INZCD", std::string(code)}, {"NAAM", std::string(name)}, {"POSTCD", std::string(postcode)},
                   {"RELACD", std::string(carrier)}, {"SPC1", std::string(club1)}, {"SPC2", std::string(club2)},
                   {"CHECKIN", std::string(checkin)}, {"BONDSNR1", std::string(breeder)}});
    }

    void entry(const char* kooi, const char* show, const char* breed, const char* variety, const char* colour,
               const char* klas, const char* inz, const char* judge, const char* points, const char* coll,
               const char* sys) {
        append(2, {{"KOOI", std::string(kooi)}, {"SUBSHOWCD", std::string(show)}, {"RASCD", std::string(breed)},
                   {"SUBRASCD", std::string(variety)}, {"KLEURCD", std::string(colour)},
                   {"KLASCD", std::string(klas)}, {"INZCD", std::string(inz)}, {"KEURMCD", std::string(judge)},
                   {"PUNTEN", std::string(points)}, {"MARKCOLL", std::string(coll)},
                   {"SYSSELECT", std::string(sys)}, {"NUMMER", std::to_string(++entries)}});
    }
    int entries = 0;

    // Builds type nType on area n and returns the record numbers in its order.
    std::vector<std::uint32_t> orderOf(int n, int nType, const TempIndexOptions& options = {}) {
        WorkArea& area = app().db.area(n);
        std::string file;
        const auto order = INDEXTIJDELIJK(app(), area, nType, file, options);
        EXPECT_TRUE(order.ok()) << order.status().message();
        if (!order.ok()) return {};
        EXPECT_TRUE(area.inOrder(area.leadingOrder())) << "the controlling order stays";
        EXPECT_TRUE(area.setOrder(order.value()).ok());
        std::vector<std::uint32_t> rows;
        for (Status s = area.goTop(); s.ok() && !area.eof(); s = area.skip(1)) rows.push_back(area.recNo());
        EXPECT_TRUE(area.setOrder(area.leadingOrder()).ok());
        EXPECT_TRUE(area.clearOrders().ok());
        EXPECT_FALSE(std::filesystem::exists(file)) << "the temporary file goes with its order";
        EXPECT_TRUE(setShowOrders(app(), area, n).ok());
        return rows;
    }
};

struct OrderCase {
    int area;
    int type;
    std::vector<std::uint32_t> rows;
    TempIndexOptions options = {};
};

TEST_F(TempIndexTest, EachTypeGivesTheOrderItsListsNeed) {
    const OrderCase cases[] = {
        {2, 2, {3, 6, 2, 5, 1, 4}},     // show group, cage (unnumbered first)
        {2, 59, {5, 3, 1, 2, 6, 4}},    // catalogue: group order setting, class sequence, exhibitor
        {2, 25, {5, 1, 3, 2, 6, 4}},    // as 59 with the random key in a class
        {2, 33, {5, 1, 3, 6, 2, 4}},    // catalogue, numbered entries of a class before unnumbered
        {2, 5, {1, 5, 6, 4, 2, 3}},     // exhibitor name through INZ
        {2, 6, {2, 3, 1, 5, 6, 4}},     // exhibitor postcode through INZ
        {2, 7, {3, 1, 5, 2, 6, 4}},     // catalogue order of the group, exhibitor
        {2, 11, {6, 1, 5, 4, 2, 3}},    // carrier (none first), exhibitor, group
        {2, 21, {4, 2, 6, 1, 3, 5}},    // group, judge (none first), breed
        {2, 38, {4, 2, 6, 1, 3, 5}},    // group, cage size of the breed
        {2, 43, {2, 6, 4, 3, 1, 5}},    // group, exhibitor, points highest first
        {2, 1, {3, 1, 5, 2, 6, 4}},     // show group, breed, class number, exhibitor
        {2, 26, {2, 3, 6, 1, 5, 4}},    // exhibitor, collection mark
        {2, 28, {2, 6, 3, 1, 5, 4}},    // show group, collection mark, group, exhibitor
        {2, 45, {2, 6, 3, 1, 5, 4}},    // show group, breed, exhibitor, points highest first
        {2, 27, {4, 2, 6, 1, 3, 5}},    // judge (none first), group
        {2, 51, {3, 2, 6, 5, 1, 4}},    // exhibitor, cage
        {1, 10, {2, 1, 3}, {.cSpeciaalclub = "1398"}},  // club members first, by name
        {1, 10, {2, 3, 1}, {.cSpeciaalclub = "12"}},    // no members: by name
        {1, 47, {1, 3, 2}},             // date first entered
        {1, 49, {3, 2, 1}},             // member part of breeder number 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orderOf(c.area, c.type, c.options), c.rows) << "type " << c.type << " club " << c.options.cSpeciaalclub;
    }
}

TEST_F(TempIndexTest, HonourPrizesSalesAndLedgerOrders) {
    open(8);
    append(8, {{"EPCD", std::string("    1 ")}, {"SUBSHOWCD", std::string("10")}, {"GROEPCD", std::string("01")},
               {"INZCD", std::string("    1")}});
    append(8, {{"EPCD", std::string("    2 ")}, {"SUBSHOWCD", std::string("10")}, {"GROEPCD", std::string("03")},
               {"INZCD", std::string("    2")}});
    append(8, {{"EPCD", std::string("    3 ")}, {"SUBSHOWCD", std::string("10")}, {"GROEPCD", std::string("03")},
               {"INZCD", std::string("    1")}});
    EXPECT_EQ(orderOf(8, 16, {.cSplitsen = "G"}), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(orderOf(8, 16, {.cSplitsen = "B"}), (std::vector<std::uint32_t>{2, 3, 1}));
    EXPECT_EQ(orderOf(8, 14), (std::vector<std::uint32_t>{2, 1, 3}));

    open(10);
    append(10, {{"SAMEN", std::string("1")}, {"KOOI", std::string("   12 ")}});
    append(10, {{"SAMEN", std::string("2")}, {"KOOI", std::string("    3 ")}});
    EXPECT_EQ(orderOf(10, 48), (std::vector<std::uint32_t>{2, 1}));  // the entry's animal group

    open(15);
    for (auto [nr, br, dc, rub] : {std::tuple{"0100", "R", "C", "100"}, {"0200", "B", "D", "200"},
                                   {"0300", "B", "C", "300"}, {"0400", "R", "D", "050"}})
        append(15, {{"REKNR", std::string(nr)}, {"BR", std::string(br)}, {"DC", std::string(dc)},
                    {"RUBRIEK", std::string(rub)}});
    EXPECT_EQ(orderOf(15, 30), (std::vector<std::uint32_t>{3, 2, 1, 4}));
}

TEST_F(TempIndexTest, EveryTypeBuildsOnItsTableAndRefusesAnother) {
    const int onCat[] = {1, 2, 3, 5, 6, 7, 11, 20, 21, 23, 24, 25, 26, 27, 28, 33, 34, 35, 38, 40, 41, 42, 43,
                         45, 46, 51, 52, 53, 59};
    for (int type : onCat) EXPECT_EQ(orderOf(2, type).size(), 6u) << "type " << type;
    for (int type : {10, 12, 13, 47, 49, 50}) EXPECT_EQ(orderOf(1, type).size(), 3u) << "type " << type;
    open(8);
    for (int type : {14, 16, 17, 18, 19, 44, 54, 55, 56, 57, 58, 60}) EXPECT_TRUE(orderOf(8, type).empty()) << type;

    std::string file;
    EXPECT_FALSE(INDEXTIJDELIJK(app(), app().db.area(2), 10, file).ok());   // an INZ order on CAT
    EXPECT_FALSE(INDEXTIJDELIJK(app(), app().db.area(2), 99, file).ok());   // no such type
    EXPECT_FALSE(INDEXTIJDELIJK(app(), app().db.area(1), 2, file).ok());    // a CAT order on INZ
}

// Regression: a catalogue run that was killed left its temporary index in the temporary
// folder for ever, and the empty one of a full disk survived a restart. Opening a show removes
// every temporary file that nobody holds; the index a run is using at that moment stays.
TEST_F(TempIndexTest, LeftOverTemporaryFilesGoWhenAShowIsOpenedButNotOnesInUse) {
    std::string inUse;
    const auto order = INDEXTIJDELIJK(app(), app().db.area(2), 59, inUse);
    ASSERT_TRUE(order.ok());
    const std::string temp = app().folders.cMapTemp;
    const std::string killed = TEMPFILE(temp, "i"), empty = TEMPFILE(temp, "i");
    ASSERT_TRUE(SCHRIJFFILE(killed, INLEZENFILE(inUse)));  // what a killed run leaves
    const std::string spill = killed + ".srt";
    ASSERT_TRUE(SCHRIJFFILE(spill, std::string(4096, 'x')));
    const std::string other = temp + "Unzip.tmp";  // not a temporary index: not ours to judge
    ASSERT_TRUE(SCHRIJFFILE(other, "x"));

    testing::Workstation second(folder);
    activateShow(second.app, 'T');
    for (const std::string& gone : {killed, empty, spill}) EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
    EXPECT_TRUE(std::filesystem::exists(other));
    ASSERT_TRUE(std::filesystem::exists(inUse));
    // The run goes on with its order, and the file goes with it.
    WorkArea& cat = app().db.area(2);
    ASSERT_TRUE(cat.setOrder(order.value()).ok());
    std::vector<std::uint32_t> rows;
    for (Status st = cat.goTop(); st.ok() && !cat.eof(); st = cat.skip(1)) rows.push_back(cat.recNo());
    EXPECT_EQ(rows, (std::vector<std::uint32_t>{5, 3, 1, 2, 6, 4}));
    ASSERT_TRUE(cat.setOrder(kCatByExhibitor).ok() && cat.clearOrders().ok());
    EXPECT_FALSE(std::filesystem::exists(inUse));
}

// The name a temporary order is given sets it while it is there, and only then: once the
// order list is opened anew and another temporary order stands where it stood, the name is
// refused and told, and CAT keeps its order instead of moving into the other one.
TEST_F(TempIndexTest, TheNameOfATemporaryOrderHoldsOnlyWhileItIsThere) {
    std::vector<std::string> faults;
    app().db.setFaultHandler([&faults](const Status& failure) { faults.push_back(failure.message().logText()); });
    WorkArea& cat = app().db.area(2);
    std::string byShowGroupFile, byClassFile;
    const Result<OrderName> byShowGroup = INDEXTIJDELIJK(app(), cat, 2, byShowGroupFile);
    ASSERT_TRUE(byShowGroup.ok());
    ASSERT_TRUE(cat.setOrder(byShowGroup.value()).ok());
    EXPECT_TRUE(cat.inOrder(byShowGroup.value()));
    EXPECT_TRUE(cat.inOrder(tempOrderName(2)));  // the name another part of the program knows it by

    ASSERT_TRUE(setShowOrders(app(), cat, 2).ok());  // the temporary order leaves
    ASSERT_TRUE(INDEXTIJDELIJK(app(), cat, 1, byClassFile).ok());
    ASSERT_TRUE(cat.setOrder(kCatByCage).ok());
    EXPECT_FALSE(cat.useOrder(byShowGroup.value()));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("SUBSHOWCD+KOOI"), std::string::npos) << faults[0];
    EXPECT_TRUE(cat.inOrder(kCatByCage));
    EXPECT_EQ(app().db.area(1).setOrder(byShowGroup.value()).code(), TableErrc::noSuchOrder);  // nor on INZ
    ASSERT_TRUE(setShowOrders(app(), cat, 2).ok());
}

// A temporary index that cannot be made leaves no file behind.
TEST_F(TempIndexTest, AFailedTemporaryIndexLeavesNoFile) {
    std::string file;
    EXPECT_FALSE(INDEXTIJDELIJK(app(), app().db.area(2), 10, file).ok());  // an INZ order on CAT
    EXPECT_FALSE(file.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace zandor
