// The finance screens on a show whose index of exhibitors, fee records, accounts, groups or
// clubs another program left with the entry of one code naming another code's record, or a
// record past the file, tried from the main menu: a code typed beside its field shows nothing of
// the other record, is refused with the index's damage (told in a box once, then on the status
// line), never as a code the table lacks; a step that writes after such a look-up stores
// nothing, neither on the other record nor as a second record of the code, and says why.
#include <ostream>
#include <string>
#include <vector>

#include "support/damagedindex.hpp"
#include "finance/finance_fixture.hpp"
#include "startup/startup.hpp"

namespace zandor::testing {
namespace {

constexpr const char* kReindexAdvice = "Herindexeer de bestanden";

// Show A with 41 exhibitors (codes 1 to 41 in records 1 to 41, 41 being Anna Eenenveertig), a
// fee record for each in the same order, 41 clubs, two groups and a small chart of accounts.
class DamagedCodes : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        ASSERT_TRUE(setFinanceRights(app(), false));  // no password between the menus
        std::vector<testsupport::FieldValues> exhibitors, fees, clubs;
        for (int n = 1; n <= 41; ++n) {
            const std::string code = PadL(std::to_string(n), 5);
            const std::string name = n == 41 ? "Eenenveertig, Anna" : "Inzender " + std::to_string(n);
            exhibitors.push_back({{"INZCD", code}, {"NAAM", name}, {"ADRES", "Dorpsstraat " + std::to_string(n)}});
            fees.push_back({{"INZCD", code}, {"NAAM", Left(name, 6)}, {"BEDRAG1", n == 41 ? "4141.41" : "5.00"},
                            {"TOTAAL", n == 41 ? "4141.41" : "5.00"}});
            clubs.push_back({{"SPECCD", PadL(std::to_string(n), 4)},
                             {"NAAM", n == 41 ? "Eenenveertigste club" : "Vereniging " + std::to_string(n)}});
        }
        fill(kInzArea, exhibitors);
        fill(kFinArea, fees);
        fill(kSpcArea, clubs);
        fill(kRubArea, {{{"RUBRIEK", "017"}, {"NAAM", "Kosten"}}, {{"RUBRIEK", "041"}, {"NAAM", "Eenenveertigste rubriek"}}});
        std::vector<testsupport::FieldValues> rek;
        for (int d = 0; d < booking::kDaybooks; ++d)
            rek.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek"}, {"BR", "B"}});
        rek.push_back({{"REKNR", "0800"}, {"NAAM", "Eigen vermogen"}, {"BR", "B"}});
        rek.push_back({{"REKNR", "1100"}, {"NAAM", "Inzenders"}, {"BR", "B"}});
        rek.push_back({{"REKNR", "4000"}, {"NAAM", "Zaalhuur"}, {"BR", "R"}, {"RUBRIEK", "017"}});       // record 13
        rek.push_back({{"REKNR", "8000"}, {"NAAM", "Entreegelden"}, {"BR", "R"}, {"RUBRIEK", "041"}});   // record 14
        // The VAT accounts but 1941: a posting makes it (1942 is record 16).
        for (const char* vat : {"1940", "1942", "1943", "1944", "1945", "1946"})
            rek.push_back({{"REKNR", vat}, {"NAAM", "Btw"}, {"BR", "B"}});
        fill(kRekArea, rek);
    }

    // A line of daybook 1 on `account`, of exhibitor `code` when given.
    void daybookLine(const std::string& account, const std::string& code = "") {
        fill(booking::daybookArea(1), {{{"DATUM", "20261103"}, {"REKNR", account}, {"OMSCHR", "Betaling"},
                                        {"BEDRAG", "10.00"}, {"INZCD", code}, {"JOURNAAL", "1"}, {"STUKNR", "001"}}});
    }

    // From the main menu through `keys`, then out of the program.
    void clerk(const std::vector<std::string>& keys) {
        con().keysOnlyForWaits();
        for (const std::string& k : keys) {
            if (k == "\r") con().keys({Key::Enter});
            else if (k == "\x1b") con().keys({Key::Esc});
            else con().type(k);
        }
        con().keys({Key::CtrlQ});
        mainMenu(app());
    }
};

// One code typed into its field: the table whose index is damaged, its code's entry and the
// record it names, the keys from the main menu, and a text of the other record that must not
// be shown.
struct DamagedCode {
    const char* name;
    int area;
    const char* key;  // as the index holds it
    std::uint32_t recno, to;
    const char* damage;  // the box's first sentence
    std::vector<std::string> keys;
    const char* otherRecord;
};

