#pragma once
// Whole files of the active show's folder replaced as one (the restore of a backup): after a
// crash at any moment the show holds every old file or every new one, and every index of a
// replaced table agrees with it.
//
//   1. Each new file is copied beside its target as "<name>.zns" and synced.
//   2. The plan "vervangen.zrp" (a first line "ZNDVERV1", then the bare names, one a line) is
//      written as "vervangen.zrn", synced and renamed: from this moment the replacement is
//      decided.
//   3. Each copy is renamed over its target; the index files of every replaced table are built
//      anew and synced (unless they were replaced with it); then the plan is removed.
//
// A plan left behind is carried out again from step 3 (renaming a copy that is no longer
// there is passed over, an index built twice is the same index) before the show's tables are
// next read: rollBackLeftRuns (runs.hpp) does so and tells the user. Copies left without a
// plan are removed then: the show stays as it was.
#include <string>
#include <vector>

#include "platform/tables/status.hpp"

namespace zandor {

class App;

struct ShowFileSource {
    std::string from;  // the new file, full path
    std::string name;  // the bare name it gets in the show folder
};

// Replaces the files in the active show's folder; the show's tables must be closed and held
// by no workstation. On a failure before the plan was made, the copies are removed, the show
// is as it was, and the Status says what failed, naming the file, followed by
// "Er is niets gewijzigd."; on one after it, that the replacement is finished when the show is
// next opened. `decided` (when given) tells whether the plan was made: from then on the show
// holds the new files, now or when it is next opened.
Status replaceShowFiles(App& app, const std::vector<ShowFileSource>& files, bool* decided = nullptr);

// Finishes a replacement left in the active show's folder, or removes the copies of one that
// never reached its plan. Ok when nothing was left or all is done; `finished` tells whether a
// plan was carried out (for the user's message).
Status finishLeftReplacement(App& app, bool* finished = nullptr);
// Whether the file `name` of the show's folder belongs to a replacement (its plan or a copy).
bool isReplacementFile(const std::string& name);

}  // namespace zandor
