#include "platform/zandor/app/app.hpp"

#include <sodium.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <utility>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/messages.hpp"

namespace zandor {

namespace {

// A seed from the system's source of randomness: every start of the program draws anew.
std::uint64_t systemSeed() {
    std::random_device source;
    return (std::uint64_t{source()} << 32) ^ source();
}

}  // namespace

PasswordHashCost PasswordHashCost::interactive() { return {2, std::size_t{19} << 20}; }

PasswordHashCost PasswordHashCost::minimum() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

App::App(std::string programFolder, Clock& clockRef, Console& console, PasswordHashCost cost, FileIo* io)
    : dbOwned_(io ? std::make_unique<Database>(*io) : std::make_unique<Database>()),
      folders(Folders::below(std::move(programFolder))),
      clock(clockRef),
      db(*dbOwned_),
      con(console),
      show(ShowSettings::defaults()),
      user(PersonalSettings::defaults(folders)),
      random(systemSeed()),
      hashCost(cost) {
    // The tables are dated by the App's "today"; an index the engine had to rebuild on its
    // own is told to the user.
    db.setClock(clock);
    con.setToday([this] { return clock.today(); });  // two-digit years are read around it
    // For the tests' look at the waits for a key: the tables' locks, the tables a print reads
    // (held with Bestanden blokkeren on, and as held when it is off), and the settings lock.
    con.setLocksHeld([this] {
        std::string held = db.locksHeld();
        const auto add = [&held](const std::string& lock) { held += (held.empty() ? "" : ", ") + lock; };
        for (const WorkArea* area : heldForPrint)
            if (area->used() && !area->fileLocked()) add(area->alias() + " (gelezen door een afdruk)");
        if (settingsLock.depth > 0) add("de instellingen (systeembestand 1)");
        return held;
    });
    db.setNoticeHandler(
        [this](const std::string& text) { MEDEDELING(*this, Comes::sometimes, text); });  // what the table engine found
    db.setIndexNoticeHandler([this](const TableNotice& notice) { tellIndexNotice(*this, notice); });
    // An order a table was not opened with is a fault of the program: told and logged.
    db.setFaultHandler([this](const Status& failure) { tellFault(*this, failure, Situation::doing({})); });
}

void releasePrintHolds(App& app) {
    for (WorkArea* held : std::exchange(app.heldForPrint, {}))
        if (held->fileLocked() && !held->exclusive()) held->release();
}

App::~App() {
    con.setToday({});
    con.setLocksHeld({});
    con.setIdle({});
    if (settingsLock.fd >= 0) ::close(settingsLock.fd);
}

}  // namespace zandor
