// The search window of the fee browse: codes as typed, the first letters of a name, the pick
// list of exhibitors, and what is told when nothing is found.
#include "feebrowse_fixture.hpp"
#include "support/damagedindex.hpp"

namespace zandor::testing {
namespace {

class FeeSearch : public FeeBrowseTest {
protected:
    void SetUp() override {
        FeeBrowseTest::SetUp();
        exhibitor("3", "Aarts, A.");
        exhibitor("12", "Jansen, J.");
        exhibitor("40", "Zwart, Z.");
        exhibitor("41", "Jong, J.");  // no fee record
        for (const char* code : {"40", "12", "3"}) fee(code, {{"BEDRAG1", "1.00"}, {"TOTAAL", "1.00"}});
    }
    // Runs the search window in FIN's `order`, standing on the fee of exhibitor `from`.
    // The code of the fee record FIN stands on afterwards, trimmed ("" at its end), or "Esc".
    std::string search(OrderName order, const std::string& from) {
        WorkArea& fin = app().db.area(kFinArea);
        EXPECT_TRUE(fin.setOrder(kFinByExhibitor).ok());
        EXPECT_TRUE(fin.seek(feeExhibitorKey(from)));
        EXPECT_TRUE(fin.setOrder(order).ok());
        Browser browser(con(), fin);
        if (!GRBaabZoekGet(app(), browser)) return "Esc";
        return AllTrim(fin.text("INZCD"));
    }
};

TEST_F(FeeSearch, CodesAndNamesFindTheirFeeRecordAndWhatIsNotThereIsTold) {
    struct Case {
        OrderName order;
        const char* from;      // the fee record the browse stood on
        std::vector<int> keys;
        const char* found;
        const char* told;      // the message, or nullptr
    };
    const std::vector<Case> cases = {
        {kFinByExhibitor, "3", {'1', '2', Key::Enter}, "12", nullptr},
        {kFinByExhibitor, "3", {'0', '0', '0', '1', '2', Key::Enter}, "12", nullptr},
        {kFinByExhibitor, "12", {Key::Enter}, "12", nullptr},  // the proposed code
        {kFinByExhibitor, "12", {'4', '1', Key::Enter, Key::Enter}, "40",
         "Er is geen inschrijfgeld van inzender 41."},
        {kFinByExhibitor, "3", {'7', Key::Enter, Key::Enter}, "40", "Er is geen inschrijfgeld van inzender 7."},
        // Jong, picked from the exhibitors, has no fee.
        {kFinByExhibitor, "3", {Key::F6, Key::End, Key::Enter, Key::Enter, Key::Enter}, "40",
         "Er is geen inschrijfgeld van inzender 41."},
        {kFinByName, "40", {'j', 'a', Key::Enter}, "12", nullptr},  // "JA": Jansen
        {kFinByName, "3", {Key::Enter}, "3", nullptr},
        {kFinByName, "3", {'b', Key::Enter, Key::Enter}, "40",
         "Er is geen inschrijfgeld van een inzender wiens naam begint met \"B\"."},
        {kFinByName, "3", {Key::F4, Key::End, Key::Enter, Key::Enter}, "40", nullptr},  // Zwart, last by name
        {kFinByExhibitor, "12", {Key::Esc}, "Esc", nullptr},
    };
    for (const Case& c : cases) {
        con().forget();
        for (int k : c.keys) con().keys({k});
        const std::string found = search(c.order, c.from);
        std::string what = std::string(c.order.key) + "/" + c.from + "/" + std::to_string(c.keys.front());
        EXPECT_EQ(found, c.found) << what;
        if (c.told) {
            EXPECT_TRUE(con().showedTogether(c.told, "Attentie")) << what;
        } else {
            EXPECT_FALSE(con().showed("Er is geen inschrijfgeld")) << what;
        }
    }
}

TEST_F(FeeSearch, TheWindowProposesTheCurrentCodeOrNameAndAnEmptyTableNothing) {
    con().keys({Key::Esc});
    EXPECT_EQ(search(kFinByExhibitor, "12"), "Esc");
    EXPECT_TRUE(con().showed("Code van de inzender..........:  12   "));
    EXPECT_TRUE(con().showed("F4/F6=Zoeken"));
    con().keys({Key::Esc});
    EXPECT_EQ(search(kFinByName, "12"), "Esc");
    EXPECT_TRUE(con().showed("Eerste letters van de naam....:  JANSEN"));

    WorkArea& fin = app().db.area(kFinArea);
    ASSERT_TRUE(fin.lockFile().ok());
    for (Status st = fin.goTop(); st.ok() && !fin.eof(); st = fin.skip(1)) ASSERT_TRUE(fin.deleteRecord().ok());
    ASSERT_TRUE(fin.unlock().ok());
    ASSERT_TRUE(fin.setOrder(kFinByExhibitor).ok());
    ASSERT_TRUE(fin.goTop().ok());
    con().forget();
    con().keys({Key::Enter});
    Browser browser(con(), fin);
    EXPECT_TRUE(GRBaabZoekGet(app(), browser));
    EXPECT_TRUE(fin.eof());
    EXPECT_TRUE(con().showed("Code van de inzender..........:" + std::string(24, ' ') + "\u2551"));
    EXPECT_FALSE(con().showed("Er is geen inschrijfgeld"));
}

// Regression: a search for a code whose entry in the fee records' index names another
// exhibitor's fee record, or one past the file, was told in a read-failure box at every search
// and left the browse at the end of the table. It is told as the index's damage with its
// re-index, in a box once and then on the status line, and the browse stays on the fee record
// it stood on; nothing is written.
TEST_F(FeeSearch, ACodeWhoseEntryNamesAnotherFeeRecordIsToldAndTheBrowseStaysWhereItStood) {
    for (const std::uint32_t to : {1u, 900u}) {  // exhibitor 40's fee record, or past the file
        DBCLOSEALL(app());
        testsupport::repointEntry(DBFBESTAND(app(), kFinArea, kFinByExhibitor.place), feeExhibitorKey("12"),
                                  to == 1 ? 2 : 1, to);
        openFeeBrowseTables(app());
        const auto before = testsupport::showFiles(app());
        con().forget();
        con().keys({'1', '2', Key::Enter, Key::Enter});  // the search, the box
        EXPECT_EQ(search(kFinByExhibitor, "3"), "3") << to;
        con().keys({'1', '2', Key::Enter});  // again: the status line
        EXPECT_EQ(search(kFinByExhibitor, "3"), "3") << to;
        const std::string damaged = "Een index van het bestand " + tableCaption(kFinArea) + " is beschadigd.";
        std::vector<std::string> screens = con().shown();
        screens.push_back(con().screen().snapshotUtf8());
        EXPECT_EQ(testsupport::boxesTelling(screens, damaged), 1) << con().snapshot();
        EXPECT_TRUE(testsupport::toldOnTheLine(screens, damaged)) << con().snapshot();
        EXPECT_FALSE(con().showed("Er is geen inschrijfgeld")) << con().snapshot();
        EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
        DBCLOSEALL(app());
        EXPECT_EQ(testsupport::showFiles(app()), before);
        openFeeBrowseTables(app());
    }
}

// An exhibitor picked by name (F4) whose code's entry in the exhibitors' index names another
// exhibitor's record: the damage is told with its re-index, the field keeps the name it held,
// and no other exhibitor's name is put in its place.
TEST_F(FeeSearch, AnExhibitorPickedByNameWhoseCodeNamesAnotherRecordIsToldAndTheFieldKeepsItsName) {
    DBCLOSEALL(app());
    testsupport::repointEntry(DBFBESTAND(app(), kInzArea, kInzByCode.place), "   40", 3, 2);  // Zwart's: Jansen
    openFeeBrowseTables(app());
    const auto before = testsupport::showFiles(app());
    con().forget();
    // Zwart, last by name, picked; the box; the search for what the field kept.
    con().keys({Key::F4, Key::End, Key::Enter, Key::Enter, Key::Enter});
    EXPECT_EQ(search(kFinByName, "3"), "3");
    const std::string damaged = "Een index van het bestand " + tableCaption(kInzArea) + " is beschadigd.";
    EXPECT_EQ(testsupport::boxesTelling(con().shown(), damaged), 1) << con().snapshot();
    EXPECT_FALSE(con().showed("Eerste letters van de naam....:  JANSEN")) << con().snapshot();
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    DBCLOSEALL(app());
    EXPECT_EQ(testsupport::showFiles(app()), before);
}

}  // namespace
}  // namespace zandor::testing
