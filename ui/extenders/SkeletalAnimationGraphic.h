#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Graphic.h"
#include "ui/extenders/SkeletonDataAsset.h"

#include <map>
#include <string>

namespace game {

// Minimal stand-in for the skeletal-animation runtime's UI graphic: the data asset it shows, its skin, and the
// animation on each track with how it plays. It keeps state only; nothing is drawn or advanced.
class SkeletalAnimationGraphic : public engine::Graphic {
public:
    struct TrackEntry {
        std::string animation;
        bool loop = true;
    };

    engine::Ref<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;
    float timeScale = 1.0f;
    bool unscaledTime = false;
    bool freeze = false;

    // "" when the track plays nothing.
    std::string TrackAnimationName(int track) const;
    void SetTrackAnimation(int track, std::string name);
    void ClearTrack(int track) { tracks_.erase(track); }
    // Plays the named animation of the data asset; an unknown name logs and leaves the track as it was.
    bool SetAnimation(int track, const std::string& name, bool loop);
    const TrackEntry* Track(int track) const;

    // (Re)builds the skeleton from the data asset: tracks cleared, the initial skin applied.
    void Initialize(bool overwrite);
    bool HasSkeleton() const { return initialised_ && skeletonDataAsset; }
    void SetSkin(const std::string& name) { skin_ = name; }
    const std::string& skin() const { return skin_; }
    void SetToSetupPose() { ++setupPoses_; }
    int setupPoseCount() const { return setupPoses_; }

    static void Reflect(engine::TypeBuilder<SkeletalAnimationGraphic>& t);

private:
    std::map<int, TrackEntry> tracks_;
    std::string skin_;
    bool initialised_ = false;
    int setupPoses_ = 0;
};

}  // namespace game
