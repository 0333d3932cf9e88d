#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorStateData {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    std::string tag;

    static void Reflect(TypeBuilder<AnimatorStateData>& t) {
        t.Field("name", &AnimatorStateData::name);
        t.Field("clip", &AnimatorStateData::clip);
        t.Field("speed", &AnimatorStateData::speed);
        t.Field("tag", &AnimatorStateData::tag);
    }
};

struct AnimatorLayerData {
    std::string name;
    // Empty: the first state.
    std::string defaultState;
    float defaultWeight = 1;
    std::vector<AnimatorStateData> states;

    int IndexOf(std::string_view stateName) const;

    static void Reflect(TypeBuilder<AnimatorLayerData>& t) {
        t.Field("name", &AnimatorLayerData::name);
        t.Field("defaultState", &AnimatorLayerData::defaultState);
        t.Field("defaultWeight", &AnimatorLayerData::defaultWeight);
        t.Field("states", &AnimatorLayerData::states);
    }
};

// The state table of an animator: layers of named states, each playing a clip at a speed.
// {"$type": "RuntimeAnimatorController", "layers": [{"name": "Base Layer", "defaultState": "Idle",
//   "states": [{"name": "Idle", "clip": {"$asset": "Anim/Idle"}}]}]}
// A damaged table (no layers, a state without a name, a repeated name, an unknown default state)
// logs one line naming the asset and the key; the bad states are left out.
class RuntimeAnimatorController : public DataAsset {
public:
    std::vector<AnimatorLayerData> layers;

    // Every clip the states use, each once, in table order.
    std::vector<Ref<AnimationClip>> animationClips() const;

    static void Reflect(TypeBuilder<RuntimeAnimatorController>& t);

protected:
    void Awake() override;
};

}  // namespace engine
