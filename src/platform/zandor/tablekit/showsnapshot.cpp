// The snapshot of the active show's folder (showsnapshot.hpp).
#include "platform/zandor/tablekit/showsnapshot.hpp"

#include <algorithm>
#include <filesystem>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/filereplace.hpp"
#include "platform/zandor/tablekit/syncedfiles.hpp"

namespace zandor {

namespace {

constexpr const char* kSnapshotList = "momentopname.zsm";
constexpr const char* kSnapshotListNew = "momentopname.zsx";
constexpr const char* kSnapshotCopy = ".zsn";
constexpr const char* kSnapshotHeader = "ZNDMOMT1";       // a list without the run's name
constexpr const char* kNamedSnapshotHeader = "ZNDMOMT2";  // followed by the run's name

// The first lines of the list: the header, and the run's name when it has one (one line).
std::string listHeader(const std::string& run) {
    if (run.empty()) return std::string(kSnapshotHeader) + "\n";
    std::string line = run;
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    return std::string(kNamedSnapshotHeader) + "\n" + line + "\n";
}

// The files of the folder a snapshot holds: every plain file but the work files of the
// snapshot, of a replacement and of the run journal.
std::vector<std::string> snapshotNames(const std::string& folder, const std::vector<std::string>& listed) {
    static const char* const kWorkSuffixes[] = {kSnapshotCopy, ".zsm", ".zsx", ".zns", ".zrp", ".zrn", ".jnl", ".jnn", ".srt"};
    std::vector<std::string> names;
    for (const std::string& name : listed) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(folder + name, ec)) continue;
        const bool work = std::any_of(std::begin(kWorkSuffixes), std::end(kWorkSuffixes),
                                      [&name](const char* suffix) { return name.ends_with(suffix); });
        if (!work) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removes the copies of a snapshot (a file that stays is removed at the next look).
void removeSnapshotCopies(FileIo& io, const std::string& folder) {
    auto names = io.list(folder);
    if (!names) return;
    for (const std::string& name : names.value())
        if (name.size() > 4 && name.ends_with(kSnapshotCopy)) io.removeLeftOver(folder + name);
}

// The snapshot's copies put back in place of the files.
Status putCopiesBack(App& app, const std::vector<std::string>& names, bool* decided) {
    std::vector<ShowFileSource> sources;
    sources.reserve(names.size());
    for (const std::string& name : names) sources.push_back({app.folders.cMapDataShow + name + kSnapshotCopy, name});
    return replaceShowFiles(app, sources, decided);
}

}  // namespace

ShowSnapshot::~ShowSnapshot() {
    if (taken_)
        if (Status s = putBack(); !s) logFault(app_, s, Situation::doing({}));
    if (list_ >= 0) app_.db.io().close(list_);  // a snapshot left: put back at the next look
}

Status ShowSnapshot::take(const std::string& run) {
    const std::string& folder = app_.folders.cMapDataShow;
    FileIo& io = app_.db.io();
    const auto failed = [&](const Status& s) {
        if (list_ >= 0) {
            io.removeLeftOver(folder + kSnapshotListNew);  // unmade
            io.close(list_);
            list_ = -1;
        }
        removeSnapshotCopies(io, folder);
        return s.within("De momentopname van de show kon niet worden gemaakt.").withOutcome("Er is niets gewijzigd.");
    };
    if (taken_) return {};
    if (Status left = restoreLeftSnapshot(app_); !left) return failed(left);
    auto made = io.open(folder + kSnapshotListNew, true, true);
    if (!made) return failed(made.status());
    list_ = made.value();
    if (io.lock(list_, 0, 0, LockKind::write, false) != LockOutcome::granted)
        return failed(tableError(TableErrc::inUse, folder + kSnapshotListNew));
    auto listed = io.list(folder);
    if (!listed) return failed(listed.status());
    const std::vector<std::string> names = snapshotNames(folder, listed.value());
    std::string list = listHeader(run);
    for (const std::string& name : names) {
        const std::string copy = folder + name + kSnapshotCopy;
        if (Status s = copyFileSynced(io, folder + name, copy); !s) return failed(s);
        if (Status s = compareFiles(io, folder + name, copy); !s) return failed(s);
        list += name + "\n";
    }
    Status s = io.truncate(list_, 0);
    if (s) s = io.write(list_, 0, list.data(), list.size());
    if (s) s = io.sync(list_);
    if (s) s = io.rename(folder + kSnapshotListNew, folder + kSnapshotList);
    if (!s) return failed(s);
    taken_ = true;
    names_ = names;
    return {};
}

Status ShowSnapshot::removeSnapshot() {
    FileIo& io = app_.db.io();
    const std::string& folder = app_.folders.cMapDataShow;
    // The list first: once it is gone, nothing puts the show back.
    Status s = io.remove(folder + kSnapshotList);
    if (s) {
        taken_ = false;
        removeSnapshotCopies(io, folder);
        io.close(list_);
        list_ = -1;
    }
    return s;
}

Status ShowSnapshot::keep() {
    if (!taken_) return {};
    if (Status s = removeSnapshot(); !s)
        return s.within("De momentopname van de show kon niet worden opgeruimd: de show wordt teruggezet wanneer ze "
                        "weer wordt geopend.");
    return {};
}

Status ShowSnapshot::putBack() {
    if (!taken_) return {};
    Status s = putCopiesBack(app_, names_, nullptr);
    if (s) s = removeSnapshot();
    if (!s) {
        // The snapshot is left as a killed program leaves it: its lock goes, and the next look
        // for what runs left (the next table opened) puts the show back.
        taken_ = false;
        app_.db.io().close(list_);
        list_ = -1;
        // What became of the files is this: what the replacement says of itself (that it is
        // finished when the show is next opened) would be told as a change that goes through.
        return s.within("De show kon niet worden teruggezet zoals ze was voor deze bewerking: dat wordt opnieuw "
                        "geprobeerd wanneer ze weer wordt geopend.")
            .withOutcome({});
    }
    return {};
}

bool snapshotLeft(App& app) { return app.db.io().exists(app.folders.cMapDataShow + kSnapshotList); }

Status afterPutBack(App& app, const Status& failure, const Status& back) {
    if (back.ok()) return failure.withOutcome("De show is teruggezet zoals hij was; er is niets gewijzigd.");
    logFault(app, back, Situation::doing({}));
    return failure.withOutcome(back.context());
}

bool isSnapshotFile(const std::string& name) {
    return name == kSnapshotList || name == kSnapshotListNew || (name.size() > 4 && name.ends_with(kSnapshotCopy));
}

Status restoreLeftSnapshot(App& app, bool* restored, std::string* run) {
    if (restored) *restored = false;
    if (run) run->clear();
    const std::string& folder = app.folders.cMapDataShow;
    if (folder.empty()) return {};
    FileIo& io = app.db.io();
    auto list = openUnheld(io, folder + kSnapshotList);
    if (!list) return list.status();
    if (list.value() < 0) {
        if (io.exists(folder + kSnapshotList)) return {};  // a live snapshot of another run
        // A list still being made: left by a killed program when its lock is free.
        auto unmade = openUnheld(io, folder + kSnapshotListNew);
        if (!unmade) return unmade.status();
        if (unmade.value() < 0 && io.exists(folder + kSnapshotListNew)) return {};
        if (unmade.value() >= 0) {
            io.removeLeftOver(folder + kSnapshotListNew);
            io.close(unmade.value());
        }
        removeSnapshotCopies(io, folder);
        return {};
    }
    DoorHandle held{io, list.value()};
    auto text = readWholeFile(io, folder + kSnapshotList);
    if (!text) return text.status();
    std::string listed = text.value();
    std::string named;
    if (const std::string header = std::string(kNamedSnapshotHeader) + "\n"; listed.starts_with(header)) {
        const std::size_t end = listed.find('\n', header.size());
        if (end == std::string::npos) return tableError(TableErrc::damaged, folder + kSnapshotList, "onvolledig");
        named = listed.substr(header.size(), end - header.size());
        listed = std::string(kSnapshotHeader) + "\n" + listed.substr(end + 1);
    }
    auto names = readNameList(listed, kSnapshotHeader, folder + kSnapshotList);
    if (!names) return names.status();
    if (Status s = putCopiesBack(app, names.value(), nullptr); !s) return s;
    if (Status s = io.remove(folder + kSnapshotList); !s) return s;
    removeSnapshotCopies(io, folder);
    if (restored) *restored = true;
    if (run) *run = named;
    return {};
}

}  // namespace zandor
