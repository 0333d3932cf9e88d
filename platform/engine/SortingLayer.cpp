/*
 * Keeps an ordered list of layer names in which a name's position is its id. The list is read from
 * the project settings at the first access through state(), and SetLayers can replace it. Both
 * routes insert "Default" when it is missing, because lookups of unknown names fall back to it.
 */
#include "platform/engine/SortingLayer.h"

#include "platform/engine/Log.h"
#include "platform/engine/ProjectSettings.h"
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

struct State {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> reported;
    bool read = false;  // the declared layers are read from the project settings on first use
};

// The project settings may declare the layers in drawing order: "sortingLayers": ["Default", "UI", ...].
State LoadDeclared() {
    State s;
    const nlohmann::json& raw = ProjectSettings::raw();
    auto it = raw.find("sortingLayers");
    if (it == raw.end()) return s;
    const bool valid =
        it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_string(); });
    if (!valid) {
        Log::Error("ProjectSettings.json: \"sortingLayers\" must be a list of names; using \"Default\" only");
        return s;
    }
    s.names = it->get<std::vector<std::string>>();
    // ["UI", "FX"] becomes ["Default", "UI", "FX"], so "UI" has id 1; ["UI", "Default"] stays as
    // it is, with "Default" at 1. An empty list passes the check above and ends as "Default"
    // alone.
    if (std::find(s.names.begin(), s.names.end(), "Default") == s.names.end())
        s.names.insert(s.names.begin(), "Default");
    return s;
}

State& S() {
    static State s;
    return s;
}

State& state() {
    State& s = S();
    if (!s.read) {
        s = LoadDeclared();
        // Must follow the assignment, which replaces the whole state, this flag included.
        s.read = true;
    }
    return s;
}

}  // namespace

void SortingLayer::Internal_Reset() {
    // The fresh state has `read` false, so the settings are consulted again at the next access,
    // not here.
    S() = State{};
}

ENGINE_RESET_HOOK(&SortingLayer::Internal_Reset)

void SortingLayer::SetLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    // Goes through state() so that `read` is already set; otherwise the next lookup would load the
    // declared layers over these names.
    state().names = std::move(names);
    state().reported.clear();
}

const std::vector<std::string>& SortingLayer::layers() {
    return state().names;
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& n = state().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& n = state().names;
    if (auto it = std::find(n.begin(), n.end(), name); it != n.end()) return static_cast<int>(it - n.begin());
    // insert() reports true only for a name not yet in the set, which limits the warning to one
    // per name. An empty name falls back silently.
    if (!name.empty() && state().reported.insert(std::string(name)).second) {
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawing it in \"Default\"");
    }
    return static_cast<int>(std::find(n.begin(), n.end(), "Default") - n.begin());
}

std::string SortingLayer::IDToName(int id) {
    const auto& n = state().names;
    return id >= 0 && id < static_cast<int>(n.size()) ? n[static_cast<size_t>(id)] : std::string();
}

}  // namespace engine
