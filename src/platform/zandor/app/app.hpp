#pragma once
// The App object: everything a running copy of the program holds. Every screen takes it as
// `App&`. Two App objects on one program folder in one process behave as two workstations:
// each has its own tables, locks, settings in memory and session.
//
//   app.folders   program folder and the folders below it
//   app.clock     "today" and the time of day (a FixedClock in tests)
//   app.db        the work areas and their tables
//   app.con       screen and keyboard
//   app.show      the show-bound settings (`mm_` and the setting arrays) of the active show
//   app.user      the personal settings (`m_`, `r_`) of the current user
//   app.session   current user, active show, menu history and the shared constants
//   app.rtf       the RTF pieces (`rtf_`)
//   app.random    RANDOM(), seeded from the system at every start (a test sets its own seed)
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/docs/rtf.hpp"
#include "platform/tables/status.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/app/folders.hpp"
#include "platform/zandor/app/personalsettings.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/settingsformat.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/showsettings.hpp"

namespace zandor {

class Database;
class WorkArea;
class Console;
class FileIo;

// Cost of the password hashes (Argon2id, one lane). The program's own is the widely
// recommended minimum for interactive log-ins: 19 MiB, two passes. Every stored hash holds
// the cost it was made with, so a hash made at another cost still verifies, and is made anew
// at this cost when its password is next given. Tests use the minimum so that they stay quick.
struct PasswordHashCost {
    unsigned long long opsLimit;
    std::size_t memLimit;
    static PasswordHashCost interactive();
    static PasswordHashCost minimum();
};

class App {
    // Declared first: the references below are bound to them.
    std::unique_ptr<Database> dbOwned_;

public:
    // `programFolder` is the folder of the program's files (the current folder of the running
    // program); a closing separator is added when missing. The console and the clock belong
    // to the caller and must outlive the App; the tables are the App's own. The tables reach
    // the disk through `io` when given (a test's fault-injecting door; it must outlive the App).
    App(std::string programFolder, Clock& clock, Console& console,
        PasswordHashCost hashCost = PasswordHashCost::interactive(), FileIo* io = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Folders folders;
    Clock& clock;
    Database& db;
    Console& con;
    ShowSettings show;
    PersonalSettings user;
    Session session;
    RtfPieces rtf;
    NumCount numCount;
    Random random;
    PasswordHashCost hashCost;

    // The settings as this App last read or wrote them, and whose they were: a save writes
    // only what differs from them (settingsstore.hpp).
    SettingsMap showStored;
    std::string showStoredFolder;
    SettingsMap userStored;
    int userStoredFor = 0;

    // Held by SettingsLock objects of this App.
    SettingsLockState settingsLock;

    // What a message or question does before it appears: during a run, take the run's progress
    // line away (documents/progress.hpp), so that no record's line stands under the box; the
    // run's next line writes it again. Empty outside a run.
    std::function<void()> beforeBox;
    // What the box that closes a run does first (where its document went, why the run
    // stopped): the run's banner and hint go (RunLines, documents/progress.hpp), so that
    // nothing of the run stands under it. Empty outside a run.
    std::function<void()> beforeClosingBox;
    // The tables a print holds whole while it reads them (holdForPrint, tableservices.hpp),
    // and with "Bestanden blokkeren tijdens printen" off those it reads, held or not: every
    // message and question lets go of them before it appears; for the tests' look at the
    // waits for a key they stand held either way (the locks the console names).
    std::vector<WorkArea*> heldForPrint;
    // The openings of tables (WorkArea::opening) whose damage the user was told of, with its
    // kind (a damaged index, records past the count), so that a step meeting the same again in
    // the same opening tells it on the status line (tablefaults.hpp, tellTableDamage).
    std::set<std::pair<std::uint64_t, TableErrc>> damageTold;
};

// Lets go of the tables a print holds (App::heldForPrint): its last line is read, or a box
// comes that the user reads first. A table opened exclusively stays as it is.
void releasePrintHolds(App& app);

// HUIDIGPAD(): the program folder with a closing separator.
inline const std::string& HUIDIGPAD(const App& app) { return app.folders.cMapMain; }

}  // namespace zandor
