#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

class GameManager;
class Player;

// A round zone placed in a stage: while the fighter is inside, its steering follows the finger more slowly.
// Overlapping zones count on the plane, so the slow rate holds until the plane has left the last of them.
class PlayerSlowMoveTrigger : public engine::Behaviour {
public:
    // Steering rate inside the zone (1 = normal).
    float mSlowRate_ = 0.4f;
    float mRadius_ = 1.0f;
    // Blend factor back to full rate once the last zone is left.
    float mRevertRate_ = 10;
    engine::Ref<GameManager> mGM_;
    bool mEffectting_ = false;
    engine::Ref<engine::Transform> mCurTrans_;

    static void Reflect(engine::TypeBuilder<PlayerSlowMoveTrigger>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Player* CurrentPlayer() const;
    // Leaves the zone: the counter drops (never below 0); at 0 the plane's rate goes back to 1 and, when asked,
    // its blend factor to this zone's.
    void Release(bool restoreRevertRate);
};

}  // namespace game
