// The honour-prize screens on a show whose index names a record under a key it does not hold
// (another program, or a crash outside this program's journal, left it so): a prize code or a
// cage whose entry names another record, or one past the file, is told as the damage with its
// re-index, in a box the first time and on the status line after, and nothing of another record
// is shown, taken into a line or written.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "awarding/awarding_fixture.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/assignform.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "support/repointedentry.hpp"

namespace zandor::prizetest {
namespace {

constexpr const char* kReindex = "Herindexeer de bestanden";

// Prizes 10 and 20 of the base file (records 1 and 2), prize 20 given to judge 1 and prize 10
// to judge 2 (records 1 and 2 of the show's prizes); the catalogue of AwardTest, cage 12 in
// record 1.
class DamagedPrizeShow : public AwardTest {
protected:
    void SetUp() override {
        AwardTest::SetUp();
        prize("   10 ", "Beste dier");
        prize("   20 ", "Tweede dier");
        showPrize("   20 ", "   1", "J");
        showPrize("   10 ", "   2", "J");
    }
    // The entry of `key` for record `recno` in index `order` of table `area` names record `to`;
    // the tables opened again as the honour-prize menu opens them.
    void repoint(int area, OrderName order, const std::string& key, std::uint32_t recno, std::uint32_t to) {
        DBCLOSEALL(app());
        testsupport::repointEntry(DBFBESTAND(app(), area, order.place), key, recno, to);
        one().openPrizeTables();
    }
    std::map<std::string, std::string> showFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(app().folders.cMapDataShow))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = INLEZENFILE(entry.path().string());
        return files;
    }
    static std::string damageLine(int area) { return "Een index van het bestand " + tableCaption(area) + " is beschadigd."; }
    // How often a box with `line` came up.
    int boxesWith(const std::string& line) {
        int boxes = 0;
        bool before = false;
        for (const std::string& screen : one().con.shown()) {
            const bool box = screen.find(line) != std::string::npos && screen.find(kReindex) != std::string::npos;
            boxes += box && !before;
            before = box;
        }
        return boxes;
    }
    // Whether a screen shown, or the screen as the look-up left it, has `line` outside a box.
    bool lineWithoutBox(const std::string& line) {
        std::vector<std::string> screens = one().con.shown();
        screens.push_back(one().con.screen().snapshotUtf8());
        for (const std::string& screen : screens)
            if (screen.find(line) != std::string::npos && screen.find(kReindex) == std::string::npos) return true;
        return false;
    }
};

struct DamagedLookUp {
    const char* name;
    int area;
    OrderName order;
    const char* key;
    std::uint32_t to;  // the record the key's entry names in place of record 1
    std::function<void(App&, Workstation&)> lookTwice;  // the look-up typed twice, and out
};

void PrintTo(const DamagedLookUp& c, std::ostream* out) { *out << c.name; }

class PrizeLookUpOnADamagedIndex : public DamagedPrizeShow, public ::testing::WithParamInterface<DamagedLookUp> {};

TEST_P(PrizeLookUpOnADamagedIndex, IsToldOnceInABoxThenOnTheStatusLineAndChangesNothing) {
    const DamagedLookUp& c = GetParam();
    repoint(c.area, c.order, c.key, 1, c.to);
    const auto before = showFiles();
    c.lookTwice(app(), one());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(boxesWith(damageLine(c.area)), 1) << one().con.snapshot();
    EXPECT_TRUE(lineWithoutBox(damageLine(c.area))) << one().con.snapshot();
    EXPECT_FALSE(one().con.showed("Tweede dier")) << "another prize shown as prize 10";
    DBCLOSEALL(app());
    EXPECT_EQ(showFiles(), before);
}

// Prize 10's entry names prize 20; cage 12's names a record past the catalogue.
INSTANTIATE_TEST_SUITE_P(
    HonourPrizes, PrizeLookUpOnADamagedIndex,
    ::testing::Values(
        DamagedLookUp{"GapFromAPrize", kEpvArea, kEpvByCode, "   10 ", 2,
                      [](App& app, Workstation& ws) {
                          ws.enter("10");
                          ws.keys({Key::Enter});  // the box
                          ws.enter("10");
                          ws.keys({Key::Esc});
                          EPaFA(app);
                      }},
        DamagedLookUp{"BaseFileChangeFromTheAssignForm", kEpvArea, kEpvByCode, "   10 ", 2,
                      [](App& app, Workstation& ws) {
                          ws.keys({Key::Enter});  // the box
                          EXPECT_FALSE(EPbaAltToetsWijzigEpvast(app, "   10 "));
                          EXPECT_FALSE(EPbaAltToetsWijzigEpvast(app, "   10 "));
                      }},
        DamagedLookUp{"PrizeAssignedToAJudge", kEpvArea, kEpvByCode, "   10 ", 2,
                      [](App& app, Workstation& ws) {
                          EPRelatie(app, 2);
                          ws.keys({Key::Enter});  // the notice
                          ws.enter("1");
                          ws.keys({'J'});
                          ws.enter("10");
                          ws.keys({Key::Enter});  // the box
                          ws.enter("10");
                          ws.keys({Key::Esc});
                          EPba(app);
                      }},
        DamagedLookUp{"PrizeOfADirectEntry", kEpvArea, kEpvByCode, "   10 ", 2,
                      [](App& app, Workstation& ws) {
                          ws.enter("1");
                          ws.keys({'J'});
                          ws.enter("10");
                          ws.keys({Key::Enter});  // the box
                          ws.enter("10");
                          ws.keys({Key::Esc});
                          EPcc(app);
                      }},
        DamagedLookUp{"CageOfADirectEntry", kCatArea, kCatByCage, "   12 ", 900,
                      [](App& app, Workstation& ws) {
                          ws.enter("1");
                          ws.keys({'J'});
                          ws.enter("10");
                          ws.enter("12");
                          ws.keys({Key::Enter});  // the box
                          ws.enter("12");
                          ws.keys({Key::Esc});
                          EPcc(app);
                      }},
        DamagedLookUp{"CageOfAnAward", kCatArea, kCatByCage, "   12 ", 900,
                      [](App& app, Workstation& ws) {
                          EPRelatie(app, 2);
                          ws.keys({Key::Enter, 'J'});  // judge 1
                          ws.enter("12");
                          ws.keys({Key::Enter});  // the box
                          ws.enter("12");
                          ws.keys({Key::Esc});
                          EPca(app);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Regression: after the codes of the base file were raised, the show's prizes of a code whose
// index entry named another prize kept their old code without a word. The offer of the new
// codes now tells the damage and changes none of them.
TEST_F(DamagedPrizeShow, NewCodesAreNotCarriedIntoShowPrizesWhoseIndexIsDamaged) {
    repoint(kEpiArea, kEpiByCode, "   10 ", 2, 1);
    const std::string showPrizes = INLEZENFILE(DBFBESTAND(app(), kEpiArea));
    // From prize 10, by 10 as proposed, "Ja", the password, "Klaar", the box.
    one().enter("10");
    one().keys({Key::Enter, 'J'});
    password();
    one().keys({Key::Enter, Key::Enter});
    EPaFA(app());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(boxesWith(damageLine(kEpiArea)), 1) << one().con.snapshot();
    EXPECT_FALSE(one().con.showed("Deze ereprijzen zijn al aan keurmeesters toegewezen"));
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"   20 ", "   30 "}));
    DBCLOSEALL(app());
    EXPECT_EQ(INLEZENFILE(DBFBESTAND(app(), kEpiArea)), showPrizes);
}

}  // namespace
}  // namespace zandor::prizetest
