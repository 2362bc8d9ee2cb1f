// The removal of a show's folder: everything moved aside, the removal decided, then removed;
// and what a removal left, settled (showremoval.hpp).
#include "platform/zandor/tablekit/showremoval.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/shows.hpp"
#include "platform/zandor/tablekit/syncedfiles.hpp"

namespace zandor {

namespace {

namespace fs = std::filesystem;

// The folder inside the show's folder that holds what its removal moved out of the show.
constexpr const char* kMovedAside = ".verwijderen/";
// The removal's mark in the show's folder while it moves the entries aside, and once it has
// decided that the show goes; the first line of the decided one.
constexpr const char* kMarkAside = "verwijderen.zvx";
constexpr const char* kMarkDecided = "verwijderen.zvm";
constexpr const char* kMarkHeader = "ZNDVERW1\n";

// The names of the entries of `folder` (files and folders), sorted; the removal's own folder
// and marks left out. A folder that is not there holds none.
Result<std::vector<std::string>> entriesOf(FileIo& io, const std::string& folder) {
    auto listed = io.list(folder);
    if (!listed) {
        if (listed.status().code() == TableErrc::notFound) return std::vector<std::string>{};
        return listed.status();
    }
    std::vector<std::string> names;
    for (const std::string& name : listed.value())
        if (name + "/" != kMovedAside && name != kMarkAside && name != kMarkDecided) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// The name the user sees for what a listing of the folder of things moved aside could not name.
std::string movedAsideFolderName() { return std::string(kMovedAside, std::char_traits<char>::length(kMovedAside) - 1); }

// The failure of a rename of `path` elsewhere, told of `path` itself: the door names the
// target, which does not exist, while the file that could not go is this one.
Status refusedMove(const Status& renamed, const std::string& path) {
    return renamed.systemError() != 0 ? PosixIo::refusedCall(renamed.systemError(), path) : renamed.inFile(path);
}

// Removes `path`, a file through the door, a folder with all it holds.
Status removeEntry(FileIo& io, const std::string& path) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) return io.remove(path);
    fs::remove_all(path, ec);
    return ec ? PosixIo::refusedCall(ec.value(), path + "/") : Status();
}

// Removes the folder `path` itself, which should be empty by now; one that is gone already is
// no failure.
Status removeFolder(const std::string& path) {
    std::error_code ec;
    if (!fs::remove(path, ec) && ec) return PosixIo::refusedCall(ec.value(), path);
    return {};
}

// Takes the mark "moving aside" of the show's folder `folder` for this program: one that a
// killed program left, else a new one, locked. -1 while another workstation's removal, or its
// look at what one left, holds it.
Result<FileHandle> takeMarkAside(FileIo& io, const std::string& folder) {
    const std::string path = folder + kMarkAside;
    auto left = openUnheld(io, path);
    if (!left || left.value() >= 0) return left;
    if (io.exists(path)) return -1;
    auto made = io.open(path, true, true);
    if (!made) return made;
    if (io.lock(made.value(), 0, 0, LockKind::write, false) != LockOutcome::granted) {
        io.close(made.value());  // taken by another in the same moment
        return -1;
    }
    return made;
}

// Everything moved aside put back into the show's folder `folder`, and the folder of things
// moved aside removed when it is empty: ok, or the first failure with the names of those that
// stayed aside in `left`.
Status putBackMovedAside(FileIo& io, const std::string& folder, std::vector<std::string>& left) {
    const std::string aside = folder + kMovedAside;
    auto moved = entriesOf(io, aside);
    if (!moved) {
        left.push_back(movedAsideFolderName());
        return moved.status();
    }
    Status first;
    for (const std::string& name : moved.value()) {
        if (Status back = io.rename(aside + name, folder + name); !back.ok()) {
            left.push_back(name);
            if (first.ok()) first = refusedMove(back, aside + name);
        }
    }
    // An empty folder that stays does no harm: the next choice of a show takes it away.
    if (first.ok()) (void)removeFolder(aside);
    return first;
}

// Step 3 of a decided removal of `folder`: what was moved aside removed, the row dropped, then
// the marks and the folders. The marks stay while anything of the show is left.
FolderRemoval removeMovedAside(FileIo& io, const std::string& folder, const RowDrop& dropRow) {
    FolderRemoval removal;
    const auto refuse = [&removal](const std::string& name, const Status& why) {
        removal.refused.push_back(name);
        if (removal.why.ok()) removal.why = why;
    };
    const std::string aside = folder + kMovedAside;
    auto moved = entriesOf(io, aside);
    if (!moved) refuse(movedAsideFolderName(), moved.status());
    if (moved)
        for (const std::string& name : moved.value())
            if (Status removed = removeEntry(io, aside + name); !removed.ok()) refuse(name, removed);
    if (!removal.refused.empty()) removal.outcome = FolderRemoval::Outcome::partly;
    if (removal.refused.empty())
        if (Status row = dropRow(); !row.ok()) {
            removal.outcome = FolderRemoval::Outcome::listKept;
            removal.why = row;
        }
    if (removal.outcome != FolderRemoval::Outcome::removed) return removal;
    // The show is gone: its marks go, then its folders.
    Status gone = io.remove(folder + kMarkDecided);
    if (gone.ok()) gone = io.remove(folder + kMarkAside);  // one left beside it by a killed program
    if (gone.ok()) gone = removeFolder(aside);
    if (gone.ok()) gone = removeFolder(folder);
    if (!gone.ok()) {
        removal.folderLeft = true;
        removal.why = gone;
    }
    return removal;
}

// Steps 1 and 2 under the mark "moving aside" (`mark`): every entry moved aside, and the
// removal decided; or, where one may not go, everything put back.
FolderRemoval moveAsideAndDecide(FileIo& io, const std::string& folder, FileHandle mark, const RowDrop& dropRow) {
    FolderRemoval removal;
    const auto refuse = [&removal](const std::string& name, const Status& why) {
        removal.refused.push_back(name);
        if (removal.why.ok()) removal.why = why;
    };
    const std::string aside = folder + kMovedAside;
    std::error_code ec;
    fs::create_directory(aside, ec);
    if (ec) {
        removal.why = PosixIo::refusedCall(ec.value(), folder);  // a folder in which nothing may be made
    } else if (auto entries = entriesOf(io, folder); !entries) {
        removal.why = entries.status();
    } else {
        for (const std::string& name : entries.value())
            if (Status moved = io.rename(folder + name, aside + name); !moved.ok())
                refuse(name, refusedMove(moved, folder + name));
    }
    // Every entry aside: the mark says so before anything is removed.
    if (removal.why.ok()) {
        Status decided = io.write(mark, 0, kMarkHeader, std::char_traits<char>::length(kMarkHeader));
        if (decided.ok()) decided = io.sync(mark);
        if (decided.ok()) decided = io.rename(folder + kMarkAside, folder + kMarkDecided);
        if (decided.ok()) return removeMovedAside(io, folder, dropRow);
        removal.why = decided;
    }
    // Not all may go: everything moved aside goes back (what a killed removal had moved too),
    // and the show is whole again. The mark goes last: until then no other look puts anything
    // back while this one does.
    const Status back = putBackMovedAside(io, folder, removal.notPutBack);
    if (!back.ok() && removal.why.ok()) removal.why = back;
    removal.outcome = removal.notPutBack.empty() ? FolderRemoval::Outcome::nothingRemoved
                                                 : FolderRemoval::Outcome::notPutBack;
    io.removeLeftOver(folder + kMarkAside);
    return removal;
}

// When what a removal left is looked at again, for the box.
const std::string kWhenNextChosen = "wanneer er weer een show wordt gekozen";

// Settles what a removal left in the folder of show `letter` under the mark "moving aside" of
// this program: put back, or finished when the removal was decided.
void settleUnderMark(App& app, char letter, TellAfterRelease& told) {
    FileIo& io = app.db.io();
    const std::string folder = app.folders.showFolder(letter);
    const std::string show = "show " + std::string(1, letter);
    const std::string unusable = "Show " + std::string(1, letter) + " is tot dan niet te gebruiken.";
    const auto notSettled = [&app, &told](const Status& why, const std::string& line, const std::string& outcome) {
        told.note([&app, why = why.withOutcome(outcome), line] { tellFault(app, why, Situation::doing(line)); });
    };
    auto decided = openUnheld(io, folder + kMarkDecided);
    if (decided && decided.value() < 0 && io.exists(folder + kMarkDecided)) return;  // another workstation removes it
    if (!decided) {
        notSettled(decided.status(), "Het verwijderen van " + show + " was niet afgemaakt en kon nog niet worden opgeruimd.",
                   "Dat wordt opnieuw geprobeerd " + kWhenNextChosen + ". " + unusable);
        return;
    }

    if (decided.value() < 0) {
        // Broken off before every entry was moved aside: nothing was removed, and the show is
        // put back as it was.
        std::vector<std::string> left;
        if (const Status back = putBackMovedAside(io, folder, left); !back.ok()) {
            notSettled(back,
                       "Het verwijderen van " + show + " was afgebroken voordat er iets was verwijderd, maar deze "
                       "bestanden konden niet worden teruggezet: " + namesForABox(left) + ".",
                       "Ze worden opnieuw teruggezet " + kWhenNextChosen + ". " + unusable);
            return;
        }
        logError(app, "Het verwijderen van " + show + " was afgebroken voordat er iets was verwijderd; de bestanden van "
                      "de show zijn teruggezet (" + folder + ").");
        return;
    }

    // Decided: the removal is finished, its row taken out of the list under the settings lock.
    DoorHandle markDecided{io, decided.value()};
    const std::string notFinished = "Het verwijderen van " + show + " was niet afgemaakt en kon nog niet worden afgemaakt";
    SettingsLock lock(app);
    if (!lock) {
        told.note([&app, line = notFinished + "; dat gebeurt " + kWhenNextChosen + "."] {
            tellSettingsLockedElsewhere(app, line);
        });
        return;
    }
    const FolderRemoval removal = removeMovedAside(io, folder, [&app, letter] { return dropShowRow(app, letter); });
    switch (removal.outcome) {
        case FolderRemoval::Outcome::removed:
            // A file another program put in the folder meanwhile: no more than a folder stays.
            if (removal.folderLeft)
                logFault(app, removal.why, Situation::doing("De map van " + show + " kon niet worden verwijderd."));
            told.note([&app, line = "Het verwijderen van " + show + " was niet afgemaakt en is nu afgemaakt."] {
                reportFault(app, line);
            });
            return;
        case FolderRemoval::Outcome::listKept:
            notSettled(removal.why,
                       notFinished + ": de bestanden van de show zijn verwijderd, maar de show staat nog in de lijst met "
                       "shows.",
                       "Het verwijderen wordt afgemaakt " + kWhenNextChosen + ".");
            return;
        default:
            notSettled(removal.why,
                       notFinished + ": deze bestanden konden niet worden verwijderd: " + namesForABox(removal.refused) + ".",
                       "Show " + std::string(1, letter) + " staat nog in de lijst met shows, maar is niet meer te "
                       "gebruiken; het verwijderen wordt afgemaakt " + kWhenNextChosen + ".");
            return;
    }
}

// Settles what a removal left in the folder of show `letter`, unless another workstation's
// removal, or its look like this one, holds the mark "moving aside".
void settleLeftRemoval(App& app, char letter, TellAfterRelease& told) {
    FileIo& io = app.db.io();
    const std::string folder = app.folders.showFolder(letter);
    auto aside = takeMarkAside(io, folder);
    if (!aside) {
        told.note([&app, letter, why = aside.status()] {
            const std::string show = std::string(1, letter);
            tellFault(app, why.withOutcome("Dat wordt opnieuw geprobeerd " + kWhenNextChosen + ". Show " + show +
                                           " is tot dan niet te gebruiken."),
                      Situation::doing("Het verwijderen van show " + show +
                                       " was niet afgemaakt en kon nog niet worden opgeruimd."));
        });
        return;
    }
    if (aside.value() < 0) return;  // held: that removal, or that look, settles it
    DoorHandle mark{io, aside.value()};
    settleUnderMark(app, letter, told);
    io.removeLeftOver(folder + kMarkAside);  // while it is held: nobody takes it before it goes
}

}  // namespace

