#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

#include <array>
#include <cstdint>

namespace game {

// An enemy that now and then rams a target: once its interval has passed it rolls each frame, picks a target
// around itself and charges at it (or swings onto a circle around it and circles once), waits, and flies back
// along a curve to where it started, its nose along its path.
class BumpToObject : public engine::Behaviour {
public:
    enum class SerchType { eDefault = 0, eRandom = 1, eQuick = 2, eNearest = 3, eFarthest = 4 };
    static const std::array<const char*, 5> SerchTypeNames;

    // Chance per frame, out of 1000.
    float mChance_ = 10;
    float mIntervalTime_ = 3;
    float mGoTime_ = 1.5f;
    float mBackTime_ = 2.5f;
    float mStayTime_ = 0;
    float mBackControlYOffset_ = 2.5f;
    float mBackControlXOffset_ = 1;
    // A layer number.
    std::int32_t mFaceLayerObject_ = 9;
    float mSerchRadius_ = 10;
    SerchType mSerchType_ = SerchType::eNearest;
    float mFaceChangeRate_ = 10;
    std::int32_t mStaticSaveCount_ = 20;
    bool mIsOpenCircularMotion_ = false;
    float mCircularMotionRadius_ = 0.5f;
    // Degrees a second.
    float mCircularMationSpeed_ = 100;
    engine::Vector3 mStartPos_{};
    engine::Vector3 mBumpStartPos_{};
    engine::Quaternion mStartRotate_ = engine::Quaternion::identity();
    engine::Vector3 mDestPos_{};
    engine::Vector3 mTempPos_{};
    bool mActiveBump_ = true;
    float mTimer_ = 0;
    engine::Ref<engine::Transform> mControlTrans_;
    bool mIsCirelAction_ = false;
    float mRotateAngle_ = 0;
    float mRotateRadius_ = 0.5f;
    engine::Vector3 mRotateAttachPoint_{};

    void DoBumpLogic();

    // The approach's bend is built from the sine and cosine of a value in degrees, taken as radians.
    static float SinOfDegreesAsRadians(float degrees);
    static float CosOfDegreesAsRadians(float degrees);

    static void Reflect(engine::TypeBuilder<BumpToObject>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The target found around the current position (`mDestPos_` stays when none is found).
    void FindTarget();
    // Turns the hit body once about y over the approach.
    engine::Tween SpinBody(float duration);
    // A linear cubic curve to `end` with the nose along the movement.
    engine::Tween CurveTo(const engine::Vector3& c1, const engine::Vector3& c2, const engine::Vector3& end,
                          float duration);
    void FlyBackFromCircle();
    void Ready();
};

}  // namespace game
