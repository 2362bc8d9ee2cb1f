#pragma once
// A copy of every file of the active show's folder, for the changes of whole files that the
// run journal does not cover (emptying and packing tables, the show's settings): a change that
// stops half-way puts the show back as it was, also when the program was killed.
//
//   1. take: the list "momentopname.zsx" is made and locked (the lock says the snapshot's
//      program lives); every file of the folder is copied beside itself as "<name>.zsn",
//      synced and read back to check it; then the list (a first line "ZNDMOMT2", a line with
//      the name of the run that takes it, then the bare names, one a line; a list of an older
//      program has the first line "ZNDMOMT1" and no run's name) is written, synced and renamed
//      to "momentopname.zsm": from this moment the show can be put back. The list stays
//      locked until the snapshot goes.
//   2. keep: the list is removed first (from then on nothing is put back), then the copies.
//   3. putBack: the copies replace the files as one (replaceShowFiles, filereplace.hpp), then
//      the snapshot is removed as in 2. A file made after the snapshot stays.
//
// A list left behind by a killed program (its lock free) is put back before the show's tables
// are next read (rollBackLeftRuns, runs.hpp, tells the user); copies without a list are
// removed then.
#include <string>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/tables/status.hpp"

namespace zandor {

class App;

class ShowSnapshot {
public:
    explicit ShowSnapshot(App& app) : app_(app) {}
    // A snapshot taken and neither kept nor put back is put back (a failure is logged, and the
    // snapshot left for the next look).
    ~ShowSnapshot();
    ShowSnapshot(const ShowSnapshot&) = delete;
    ShowSnapshot& operator=(const ShowSnapshot&) = delete;

    // Takes the snapshot for the run named `run` (told when a killed program left it); the
    // caller holds the show's tables exclusively. On a failure the copies are removed and the
    // Status names the file, its outcome "Er is niets gewijzigd.".
    Status take(const std::string& run = {});
    // The change stands: the snapshot goes.
    Status keep();
    // The show as it was when the snapshot was taken; the caller has closed the show's tables
    // and opens them again afterwards. On a failure the snapshot is left as a killed program
    // leaves it, and the Status says that the show is put back when it is next opened.
    Status putBack();

    bool taken() const { return taken_; }

private:
    Status removeSnapshot();

    App& app_;
    bool taken_ = false;
    FileHandle list_ = -1;  // the list, open and locked while the snapshot lives
    std::vector<std::string> names_;
};

// Puts back a snapshot left in the active show's folder, or removes the copies of one that
// never reached its list. Ok when nothing was left or all is done; `restored` tells whether
// the show was put back and `run` the name of the run that took it ("" when its list holds
// none), for the user's message.
Status restoreLeftSnapshot(App& app, bool* restored = nullptr, std::string* run = nullptr);
// A change that failed with `failure`, after which the snapshot was put back (`back`: what
// putBack said): the failure with what became of the show as its outcome (put back as it was;
// or, when the put-back failed too, which goes to the error log, put back when the show is
// next opened), for one message.
Status afterPutBack(App& app, const Status& failure, const Status& back);
// Whether a snapshot's list is left in the active show's folder, live or left by a killed
// program: a replacement left beside it is the putting back of that snapshot.
bool snapshotLeft(App& app);
// Whether the file `name` of the show's folder belongs to a snapshot (its list or a copy).
bool isSnapshotFile(const std::string& name);

}  // namespace zandor
