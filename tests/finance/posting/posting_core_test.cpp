// The line rules of posting: which lines are refused and why, the mutations of a line with
// their signs, their effect on the balances and the fee records, and the processing number.
#include <gtest/gtest.h>

#include "finance/posting/postingcore.hpp"
#include "posting_fixture.hpp"

namespace zandor::testing {
namespace {

using posting::LineFault;

class PostingCore : public PostingTest {};

// Joins the stored fields of each mutation with '|', in the order account, description, amount,
// VAT code, VAT amount, exhibitor, daybook, voucher, processing number. Only the description and
// the exhibitor are trimmed, so a VAT code left as a blank instead of an empty string would show
// up as a difference.
std::vector<std::string> shown(const posting::LineMutations& m) {
    std::vector<std::string> out;
    for (const posting::Mutation& x : m.mutations) {
        const booking::BookingLine& f = x.fields;
        out.push_back(f.reknr + "|" + AllTrim(f.omschr) + "|" + f.bedrag.toString() + "|" + f.btwcd + "|" +
                      f.btwbedrag.toString() + "|" + AllTrim(f.inzcd) + "|" + f.journaal + "|" + f.stuknr + "|" + x.verwnr);
    }
    return out;
}

// Account 1100 is the one that ties a line to an exhibitor: 77 is refused because he does not
// exist, 13 because he exists without a fee record, while 12 passes. Amounts are given in cents,
// so 12100 with 2100 VAT is 121.00 including 21.00.
TEST_F(PostingCore, NamesTheFirstFaultOfALine) {
    openLedger();
    struct Case {
        booking::BookingLine line;
        LineFault fault;
        std::string text;
    };
    booking::BookingLine noVoucher = line(1, "8000", 500, "", "", 0, "");
    // A single blank counts as a missing daybook, and gives the same fault as an empty voucher
    // number.
    booking::BookingLine noDaybook = line(1, "8000", 500);
    noDaybook.journaal = " ";
    const Case cases[] = {
        {line(1, "8000", 500), LineFault::none, ""},
        {line(1, "1100", 500, "   12"), LineFault::none, ""},
        {line(1, "8000", 12100, "", "2", 2100), LineFault::none, ""},
        {line(1, "    ", 500), LineFault::accountUnknown, "geen grootboekrekening"},
        {line(1, "8123", 500), LineFault::accountUnknown, "rekening 8123 staat niet in het rekeningschema"},
        {line(1, "1100", 500, "   77"), LineFault::exhibitorUnknown, "inzender 77 bestaat niet"},
        {line(1, "1100", 500, "   13"), LineFault::feeRecordMissing, "inzender 13 heeft geen record bij de inschrijfgelden"},
        {line(1, "8000", 500, "", "7", 50), LineFault::vatCodeWrong, "btw-code 7 is niet 1 t/m 6"},
        {line(1, "8000", 500, "", " ", 50), LineFault::vatWithoutCode, "btw-bedrag zonder btw-code"},
        {noVoucher, LineFault::daybookOrVoucherMissing, "dagboek of boekingstuknummer ontbreekt"},
        {noDaybook, LineFault::daybookOrVoucherMissing, "dagboek of boekingstuknummer ontbreekt"},
    };
    for (const Case& c : cases) {
        // A refused line is a successful check whose value is the fault; a status that is not ok
        // means the check itself could not be done, so the two are tested apart.
        const Result<LineFault> fault = posting::checkLine(app(), c.line);
        ASSERT_TRUE(fault.ok()) << fault.status().message();
        EXPECT_EQ(fault.value(), c.fault) << c.text;
        // The text is built from the fault and the line together, since it quotes the account,
        // exhibitor or VAT code; the exhibitor loses its padding, "   77" becoming "inzender 77".
        EXPECT_EQ(posting::lineFaultText(fault.value(), c.line), c.text);
    }
}

// The contra account follows from the daybook (0 gives 1000, 3 gives 1030, 9 gives 1090) and the
// VAT account from the code (2 gives 1942). For 121.00 with 21.00 VAT in daybook 0, account 8000
// gets -(121.00 - 21.00) = -100.00, 1942 gets -21.00 and 1000 gets 121.00, together zero. Daybooks
// 8 and 9 turn every sign round.
TEST_F(PostingCore, TurnsALineIntoMutationsThatSumToZero) {
    struct Case {
        booking::BookingLine line;
        int daybook;
        std::vector<std::string> mutations;
        std::string paid;  // exhibitor:amount
    };
    const Case cases[] = {
        // A cash receipt with VAT: credit net and VAT, debit the cash account.
        {line(0, "8000", 12100, "", "2", 2100), 0,
         {"8000|Betaling|-100.00|2|-21.00||0|001|00042", "1942|Betaling|-21.00|2|0.00||0|001|00042",
          "1000|Betaling|121.00||0.00||0|001|00042"},
         ""},
        // The same line in a memorial daybook: the other way round.
        {line(9, "8000", 12100, "", "2", 2100), 9,
         {"8000|Betaling|100.00|2|21.00||9|001|00042", "1942|Betaling|21.00|2|0.00||9|001|00042",
          "1090|Betaling|-121.00||0.00||9|001|00042"},
         ""},
        // A VAT code without VAT amount: two mutations.
        {line(3, "8000", 500, "", "2", 0), 3,
         {"8000|Betaling|-5.00|2|0.00||3|001|00042", "1030|Betaling|5.00||0.00||3|001|00042"}, ""},
        // An exhibitor pays 50.00 in bank daybook 1 ...
        {line(1, "1100", 5000, "   12"), 1,
         {"1100|Betaling|-50.00||0.00|12|1|001|00042", "1010|Betaling|50.00||0.00||1|001|00042"}, "   12:50.00"},
        // ... or is credited 50.00 in memorial daybook 8: the same move in his fee record.
        {line(8, "1100", -5000, "   12"), 8,
         {"1100|Betaling|-50.00||0.00|12|8|001|00042", "1080|Betaling|50.00||0.00||8|001|00042"}, "   12:50.00"},
        // An exhibitor code on another account changes no fee record.
        {line(1, "8000", 5000, "   12"), 1,
         {"8000|Betaling|-50.00||0.00|12|1|001|00042", "1010|Betaling|50.00||0.00||1|001|00042"}, ""},
    };
    for (const Case& c : cases) {
        const posting::LineMutations m = posting::lineMutations(c.line, c.daybook, "00042", false);
        EXPECT_EQ(shown(m), c.mutations);
        Money sum;
        for (const auto& x : m.mutations) sum += x.fields.bedrag;
        EXPECT_TRUE(sum.isZero());
        // An empty exhibitor means that no fee record changes, whatever the paid amount holds;
        // otherwise the code keeps its width of five, as in "   12".
        EXPECT_EQ(m.exhibitor.empty() ? std::string() : m.exhibitor + ":" + m.paid.toString(), c.paid);
    }
}

// The mark "* " takes two of the 25 positions, so the last two characters of a full description
// drop off, on the contra mutation as well as on the account's own.
TEST_F(PostingCore, MarksTheMutationsOfASemiPostingAndCutsTheDescription) {
    booking::BookingLine l = line(0, "8000", 100);
    l.omschr = "Omschrijving van 25 tekns";
    const posting::LineMutations m = posting::lineMutations(l, 0, "00001", true);
    ASSERT_EQ(m.mutations.size(), 2u);
    for (const auto& x : m.mutations) EXPECT_EQ(x.fields.omschr, "* Omschrijving van 25 tek");
}

TEST_F(PostingCore, AppliesTheMutationsToTheLedger) {
    openLedger();
    ASSERT_TRUE(posting::applyLineMutations(app(), posting::lineMutations(line(0, "8000", 12100, "", "2", 2100), 0, "00007", false)).ok());
    ASSERT_TRUE(posting::applyLineMutations(app(), posting::lineMutations(line(0, "1100", 2000, "   12"), 0, "00007", false)).ok());
    ASSERT_TRUE(commitWrites(app()).ok());
    EXPECT_EQ(mutations(), (std::vector<std::string>{
                               "8000|Betaling|-100.00|2|-21.00||0|001|00007", "1942|Betaling|-21.00|2|0.00||0|001|00007",
                               "1000|Betaling|121.00||0.00||0|001|00007", "1100|Betaling|-20.00||0.00|12|0|001|00007",
                               "1000|Betaling|20.00||0.00||0|001|00007"}));
    const std::vector<std::string> rek = balances();
    EXPECT_EQ(rek[0], "1000|241.00");
    EXPECT_EQ(rek[10], "1100|-20.00");
    EXPECT_EQ(rek[11], "8000|-100.00");
    EXPECT_EQ(rek[12], "1942|-16.00");
    EXPECT_EQ(feeRecords(), (std::vector<std::string>{"12|30.00|30.00"}));
}

// VAT code 5 leads to account 1945, which this ledger lacks; of the VAT accounts it holds only
// 1942.
TEST_F(PostingCore, AMissingAccountIsAnErrorNamingIt) {
    openLedger();
    const Status st = posting::applyLineMutations(app(), posting::lineMutations(line(0, "8000", 12100, "", "5", 2100), 0, "00001", false));
    ASSERT_FALSE(st.ok());
    EXPECT_NE(st.message().find("1945"), std::string::npos) << st.message();
}

TEST_F(PostingCore, CreatesTheMissingVatAccountsOnly) {
    openLedger();
    ASSERT_TRUE(posting::ensureVatAccounts(app(), app().db.area(kRekArea)).ok());
    const std::vector<std::string> names = readTable(kRekArea, {"REKNR", "NAAM", "BR", "DC", "RUBRIEK", "BEDRAGLJ"});
    // Thirteen accounts were there, 1942 among them; of 1940 to 1946 the other six are appended
    // behind them, which makes 19.
    ASSERT_EQ(names.size(), 19u);
    EXPECT_EQ(names[12], "1942|Btw laag|B|||5.00");  // kept as it was
    // made with their amounts at zero, not empty
    EXPECT_EQ(names[13], "1940|Btw afdracht|B|C|170|0.00");
    EXPECT_EQ(names[14], "1941|" + AllTrim(BTWCODETEKST(app(), "1")) + "|B|C|170|0.00");
    EXPECT_EQ(names[18], "1946|" + AllTrim(BTWCODETEKST(app(), "6")) + "|B|C|170|0.00");
    EXPECT_EQ(readTable(kRekArea, {"BUDGETKJ", "BUDGETLJ", "BEDRAGVJ"})[18], "0|0|0.00");
    // Found by name and by group too: every index followed the appends.
    WorkArea& rek = app().db.area(kRekArea);
    // The key of this order is the group followed by the account number, so 170 and 1940 are
    // sought as one string.
    ASSERT_TRUE(rek.setOrder(kRekByGroup).ok());
    EXPECT_TRUE(rek.seek("1701940"));
    ASSERT_TRUE(rek.setOrder(kRekByName).ok());
    EXPECT_TRUE(rek.seek("Btw afdracht"));
}

// The highest number is taken by value, not from the last record: 00041, a blank and 00007 give
// 41, so 00042 is next. A table without mutations gives 0 and starts at 00001.
TEST_F(PostingCore, TheProcessingNumberFollowsTheHighestAndNeverRepeats) {
    openLedger();
    Result<long> highest = posting::highestProcessingNumber(app().db.area(kMutArea));
    ASSERT_TRUE(highest.ok());
    EXPECT_EQ(highest.value(), 0);
    EXPECT_EQ(posting::nextProcessingNumber(highest.value()), "00001");
    testsupport::appendRecord(app(), kMutArea, {{"VERWNR", "00041"}});
    testsupport::appendRecord(app(), kMutArea, {{"VERWNR", "     "}});
    testsupport::appendRecord(app(), kMutArea, {{"VERWNR", "00007"}});
    highest = posting::highestProcessingNumber(app().db.area(kMutArea));
    ASSERT_TRUE(highest.ok());
    EXPECT_EQ(posting::nextProcessingNumber(highest.value()), "00042");
    EXPECT_EQ(posting::nextProcessingNumber(99998), "99999");
    // The number has five digits, so after 99999 there is no next one; an empty result keeps it
    // from starting over at a number already used.
    EXPECT_EQ(posting::nextProcessingNumber(99999), std::nullopt);
    EXPECT_EQ(posting::processingNumberText(99999), "99999");
}

}  // namespace
}  // namespace zandor::testing
