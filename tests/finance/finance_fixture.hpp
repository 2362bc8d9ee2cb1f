#pragma once
// Workstations for the financial settings: the show-settings workstation (show "A", the
// administrator's password "geheim", user 8's "acht") with the show's tables at hand.
#include <string>
#include <utility>
#include <vector>

#include "../settings/settings_fixture.hpp"
#include "finance/settings/financesettings.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/records.hpp"

namespace zandor::testing {

inline const std::string kUser8Password = "acht";

class FinanceTest : public SettingsTest {
protected:
    // Appends records to show table n (opened shared for the moment).
    void fill(int n, const std::vector<testsupport::FieldValues>& records) {
        ASSERT_TRUE(openShowTable(app(), n, false, 0).ok());
        for (const auto& r : records) testsupport::appendRecord(app(), n, r);
        ASSERT_TRUE(app().db.closeArea(n).ok());
    }
    // The ledger accounts: number, name, "B" (balance) or "R" (result).
    void accounts(const std::vector<std::vector<std::string>>& rows) {
        std::vector<testsupport::FieldValues> records;
        for (const auto& r : rows) records.push_back({{"REKNR", r[0]}, {"NAAM", r[1]}, {"BR", r[2]}});
        fill(kRekArea, records);
    }
    // KOP record by record: `reknr` and `bedrag`.
    std::vector<std::pair<std::string, Money>> links() {
        std::vector<std::pair<std::string, Money>> out;
        EXPECT_TRUE(openShowTable(app(), kKopArea, false, 0).ok());
        WorkArea& kop = app().db.area(kKopArea);
        for (std::uint32_t r = 1; r <= kop.lastRec(); ++r) {
            EXPECT_TRUE(kop.goTo(r).ok());
            out.emplace_back(kop.text("REKNR"), kop.money("BEDRAG"));
        }
        EXPECT_TRUE(app().db.closeArea(kKopArea).ok());
        return out;
    }
    // Ends the form at once with PgDn.
    void pageDown() { con().keys({Key::PgDn}); }
};

}  // namespace zandor::testing
