#pragma once
// The key bytes of an index entry held in a page. Keys up to 40 bytes (nearly all keys of the
// show) live inside the entry itself, so that a binary search over a page reads one block of
// memory; longer keys go to the heap.
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace zandor {

class KeyBytes {
public:
    KeyBytes() = default;
    KeyBytes(std::string_view text) { assign(text.data(), text.size()); }
    KeyBytes(const std::string& text) : KeyBytes(std::string_view(text)) {}
    KeyBytes(const KeyBytes& other) { assign(other.data(), other.size_); }
    KeyBytes& operator=(const KeyBytes& other) {
        if (this != &other) assign(other.data(), other.size_);
        return *this;
    }
    KeyBytes(KeyBytes&&) noexcept = default;
    KeyBytes& operator=(KeyBytes&&) noexcept = default;

    void assign(const char* bytes, std::size_t size) {
        size_ = size;
        if (size > kInline) {
            heap_ = std::make_unique<char[]>(size);
            std::memcpy(heap_.get(), bytes, size);
        } else {
            heap_.reset();
            std::memcpy(inline_, bytes, size);
        }
    }
    const char* data() const { return heap_ ? heap_.get() : inline_; }
    std::size_t size() const { return size_; }
    operator std::string() const { return std::string(data(), size_); }

private:
    static constexpr std::size_t kInline = 40;
    char inline_[kInline] = {};
    std::unique_ptr<char[]> heap_;
    std::size_t size_ = 0;
};

}  // namespace zandor
