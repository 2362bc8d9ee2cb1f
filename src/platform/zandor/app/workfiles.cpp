#include "platform/zandor/app/workfiles.hpp"

#include <filesystem>

#include "platform/docs/atomic_output.hpp"
#include "platform/tables/heldfile.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/files.hpp"

namespace zandor {

namespace {
constexpr const char* kReorganiseExtension = ".reo";
}  // namespace

std::string reorganiseWorkFile(const std::string& tablePath) {
    return std::filesystem::path(tablePath).replace_extension(kReorganiseExtension).string();
}

void removeLeftOverWorkFile(App& app, const std::string& file) {
    Database& db = app.db;
    if (!db.io().exists(file)) return;
    const int area = db.freeArea();
    if (area == 0) return;
    // Held exclusively by a running reorganise: in use. Anything else (opened, or too damaged
    // to open, as a crash while it was made leaves it) is a left-over.
    // It is removed while still held, so no reorganise can start on it in between.
    const Status probe = db.open(area, file, "ZNDWORK", {.exclusive = true});
    if (probe.code() != TableErrc::inUse) db.io().removeLeftOver(file);
    db.closeQuietly(area);  // nothing was written
}

void removeLeftOverTempFiles(App& app) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(app.folders.cMapTemp, ec), end; !ec && it != end; it.increment(ec)) {
        // A file that is held, or cannot be removed now, is tried again at the next opening.
        if (it->path().filename().string().starts_with(kTempFilePrefix))
            removeUnlessHeld(app.db.io(), it->path().string());
    }
}

void removeLeftOverWorkFiles(App& app, const std::string& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == kReorganiseExtension) removeLeftOverWorkFile(app, it->path().string());
    }
}

void removeDeadOutputTemporaries(App& app, const std::string& folder) {
    const Folders& f = app.folders;
    // Not the collection folder: a SEPA file a killed run left finished waits there under its
    // temporary name until its items tell whether it stands (sepatext.hpp).
    for (const std::string& where : {folder, f.cMapMain, f.cMapImportData, f.cMapTemp, app.user.m_map_tekst}) {
        if (!where.empty()) removeDeadTemporaries(where, app.db.io());  // what stays is tried next time
    }
}

}  // namespace zandor
