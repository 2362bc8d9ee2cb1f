// The exhibitors and fee records after an import: delivered exhibitors merged (a deleted one
// recalled, a recurring mandate kept), refused mail and bank accounts blanked, fee records
// rebuilt around the contributions and the payments.
#include "importrun_fixture.hpp"

namespace zandor::testing {
namespace {

using importtest::exhibitorRow;

class ImportExhibitors : public ImportRunTest {
protected:
    std::vector<std::string> exhibitor(const std::string& code, std::initializer_list<const char*> fields) {
        std::vector<std::string> found;
        for (const std::string& row : table(kInzArea, fields))
            if (row.starts_with(code)) found.push_back(row);
        return found;
    }
};

TEST_F(ImportExhibitors, KnownDeletedAndNewExhibitorsAreMerged) {
    fill(kInzArea, {{{"INZCD", "  101"}, {"NAAM", "Oude naam"}, {"SPC1", "1234"}, {"AANTEK", "Trouw lid"},
                     {"RELACD", "0007"}, {"CHECKIN", "AB"}},
                    {{"INZCD", "  102"}, {"NAAM", "Verwijderd"}, {"SPC1", "4321"}}});
    ASSERT_TRUE(openShowTable(app(), kInzArea, false, 0).ok());
    ASSERT_TRUE(app().db.area(kInzArea).goTo(2).ok());
    ASSERT_TRUE(LOCKRECORD(app(), app().db.area(kInzArea)));
    ASSERT_TRUE(app().db.area(kInzArea).deleteRecord().ok());
    DBCLOSEALL(app());
    importtest::Delivery d = checked(importtest::smallDelivery());
    d.rows[Delivered::inz][2]["sysselect1"] = std::string("2");  // refused for the merge, not for the fee
    deliver(d);
    runImport();
    // 101 updated, its own data kept; 102 recalled with the delivered data; 103 not merged.
    EXPECT_EQ(table(kInzArea, {"INZCD", "NAAM", "SPC1", "AANTEK", "RELACD", "SELECTVP", "CHECKIN"}),
              (std::vector<std::string>{
                  "  101|Jansen J.                     |1234|" + PADRIGHT("Trouw lid", 150) + "|    |J|AB",
                  "  102|Pietersen P.                  |4321|" + std::string(150, ' ') + "|    |J|" +
                      DATUMTOCODE(app())}));
    EXPECT_EQ(table(kFinArea, {"INZCD"}), (std::vector<std::string>{"  101", "  102", "  103"}));
}

TEST_F(ImportExhibitors, MandatesMailAndBankAccounts) {
    fill(kInzArea, {{{"INZCD", "  101"}, {"INCMACHT", "D"}, {"INCDATUM", "20200101"}, {"MANDAAT", "EIGEN-1"}},
                    {{"INZCD", "  102"}, {"INCMACHT", "E"}, {"MANDAAT", "OUD-2"}}});
    importtest::Delivery d = importtest::smallDelivery();
    auto& rows = d.rows[Delivered::inz];
    rows[0]["incmacht"] = std::string("J");  // a recurring mandate stays whatever is delivered
    rows[0]["incdatum"] = Date::fromYmd(2026, 1, 5);
    rows[0]["mandaat"] = std::string("NIEUW-1");
    rows[0]["email"] = std::string("geen adres");
    rows[0]["bgnr"] = std::string("NL91ABNA0417164300");
    rows[0]["bic"] = std::string("FOUTNL2A");
    rows[1]["incmacht"] = std::string("J");  // one-off, no identifier delivered: made
    rows[1]["incdatum"] = Date::fromYmd(2026, 2, 1);
    rows[1]["bgnr"] = std::string("NL00FOUT0000000000");
    rows[1]["bic"] = std::string("RABONL2U");
    rows[2]["incmacht"] = std::string("N");
    rows[2]["incdatum"] = Date::fromYmd(2026, 3, 1);
    rows[2]["mandaat"] = std::string("BLIJFT");
    rows[2]["mailjn"] = std::string("N");
    deliver(checked(d));
    runImport();
    EXPECT_EQ(table(kInzArea, {"INZCD", "INCMACHT", "INCDATUM", "MANDAAT", "EMAIL", "MAILJN", "BGNR", "BIC"}),
              (std::vector<std::string>{
                  "  101|D|20200101|" + PADRIGHT("EIGEN-1", 35) + "|" + std::string(40, ' ') + "|N|" +
                      PADRIGHT("NL91ABNA0417164300", 22) + "|ABNANL2A   ",
                  "  102|E|20260201|" + PADRIGHT("102-20261216", 35) + "|" + PADRIGHT("fokker@voorbeeld.nl", 40) +
                      "|J|" + std::string(22, ' ') + "|RABONL2U   ",
                  "  103|N|        |" + PADRIGHT("BLIJFT", 35) + "|" + PADRIGHT("fokker@voorbeeld.nl", 40) + "|N|" +
                      std::string(22, ' ') + "|           "}));
}

TEST_F(ImportExhibitors, FeeRecordsKeepContributionsAndPayments) {
    fill(kFinArea, {
                       // a contribution: kept, the delivered fee beside it
                       {{"INZCD", "  101"}, {"BEDRAG10", "15.00"}, {"BEDRAG3", "4.00"}, {"BEDRAG9", "1.00"},
                        {"TOTAAL", "20.00"}},
                       // not delivered, no contribution, no payment: removed
                       {{"INZCD", "   98"}, {"BEDRAG1", "4.00"}, {"TOTAAL", "4.00"}},
                       // not delivered, no contribution, but paid: kept with its payment
                       {{"INZCD", "   97"}, {"BEDRAG1", "4.00"}, {"TOTAAL", "4.00"}, {"BETAALD", "4.00"}},
                       // in a debit run: kept
                       {{"INZCD", "   96"}, {"BEDRAG2", "6.00"}, {"TOTAAL", "6.00"}, {"INCSTATUS", "S"},
                        {"INCBEDRAG", "6.00"}},
                   });
    importtest::Delivery d = importtest::smallDelivery();
    d.rows[Delivered::inz][1]["totaal"] = Money::cents(990);
    d = checked(d);
    d.rows[Delivered::inz][2]["sysselect2"] = std::string("2");  // no fee record for 103
    deliver(d);
    runImport();
    EXPECT_EQ(table(kFinArea, {"INZCD", "BEDRAG3", "BEDRAG9", "BEDRAG10", "TOTAAL", "BETAALD", "INCSTATUS"}),
              (std::vector<std::string>{"  101|    0.00|   12.50|   15.00|     27.50|          |  ",
                                        "   97|    0.00|    0.00|        |      0.00|      4.00|  ",
                                        "   96|    0.00|    0.00|        |      0.00|          |S ",
                                        "  102|        |    9.90|        |      9.90|          |  "}));
}

// Counters exist for animal groups 1 to 18: an entry of a higher group counts in the total
// only; one of group 00, of a group in letters or of an exhibitor nobody knows counts nowhere.
TEST_F(ImportExhibitors, EntriesAreCountedPerAnimalGroupUpToEighteen) {
    importtest::Delivery d = importtest::smallDelivery();
    d.rows[Delivered::cat] = {importtest::entryRow("  101", "180001"), importtest::entryRow("  101", "190001"),
                              importtest::entryRow("  101", "000001"), importtest::entryRow("  101", "AB0001"),
                              importtest::entryRow("  555", "060001")};
    deliver(checked(d));
    runImport();
    EXPECT_EQ(table(kInzArea, {"INZCD", "AANTAL", "INVOER18", "JAAR0"}),
              (std::vector<std::string>{"  101|   2|   1|J", "  102|   0|   0| ", "  103|   0|   0| "}));
    EXPECT_EQ(table(kCatArea, {"INZCD"}).size(), 5u);
}

// A second import of the same delivery: the same fee columns, entries numbered anew.
TEST_F(ImportExhibitors, ASecondImportGivesTheSameFeesAndNewEntryNumbers) {
    deliver(checked(importtest::smallDelivery()));
    runImport();
    const auto fees = table(kFinArea, {"INZCD", "TOTAAL"});
    runImport();
    EXPECT_EQ(table(kFinArea, {"INZCD", "TOTAAL"}), fees);
    EXPECT_EQ(table(kCatArea, {"NUMMER"}), (std::vector<std::string>{"!!!'", "!!!(", "!!!)", "!!!*", "!!!+"}));
    EXPECT_EQ(table(kInzArea, {"AANTAL"}), (std::vector<std::string>{"   2", "   1", "   2"}));
}

}  // namespace
}  // namespace zandor::testing
