#pragma once
// Files the engine makes to work in (the index it builds, the spill file of a sort) are held
// by the open that made them (invariant 14 of locks.hpp), so that a file left behind by a
// killed program can be told from one that a workstation is still using, and removed.
#include <string>

#include "platform/tables/fileio.hpp"
#include "platform/tables/status.hpp"

namespace zandor {

// Creates (or replaces) the file at `path` and holds it until the handle is closed. A file
// removed by a clean-up between the creation and the hold is created again.
// Errors: notFound (no such folder), ioFailed.
Result<FileHandle> createHeldFile(FileIo& io, const std::string& path);

// Removes the file at `path` unless an open of it holds it. True when it is gone.
bool removeUnlessHeld(FileIo& io, const std::string& path);

}  // namespace zandor
