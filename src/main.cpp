// zandor: the administration of a small-animal show.
//
// The program folder is the current folder. The terminal is the console; closing it (or a
// request to stop) arrives as Ctrl+Q and ends the program with every table closed.
#include <filesystem>
#include <memory>

#include "platform/console/console.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/app/app.hpp"
#include "startup/startup.hpp"

int main() {
    using namespace zandor;
    SystemClock clock;
    Console console(std::make_unique<TerminalBackend>());
    App app(std::filesystem::current_path().string(), clock, console);
    AppSys(app);
    return Main(app);
}
