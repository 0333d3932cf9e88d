#pragma once

#include "model/links/IItemObject.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ITriggerHandler2D.h"

#include <memory>

namespace game {

class BaseItemData;

// An item or piece of equipment dropped in battle (prototype 90): it bursts out of the enemy, slows down,
// bounces off the screen edges, is pulled to the plane once close, books its item into the battle's collected
// items on arrival, shows its name, and goes back to its pool shortly after.
class ItemObject : public engine::Behaviour, public IItemObject, public engine::ITriggerHandler2D {
public:
    // ---- IItemObject ----
    void Init(std::shared_ptr<BaseItemData> item, bool isFirstReward) override;
    void Collect() override { ChangeState(State::mCollecting); }
    void ChangeState(State s) override { mCurrentState_ = s; }
    const std::shared_ptr<BaseItemData>& GetItem() const override { return mItem_; }
    State GetCurrentState() const override { return mCurrentState_; }
    bool IsFirstReward() const override { return mIsFirstReward_; }

    // Pulls the pickup in after 0.5 s when it is still scattering.
    engine::Routine SetAutoCollect();

    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static void Reflect(engine::TypeBuilder<ItemObject>& t);

    // ---- fields ----
    std::shared_ptr<BaseItemData> mItem_;
    bool mIsFirstReward_ = false;
    // The slowest scatter speed (set on the template).
    float mSpeed_ = 0.3f;
    float mCurSpeed_ = 0;
    engine::Vector3 mNormal_;
    engine::Ref<engine::Transform> mCurTrans_;
    engine::Ref<engine::Transform> mTarget_;
    State mCurrentState_ = State::mFreeMove;
    float mCollectSpeed_ = 0;
    float mStoreTimer_ = 0;
    engine::Ref<engine::SpriteRenderer> mSpriteCom_;
    bool mNeedRefreshUpgrandInfo_ = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void Arrive();
};

}  // namespace game
