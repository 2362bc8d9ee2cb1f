// Whole files of the show replaced as one (filereplace.hpp).
#include "platform/zandor/tablekit/filereplace.hpp"

#include <algorithm>

#include "platform/tables/fileio.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/syncedfiles.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// The plan under its final name is what decides a replacement. While it exists the copies must be
// carried out; without it they are left-overs that may be removed.
constexpr const char* kReplacePlan = "vervangen.zrp";
constexpr const char* kReplacePlanNew = "vervangen.zrn";
constexpr const char* kReplaceCopy = ".zns";
constexpr const char* kReplaceHeader = "ZNDVERV1";

// The index files of the show tables stored in `names` built anew, and synced; a table whose
// index files came with it keeps them.
Status replaceRebuildIndexes(App& app, const std::vector<std::string>& names) {
    FileIo& io = app.db.io();
    const std::string& folder = app.folders.cMapDataShow;
    const auto replaced = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const SchemaTable& table : showTables()) {
        if (table.indexes.empty()) continue;
        if (!replaced(schemaFileName(table.number))) continue;
        // One missing index file is enough to build all of the table's indexes anew: with two
        // indexes and only the first in `names`, both are rebuilt.
        bool withIndexes = true;
        for (std::size_t k = 1; k <= table.indexes.size(); ++k)
            withIndexes = withIndexes && replaced(schemaFileName(table.number, static_cast<int>(k)));
        if (withIndexes) continue;
        if (Status s = herindexeren(app, table.number); !s) return s;
        for (std::size_t k = 1; k <= table.indexes.size(); ++k) {
            // Each rebuilt index is opened just to be synced. It has to be on disk before
            // replaceCarryOut removes the plan, for after that nothing would start the rebuild
            // again.
            auto opened = io.open(folder + schemaFileName(table.number, static_cast<int>(k)), true, false);
            if (!opened) return opened.status();
            DoorHandle index{io, opened.value()};
            if (Status s = io.sync(index.h); !s) return s;
        }
    }
    return {};
}

// Step 3 of a decided replacement.
Status replaceCarryOut(App& app, const std::vector<std::string>& names) {
    // Can be repeated after a stop at any point. If A of A, B and C was already renamed, its copy
    // is gone and it is passed over; B and C follow, and the indexes are rebuilt again.
    FileIo& io = app.db.io();
    const std::string& folder = app.folders.cMapDataShow;
    for (const std::string& name : names) {
        const std::string copy = folder + name + kReplaceCopy;
        if (!io.exists(copy)) continue;  // renamed before
        if (Status s = io.rename(copy, folder + name); !s) return s;
    }
    if (Status s = replaceRebuildIndexes(app, names); !s) return s;
    // Last, so that a failure in any step before leaves the plan for finishLeftReplacement to take
    // up.
    return io.remove(folder + kReplacePlan);
}

// Removes copies that no plan decided on.
void replaceRemoveCopies(FileIo& io, const std::string& folder) {
    // Call it only when no plan exists, since a decided replacement still needs its copies. A
    // folder that cannot be listed is left as it is, without an error.
    auto names = io.list(folder);
    if (!names) return;
    for (const std::string& name : names.value()) {
        const bool copy = name.size() > 4 && name.ends_with(kReplaceCopy);
        if (copy || name == kReplacePlanNew) io.removeLeftOver(folder + name);
    }
}

}  // namespace

bool isReplacementFile(const std::string& name) {
    return name == kReplacePlan || name == kReplacePlanNew || (name.size() > 4 && name.ends_with(kReplaceCopy));
}

Status finishLeftReplacement(App& app, bool* finished) {
    if (finished) *finished = false;
    const std::string& folder = app.folders.cMapDataShow;
    if (folder.empty()) return {};
    FileIo& io = app.db.io();
    const std::string plan = folder + kReplacePlan;
    if (!io.exists(plan)) {
        // Copies without a plan come from a replacement that stopped before it was decided; the
        // show files themselves were not touched.
        replaceRemoveCopies(io, folder);
        return {};
    }
    auto text = readWholeFile(io, plan);
    if (!text) return text.status();
    // A plan that cannot be read back stops here, before any rename, and stays in the folder.
    auto names = readNameList(text.value(), kReplaceHeader, plan);
    if (!names) return names.status();
    Status s = replaceCarryOut(app, names.value());
    if (s && finished) *finished = true;
    return s;
}

Status replaceShowFiles(App& app, const std::vector<ShowFileSource>& files, bool* decided) {
    if (decided) *decided = false;
    const std::string& folder = app.folders.cMapDataShow;
    FileIo& io = app.db.io();
    // An earlier replacement is finished first: its plan and copies have the same names as the new
    // ones and would be overwritten.
    if (Status left = finishLeftReplacement(app); !left)
        return left.withOutcome("Er is niets gewijzigd.");
    std::string plan = std::string(kReplaceHeader) + "\n";
    std::vector<std::string> names;
    Status failed;
    for (const ShowFileSource& file : files) {
        // The copy is made in the show folder beside the file it will replace, so a failure here
        // leaves every show file as it was.
        failed = copyFileSynced(io, file.from, folder + file.name + kReplaceCopy);
        if (!failed) break;
        plan += file.name + "\n";
        names.push_back(file.name);
    }
    if (failed) failed = writeFileSynced(io, folder + kReplacePlanNew, plan);
    // The turning point. The plan is written and synced under another name and then renamed, so
    // that it appears complete, and only after all the copies it names.
    if (failed) failed = io.rename(folder + kReplacePlanNew, folder + kReplacePlan);
    if (!failed) {
        replaceRemoveCopies(io, folder);
        return failed.withOutcome("Er is niets gewijzigd.");
    }
    // Set before the renames: from here a failure is not undone but finished later from the plan,
    // and the caller must not count on the old files.
    if (decided) *decided = true;
    if (Status s = replaceCarryOut(app, names); !s)
        return s.withOutcome("Het vervangen van de bestanden wordt afgemaakt wanneer de show weer wordt geopend.");
    return {};
}

}  // namespace zandor
