#include "platform/zandor/app/users.hpp"

#include <sodium.h>

#include <cstdio>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/faultwords.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/settingsformat.hpp"
#include "platform/zandor/app/settingslock.hpp"
#include "platform/zandor/app/settingsstore.hpp"
#include "platform/zandor/app/shows.hpp"
#include "platform/zandor/app/systemfiles.hpp"

namespace zandor {

namespace {

constexpr int kNameWidth = 11;
constexpr const char* kMarkText =
    "Deze gebruiker heeft een wachtwoord. Alleen het programma verwijdert dit bestand.\n";

bool validUser(int n) { return n >= 1 && n <= 9; }

std::string key(const char* name, int n) { return name + std::to_string(n); }

std::string valueOf(const SettingsMap& map, const std::string& k) {
    auto it = map.find(k);
    return it == map.end() ? std::string() : unquoteSettingText(it->second);
}

}  // namespace

namespace {

bool quoted(const std::string& value) { return value.size() >= 2 && value.front() == '"' && value.back() == '"'; }

// Every line the file is written with is there and reads as written: a quoted name, and a
// quoted hash that is empty or one libsodium recognises.
bool complete(const SettingsMap& map) {
    if (sodium_init() < 0) return false;
    for (int n = 1; n <= 9; ++n) {
        const auto name = map.find(key("naam", n));
        const auto hash = map.find(key("wachtwoord", n));
        if (name == map.end() || hash == map.end() || !quoted(name->second) || !quoted(hash->second)) return false;
        const std::string text = unquoteSettingText(hash->second);
        if (!text.empty() && crypto_pwhash_str_needs_rehash(text.c_str(), crypto_pwhash_OPSLIMIT_MIN,
                                                            crypto_pwhash_MEMLIMIT_MIN) < 0)
            return false;
    }
    return true;
}

// The places of user n's mark: beside the users file, and in every show folder, so that the
// shows keep the fact that a password was set even when the program folder's files are
// edited or removed.
std::vector<std::string> passwordMarkFiles(const App& app, int n) {
    std::vector<std::string> files = {PASSWORDMARKFILE(app, n)};
    for (char letter : showFolderLetters(app)) files.push_back(SHOWPASSWORDMARKFILE(app.folders.showFolder(letter), n));
    return files;
}

bool passwordMarked(const App& app, int n) {
    for (const std::string& file : passwordMarkFiles(app, n))
        if (FILEEXISTS(file)) return true;
    return false;
}

// Writes user n's mark wherever it is missing; false when one could not be written.
bool writePasswordMarks(const App& app, int n) {
    bool written = true;
    for (const std::string& file : passwordMarkFiles(app, n))
        if (!FILEEXISTS(file) && !SCHRIJFFILE(file, kMarkText)) written = false;
    return written;
}

// Removes user n's mark from every place; false when one stays.
bool removePasswordMarks(const App& app, int n) {
    bool removed = true;
    for (const std::string& file : passwordMarkFiles(app, n))
        if (FILEEXISTS(file) && std::remove(file.c_str()) != 0) removed = false;
    return removed;
}

bool anyPasswordMarked(const App& app) {
    for (int n = 1; n <= 9; ++n)
        if (passwordMarked(app, n)) return true;
    return false;
}

}  // namespace

UsersFile UsersFile::load(const App& app) {
    UsersFile file;
    const std::string name = SYSTEMFILE(app, 10);
    if (!FILEEXISTS(name)) {
        // Only a program folder without shows and without a password ever set is new; one
        // whose list of shows went too has lost its users file as well.
        const bool shows = FILEEXISTS(SYSTEMFILE(app, 3)) || !showFolderLetters(app).empty();
        file.state = shows || anyPasswordMarked(app) ? UsersFileState::missing : UsersFileState::firstStart;
        return file;
    }
    std::string text;
    if (DocStatus refused = readWholeText(app.db.io(), name, text); !refused.ok() && refused.code() != DocErrc::notFound) {
        // Read as users without name or password, as a damaged file; but nothing is lost.
        file.state = UsersFileState::refused;
        file.refusal = std::move(refused);
        return file;
    }
    const SettingsText read = readSettingsText(text);
    const SettingsMap& map = read.settings;
    if (!read.whole() || !complete(map)) file.state = UsersFileState::damaged;
    for (int n = 1; n <= 9; ++n) {
        file.setName(n, valueOf(map, key("naam", n)));
        // A damaged hash still counts as a password (one that never verifies): reading it as
        // "no password" would let anybody set a new one.
        file.users[n - 1].wachtwoordHash = AllTrim(valueOf(map, key("wachtwoord", n)));
    }
    for (int n = 1; n <= 9 && file.state == UsersFileState::present; ++n)
        if (!file.users[n - 1].heeftWachtwoord() && passwordMarked(app, n)) {
            file.state = UsersFileState::passwordLost;
            file.lostPasswordOf = n;
        }
    return file;
}

namespace {

const std::string kUsersFileName = "Het bestand met de gebruikers en hun wachtwoorden";

// The refused file: its cause and what to ask (faultwords.hpp), and what it means meanwhile.
FaultText refusedText(const App& app, const UsersFile& file) {
    return faultText(app,
                     file.refusal.withOutcome("Tot dan kan niemand als beheerder werken en worden geen wachtwoorden "
                                              "bewaard; er is niets verloren."),
                     Situation::storing(kUsersFileName + " (" + fileNameOf(SYSTEMFILE(app, 10)) +
                                        ") kan niet worden gelezen."));
}

}  // namespace

void UsersFile::tellFault(App& app) const {
    if (state != UsersFileState::refused) return reportFault(app, fault(app), SYSTEMFILE(app, 10));
    const FaultText text = refusedText(app, *this);
    logError(app, text.log);  // the user sees the box whether or not the log took it
    MEDEDELING(app, Comes::sometimes, text.box, "Fout");  // a fault
}

std::string UsersFile::fault(const App& app) const {
    const std::string& lf = Session::cLineFeed;
    if (state == UsersFileState::refused) return refusedText(app, *this).box;
    std::string what = state == UsersFileState::missing ? "ontbreekt" : "is beschadigd of niet leesbaar";
    if (state == UsersFileState::passwordLost)
        what = "mist het wachtwoord van gebruiker " + std::to_string(lostPasswordOf) +
               ", dat in deze programmamap al is ingesteld (" + fileNameOf(PASSWORDMARKFILE(app, lostPasswordOf)) + ")";
    return kUsersFileName + " (" + fileNameOf(SYSTEMFILE(app, 10)) + ") " + what + "." + lf +
           "Tot het hersteld is, kan niemand als beheerder werken en worden geen wachtwoorden bewaard." + lf +
           "Zet het bestand terug uit de laatste backup van de programmamap.";
}

bool UsersFile::write(const App& app) const {
    SettingsMap map;
    for (int n = 1; n <= 9; ++n) {
        map[key("naam", n)] = quoteSettingText(users[n - 1].naam);
        map[key("wachtwoord", n)] = quoteSettingText(users[n - 1].wachtwoordHash);
    }
    return SCHRIJFFILE(SYSTEMFILE(app, 10), formatSettings(map, "Zandor gebruikers"));
}

void UsersFile::setName(int n, std::string_view name) {
    if (!validUser(n)) return;
    users[n - 1].naam = AllTrim(Left(name, kNameWidth));
}

namespace {

// The password hash takes its memory (19 MiB) for a moment: memory the program freed before,
// after a long run, is given back to the system first, so that the two do not add up.
void freeMemoryBeforeHashing() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

bool UsersFile::setPassword(int n, std::string_view password, const PasswordHashCost& cost) {
    if (!validUser(n)) return false;
    std::string clear = Trim(password);
    if (clear.empty()) {
        users[n - 1].wachtwoordHash.clear();
        return true;
    }
    if (sodium_init() < 0) return false;
    char hash[crypto_pwhash_STRBYTES];
    freeMemoryBeforeHashing();
    int rc = crypto_pwhash_str(hash, clear.data(), clear.size(), cost.opsLimit, cost.memLimit);
    sodium_memzero(clear.data(), clear.size());
    if (rc != 0) return false;
    users[n - 1].wachtwoordHash = hash;
    return true;
}

bool UsersFile::verify(int n, std::string_view password) const {
    if (!validUser(n) || !users[n - 1].heeftWachtwoord()) return false;
    if (sodium_init() < 0) return false;
    std::string clear = Trim(password);
    freeMemoryBeforeHashing();
    bool ok = crypto_pwhash_str_verify(users[n - 1].wachtwoordHash.c_str(), clear.data(),
                                       clear.size()) == 0;
    sodium_memzero(clear.data(), clear.size());
    return ok;
}

bool UsersFile::madeAtOtherCost(int n, const PasswordHashCost& cost) const {
    if (!validUser(n) || !users[n - 1].heeftWachtwoord() || sodium_init() < 0) return false;
    return crypto_pwhash_str_needs_rehash(users[n - 1].wachtwoordHash.c_str(), cost.opsLimit, cost.memLimit) > 0;
}

namespace {

void fillSession(App& app, const UsersFile& file) {
    for (int n = 1; n <= 9; ++n) {
        app.session.aUserNaam[n - 1] = PadR(file.users[n - 1].naam, kNameWidth);
        app.session.aUserHeeftWachtwoord[n - 1] = file.users[n - 1].heeftWachtwoord();
    }
}

}  // namespace

bool saveUsers(App& app, const std::function<void(UsersFile&)>& change, bool* lockedElsewhere) {
    SettingsLock lock(app);
    if (lockedElsewhere != nullptr) *lockedElsewhere = !lock;
    if (!lock) return false;
    UsersFile file = UsersFile::load(app);
    if (!file.usable()) {
        lock.release();  // no box under the settings lock
        file.tellFault(app);
        return false;
    }
    change(file);
    // A password's mark reaches the disk before the file holds the password, and goes only
    // after the file no longer holds it: at no moment does the file lack a marked password.
    std::vector<int> marked;
    bool marksWritten = true;
    for (int n = 1; n <= 9 && marksWritten; ++n) {
        if (!file.users[n - 1].heeftWachtwoord() || passwordMarked(app, n)) continue;
        marked.push_back(n);
        marksWritten = writePasswordMarks(app, n);
    }
    if (!marksWritten || !file.write(app)) {
        // A mark that stays makes the next start refuse the users file, never pass a gate.
        for (int n : marked) (void)removePasswordMarks(app, n);
        logError(app, "De gebruikers en wachtwoorden zijn niet bewaard in " + SYSTEMFILE(app, 10) + ".");
        return false;
    }
    for (int n = 1; n <= 9; ++n) {
        if (file.users[n - 1].heeftWachtwoord() || !passwordMarked(app, n)) continue;
        if (!removePasswordMarks(app, n))
            logError(app, "Het wachtwoord van gebruiker " + std::to_string(n) + " is verwijderd, maar " +
                                    PASSWORDMARKFILE(app, n) + " niet: zolang dat bestand er is, wordt " +
                                    SYSTEMFILE(app, 10) + " geweigerd.");
    }
    fillSession(app, file);
    return true;
}

void rehashWhenOutdated(App& app, int n, std::string_view password) {
    const UsersFile now = UsersFile::load(app);
    if (!now.usable() || !now.madeAtOtherCost(n, app.hashCost)) return;
    // Another workstation saving settings right now (several starting at once): the password
    // stays valid as it is and is made anew at the next log-in; nothing to report.
    const SettingsLock lock(app);
    if (!lock) return;
    const std::string checked = now.users[n - 1].wachtwoordHash;
    bool stored = false;
    bool changedMeanwhile = false;
    const bool saved = saveUsers(app, [&](UsersFile& file) {
        changedMeanwhile = file.users[n - 1].wachtwoordHash != checked;
        if (!changedMeanwhile) stored = file.setPassword(n, password, app.hashCost);
    });
    if (changedMeanwhile || (saved && stored)) return;
    logError(app, "Het wachtwoord van gebruiker " + std::to_string(n) + " is niet opnieuw versleuteld bewaard in " +
                            SYSTEMFILE(app, 10) + "; het blijft geldig zoals het was.");
}

void markPasswordSet(const App& app, int n) {
    if (!validUser(n)) return;
    if (!writePasswordMarks(app, n))
        logError(app, "Het bestand " + PASSWORDMARKFILE(app, n) + " of dat in een showmap is niet geschreven.");
}

void loadUserNames(App& app) { fillSession(app, UsersFile::load(app)); }

bool userCreated(const App& app, int n) {
    return validUser(n) && FILEEXISTS(SYSTEMFILE(app, 10 + n));
}

void switchUser(App& app, int n) {
    if (!validUser(n)) return;
    app.session.nUserNummer = n;
    app.session.cUserNummer = std::to_string(n);
    loadUserSettings(app, n);
}

namespace {

// The administrator's choice in the finance-rights file, in the settings format.
constexpr const char* kFinanceChoiceKey = "financieel";
constexpr const char* kFinanceOpenToAll = "iedereen";
constexpr const char* kFinanceUsers8And9 = "alleen gebruikers 8 en 9";

}  // namespace

bool financeRightsActive(const App& app) {
    return valueOf(parseSettings(INLEZENFILE(FINANCERIGHTSFILE(app))), kFinanceChoiceKey) != kFinanceOpenToAll;
}

bool setFinanceRights(App& app, bool on, bool* lockedElsewhere) {
    SettingsLock lock(app);
    if (lockedElsewhere != nullptr) *lockedElsewhere = !lock;
    if (!lock) return false;
    const SettingsMap choice{{kFinanceChoiceKey, quoteSettingText(on ? kFinanceUsers8And9 : kFinanceOpenToAll)}};
    if (SCHRIJFFILE(FINANCERIGHTSFILE(app), formatSettings(choice, "Toegang tot de financiele administratie"))) return true;
    logError(app, "De toegang tot de financiele administratie is niet bewaard in " + FINANCERIGHTSFILE(app));
    return false;
}

}  // namespace zandor
