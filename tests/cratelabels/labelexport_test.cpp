// The crate labels exported for mail merge: the records of each exhibitor from an even
// position, the voucher records, and the workbook as the spreadsheet shows it.
#include <gmock/gmock.h>

#include <filesystem>

#include "labels_fixture.hpp"
#include "platform/text/cp850.hpp"
#include "support/libreoffice.hpp"

namespace zandor::labelstest {
namespace {

using ::testing::HasSubstr;

LabelExhibitor bakker() {
    LabelExhibitor ex;
    ex.inzcd = "    2";
    ex.naam = "Bakker, K.";
    ex.adres = "Kerkweg 4";
    ex.postcd = "5678 CD ";
    ex.plaats = "Epe";
    ex.land = "D";
    ex.aantal = 1;
    ex.german = true;
    return ex;
}

TEST(CrateLabelExport, RecordsOfTheExhibitorVoucherAndEntry) {
    LabelOptions o;
    o.withoutName = GroupList::parse("4");
    o.showName = "Kleindierenshow Ede";
    o.showYear = "2027";
    o.voucherLine1 = "** CATALOGUSBON 2027 **";
    o.nextVoucher = 100;
    const ExportLines ex = exportExhibitorLines(bakker());
    EXPECT_EQ(ex[2], "Anzahl:  1" + std::string(14, ' ') + "Aussteller:     2");
    EXPECT_EQ(ex[7], "5678 CD  EPE (D)");
    EXPECT_EQ(exportVoucherLines(bakker(), o)[8], "Nummer Guttschein: 100   ");
    EXPECT_EQ(o.nextVoucher, 101);
    LabelEntry e;
    e.kooi = "  123 ";
    e.markcoll = "A";
    e.group = "04";
    e.groupName = "Cavia's";
    e.ras = "Engelse cavia";
    e.kleur = "Wit";
    e.klaskort = "OR";
    e.forSale = true;
    e.price = Money::cents(1250);
    e.coupled = "124";
    const ExportLines entry = exportEntryLines(bakker(), e, o);
    EXPECT_EQ(entry[0], "K\x84" "fig      : 123         Sammlung(A)");
    EXPECT_EQ(entry[4], "Klasse     : OR ");
    // The table holds code page 850, where byte 128 is a capital C with cedilla for every
    // reader of it: the currency is written out.
    EXPECT_EQ(entry[5], "Verkauf    : EUR     12.50 MIT 124");
    EXPECT_EQ(entry[6], std::string(35, '-'));
    EXPECT_EQ(entry[7], "Kleindierenshow Ede 2027");  // group 04: no name
    EXPECT_EQ(entry[8], "");
}

struct CrateLabelExportRun : LabelShow {};

TEST_F(CrateLabelExportRun, ExhibitorsBeginAtEvenRecordsInTheWorkbook) {
    exhibitor("1", "Jansen, P.", {{"CATBON", "1"}, {"AANTAL", "2"}});
    exhibitor("2", "Bakker, K.", {{"CATBON", "0"}, {"AANTAL", "1"}});
    add("1", "1");
    add("1", "2");
    add("2", "3", "03");
    con().keys({Key::Enter, Key::Enter, Key::Enter});
    one().type("J");
    con().keys({Key::Enter, Key::Enter, Key::Enter});
    one().type("40");
    con().keys({Key::PgDn, 'J', Key::PgDn, 'J', kLater, Key::Enter, kLater, Key::Enter});
    TtDbc(app());
    std::string workbook;
    for (const auto& f : std::filesystem::directory_iterator(tekst)) {
        if (f.path().extension() == ".xlsx") workbook = f.path().string();
    }
    ASSERT_FALSE(workbook.empty());
    auto books = testsupport::readWorkbooks({workbook});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    std::vector<std::string> firstLines;  // field 3 of every record
    for (const auto& row : books[0].cells) firstLines.push_back(row.size() > 2 ? row[2] : "");
    // Exhibitor, voucher, two entries, then exhibitor, entry, filler: each exhibitor at an
    // even position from the first record.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < firstLines.size(); ++i) {
        if (firstLines[i].starts_with("Aantal:")) starts.push_back(i);
    }
    ASSERT_EQ(starts.size(), 2u) << books[0].cells.size();
    EXPECT_EQ((starts[1] - starts[0]) % 2, 0u);
    EXPECT_EQ(starts[1] - starts[0], 4u);
    bool voucher = false;
    for (const auto& row : books[0].cells) {
        for (const std::string& cell : row) voucher = voucher || cell.starts_with("Bonnummer: 40");
    }
    EXPECT_TRUE(voucher);
    EXPECT_EQ(cat().filterText(), "");
}

// The export of a German exhibitor was Dutch: the countries table was never opened.
TEST_F(CrateLabelExportRun, AGermanExhibitorIsExportedInGerman) {
    countries();
    exhibitor("1", "Jansen, P.", {{"AANTAL", "1"}, {"LAND", "NL"}});
    exhibitor("2", "Schmidt, H.", {{"AANTAL", "1"}, {"LAND", "D"}});
    add("1", "1");
    add("2", "2");
    con().keys({Key::PgDn, 'J', kLater, Key::Enter, kLater, Key::Enter});
    TtDbc(app());
    std::string workbook;
    for (const auto& f : std::filesystem::directory_iterator(tekst)) {
        if (f.path().extension() == ".xlsx") workbook = f.path().string();
    }
    ASSERT_FALSE(workbook.empty());
    auto books = testsupport::readWorkbooks({workbook});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    std::vector<std::string> heads;  // the first lines of the exhibitor and entry records
    for (const auto& row : books[0].cells) {
        if (!row.empty() && !AllTrim(row[0]).empty()) heads.push_back(row[0]);
        else if (row.size() > 2 && !AllTrim(row[2]).empty()) heads.push_back(row[2]);
    }
    // After the row of field names: the Dutch exhibitor and his entry, then the German ones.
    ASSERT_EQ(heads.size(), 5u) << books[0].cells.size();
    EXPECT_TRUE(heads[1].starts_with("Aantal:")) << heads[1];
    EXPECT_TRUE(heads[2].starts_with("Kooi")) << heads[2];
    EXPECT_TRUE(heads[3].starts_with("Anzahl:")) << heads[3];
    EXPECT_TRUE(heads[4].starts_with("K\u00e4fig")) << heads[4];
    EXPECT_FALSE(app().db.area(kLandArea).used());
}

}  // namespace
}  // namespace zandor::labelstest
