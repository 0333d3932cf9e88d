#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {

// A further experience pickup (prototype 82 "GPO_ExpObject"): it bursts out in a random direction, slows to a
// drift that bounces off the screen edges, and once collected flies to the plane and stays on it a moment.
class ExpObject : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    enum class State { mFreeMove = 0, mCollecting = 1, mCollected = 2 };

    float mSpeed_ = 0.3f;
    engine::Vector3 mNormal_;
    engine::Ref<engine::Transform> mCurTrans_;
    float mCurSpeed_ = 0;
    float mRotateDir_ = 1;
    State mCurrentState_ = State::mFreeMove;
    float mCollectSpeed_ = 0;
    engine::Ref<engine::TrailRenderer> mTrailCom_;
    engine::Ref<engine::SpriteRenderer> mSpriteCom_;
    float mStoreTimer_ = 0;

    void Init();
    void Collect();
    void ChangeState(State s);

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<ExpObject>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Transform* Plane() const;
};

}  // namespace game
