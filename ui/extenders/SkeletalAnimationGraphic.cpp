#include "ui/extenders/SkeletalAnimationGraphic.h"

namespace game {

std::string SkeletalAnimationGraphic::TrackAnimationName(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? std::string() : it->second;
}

void SkeletalAnimationGraphic::SetTrackAnimation(int track, std::string name) {
    if (name.empty())
        tracks_.erase(track);
    else
        tracks_[track] = std::move(name);
}

ENGINE_REGISTER_TYPE(SkeletalAnimationGraphic);

}  // namespace game
