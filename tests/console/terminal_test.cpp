// The terminal back end, tried for real: the test binary runs itself inside tmux as a small
// demo program (when ZANDOR_CONSOLE_DEMO names an output file), tmux types keys into it, and
// the test reads the pane and the key codes the demo wrote down.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "support/scratch.hpp"

namespace zandor {
namespace {

using testsupport::readFile;

// The demo: a double box with accented letters, a line with a title spread over it as the
// program's frames carry theirs, then every key's code on the screen and in the output file,
// until the close request (17) comes. With ZANDOR_CONSOLE_DEMO_LOOKS set it never waits for a
// key: it looks for one over and over, as a long run looks for a break-off at every record.
void runDemo(const char* outPath) {
    const bool looking = std::getenv("ZANDOR_CONSOLE_DEMO_LOOKS") != nullptr;
    {
        Console con(std::make_unique<TerminalBackend>());
        Screen& s = con.screen();
        s.setColor("W+/B,GR+/R");
        s.clear();
        s.box(2, 5, 6, 40, FrameDouble);
        s.say(3, 7, utf8ToCp850("Financiële Variëteiten"));
        s.say(4, 7, "\x10 pijl");
        s.box(8, 5, 8, 40);
        s.say(8, 7, EXPAND("Gebruiker", 1, '\xC4'));
        std::ofstream out(outPath);
        int row = 10;
        for (;;) {
            int key = 0;
            if (looking) {
                con.refresh();  // as a run shows its progress now and then
                while (key == 0) key = con.keyboard().poll();
            } else {
                key = con.keyboard().waitKey();
            }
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

// The demo running in a tmux server of its own, on a terminal of the given size, in the
// locale and terminal type of `environment`. With `capture` the terminal's output is kept
// (the demo starts once the output is being kept, so that nothing it writes is missed).
class TmuxDemo {
public:
    TmuxDemo(const std::string& name, int width, int height,
             const std::string& environment = "LANG=C.UTF-8 LC_ALL=C.UTF-8", bool capture = false) {
        char self[4096];
        const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
        self[len > 0 ? len : 0] = 0;
        const char* tmp = std::getenv("ZANDOR_TEST_TMP");
        const std::string dir = tmp ? tmp : "/tmp";
        run("mkdir -p '" + dir + "'");
        const std::string id = name + "-" + std::to_string(getpid());
        keysFile_ = dir + "/" + id + ".keys";
        outputFile_ = dir + "/" + id + ".output";
        goFile_ = dir + "/" + id + ".go";
        tmux_ = "LC_ALL=C.UTF-8 tmux -u -L " + id + " -f /dev/null ";
        const std::string awaitCapture = "while [ ! -e '" + goFile_ + "' ]; do sleep 0.05; done; ";
        run(tmux_ + "new-session -d -s demo -x " + std::to_string(width) + " -y " + std::to_string(height) +
            " \"" + (capture ? awaitCapture : "") + "exec env " + environment +
            " ASAN_OPTIONS=detect_leaks=0 ZANDOR_CONSOLE_DEMO='" + keysFile_ + "' '" + self + "'\"");
        if (capture) {
            run(tmux_ + "pipe-pane -O -t demo 'cat > " + outputFile_ + "'");
            run("touch '" + goFile_ + "'");
        }
    }
    ~TmuxDemo() {
        run(tmux_ + "kill-server 2>/dev/null");
        std::remove(keysFile_.c_str());
        std::remove(outputFile_.c_str());
        std::remove(goFile_.c_str());
    }
    std::string pane() { return run(tmux_ + "capture-pane -p -t demo"); }
    void tmux(const std::string& command) { run(tmux_ + command); }
    std::string tmuxOutput(const std::string& command) { return run(tmux_ + command); }
    // The codes the demo received, one a line.
    std::string keys() { return readFile(keysFile_); }
    // What the demo wrote to the terminal (with `capture`).
    std::string output() { return readFile(outputFile_); }

private:
    std::string tmux_;
    std::string keysFile_;
    std::string outputFile_;
    std::string goFile_;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream ss(text);
    for (std::string l; std::getline(ss, l);) lines.push_back(l);
    return lines;
}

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
    EXPECT_NE(screen.find("──G─e─b─r─u─i─k─e─r──"), std::string::npos) << screen;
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

// The keys typed while a long run only looks for one, many times a millisecond, all reach it.
TEST(TerminalBackend, KeysTypedWhileARunLooksForOneReachIt) {
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    TmuxDemo demo("zandor-looks", 80, 25, "LANG=C.UTF-8 LC_ALL=C.UTF-8 ZANDOR_CONSOLE_DEMO_LOOKS=1");
    ASSERT_TRUE(eventually([&] { return demo.pane().find("Variëteiten") != std::string::npos; })) << demo.pane();
    demo.tmux("send-keys -t demo a PageDown b");
    demo.tmux("send-keys -t demo Escape");
    EXPECT_TRUE(eventually([&] { return demo.keys() == "97\n3\n98\n27\n"; })) << demo.keys();
    demo.tmux("send-keys -t demo C-q");
    EXPECT_TRUE(eventually([&] { return demo.keys() == "97\n3\n98\n27\n17\n"; })) << demo.keys();
}

// A terminal smaller than 25 x 80: the program asks it to grow (the xterm window-size
// request); where it does not, the message stands broken between words, and the keys typed
// meanwhile go nowhere, until the terminal has grown.
TEST(TerminalBackend, ATooSmallTerminalGetsAMessageUntilItGrows) {
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    TmuxDemo demo("zandor-small", 70, 20, "LANG=C.UTF-8 LC_ALL=C.UTF-8", true);
    ASSERT_TRUE(eventually([&] { return demo.pane().find("nodig.") != std::string::npos; })) << demo.pane();
    EXPECT_TRUE(eventually([&] { return demo.output().find("\x1b[8;25;80t") != std::string::npos; }))
        << demo.output();
    std::string shown;
    for (const std::string& line : linesOf(demo.pane())) {
        if (line.empty()) continue;
        EXPECT_NE(line.back(), ' ') << line;
        shown += (shown.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(shown, TerminalBackend::TooSmallMessage);
    EXPECT_NE(shown.find("Ctrl+Q = stoppen"), std::string::npos);  // how to leave a terminal that cannot grow

    demo.tmux("send-keys -t demo a Enter Escape Up");
    demo.tmux("resize-window -t demo -x 80 -y 25");
    EXPECT_TRUE(eventually([&] { return demo.pane().find("Variëteiten") != std::string::npos; })) << demo.pane();
    demo.tmux("send-keys -t demo C-q");
    EXPECT_TRUE(eventually([&] { return demo.keys() == "17\n"; })) << demo.keys();
}

// Frames, spread titles and accented letters come out the same whatever the locale and the
// terminal type say.
TEST(TerminalBackend, TheScreenLooksTheSameInEveryLocale) {
    if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const char* environments[] = {"LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=screen", "LC_ALL=POSIX TERM=xterm",
                                  "LANG=nl_NL.UTF-8 TERM=linux", "LANG=ja_JP.UTF-8 TERM=xterm-256color"};
    std::vector<std::unique_ptr<TmuxDemo>> demos;
    for (const char* environment : environments) {
        demos.push_back(std::make_unique<TmuxDemo>("zandor-locale" + std::to_string(demos.size()), 80, 25,
                                                   environment));
    }
    ASSERT_TRUE(eventually([&] { return demos[0]->pane().find("r──") != std::string::npos; })) << demos[0]->pane();
    for (std::size_t i = 1; i < demos.size(); ++i) {
        EXPECT_TRUE(eventually([&] { return demos[i]->pane() == demos[0]->pane(); }))
            << environments[i] << ":\n" << demos[i]->pane() << "\n" << environments[0] << ":\n" << demos[0]->pane();
    }
}

}  // namespace
}  // namespace zandor
