#pragma once

#include <string>

namespace engine {

// Small typed key/value settings. Values live in memory; Save writes them all
// to one JSON file in the persistent folder (temporary file, then rename), so
// a crash mid-write leaves the previous file whole. The file is read on first
// use; a damaged one is logged, set aside as "<file>.damaged" and replaced by
// an empty set.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "PlayerPrefs.json";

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
    // Forgets memory without saving; the next use reads the file again.
    static void Internal_Reset();
};

}  // namespace engine
