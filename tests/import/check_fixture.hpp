#pragma once
// A workstation on show "A" with every table made, user 9 at work, and a delivery written by
// the test into the program's Animal Office folder and code-file folder.
#include <string>
#include <vector>

#include "../settings/settings_fixture.hpp"
#include "import_fixture.hpp"
#include "support/records.hpp"

namespace zandor::testing {

class ImportTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        makeShowTables();
        becomeUser(9);
    }
    void deliver(const importtest::Delivery& d) { ASSERT_EQ(importtest::writeDelivery(app(), d), ""); }
    std::string path(Delivered which) { return deliveredPath(app(), which); }
};

}  // namespace zandor::testing
