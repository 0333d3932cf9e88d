/*
 * Keeps the track table and skin of a skeletal graphic and registers its data fields.
 */
#include "ui/extenders/SkeletalAnimationGraphic.h"

#include "platform/engine/Log.h"

namespace game {

std::string SkeletalAnimationGraphic::TrackAnimationName(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? std::string() : it->second.animation;
}

// An empty name clears the track. Unlike SetAnimation, this does not check the name against the
// data asset, and the entry loops.
void SkeletalAnimationGraphic::SetTrackAnimation(int track, std::string name) {
    if (name.empty())
        tracks_.erase(track);
    else
        tracks_[track] = TrackEntry{std::move(name), true};
}

bool SkeletalAnimationGraphic::SetAnimation(int track, const std::string& name, bool loop) {
    if (!skeletonDataAsset || !skeletonDataAsset->HasAnimation(name)) {
        engine::Log::Warning("SkeletalAnimationGraphic: no animation \"" + name + "\"");
        return false;
    }
    tracks_[track] = TrackEntry{name, loop};
    return true;
}

// The pointer leads into the map, so it must not be used after the track is cleared or Initialize
// has rebuilt.
const SkeletalAnimationGraphic::TrackEntry* SkeletalAnimationGraphic::Track(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

// Once initialised, only overwrite resets the tracks and skin. Without a data asset the flag stays
// false, so a later call tries again even without overwrite.
void SkeletalAnimationGraphic::Initialize(bool overwrite) {
    if (initialised_ && !overwrite) return;
    tracks_.clear();
    skin_ = initialSkinName;
    initialised_ = skeletonDataAsset != nullptr;
}

void SkeletalAnimationGraphic::Reflect(engine::TypeBuilder<SkeletalAnimationGraphic>& t) {
    t.Base<engine::Graphic>();
    t.Field("skeletonDataAsset", &SkeletalAnimationGraphic::skeletonDataAsset);
    t.Field("initialSkinName", &SkeletalAnimationGraphic::initialSkinName);
    t.Field("timeScale", &SkeletalAnimationGraphic::timeScale);
    t.Field("unscaledTime", &SkeletalAnimationGraphic::unscaledTime);
    t.Field("freeze", &SkeletalAnimationGraphic::freeze);
}

ENGINE_REGISTER_TYPE(SkeletalAnimationGraphic);

}  // namespace game
