/*
 * Carries what one skeleton renderer is showing over to the other kind. Each copy assigns the data
 * asset, reads skin and track 0 from the source, and then has Restart rebuild the target and apply
 * both. The source is only read.
 */
#include "bullets/effects/SkeloExtension.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/TrackEntry.h"

#include <string>

namespace game {

namespace {

std::string SkinOf(const engine::SkeletonRenderer& r) {
    return r.skeleton() ? r.skeleton()->skin() : std::string();
}

const engine::TrackEntry* TrackZero(const engine::SkeletonRenderer& r) {
    return r.animationState() ? r.animationState()->GetCurrent(0) : nullptr;
}

// Re-initialised target: plays `animation` on track 0 looping and switches to `skin`, each when given.
void Restart(engine::SkeletonRenderer& target, const std::string& animation, const std::string& skin) {
    // Rebuilds the skeleton and animation state from the data asset, so the asset must be assigned
    // before and the skin and animation set after.
    target.Initialize(true);
    if (!animation.empty() && target.animationState()) target.animationState()->SetAnimation(0, animation, true);
    if (!skin.empty() && target.skeleton()) target.skeleton()->SetSkin(skin);
}

}  // namespace

void SkeloExtension::CopyDataFrom(engine::SkeletonGraphic& sg, engine::SkeletonAnimation& sa) {
    sg.skeletonDataAsset = sa.skeletonDataAsset;
    const std::string skin = SkinOf(sa);
    sg.initialSkinName = skin;
    const engine::TrackEntry* entry = TrackZero(sa);
    const std::string animation = entry ? entry->animationName() : std::string();
    // With nothing on track 0, the target keeps its earlier startingAnimation.
    if (entry) sg.startingAnimation = animation;
    // Only the animation's name is carried over: it starts afresh and loops, even if the source
    // played it once or was halfway through.
    Restart(sg, animation, skin);
}

void SkeloExtension::CopyDataFrom(engine::SkeletonAnimation& sa, engine::SkeletonGraphic& sg) {
    sa.skeletonDataAsset = sg.skeletonDataAsset;
    const std::string skin = SkinOf(sg);
    sa.initialSkinName = skin;
    const engine::TrackEntry* entry = TrackZero(sg);
    Restart(sa, entry ? entry->animationName() : std::string(), skin);
}

}  // namespace game
