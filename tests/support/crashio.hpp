#pragma once
// A disk that dies. As FaultyIo, the Nth call and every later one fail; crash() then takes
// back what the system had not yet put on the disk, as a power cut would: of the writes to a
// file since it was last synced, the last ones are lost (all of them, or as many as a seeded
// draw says, so that every file keeps its writes in order; or those of some files only), and a
// file removed without a sync of its folder afterwards comes back. Crash tests of runs check the order of writes and
// syncs with it (journal.hpp).
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/tables/fileio.hpp"

namespace zandor::testsupport {

class CrashIo : public FaultyIo {
public:
    CrashIo() { skipSyncs(); }  // what is synced is this door's own bookkeeping

    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        auto opened = FaultyIo::open(path, writable, create);
        if (opened) paths_[opened.value()] = path;
        return opened;
    }

    Status write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) override {
        Undo undo = before(h, offset, size);
        Status s = FaultyIo::write(h, offset, buffer, size);
        if (s) unsynced_.push_back(std::move(undo));
        return s;
    }

    Status truncate(FileHandle h, std::uint64_t size) override {
        auto now = PosixIo::size(h);
        Undo undo = before(h, size, now ? static_cast<std::size_t>(now.value() > size ? now.value() - size : 0) : 0);
        Status s = FaultyIo::truncate(h, size);
        if (s) unsynced_.push_back(std::move(undo));
        return s;
    }

    Status sync(FileHandle h) override {
        Status s = FaultyIo::sync(h);
        if (s) std::erase_if(unsynced_, [&](const Undo& u) { return u.path == paths_[h]; });
        return s;
    }

    Status remove(const std::string& path) override {
        const std::string aside = path + ".crash" + std::to_string(++removals_);
        std::error_code ec;
        const bool kept = std::filesystem::copy_file(path, aside, ec);
        Status s = FaultyIo::remove(path);
        if (s && kept) removed_.push_back({path, aside});
        if (!s && kept) std::filesystem::remove(aside, ec);
        return s;
    }

    Status rename(const std::string& from, const std::string& to) override {
        Status s = FaultyIo::rename(from, to);
        if (!s) return s;
        for (Undo& u : unsynced_)
            if (u.path == from) u.path = to;
        // The rename synced the folder: the removals in it are on the disk.
        const std::string folder = std::filesystem::path(to).parent_path().string();
        std::erase_if(removed_, [&](const auto& r) {
            if (std::filesystem::path(r.first).parent_path().string() != folder) return false;
            std::error_code ec;
            std::filesystem::remove(r.second, ec);
            return true;
        });
        return s;
    }

    // No power cut: the system kept every write (the program alone died).
    void survive() {
        unsynced_.clear();
        for (const auto& [path, aside] : removed_) {
            std::error_code ec;
            std::filesystem::remove(aside, ec);
        }
        removed_.clear();
    }

    // The power cut: with seed 0 every unsynced write is lost; otherwise, per file, a drawn
    // number of its last unsynced writes. Only the files `loses` names lose anything when it
    // is given (the others had their writes put on the disk early, as a system may). Call it
    // after the workstations on this disk are gone.
    void crash(std::uint32_t seed = 0, const std::function<bool(const std::string&)>& loses = {}) {
        std::mt19937 draw(seed);
        std::map<std::string, std::vector<const Undo*>> byFile;
        for (const Undo& u : unsynced_)
            if (!loses || loses(u.path)) byFile[u.path].push_back(&u);
        for (auto& [path, undos] : byFile) {
            std::size_t lose = undos.size();
            if (seed != 0) lose = draw() % (undos.size() + 1);
            const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
            if (fd < 0) continue;
            for (std::size_t i = 0; i < lose; ++i) {
                const Undo& u = *undos[undos.size() - 1 - i];
                if (!u.old.empty()) (void)!::pwrite(fd, u.old.data(), u.old.size(), static_cast<off_t>(u.offset));
                (void)!::ftruncate(fd, static_cast<off_t>(u.size));
            }
            ::close(fd);
        }
        unsynced_.clear();
        for (const auto& [path, aside] : removed_) {
            std::error_code ec;
            if (!std::filesystem::exists(path)) std::filesystem::rename(aside, path, ec);
            std::filesystem::remove(aside, ec);
        }
        removed_.clear();
    }

private:
    struct Undo {
        std::string path;
        std::uint64_t offset = 0;
        std::string old;         // the bytes the write covered, as far as the file reached
        std::uint64_t size = 0;  // the file's size before
    };

    Undo before(FileHandle h, std::uint64_t offset, std::size_t size) {
        Undo undo{paths_[h], offset, std::string(size, '\0'), 0};
        auto now = PosixIo::size(h);
        undo.size = now ? now.value() : 0;
        auto got = PosixIo::read(h, offset, undo.old.data(), size);
        undo.old.resize(got ? got.value() : 0);
        return undo;
    }

    std::map<FileHandle, std::string> paths_;
    std::vector<Undo> unsynced_;
    std::vector<std::pair<std::string, std::string>> removed_;  // path, copy kept aside
    int removals_ = 0;
};

}  // namespace zandor::testsupport
