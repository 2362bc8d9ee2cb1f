#pragma once
// Output files that appear whole or not at all. Every document, workbook, zip archive, XML
// file and export is written to a temporary file in the target's own folder, flushed, synced
// to the disk and then renamed over the target. When anything fails (or the program is ended
// half-way) the temporary file is all there is of it: an older file under the target name
// stays as it was, and the error names the step.
//
//   AtomicOutput out(target);
//   if (auto s = out.begin(); !s) return s;
//   ... write the file at out.tempPath() (any library that writes to a path) ...
//   return out.commit();            // out of scope without commit: the temporary file goes
//
// The files of one set (the numbered parts of a card document) wait under their temporary
// names until the last is finished, and then take their places together (AtomicOutputSet).
// The syncs, renames and removals go through a FileIo door, so that a test can make any of
// them fail.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/docstatus.hpp"

namespace zandor {

class FileIo;

// The real disk: the door every output uses unless it is given another.
FileIo& systemFileIo();

class AtomicOutput {
public:
    explicit AtomicOutput(std::string target, FileIo& io = systemFileIo());
    ~AtomicOutput();  // abandons an uncommitted temporary file
    AtomicOutput(const AtomicOutput&) = delete;
    AtomicOutput& operator=(const AtomicOutput&) = delete;

    // Makes the (empty) temporary file beside the target, named by ownedTemporaryPattern. The
    // temporary files of the target that a killed run left are removed first (as
    // removeDeadTemporaries does). Errors: cannotCreate (also when the target exists and is
    // no regular file: a folder, EISDIR, a device or a pipe is never replaced).
    DocStatus begin();
    // Syncs the temporary file to the disk. Errors: notFound (it vanished), syncFailed. On an
    // error the temporary file is removed.
    DocStatus finish();
    // Renames the finished temporary file over the target and syncs the folder. Errors:
    // renameFailed; the temporary file is then removed.
    DocStatus place();
    // finish() and place().
    DocStatus commit();
    // Removes the temporary file; the target is not touched.
    void abandon();

    const std::string& target() const { return target_; }
    const std::string& tempPath() const { return temp_; }
    FileIo& io() const { return *io_; }

private:
    std::string target_;
    std::string temp_;
    FileIo* io_;
    bool pending_ = false;
};

// Finished files that take their places together: none of them appears before the set is
// committed, and abandoning the set (or losing it) leaves every target as it was.
class AtomicOutputSet {
public:
    // A file written and finished (synced), waiting under its temporary name.
    void add(std::unique_ptr<AtomicOutput> finished) { outputs_.push_back(std::move(finished)); }
    // Puts every file in place, in the order added. At the first failure the files not yet in
    // place are dropped and the error is returned.
    DocStatus commit();
    void abandon();
    std::size_t size() const { return outputs_.size(); }
    ~AtomicOutputSet() { abandon(); }

private:
    std::vector<std::unique_ptr<AtomicOutput>> outputs_;
};

// The temporary files of outputs name the process that writes them, so that one a killed run
// left can be told from one a live run is writing (on this computer or another one sharing
// the folder):
//
//   "." + the target's name + ".zd" + process number + "-" + computer name + "." + 6 letters
//
// (".A_Boekingsverslag.rtf.zd4711-kantoor.a8Zq3k"; the computer name in letters, digits and
// "-" only). The mkstemp pattern of that name for `target` (ending in "XXXXXX"):
std::string ownedTemporaryPattern(const std::string& target);

// The name of the file a temporary file named `tempName` (no folder) becomes; "" when that
// is no temporary name an output gives.
std::string temporaryTarget(const std::string& tempName);

// Removes the temporary files in `folder` that no live process holds: those named on this
// computer by a process that no longer runs. Those of another computer (its processes cannot
// be seen from here) and those without an owner (named before owners were kept) are removed
// once they were not written for a day. Failures are passed over: such a file is a hidden
// leftover, tried again next time. Returns how many were removed.
int removeDeadTemporaries(const std::string& folder, FileIo& io = systemFileIo());

// The whole content at once. Errors: those of begin and commit, and writeFailed.
DocStatus writeFileAtomically(const std::string& target, std::string_view bytes);
// The same for a file that must not replace another: when anything (a file, a folder, a link)
// already has the target's name, nothing is written and `taken` is set, so that the caller
// can try another name.
DocStatus writeNewFileAtomically(const std::string& target, std::string_view bytes, bool& taken);

}  // namespace zandor
