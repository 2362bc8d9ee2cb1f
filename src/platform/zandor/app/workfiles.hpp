#pragma once
// Work files that rewriting a table leaves in a show folder while it runs: the reorganised
// copy of a table ("ras.reo" beside "ras.dat"). A crash or a killed program leaves one behind,
// as large as the table; they are removed at the next reorganise of the table and when the
// show is opened. So are the temporary files of the temporary folder (the temporary indexes
// of lists and runs, and their sort files) that no workstation holds.
#include <string>

namespace zandor {

class App;

// The work file of reorganising the table at `tablePath`: "<folder>/ras.reo" for ".../ras.dat".
std::string reorganiseWorkFile(const std::string& tablePath);

// Removes the work file `file` unless a reorganise on another workstation is writing it at
// this moment (it holds the file exclusively). A missing file is fine.
void removeLeftOverWorkFile(App& app, const std::string& file);

// Removes every temporary file (TEMPFILE's names) in the temporary folder that no
// workstation holds (heldfile.hpp): the ones a killed or failed run left behind.
void removeLeftOverTempFiles(App& app);

// Removes every left-over work file in the show folder `folder` (ending in a separator).
void removeLeftOverWorkFiles(App& app, const std::string& folder);

// Removes the temporary files of outputs that a killed run left (atomic_output.hpp:
// removeDeadTemporaries) in the folders the program writes documents and files into: the
// show folder `folder`, the program folder, the code files (DATA), the temporary folder and
// the user's text folder.
void removeDeadOutputTemporaries(App& app, const std::string& folder);

}  // namespace zandor
