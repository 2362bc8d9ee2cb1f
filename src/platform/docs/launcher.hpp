#pragma once
// Starting other programs: always with an argument vector through fork and execv, never
// through a shell, so no text from the data is ever read as a command.
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

// The full path of an executable program `name` in the folders of `searchPath` (a list like
// PATH, separated by ":"); empty when there is none.
std::string findProgram(std::string_view name, std::string_view searchPath);
// The PATH of the environment.
std::string environmentPath();
// True when `path` names an executable regular file.
bool isExecutable(const std::string& path);

struct ProgramRun {
    bool started = false;   // the program could be started
    int exitStatus = -1;    // its exit status when it ended normally, else -1
    bool succeeded() const { return started && exitStatus == 0; }
};

// Runs `program` with `arguments` (argv[1]...), feeds `input` to its standard input (none:
// /dev/null), sends its output to /dev/null, and waits until it ends.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      std::string_view input = {});

enum class OpenOutcome { opened, notOpened };

// Opens a finished file (or a mailto: address) in the user's own program with xdg-open,
// where one is found in `searchPath`. notOpened: there is none, or it refused; the caller
// then tells the user where the file is.
OpenOutcome openForUser(const std::string& pathOrUri,
                        std::string_view searchPath = environmentPath());

}  // namespace zandor
