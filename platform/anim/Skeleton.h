#pragma once

#include "platform/engine/Ref.h"

#include <string>
#include <string_view>

namespace engine {

class SkeletonDataAsset;

// The posed skeleton of one renderer, headless: its data and current skin.
class Skeleton {
public:
    explicit Skeleton(Ref<SkeletonDataAsset> data);

    Ref<SkeletonDataAsset> data() const { return data_; }
    // The skin's name; empty for none.
    const std::string& skin() const { return skin_; }
    // False (and a log line) for a skin the data does not have; the current skin stays.
    bool SetSkin(std::string_view skinName);
    // Back to the setup pose (counted, for checks).
    void SetToSetupPose() { ++setupPoses_; }
    void SetSlotsToSetupPose() { ++setupPoses_; }
    int setupPoses() const { return setupPoses_; }

private:
    Ref<SkeletonDataAsset> data_;
    std::string skin_;
    int setupPoses_ = 0;
};

}  // namespace engine
