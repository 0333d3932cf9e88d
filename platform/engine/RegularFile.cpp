/*
 * Opens a path without waiting, inspects the descriptor it got, and reads it through one reused
 * buffer. Reading a whole file sits on reading in pieces, which sits on opening, so a reason set
 * at the lowest step reaches the caller.
 */
#include "platform/engine/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

int Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return -1;
}

}  // namespace

int RegularFile::Open(const std::string& path, int flags, std::string* why) {
    // Non-blocking for the open and the check only: a FIFO must not hold the open itself.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    // A FIFO with no reader refuses a write's open, a folder every write's.
    if (fd < 0 && (errno == ENXIO || errno == EISDIR)) return Refuse(why, "not a regular file");
    if (fd < 0) return Refuse(why, std::strerror(errno));
    // The check asks the open descriptor, not the path, so a rename meanwhile cannot change what
    // was checked.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refuse(why, "not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool RegularFile::ReadInPieces(const std::string& path, const std::function<void(std::string_view)>& piece,
                               std::string* why) {
    const int fd = Open(path, O_RDONLY, why);
    if (fd < 0) return false;
    std::string buffer(std::size_t{1} << 16, '\0');
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        // A signal that arrives before any byte is no failure: the read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            if (why) *why = std::strerror(errno);
        }
        if (n <= 0) break;
        // The view points into the buffer the next read overwrites, so the callback must copy what
        // it keeps.
        piece(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    ::close(fd);
    return ok;
}

std::optional<std::string> RegularFile::Read(const std::string& path, std::string* why) {
    std::string bytes;
    // Pieces gathered before a failure are dropped; an empty file still yields a present, empty
    // string.
    if (!ReadInPieces(
            path, [&bytes](std::string_view p) { bytes.append(p); }, why))
        return std::nullopt;
    return bytes;
}

}  // namespace engine
