#pragma once
// The removal of a show's folder with all it holds, and its row in the list of shows: whole or
// not at all wherever the disk lets it be so, also when the program is killed at any moment.
//
//   1. aside: the mark "verwijderen.zvx" is made in the show's folder and locked (the lock says
//      that the removal's program lives); the folder ".verwijderen/" is made beside it, and
//      every other entry of the show's folder is moved into it, by renames that the system
//      refuses where it would refuse the removal itself (a file protected against change, a
//      folder whose rights do not let the program change it). One refused, and everything
//      moved goes back, so that nothing is removed; the mark goes last.
//   2. decided: the mark gets its first line "ZNDVERW1", is synced and renamed to
//      "verwijderen.zvm": from this moment the show goes.
//   3. gone: what was moved aside is removed, then the show's row (the caller's), then the
//      mark, the folder ".verwijderen/" and the show's folder. What still fails after the
//      decision is told as it is: the files left, or the row; the mark stays for the next look.
//
// What a removal left whose mark's lock is free (a killed program; a removal that stopped at a
// file that did not go) is settled before a show is next chosen (settleLeftRemovals, which
// chooseShow calls, and the adding of a show for its letter): without a mark "verwijderen.zvm"
// everything moved aside is put back, without a word (the error log has a line); with it, the
// removal is finished and the user told so. Until then the show is not offered.
#include <functional>
#include <string>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

class App;

// What became of a show's folder at its removal.
struct FolderRemoval {
    enum class Outcome {
        removed,         // every file went, the row too (the folder too, unless `folderLeft`)
        nothingRemoved,  // `refused` could not go, and every file is where it was
        notPutBack,      // `refused` could not go, and `notPutBack` stayed aside: put back when
                         // a show is next chosen
        partly,          // after the decision `refused` stayed and the others went; the rest
                         // goes when a show is next chosen
        listKept,        // every file went, the row did not (`why`): it goes when a show is
                         // next chosen
    };
    Outcome outcome = Outcome::removed;
    std::vector<std::string> refused;     // the names of the files (or folders) that stayed
    std::vector<std::string> notPutBack;  // the names of those moved aside that could not go back
    Status why;                           // the first failure, naming its file
    bool folderLeft = false;              // removed: the folder itself stayed (`why` says why)
};

// Takes the show's row out of the list of shows; ok when it is gone.
using RowDrop = std::function<Status()>;

// Removes `folder` (a path ending in "/") with every file and folder in it, through the door
// `io` for each file, and calls `dropRow` once every file went (a removal that a killed program
// had decided on is finished first). Nothing is held here: the caller holds the settings lock,
// the list of shows and the show.
FolderRemoval removeShowFolder(FileIo& io, const std::string& folder, const RowDrop& dropRow);

// Settles what removals of shows left in the show folders (put back, or finished: see above),
// each under the lock of its mark, a finish under the settings lock with the list of shows held
// exclusively; a removal another workstation is making is left to it. What the user is to be
// told `told` keeps until the caller holds nothing.
void settleLeftRemovals(App& app, TellAfterRelease& told);
// Whether the show folder `folder` holds what a removal left or is making: its show is then
// not offered.
bool removalLeftIn(FileIo& io, const std::string& folder);

// The names of `names` for a box: the first few, then how many more.
std::string namesForABox(const std::vector<std::string>& names);

}  // namespace zandor
