#include "platform/zandor/app/errorlog.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/text/date.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/systemfiles.hpp"

namespace zandor {

namespace {

std::string oneLine(std::string_view text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') line += " / ";
        else if (c != '\r') line += c;
    }
    return line;
}

}  // namespace

bool logError(const App& app, std::string_view text) {
    const std::string line = DTOC(app.clock.today(), true) + " " + app.clock.time() + " gebruiker " +
                             app.session.cUserNummer + ": " + oneLine(text) + "\n";
    const int fd = ::open(SYSTEMFILE(app, 7).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // One write of the whole line: lines of two workstations never mix.
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    return (::close(fd) == 0) && written;
}

void reportFault(App& app, std::string_view text) {
    logError(app, text);  // the user sees the message whether or not the log took it
    MEDEDELING(app, Comes::sometimes, text, "Fout");  // a fault
}

void reportFault(App& app, std::string_view text, std::string_view path) {
    logError(app, std::string(text) + " (" + std::string(path) + ")");
    MEDEDELING(app, Comes::sometimes, text, "Fout");  // a fault
}

}  // namespace zandor
