/*
 * Holds at most one folder lock for the whole process, in a static record of descriptor and
 * folder. The lock lives as long as the descriptor stays open.
 */
#include "platform/engine/DataFolderLock.h"

#include "platform/engine/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

struct Held {
    int fd = -1;
    std::string folder;
};

Held& H() {
    static Held held;
    return held;
}

}  // namespace

DataFolderLock::Outcome DataFolderLock::Take(const std::string& folder, std::string* why) {
    Held& held = H();
    // Opening the file again would give a second descriptor, whose flock would conflict with our
    // own.
    if (held.fd >= 0 && held.folder == folder) return Outcome::Held;
    Release();
    const int fd = RegularFile::Open(folder + "/" + kFileName, O_RDWR | O_CREAT, why);
    if (fd < 0) return Outcome::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
        if (why) *why = std::strerror(error);
        return Outcome::Unavailable;
    }
    held.fd = fd;
    held.folder = folder;
    return Outcome::Held;
}

void DataFolderLock::Release() {
    Held& held = H();
    // Closing the descriptor drops the flock; the lock file itself stays on disk.
    if (held.fd >= 0) ::close(held.fd);
    held = Held{};
}

}  // namespace engine
