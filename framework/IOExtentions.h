#pragma once

#include <string>
#include <string_view>

namespace game {

// Folder and file chores on absolute paths. File-system errors are logged and answered with false.
class IOExtentions {
public:
    static std::string CreateDirIfNotExists(const std::string& dir);
    static void DeleteDirIfExists(const std::string& dir);
    static void EmptyDirIfExists(const std::string& dir);
    static bool DeleteFileIfExists(const std::string& file);
    static std::string CombinePath(std::string_view a, std::string_view b);

    // Shared by the file helpers.
    static bool ReadAllText(const std::string& path, std::string& text);
    // Writes beside the target and renames over it, so a crash never leaves half a file.
    static bool WriteAllText(const std::string& path, std::string_view text);
    // A relative path that stays inside its root: no absolute path, no ".." segment.
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace game
