#include "platform/console/scripted_backend.hpp"

#include "platform/console/keydecoder.hpp"
#include "platform/console/screen.hpp"
#include "platform/console/scripted_console.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {

ScriptedTyping::ScriptedTyping()
    : decoder_([this](int waitMs) { return following(waitMs); }, [this] { return now_; }) {}

std::size_t ScriptedTyping::typeBlind(int paceMs, std::initializer_list<std::string_view> texts) {
    std::size_t keys = 0;
    for (std::string_view text : texts) {
        const bool sequence = !text.empty() && text.front() == '\x1b';
        for (std::size_t at = 0; at < text.size();) {
            const bool starts = !sequence || at == 0;
            blind_.push_back({nextCodePoint(text, at), starts, starts ? paceMs : 0});
            if (starts) ++keys;
        }
    }
    return keys;
}

void ScriptedTyping::answered() {
    now_ += ReadingMs;
    lastTyped_ = now_;
}

// The next character of the key being decoded, when it comes within the wait.
std::optional<char32_t> ScriptedTyping::following(int waitMs) {
    if (blind_.empty() || blind_.front().startsKey || due() > now_ + waitMs) {
        now_ += waitMs;
        return std::nullopt;
    }
    const char32_t c = blind_.front().c;
    blind_.pop_front();
    return c;
}

int ScriptedTyping::nextBlind(double waitSeconds) {
    if (blind_.empty()) return 0;
    const std::int64_t when = due();
    if (when > now_) {
        if (waitSeconds == 0) return 0;  // only looking: not there yet
        const auto waitMs = static_cast<std::int64_t>(waitSeconds * 1000);
        if (waitSeconds > 0 && when > now_ + waitMs) {
            now_ += waitMs;
            return 0;
        }
        now_ = when;
    }
    lastTyped_ = when;
    const char32_t first = blind_.front().c;
    blind_.pop_front();
    return decoder_.decode(first);
}

bool ScriptedTyping::dropArrived() {
    if (blind_.empty() || due() > now_) return false;
    lastTyped_ = due();
    do blind_.pop_front();
    while (!blind_.empty() && !blind_.front().startsKey);
    return true;
}

void ScriptedBackend::typeBlind(int paceMs, std::initializer_list<std::string_view> texts) {
    const std::size_t count = typing_.typeBlind(paceMs, texts);
    keys_.insert(keys_.end(), count, ScriptedTyping::BlindKey);
    ahead_.resize(keys_.size(), false);
}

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

// The keys typed ahead and the keys typed blind that are there already go; keys typed later
// are not there yet.
bool ScriptedBackend::flushInput() {
    bool dropped = false;
    while (!keys_.empty() && (ahead_.front() || (keys_.front() == ScriptedTyping::BlindKey && typing_.dropArrived()))) {
        keys_.pop_front();
        ahead_.pop_front();
        dropped = true;
    }
    return dropped;
}

void ScriptedBackend::present(const Screen& screen) {
    last_ = &screen;
    ++presents_;
}

int ScriptedBackend::readKey(double waitSeconds) {
    if (!keys_.empty() && keys_.front() == ScriptedTyping::BlindKey) {
        const int key = typing_.nextBlind(waitSeconds);
        if (key != 0) {
            keys_.pop_front();
            ahead_.pop_front();
        }
        return key;
    }
    if (!keys_.empty()) {
        const int key = keys_.front();
        if (!ahead_.front()) typing_.answered();
        keys_.pop_front();
        ahead_.pop_front();
        emptyWaits_ = 0;
        return key;
    }
    if (waitSeconds == 0) return 0;  // only looking
    // A wait that ends by itself returns no key; a screen that keeps waiting in vain (a loop
    // of short waits for a key that never comes) is stopped like an endless wait.
    if (waitSeconds > 0 && ++emptyWaits_ < MaxEmptyWaits) {
        sleep(waitSeconds);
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
