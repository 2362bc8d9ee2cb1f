// The removal of a show's folder: everything moved aside first, then removed.
#include "administration/showremoval.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zandor {

namespace {

namespace fs = std::filesystem;

// The folder inside the show's folder that holds what its removal moved out of the show.
constexpr const char* kMovedOut = ".verwijderen/";

// The names of the entries of `folder` (files and folders), sorted; the removal's own folder
// left out.
std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name + "/" != kMovedOut) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The failure of a rename of `path` elsewhere, told of `path` itself: the door names the
// target, which does not exist, while the file that could not go is this one.
Status refusedMove(const Status& renamed, const std::string& path) {
    return renamed.systemError() != 0 ? PosixIo::refusedCall(renamed.systemError(), path) : renamed.inFile(path);
}

// Removes `path`, a file through the door, a folder with all it holds.
Status removeEntry(FileIo& io, const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) return io.remove(path);
    fs::remove_all(path, ec);
    return ec ? PosixIo::refusedCall(ec.value(), path + "/") : Status();
}

// Removes the folder `path` itself, which should be empty by now.
Status removeFolder(const std::string& path) {
    std::error_code ec;
    if (!fs::remove(path, ec) && ec) return PosixIo::refusedCall(ec.value(), path);
    return {};
}

}  // namespace

FolderRemoval removeShowFolder(FileIo& io, const std::string& folder) {
    FolderRemoval removal;
    const auto refuse = [&removal](const std::string& name, const Status& why) {
        removal.refused.push_back(name);
        if (removal.why.ok()) removal.why = why;
    };
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return removal;  // nothing left to remove
    const std::string movedOut = folder + kMovedOut;
    // What an earlier removal moved out and left there: that one got past its look at every
    // file, or could not put them back, so the show lacks them already.
    const bool stoppedBefore = !entriesOf(movedOut).empty();
    fs::create_directory(movedOut, ec);
    if (ec) {
        // A folder in which nothing may be made lets nothing be removed either.
        removal.outcome = FolderRemoval::Outcome::nothingRemoved;
        removal.why = PosixIo::refusedCall(ec.value(), folder);
        return removal;
    }

    // Every entry moved out, each by a rename that is refused where its removal would be.
    for (const std::string& name : entriesOf(folder)) {
        if (const Status moved = io.rename(folder + name, movedOut + name); !moved.ok())
            refuse(name, refusedMove(moved, folder + name));
    }
    if (!removal.refused.empty() && !stoppedBefore) {
        // Not all may go: everything moved out goes back, and the show is whole again.
        for (const std::string& name : entriesOf(movedOut)) {
            if (!io.rename(movedOut + name, folder + name).ok()) removal.notPutBack.push_back(name);
        }
        removal.outcome = removal.notPutBack.empty() ? FolderRemoval::Outcome::nothingRemoved
                                                     : FolderRemoval::Outcome::notPutBack;
        if (removal.notPutBack.empty()) (void)removeFolder(movedOut);  // an empty folder left does no harm
        return removal;
    }

    // Every file may go, or the show lacks some already: what was moved out goes for good.
    for (const std::string& name : entriesOf(movedOut)) {
        if (const Status removed = removeEntry(io, movedOut + name); !removed.ok()) refuse(name, removed);
    }
    if (!removal.refused.empty()) {
        removal.outcome = FolderRemoval::Outcome::partly;
        return removal;
    }
    Status gone = removeFolder(movedOut);
    if (gone.ok()) gone = removeFolder(folder);
    if (!gone.ok()) {
        removal.folderLeft = true;
        removal.why = gone;
    }
    return removal;
}

}  // namespace zandor
