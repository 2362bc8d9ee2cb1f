#pragma once
// What the repairs share: the tables of the show held for a repair, its snapshot, and the
// show put back when the repair stops half-way.
#include <functional>
#include <string>
#include <vector>

#include "platform/tables/status.hpp"
#include "platform/zandor/app/faultwords.hpp"

namespace zandor {

class App;

// A table a repair changes: opened exclusively in its own work area with its first
// `indexCount` index files (all when negative).
struct RepairTable {
    int table;
    int indexCount = -1;
};

// Opens `tables` exclusively, holds every other table of the show exclusively as well (nobody
// works in the show meanwhile), takes a snapshot of the show's folder and runs `work`. When
// the work and the closing of the tables succeed, the snapshot goes and true is returned;
// otherwise the show is put back as it was, the user told (naming `what`, a sentence's
// subject such as "Het uitlijnen van de verenigingscodes") in a box that tells what the run
// did (closeRun) and false returned. A table in
// use elsewhere is told before anything changes. Every table is closed afterwards. A repair
// that is itself a remedy the advice names (`remedy`: the count repair) is not advised again
// when it fails.
bool runRepair(App& app, const std::string& what, const std::vector<RepairTable>& tables,
               const std::function<Status()>& work, Remedy remedy = Remedy::none);

}  // namespace zandor
