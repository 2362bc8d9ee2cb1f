#pragma once
// A show with a small chart of accounts for the ledger screens: groups, accounts, lines in
// MUT and the daybooks, and the tables open as the accounts menu holds them.
#include <functional>
#include <string>
#include <vector>

#include "finance/finance_fixture.hpp"
#include "finance/ledger/ledgerrules.hpp"
#include "finance/ledger/ledgerscreens.hpp"

namespace zandor::testing {

class LedgerTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        app().show.mm_cShowJaar = "2026";
    }
    // Groups: code, name.
    void groups(const std::vector<std::pair<std::string, std::string>>& rows) {
        std::vector<testsupport::FieldValues> records;
        for (const auto& [code, name] : rows) records.push_back({{"RUBRIEK", code}, {"NAAM", name}});
        fill(kRubArea, records);
    }
    // Accounts, each given field by field.
    void ledgerAccounts(const std::vector<testsupport::FieldValues>& records) { fill(kRekArea, records); }
    // A small chart: groups 010 and 170, the cash account 1000, VAT 1940, an ordinary result
    // account 4000 with a budget, and 4100 without amounts.
    void smallChart() {
        groups({{"010", "Liquide middelen"}, {"170", "Kortlopende schulden"}, {"400", "Algemene kosten"}});
        ledgerAccounts({
            {{"REKNR", "1000"}, {"NAAM", "Kas"}, {"BR", "B"}, {"RUBRIEK", "010"}, {"DC", "D"}},
            {{"REKNR", "1940"}, {"NAAM", "Btw afdracht"}, {"BR", "B"}, {"RUBRIEK", "170"}, {"DC", "C"}},
            {{"REKNR", "4000"}, {"NAAM", "Huur zaal"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "D"},
             {"BUDGETLJ", "1500"}},
            {{"REKNR", "4100"}, {"NAAM", "Drukwerk"}, {"BR", "R"}, {"RUBRIEK", "400"}, {"DC", "D"}},
        });
    }
    // A line on `account` in MUT (kMutArea) or daybook d (ledger::daybookTable(d)).
    void lineOn(int table, const std::string& account) { fill(table, {{{"REKNR", account}, {"BEDRAG", "10.00"}}}); }
    // The tables open as the accounts menu holds them.
    void openChart(App& a) {
        const Status s = ledger::openChartTables(a, true);
        ASSERT_TRUE(s.ok()) << s.message();
    }
    void openChart() { openChart(app()); }
    // Changes account record `recno` of the open REK as another screen would: locked, changed,
    // released.
    void changeAccount(std::uint32_t recno, const std::function<Status(WorkArea&)>& change) {
        WorkArea& rek = app().db.area(kRekArea);
        ASSERT_TRUE(rek.goTo(recno).ok() && rek.lockRecord(recno, 0).ok());
        ASSERT_TRUE(change(rek).ok());
        ASSERT_TRUE(rek.unlock().ok());
    }
    void deleteAccount(std::uint32_t recno) {
        changeAccount(recno, [](WorkArea& rek) { return rek.deleteRecord(); });
    }
    // The live accounts in record order, the fields joined by '|'.
    std::vector<std::string> accountRows(std::initializer_list<const char*> fields) {
        return testsupport::rows(app(), kRekArea, fields);
    }
};

}  // namespace zandor::testing
