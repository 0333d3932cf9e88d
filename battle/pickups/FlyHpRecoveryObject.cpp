/*
 * Flies a healing orb to the plane and heals it once on arrival. OnEnable resets the orb, so
 * taking it from the pool and enabling it is enough to start a flight. Update pulls it closer each
 * frame until it is near enough, and Collected then applies HealAmount, plays the sound and stores
 * the orb.
 */
#include "battle/pickups/FlyHpRecoveryObject.h"

#include "battle/BattleServices.h"
#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "model/items/TalentSkill.h"
#include "model/links/LinkObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <exception>
#include <string>

namespace game {

namespace {

constexpr float kCollectStep = 0.7f;
constexpr float kArrivedDistance2 = 0.001f;
// The heal grows from 200 by a twentieth of the base maximum HP above 600.
constexpr float kBaseHeal = 200;
constexpr float kHpPivot = 600;
constexpr float kHpShare = 0.05f;

// Null when there is no manager, no player, or the linked object is not a Player; the callers
// check for this.
Player* Plane() {
    GameManager* gm = LiveGameManager();
    return gm ? dynamic_cast<Player*>(gm->mPlayer_.get()) : nullptr;
}

}  // namespace

// With 1000 base HP, a talent value of 50, d 0.25 and r 25, the sum is 20 + 200 + 50 = 270, times
// 1.5, giving 405. Below 600 HP the share turns negative: 400 HP alone gives 190. Note that d is a
// fraction but r a percentage, and that the cast drops any decimals.
int FlyHpRecoveryObject::HealAmount() {
    GameManager* gm = LiveGameManager();
    GameRunningData* model = gm ? gm->GetRunningData() : nullptr;
    if (!model) return 0;
    const auto h = static_cast<float>(model->GetPlayerBaseMaxHp());
    const auto t = static_cast<float>(model->GetTalentChangeVal(TalentType::eRisePropRecovery));
    const float d = model->GetPlayerBaseDropRecoveryRiseValue();
    const auto r = static_cast<float>(model->GetPlayerHpRecoverRisePercentInBattleScene());
    return static_cast<int>(((h - kHpPivot) * kHpShare + kBaseHeal + t) * (1 + d + r / 100));
}

void FlyHpRecoveryObject::OnEnable() {
    mIsCollected_ = false;
    mCollectSpeed_ = 0;
}

void FlyHpRecoveryObject::Update() {
    if (mIsCollected_) return;
    Player* plane = Plane();
    engine::GameObject* target = plane ? GameObjectOf(plane) : nullptr;
    // Without a plane the orb hangs still and its pull does not grow.
    if (!target) return;
    mCollectSpeed_ += kCollectStep * static_cast<float>(engine::Time::deltaTime() * engine::Time::timeScale());
    engine::Transform* t = transform();
    const engine::Vector3 goal = target->transform()->position();
    const engine::Vector3 pos = engine::Vector3::Lerp(t->position(), goal, engine::Mathf::Clamp01(mCollectSpeed_));
    t->SetPosition(pos);
    // The limit is a squared distance, about 0.03 units. Once the pull reaches 1 the orb lands
    // exactly on the goal, so arrival cannot be missed.
    if ((pos - goal).sqrMagnitude() <= kArrivedDistance2) Collected();
}

void FlyHpRecoveryObject::Collected() {
    // Set first, so Update does nothing more for this orb until OnEnable clears the flag, and one
    // flight heals only once.
    mIsCollected_ = true;
    // A heal or a sound that fails must not keep the orb in the field.
    try {
        // The heal comes before the sound, so a missing or failing sound cannot cost the player
        // the HP.
        if (Player* plane = Plane()) plane->RecoveryHp(HealAmount(), true);
        if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySoundFromResources(kRecoverySound, true);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("FlyHpRecoveryObject: ") + e.what());
    }
    BattleServices::StoreInPool(gameObject());
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::FlyHpRecoveryObject)
