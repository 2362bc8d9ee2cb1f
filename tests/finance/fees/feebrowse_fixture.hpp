#pragma once
// Workstations on show A with the tables of the fee browse open as the entry-fee menu opens
// them (INZ, FIN in its code order with the relation to INZ, MUT by exhibitor code), and a
// few exhibitors and fee records to browse.
#include <memory>
#include <string>

#include "finance/fees/feebrowse.hpp"
#include "finance/fees/feerecord.hpp"
#include "finance/finance.hpp"
#include "finance/finance_fixture.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor::testing {

// Opens the tables as the entry-fee menu leaves them for the browse.
inline void openFeeBrowseTables(App& app) {
    ASSERT_TRUE(GRBaOpenDbf(app));
    WorkArea& fin = app.db.area(kFinArea);
    ASSERT_TRUE(fin.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "FIN->INZCD").ok());
    ASSERT_TRUE(fin.setOrder(kFinByExhibitor).ok());
}

class FeeBrowseTest : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        openFeeBrowseTables(app());
        app().user.m_BladerschermType = 1;
    }

    // An exhibitor: code as typed, name, and further fields.
    void exhibitor(const std::string& code, const std::string& name, testsupport::FieldValues more = {}) {
        more.insert(more.begin(), {{"INZCD", feeExhibitorKey(code)}, {"NAAM", name}});
        testsupport::appendRecord(app(), kInzArea, more);
    }
    // A fee record of exhibitor `code` (its name's first six letters copied) with the given
    // fields; deleted when asked. Returns its record number.
    std::uint32_t fee(const std::string& code, testsupport::FieldValues values, bool deleted = false) {
        values.insert(values.begin(), {{"INZCD", feeExhibitorKey(code)}, {"NAAM", nameOf(code).substr(0, 6)}});
        const std::uint32_t recno = testsupport::appendRecord(app(), kFinArea, values);
        if (deleted) {
            WorkArea& fin = app().db.area(kFinArea);
            EXPECT_TRUE(fin.goTo(recno).ok());
            EXPECT_TRUE(fin.lockRecord(recno).ok());
            EXPECT_TRUE(fin.deleteRecord().ok());
            EXPECT_TRUE(fin.unlock().ok());
        }
        return recno;
    }
    // A posted mutation line of exhibitor `code`.
    void postedLine(const std::string& code) {
        testsupport::appendRecord(app(), kMutArea, {{"INZCD", feeExhibitorKey(code)}, {"BEDRAG", "10.00"}});
    }
    // Record `recno` of FIN on `on`, deleted or not, read afresh.
    static WorkArea& feeRecord(App& on, std::uint32_t recno) {
        WorkArea& fin = on.db.area(kFinArea);
        ShowDeleted showDeleted(on.db);
        EXPECT_TRUE(fin.goTo(recno).ok());
        return fin;
    }
    WorkArea& feeRecord(std::uint32_t recno) { return feeRecord(app(), recno); }

    // A second workstation with the same tables open.
    std::unique_ptr<Station> secondStation() {
        auto s = another();
        openFeeBrowseTables(s->app);
        return s;
    }

private:
    std::string nameOf(const std::string& code) {
        WorkArea& inz = app().db.area(kInzArea);
        return inz.seek(feeExhibitorKey(code)) ? inz.text("NAAM") : std::string(6, ' ');
    }
};

}  // namespace zandor::testing
