// The look of every test program at the boxes that come after the clerk's keys (boxguard.hpp).
// This file is the last of each test program's own files (CMakeLists.txt): the linker lays out
// the program's code from the start code on, the test files first, then this file, then the
// program's libraries, so the code between the start code and this file's is the tests' own.
#include "support/boxguard.hpp"

#include <execinfo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <source_location>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/console/boxanswer.hpp"
#include "platform/console/boxwatch.hpp"
#include "platform/console/keys.hpp"

extern "C" void _start();  // the test program's start code, which the linker puts first
// The sanitizers' naming of code addresses, where the test program has them.
extern "C" [[gnu::weak]] void __sanitizer_symbolize_pc(void* pc, const char* format, char* out, std::size_t size);

namespace zandor::testsupport {
namespace {

// A function of this file: the tests' own code lies below it.
[[gnu::noinline]] void theTestsOwnCodeEnds() { asm(""); }

std::uintptr_t addressOf(const void* code) { return reinterpret_cast<std::uintptr_t>(code); }
std::uintptr_t addressOf(void (*code)()) { return reinterpret_cast<std::uintptr_t>(code); }

// A source file's path from its top folder in the checkout ("src/codefiles/codemenu.cpp"),
// however the compiler was given it (absolute, or relative to the build folder).
std::string_view fromTheTop(std::string_view path) {
    for (std::size_t at = path.size(); at-- > 0;) {
        if (at > 0 && path[at - 1] != '/') continue;
        const std::string_view rest = path.substr(at);
        if (rest.starts_with("src/") || rest.starts_with("tests/")) return rest;
    }
    return path;
}

std::string keyName(int key) {
    switch (key) {
        case Key::Enter: return "Enter";
        case Key::Esc: return "Esc";
        case Key::PgDn: return "PgDn";
        case Key::PgUp: return "PgUp";
        case Key::Tab: return "Tab";
        case Key::ShiftTab: return "Shift+Tab";
        case Key::Up: return "Up";
        case Key::Down: return "Down";
        case Key::Left: return "Left";
        case Key::Right: return "Right";
        case Key::Del: return "Del";
        case Key::Ins: return "Ins";
        case Key::Space: return "the space bar";
        default: break;
    }
    if (key > Key::Space && key < 127) return std::string(1, static_cast<char>(key));
    if (key == Key::F1) return "F1";
    if (key <= Key::F2 && key >= Key::F10) return "F" + std::to_string(2 - key);
    return "key " + std::to_string(key);
}

std::string currentTest() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("no test");
}

class BoxGuard final : public BoxWatch {
public:
    BoxGuard() { BoxWatch::install(this); }
    ~BoxGuard() override { BoxWatch::install(nullptr); }
    BoxGuard(const BoxGuard&) = delete;
    BoxGuard& operator=(const BoxGuard&) = delete;

    std::uint64_t keyRead(int key, std::uint64_t spot, const void* caller) override {
        if (isTestCode(caller)) return 0;  // a test reads the key itself
        // A letter is one key, whether the clerk holds the shift key or not.
        if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
        void* frames[kMostFrames];
        const int count = backtrace(frames, kMostFrames);
        // The frames of the keyboard and of this look come first; the place starts at the code
        // that read the key.
        int from = 0;
        while (from < count && frames[from] != caller) ++from;
        if (from == count) from = 0;
        std::uint64_t place = mixed(kSeed, static_cast<std::uint64_t>(key));
        place = mixed(place, spot);
        for (int i = from; i < count; ++i)
            if (!isTestCode(frames[i])) place = mixed(place, addressOf(frames[i]));
        place |= 1;  // never 0, which is no place
        const std::lock_guard<std::mutex> lock(mutex_);
        keys_.try_emplace(place, key);
        return place;
    }

    bool boxShown(std::uint64_t askedBy, Comes comes, const std::source_location& where,
                  const std::string& locksHeld) override {
        const std::string_view file = fromTheTop(where.file_name());
        if (file.starts_with("tests/")) return false;  // a box the test shows itself
        if (!locksHeld.empty())
            ADD_FAILURE() << "The box of " << file << ":" << where.line() << callers()
                          << " stands while this workstation holds " << locksHeld
                          << ": another workstation that needs them waits until the clerk has read it. "
                          << "Let go of them first, then tell.";
        if (askedBy == 0 || comes != Comes::everyTime) return true;
        const std::lock_guard<std::mutex> lock(mutex_);
        const Box box{std::string(file), where.line(), where.column(), currentTest()};
        const auto [first, fresh] = firstBoxes_.try_emplace(askedBy, box);
        if (fresh || first->second.sameCall(box)) return true;
        const std::string pair = std::to_string(askedBy) + " " + first->second.call() + " " + box.call();
        if (!reported_.insert(pair).second) return true;
        const std::string key = keyName(keys_.at(askedBy));
        ADD_FAILURE() << "After the key " << key << ", read at the same place, came two boxes that say they come every time: "
                      << first->second.call() << " (in " << first->second.test << ") and " << box.call()
                      << " (here). An answer typed ahead with the " << key << " for the one answers the other, which the "
                      << "clerk never read: the box that comes only in some cases says Comes::sometimes.";
        return true;
    }

