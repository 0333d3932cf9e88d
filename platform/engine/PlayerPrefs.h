#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Small typed key/value settings. Values live in memory; Save writes them all
// to one JSON file in the persistent folder (temporary file, then rename), so
// a crash mid-write leaves the previous file whole. The file is read on first
// use; a damaged one is logged, set aside as "<file>.damaged" and replaced by
// an empty set. Texts are UTF-8: a string that is not has each bad sequence
// replaced by U+FFFD on the way in (logged), so a save never fails on it.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "PlayerPrefs.json";
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // A missing key or one of another type answers the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes only when something changed since the last save or load.
    static void Save();

    static std::string FilePath();
    // The file's text: what a load keeps of it (an entry of the wrong type or out of its type's range is
    // skipped with a line naming the key), nothing when the text is not a JSON object; and what a save writes.
    static std::optional<Values> ReadText(std::string_view text, const std::string& file);
    static std::string WriteText(const Values& values);
    // Forgets memory without saving; the next use reads the file again.
    static void Internal_Reset();
};

}  // namespace engine
