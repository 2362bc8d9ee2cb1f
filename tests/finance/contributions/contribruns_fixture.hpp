#pragma once
// Members with contributions and fee records, on the tables the fee, contribution and debit
// menu opens, for the runs over the members (calculation, purge, transfer).
#include <string>
#include <vector>

#include "finance/contributions/contribscreens.hpp"
#include "finance/finance.hpp"
#include "finance/finance_fixture.hpp"

namespace zandor::testing {

class ContribRunTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        ASSERT_TRUE(GRBaOpenDbf(app()));
        con().keysOnlyForWaits();  // the runs look for Esc at every member
    }
    std::uint32_t member(const testsupport::FieldValues& values) {
        return testsupport::appendRecord(app(), kInzArea, values);
    }
    std::uint32_t feeRecord(const testsupport::FieldValues& values) {
        return testsupport::appendRecord(app(), kFinArea, values);
    }
    void markDeleted(int n, std::uint32_t recno) {
        WorkArea& area = app().db.area(n);
        ASSERT_TRUE(area.goTo(recno).ok());
        ASSERT_TRUE(area.lockRecord(recno).ok());
        ASSERT_TRUE(area.deleteRecord().ok());
        ASSERT_TRUE(area.unlock().ok());
    }
    // Fields of record `recno` of work area n joined by '|' (amounts as 0.00), "*" first when deleted.
    std::string record(int n, std::uint32_t recno, std::initializer_list<const char*> fields) {
        WorkArea& area = app().db.area(n);
        EXPECT_TRUE(area.goTo(recno).ok());
        std::string line = area.deleted() ? "*" : "";
        for (const char* f : fields) {
            const int pos = area.fieldPos(f);
            const bool number = pos > 0 && area.structure()[static_cast<std::size_t>(pos - 1)].type == 'N';
            line += (line.empty() || line == "*" ? "" : "|") + (number ? area.money(f).toString() : AllTrim(area.text(f)));
        }
        return line;
    }
    // Another workstation holding table n whole.
    std::unique_ptr<Station> holding(int n) {
        auto other = another();
        EXPECT_TRUE(GRBaOpenDbf(other->app));
        EXPECT_TRUE(other->app.db.area(n).lockFile().ok());
        return other;
    }
};

}  // namespace zandor::testing
