#include "platform/zandor/documents/progress.hpp"

#include <utility>

#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/messages.hpp"

namespace zandor {

RunProgress::RunProgress(App& app, std::string work) : app_(app), longRead_(app.db), work_(std::move(work)) {}

bool RunProgress::due() {
    const std::int64_t now = app_.clock.milliseconds();
    if (everShown_ && now - shownAt_ < kShowEveryMs) return false;
    everShown_ = true;
    shownAt_ = now;
    return true;
}

void RunProgress::line(const std::function<std::string()>& text, int row) {
    show([&] { app_.con.screen().say(row, 0, PADRIGHT(text(), 80)); });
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
