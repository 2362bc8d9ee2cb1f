/*
 * Takes the lock in the constructor and ties it to one descriptor; when opening or locking fails,
 * `fd_` stays -1 and the object holds nothing.
 */
#include "platform/zandor/settingslock.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "platform/zandor/app.hpp"
#include "platform/zandor/systemfiles.hpp"

namespace zandor {

SettingsLock::SettingsLock(const App& app) {
    std::string name = SYSTEMFILE(app, 1);
    // Without O_CLOEXEC a program started by exec would inherit the description and keep the lock
    // after release().
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0664);
    if (fd < 0) return;
    // The braces also zero `l_pid`, which F_OFD_SETLK requires.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;  // the whole file
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

SettingsLock::~SettingsLock() { release(); }

// The source is set to -1 so that its destructor does not close the descriptor and drop the lock.
SettingsLock::SettingsLock(SettingsLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

void SettingsLock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing the description drops its lock
    fd_ = -1;
}

}  // namespace zandor
