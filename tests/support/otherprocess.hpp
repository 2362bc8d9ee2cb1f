#pragma once
// Another workstation as a program process of its own on the same program folder: its own
// files, locks and memory, as when two clerks work at two computers. The test's own
// workstation waits for it to end, so that what the other stored lies in the tables at a moment
// the test chooses (a key bound with setKey, while a screen of its own reads its keys).
//
//   EXPECT_TRUE(inAnotherProcess([&] {
//       Workstation other(folder);            // made in the other process
//       ... queue its keys, run its screen ...
//       return whatItShouldHaveStored;        // checked there; false fails the call
//   }));
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>

namespace zandor::testsupport {

// Runs `work` in a child process and waits for it; true when it returned true. An exception
// in the child is a false. The child leaves with _exit: nothing of the test's own process
// (open tables, test results) is written or closed on its behalf.
inline bool inAnotherProcess(const std::function<bool()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        bool ok = false;
        try {
            ok = work();
        } catch (...) {
            ok = false;
        }
        std::fflush(nullptr);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zandor::testsupport
