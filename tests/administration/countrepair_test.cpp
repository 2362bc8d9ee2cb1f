// The repair of a table another xBase tool left half-written: killed in the middle of its
// exclusive appends, it wrote the records and their keys but not the count, so the header counts
// fewer records than the file and the indexes hold and the table cannot be opened. Through the
// management menu the administrator sees the records past the count and what their check
// finds, and takes them in or, on his word, leaves them out; the indexes are built anew.
#include <filesystem>
#include <map>

#include "administration/administration.hpp"
#include "otherappends.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup/startup.hpp"
#include "startup/startup_fixture.hpp"
#include "support/records.hpp"
#include "support/tablecheck.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

OtherRecord otherExhibitor(const char* code, const char* name, const char* born = "19700101") {
    return {{"INZCD", code}, {"NAAM", name}, {"PLAATS", "Gent"}, {"LAND", "B"}, {"POSTCD", "9000"},
            {"DATUMGEB", born}, {"AANTAL", "   0"}};
}

class CountRepair : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        testsupport::fillShowTable(app(), kInzArea, {{{"INZCD", "  101"}, {"NAAM", "Jansen"}},
                                                     {{"INZCD", "  102"}, {"NAAM", "Pietersen"}},
                                                     {{"INZCD", "  103"}, {"NAAM", "de Vries"}}});
        clean = folderBytes();
    }
    void putBack(const std::map<std::string, std::string>& files) {
        const std::string show = app().folders.cMapDataShow;
        fs::remove_all(show);
        fs::create_directories(show);
        for (const auto& [name, bytes] : files) ASSERT_TRUE(SCHRIJFFILE(show + name, bytes));
    }
    std::map<std::string, std::string> clean;
    std::map<std::string, std::string> folderBytes() {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(app().folders.cMapDataShow))
            files[e.path().filename().string()] = INLEZENFILE(e.path().string());
        return files;
    }
    // "Beheer en instellingen", "Overig", "Hulpprogramma's", "Telling in de kop herstellen",
    // the password, then `answers`, then out of the three menus.
    void repairThroughTheMenu(const std::string& answers) {
        ws.type("813geheim");
        ws.keys({Key::Enter});
        ws.type(answers);
        ws.keys({Key::Esc, Key::Esc, Key::Esc});
        SYS(app());
        expectAllKeysUsed();
    }
};

TEST_F(CountRepair, TheRecordsPastTheCountAreCheckedAndTakenInOrLeftOutOnlyOnTheAdministratorsWord) {
    const struct {
        const char* what;
        std::vector<OtherRecord> appended;
        std::string answers;  // J/N questions, and Enter for the message that ends
        std::uint32_t counted;  // 0: nothing changed
        std::vector<const char*> checks;
        std::size_t partBytes = 0;  // of a record the other tool did not write whole
    } cases[] = {
        {"sound records taken in",
         {otherExhibitor("  104", "Maes"), otherExhibitor("  105", "Peeters")}, "J\r", 5,
         {"de kop telt 3 records, het bestand bevat er 5", "Records na de telling: 2", "Record 4: in orde",
          "Record 5: in orde", "Alle records na de telling zijn heel en leesbaar"}},
        {"left out on his word",
         {otherExhibitor("  104", "Maes"), otherExhibitor("  105", "Peeters")}, "NJJ\r", 3, {"Record 5: in orde"}},
        {"not taken in, and not left out either", {otherExhibitor("  104", "Maes")}, "NN\r", 0,
         {"Record 4: in orde", "Er is niets gewijzigd aan Inzenders"}},
        {"a record whose date cannot be read is not taken in, and stays unless left out",
         {otherExhibitor("  104", "Maes"), otherExhibitor("  105", "Peeters", "1970AB01")}, "N\r", 0,
         {"Record 4: in orde", "Record 5: veld DATUMGEB is geen datum (\"1970AB01\")",
          "1 van de 2 records zijn niet leesbaar"}},
        {"a record whose date cannot be read, left out", {otherExhibitor("  104", "Maes", "19701301")}, "JJ\r", 3,
         {"Record 4: veld DATUMGEB is geen datum"}},
        {"the bytes of a record not written whole go with the records taken in", {otherExhibitor("  104", "Maes")},
         "J\r", 4, {"Record 4: in orde", "Daarna 100 bytes van een onvolledig record"}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DBCLOSEALL(app());
        putBack(clean);
        ws.backend.seen.clear();
        ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(), c.appended, c.partBytes));
        const std::uint32_t inFile = 3 + static_cast<std::uint32_t>(c.appended.size());

        // The table cannot be opened; the message names the repair.
        ws.keys({Key::Enter});
        EXPECT_FALSE(useShowTable(app(), kInzArea, false, 0));
        EXPECT_TRUE(ws.saw("Hulpprogramma's, Telling in de kop herstellen")) << ws.lastSeen();
        DBCLOSEALL(app());
        const auto before = folderBytes();

        repairThroughTheMenu(c.answers);
        for (const char* check : c.checks) EXPECT_TRUE(ws.saw(check)) << check;
        if (c.counted == 0) {
            EXPECT_EQ(folderBytes(), before) << "changed without the administrator's word";
            continue;
        }
        EXPECT_TRUE(ws.saw("Klaar. De kop van Inzenders telt nu " + std::to_string(c.counted) + " records"));
        Station reader{folder};
        activateShow(reader.app, 'A');
        const Status opened = openShowTable(reader.app, kInzArea, false, 0);
        ASSERT_TRUE(opened.ok()) << opened.message();
        WorkArea& inz = reader.app.db.area(kInzArea);
        EXPECT_EQ(inz.lastRec(), c.counted);
        EXPECT_EQ(inz.recordsInFile().value(), c.counted);
        EXPECT_EQ(testsupport::indexDisagreement(inz), "");
        for (std::uint32_t r = 4; r <= inFile; ++r) {
            const std::string code = c.appended[r - 4][0].second;
            auto found = inz.trySeekIn(kInzByCode, code);
            ASSERT_TRUE(found.ok()) << found.status().message();
            EXPECT_EQ(found.value(), r <= c.counted) << code;
            if (found.value()) {
                EXPECT_EQ(inz.recNo(), r);
                EXPECT_EQ(AllTrim(inz.text("NAAM")), c.appended[r - 4][1].second);
            }
        }
        ASSERT_TRUE(reader.app.db.closeAll().ok());
        // Nothing after the last record counted but the end mark.
        const std::string table = INLEZENFILE(DBFBESTAND(app(), kInzArea));
        const auto le = [&](std::size_t at, int n) {
            std::size_t v = 0;
            for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(table[at + static_cast<std::size_t>(i)]);
            return v;
        };
        EXPECT_EQ(le(4, 4), c.counted);
        EXPECT_EQ(table.size(), le(8, 2) + c.counted * le(10, 2) + 1);
        EXPECT_EQ(table.back(), '\x1A');
    }
}

TEST_F(CountRepair, ATableWhoseCountHoldsIsToldSoAndLeftAlone) {
    const auto before = folderBytes();
    repairThroughTheMenu("\r");
    EXPECT_TRUE(ws.saw("Geen bestand van de show bevat records na de telling"));
    EXPECT_EQ(folderBytes(), before);
}

}  // namespace
}  // namespace zandor::testing
