#pragma once

#include "model/links/IDropExp.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace engine {
class MeshRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {

class GameManager;

// An experience orb a kill leaves (prototype 87 "GPO_NewExp"): it scatters to a free point of the playfield and
// floats there until the plane touches it, or flies to the plane by itself when pickups are automatic; a
// player's very first orb teaches the pickup with a hint. Collected, it counts one experience and flies a mark
// to the battle screen; on a scrolling-map stage each one is a level-up with a skill choice.
class DropExp : public engine::Behaviour, public IDropExp {
public:
    enum class Status { eNone = 0, eFloating = 1, eFling = 2 };

    static constexpr const char* kHintPrototype = "Item_Tutorial";
    // The speed an automatic pickup flies to the plane at.
    static constexpr float kAutoSpeed = 8;

    // ---- IDropExp ----
    void Init(const engine::Vector3& startPos, bool isChangeColor) override;
    void Land() override;

    // The mark reached the level bar: a scrolling-map stage pauses for a skill choice; a wave stage grows the bar.
    static void OnExpMarkArrived();

    static void Reflect(engine::TypeBuilder<DropExp>& t);

    // ---- fields, in declaration order ----
    float mRotateSpeed_ = 360;
    float mDuration1_ = 0.2f;
    engine::Ease mEase1_ = engine::Ease::Unset;
    float mFlySpeed_ = 0;
    engine::Vector3 mRotateAxis_ = engine::Vector3::forward();
    engine::Ref<engine::Transform> mTransformCom_;
    engine::Ref<engine::TrailRenderer> mTrailCom_;
    engine::Ref<engine::Transform> mTargetTransform_;
    engine::Ref<GameManager> mGm_;
    engine::Ref<engine::GameObject> mEffect_;
    Status mCurStatus_ = Status::eNone;
    float mRadius_ = 0.1512f;
    float mRadius2_ = 0.02286f;
    engine::Ref<engine::GameObject> teachTips_;
    engine::Ref<engine::MeshRenderer> mr_;
    engine::MaterialPropertyBlock mpb_;
    bool mIsAutoPickup_ = false;
    bool mIsFirstTeachTag_ = false;
    std::int32_t angleTime = 90;
    std::int32_t angleAdd = 1;
    float moveSpeed_ = 0.0036f;

protected:
    void Awake() override;
    void Update() override;

private:
    bool AutoPickupFlag() const;
    // `markFlies`: the mark flies from here to the battle screen; else it lands at once.
    void Collect(bool markFlies = true);
    void DestroyHint();
    void PlaceHint();
    void ShowTrail(bool clear);

    engine::Sequence mSequence_;
    bool mPendingColor_ = false;
    bool mYellow_ = false;
};

}  // namespace game
