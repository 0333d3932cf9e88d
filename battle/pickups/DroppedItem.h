#pragma once

#include "model/links/IDroppedItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace game {

class GameManager;

// A gold coin left by an enemy (prototypes 83 and 85): it pops up and drifts, falls, and once it falls (or
// comes near the plane) flies to the HUD's coin counter (a world-boss coin to the plane), where the player
// model books its value into the battle's gold and it goes back to its pool. Below the playfield it is lost.
class DroppedItem : public engine::Behaviour, public IDroppedItem {
public:
    static constexpr const char* kBattleCoinName = "BattleCoin";

    // ---- IDroppedItem ----
    void Init(const engine::Vector3& startPos, int value, float offsetX, CoinType type) override;
    bool Collect() override;
    int GetValue() const override { return mValue_; }
    State GetCurrentState() const override { return mCurrentState_; }

    static void Reflect(engine::TypeBuilder<DroppedItem>& t);

    // ---- fields, in declaration order ----
    State mCurrentState_ = State::mFreeMove;
    // The pick effect, set on the template.
    engine::Ref<engine::GameObject> mAbsorbedEffect_;
    engine::Ref<engine::Transform> mTransform_;
    std::int32_t mValue_ = 0;
    engine::Ref<GameManager> mGm_;
    // Not played: the coin moves by its speeds.
    engine::Sequence mRunningSeq_;
    // Template values; the coin spins at a fixed 300 degrees a second about the up axis.
    engine::Vector3 mRotateAxis_{0, 1, 0};
    float mRotateSpeed_ = 300;
    float mSpeedX_ = 0;
    float mSpeedY_ = 0;
    float mCollectSpeed_ = 0;
    // The playfield's lower edge when the coin started.
    float mScreenMinY_ = 0;
    engine::Vector3 mSrcScale_{1, 1, 1};
    engine::Vector3 mDestScale_{0.2f, 0.2f, 0.2f};
    CoinType mCoinType_ = CoinType::eNormalGold;
    engine::Vector3 mRandomRotateVec{};

protected:
    void Awake() override;
    void Update() override;

private:
    void FreeMove(float dt);
    void MoveToGoal(float step, float dt);
    void Collected();
    engine::GameObject* Goal() const;
    engine::GameObject* PlayerPlane() const;
};

}  // namespace game
