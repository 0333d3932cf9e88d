/*
 * Holds the ordered list of sorting layer names and translates between a name and its position in
 * that list. A layer's value is its index, so replacing the list can change what a stored number
 * means.
 */
#include "SortingLayer.h"

#include <algorithm>
#include <set>

#include "platform/engine/Log.h"

namespace engine {

namespace {

struct State {
    std::vector<std::string> names{"Default"};
    // Unknown names already warned about, so a name looked up repeatedly is logged once.
    std::set<std::string, std::less<>> reported;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // The other lookups rely on "Default" being present. When absent it goes to the front: "Back",
    // "Front" become "Default" 0, "Back" 1, "Front" 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    state().names = std::move(names);
    state().reported.clear();
}

const std::vector<std::string>& SortingLayer::layers() { return state().names; }

bool SortingLayer::Exists(std::string_view name) {
    const auto& n = state().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& n = state().names;
    // The first match wins if a name occurs twice.
    if (auto it = std::find(n.begin(), n.end(), name); it != n.end()) return static_cast<int>(it - n.begin());
    // An empty name falls back to "Default" without a warning.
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
