#include "platform/zandor/documents/progress.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"

namespace zandor {

namespace {

constexpr int kHintRow = 23;  // the row that names the keys of a screen

}  // namespace

RunProgress::RunProgress(App& app, std::string work)
    : app_(app), longRead_(app.db), work_(std::move(work)), outerBeforeBox_(std::move(app.beforeBox)) {
    app_.beforeBox = [this] {
        takeAway();
        if (outerBeforeBox_) outerBeforeBox_();
    };
    app_.con.keyboard().runStarted();  // its messages tell what it did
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
    app_.con.keyboard().runEnded();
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
    latest_ = text();  // filled to the row's width only when it is shown: most lines never are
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
    if (app_.con.keyboard().poll() != Key::Esc) return false;
    // A run that holds tables stops at once: no question waits for the clerk while another
    // workstation may wait for them, and a print holds its table to its last line.
    if (holdsTables() || EXITPROGRAMMA(app_, work, 2)) stopped_ = true;
    return stopped_;
}

bool RunProgress::holdsTables() const {
    for (int n = 1; n <= Database::kAreas; ++n)
        if (!app_.db.area(n).locksHeld().empty()) return true;
    return false;
}

RunLines::RunLines(App& app) : app_(app), outerBeforeClosingBox_(std::move(app.beforeClosingBox)) {
    app_.beforeClosingBox = [this] {
        end();
        if (outerBeforeClosingBox_) outerBeforeClosingBox_();
    };
    app_.con.keyboard().runStarted();  // its messages tell what it did
}

RunLines::~RunLines() {
    end();
    app_.beforeClosingBox = std::move(outerBeforeClosingBox_);
    app_.con.keyboard().runEnded();
}

void RunLines::keep(int row) {
    for (const SavedRegion& kept : beneath_)
        if (kept.top == row) return;
    beneath_.push_back(app_.con.screen().saveOnScreen(row, 0, row, Screen::Cols - 1));
}

void RunLines::banner(std::string_view text, int row) {
    keep(row);
    const Attr inProgress = ColorSet::parse(app_.show.aKleur[6]).standard;  // colour 7
    app_.con.screen().sayOnScreen(row, 0, CENTREER(text, Screen::Cols), inProgress);
    KLEUR(app_, 1);
}

void RunLines::hint(std::string_view text) { line(text, kHintRow); }

void RunLines::line(std::string_view text, int row) {
    keep(row);
    Screen& screen = app_.con.screen();
    // The text, then spaces to the row's end: a run writes its line for every record, and
    // makes no row of text for it.
    static const std::string blanks(Screen::Cols, ' ');
    const std::string_view shown = text.substr(0, std::min<std::size_t>(text.size(), Screen::Cols));
    screen.sayOnScreen(row, 0, shown, screen.colors().standard);
    if (shown.size() < blanks.size())
        screen.sayOnScreen(row, static_cast<int>(shown.size()), std::string_view(blanks).substr(shown.size()),
                           screen.colors().standard);
}

void RunLines::end() {
    Screen& screen = app_.con.screen();
    for (const SavedRegion& kept : beneath_) {
        if (kept.top == kHintRow) screen.sayOnScreen(kHintRow, 0, std::string(Screen::Cols, ' '), screen.colors().standard);
        else screen.restore(kept);
    }
    beneath_.clear();
}

void closeRun(App& app) {
    app.con.keyboard().runClosing();  // the box after it tells what the run did
    if (app.beforeBox) app.beforeBox();  // the progress line first: it was written over the run's lines
    if (app.beforeClosingBox) app.beforeClosingBox();
}

void tellBrokenOff(App& app, std::string_view text) {
    closeRun(app);
    MEDEDELING(app, Comes::everyTime, text, "Afgebroken");  // follows the key that stopped the run
}

std::string partlyDone(std::string_view done, std::string_view rest) {
    return std::string(done) + "; " + std::string(rest) + ". Kies het opnieuw om het af te maken.";
}

}  // namespace zandor
