// The terminal back end, tried for real: the test binary runs itself inside tmux as a small
// demo program (when ZANDOR_CONSOLE_DEMO names an output file), tmux types keys into it, and
// the test reads the pane and the key codes the demo wrote down.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {
namespace {

// The demo: a double box with a title and accented letters, then every key's code on the
// screen and in the output file, until the close request (17) comes.
void runDemo(const char* outPath) {
    {
        Console con(std::make_unique<TerminalBackend>());
        Screen& s = con.screen();
        s.setColor("W+/B,GR+/R");
        s.clear();
        s.box(2, 5, 6, 40, FrameDouble);
        s.say(3, 7, utf8ToCp850("Financiële Variëteiten"));
        s.box(8, 5, 8, 40);
        std::ofstream out(outPath);
        int row = 10;
        for (;;) {
            const int key = con.keyboard().waitKey();
            out << key << '\n' << std::flush;
            s.say(row, 7, "Toets: " + std::to_string(key) + "   ");
            row = row >= 22 ? 10 : row + 1;
            if (key == Key::CtrlQ) break;
        }
    }
    std::exit(0);
}

[[maybe_unused]] const bool demoMode = [] {
    if (const char* out = std::getenv("ZANDOR_CONSOLE_DEMO")) runDemo(out);
    return false;
}();

std::string run(const std::string& command) {
    std::string output;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
        pclose(p);
    }
    return output;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Waits (a bounded number of looks) until `done` holds.
template <class F>
bool eventually(F done) {
    for (int i = 0; i < 200; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

TEST(TerminalBackend, KeysAndCharactersThroughARealTerminal) {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(len, 0);
    self[len] = 0;
    const char* tmp = std::getenv("ZANDOR_TEST_TMP");
    const std::string dir = tmp ? tmp : "/tmp";
    run("mkdir -p '" + dir + "'");
    const std::string id = "zandor-console-" + std::to_string(getpid());
    const std::string outFile = dir + "/" + id + ".keys";
    const std::string tmux = "LC_ALL=C.UTF-8 tmux -u -L " + id + " -f /dev/null ";

    run(tmux + "new-session -d -s demo -x 100 -y 30 \"env LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 "
              "ZANDOR_CONSOLE_DEMO='" + outFile + "' '" + self + "'\"");
    auto pane = [&] { return run(tmux + "capture-pane -p -t demo"); };
    ASSERT_TRUE(eventually([&] { return pane().find("Variëteiten") != std::string::npos; })) << pane();

    const std::string screen = pane();
    EXPECT_NE(screen.find("╔═══"), std::string::npos) << screen;
    EXPECT_NE(screen.find("║ Financiële Variëteiten"), std::string::npos) << screen;
    EXPECT_NE(screen.find("────"), std::string::npos) << screen;
    // 25 x 80 centred in 100 x 30: the box's corner at terminal row 2 + 2, column 5 + 10.
    std::vector<std::string> lines;
    std::stringstream ss(screen);
    for (std::string l; std::getline(ss, l);) lines.push_back(l);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[4].find("╔"), 15u) << lines[4];

    const std::string keys = "M-w F11 F12 BTab Up PageDown F2 F1 Enter C-n Escape";
    run(tmux + "send-keys -t demo " + keys);
    run(tmux + "send-keys -t demo -l 'é'");
    const std::string expected = "273\n-40\n-41\n271\n5\n3\n-1\n28\n13\n14\n27\n130\n";
    EXPECT_TRUE(eventually([&] { return readFile(outFile) == expected; })) << readFile(outFile);
    EXPECT_TRUE(eventually([&] { return pane().find("Toets: 130") != std::string::npos; })) << pane();

    // Closing the terminal reaches the program as key 17, and it ends normally.
    run(tmux + "kill-session -t demo");
    EXPECT_TRUE(eventually([&] { return readFile(outFile) == expected + "17\n"; })) << readFile(outFile);
    run(tmux + "kill-server 2>/dev/null");
    std::remove(outFile.c_str());
}

}  // namespace
}  // namespace zandor
