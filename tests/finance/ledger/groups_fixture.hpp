#pragma once
// The account groups and ledger accounts of show A, for the group screens and the reading of a
// new chart of accounts.
#include <string>
#include <vector>

#include "../finance_fixture.hpp"
#include "finance/ledger/ledgerscreens.hpp"

namespace zandor::testing {

// One record of RUB as stored.
struct StoredGroup {
    std::string number;
    std::string name;
    bool deleted = false;
    std::string stamp;
};

class GroupsTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
    }
    // Groups: number, name; a name beginning with "-" is stored deleted (without the "-").
    void groups(const std::vector<std::pair<std::string, std::string>>& rows) {
        ASSERT_TRUE(openShowTable(app(), kRubArea, false, 0).ok());
        WorkArea& rub = app().db.area(kRubArea);
        for (const auto& [number, name] : rows) {
            const bool deleted = name.starts_with("-");
            testsupport::appendRecord(app(), kRubArea, {{"RUBRIEK", number}, {"NAAM", deleted ? name.substr(1) : name}});
            if (deleted) {
                ASSERT_TRUE(rub.lockRecord(rub.recNo()).ok());
                ASSERT_TRUE(rub.deleteRecord().ok());
                ASSERT_TRUE(rub.unlock().ok());
            }
        }
        ASSERT_TRUE(app().db.closeArea(kRubArea).ok());
    }
    // Every record of RUB in record order.
    std::vector<StoredGroup> storedGroups() {
        std::vector<StoredGroup> out;
        EXPECT_TRUE(openShowTable(app(), kRubArea, false, 0).ok());
        WorkArea& rub = app().db.area(kRubArea);
        for (std::uint32_t r = 1; r <= rub.lastRec(); ++r) {
            EXPECT_TRUE(rub.goTo(r).ok());
            out.push_back({rub.text("RUBRIEK"), AllTrim(rub.text("NAAM")), rub.deleted(), rub.text("CHECK")});
        }
        EXPECT_TRUE(app().db.closeArea(kRubArea).ok());
        return out;
    }
    // The ledger accounts: number, name, group.
    void groupedAccounts(const std::vector<std::vector<std::string>>& rows) {
        std::vector<testsupport::FieldValues> records;
        for (const auto& r : rows) records.push_back({{"REKNR", r[0]}, {"NAAM", r[1]}, {"RUBRIEK", r[2]}});
        fill(kRekArea, records);
    }
};

}  // namespace zandor::testing
