// Sale couplings reaching the tables when an entry is saved: made, changed and dissolved, with
// the sales records following.
#include "platform/text/xbase.hpp"
#include "show/tables/showtables.hpp"
#include "show/entries/entries.hpp"
#include "show/entries/entry_fixture.hpp"

namespace zandor::showtest {
namespace {

const std::string kFirst = "!!!\"", kSecond = "!!!#", kThird = "!!!$";

class SaleRecordsTest : public EntryTest {
protected:
    // Saves a new entry of exhibitor 1 (group 03) and returns its number.
    std::string newEntry(const std::string& mark, EntrySales sales = {}, Money price = Money()) {
        EntryRow row = goodRow();
        row.mark = mark;
        row.forSale = price.isZero() ? "N" : "J";
        row.price = price;
        EXPECT_TRUE(saveEntry(app(), row, sales, EntrySave{EntryMode::invoeren}));
        return row.number;
    }
    // The entry with this number as the change screens hold it, with its coupling read.
    EntryRow loaded(const std::string& number, EntrySales& sales, std::uint32_t& recno) {
        WorkArea& cat = app().db.area(2);
        (void)cat.setOrder(kRecordOrder);
        for (Status st = cat.goTop(); st.ok() && !cat.eof(); st = cat.skip(1)) {
            if (cat.text("NUMMER") == number) break;
        }
        recno = cat.recNo();
        (void)cat.setOrder(kCatByExhibitor);
        EntryRow row = entryFromRecord(cat);
        sales = readSaleCoupling(app(), row);
        return row;
    }
    void saveChanged(EntryRow& row, EntrySales& sales, std::uint32_t recno) {
        EXPECT_TRUE(saveEntry(app(), row, sales, EntrySave{EntryMode::wijzigen, recno, row.animalGroup}));
    }
    std::vector<std::string> entries() { return rows(2, {"NUMMER", "KOOP", "PRYS", "SAMEN"}); }
    std::vector<std::string> saleRecords() { return rows(10, {"SAMEN", "SAMEN1", "SAMEN2", "SAMEN3"}); }

