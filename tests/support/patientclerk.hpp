#pragma once
// A clerk who looks at the screen before he types: at each screen of his way he types its keys
// (a look first, then at a brisk pace), and each box he expects he answers a moment after it
// came; a press the box refuses as too soon he makes again a while later, as its status line
// asks, until it counts: a while later, or the wait its status line names (less a moment, as a
// clerk counts). He counts the presses the boxes refused, those he made only after waiting as
// long as a reader waits, and those he made as the status line told him.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/console/keyboard.hpp"
#include "support/boxdelays.hpp"
#include "support/recording_console.hpp"

namespace zandor::testsupport {

class PatientClerk {
public:
    struct Step {
        std::string shows;               // a part of the screen or box he waits for
        std::vector<std::string> keys;   // what he types there, key by key as typeBlind takes them
        bool box = true;                 // a box, answered `firstMs` after it came, with its one key;
                                         // else a screen he types on
    };
    // `firstMs`: his answer after a box came; `againMs`: his press after one the box refused, or
    // (AsTold - ms) the wait the status line named, `ms` sooner.
    static constexpr int AsTold = -100000;
    PatientClerk(RecordingConsole& con, std::vector<Step> way, int firstMs, int againMs)
        : con_(con), way_(std::move(way)), firstMs_(firstMs), againMs_(againMs) {
        con_.whenOutOfKeys([this] { return next(); });
    }
    ~PatientClerk() { con_.whenOutOfKeys({}); }
    PatientClerk(const PatientClerk&) = delete;
    PatientClerk& operator=(const PatientClerk&) = delete;

    // The presses the boxes refused; those of them he made after waiting `againMs` or longer,
    // counting from his press before (a reader's wait: Keyboard::StillMs or more).
    int refused() const { return refused_; }
    int refusedAfterWaiting() const { return refusedAfterWaiting_; }
    int refusedAsTold() const { return refusedAsTold_; }
    // The waits the status lines named him, in milliseconds.
    const std::vector<int>& waitsTold() const { return waitsTold_; }
    // Every step of his way was taken.
    bool done() const { return taken_ == way_.size(); }
    // The screen he found where he expected his next step, when he found it nowhere.
    const std::string& lost() const { return lost_; }

private:
    static constexpr int kMostPresses = 8;  // at one box: then he gives up

    bool next() {
        const std::string screen = con_.shown().empty() ? std::string() : con_.shown().back();
        if (pressed_ && con_.beeps() > beepsAtPress_ && screen.find(way_[taken_ - 1].shows) != std::string::npos &&
            screen.find("telt niet") != std::string::npos) {
            ++refused_;
            if (lastWaitMs_ >= Keyboard::StillMs) ++refusedAfterWaiting_;
            if (pressedAsTold_) ++refusedAsTold_;
            if (++presses_ >= kMostPresses) return false;
            int again = againMs_;
            if (againMs_ <= AsTold / 2) {  // the wait named, so much sooner
                const int told = waitNamed(screen);
                if (told == 0) return false;
                waitsTold_.push_back(told);
                again = told - (AsTold - againMs_);
            }
            press(way_[taken_ - 1].keys.front(), again);
            pressedAsTold_ = againMs_ <= AsTold / 2;
            return true;
        }
        pressed_ = false;
        pressedAsTold_ = false;
        if (done()) return false;
        const Step& step = way_[taken_];
        if (screen.find(step.shows) == std::string::npos) {
            lost_ = "waited for \"" + step.shows + "\" at:\n" + screen;
            return false;
        }
        ++taken_;
        if (step.box) {
            presses_ = 1;
            press(step.keys.front(), firstMs_);
        } else {
            for (std::size_t k = 0; k < step.keys.size(); ++k) con_.typeBlind(k == 0 ? kLookMs : kBriskPaceMs, {step.keys[k]});
        }
        return true;
    }
    // The wait the status line names ("wacht 1,5 seconde"), in milliseconds; 0 when none.
    static int waitNamed(const std::string& screen) {
        const std::size_t at = screen.find("wacht ");
        if (at == std::string::npos) return 0;
        const std::string seconds = screen.substr(at + 6, screen.find(' ', at + 6) - at - 6);
        return seconds == "0,5" ? 500 : seconds == "1" ? 1000 : seconds == "1,5" ? 1500 : 0;
    }
    void press(const std::string& key, int afterMs) {
        pressed_ = true;
        beepsAtPress_ = con_.beeps();
        lastWaitMs_ = afterMs;
        con_.typeBlind(afterMs, {key});
    }

    RecordingConsole& con_;
    std::vector<Step> way_;
    int firstMs_;
    int againMs_;
    std::size_t taken_ = 0;
    bool pressed_ = false;  // the last keys were a press at a box
    int beepsAtPress_ = 0;
    int lastWaitMs_ = 0;
    int presses_ = 0;
    int refused_ = 0;
    int refusedAfterWaiting_ = 0;
    bool pressedAsTold_ = false;  // his last press was made as the status line told
    int refusedAsTold_ = 0;
    std::vector<int> waitsTold_;
    std::string lost_;
};

}  // namespace zandor::testsupport
