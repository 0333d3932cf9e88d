#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/physics/Collider2D.h"

#include <array>
#include <span>

namespace game {

class AttackerAndAttackable;

// The colliders one area query found, copied out of the shared 20-entry query buffer. Area damage walks this
// copy, never the buffer: a hit it deals can run an area query of its own (an explosion) that refills the
// buffer.
class BattleArea {
public:
    static constexpr int kCapacity = 20;

    static BattleArea Overlap(const engine::Vector2& center, float radius, int layerMask);

    std::span<const engine::Ref<engine::Collider2D>> colliders() const {
        return {colliders_.data(), static_cast<std::size_t>(count_)};
    }
    int count() const { return count_; }
    // `attacker` hits the target of the hit receiver on every collider's object that has one.
    void HitEach(AttackerAndAttackable* attacker) const;

private:
    std::array<engine::Ref<engine::Collider2D>, kCapacity> colliders_{};
    int count_ = 0;
};

}  // namespace game
