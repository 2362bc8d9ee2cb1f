#pragma once
// An old chart of accounts with bookings, and the charts the program ships (install/DATA) in
// the program folder's DATA, for the reading of a new chart.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "finance/ledger/ledgerscreens.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "support/paths.hpp"
#include "support/records.hpp"
#include "support/recording_console.hpp"

namespace zandor::testing {

// The shipped charts into the program folder's DATA.
inline void shipCharts(App& app) {
    std::filesystem::create_directories(app.folders.cMapImportData);
    for (const auto& f : std::filesystem::directory_iterator(std::string(testsupport::sourceDir()) + "/install/DATA"))
        std::filesystem::copy_file(f.path(), app.folders.cMapImportData + f.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// The old chart: two accounts and a group, three mutations, two lines in daybook 0 and one in
// daybook 9, fourteen links on account 4000.
inline void fillOldChart(App& app) {
    shipCharts(app);
    testsupport::fillShowTable(app, kRekArea, {{{"REKNR", "4000"}, {"NAAM", "Oude kosten"}, {"RUBRIEK", "400"}},
                                               {{"REKNR", "1000"}, {"NAAM", "Oude kas"}, {"RUBRIEK", "100"}}});
    testsupport::fillShowTable(app, kRubArea, {{{"RUBRIEK", "400"}, {"NAAM", "Oude rubriek"}}});
    testsupport::fillShowTable(app, kMutArea, {{{"REKNR", "4000"}, {"BEDRAG", "10.00"}}, {{"REKNR", "1000"}, {"BEDRAG", "-10.00"}},
                                               {{"REKNR", "4000"}, {"BEDRAG", "2.50"}}});
    testsupport::fillShowTable(app, kMutArea + 1, {{{"REKNR", "4000"}, {"BEDRAG", "5.00"}}, {{"REKNR", "4000"}, {"BEDRAG", "6.00"}}});
    testsupport::fillShowTable(app, kMutArea + 10, {{{"REKNR", "1000"}, {"BEDRAG", "1.00"}}});
    std::vector<testsupport::FieldValues> links(14, {{"REKNR", "4000"}, {"BEDRAG", "3.00"}});
    testsupport::fillShowTable(app, kKopArea, links);
}

// The user's keys from the first question to the end: agreed, kind `item`, both questions Ja,
// the administrator's password, the closing message, Einde.
inline void readChartKeys(testsupport::RecordingConsole& con, int item, const std::string& password) {
    con.type("J");
    con.keys({'0' + item});
    con.type("JJ");
    con.type(password);
    con.keys({Key::Enter, Key::Enter, '0'});
}

// The live records of a show table: the given fields of each, joined by "|".
inline std::vector<std::string> liveRecords(App& app, int n, const std::vector<std::string>& fields) {
    std::vector<std::string> out;
    EXPECT_TRUE(openShowTable(app, n, false, 5, 0).ok());
    WorkArea& area = app.db.area(n);
    for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
        EXPECT_TRUE(area.goTo(r).ok());
        if (area.deleted()) continue;
        std::string line;
        for (const std::string& f : fields) line += (line.empty() ? "" : "|") + AllTrim(area.text(f));
        out.push_back(line);
    }
    EXPECT_TRUE(app.db.closeArea(n).ok());
    return out;
}

}  // namespace zandor::testing
