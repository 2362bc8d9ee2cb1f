// Saving an entry on a show whose indexes another program left damaged at the entry's
// exhibitor: his code's entry in the exhibitors' index naming another exhibitor's record (or one
// past the file), the entries' index by exhibitor naming another exhibitor's entry where the
// save looks for his entries of a coupling. The save refuses and tells it: no exhibitor's
// counters, no entry and no sale record change.
#include <functional>
#include <map>
#include <string>

#include "entry_fixture.hpp"
#include "support/damagedindex.hpp"
#include "show/entries/entrysave.hpp"

namespace zandor::showtest {
namespace {

constexpr const char* kExhibitorsDamaged = "Een index van het bestand Inzenders is beschadigd.";
constexpr const char* kEntriesDamaged = "Een index van het bestand Inschrijvingen is beschadigd.";

class DamagedIndexAtTheSave : public EntryTest {
protected:
    // The index files changed by `change` while the tables are closed, then the tables opened
    // again as the entries menu opens them.
    void withTablesClosed(const std::function<void()>& change) {
        DBCLOSEALL(app());
        change();
        openTables();
    }
    // The records of the exhibitors', the entries' and the sales' tables as their files hold
    // them (after the header, whose change counter a run that was undone moved on).
    std::map<int, std::string> tables() {
        std::map<int, std::string> records;
        for (int n : {kInzArea, kCatArea, kVrkArea}) {
            const std::string bytes = INLEZENFILE(DBFBESTAND(app(), n));
            const std::size_t header = static_cast<unsigned char>(bytes.at(8)) | static_cast<unsigned char>(bytes.at(9)) << 8;
            records[n] = bytes.substr(header);
        }
        return records;
    }
};

class ExhibitorsEntryOfAnother : public DamagedIndexAtTheSave, public ::testing::WithParamInterface<unsigned> {};

// Code 1's entry names exhibitor 2's record, or one past the file; the exhibitors' table stands
// elsewhere, so the save seeks him.
TEST_P(ExhibitorsEntryOfAnother, CountsTheEntryOnNobodyAndStoresNothing) {
    withTablesClosed([&] { testsupport::repointEntry(DBFBESTAND(app(), kInzArea, 1), "    1", 1, GetParam()); });
    ASSERT_TRUE(inz().goTo(2).ok());
    const auto before = tables();
    EntryRow row = goodRow();
    EntrySales sales;
    one().keys({Key::Enter});  // the box that tells it
    EXPECT_FALSE(saveEntry(app(), row, sales, EntrySave{EntryMode::invoeren}));
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(con().showed("De inschrijving van inzender 1 (ras 12"));
    EXPECT_TRUE(con().showed(kExhibitorsDamaged));
}

INSTANTIATE_TEST_SUITE_P(Entry, ExhibitorsEntryOfAnother, ::testing::Values(2u, 900u),
                         [](const auto& info) { return info.param == 2u ? "OfAnotherExhibitor" : "PastTheFile"; });

// Exhibitor 1's entries 1 and 2 sold together, exhibitor 2's entry 3; the entries' index by
// exhibitor names entry 3 for entry 1's key.
class CouplingOfADamagedIndex : public DamagedIndexAtTheSave {
protected:
    void SetUp() override {
        DamagedIndexAtTheSave::SetUp();
        for (const char* nummer : {"!!!a", "!!!b"})
            add(kCatArea, {{"INZCD", "    1"}, {"SUBSHOWCD", "10"}, {"RASCD", "03  12"}, {"KLEURCD", "03  12"},
                           {"KLASCD", "03 5"}, {"NUMMER", nummer}, {"KOOP", "J"}, {"PRYS", "20.00"}, {"SAMEN", "!!!a"}});
        add(kCatArea, {{"INZCD", "    2"}, {"SUBSHOWCD", "10"}, {"RASCD", "03  12"}, {"KLEURCD", "03  12"},
                       {"KLASCD", "03 5"}, {"NUMMER", "!!!c"}});
        add(kVrkArea, {{"SAMEN", "!!!a"}, {"SAMEN1", "!!!a"}, {"SAMEN2", "!!!b"}, {"INZCD", "    1"}});
        withTablesClosed(
            [&] { testsupport::repointEntry(DBFBESTAND(app(), kCatArea, 1), "    103  12", 1, 3); });
    }
};

// Regression: the save of a new entry coupled with entry 2 found none of the exhibitor's entries
// and stored the coupling's sale record all the same, entry 2 left outside it.
TEST_F(CouplingOfADamagedIndex, ANewCouplingIsNotStored) {
    const auto before = tables();
    EntryRow row = goodRow();
    row.forSale = "J";
    row.price = Money::euros(20);
    EntrySales sales;
    sales.nieuw.number = {"", "!!!b", ""};
    sales.nieuw.forSale = "J";
    one().keys({Key::Enter});
    EXPECT_FALSE(saveEntry(app(), row, sales, EntrySave{EntryMode::invoeren}));
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(con().showed(kEntriesDamaged));
}

// The coupling of entry 1, read for its change, misses its members: told, and the save refuses
// rather than rewrite the coupling from what was read.
TEST_F(CouplingOfADamagedIndex, ACouplingReadInPartIsNotRewritten) {
    ASSERT_TRUE(cat().goTo(1).ok());
    EntryRow row = entryFromRecord(cat());
    EntrySales sales = readSaleCoupling(app(), row);
    EXPECT_EQ(sales.unread.code(), TableErrc::damaged);
    const auto before = tables();
    row.mark = "NL-9";
    one().keys({Key::Enter});
    EXPECT_FALSE(saveEntry(app(), row, sales, EntrySave{EntryMode::wijzigen, 1, row.animalGroup}));
    EXPECT_EQ(tables(), before);
    EXPECT_TRUE(con().showed(kEntriesDamaged));
}

}  // namespace
}  // namespace zandor::showtest
