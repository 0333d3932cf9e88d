#pragma once

#include "bullets/BeAttackTrigger.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IPlayer;
class NormalBullet;

// The warning ring around the player's plane: a growing marker while enemies or bullets are close. Bullets
// that touch it are not used up. Its count of what overlaps is recounted every few seconds, so a missed
// exit cannot leave the marker on.
class EnemyAndBulletCheck : public BeAttackTrigger, public engine::ITriggerHandler2D {
public:
    void Start() override;
    void OnEnable() override;
    void BeAttack(AttackerAndAttackable* data) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // The screen bands (layers 15 to 18).
    static bool IsScreenCollider(const engine::Collider2D* other);
    // One step after the frame's updates.
    void Step(float dt);

    static void Reflect(engine::TypeBuilder<EnemyAndBulletCheck>& t);

    engine::Ref<engine::GameObject> mShowObject_;
    float mMaxScaleValue_ = 1;
    float mMinScaleValue_ = 0;
    int mCheckCount_ = 0;
    bool mIsShowCheckObject_ = false;
    float mTimer_ = 0;
    float mChangeRate_ = 1;
    float mForceCheckTimer_ = 0;
    float mForceCheckTime_ = 3;
    engine::Ref<engine::Transform> mShowObjectTrans_;
    engine::Ref<engine::CircleCollider2D> mCollider2D_;
    engine::Vector3 mPosOffset_;
    engine::Ref<engine::Transform> mPlayerTrans_;
    engine::Ref<IPlayer> mPlayer_;
    engine::Ref<engine::Transform> mCurTrans_;
    engine::Ref<NormalBullet> mNB_Temp_;

private:
    engine::Routine Steps();
    void Recount();
    void ShowMarker(bool show);
    bool mRunning_ = false;
};

}  // namespace game
