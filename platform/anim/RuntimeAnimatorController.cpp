/*
 * Repairs an animator's state table when Awake runs, and looks states up by name and gathers their
 * clips. Awake drops bad states before it checks the default state through IndexOf, so a default
 * that named a dropped state is cleared too.
 */
#include "platform/anim/RuntimeAnimatorController.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace engine {

// Gives the first match, or -1 when no state has the name.
int AnimatorLayerData::IndexOf(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

void RuntimeAnimatorController::Reflect(TypeBuilder<RuntimeAnimatorController>& t) {
    t.Base<DataAsset>();
    t.Field("layers", &RuntimeAnimatorController::layers);
}

void RuntimeAnimatorController::Awake() {
    if (layers.empty()) Log::Errorf("AnimatorController {}: \"layers\": none", name());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayerData& layer = layers[l];
        std::set<std::string, std::less<>> seen;
        // The name enters `seen` as it is tested, so the first of a repeated name stays: Idle,
        // Run, Idle keeps Idle, Run.
        std::erase_if(layer.states, [&](const AnimatorStateData& s) {
            if (!s.name.empty() && seen.insert(s.name).second) return false;
            Log::Errorf("AnimatorController {}: layers[{}].states: {} state \"{}\" left out", name(), l,
                        s.name.empty() ? "an unnamed" : "a repeated", s.name);
            return true;
        });
        // Only NaN and infinity are replaced; zero and negative speeds stay.
        for (AnimatorStateData& s : layer.states)
            if (!std::isfinite(s.speed)) s.speed = 1;
        if (!layer.defaultState.empty() && layer.IndexOf(layer.defaultState) < 0) {
            Log::Errorf("AnimatorController {}: layers[{}].defaultState: no state named \"{}\"", name(), l,
                        layer.defaultState);
            layer.defaultState.clear();
        }
        // The finite test comes first because NaN compares false with both bounds and clamp would
        // not catch it. So 1.5 gives 1, -0.2 gives 0, and NaN gives 1.
        layer.defaultWeight = std::clamp(std::isfinite(layer.defaultWeight) ? layer.defaultWeight : 1.0f, 0.0f, 1.0f);
    }
}

std::vector<Ref<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<Ref<AnimationClip>> out;
    for (const auto& layer : layers)
        for (const auto& s : layer.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::RuntimeAnimatorController)