    // Three entries coupled from the third while it was entered, at 30 euros.
    void coupleThree() {
        newEntry("A");
        newEntry("B");
        EntrySales sales;
        sales.nieuw.number = {"", kFirst, kSecond};
        sales.nieuw.forSale = "J";
        newEntry("C", sales, Money::euros(30));
    }
};

TEST_F(SaleRecordsTest, NewEntryCoupledWithTwoOthersKeysTheCoupling) {
    coupleThree();
    EXPECT_EQ(entries(), (std::vector<std::string>{kFirst + "|J|  30.00|" + kThird, kSecond + "|J|  30.00|" + kThird,
                                                   kThird + "|J|  30.00|" + kThird}));
    EXPECT_EQ(saleRecords(), std::vector<std::string>{kThird + "|" + kThird + "|" + kFirst + "|" + kSecond});
}

// Removing the key entry of a coupling of three while changing another member: the first
// remaining member keys the coupling, the old key's record goes.
TEST_F(SaleRecordsTest, RemovingTheKeyEntryRekeysTheCoupling) {
    coupleThree();
    EntrySales sales;
    std::uint32_t recno = 0;
    EntryRow row = loaded(kFirst, sales, recno);
    ASSERT_EQ(sales.oud.filled(), 3);
    for (std::string& slot : sales.nieuw.number) {
        if (slot == kThird) slot = "    ";  // DEL on the key entry
    }
    finishCouplingChange(sales, row);
    EXPECT_EQ(row.coupling, kFirst);
    saveChanged(row, sales, recno);
    EXPECT_EQ(entries(), (std::vector<std::string>{kFirst + "|J|  30.00|" + kFirst, kSecond + "|J|  30.00|" + kFirst,
                                                   kThird + "|N|   0.00|    "}));
    EXPECT_EQ(saleRecords(), std::vector<std::string>{kFirst + "|" + kFirst + "|" + kSecond + "|    "});
}

// A coupling of two dissolved: the removed entry is no longer for sale, the changed one is for
// sale on its own under its own number.
TEST_F(SaleRecordsTest, DissolvedCouplingLeavesTheChangedEntryForSaleAlone) {
    newEntry("A");
    EntrySales couple;
    couple.nieuw.number = {"", kFirst, ""};
    couple.nieuw.forSale = "J";
    newEntry("B", couple, Money::euros(12));
    EXPECT_EQ(saleRecords(), std::vector<std::string>{kSecond + "|" + kSecond + "|" + kFirst + "|    "});

    EntrySales sales;
    std::uint32_t recno = 0;
    EntryRow row = loaded(kSecond, sales, recno);
    for (std::string& slot : sales.nieuw.number) {
        if (slot == kFirst) slot = "    ";
    }
    finishCouplingChange(sales, row);
    EXPECT_TRUE(Empty(row.coupling));
    saveChanged(row, sales, recno);
    EXPECT_EQ(entries(), (std::vector<std::string>{kFirst + "|N|   0.00|    ", kSecond + "|J|  12.00|    "}));
    EXPECT_EQ(saleRecords(), std::vector<std::string>{kSecond + "|" + kSecond + "|    |    "});
}

// A coupled entry saved again without changes: the coupling's record is rewritten in place and
// keeps its sale data.
TEST_F(SaleRecordsTest, SavingACoupledEntryAgainKeepsItsSaleData) {
    coupleThree();
    WorkArea& vrk = app().db.area(10);
    ASSERT_TRUE(vrk.goTo(1).ok() && vrk.lockRecord(1).ok());
    ASSERT_TRUE(vrk.putText("VERKOCHT", "J").ok() && vrk.unlock().ok());
    EntrySales sales;
    std::uint32_t recno = 0;
    EntryRow row = loaded(kSecond, sales, recno);
    saveChanged(row, sales, recno);
    // Read back, the members stand in the table's order.
    EXPECT_EQ(saleRecords(), std::vector<std::string>{kThird + "|" + kFirst + "|" + kSecond + "|" + kThird});
    EXPECT_EQ(field(10, 1, "VERKOCHT"), "J");
}

// An animal taken off sale and offered again gets its old sales record back with its sale and
// pay-out: a number paid out once is never paid out a second time.
TEST_F(SaleRecordsTest, SalesRecordTakenBackKeepsItsSaleAndPayOut) {
    newEntry("A", {}, Money::euros(20));
    WorkArea& vrk = app().db.area(10);
    ASSERT_TRUE(vrk.goTo(1).ok() && vrk.lockRecord(1).ok());
    ASSERT_TRUE(vrk.putText("VERKOCHT", "J").ok() && vrk.putText("KASBET", "J").ok() && vrk.unlock().ok());

    EntrySales sales;
    std::uint32_t recno = 0;
    EntryRow row = loaded(kFirst, sales, recno);
    sales.oud.forSale = "J";
    row.forSale = "N";
    normaliseEntryRow(row);
    saveChanged(row, sales, recno);
    EXPECT_TRUE(saleRecords().empty());

    row = loaded(kFirst, sales, recno);
    row.forSale = "J";
    row.price = Money::euros(25);
    saveChanged(row, sales, recno);
    EXPECT_EQ(saleRecords(), std::vector<std::string>{kFirst + "|" + kFirst + "|    |    "});
    EXPECT_EQ(app().db.area(10).lastRec(), 1u);
    EXPECT_EQ(rows(10, {"VERKOCHT", "KASBET"}), std::vector<std::string>{"J|J"});
}

TEST_F(SaleRecordsTest, EntryPutUpForSaleAtTheShowIsMarked) {
    app().show.mm_VerkoopKosten = Money::cents(150);
    EntryRow row = goodRow();
    row.forSale = "J";
    row.price = Money::euros(10);
    EntrySales none;
    ASSERT_TRUE(saveEntry(app(), row, none, EntrySave{EntryMode::invoeren, 0, "~~", true}));
    EXPECT_EQ(rows(10, {"TEKOOPGEZ", "TEKBEDRAG", "TEKDATUM"}), std::vector<std::string>{"J|    1.50|20261216"});
}

}  // namespace
}  // namespace zandor::showtest
