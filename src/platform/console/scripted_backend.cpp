#include "platform/console/scripted_backend.hpp"

#include "platform/console/keydecoder.hpp"
#include "platform/console/screen.hpp"
#include "platform/console/scripted_console.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {

void ScriptedBackend::add(std::initializer_list<int> codes, bool ahead) {
    keys_.insert(keys_.end(), codes.begin(), codes.end());
    ahead_.resize(keys_.size(), ahead);
}

void ScriptedBackend::add(std::string_view utf8, bool ahead) {
    // Typed as the terminal types it: a character outside code page 850 is a key that says so.
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, at);
        keys_.push_back(c < 0x80 ? static_cast<int>(c) : KeyDecoder::fromCharacter(c));
    }
    ahead_.resize(keys_.size(), ahead);
}

// The keys typed ahead that are there already go; keys typed later are not there yet.
void ScriptedBackend::flushInput() {
    while (!keys_.empty() && ahead_.front()) {
        keys_.pop_front();
        ahead_.pop_front();
    }
}

void ScriptedBackend::present(const Screen& screen) {
    last_ = &screen;
    ++presents_;
}

int ScriptedBackend::readKey(double waitSeconds) {
    if (!keys_.empty()) {
        const int key = keys_.front();
        keys_.pop_front();
        ahead_.pop_front();
        emptyWaits_ = 0;
        return key;
    }
    if (waitSeconds == 0) return 0;  // only looking
    // A wait that ends by itself returns no key; a screen that keeps waiting in vain (a loop
    // of short waits for a key that never comes) is stopped like an endless wait.
    if (waitSeconds > 0 && ++emptyWaits_ < MaxEmptyWaits) {
        slept_ += waitSeconds;
        return 0;
    }
    std::string message = "the script has no more keys, but the screen waits for one";
    if (last_ != nullptr) {
        message += " on the screen \"" + last_->rowUtf8(0) + "\" / \"" + last_->rowUtf8(1) + "\":\n";
        message += last_->snapshotUtf8();
    }
    throw ScriptExhausted(message);
}

std::string ScriptedConsole::cells(int screenRow, int col, int length) const {
    return cp850ToUtf8(screen().rowText(screenRow).substr(static_cast<std::size_t>(col),
                                                           static_cast<std::size_t>(length)));
}

ScriptedConsole::ScriptedConsole() : Console(std::make_unique<ScriptedBackend>()) {
    script_ = static_cast<ScriptedBackend*>(&backend());
}

}  // namespace zandor
