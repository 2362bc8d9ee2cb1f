#pragma once
// The settings lock: system file 1 held exclusively. Every save of show settings, personal
// settings, the users file, the finance rights and the list of shows happens while it is held;
// long runs (demo show, copying a show, year-end) hold it for their whole duration.
//
// It is an open-file-description lock on the whole file, so two App objects in one process
// exclude each other as two workstations do, and a crashed program releases it.
//
//   SettingsLock lock(app);
//   if (!lock) { MEDEDELING(app, "Instellingen zijn niet bewaard."); return; }
//   ...   // released when `lock` goes out of scope (or by release())
#include <string>

namespace zandor {

class App;

class SettingsLock {
public:
    // Tries once; does not wait.
    explicit SettingsLock(const App& app);
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    SettingsLock(SettingsLock&& other) noexcept;
    SettingsLock& operator=(SettingsLock&&) = delete;

    bool held() const { return fd_ >= 0; }
    explicit operator bool() const { return held(); }
    void release();

private:
    int fd_ = -1;
};

}  // namespace zandor
