// Whole files through the door, synced (syncedfiles.hpp).
#include "platform/zandor/tablekit/syncedfiles.hpp"

#include <algorithm>

#include "platform/tables/tables.hpp"

namespace zandor {

namespace {

// Whole-file helpers over FileIo, each of which stops at the first failure and returns it as a
// Status. Copying and comparing walk through a file in chunks of at most 1 MiB, while writing and
// reading take the whole content in one call. A DoorHandle owns each opened handle, so early
// returns close it too; only openUnheld hands out a bare handle, which carries the lock and is the
// caller's to close. readNameList touches no file and parses text already read.
constexpr std::size_t kChunk = 1 << 20;

// The buffer of a file of `size` bytes read in chunks: no bigger than the file, so that the
// many small files of a show folder do not each cost a chunk.
std::size_t chunkFor(std::uint64_t size) { return static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, size)); }

}  // namespace

Status writeFileSynced(FileIo& io, const std::string& path, const std::string& bytes) {
    auto made = io.open(path, true, true);
    if (!made) return made.status();
    DoorHandle out{io, made.value()};
    // Empty content skips the write, but the file is still made and synced.
    if (!bytes.empty())
        if (Status s = io.write(out.h, 0, bytes.data(), bytes.size()); !s) return s;
    return io.sync(out.h);
}

// On a failure a partly written `to` stays behind for the caller to remove.
Status copyFileSynced(FileIo& io, const std::string& from, const std::string& to) {
    auto opened = io.open(from, false, false);
    if (!opened) return opened.status();
    DoorHandle in{io, opened.value()};
    auto size = io.size(in.h);
    if (!size) return size.status();
    auto made = io.open(to, true, true);
    if (!made) return made.status();
    DoorHandle out{io, made.value()};
    std::string buffer(chunkFor(size.value()), '\0');
    // A file of 2,621,440 bytes goes in steps of 1,048,576, 1,048,576 and 524,288; an empty one
    // skips the loop and leaves an empty, synced copy.
    for (std::uint64_t at = 0; at < size.value();) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, size.value() - at));
        auto got = io.read(in.h, at, buffer.data(), want);
        if (!got) return got.status();
        // A short read means the file no longer holds the size measured above; going on would
        // write stale buffer bytes into the copy.
        if (got.value() != want) return tableError(TableErrc::ioFailed, from, "korter dan verwacht");
        if (Status s = io.write(out.h, at, buffer.data(), want); !s) return s;
        at += want;
    }
    return io.sync(out.h);
}

Result<std::string> readWholeFile(FileIo& io, const std::string& path) {
    auto opened = io.open(path, false, false);
    if (!opened) return opened.status();
    DoorHandle in{io, opened.value()};
    auto size = io.size(in.h);
    if (!size) return size.status();
    std::string bytes(static_cast<std::size_t>(size.value()), '\0');
    if (!bytes.empty()) {
        auto got = io.read(in.h, 0, bytes.data(), bytes.size());
        if (!got) return got.status();
        // A short read is no failure here, unlike in copyFileSynced: the text is cut to the bytes
        // that were read.
        bytes.resize(got.value());
    }
    return bytes;
}

Status compareFiles(FileIo& io, const std::string& original, const std::string& copy) {
    auto a = io.open(original, false, false);
    if (!a) return a.status();
    DoorHandle first{io, a.value()};
    auto b = io.open(copy, false, false);
    if (!b) return b.status();
    DoorHandle second{io, b.value()};
    auto sizeA = io.size(first.h);
    if (!sizeA) return sizeA.status();
    auto sizeB = io.size(second.h);
    if (!sizeB) return sizeB.status();
    // With equal sizes established, one offset and one chunk length serve both files below.
    if (sizeA.value() != sizeB.value()) return tableError(TableErrc::damaged, copy, "de kopie is niet gelijk");
    std::string left(chunkFor(sizeA.value()), '\0');
    std::string right(left.size(), '\0');
    for (std::uint64_t at = 0; at < sizeA.value();) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, sizeA.value() - at));
        auto gotA = io.read(first.h, at, left.data(), want);
        if (!gotA) return gotA.status();
        auto gotB = io.read(second.h, at, right.data(), want);
        if (!gotB) return gotB.status();
        // Only the first `want` bytes count, as a shorter last chunk leaves bytes of the previous
        // one behind it in both buffers.
        if (gotA.value() != want || gotB.value() != want ||
            !std::equal(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(want), right.begin()))
            return tableError(TableErrc::damaged, copy, "de kopie is niet gelijk");
        at += want;
    }
    return {};
}

Result<FileHandle> openUnheld(FileIo& io, const std::string& path) {
    auto opened = io.open(path, true, false);
    if (!opened) return opened.status().code() == TableErrc::notFound ? Result<FileHandle>(-1) : opened;
    // The path is checked after the lock is granted, because the file may have been removed or
    // replaced between open and lock; the lock would then be on a file that is no longer at
    // `path`.
    if (io.lock(opened.value(), 0, 0, LockKind::write, false) != LockOutcome::granted || !io.sameFile(opened.value(), path)) {
        io.close(opened.value());
        return -1;
    }
    return opened;
}

Result<std::vector<std::string>> readNameList(const std::string& text, std::string_view header,
                                              const std::string& path) {
    std::vector<std::string> names;
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        // Each line must end in a newline, so a list cut off in its last name is refused:
        // "H\na\nb" with header "H" accepts "a" and fails on "b".
        if (end == std::string::npos) return tableError(TableErrc::damaged, path, "onvolledig");
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (first) {
            if (line != header) return tableError(TableErrc::damaged, path);
            first = false;
            continue;
        }
        // A slash, "." or ".." could lead outside the list's own folder.
        if (line.empty() || line.find('/') != std::string::npos || line == "." || line == "..")
            return tableError(TableErrc::damaged, path, line);
        names.push_back(line);
    }
    // Empty text never reaches the header check; a header alone is valid and gives no names.
    if (first) return tableError(TableErrc::damaged, path);
    return names;
}

}  // namespace zandor
