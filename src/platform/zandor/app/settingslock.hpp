#pragma once
// The settings lock: system file 1 held exclusively. Every save of show settings, personal
// settings, the users file, the finance rights and the list of shows happens while it is held;
// long runs (demo show, copying a show, year-end) hold it for their whole duration.
//
// No box waits for the user while it is held: a step asks everything first, then takes the
// lock, looks again at what the answers were based on (another workstation may have changed it
// meanwhile), writes, and lets go before it tells what happened. A step that finds it taken says
// so and what to do (tellSettingsLockedElsewhere, settingsstore.hpp) and changes nothing.
//
// It is an open-file-description lock on the whole file, so two App objects in one process
// exclude each other as two workstations do, and a crashed program releases it. Within one
// App it nests: a save made while a long run of the same App holds the lock goes ahead, and
// the lock is released when the outermost holder lets go.
//
//   SettingsLock lock(app);
//   if (!lock) return tellSettingsLockedElsewhere(app, "Gebruiker 3 is niet aangemaakt.");
//   ...   // released when `lock` goes out of scope (or by release())
#include <string>

namespace zandor {

class App;

class SettingsLock {
public:
    // Tries once; does not wait.
    explicit SettingsLock(App& app);
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    SettingsLock(SettingsLock&& other) noexcept;
    SettingsLock& operator=(SettingsLock&&) = delete;

    bool held() const { return app_ != nullptr; }
    explicit operator bool() const { return held(); }
    void release();

private:
    App* app_ = nullptr;  // set while this object holds (a level of) the lock
};

// What an App knows of its settings lock: the open file that holds it and how many
// SettingsLock objects share it.
struct SettingsLockState {
    int fd = -1;
    int depth = 0;
};

}  // namespace zandor
