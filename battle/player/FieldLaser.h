#pragma once

#include "model/battle/BufCreator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"

#include <cstdint>

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace game {

class AttackerAndAttackable;

// One short chain-lightning strike from a point to the nearest live enemy: the line grows for two fifths of
// its time, holds (the strike is dealt on its first frame there) and fades; with jumps left it starts a new
// strike from the target to the nearest other enemy within 10 units. A pooled object.
class FieldLaser : public engine::Behaviour {
public:
    static constexpr const char* kPrototype = "FieldLaser";
    static constexpr float kLineWidth = 0.15f;
    static constexpr float kJumpRadius = 10;

    engine::Ref<engine::LineRenderer> mLineRendererCom_;
    engine::Ref<engine::GameObject> mTarget_;
    engine::Ref<AttackerAndAttackable> mAttackableTarget_;
    engine::Vector3 mPreTargetPos_;
    engine::Vector3 mPrePos_;
    bool mIsActived_ = false;
    engine::Ref<engine::Transform> mCurTrans_;
    engine::Ref<engine::Transform> mSerchTrans_;
    std::int32_t mLinkedTimer_ = 0;
    std::int32_t mAtkVal_ = 0;
    float mDropCoinRate_ = 0;
    std::int32_t mLayerMask_ = 0;
    engine::Color mColor_;
    float mMaxWidth_ = 0;
    float mTimer_ = 0;
    float mMaxTimer_ = 0.5f;
    float mEachSplitTimer_ = 0.1f;
    float mRadius_ = 0;
    bool mAttacked_ = false;
    BufCreator mBufCreator_;

    // Aims a new strike; false (and the laser back in its pool) when nothing within `radius` can be struck.
    bool Init(engine::Transform* serchTrans, engine::Transform* fatherTrans, float radius, int linkTime, int atkVal,
              float c_r, float c_g, float c_b, float c_a, int layerMask, const BufCreator& bc,
              engine::GameObject* ignoreObj, float dropCoinRate);
    void SetColor(float c_r, float c_g, float c_b, float c_a);
    void SetLineWidth(float v);

    // The lock mark of a buff type at its target's field-laser anchor, back to its pool when its animation has
    // played; `follow` ties it to the anchor's parent.
    static void PlaceLockMark(int bufType, engine::GameObject* target, bool follow);

    static void Reflect(engine::TypeBuilder<FieldLaser>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    void Strike();
    void ReturnToPool();
};

}  // namespace game
