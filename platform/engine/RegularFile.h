#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Opens and reads only regular files: a FIFO, folder or device in a file's place is refused at once, never waited
// on (a FIFO with no writer would hold a plain open for ever, a folder would read as an empty file). Absolute
// paths, any thread; the reason of a refusal is "not a regular file", else the system's.
class RegularFile {
public:
    // A descriptor opened with open(2)'s `flags` (O_CLOEXEC added), or -1 with the reason.
    static int Open(const std::string& path, int flags, std::string* why = nullptr);
    // The file's bytes as they are; absent, with the reason, when it cannot be read.
    static std::optional<std::string> Read(const std::string& path, std::string* why = nullptr);
    // The same in pieces of at most 64 KiB, in order, for large files; false as Read would be absent.
    static bool ReadInPieces(const std::string& path, const std::function<void(std::string_view)>& piece,
                             std::string* why = nullptr);
};

}  // namespace engine
