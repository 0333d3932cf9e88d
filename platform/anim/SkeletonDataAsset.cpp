/*
 * Filters a skeleton's animation list when Awake runs, and answers lookups by animation and skin
 * name. The list Awake leaves has unique, non-empty names and finite durations of zero or more, so
 * FindAnimation has at most one match in it.
 */
#include "platform/anim/SkeletonDataAsset.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#include <cmath>
#include <set>

namespace engine {

void SkeletonDataAsset::Reflect(TypeBuilder<SkeletonDataAsset>& t) {
    t.Base<DataAsset>();
    t.Field("animations", &SkeletonDataAsset::animations);
    t.Field("skins", &SkeletonDataAsset::skins);
    t.Field("defaultSkin", &SkeletonDataAsset::defaultSkin);
}

void SkeletonDataAsset::Awake() {
    auto path = Resources::PathOf(this);
    const std::string asset = path ? *path : name();
    std::set<std::string, std::less<>> seen;
    std::vector<SkeletonAnimationData> kept;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const SkeletonAnimationData& a = animations[i];
        // The first problem found is the one logged. A name is marked seen only when its entry is
        // kept, so "run" at -1 followed by "run" at 0.8 keeps the second.
        const char* problem = a.name.empty()                                 ? "no name"
                              : !std::isfinite(a.duration) || a.duration < 0 ? "a bad duration"
                              : seen.count(a.name)                           ? "a repeated name"
                                                                             : nullptr;
        if (problem) {
            Log::Errorf("Skeleton {}: animations[{}] (\"{}\"): {}, left out", asset, i, a.name, problem);
            continue;
        }
        seen.insert(a.name);
        kept.push_back(a);
    }
    animations = std::move(kept);
}

// The pointer goes into `animations` and dangles once that vector is reassigned or reallocated.
const SkeletonAnimationData* SkeletonDataAsset::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

bool SkeletonDataAsset::HasSkin(std::string_view skinName) const {
    // The default skin counts even when `skins` does not list it.
    if (skinName == defaultSkin) return true;
    for (const auto& s : skins)
        if (s == skinName) return true;
    return false;
}

}  // namespace engine

ENGINE_REGISTER_TYPE(engine::SkeletonDataAsset)
