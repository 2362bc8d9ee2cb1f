// The export in the exchange layout: which members become rows, in name order, and what the
// 39 columns hold.
#include "exchange_fixture.hpp"

namespace zandor::memberstest {
namespace {

class ExchangeExportTest : public ExchangeFixture {
protected:
    // The names of the rows of the exported workbook, and its sheet.
    std::vector<std::string> exportedNames(Sheet* sheet = nullptr) {
        auto book = readWorkbook(exported());
        EXPECT_TRUE(book.ok()) << book.status().message();
        if (!book.ok()) return {};
        std::vector<std::string> names;
        for (int r = 2; r <= book.value().lastRow(); ++r) names.push_back(cellText(book.value().cell(r, 2)));
        if (sheet) *sheet = book.value();
        return names;
    }
};

// Every live member in name order, 39 columns under the layout's field names: the code as a
// number, amounts and dates as such, every other field as stored.
TEST_F(ExchangeExportTest, EveryLiveMemberIsOneRowOfTheThirtyNineFields) {
    person("123", {{"NAAM", "Vries, J. de"}, {"POSTCD", "6711 AA"}, {"DATUMGEB", Date::fromYmd(1961, 4, 3)},
                   {"CATBON", "2"}, {"SPC1", "  12"}, {"AANTEK", "Fokt sinds 1980"}, {"BGNR", "NL91ABNA0417164300"},
                   {"CONTRIB1", Money::cents(1250)}, {"CONTRIB2", Money::cents(99999)},
                   {"DATUMLID", Date::fromYmd(2001, 1, 1)}});
    person("7", {{"NAAM", "Aa, B."}});
    st->exhibitor("8", "Weg, W.", {}, true);
    exportKeys("A");
    SYSe_dc(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(app().db.area(kInzArea).used());

    Sheet sheet;
    EXPECT_EQ(exportedNames(&sheet), (std::vector<std::string>{"Aa, B.", "Vries, J. de"}));
    ASSERT_EQ(sheet.lastColumn(), 39);
    EXPECT_EQ(cellText(sheet.cell(1, 1)), "inzcd");
    EXPECT_EQ(cellText(sheet.cell(1, 15)), "Catbon");
    EXPECT_EQ(cellText(sheet.cell(1, 39)), "datumlid");
    EXPECT_EQ(sheet.cell(3, 1), CellValue(123.0));
    EXPECT_EQ(cellText(sheet.cell(3, 4)), "6711 AA");
    EXPECT_EQ(sheet.cell(3, 11), CellValue(Date::fromYmd(1961, 4, 3)));
    EXPECT_EQ(cellText(sheet.cell(3, 15)), "2");
    EXPECT_EQ(cellText(sheet.cell(3, 21)), "  12");
    EXPECT_EQ(cellText(sheet.cell(3, 31)), "Fokt sinds 1980");
    EXPECT_EQ(cellText(sheet.cell(3, 34)), "NL91ABNA0417164300");
    EXPECT_EQ(sheet.cell(3, 37), CellValue(12.5));
    EXPECT_EQ(sheet.cell(3, 38), CellValue(999.99));
    EXPECT_EQ(sheet.cell(3, 39), CellValue(Date::fromYmd(2001, 1, 1)));
}

// The selection letters, and one club: a club code matches whole, blanks and zeros alike.
TEST_F(ExchangeExportTest, TheSelectionChoosesTheRows) {
    st->append(kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindier Ede"}});
    person("1", {{"NAAM", "Exposant"}, {"JAAR0", "J"}, {"SPC3", "  12"}});
    person("2", {{"NAAM", "Afdruk"}, {"AFDRUK", "J"}, {"SPC1", "0012"}});
    person("3", {{"NAAM", "Vraag"}, {"SELECTVP", "J"}, {"SPC2", "0120"}});
    const struct {
        const char* letter;
        const char* club;
        std::vector<std::string> names;
    } cases[] = {
        {"I", "", {"Exposant"}},
        {"S", "", {"Afdruk"}},
        {"V", "", {"Vraag"}},
        {"A", "12", {"Afdruk", "Exposant"}},
        {"V", "0012", {}},  // nobody: a workbook of the titles alone
    };
    for (const auto& c : cases) {
        exportKeys(c.letter, c.club);
        SYSe_dc(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << c.letter << c.club;
        EXPECT_EQ(exportedNames(), c.names) << c.letter << c.club;
    }
}

TEST_F(ExchangeExportTest, EscInTheFormExportsNothing) {
    person("1", {{"NAAM", "Lid"}});
    con().keys({Key::Esc});
    SYSe_dc(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(std::filesystem::exists(exported()));
    EXPECT_FALSE(app().db.area(kInzArea).used());
}

// The menu leads to the export and back; Esc leaves it, every table closed.
TEST_F(ExchangeExportTest, TheMenuLeadsToTheExportAndBack) {
    con().keys({'1', Key::Esc, Key::Esc});
    SYSe_d(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Vervangen van één veld bij inzenders via Excel"));
    EXPECT_TRUE(con().showed("(A)lles, alleen (I)nzenders of (S)peciale afdrukselectie of"));
    EXPECT_FALSE(app().db.area(kInzArea).used());
}

}  // namespace
}  // namespace zandor::memberstest
