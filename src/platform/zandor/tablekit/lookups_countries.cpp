// The country list that the country look-ups and pick lists use ("aLand").
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

std::vector<std::pair<std::string, std::string>> readCountries(WorkArea& land) {
    std::vector<std::pair<std::string, std::string>> countries;
    KeepView keep(land);
    // The country codes are checked against this list at every save; a list cut short by a
    // read error is not less valid than an empty one, so the walk simply ends there and the
    // table's own first read reports the fault.
    // Read in record order, as every open of the table has it, then put in code order.
    land.useOrder(kRecordOrder);
    for (Status st = land.goTop(); st.ok() && !land.eof(); st = land.skip(1))
        countries.emplace_back(Trim(land.text("LANDCD")), Trim(land.text("LAND")));
    std::stable_sort(countries.begin(), countries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return countries;
}

}  // namespace

void LOADLAND(App& app, WorkArea& land) {
    if (!land.used()) return;
    app.session.aLand = readCountries(land);
}

void loadShowCountries(App& app) {
    app.session.aLand.clear();
    Database& db = app.db;
    const int area = db.freeArea();
    if (area == 0) return;
    if (db.open(area, DBFBESTAND(app, kLandArea), "LANDLIJST").ok()) {
        app.session.aLand = readCountries(db.area(area));
        db.closeQuietly(area);  // only read
    }
}

}  // namespace zandor