FolderRemoval removeShowFolder(FileIo& io, const std::string& folder, const RowDrop& dropRow) {
    FolderRemoval removal;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {  // nothing left of the show but its row
        if (Status row = dropRow(); !row.ok()) {
            removal.outcome = FolderRemoval::Outcome::listKept;
            removal.why = row;
        }
        return removal;
    }
    const auto nothing = [&removal](const Status& why) {
        removal.outcome = FolderRemoval::Outcome::nothingRemoved;
        removal.why = why;
        return removal;
    };
    auto aside = takeMarkAside(io, folder);
    if (!aside) return nothing(aside.status());
    if (aside.value() < 0) return nothing(tableError(TableErrc::inUse, folder + kMarkAside));
    DoorHandle markAside{io, aside.value()};
    // A removal that a killed program had decided on is finished.
    auto decided = openUnheld(io, folder + kMarkDecided);
    if (!decided || (decided.value() < 0 && io.exists(folder + kMarkDecided))) {
        io.removeLeftOver(folder + kMarkAside);
        return nothing(decided ? tableError(TableErrc::inUse, folder + kMarkDecided) : decided.status());
    }
    if (decided.value() >= 0) {
        DoorHandle markDecided{io, decided.value()};
        removal = removeMovedAside(io, folder, dropRow);
        io.removeLeftOver(folder + kMarkAside);  // the decided mark says what is left
        return removal;
    }
    return moveAsideAndDecide(io, folder, markAside.h, dropRow);
}

void settleLeftRemovals(App& app, TellAfterRelease& told) {
    for (char letter : showFolderLetters(app))
        if (removalLeftIn(app.db.io(), app.folders.showFolder(letter))) settleLeftRemoval(app, letter, told);
}

bool removalLeftIn(FileIo& io, const std::string& folder) {
    return io.exists(folder + kMovedAside) || io.exists(folder + kMarkAside) || io.exists(folder + kMarkDecided);
}

std::string namesForABox(const std::vector<std::string>& names) {
    constexpr std::size_t kNamed = 6;
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) text += (i > 0 ? ", " : "") + names[i];
    if (names.size() > kNamed) text += " en nog " + std::to_string(names.size() - kNamed) + " andere";
    return text;
}

}  // namespace zandor
