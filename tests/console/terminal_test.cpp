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
#include "support/scratch.hpp"

namespace zandor {
namespace {

using testsupport::readFile;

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
        s.say(4, 7, "\x10 pijl");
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

// Waits (a bounded number of looks) until `done` holds.
template <class F>
bool eventually(F done) {
    for (int i = 0; i < 200; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

// The demo running in a tmux server of its own, on a terminal of the given size.
class TmuxDemo {
public:
    TmuxDemo(const std::string& name, int width, int height) {
        char self[4096];
        const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
        self[len > 0 ? len : 0] = 0;
        const char* tmp = std::getenv("ZANDOR_TEST_TMP");
        const std::string dir = tmp ? tmp : "/tmp";
        run("mkdir -p '" + dir + "'");
        const std::string id = name + "-" + std::to_string(getpid());
        keysFile_ = dir + "/" + id + ".keys";
        tmux_ = "LC_ALL=C.UTF-8 tmux -u -L " + id + " -f /dev/null ";
        run(tmux_ + "new-session -d -s demo -x " + std::to_string(width) + " -y " + std::to_string(height) +
            " \"env LANG=C.UTF-8 LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 ZANDOR_CONSOLE_DEMO='" + keysFile_ +
            "' '" + self + "'\"");
    }
    ~TmuxDemo() {
        run(tmux_ + "kill-server 2>/dev/null");
        std::remove(keysFile_.c_str());
    }
    std::string pane() { return run(tmux_ + "capture-pane -p -t demo"); }
    void tmux(const std::string& command) { run(tmux_ + command); }
    std::string tmuxOutput(const std::string& command) { return run(tmux_ + command); }
    // The codes the demo received, one a line.
    std::string keys() { return readFile(keysFile_); }

private:
    std::string tmux_;
    std::string keysFile_;
};

bool haveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

TEST(TerminalBackend, KeysAndCharactersThroughARealTerminal) {
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    TmuxDemo demo("zandor-console", 100, 30);
    ASSERT_TRUE(eventually([&] { return demo.pane().find("Variëteiten") != std::string::npos; })) << demo.pane();

    const std::string screen = demo.pane();
    EXPECT_NE(screen.find("╔═══"), std::string::npos) << screen;
    EXPECT_NE(screen.find("║ Financiële Variëteiten"), std::string::npos) << screen;
    EXPECT_NE(screen.find("────"), std::string::npos) << screen;
    EXPECT_NE(screen.find("║ ► pijl"), std::string::npos) << screen;
    // The colours reach the terminal: "W+/B" is a blue background.
    const std::string coloured = demo.tmuxOutput("capture-pane -p -e -t demo");
    EXPECT_NE(coloured.find("44m"), std::string::npos) << coloured;
    // 25 x 80 centred in 100 x 30: the box's corner at terminal row 2 + 2, column 5 + 10.
    std::vector<std::string> lines;
    std::stringstream ss(screen);
    for (std::string l; std::getline(ss, l);) lines.push_back(l);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[4].find("╔"), 15u) << lines[4];

    demo.tmux("send-keys -t demo M-w F11 F12 BTab Up PageDown F2 F1 Enter C-n Escape");
    demo.tmux("send-keys -t demo -l 'é'");
    const std::string expected = "273\n-40\n-41\n271\n5\n3\n-1\n28\n13\n14\n27\n130\n";
    EXPECT_TRUE(eventually([&] { return demo.keys() == expected; })) << demo.keys();
    EXPECT_TRUE(eventually([&] { return demo.pane().find("Toets: 130") != std::string::npos; })) << demo.pane();

    // Closing the terminal reaches the program as key 17, and it ends normally.
    demo.tmux("kill-session -t demo");
    EXPECT_TRUE(eventually([&] { return demo.keys() == expected + "17\n"; })) << demo.keys();
}

TEST(TerminalBackend, ATooSmallTerminalGetsAMessageUntilItGrows) {
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    TmuxDemo demo("zandor-small", 70, 20);
    EXPECT_TRUE(eventually([&] { return demo.pane().find("te klein") != std::string::npos; })) << demo.pane();
    demo.tmux("resize-window -t demo -x 80 -y 25");
    EXPECT_TRUE(eventually([&] { return demo.pane().find("Variëteiten") != std::string::npos; })) << demo.pane();
    demo.tmux("send-keys -t demo C-q");
    EXPECT_TRUE(eventually([&] { return demo.keys() == "17\n"; })) << demo.keys();
}

}  // namespace
}  // namespace zandor
