// The stored form of account numbers and group codes, the system accounts and the deletion
// guards in the order they are tested.
#include "ledger_fixture.hpp"

namespace zandor::testing {
namespace account_rules {

// Digits are trimmed and zero-filled up to the field's width, four for an account and three for a
// group. Input that does not fit comes back from the key functions unpadded, so "12345" and "8a"
// stay recognisable while the fault functions refuse them. "1940" shows the two widths apart: a
// good account number, but one digit too long for a group.
TEST(LedgerNumbers, TypedNumbersTakeTheirStoredFormOrAreRefusedByName) {
    struct Case {
        const char* typed;
        const char* account;  // accountKey
        bool accountOk;
        const char* group;    // groupKey
        bool groupOk;
    } cases[] = {
        {"800", "0800", true, "800", true},
        {" 17 ", "0017", true, "017", true},
        {"1940", "1940", true, "1940", false},
        {"12345", "12345", false, "12345", false},
        {"8a", "8a", false, "8a", false},
        {"-12", "-12", false, "-12", false},
        {"", "", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ledger::accountKey(c.typed), c.account);
        EXPECT_EQ(ledger::groupKey(c.typed), c.group);
        // The fault functions get the text as typed, not the key, so "800" has to pass without
        // being padded first. An empty optional means accepted.
        EXPECT_EQ(!ledger::accountNumberFault(c.typed).has_value(), c.accountOk);
        EXPECT_EQ(!ledger::groupCodeFault(c.typed).has_value(), c.groupOk);
    }
    EXPECT_EQ(*ledger::accountNumberFault("12345"), "Een grootboekrekening is een nummer van 4 cijfers; 800 wordt 0800.");
    EXPECT_EQ(*ledger::groupCodeFault("x"), "Een rubriek is een nummer van 3 cijfers; 17 wordt 017.");
}

TEST(LedgerNumbers, TheTwentySystemAccountsAndNoOthers) {
    for (int d = 0; d <= 9; ++d) EXPECT_TRUE(ledger::isSystemAccount(ledger::daybookAccount(d))) << d;
    // " 800" counts as 0800, so a number stored with a leading space is protected too.
    for (const char* n : {"1100", "0800", " 800", "9999", "1940", "1946"}) EXPECT_TRUE(ledger::isSystemAccount(n)) << n;
    for (const char* n : {"1110", "1120", "1947", "0801", "4000", "    "}) EXPECT_FALSE(ledger::isSystemAccount(n)) << n;
}

class LedgerGuards : public LedgerTest {};

// Accounts 4000 and 4100 each meet two guards, which fixes the order: amounts and daybook lines
// are both reported before mutations.
TEST_F(LedgerGuards, EachGuardStopsTheDeletionInItsTurn) {
    smallChart();
    ledgerAccounts({{{"REKNR", "4200"}, {"NAAM", "Porti"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "D"}},
                    {{"REKNR", "4300"}, {"NAAM", "Bankkosten"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "D"}}});
    lineOn(kMutArea, "4000");          // hidden by its budget
    lineOn(kMutArea, "4100");          // and a line in daybook 9
    lineOn(ledger::daybookTable(9), "4100");
    lineOn(kMutArea, "4200");
    openChart();
    struct Case {
        // Physical record number, whatever the active order: smallChart fills 1 to 4, and the two
        // accounts added above become 5 and 6.
        std::uint32_t recno;
        ledger::DeleteGuard guard;
    } cases[] = {
        {2, ledger::DeleteGuard::systemAccount},  // 1940
        {3, ledger::DeleteGuard::amounts},        // 4000
        {4, ledger::DeleteGuard::daybookLines},   // 4100
        {5, ledger::DeleteGuard::mutations},      // 4200
        {6, ledger::DeleteGuard::none},           // 4300
    };
    WorkArea& rek = app().db.area(kRekArea);
    for (const Case& c : cases) {
        ASSERT_TRUE(rek.goTo(c.recno).ok());
        SCOPED_TRACE(rek.text("REKNR"));
        const auto guard = ledger::accountDeleteGuard(app(), rek);
        ASSERT_TRUE(guard.ok()) << guard.status().message();
        EXPECT_EQ(guard.value(), c.guard);
    }
    // The guard must leave the mutations table in account order after its lookups.
    EXPECT_TRUE(app().db.area(kMutArea).inOrder(kMutByAccount));
}

TEST_F(LedgerGuards, AGroupIsInUseWhileAnAccountRefersToIt) {
    smallChart();
    groups({{"500", "Opbrengsten"}});
    openChart();
    // Accounts 4000 and 4100 carry group 400, while 500 exists without an account, so being in use
    // and existing are told apart.
    EXPECT_TRUE(ledger::groupInUse(app(), "400").value());
    EXPECT_FALSE(ledger::groupInUse(app(), "500").value());
    EXPECT_TRUE(ledger::groupExists(app(), "500").value());
    EXPECT_FALSE(ledger::groupExists(app(), "501").value());
    EXPECT_TRUE(app().db.area(kRekArea).inOrder(kRekByNumber));
}

TEST_F(LedgerGuards, AClosedTableIsAnErrorNotAnUnusedAccount) {
    smallChart();
    ASSERT_TRUE(ledger::openChartTables(app(), false).ok());
    WorkArea& rek = app().db.area(kRekArea);
    // Record 4 is 4100, which neither the system nor the amounts guard stops, so the check gets as
    // far as the tables that were not opened. An error there keeps a caller from reading "none"
    // and deleting an account that may have bookings.
    ASSERT_TRUE(rek.goTo(4).ok());
    EXPECT_FALSE(ledger::accountDeleteGuard(app(), rek).ok());
}

}  // namespace account_rules
}  // namespace zandor::testing
