#pragma once

#include <string>
#include <string_view>

namespace game {

// Small text settings in a private folder of the persistent data area ("lg.locale" holds the language).
class FileCache {
public:
    // The persistent data folder + "/ZEREVADEZ", created when missing.
    static std::string SAVE_PATH();
    // The whole file, or the default when the name is empty, unsafe or the file is missing.
    static std::string LoadString(std::string_view fileName, std::string_view defaultContents);
    // Ignored when either is empty; replaces the file (written beside it first, then renamed).
    static void SaveString(std::string_view fileName, std::string_view contents);
    // SAVE_PATH + "/" + name, one leading "/" of the name removed; "" for a name that would leave the folder.
    static std::string getFullPath(std::string_view fileName);
};

}  // namespace game
