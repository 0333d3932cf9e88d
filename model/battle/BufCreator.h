#pragma once

#include <cstdint>

namespace game {

// An elemental effect that a hit inflicts: its kind, attack values, how long it lasts and how often it
// deals damage (seconds), and an extra index for the target's own use.
struct BufCreator {
    std::int32_t mType_ = 0;
    float mAttackValue_ = 0;
    float mAttackChangeValue_ = 0;
    float mEffectHoldTime_ = 0;
    float mEffectTriggerDamageInterval_ = 0;
    std::int32_t mExIndex_ = 0;

    bool operator==(const BufCreator&) const = default;
};

}  // namespace game
