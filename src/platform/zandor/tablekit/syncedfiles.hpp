#pragma once
// Whole files through the door of the tables (FileIo), each write synced, and the lock that
// tells a work file's live program from a killed one: what the replacement of show files, the
// show snapshot and the removal of a show share.
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/fileio.hpp"
#include "platform/tables/status.hpp"

namespace zandor {

// Closes a handle of the door when it goes.
struct DoorHandle {
    FileIo& io;
    FileHandle h = -1;
    ~DoorHandle() {
        if (h >= 0) io.close(h);
    }
};

// Writes `bytes` to `path` (made anew) and syncs it.
Status writeFileSynced(FileIo& io, const std::string& path, const std::string& bytes);
// Copies `from` to `to` (made anew) and syncs the copy.
Status copyFileSynced(FileIo& io, const std::string& from, const std::string& to);
// The whole content of a (small) file.
Result<std::string> readWholeFile(FileIo& io, const std::string& path);
// Whether the two files hold the same bytes; a difference is a damaged `copy`.
Status compareFiles(FileIo& io, const std::string& original, const std::string& copy);
// Opens `path` and takes its lock without waiting: the handle, -1 when the file is gone or
// its lock is held (by the live program whose work file it is: a snapshot's list, a removal's
// mark). A killed program's lock is gone with it.
Result<FileHandle> openUnheld(FileIo& io, const std::string& path);
// The bare file names of a list: a first line `header`, then a name a line; damaged (naming
// `path`) when the text is no such list or a line is no bare name.
Result<std::vector<std::string>> readNameList(const std::string& text, std::string_view header,
                                              const std::string& path);

}  // namespace zandor
