#pragma once
// A disk with room for a set number of bytes more than its files held when the door was made:
// a write or truncate that would need more fails as a full disk does (ENOSPC), a file removed
// or cut short gives its room back, and DISKFREE tells what is left while the door lives. So a
// test can give a run just the room its message asked for. Files are counted by their bytes;
// the blocks of a real file system take a little more.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/tables/fileio.hpp"
#include "platform/zandor/app/files.hpp"

namespace zandor::testsupport {

class RoomIo : public PosixIo {
public:
    explicit RoomIo(std::uint64_t room) : room_(static_cast<std::int64_t>(room)) {}

    std::uint64_t left() const { return used_ >= room_ ? 0 : static_cast<std::uint64_t>(room_ - used_); }
    // The most the files took at once beyond what they held at the start.
    std::uint64_t peak() const { return static_cast<std::uint64_t>(peak_); }

    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        const std::uint64_t before = create ? sizeOf(path) : 0;  // a file made anew starts empty
        auto opened = PosixIo::open(path, writable, create);
        if (opened) take(-static_cast<std::int64_t>(before));
        return opened;
    }
    Status write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) override {
        if (!grows(h, offset + size)) return PosixIo::fullDisk();
        return PosixIo::write(h, offset, buffer, size);
    }
    Status truncate(FileHandle h, std::uint64_t size) override {
        const Result<std::uint64_t> now = PosixIo::size(h);
        if (!grows(h, size)) return PosixIo::fullDisk();
        Status s = PosixIo::truncate(h, size);
        if (s && now && size < now.value()) take(-static_cast<std::int64_t>(now.value() - size));
        return s;
    }
    Status remove(const std::string& path) override {
        const std::uint64_t size = sizeOf(path);
        Status s = PosixIo::remove(path);
        if (s) take(-static_cast<std::int64_t>(size));
        return s;
    }
    Status rename(const std::string& from, const std::string& to) override {
        const std::uint64_t replaced = sizeOf(to);
        Status s = PosixIo::rename(from, to);
        if (s) take(-static_cast<std::int64_t>(replaced));
        return s;
    }

private:
    static std::uint64_t sizeOf(const std::string& path) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        return ec ? 0 : static_cast<std::uint64_t>(size);
    }
    // The file of `h` becomes `end` bytes long when longer than now: false when there is no
    // room for it.
    bool grows(FileHandle h, std::uint64_t end) {
        const Result<std::uint64_t> now = PosixIo::size(h);
        if (!now) return true;  // the call itself says what is wrong
        if (end <= now.value()) return true;
        const auto more = static_cast<std::int64_t>(end - now.value());
        if (used_ + more > room_) return false;
        take(more);
        return true;
    }
    void take(std::int64_t bytes) {
        used_ += bytes;
        if (used_ > peak_) peak_ = used_;
    }

    std::int64_t room_;
    std::int64_t used_ = 0;
    std::int64_t peak_ = 0;
    DiskFreeOverride free_{[this](const std::string&) { return std::optional<std::uint64_t>(left()); }};
};

}  // namespace zandor::testsupport
