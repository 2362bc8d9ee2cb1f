// The names of the ten daybooks: the names of their accounts in the chart of accounts.
#include <array>
#include <string>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor {

namespace {

constexpr std::size_t kDaybookCount = 10;
constexpr long kDaybookNameWidth = 25;

// The daybook whose account (10n0) `number` is; -1 for any other account.
int daybookOfAccount(const std::string& number) {
    if (number.size() != 4 || number.compare(0, 2, "10") != 0 || number[3] != '0') return -1;
    return number[2] >= '0' && number[2] <= '9' ? number[2] - '0' : -1;
}

}  // namespace

Status nameDaybooksAfterAccounts(App& app, WorkArea& rek) {
    std::array<std::string, kDaybookCount> names;
    names.fill(PADRIGHT("Onbekend", kDaybookNameWidth));
    KeepView keep(rek);
    rek.clearFilter();
    Status st = rek.setOrder(kRecordOrder);
    for (st = st.ok() ? rek.goTop() : st; st.ok() && !rek.eof(); st = rek.skip(1)) {
        const int d = daybookOfAccount(AllTrim(rek.text("REKNR")));
        if (d >= 0) names[static_cast<std::size_t>(d)] = PADRIGHT(rek.text("NAAM"), kDaybookNameWidth);
    }
    if (!st.ok()) return st;
    for (std::size_t d = 0; d < kDaybookCount; ++d) app.show.aJournaalNaam[d] = names[d];
    return {};
}

void loadDaybookNames(App& app) {
    Database& db = app.db;
    const int area = db.freeArea();
    if (area == 0) return;
    const std::string file = DBFBESTAND(app, kRekArea);
    if (FILEEXISTS(file) && db.open(area, file, "REKNAMEN", {.readOnly = true}).ok()) {
        // A chart that cannot be read now keeps the names as they were.
        (void)nameDaybooksAfterAccounts(app, db.area(area));  // the bookkeeping tells the fault when it opens the chart
        db.closeQuietly(area);  // only read
    }
}

}  // namespace zandor
