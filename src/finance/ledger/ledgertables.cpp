// The ledger tables opened for the reports over them (ledger.hpp).
#include "finance/ledger/ledger.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Opens the report tables one by one and then relates MUT to REK and INZ, which both have to be
// open by that point. RUB takes no part in the relations, so skipping it changes nothing else.
bool openLedgerTables(App& app, WithAccountGroups groups) {
    struct Table {
        int area;
        int indexFiles;
    };
    for (const Table t : {Table{kInzArea, 2}, Table{kRekArea, 3}, Table{kRubArea, 1}, Table{kMutArea, 4}}) {
        if (t.area == kRubArea && groups == WithAccountGroups::no) continue;
        if (!useShowTable(app, t.area, false, 5, t.indexFiles)) {
            DBCLOSEALL(app);
            return false;
        }
    }
    WorkArea& mut = app.db.area(kMutArea);
    Status st = mut.setRelation(kRekArea, [](const WorkArea& a) { return a.text("REKNR"); }, "MUT->reknr");
    if (st.ok()) st = mut.setRelation(kInzArea, [](const WorkArea& a) { return a.text("INZCD"); }, "MUT->inzcd");
    if (!st.ok()) {
        // Told before the areas are closed; a table that fails to open above is told by
        // useShowTable itself.
        reportReadFailure(app, st);
        DBCLOSEALL(app);
        return false;
    }
    return true;
}

}  // namespace zandor
