#pragma once

// The action units that move or turn their enemy. Each starts tweens on the owner and answers at once; the
// tweens run by themselves over the next frames.
#include "battle/ai/AIUnits.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

enum class ObjectMoveMode : std::int32_t { eNone = 1, eEaseIn = 2, eEaseOut = 3, eEaseInOut = 4 };

class ActionChangeDirByMoveDir : public AIActionUnit {
public:
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
};

class ActionFaceToTargetObject : public AIActionUnit {
public:
    enum class FaceType : std::int32_t { eFaceTo = 0, eBackTo = 1, eTurnTo = 2 };
    ActionFaceToTargetObject(int faceType, int speed) : mFaceType_(static_cast<FaceType>(faceType)), mSpeed_(speed) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    FaceType mFaceType_;
    std::int32_t mSpeed_;
};

// What the two straight moves share: timing, the sync turn, the move-time countdown, the path reflected off
// the screen edges and the enemy's record of its current move.
class AIMoveActionBase : public AIActionUnit {
public:
    enum class AspectSyncType : std::int32_t { kOutOfSync = 0, kSync = 1, kSyncMove = 2 };

    // Up to four casts against the screen-edge layers; each point with the length of its leg.
    static void BuildReflectedPath(engine::Vector2 p, engine::Vector2 dir, float distance,
                                   std::vector<engine::Vector2>& points, std::vector<float>& lengths);

protected:
    // Ease, sync turn, "__move_time__" and the enemy's record, for a move sequence already holding its move.
    void FinishMove(AIMachine& m, AIContext& con, engine::Sequence& move, float rotateTo) const;
    engine::Sequence ReflectedSequence(engine::Transform* t, engine::Vector2 dir, std::vector<engine::Vector2>& points,
                                       std::vector<float>& lengths) const;

    std::int32_t mMoveMode_ = 1;
    AspectSyncType mSyncType_ = AspectSyncType::kOutOfSync;
    float mMoveDis_ = 0;
    float mSyncTime_ = 0;
    float mMoveTime_ = 0;
    bool mIsReflectByScreenEdge_ = false;
};

class ActionMoveObjectByOrientation : public AIMoveActionBase {
public:
    ActionMoveObjectByOrientation(int angle, int moveType, int speed, int distance, int moveMode, int syncType,
                                  int syncFrames, bool reflect);
    AIActionResult Execute(AIMachine& m, AIContext& con) override;

    static void Internal_Reset();
    std::int32_t mAngle_;
    std::int32_t mMoveType_;
    engine::Vector3 mOffset_;
    static std::vector<engine::Vector2> sSaveList;
    static std::vector<float> sSaveDisList;
};

class ActionMoveObjectByRelativeAngle : public AIMoveActionBase {
public:
    ActionMoveObjectByRelativeAngle(int angle, int speed, int distance, int moveMode, int syncType, int syncFrames,
                                    bool reflect);
    AIActionResult Execute(AIMachine& m, AIContext& con) override;

    static void Internal_Reset();
    std::int32_t mAngle_;
    static std::vector<engine::Vector2> sSaveList;
    static std::vector<float> sSaveDisList;
};

class ActionChangeObjectDir : public AIActionUnit {
public:
    ActionChangeObjectDir(int angle, int frames) : mAngle_(angle), mTime_(static_cast<float>(frames) / 60.0f) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mAngle_;
    float mTime_;
};

class ActionTowardPlayer : public AIActionUnit {
public:
    explicit ActionTowardPlayer(int frames) : mTime_(frames) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mTime_;
};

class ActionRotateSelf : public AIActionUnit {
public:
    ActionRotateSelf(int anglePerFrame, int frames) : mAngleEachFrame_(anglePerFrame), mFrame_(frames) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mAngleEachFrame_;
    std::int32_t mFrame_;
};

class ActionTeleportToPlayer : public AIActionUnit {
public:
    ActionTeleportToPlayer(std::string effectPath, int hundredths)
        : particleAssetPath_(std::move(effectPath)), mDelayTime_(static_cast<float>(hundredths) * 0.01f) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::string particleAssetPath_;
    float mDelayTime_;
};

class ActionRotateSelfWithSecond : public AIActionUnit {
public:
    ActionRotateSelfWithSecond(int angle, int seconds) : mRotateAngle(angle), mduration_(seconds) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    std::int32_t mRotateAngle;
    std::int32_t mduration_;
};

// A point of the playfield in fractions of its edges; a negative fraction keeps that coordinate (the vertical
// one is then kept as a fraction for the unit's later runs).
class ActionScreenMove : public AIActionUnit {
public:
    ActionScreenMove(int hundredths, int xPercent, int yPercent)
        : mMoveTime_(static_cast<float>(hundredths) * 0.01f),
          mDestScreenXPercentPos_(static_cast<float>(xPercent) * 0.01f),
          mDestScreenYPercentPos_(static_cast<float>(yPercent) * 0.01f) {}
    AIActionResult Execute(AIMachine& m, AIContext& con) override;
    float mMoveTime_;
    float mDestScreenXPercentPos_;
    float mDestScreenYPercentPos_;
};

}  // namespace game
