// The controller's services for the fighter's companions and pickups: the experience pickup and its flight to
// the battle screen, the pickup and level-up effects, the laser-hit effect, the VIP test and the world-boss run's
// lost planes.
#include "controller/GameManager.h"
#include "framework/pool/PoolManager.h"
#include "model/GameRunningData.h"
#include "model/links/IDropExp.h"
#include "model/links/IPlayer.h"
#include "model/links/LinkObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int kExpPickupPrototype = 87;
constexpr int kLaserHitPrototype = 88;
constexpr int kGoldVipTag = 2;

engine::GameObject* FromPool(engine::GameObject* prototype) {
    PoolManager* pool = PoolManager::GetInstance();
    return prototype && pool ? pool->GetPoolObject(engine::Ref<engine::GameObject>(prototype), true) : nullptr;
}

engine::Tween FadeSprite(engine::SpriteRenderer* sprite, float to, float duration) {
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    return engine::Tweens::To([ref] { return ref ? ref->color().a : 0.0f; },
                              [ref](float a) {
                                  if (!ref) return;
                                  engine::Color c = ref->color();
                                  c.a = a;
                                  ref->SetColor(c);
                              },
                              to, duration)
        .SetTarget(sprite);
}

void ToPool(engine::GameObject* go) {
    if (PoolManager* pool = PoolManager::GetInstance(); pool && go) pool->StoreObject(go, true);
}

}  // namespace

bool GameManager::IsGoldVip() const {
    return mRunningData_ &&
           (mRunningData_->mMedalGotTag_ == kGoldVipTag || mRunningData_->mMedalGotTagNew_ == kGoldVipTag);
}

void GameManager::DropExp(engine::Transform* transform, bool isChangeColor) {
    if (!transform || !mRunningData_) return;
    engine::GameObject* go = FromPool(GetProtoTypeObject(kExpPickupPrototype));
    auto* orb = go ? go->GetComponent<IDropExp>() : nullptr;
    if (!orb) {
        engine::Log::Warning(fmt::format("DropExp: prototype {} gives no experience pickup", kExpPickupPrototype));
        ToPool(go);
        return;
    }
    const bool bonus = isChangeColor && mRunningData_->mIsHasPropExpAddition_;
    if (bonus) mRunningData_->mIsHasPropExpAddition_ = false;
    mRunningData_->RegisterDropExpObjectInBattleScene(orb);
    go->SetActive(false);
    go->transform()->SetPosition(transform->position());
    go->SetActive(true);
    orb->Init(transform->position(), bonus);
}

// The mark's flight to the battle screen belongs to the battle screen's presentation; here it lands at once.
void GameManager::CreateExpFlyEffectAddToCanvas2(engine::Transform* /*objTrans*/, std::function<void()> callback) {
    if (mRunningData_) --mRunningData_->mWillGetExpCount_;
    if (callback) callback();
}

void GameManager::CreateExpFlyEffectAddToCanvas3(engine::Transform* /*objTrans*/, std::function<void()> callback) {
    if (mRunningData_) --mRunningData_->mWillGetExpCount_;
    if (callback) callback();
}

void GameManager::ShowGetExpEffect() {
    engine::GameObject* plane = GameObjectOf(mPlayer_.get());
    engine::GameObject* fx = plane ? FromPool(GetProtoTypeObject("GetExpParticle")) : nullptr;
    if (!fx) return;
    fx->transform()->SetParent(plane->transform(), false);
    fx->transform()->SetLocalPositionAndRotation(engine::Vector3(0, 0, -0.15f), engine::Quaternion::identity());
    fx->transform()->SetLocalScale(engine::Vector3::one());
}

void GameManager::ShowLevelUpPlayerEffect() {
    PlaySound(static_cast<int>(VornGameDataId::GD_ID_MainOption_Se_LevelUp_String));
    engine::GameObject* plane = GameObjectOf(mPlayer_.get());
    if (!plane) return;
    if (engine::GameObject* fx = FromPool(GetProtoTypeObject("LvUpParticle"))) {
        fx->transform()->SetParent(plane->transform(), false);
        fx->transform()->SetLocalPositionAndRotation(engine::Vector3(0, 0, -0.15f), engine::Quaternion::identity());
        fx->transform()->SetLocalScale(engine::Vector3::one() * 2);
    }
    engine::GameObject* image = FromPool(GetProtoTypeObject("LvUpImage"));
    if (!image) return;
    engine::Transform* t = image->transform();
    t->SetPosition(plane->transform()->position());
    t->SetLocalScale(engine::Vector3::one() * 0.05f);
    auto* sprite = image->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (sprite) {
        engine::Color c = sprite->color();
        c.a = 0;
        sprite->SetColor(c);
    }
    auto sequence = engine::Tweens::Sequence();
    sequence.Insert(0, engine::TransformTweens::MoveY(t, 0.42f, 0.6f).SetRelative().SetEase(engine::Ease::OutSine));
    sequence.Insert(0, engine::TransformTweens::Scale(t, 0.3f, 0.3f).SetEase(engine::Ease::OutSine));
    if (sprite) {
        sequence.Insert(0, FadeSprite(sprite, 1, 0.3f));
        sequence.Insert(0.4f, FadeSprite(sprite, 0, 0.3f));
    }
    engine::Ref<engine::GameObject> ref(image);
    sequence.OnComplete([ref] { ToPool(ref.get()); });
}

void GameManager::CreateGeneralLaserHitEffect(engine::Transform* transform) {
    engine::GameObject* fx = transform ? FromPool(GetProtoTypeObject(kLaserHitPrototype)) : nullptr;
    if (!fx) return;
    fx->transform()->SetParent(nullptr, true);
    fx->transform()->SetPosition(transform->position());
}

void GameManager::PlaneDeadCountInWorldBoss(int v) {
    mDeadCount_ += v;
}

bool GameManager::WorldBossIsGameOver() {
    if (!mRunningData_ || mDeadCount_ < static_cast<int>(mRunningData_->GetAllUnLockPlaneDataDic().size()))
        return false;
    mDeadCount_ = 0;
    return true;
}

void GameManager::WorldBossGameOver(float delayTime) {
    StartCoroutine(EndTheWorldBossModeCoroutine(delayTime));
}

engine::Routine GameManager::EndTheWorldBossModeCoroutine(float delayTime) {
    if (IPlayer* player = mPlayer_.get()) player->SetEmitterPause(false);
    co_await engine::WaitForSeconds(delayTime);
    if (IPlayer* player = mPlayer_.get()) player->SetPlayerCanControl(false);
    SetmGameState_(GameState::eEndPlay);
    co_await WaitPlayerGoOut();
    CreatePopUp("UI_GameOver");
}

}  // namespace game
