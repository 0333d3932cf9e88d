#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game {

// Minimal stand-in for the skeletal-animation runtime's data asset: the names of its animations and skins.
class SkeletonDataAsset : public engine::DataAsset {
public:
    std::vector<std::string> animations;
    std::vector<std::string> skins;

    bool HasAnimation(const std::string& name) const {
        return std::find(animations.begin(), animations.end(), name) != animations.end();
    }

    static void Reflect(engine::TypeBuilder<SkeletonDataAsset>& t) {
        t.Field("animations", &SkeletonDataAsset::animations);
        t.Field("skins", &SkeletonDataAsset::skins);
    }
};

}  // namespace game