    void messageShown(std::string_view text, std::string_view title, Comes comes, bool endsARun, bool readAsARunsEnd,
                      const std::source_location& where) override {
        const std::string_view file = fromTheTop(where.file_name());
        if (file.starts_with("tests/") || (endsARun && readAsARunsEnd)) return;
        // After closeRun, RunProgress or RunLines, whatever its kind and its words.
        if (endsARun) {
            ADD_FAILURE() << "The message \"" << text << "\" of " << file << ":" << where.line() << callers()
                          << " tells what a run did but is not read as such ("
                          << (comes == Comes::sometimes ? "Comes::sometimes" : "Comes::everyTime") << "): a key pressed before it stood, or typed on with the last one of the run, closes it "
                          << "unread. Read it as BoxAnswer::Tells::whatARunDid, however it comes.";
            return;
        }
        // A run that says Klaar and shows none of them, nor calls closeRun.
        if (!text.starts_with("Klaar") && !title.starts_with("Klaar")) return;
        ADD_FAILURE() << "The message \"" << text << "\" of " << file << ":" << where.line() << callers()
                      << " ends a run but is not read as such: a key typed on with the last one of the run closes "
                      << "it unread. Call closeRun before it (or let the run show RunProgress or RunLines).";
    }

    void askingKeyReadAgain(int key, const std::source_location& where) override {
        const std::string_view file = fromTheTop(where.file_name());
        if (file.starts_with("tests/")) return;  // a box the test shows itself
        ADD_FAILURE() << "The box of " << file << ":" << where.line() << callers() << " read the key " << keyName(key)
                      << " that brought it as a press of its own: the clerk pressed it once, to ask for the box. "
                      << "Hand no key that was read once to the box it brings.";
    }

    void keyAwaited(const void* caller, const std::string& locksHeld) override {
        if (locksHeld.empty() || isTestCode(caller)) return;  // a test waits for the key itself
        // Told once per test at each place and lock: a form read under a lock waits at each of
        // its fields.
        void* frames[kMostFrames];
        const int count = backtrace(frames, kMostFrames);
        std::uint64_t place = kSeed;
        for (int i = 0; i < count; ++i)
            if (!isTestCode(frames[i])) place = mixed(place, addressOf(frames[i]));
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (!waitsReported_.insert(currentTest() + " " + std::to_string(place) + " " + locksHeld).second) return;
        }
        ADD_FAILURE() << "The program waits for the clerk's key" << callers()
                      << " while this workstation holds " << locksHeld
                      << ": another workstation that needs them waits until the clerk has typed. "
                      << "Ask first, then hold.";
    }

    void forget() {
        const std::lock_guard<std::mutex> lock(mutex_);
        firstBoxes_.clear();
        reported_.clear();
        waitsReported_.clear();
    }

private:
    static constexpr int kMostFrames = 128;
    static constexpr int kCallersNamed = 5;

    // The calls of the program that led to the box or the wait, past the reading code (the
    // console, the forms' read loop, the messages, the fault words), as " (called from f at
    // src/...:12, ...)"; empty where the program cannot name its code (a build without the
    // sanitizers' symbolizer).
    static std::string callers() {
        if (__sanitizer_symbolize_pc == nullptr) return {};
        void* frames[kMostFrames];
        const int count = backtrace(frames, kMostFrames);
        std::string named;
        int told = 0;
        for (int i = 1; i < count && told < kCallersNamed; ++i) {
            char text[512] = {};
            // The frame's return address, one byte back: inside the call.
            __sanitizer_symbolize_pc(static_cast<char*>(frames[i]) - 1, "%f at %s:%l", text, sizeof text);
            const std::string_view call(text);
            const std::size_t at = call.rfind(" at ");
            const std::string_view source = at == std::string_view::npos ? call : fromTheTop(call.substr(at + 4));
            if (source.starts_with("src/platform/console/") || source.starts_with("src/platform/forms/") ||
                source.starts_with("tests/support/boxguard") ||
                source.starts_with("src/platform/zandor/app/messages.cpp") ||
                source.starts_with("src/platform/zandor/app/faultwords.cpp") || !source.starts_with("src/"))
                continue;
            // The function by its name, without its parameters.
            std::string_view function = call.substr(0, at);
            const std::size_t callOperator = function.find("operator()");
            const std::size_t parameters = function.find('(', callOperator == std::string_view::npos ? 0 : callOperator + 10);
            if (parameters != std::string_view::npos) function = function.substr(0, parameters);
            named += (told++ == 0 ? " (called from " : ", ") + std::string(function) + " at " + std::string(source);
        }
        return told == 0 ? named : named + ")";
    }
    static constexpr std::uint64_t kSeed = 0x9e3779b97f4a7c15u;
    static std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
        hash ^= value + kSeed + (hash << 6) + (hash >> 2);
        return hash * 0xff51afd7ed558ccdu;
    }

    // The first box that came after a key at one place: the call, and the test that saw it.
    struct Box {
        std::string file;
        std::uint_least32_t line;
        std::uint_least32_t column;
        std::string test;
        bool sameCall(const Box& other) const { return file == other.file && line == other.line && column == other.column; }
        std::string call() const { return file + ":" + std::to_string(line); }
    };

    std::mutex mutex_;
    std::unordered_map<std::uint64_t, int> keys_;          // the key of each place
    std::unordered_map<std::uint64_t, Box> firstBoxes_;   // the first box every time after it
    std::unordered_set<std::string> reported_;            // the pairs told already
    std::unordered_set<std::string> waitsReported_;       // the waits under a lock told, by test, place, lock
};

BoxGuard& guard() {
    static BoxGuard theGuard;
    return theGuard;
}

// Every test program looks from its start.
[[maybe_unused]] const bool installed = (guard(), true);

}  // namespace

void forgetTheBoxesSeen() { guard().forget(); }

bool isTestCode(const void* address) {
    const std::uintptr_t at = addressOf(address);
    return at >= addressOf(&_start) && at < addressOf(&theTestsOwnCodeEnds);
}

}  // namespace zandor::testsupport
