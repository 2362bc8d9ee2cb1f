// Converting breeder numbers to the new regions.
#include "members_fixture.hpp"

#include "members/regions.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "support/records.hpp"
#include "support/runtrial.hpp"

namespace zandor::memberstest {
namespace {

std::optional<std::string> listed(const std::string& number) {
    if (number == "45678") return "N07";
    if (number == "12345") return "Z03";
    if (number == "9500") return "M02";
    return std::nullopt;
}

struct ConvertCase {
    const char* number;
    bool nbs;
    const char* result;
    RegionCounts counts;
};

TEST(ConvertBreederNumber, TableOfNumbers) {
    const ConvertCase cases[] = {
        {"B12-45678", false, "N07-45678", {1, 0, 0}},
        {"B12-45678", true, "Verwijder", {0, 0, 1}},     // outside 30000-35000
        {"12345", false, "Verwijder", {0, 0, 1}},        // found, but outside both ranges
        {"N12-ABCDE", false, "Verwijder", {0, 1, 0}},    // a club part without a member number
        {"G05-", false, "Verwijder", {0, 0, 1}},         // "05": too short for any range
        {"A12-41111", false, "Verwijder", {0, 1, 0}},    // in range, not in the list
        {"BTL-123", false, "BTL-123", {0, 0, 0}},
        {"123btl", false, "123btl", {0, 0, 0}},
        {"         ", false, "         ", {0, 0, 0}},
        {"Verwijder", false, "Verwijder", {0, 0, 1}},
        {"B12-09500", false, "M02-9500", {1, 0, 0}},
        {"B12-09500", true, "Verwijder", {0, 0, 1}},
    };
    for (const ConvertCase& c : cases) {
        RegionCounts counts;
        EXPECT_EQ(convertBreederNumber(c.number, c.nbs ? kRangeNbs : kRangeKln, listed, counts), c.result) << c.number;
        EXPECT_EQ(counts.converted, c.counts.converted) << c.number;
        EXPECT_EQ(counts.notFound, c.counts.notFound) << c.number;
        EXPECT_EQ(counts.skipped, c.counts.skipped) << c.number;
    }
}

class RegionRunTest : public MembersTest {
protected:
    void writeList() {
        std::filesystem::create_directories(app().folders.cMapImportData);
        const std::string path = app().folders.cMapImportData + "Fokkersnummers.dat";
        ASSERT_TRUE(app().db.create(path, {{"NUMMER", 'C', 5, 0}, {"VER", 'C', 3, 0}}).ok());
        ASSERT_TRUE(app().db.use(50, path, "LIST").ok());
        WorkArea& list = app().db.area(50);
        for (auto [n, v] : {std::pair{"45678", "N07"}, std::pair{"45678", "Z99"}, std::pair{" 9500", "M02"}}) {
            ASSERT_TRUE(list.appendBlank().ok());
            ASSERT_TRUE(list.putText("NUMMER", n).ok());
            ASSERT_TRUE(list.putText("VER", v).ok());
        }
        ASSERT_TRUE(app().db.closeArea(50).ok());
    }
};

TEST_F(RegionRunTest, AdministratorConvertsEveryPersonOnceDeletedOnesIncluded) {
    writeList();
    one().exhibitor("1", "Een, E.", {{"BONDSNR1", "B12-45678"}, {"BONDSNR2", "B12-09500"}});
    one().exhibitor("2", "Twee, T.", {{"BONDSNR1", "A12-41111"}}, true);
    const std::string stamp = one().find("1").text("CHECK");
    one().adminPassword();
    one().enter("geheim");
    one().type("J");  // Omzetten starten
    one().type("J");  // a backup was made
    one().keys({Key::Enter});  // the counts
    VPConvertRegio(app());
    WorkArea& first = one().find("1");
    EXPECT_EQ(AllTrim(first.text("BONDSNR1")), "N07-45678");  // the first record of the list wins
    EXPECT_EQ(AllTrim(first.text("BONDSNR2")), "Verwijder");
    EXPECT_EQ(first.text("CHECK"), stamp);
    EXPECT_EQ(AllTrim(one().find("2").text("BONDSNR1")), "Verwijder");
    EXPECT_EQ(app().show.mm_RegioNummerHernummerd23, "J");

    // A second run changes nothing.
    ASSERT_TRUE(one().append(kInzArea, {{"INZCD", exhibitorKey("3")}, {"BONDSNR1", "B12-45678"}}) > 0);
    one().enter("geheim");
    one().keys({Key::Enter});  // "al omgezet"
    VPConvertRegio(app());
    EXPECT_EQ(AllTrim(one().find("3").text("BONDSNR1")), "B12-45678");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(RegionRunTest, WithoutABackupNothingChanges) {
    writeList();
    one().exhibitor("1", "Een, E.", {{"BONDSNR1", "B12-45678"}});
    one().adminPassword();
    one().enter("geheim");
    one().type("J");
    one().type("N");
    one().keys({Key::Enter});
    VPConvertRegio(app());
    EXPECT_EQ(AllTrim(one().find("1").text("BONDSNR1")), "B12-45678");
    EXPECT_NE(app().show.mm_RegioNummerHernummerd23, "J");
}

// The conversion against a disk that dies or fails (testsupport::RunTrial): killed at any call
// every breeder number is converted or none; a write that fails puts every number back at
// once and says so.
void fillForConversion(App& app) {
    std::filesystem::create_directories(app.folders.cMapImportData);
    const std::string path = app.folders.cMapImportData + "Fokkersnummers.dat";
    ASSERT_TRUE(app.db.create(path, {{"NUMMER", 'C', 5, 0}, {"VER", 'C', 3, 0}}).ok());
    ASSERT_TRUE(app.db.use(50, path, "LIST").ok());
    for (auto [n, v] : {std::pair{"45678", "N07"}, std::pair{" 9500", "M02"}})
        testsupport::appendRecord(app, 50, {{"NUMMER", n}, {"VER", v}});
    ASSERT_TRUE(app.db.closeArea(50).ok());
    ASSERT_TRUE(VPOpenDbf(app));
    const char* numbers[][2] = {{"B12-45678", "B12-09500"}, {"A12-41111", ""}, {"B12-09500", "B12-45678"},
                                {"BTL-123", "B12-45678"}, {"N12-ABCDE", "B12-09500"}};
    for (int i = 0; i < 5; ++i) {
        testsupport::appendRecord(app, kInzArea, {{"INZCD", exhibitorKey(std::to_string(i + 1))}, {"NAAM", "Inzender"},
                                                  {"BONDSNR1", numbers[i][0]}, {"BONDSNR2", numbers[i][1]}});
    }
    ASSERT_TRUE(saveUsers(app, [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
}

const testsupport::RunCase kConversion[] = {{
    "Conversion",
    {kInzArea},
    fillForConversion,
    [](App& app) { ASSERT_TRUE(VPOpenDbf(app)); },
    [](App& app, testsupport::RecordingConsole& con) {
        con.type("geheim");
        con.keys({Key::Enter, 'J', 'J', Key::Enter, Key::Enter});  // start; a backup was made; the message
        VPConvertRegio(app);
    },
    "Het omzetten is afgebroken; de fokkersnummers in het bestand Inzenders zijn niet omgezet",
}};

class ConversionRun : public testsupport::RunTrial {};

TEST_P(ConversionRun, KilledAtAnyCallEveryNumberIsConvertedOrNone) { killedAtEveryCall(); }
TEST_P(ConversionRun, AFailedWritePutsEveryNumberBackAndSaysSo) { failedWriteIsUndoneAndTold(); }

INSTANTIATE_TEST_SUITE_P(Regions, ConversionRun, ::testing::ValuesIn(kConversion),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::memberstest
