#pragma once
// The removal of a show's folder with all it holds, whole or not at all wherever the disk lets
// it be so. Every entry of the folder is first moved into a folder of the removal's own inside
// it, by renames that the system refuses where it would refuse the removal itself (a file
// protected against change, a folder whose rights do not let the program change it): one
// refused, and everything moved goes back, so that nothing is removed. Once all are moved they
// are removed, then the folder. What still fails after that is told as it is: the files left.
// A removal that stopped (the program killed, a file that did not go) leaves what it moved in
// that folder, which the show lacks from then on; the next removal of the show takes it along,
// and removes what it can even where a file is refused, as nothing makes the show whole again.
#include <string>
#include <vector>

#include "platform/tables/fileio.hpp"

namespace zandor {

// What became of a show's folder at its removal.
struct FolderRemoval {
    enum class Outcome {
        removed,         // every file went (the folder too, unless `folderLeft`)
        nothingRemoved,  // `refused` could not go, and every file is where it was
        notPutBack,      // `refused` could not go, and `notPutBack` went out of the show
        partly,          // `refused` stayed and the others went: moved out, they could not
                         // be removed, or the show lacked files already
    };
    Outcome outcome = Outcome::removed;
    std::vector<std::string> refused;     // the names of the files (or folders) that stayed
    std::vector<std::string> notPutBack;  // the names of those moved out that could not go back
    Status why;                           // the first failure, naming its file
    bool folderLeft = false;              // removed: the folder itself stayed (`why` says why)
};

// Removes `folder` (a path ending in "/") with every file and folder in it, through the door
// `io` for each file. Nothing is held here: the caller holds the show.
FolderRemoval removeShowFolder(FileIo& io, const std::string& folder);

}  // namespace zandor
