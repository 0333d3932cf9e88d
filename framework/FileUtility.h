#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// Project files relative to the app's data folder (the localisation authoring aids write through it). A leading
// "/" of a relative path is removed; an empty path means the data folder itself; a path that would leave the
// data folder is refused (answers as missing, writes nothing).
class FileUtility {
public:
    static std::string GetFullPath(std::string_view name);
    static bool IsFileExists(std::string_view name);
    static bool IsFolderExists(std::string_view path);
    static void CreateFolder(std::string_view path);
    static void CreateFile(std::string_view name);
    static std::string Read(std::string_view name);
    static void Write(std::string_view name, std::string_view contents);
    static void CopyFile(std::string_view src, std::string_view dest);
    static void DeleteFile(std::string_view name);
    static void CopyFolder(std::string_view src, std::string_view dest);
    static void DeleteFolder(std::string_view path);
    static std::string GetFullAssetPath(std::string_view name);
    static std::string GetFullResourcePath(std::string_view name);
    // Calls the handler with every "*.csv" below the folder (all depths); false when the folder is missing.
    static bool WalkFolder(std::string_view path, const std::function<void(const std::string&)>& handler,
                           bool isResourcePath);
};

}  // namespace game
