#pragma once
// Users 1-9: names, passwords, and who is "In gebruik".
//
// The users file (system file 10) holds per user a name and, when the user has a password, a
// salted slow hash of it (libsodium crypto_pwhash_str, Argon2id): never the password itself,
// nor anything it could be recovered from. Its lines, in the settings format:
//
//   naam<n>       = "Jansen"                 the name, at most 11 characters
//   wachtwoord<n> = "$argon2id$v=19$m=..."   the hash; missing or "" = no password
//
// The file is written only under the settings lock, atomically, after reloading it, so two
// workstations never undo each other's changes. It is made empty with the list of shows at
// the first start. So a program folder that has shows (a list of shows or a show folder) and
// no users file (removed), or a file that lacks lines or holds garbled ones (cut, damaged,
// unreadable), has lost its passwords: then nobody passes a password check and nothing is
// written to the file until it is restored from a backup (`usable()` false).
//
// That a user has a password is also kept outside the file, by a mark of its own beside it
// (PASSWORDMARKFILE): written before the file first holds the user's hash, removed only after
// the file was written without it. A file that says "no password" for a user whose mark is
// there (a hash line emptied by hand) has lost that password too: without the mark, such a
// line would let anybody set a new administrator's password over all the data.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/docs/docstatus.hpp"

namespace zandor {

class App;
struct PasswordHashCost;

struct UserEntry {
    std::string naam;            // at most 11 characters, no padding
    std::string wachtwoordHash;  // "" when the user has no password
    bool heeftWachtwoord() const { return !wachtwoordHash.empty(); }
};

enum class UsersFileState {
    present,     // read and complete
    firstStart,  // missing, and the program folder has no list of shows and no show folder yet
    missing,     // missing while there are shows (a list of shows or a show folder)
    damaged,     // lines missing or garbled
    refused,     // there, but the system does not let the program read it (no right to it)
    passwordLost,  // no password for a user whose mark says one was set
};

class UsersFile {
public:
    std::array<UserEntry, 9> users;  // user n is users[n - 1]
    UsersFileState state = UsersFileState::present;
    int lostPasswordOf = 0;          // passwordLost: the first user whose password is gone
    DocStatus refusal;               // refused: what the system said

    // Reads the users file; what is missing or unreadable reads as users without name or
    // password, and `state` says why.
    static UsersFile load(const App& app);
    // False when the file has lost its passwords (missing with shows, or damaged).
    bool usable() const { return state == UsersFileState::present || state == UsersFileState::firstStart; }
    // The message for an unusable file: what is wrong, what it means, how to restore it; the
    // files named by their names (the log takes the path, SYSTEMFILE 10). A file the system
    // refused is not lost: its cause and what to ask, and no backup to put back (that would lose
    // every user and password set since).
    std::string fault(const App& app) const;
    // Tells the fault of an unusable file and logs it, with the path and the system's words.
    void tellFault(App& app) const;
    // Writes the whole file atomically; false when that fails. The caller holds the lock.
    bool write(const App& app) const;

    // The name of user n (1-9), cut to 11 characters and trimmed.
    void setName(int n, std::string_view name);
    // Sets the password of user n; an empty password (blanks only) removes it. False when
    // hashing failed (then nothing changed).
    bool setPassword(int n, std::string_view password, const PasswordHashCost& cost);
    // True when user n has a password and `password` is it.
    bool verify(int n, std::string_view password) const;
    // True when user n's hash was made at another cost than `cost` (the hash holds its own).
    bool madeAtOtherCost(int n, const PasswordHashCost& cost) const;
};

// Takes the settings lock, reloads the users file, applies `change`, writes it and brings the
// session's names and password flags up to date; the marks of the users' passwords follow
// (see above). False, changing nothing, when the lock cannot be had (`lockedElsewhere`, when
// given, then true: the caller tells it), the file is not usable (then the user is told, and it
// is logged) or it or a mark cannot be written.
bool saveUsers(App& app, const std::function<void(UsersFile&)>& change, bool* lockedElsewhere = nullptr);

// After user n gave `password` correctly: when the stored hash was made at another cost than
// app.hashCost, it is made anew at that cost and stored (under the lock, only when nobody
// changed the password meanwhile). Not storing it changes nothing for the user (the old hash
// still verifies, and the next log-in tries again); it is written to the error log.
void rehashWhenOutdated(App& app, int n, std::string_view password);

// After user n gave the password correctly: writes the mark of that password when it is
// missing (a program folder whose passwords were set before the marks were kept). A mark not
// written is logged.
void markPasswordSet(const App& app, int n);

// Fills app.session.aUserNaam (each padded to 11) and aUserHeeftWachtwoord from the file.
void loadUserNames(App& app);

// User n (1-9) counts as created ("In gebruik") when its settings file exists.
bool userCreated(const App& app, int n);

// Makes user n the current user of this program run (cUserNummer, nUserNummer) and loads
// that user's personal settings. (Creating user n from the current settings: set
// nUserNummer/cUserNummer and call INSTELLINGENUSERBEWAREN first, then switch.)
void switchUser(App& app, int n);

// The finance rights: only users 8 and 9 pass the finance gate, unless the administrator
// opened finance to every user. The choice is kept in the finance-rights file; no file, a file
// that cannot be read or one without that choice keeps finance to users 8 and 9.
bool financeRightsActive(const App& app);
// Stores the administrator's choice: `on` keeps finance to users 8 and 9, off opens it to
// every user (an administrator action; the caller applies the gate). Under the settings lock,
// written whole or not at all; false when the lock cannot be had (`lockedElsewhere`, when given,
// then true) or the file not written (logged).
bool setFinanceRights(App& app, bool on, bool* lockedElsewhere = nullptr);

}  // namespace zandor
