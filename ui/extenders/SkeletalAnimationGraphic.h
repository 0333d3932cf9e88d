#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeRegistry.h"

#include <map>
#include <string>

namespace game {

// Minimal stand-in for the skeletal-animation runtime's UI graphic: only the animation playing on each track,
// which is all the UI gates read of it.
class SkeletalAnimationGraphic : public engine::Behaviour {
public:
    // "" when the track plays nothing.
    std::string TrackAnimationName(int track) const;
    void SetTrackAnimation(int track, std::string name);
    void ClearTrack(int track) { tracks_.erase(track); }

private:
    std::map<int, std::string> tracks_;
};

}  // namespace game
