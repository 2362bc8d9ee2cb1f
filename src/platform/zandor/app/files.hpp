#pragma once
// Whole-file helpers and the character tools for files and folders.
#include <string>
#include <string_view>

namespace zandor {

// The whole content of a file; a missing or unreadable file reads as an empty text. The
// flag is accepted for the callers' sake and changes nothing.
std::string INLEZENFILE(const std::string& file, bool flag = false);

// Writes `text` as the whole new content of `file` (no line end added). Atomic: the text goes
// to a temporary file in the same folder, which is synced and then renamed over the file, so
// a crash leaves either the old or the new content. False when any step fails; the temporary
// file is then removed and the old file is untouched.
bool SCHRIJFFILE(const std::string& file, const std::string& text);

// True when the program runs in a remote terminal session (over SSH).
bool ISTERMINALSESSION();

// Makes a new, empty file with a unique name in `folder` (a separator is added when missing)
// and the extension `ext` (with or without the dot) and returns its full name; "" on failure.
// The name begins with kTempFilePrefix.
inline constexpr std::string_view kTempFilePrefix = "zd";
std::string TEMPFILE(const std::string& folder, const std::string& ext);

// Deletes the files matching `mask` ("*" and "?" in the last component of the path); returns
// how many were deleted.
int FILEDELETE(const std::string& mask);

// Makes a folder with the folders above it. 0 when it was made or already exists, otherwise
// the system's error number.
int DIRMAKE(const std::string& folder);

// Removes a folder with everything in it; true when it is gone afterwards.
bool DIRREMOVE(const std::string& folder);

// Copies `from` to `to` (written atomically as SCHRIJFFILE writes); true on success.
bool FILECOPY(const std::string& from, const std::string& to);

// Whether a file or folder exists.
bool FILEEXISTS(const std::string& path);

}  // namespace zandor
