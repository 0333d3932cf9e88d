/*
 * Keeps one shared settings record and fills it on first use. Accessors that need the record go
 * through Loaded(), which looks up the text resource and passes it to LoadFromText; that parses it
 * and lets Apply lay the valid entries over the built-in defaults. Once a load has ended, well or
 * badly, the loaded flag stops another read until Internal_Reset clears it. Getters that return
 * references point straight into the shared record.
 */
#include "platform/engine/ProjectSettings.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr const char* kBuiltInTags[] = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                        "MainCamera", "Player",  "GameController"};
// The position is the layer number, so Water is 4 and UI is 5; inserting an entry would renumber
// those after it.
constexpr const char* kBuiltInLayers[] = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

struct SettingsState {
    bool loaded = false;
    std::vector<std::string> tags;
    std::array<std::string, 32> layers;
    double fixedTimestep = 0.02;
    std::vector<std::string> scenes;
    nlohmann::json raw = nlohmann::json::object();
};

// Built on the first call, so code running during static initialization can already use it.
SettingsState& S() {
    static SettingsState s;
    return s;
}

// Also marks the record as loaded, so a fallback to the defaults counts as a finished load and the
// resource is not looked up on every access.
void Defaults(SettingsState& s) {
    s = SettingsState{};
    s.loaded = true;
    s.tags.assign(std::begin(kBuiltInTags), std::end(kBuiltInTags));
    std::copy(std::begin(kBuiltInLayers), std::end(kBuiltInLayers), s.layers.begin());
}

void Apply(const nlohmann::json& doc, const std::string& file) {
    SettingsState& s = S();
    // Starting from the defaults keeps values of an earlier load from leaking in, and gives absent
    // keys their value.
    Defaults(s);
    if (!doc.is_object()) {
        Log::Errorf("{}: project settings must be a JSON object; using the defaults", file);
        return;
    }
    // The whole document is kept, including entries rejected below and sections this code does not
    // read.
    s.raw = doc;
    // Project tags extend the built-in ones and duplicates are dropped: ["Player", "Enemy"] adds
    // just Enemy, as the eighth tag.
    if (auto it = doc.find("tags"); it != doc.end() && it->is_array())
        for (const auto& t : *it)
            if (t.is_string() && std::find(s.tags.begin(), s.tags.end(), t.get<std::string>()) == s.tags.end())
                s.tags.push_back(t.get<std::string>());
    if (auto it = doc.find("layers"); it != doc.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            int index = -1;
            // stoi throws when the key does not start with a number or does not fit an int; index
            // then stays -1 and the range check below reports the entry.
            try {
                index = std::stoi(key);
            } catch (...) {
            }
            if (index < 0 || index > 31 || !value.is_string()) {
                Log::Warningf("{}: layers: bad entry \"{}\" ignored", file, key);
                continue;
            }
            // An entry may rename a built-in layer: {"4": "Lava"} replaces Water.
            s.layers[static_cast<size_t>(index)] = value.get<std::string>();
        }
    }
    // Zero, a negative number or a non-number leaves the default 0.02 in place.
    if (auto it = doc.find("fixedTimestep"); it != doc.end()) {
        if (it->is_number() && it->get<double>() > 0)
            s.fixedTimestep = it->get<double>();
        else
            Log::Warningf("{}: fixedTimestep must be a positive number", file);
    }
    // Order and duplicates are kept here, unlike for tags.
    if (auto it = doc.find("scenes"); it != doc.end() && it->is_array())
        for (const auto& n : *it)
            if (n.is_string()) s.scenes.push_back(n.get<std::string>());
}

SettingsState& Loaded() {
    SettingsState& s = S();
    if (s.loaded) return s;
    std::string file = "ProjectSettings.json";
    std::optional<std::string> text =
        Resources::Exists("ProjectSettings") ? Resources::ReadText("ProjectSettings", &file) : std::nullopt;
    if (!text) {
        Defaults(s);
        return s;
    }
    // This fills the same static record that s refers to, so s is up to date when returned, even
    // if the text was damaged.
    ProjectSettings::LoadFromText(*text, file);
    return s;
}

}  // namespace

void ProjectSettings::LoadFromText(std::string_view text, const std::string& file) {
    // The false argument turns parse exceptions off; bad input comes back as a discarded value
    // instead.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Log::Errorf("{}: not valid JSON; using the default project settings", file);
        Defaults(S());
        return;
    }
    Apply(doc, file);
}

void ProjectSettings::Internal_Reset() {
    // Clears the loaded flag along with the data, so the next accessor that needs the record reads
    // the resource again.
    S() = SettingsState{};
}

bool ProjectSettings::IsTagDeclared(std::string_view tag) {
    const auto& t = Loaded().tags;
    return std::find(t.begin(), t.end(), tag) != t.end();
}

// The reference stays bound to the shared record: a later load or reset changes its contents and
// invalidates iterators into it.
const std::vector<std::string>& ProjectSettings::tags() {
    return Loaded().tags;
}

std::string ProjectSettings::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Loaded().layers[static_cast<size_t>(layer)] : std::string();
}

int ProjectSettings::NameToLayer(std::string_view name) {
    // Unset slots hold an empty string, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& l = Loaded().layers;
    // If two layers share a name, the lower number wins.
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

double ProjectSettings::fixedTimestep() {
    return Loaded().fixedTimestep;
}

const std::vector<std::string>& ProjectSettings::scenes() {
    return Loaded().scenes;
}

const nlohmann::json& ProjectSettings::raw() {
    return Loaded().raw;
}

}  // namespace engine
