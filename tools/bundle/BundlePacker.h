#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

// Writes asset bundles from authored folders and keeps bundle lists in step with them.
//
// A bundle holds every file under its folder, named by the prefix and the file's path below the folder: a
// ".json" file loses that ending and goes in as its document ("Waves/W1.prefab.json" -> "<prefix>Waves/W1.prefab"),
// any other file as its text, named with its ending. Entries are written in name order, so the same folder
// always gives the same bytes and the same MD5.
class BundlePacker {
public:
    static constexpr const char* kDefaultPrefix = "Assets/Editor/";

    // The bundle file's bytes; false with lines in `errors` when a file cannot be read or a ".json" one does not
    // parse.
    static bool Pack(const std::filesystem::path& folder, const std::string& bundleName, const std::string& prefix,
                     std::string& bytes, std::vector<std::string>& errors);
    // 32 upper-case hexadecimal digits.
    static std::string Md5(const std::string& bytes);

    struct ListEntry {
        std::string name;
        std::string version;  // MD5
        std::uint64_t size = 0;
    };
    // The list text with the versions and sizes of `entries` set (other members and entries kept); `list` may be
    // empty (a new list). False with a line in `errors` when the list is not a JSON object.
    static bool UpdateList(const std::string& list, const std::vector<ListEntry>& entries, std::string& out,
                           std::vector<std::string>& errors);
};

}  // namespace game
