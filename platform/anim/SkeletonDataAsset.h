#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One animation of a skeleton: a name and a duration in seconds.
struct SkeletonAnimationData {
    std::string name;
    float duration = 0;

    static void Reflect(TypeBuilder<SkeletonAnimationData>& t) {
        t.Field("name", &SkeletonAnimationData::name);
        t.Field("duration", &SkeletonAnimationData::duration);
    }
};

// The data of a skeletal animation, headless: its animations with their durations and the names
// of its skins. {"$type": "SkeletonDataAsset", "animations": [{"name": "idle", "duration": 1.5}],
// "skins": ["default", "gold"]}. A damaged entry (no name, a negative or non-finite duration, a
// repeated name) logs one line naming the asset and the key and is left out.
class SkeletonDataAsset : public DataAsset {
public:
    std::vector<SkeletonAnimationData> animations;
    std::vector<std::string> skins;
    std::string defaultSkin = "default";

    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;

    static void Reflect(TypeBuilder<SkeletonDataAsset>& t);

protected:
    void Awake() override;
};

}  // namespace engine