const DamagedCode kDamagedCodes[] = {
    {"FeeFormExhibitor", kInzArea, "    7", 7, 41, "Een index van het bestand Inzenders is beschadigd.",
     {"4112", "7", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b", "\x1b"}, "Eenenveertig"},
    {"FeeFormExhibitorPastTheFile", kInzArea, "    7", 7, 900, "Een index van het bestand Inzenders is beschadigd.",
     {"4112", "7", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b", "\x1b"}, "Eenenveertig"},
    {"BookingAccount", kRekArea, "4000", 13, 14, "Een index van het bestand Grootboekrekeningen is beschadigd.",
     {"42113", "\r", "\r", "\r", "4000", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b", "\x1b", "\x1b"}, "Entreegelden"},
    {"BookingExhibitor", kInzArea, "    7", 7, 41, "Een index van het bestand Inzenders is beschadigd.",
     {"42113", "\r", "\r", "\r", "1100", "\r", "7", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b", "\x1b", "\x1b"}, "Eenenveertig"},
    {"FeeFormFeeRecord", kFinArea, "    7", 7, 41, "Een index van het bestand Inschrijfgelden is beschadigd.",
     {"4112", "7", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b", "\x1b"}, "4141.41"},
    {"LedgerCard", kRekArea, "4000", 13, 14, "Een index van het bestand Grootboekrekeningen is beschadigd.",
     {"451", "4000", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b"}, "Entreegelden"},
    {"LedgerCardsPrinted", kRekArea, "4000", 13, 14, "Een index van het bestand Grootboekrekeningen is beschadigd.",
     {"452", "4000", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b"}, "Entreegelden"},
    {"LedgerLink", kRekArea, "4000", 13, 14, "Een index van het bestand Grootboekrekeningen is beschadigd.",
     {"4836", "4000", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b", "\x1b"}, "Entreegelden"},
    {"AccountGroup", kRubArea, "017", 1, 2, "Een index van het bestand Rubrieken is beschadigd.",
     {"4811", "5000", "\r", "Drukwerk", "\r", "R", "\r", "017", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b", "\x1b"},
     "Eenenveertigste rubriek"},
    {"ContributionListClub", kSpcArea, "   7", 7, 41, "Een index van het bestand Verenigingen is beschadigd.",
     {"4123", "N", "\r", "C", "\r", "E", "\r", "7", "\r", "\r", "\r", "\x1b", "\x1b", "\x1b", "\x1b"},
     "Eenenveertigste club"},
};

void PrintTo(const DamagedCode& c, std::ostream* os) { *os << c.name; }

class CodeOnADamagedIndex : public DamagedCodes, public ::testing::WithParamInterface<DamagedCode> {};

TEST_P(CodeOnADamagedIndex, IsRefusedWithTheDamageShowingNothingOfTheOtherRecord) {
    const DamagedCode& c = GetParam();
    testsupport::repointEntry(DBFBESTAND(app(), c.area, 1), c.key, c.recno, c.to);
    const auto before = testsupport::showFiles(app());
    clerk(c.keys);
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed(c.damage)) << con().snapshot();
    // Told once in a box; when the clerk tries the code again, on the status line.
    EXPECT_EQ(con().timesShown(kReindexAdvice), 1);
    int lines = 0;
    for (const std::string& screen : con().shown())
        lines += screen.find(c.damage) != std::string::npos && screen.find(kReindexAdvice) == std::string::npos;
    EXPECT_GE(lines, 1);
    EXPECT_FALSE(con().showed(c.otherRecord));
    EXPECT_FALSE(con().showed("staat niet in de tabel"));
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::showFiles(app())), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FinanceScreens, CodeOnADamagedIndex, ::testing::ValuesIn(kDamagedCodes),
                         [](const auto& info) { return std::string(info.param.name); });

// A step that writes what it looked up by code: the entry damaged, the daybook's lines it
// works on, the keys from the main menu and the box that tells it.
struct DamagedWrite {
    const char* name;
    int area;
    const char* key;
    std::uint32_t recno, to;
    const char* account;  // the line in daybook 1: its account and exhibitor; none without
    const char* code;
    std::vector<std::string> keys;
    const char* told;
};

const DamagedWrite kDamagedWrites[] = {
    // The booking's fee record: 41's would get the line's amount, or 7 a second record.
    {"ABookingLineOnTheFeeRecord", kFinArea, "    7", 7, 41, nullptr, nullptr,
     {"42113", "\r", "\r", "\r", "1100", "\r", "7", "\r", "\r", "\r", "10", "\r", "J", "\r", "\x1b", "\x1b", "\x1b",
      "\x1b", "\x1b"},
     "De boekingsregel van boekstuk 001 in dagboek 1"},
    // The posting makes 1941 and seeks 1942, whose entry names 8000's record: 1941 is not left
    // made, 8000 is not taken for 1942, and no second 1942 is made.
    {"APostingMakingTheVatAccounts", kRekArea, "1942", 16, 14, "4000", "",
     {"44", "\r", "1", "N", "\r", "J", "\r", "\r", "\x1b", "\x1b", "\x1b"}, "De verwerking van het dagboek is niet opgeslagen"},
    // The posting's check of a line's fee record, which the posting then changes.
    {"APostingOfALineOnTheFeeRecord", kFinArea, "    7", 7, 41, "1100", "    7",
     {"44", "\r", "1", "N", "\r", "J", "\r", "\x1b", "\x1b", "\x1b"}, "Een index van het bestand Inschrijfgelden is beschadigd."},
};

void PrintTo(const DamagedWrite& c, std::ostream* os) { *os << c.name; }

class WriteOnADamagedIndex : public DamagedCodes, public ::testing::WithParamInterface<DamagedWrite> {};

TEST_P(WriteOnADamagedIndex, StoresNothingAndTellsTheDamage) {
    const DamagedWrite& c = GetParam();
    if (c.account) daybookLine(c.account, c.code);
    testsupport::repointEntry(DBFBESTAND(app(), c.area, 1), c.key, c.recno, c.to);
    const auto before = testsupport::showRecords(app());
    clerk(c.keys);
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed(c.told)) << con().snapshot();
    EXPECT_TRUE(con().showed(kReindexAdvice));
    EXPECT_EQ(testsupport::changedFiles(before, testsupport::showRecords(app())), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(FinanceScreens, WriteOnADamagedIndex, ::testing::ValuesIn(kDamagedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
