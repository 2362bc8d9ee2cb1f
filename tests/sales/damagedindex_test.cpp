// The sales screens on a show whose index names a record under a key it does not hold (another
// program, or a crash outside this program's journal, left it so): a cage or an exhibitor whose
// entry names another record, or one past the file, is told as the damage with its re-index, in
// a box the first time and on the status line after, and no other record is shown, opened or
// written in its place.
#include <functional>
#include <string>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/salejournal.hpp"
#include "sales_fixture.hpp"
#include "support/damagedindex.hpp"

namespace zandor::salestest {
namespace {

struct DamagedLookUp {
    const char* name;
    int area;           // the table whose index is damaged
    OrderName order;    // the index
    const char* key;    // the key whose entry names another record
    std::uint32_t to;   // the record it names
    std::function<void(App&, testsupport::RecordingConsole&)> lookTwice;  // the look-up typed twice, and out
};

class SaleLookUpOnADamagedIndex : public SalesTest, public ::testing::WithParamInterface<DamagedLookUp> {};

void PrintTo(const DamagedLookUp& c, std::ostream* out) { *out << c.name; }

// `typed` into the field that looks it up, the box closed, typed again, and out.
void typedTwice(testsupport::RecordingConsole& con, const std::string& typed, std::vector<int> then = {}) {
    for (const std::vector<int>& closing : {std::vector<int>{Key::Enter}, std::vector<int>{Key::Esc}}) {
        con.type(typed);
        con.keys({Key::Enter});
        for (int key : then) con.keys({key});
        for (int key : closing) con.keys({key});  // the box; out
    }
}

TEST_P(SaleLookUpOnADamagedIndex, IsToldOnceInABoxThenOnTheStatusLineAndChangesNothing) {
    const DamagedLookUp& c = GetParam();
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), c.area, c.order.place), c.key, 1, c.to);
    ASSERT_TRUE(openSalesTables(app()));
    relate(app());
    const auto before = testsupport::showFiles(app());
    c.lookTwice(app(), con());
    std::vector<std::string> screens = con().shown();
    screens.push_back(app().con.screen().snapshotUtf8());  // as the last look-up left it
    DBCLOSEALL(app());
    const std::string damaged = "Een index van het bestand " + tableCaption(c.area) + " is beschadigd.";
    EXPECT_EQ(testsupport::boxesTelling(screens, damaged), 1) << screens.back();
    EXPECT_TRUE(testsupport::toldOnTheLine(screens, damaged)) << screens.back();
    EXPECT_FALSE(con().showed("Wyandotte")) << "the animal of another cage shown";
    EXPECT_EQ(testsupport::showFiles(app()), before);
}

// Cage 12's sales record is record 1, its entry record 1; cage 20's are record 2. Exhibitor 1
// is the only one.
INSTANTIATE_TEST_SUITE_P(
    Sales, SaleLookUpOnADamagedIndex,
    ::testing::Values(
        DamagedLookUp{"SoldNumber", kVrkArea, kVrkByCage, "   12 ", 2,
                      [](App& app, testsupport::RecordingConsole& con) {
                          con.keys({Key::Enter, Key::Enter, Key::Enter});  // answer, date, desk
                          typedTwice(con, "12");
                          TThvca(app);
                      }},
        DamagedLookUp{"PutUpForSale", kCatArea, kCatByCage, "   12 ", 900,
                      [](App& app, testsupport::RecordingConsole& con) {
                          typedTwice(con, "12", {Key::Enter});  // the number, the letter
                          TThvba(app);
                      }},
        DamagedLookUp{"CageInAGroup", kCatArea, kCatByCage, "   12 ", 2,
                      [](App& app, testsupport::RecordingConsole& con) {
                          for (int look = 0; look < 2; ++look) {
                              con.type("12");
                              con.keys({Key::Enter});
                              if (look == 0) con.keys({Key::Enter});  // the box
                              const std::uint32_t stood = app.db.area(kVrkArea).recNo();
                              EXPECT_TRUE(TThvtaZoekInSamen(app));
                              EXPECT_EQ(app.db.area(kVrkArea).recNo(), stood);
                          }
                      }},
        DamagedLookUp{"ExhibitorOfAPutUpList", kInzArea, kInzByCode, "    1", 900,
                      [](App& app, testsupport::RecordingConsole& con) {
                          con.keys({Key::Enter, Key::Enter});  // the period
                          con.type("E");
                          con.keys({Key::Enter});
                          typedTwice(con, "1");
                          TThvbc(app);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::salestest
