/*
 * Finds programs along a search path and runs them as child processes, waiting for each to end.
 * openForUser joins the two steps: findProgram supplies the full path of xdg-open, runProgram
 * starts it, and only exit status 0 counts as opened. The functions share no state; what happened
 * to a run travels back in ProgramRun.
 */
#include "platform/docs/launcher.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zandor {

std::string environmentPath() {
    const char* path = std::getenv("PATH");
    return path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
}

bool isExecutable(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::string findProgram(std::string_view name, std::string_view searchPath) {
    // A name with a slash is refused, so the result always lies directly in a listed folder.
    if (name.empty() || name.find('/') != std::string_view::npos) return {};
    while (true) {
        auto colon = searchPath.find(':');
        std::string folder(searchPath.substr(0, colon));
        // Empty entries, as in "/bin::/usr/bin", are skipped and do not stand for the current
        // folder.
        if (!folder.empty()) {
            std::string candidate = folder + "/" + std::string(name);
            if (isExecutable(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) return {};
        searchPath.remove_prefix(colon + 1);
    }
}

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      std::string_view input) {
    ProgramRun run;
    if (!isExecutable(program)) return run;

    // The input goes through a socket pair, so that a program that ends without reading all
    // of it gives a failed send (MSG_NOSIGNAL) instead of killing this process.
    int channel[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) return run;

    // argv points into the strings of args, so args must be complete before the pointers are taken
    // and must not change afterwards.
    std::vector<std::string> args;
    args.push_back(program);
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return run;
    }
    if (pid == 0) {
        int devnull = ::open("/dev/null", O_RDWR);
        ::dup2(input.empty() ? devnull : channel[1], STDIN_FILENO);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(channel[1]);
    // Started means that the fork succeeded: when execv fails, the child ends with 127 and that
    // becomes the exit status.
    run.started = true;
    std::size_t done = 0;
    while (done < input.size()) {
        ssize_t n = ::send(channel[0], input.data() + done, input.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // The program no longer takes input; it must still be waited for below, or it would stay
        // behind as a zombie.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::shutdown(channel[0], SHUT_WR);
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return run;
    }
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    // Status 0 after partly sent input becomes -1, so succeeded() is false; another status is
    // kept.
    if (done < input.size()) run.exitStatus = run.exitStatus == 0 ? -1 : run.exitStatus;
    return run;
}

OpenOutcome openForUser(const std::string& pathOrUri, std::string_view searchPath) {
    std::string opener = findProgram("xdg-open", searchPath);
    if (opener.empty()) return OpenOutcome::notOpened;
    return runProgram(opener, {pathOrUri}).succeeded() ? OpenOutcome::opened
                                                       : OpenOutcome::notOpened;
}

}  // namespace zandor
