#include "platform/zandor/documents/progress.hpp"

#include <utility>

#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"

namespace zandor {

RunProgress::RunProgress(App& app, std::string work)
    : app_(app), longRead_(app.db), work_(std::move(work)), outerBeforeBox_(std::move(app.beforeBox)) {
    app_.beforeBox = [this] {
        takeAway();
        if (outerBeforeBox_) outerBeforeBox_();
    };
}

bool RunProgress::due() {
    const std::int64_t now = app_.clock.milliseconds();
    if (everShown_ && now - shownAt_ < kShowEveryMs) return false;
    everShown_ = true;
    shownAt_ = now;
    return true;
}

RunProgress::~RunProgress() {
    finish();
    app_.beforeBox = std::move(outerBeforeBox_);
}

void RunProgress::writeLatest() {
    Screen& screen = app_.con.screen();
    if (!beneath_) beneath_ = screen.saveOnScreen(row_, 0, row_, Screen::Cols - 1);
    screen.sayOnScreen(row_, 0, PADRIGHT(latest_, 80), screen.colors().standard);
    latestShown_ = true;
}

void RunProgress::line(const std::function<std::string()>& text, int row) { line(text, {}, row); }

void RunProgress::line(const std::function<std::string()>& text, const std::function<void()>& paint, int row) {
    if (beneath_ && row != row_) {  // the line moves: its old row as it was
        app_.con.screen().restore(*beneath_);
        beneath_.reset();
    }
    row_ = row;
    latest_ = text();
    latestShown_ = false;
    if (!due()) return;
    if (paint) paint();
    writeLatest();
    app_.con.refresh();
}

void RunProgress::finish() {
    if (!beneath_) return;
    if (!latestShown_) {
        writeLatest();
        app_.con.refresh();
    }
    app_.con.screen().restore(*beneath_);
    beneath_.reset();
}

void RunProgress::takeAway() {
    if (!beneath_) return;
    app_.con.screen().restore(*beneath_);
    beneath_.reset();
    latestShown_ = true;  // nothing to show at the end: the run's next line writes it again
    everShown_ = false;   // and at once
}

void RunProgress::show(const std::function<void()>& paint) {
    if (!due()) return;
    if (paint) paint();
    app_.con.refresh();
}

bool RunProgress::stopRequested(std::string_view work) {
    return app_.con.keyboard().poll() == Key::Esc && EXITPROGRAMMA(app_, work, 2);
}

}  // namespace zandor
