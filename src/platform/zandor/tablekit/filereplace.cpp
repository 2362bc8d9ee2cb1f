// Whole files of the show replaced as one (filereplace.hpp).
#include "platform/zandor/tablekit/filereplace.hpp"

#include <algorithm>

#include "platform/tables/fileio.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

constexpr const char* kReplacePlan = "vervangen.zrp";
constexpr const char* kReplacePlanNew = "vervangen.zrn";
constexpr const char* kReplaceCopy = ".zns";
constexpr const char* kReplaceHeader = "ZNDVERV1";

// Closes a handle of the door when it goes.
struct ReplaceHandle {
    FileIo& io;
    FileHandle h = -1;
    ~ReplaceHandle() {
        if (h >= 0) io.close(h);
    }
};

// Writes `bytes` to `path` (made anew) and syncs it.
Status replaceWriteSynced(FileIo& io, const std::string& path, const std::string& bytes) {
    auto made = io.open(path, true, true);
    if (!made) return made.status();
    ReplaceHandle out{io, made.value()};
    if (!bytes.empty())
        if (Status s = io.write(out.h, 0, bytes.data(), bytes.size()); !s) return s;
    return io.sync(out.h);
}

// Copies `from` to `to` (made anew) through the door and syncs the copy.
Status replaceCopySynced(FileIo& io, const std::string& from, const std::string& to) {
    auto opened = io.open(from, false, false);
    if (!opened) return opened.status();
    ReplaceHandle in{io, opened.value()};
    auto size = io.size(in.h);
    if (!size) return size.status();
    auto made = io.open(to, true, true);
    if (!made) return made.status();
    ReplaceHandle out{io, made.value()};
    constexpr std::size_t kChunk = 1 << 20;
    std::string buffer(kChunk, '\0');
    for (std::uint64_t at = 0; at < size.value();) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, size.value() - at));
        auto got = io.read(in.h, at, buffer.data(), want);
        if (!got) return got.status();
        if (got.value() != want) return tableError(TableErrc::ioFailed, from, "korter dan verwacht");
        if (Status s = io.write(out.h, at, buffer.data(), want); !s) return s;
        at += want;
    }
    return io.sync(out.h);
}

// The whole content of a (small) file through the door.
Result<std::string> replaceReadAll(FileIo& io, const std::string& path) {
    auto opened = io.open(path, false, false);
    if (!opened) return opened.status();
    ReplaceHandle in{io, opened.value()};
    auto size = io.size(in.h);
    if (!size) return size.status();
    std::string bytes(static_cast<std::size_t>(size.value()), '\0');
    if (!bytes.empty()) {
        auto got = io.read(in.h, 0, bytes.data(), bytes.size());
        if (!got) return got.status();
        bytes.resize(got.value());
    }
    return bytes;
}

// The bare names a plan holds; damaged when it is not a plan.
Result<std::vector<std::string>> replacePlanNames(const std::string& text, const std::string& path) {
    std::vector<std::string> names;
    std::size_t at = 0;
    bool header = true;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) return tableError(TableErrc::damaged, path, "onvolledig");
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (header) {
            if (line != kReplaceHeader) return tableError(TableErrc::damaged, path);
            header = false;
            continue;
        }
        if (line.empty() || line.find('/') != std::string::npos || line == "." || line == "..")
            return tableError(TableErrc::damaged, path, line);
        names.push_back(line);
    }
    if (header) return tableError(TableErrc::damaged, path);
    return names;
}

// The index files of the show tables stored in `names` built anew, and synced.
Status replaceRebuildIndexes(App& app, const std::vector<std::string>& names) {
    FileIo& io = app.db.io();
    const std::string& folder = app.folders.cMapDataShow;
    for (const SchemaTable& table : showTables()) {
        if (table.indexes.empty()) continue;
        if (std::find(names.begin(), names.end(), schemaFileName(table.number)) == names.end()) continue;
        if (Status s = herindexeren(app, table.number); !s) return s;
        for (std::size_t k = 1; k <= table.indexes.size(); ++k) {
            auto opened = io.open(folder + schemaFileName(table.number, static_cast<int>(k)), true, false);
            if (!opened) return opened.status();
            ReplaceHandle index{io, opened.value()};
            if (Status s = io.sync(index.h); !s) return s;
        }
    }
    return {};
}

// Step 3 of a decided replacement.
Status replaceCarryOut(App& app, const std::vector<std::string>& names) {
    FileIo& io = app.db.io();
    const std::string& folder = app.folders.cMapDataShow;
    for (const std::string& name : names) {
        const std::string copy = folder + name + kReplaceCopy;
        if (!io.exists(copy)) continue;  // renamed before
        if (Status s = io.rename(copy, folder + name); !s) return s;
    }
    if (Status s = replaceRebuildIndexes(app, names); !s) return s;
    return io.remove(folder + kReplacePlan);
}

// Removes copies that no plan decided on.
void replaceRemoveCopies(FileIo& io, const std::string& folder) {
    auto names = io.list(folder);
    if (!names) return;
    for (const std::string& name : names.value()) {
        const bool copy = name.size() > 4 && name.ends_with(kReplaceCopy);
        if (copy || name == kReplacePlanNew) (void)io.remove(folder + name);
    }
}

}  // namespace

Status finishLeftReplacement(App& app, bool* finished) {
    if (finished) *finished = false;
    const std::string& folder = app.folders.cMapDataShow;
    if (folder.empty()) return {};
    FileIo& io = app.db.io();
    const std::string plan = folder + kReplacePlan;
    if (!io.exists(plan)) {
        replaceRemoveCopies(io, folder);
        return {};
    }
    auto text = replaceReadAll(io, plan);
    if (!text) return text.status();
    auto names = replacePlanNames(text.value(), plan);
    if (!names) return names.status();
    Status s = replaceCarryOut(app, names.value());
    if (s && finished) *finished = true;
    return s;
}

Status replaceShowFiles(App& app, const std::vector<ShowFileSource>& files, bool* decided) {
    if (decided) *decided = false;
    const std::string& lf = Session::cLineFeed;
    const std::string& folder = app.folders.cMapDataShow;
    FileIo& io = app.db.io();
    if (Status left = finishLeftReplacement(app); !left)
        return Status(left.code(), left.message() + lf + "Er is niets gewijzigd.");
    std::string plan = std::string(kReplaceHeader) + "\n";
    std::vector<std::string> names;
    Status failed;
    for (const ShowFileSource& file : files) {
        failed = replaceCopySynced(io, file.from, folder + file.name + kReplaceCopy);
        if (!failed) break;
        plan += file.name + "\n";
        names.push_back(file.name);
    }
    if (failed) failed = replaceWriteSynced(io, folder + kReplacePlanNew, plan);
    if (failed) failed = io.rename(folder + kReplacePlanNew, folder + kReplacePlan);
    if (!failed) {
        replaceRemoveCopies(io, folder);
        return Status(failed.code(), failed.message() + lf + "Er is niets gewijzigd.");
    }
    if (decided) *decided = true;
    if (Status s = replaceCarryOut(app, names); !s)
        return Status(s.code(), s.message() + lf +
                                    "Het vervangen van de bestanden wordt afgemaakt wanneer de show weer wordt geopend.");
    return {};
}

}  // namespace zandor
