/*
 * Wires the keyboard to present the screen through the shared back end.
 */
#include "platform/console/console.hpp"

namespace zandor {

Console::Console(std::unique_ptr<Backend> backend)
    : backend_(std::move(backend)), keyboard_(*backend_, [this] { refresh(); }) {}

void Console::refresh() { backend_->present(screen_); }

}  // namespace zandor
