#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/RegularFile.h"
#include "platform/engine/RepeatedLog.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Utf16.h"

#include <cmath>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = PlayerPrefs::Value;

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

// A folder that cannot be written fails every save the same way: one line, and the count at the end.
RepeatedLog& WriteErrors() {
    static RepeatedLog& log = RepeatedLog::ForProcess(LogLevel::Error);
    return log;
}

void SetAside(const fs::path& file) {
    std::error_code ec;
    fs::rename(file, fs::path(file.string() + ".damaged"), ec);
}

// The value of `v` as a section's type, or why not: the library would wrap a large integer and make
// infinity of a large float without a word.
std::variant<Value, const char*> ValueOf(const nlohmann::json& v, std::size_t kind) {
    using Int = std::numeric_limits<int>;
    constexpr const char* kOutside = "is outside the range of";
    if (kind == 0 && v.is_number_unsigned()) {
        if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(Int::max())) return kOutside;
        return Value(static_cast<int>(v.get<std::uint64_t>()));
    }
    if (kind == 0 && v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n < Int::min() || n > Int::max()) return kOutside;
        return Value(static_cast<int>(n));
    }
    if (kind == 1 && v.is_number()) {
        const double d = v.get<double>();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return kOutside;
        return Value(static_cast<float>(d));
    }
    if (kind == 2 && v.is_string()) return Value(v.get<std::string>());
    return "is not of type";
}

void ReadSection(const nlohmann::json& section, std::size_t kind, PlayerPrefs::Values& out, const std::string& file) {
    for (const auto& [key, v] : section.items()) {
        auto value = ValueOf(v, kind);
        if (auto* why = std::get_if<const char*>(&value))
            Log::Warningf("PlayerPrefs: {}: key \"{}\" {} {}, skipped", file, key, *why, kSections[kind]);
        else
            out[key] = std::move(std::get<Value>(value));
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
    std::string why;
    const auto text = RegularFile::Read(file.string(), &why);
    if (!text) {
        // A FIFO or a folder in its place: read as missing, so the game starts on the defaults.
        Log::Warningf("PlayerPrefs: {} cannot be read ({}); starting empty", file.string(), why);
        return s;
    }
    if (auto values = PlayerPrefs::ReadText(*text, file.string())) {
        s.values = std::move(*values);
    } else {
        SetAside(file);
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

std::optional<PlayerPrefs::Values> PlayerPrefs::ReadText(std::string_view text, const std::string& file) {
    std::string why;
    const std::optional<nlohmann::json> doc = JsonText::Parse(text, &why);
    if (!doc || !doc->is_object()) {
        Log::Errorf("PlayerPrefs: {} is damaged ({}); starting empty, old file kept as .damaged", file,
                    doc ? "not a JSON object" : why);
        return std::nullopt;
    }
    Values values;
    for (std::size_t kind = 0; kind < std::size(kSections); ++kind) {
        auto it = doc->find(kSections[kind]);
        if (it != doc->end() && it->is_object()) ReadSection(*it, kind, values, file);
    }
    return values;
}

std::string PlayerPrefs::WriteText(const Values& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const char* section : kSections) doc[section] = nlohmann::json::object();
    for (const auto& [key, v] : values)
        doc[kSections[v.index()]][key] = std::visit([](const auto& x) { return nlohmann::json(x); }, v);
    // Texts were made valid on the way in; replacing here as well keeps a save from ever throwing.
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (Utf16::InvalidAt(value) == std::string_view::npos) return Put(key, value);
    Log::Warningf("PlayerPrefs: the value of \"{}\" is not UTF-8; bad bytes kept as U+FFFD", key);
    Put(key, Utf16::Sanitize(value));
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
    if (!Files::WriteAllText(FileRoot::Persistent, kFileName, WriteText(s.values))) {
        WriteErrors().Write(fmt::format("PlayerPrefs: cannot write {}: {}", FilePath(), Files::LastError()));
        return;
    }
    WriteErrors().End();
    s.dirty = false;
}

void PlayerPrefs::Internal_Reset() {
    WriteErrors().End();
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
