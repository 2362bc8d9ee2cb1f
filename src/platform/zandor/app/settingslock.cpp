/*
 * Only the outermost holder opens and locks the file; nested ones just count in the App's shared
 * state, and the last to let go closes it.
 */
#include "platform/zandor/app/settingslock.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/systemfiles.hpp"

namespace zandor {

SettingsLock::SettingsLock(App& app) {
    SettingsLockState& state = app.settingsLock;
    if (state.depth == 0) {
        std::string name = SYSTEMFILE(app, 1);
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
        // app_ stays null, so held() is false and release() leaves the depth alone.
        if (fd < 0) return;
        // The braces also zero l_pid, without which F_OFD_SETLK fails with EINVAL.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0;
        lock.l_len = 0;  // the whole file
        if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
            ::close(fd);
            return;
        }
        state.fd = fd;
    }
    ++state.depth;
    app_ = &app;
}

SettingsLock::~SettingsLock() { release(); }

// The level changes hands with the depth unchanged; the source, now null, no longer lowers it.
SettingsLock::SettingsLock(SettingsLock&& other) noexcept : app_(other.app_) { other.app_ = nullptr; }

void SettingsLock::release() {
    if (app_ == nullptr) return;
    SettingsLockState& state = app_->settingsLock;
    if (--state.depth == 0) {
        ::close(state.fd);  // closing the description drops its lock
        state.fd = -1;
    }
    app_ = nullptr;
}

}  // namespace zandor
