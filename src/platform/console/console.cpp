#include "platform/console/console.hpp"

namespace zandor {

Console::Console(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), keyboard_(*backend_, [this] { refresh(); }) {}

void Console::refresh() {
    if (screen_.framings() != framingsShown_) {
        framingsShown_ = screen_.framings();
        keyboard_.newToRead();
    }
    backend_->present(screen_);
}

}  // namespace zandor
