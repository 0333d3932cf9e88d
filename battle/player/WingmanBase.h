#pragma once

#include "bullets/AttackerAndAttackable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

namespace game {

class Player;

// The base of wingman behaviours on a wingman's model: the plane it flies beside, its place there and its
// follow and turn rates. The plane pauses it with its weapons, resets it with its emitters and feeds it the
// stat refresh's numbers.
class WingmanBase : public AttackerAndAttackable {
public:
    engine::Ref<Player> mPlayer_;
    engine::Vector3 mPositionOffset_;
    float mFollowRate_ = 0.5f;
    float mRotateRate_ = 0.5f;
    bool mPause_ = false;

    // Set up by the plane with the slot's offset, its follow rate and its rotate speed.
    virtual void Init(Player* p, const engine::Vector3& o, float fr, float rr);

    virtual void ResetWingman() {}
    virtual void SetPause(bool b) { mPause_ = b; }
    virtual void SetBulletCountEachWaveChangeValue(int /*lv*/) {}
    virtual void SetEmitIntervalTimeEachWaveChangePercentValue(float /*v*/) {}

    static void Reflect(engine::TypeBuilder<WingmanBase>& t);
};

}  // namespace game
