// The sales screens on a show whose index names a record under a key it does not hold (another
// program, or a crash outside this program's journal, left it so): a cage or an exhibitor whose
// entry names another record, or one past the file, is told as the damage with its re-index, in
// a box the first time and on the status line after, and no other record is shown, opened or
// written in its place.
#include <functional>
#include <map>
#include <string>

#include "platform/zandor/tablekit/tableareas.hpp"
#include "sales/cards/salecards.hpp"
#include "sales/salejournal.hpp"
#include "sales_fixture.hpp"
#include "support/repointedentry.hpp"

namespace zandor::salestest {
namespace {

constexpr const char* kReindex = "Herindexeer de bestanden";

struct DamagedLookUp {
    const char* name;
    int area;           // the table whose index is damaged
    OrderName order;    // the index
    const char* key;    // the key whose entry names another record
    std::uint32_t to;   // the record it names
    std::function<void(App&, testsupport::RecordingConsole&)> lookTwice;  // the look-up typed twice, and out
};

class SaleLookUpOnADamagedIndex : public SalesTest, public ::testing::WithParamInterface<DamagedLookUp> {
protected:
    // Every file of the show's folder, by its name.
    std::map<std::string, std::string> showFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(app().folders.showFolder('T')))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = INLEZENFILE(entry.path().string());
        return files;
    }
    // How often a box with `line` came up.
    int boxesWith(const std::string& line) {
        int boxes = 0;
        bool before = false;
        for (const std::string& screen : con().shown()) {
            const bool box = screen.find(line) != std::string::npos && screen.find(kReindex) != std::string::npos;
            boxes += box && !before;
            before = box;
        }
        return boxes;
    }
    // Whether a screen shown, or the screen as the look-up left it, has `line` outside a box.
    bool lineWithoutBox(const std::string& line) {
        std::vector<std::string> screens = con().shown();
        screens.push_back(app().con.screen().snapshotUtf8());
        for (const std::string& screen : screens)
            if (screen.find(line) != std::string::npos && screen.find(kReindex) == std::string::npos) return true;
        return false;
    }
};

TEST_P(SaleLookUpOnADamagedIndex, IsToldOnceInABoxThenOnTheStatusLineAndChangesNothing) {
    const DamagedLookUp& c = GetParam();
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), c.area, c.order.place), c.key, 1, c.to);
    ASSERT_TRUE(openSalesTables(app()));
    relate(app());
    const auto before = showFiles();
    c.lookTwice(app(), con());
    DBCLOSEALL(app());
    const std::string damaged = "Een index van het bestand " + tableCaption(c.area) + " is beschadigd.";
    EXPECT_EQ(boxesWith(damaged), 1) << con().shown().back();
    EXPECT_TRUE(lineWithoutBox(damaged)) << con().shown().back();
    EXPECT_FALSE(con().showed("Wyandotte")) << "the animal of another cage shown";
    EXPECT_EQ(showFiles(), before);
}

// Cage 12's sales record is record 1, its entry record 1; cage 20's are record 2. Exhibitor 1
// is the only one.
void PrintTo(const DamagedLookUp& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(
    Sales, SaleLookUpOnADamagedIndex,
    ::testing::Values(
        DamagedLookUp{"SoldNumber", kVrkArea, kVrkByCage, "   12 ", 2,
                      [](App& app, testsupport::RecordingConsole& con) {
                          con.keys({Key::Enter, Key::Enter, Key::Enter});  // answer, date, desk
                          con.type("12");
                          con.keys({Key::Enter, Key::Enter});  // the cage; the box
                          con.type("12");
                          con.keys({Key::Enter, Key::Esc});
                          TThvca(app);
                      }},
        DamagedLookUp{"PutUpForSale", kCatArea, kCatByCage, "   12 ", 900,
                      [](App& app, testsupport::RecordingConsole& con) {
                          for (const std::vector<int>& after : {std::vector<int>{Key::Enter}, std::vector<int>{Key::Esc}}) {
                              con.type("12");
                              con.keys({Key::Enter, Key::Enter});  // the number, the letter
                              for (int key : after) con.keys({key});  // the box; out
                          }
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
                          con.type("1");
                          con.keys({Key::Enter, Key::Enter});  // the code; the box
                          con.type("1");
                          con.keys({Key::Enter, Key::Esc});
                          TThvbc(app);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::salestest
