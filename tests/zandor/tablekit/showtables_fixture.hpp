#pragma once
// A workstation (App) on a fresh program folder with one empty show "T" created from the
// schema, for the tests of the show tables, table services, look-ups and code texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/tables/tables.hpp"
#include "support/scratch.hpp"
#include "support/workstation.hpp"

namespace zandor::testing {

// One workstation on `programFolder`, working on show T.
struct Workstation : testsupport::Station {
    explicit Workstation(const std::string& programFolder) : BasicStation(programFolder) { testsupport::workOnShowT(app); }
};

class ShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testsupport::uniqueFolder("showtables");
        ws = std::make_unique<Workstation>(folder);
        ASSERT_TRUE(SHOWCREATEDBF(app(), kAllShowTables, true, showFolder()).ok());
    }

    App& app() { return ws->app; }
    std::string showFolder() { return app().folders.showFolder('T'); }

    // Opens table n shared in its work area with all its index files.
    WorkArea& open(int n) {
        const Status s = openShowTable(app(), n, false, 0);
        EXPECT_TRUE(s.ok()) << s.message();
        return app().db.area(n);
    }

    // Appends a record with the given field values to table n, open in its work area.
    void append(int n, std::initializer_list<std::pair<const char*, Value>> values) {
        WorkArea& area = app().db.area(n);
        ASSERT_TRUE(TOEVOEGENRECORD(app(), area));
        for (const auto& [field, value] : values) {
            const Status s = area.put(field, value);
            ASSERT_TRUE(s.ok()) << field << ": " << s.message();
        }
        ASSERT_TRUE(area.commit().ok());
        DBUNLOCKALL(app());
    }

    std::string folder;
    std::unique_ptr<Workstation> ws;
};

}  // namespace zandor::testing
