#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// On disk: {"int": {...}, "float": {...}, "string": {...}}, so a reader never
// has to guess a number's type.
constexpr const char* kSections[] = {"int", "float", "string"};

struct Store {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> values;
};

Store& S() {
    static Store s;
    return s;
}

void SetAside(const fs::path& file) {
    std::error_code ec;
    fs::rename(file, fs::path(file.string() + ".damaged"), ec);
}

void ReadSection(const nlohmann::json& section, std::size_t kind, std::map<std::string, Value>& out) {
    for (const auto& [key, v] : section.items()) {
        if (kind == 0 && v.is_number_integer())
            out[key] = v.get<int>();
        else if (kind == 1 && v.is_number())
            out[key] = v.get<float>();
        else if (kind == 2 && v.is_string())
            out[key] = v.get<std::string>();
        else
            Log::Warningf("PlayerPrefs: {}: key \"{}\" is not of type {}, skipped", PlayerPrefs::FilePath(), key,
                          kSections[kind]);
    }
}

Store& Loaded() {
    Store& s = S();
    if (s.loaded) return s;
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    const fs::path file = PlayerPrefs::FilePath();
    std::error_code ec;
    if (!fs::exists(file, ec)) return s;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("PlayerPrefs: {} is damaged (not a JSON object); starting empty, old file kept as .damaged",
                    file.string());
        SetAside(file);
        return s;
    }
    for (std::size_t kind = 0; kind < std::size(kSections); ++kind) {
        auto it = doc.find(kSections[kind]);
        if (it != doc.end() && it->is_object()) ReadSection(*it, kind, s.values);
    }
    return s;
}

void Put(const std::string& key, Value v) {
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it != s.values.end() && it->second == v) return;
    s.values[key] = std::move(v);
    s.dirty = true;
}

template <class T>
T Get(const std::string& key, const T& fallback) {
    const Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

}  // namespace

std::string PlayerPrefs::FilePath() {
    return (fs::path(Application::persistentDataPath()) / kFileName).string();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Loaded().values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = Loaded();
    if (s.values.erase(key) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = Loaded();
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

void PlayerPrefs::Save() {
    Store& s = Loaded();
    if (!s.dirty) return;
    nlohmann::json doc = nlohmann::json::object();
    for (const char* section : kSections) doc[section] = nlohmann::json::object();
    for (const auto& [key, v] : s.values)
        doc[kSections[v.index()]][key] = std::visit([](const auto& x) { return nlohmann::json(x); }, v);

    if (!Files::WriteAllText(FileRoot::Persistent, kFileName, doc.dump(1, '\t'))) {
        Log::Errorf("PlayerPrefs: cannot write {}: {}", FilePath(), Files::LastError());
        return;
    }
    s.dirty = false;
}

void PlayerPrefs::Internal_Reset() {
    S() = Store{};
}

namespace {

// Between tests the runtime's reset puts this state back to start-up values. Going to the
// background may be the last chance the process gets, so changes reach the file then.
[[maybe_unused]] const bool kRegistered = [] {
    Runtime::AddResetHook(&PlayerPrefs::Internal_Reset);
    Runtime::AddPauseHook([](bool paused) {
        if (paused) PlayerPrefs::Save();
    });
    Runtime::AddQuitHook(&PlayerPrefs::Save);
    return true;
}();

}  // namespace

}  // namespace engine
