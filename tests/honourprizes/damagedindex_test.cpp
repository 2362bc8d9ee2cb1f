// The honour-prize screens on a show whose index names a record under a key it does not hold
// (another program, or a crash outside this program's journal, left it so): a prize code or a
// cage whose entry names another record, or one past the file, is told as the damage with its
// re-index, in a box the first time and on the status line after, and nothing of another record
// is shown, taken into a line or written.
#include <functional>
#include <string>

#include "awarding/awarding_fixture.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/preparation/preparation.hpp"
#include "support/damagedindex.hpp"

namespace zandor::prizetest {
namespace {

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
    static std::string indexDamagedLine(int area) { return "Een index van het bestand " + tableCaption(area) + " is beschadigd."; }
    // The screens shown, and the screen as the last look-up left it.
    std::vector<std::string> screens() {
        std::vector<std::string> all = one().con.shown();
        all.push_back(one().con.screen().snapshotUtf8());
        return all;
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

// `code` typed into the field that looks it up, the box closed, typed again, and out.
void typedTwice(Workstation& ws, const std::string& code) {
    ws.enter(code);
    ws.keys({Key::Enter});  // the box
    ws.enter(code);
    ws.keys({Key::Esc});
}

class PrizeLookUpOnADamagedIndex : public DamagedPrizeShow, public ::testing::WithParamInterface<DamagedLookUp> {};

TEST_P(PrizeLookUpOnADamagedIndex, IsToldOnceInABoxThenOnTheStatusLineAndChangesNothing) {
    const DamagedLookUp& c = GetParam();
    repoint(c.area, c.order, c.key, 1, c.to);
    const auto before = testsupport::showFiles(app());
    c.lookTwice(app(), one());
    EXPECT_EQ(one().con.pendingKeys(), 0u) << one().con.snapshot();
    EXPECT_EQ(testsupport::boxesTelling(screens(), indexDamagedLine(c.area)), 1) << one().con.snapshot();
    EXPECT_TRUE(testsupport::toldOnTheLine(screens(), indexDamagedLine(c.area))) << one().con.snapshot();
    EXPECT_FALSE(one().con.showed("Tweede dier")) << "another prize shown as prize 10";
    DBCLOSEALL(app());
    EXPECT_EQ(testsupport::showFiles(app()), before);
}

// Prize 10's entry names prize 20; cage 12's names a record past the catalogue.
INSTANTIATE_TEST_SUITE_P(
    HonourPrizes, PrizeLookUpOnADamagedIndex,
    ::testing::Values(
        DamagedLookUp{"GapFromAPrize", kEpvArea, kEpvByCode, "   10 ", 2,
                      [](App& app, Workstation& ws) {
                          typedTwice(ws, "10");
                          EPaFA(app);
                      }},
        DamagedLookUp{"PrizeAssignedToAJudge", kEpvArea, kEpvByCode, "   10 ", 2,
                      [](App& app, Workstation& ws) {
                          EPRelatie(app, 2);
                          ws.keys({Key::Enter});  // the notice
                          ws.enter("1");
                          ws.keys({'J'});
                          typedTwice(ws, "10");
                          EPba(app);
                      }},
        DamagedLookUp{"PrizeOfADirectEntry", kEpvArea, kEpvByCode, "   10 ", 2,
                      [](App& app, Workstation& ws) {
                          ws.enter("1");
                          ws.keys({'J'});
                          typedTwice(ws, "10");
                          EPcc(app);
                      }},
        DamagedLookUp{"CageOfADirectEntry", kCatArea, kCatByCage, "   12 ", 900,
                      [](App& app, Workstation& ws) {
                          ws.enter("1");
                          ws.keys({'J'});
                          ws.enter("10");
                          typedTwice(ws, "12");
                          EPcc(app);
                      }},
        DamagedLookUp{"CageOfAnAward", kCatArea, kCatByCage, "   12 ", 900,
                      [](App& app, Workstation& ws) {
                          EPRelatie(app, 2);
                          ws.keys({Key::Enter, 'J'});  // judge 1
                          typedTwice(ws, "12");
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
    EXPECT_EQ(testsupport::boxesTelling(screens(), indexDamagedLine(kEpiArea)), 1) << one().con.snapshot();
    EXPECT_FALSE(one().con.showed("Deze ereprijzen zijn al aan keurmeesters toegewezen"));
    EXPECT_EQ(prizeCodes(), (std::vector<std::string>{"   20 ", "   30 "}));
    DBCLOSEALL(app());
    EXPECT_EQ(INLEZENFILE(DBFBESTAND(app(), kEpiArea)), showPrizes);
}

}  // namespace
}  // namespace zandor::prizetest
