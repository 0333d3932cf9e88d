/*
 * Answers an entry into the trigger by striking a randomly drawn collider's owner with a borrowed
 * attacker, then showing two pooled effects and playing a sound. Awake has to run first, because
 * it stores the plane that supplies the attack value and the protect state. An entry ends without
 * any strike when the plane, an enemy or the attacker is lacking.
 */
#include "battle/player/WipeBulletObject.h"

#include "battle/BattleArea.h"
#include "battle/BattleServices.h"
#include "battle/ScratchAttackerLease.h"
#include "battle/effects/SkeloExtend.h"
#include "battle/player/Player.h"
#include "bullets/BeAttackTrigger.h"
#include "bullets/NormalBullet.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "framework/sound/SoundManager.h"
#include "model/GameRunningData.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Random.h"
#include "platform/physics/CircleCollider2D.h"

namespace game {

namespace {

// Bit 10 alone is set, so the search takes in colliders on layer 10 and no other.
constexpr int kEnemyMask = 1 << 10;

}  // namespace

void WipeBulletObject::Reflect(engine::TypeBuilder<WipeBulletObject>& t) {
    t.Field("mWipeBeginPrefab_", &WipeBulletObject::mWipeBeginPrefab_);
    t.Field("mWipeEndPrefab_", &WipeBulletObject::mWipeEndPrefab_);
    t.Field("mWipeAudioClip_", &WipeBulletObject::mWipeAudioClip_);
}

void WipeBulletObject::Awake() {
    mCircleCollider2DCom_ = gameObject()->GetComponent<engine::CircleCollider2D>();
    // This class looks the plane up only here; while mPlayer_ is null, OnTriggerEnter2D does
    // nothing.
    if (GameManager* gm = LiveGameManager()) mPlayer_ = dynamic_cast<Player*>(gm->mPlayer_.get());
}

void WipeBulletObject::DoBeAttackLogic(AttackerAndAttackable* atkObj) {
    // Touching the wipe body does not use a bullet up.
    if (auto* bullet = dynamic_cast<NormalBullet*>(atkObj)) bullet->mCollideTimer_ -= 1;
}

void WipeBulletObject::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
    Player* plane = mPlayer_.get();
    if (!plane || plane->IsInBeAttackProtectState()) return;
    const engine::Vector3 at = transform()->position();
    const BattleArea area = BattleArea::Overlap(engine::Vector2(at.x, at.y), kSearchRadius, kEnemyMask);
    const int n = area.count();
    if (n < 1) return;
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = gm ? gm->GetRunningData() : nullptr;
    // The skill value is a percentage on top of the doubled attack. With h = 50 and an attack of
    // 100 the strike is (1 + 0.5) * 2 * 100 = 300; without running data h is 0 and it is 200.
    const float h = rd ? static_cast<float>(rd->GetSkillAdditionVal(StageSkillType::ePlayerWipeBullet,
                                                                    ExtraSkillType::eExtra_SkillHurt))
                       : 0.0f;
    ScratchAttackerLease attacker;
    if (!attacker) return;
    attacker->SetAttackValue((1 + h / 100) * 2 * plane->GetAttackValue());
    for (int i = 0; i < n; ++i) {
        // Each pass draws afresh, so a collider can come up twice. One without a BeAttackTrigger
        // or a target costs a pass, and after n such passes the entry ends with no strike, effect
        // or sound.
        engine::Collider2D* pick = area.colliders()[static_cast<std::size_t>(engine::Random::Range(0, n))].get();
        auto* receiver = pick ? pick->gameObject()->GetComponent<BeAttackTrigger>() : nullptr;
        AttackerAndAttackable* target = receiver ? receiver->mTaget_.get() : nullptr;
        if (!target) continue;
        // Read before the hit, so the end effect appears where the target stood, whatever the hit
        // does to it.
        const engine::Vector3 targetAt = target->transform()->position();
        target->DoBeAttackLogic(attacker.get());
        ShowEffects(*plane, targetAt);
        if (mWipeAudioClip_)
            if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySound(mWipeAudioClip_, true);
        return;
    }
}

void WipeBulletObject::ShowEffects(Player& plane, const engine::Vector3& at) {
    if (engine::GameObject* begin = BattleServices::FromPool(mWipeBeginPrefab_.get())) {
        begin->transform()->SetParent(plane.transform(), false);
        begin->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.1f));
        SkeloExtend::PlayOnceThenStore(begin);
    }
    if (engine::GameObject* end = BattleServices::FromPool(mWipeEndPrefab_.get())) {
        // Parent, position and rotation are all set on each use, so nothing depends on what the
        // pooled object had before. Unlike the begin effect, this one does not hang on the plane
        // and stays at the struck spot.
        end->transform()->SetParent(nullptr, true);
        end->transform()->SetPosition(engine::Vector3(at.x, at.y, at.z - 0.3f));
        end->transform()->SetRotation(
            engine::Quaternion::Euler(0, 0, static_cast<float>(engine::Random::Range(0, 360))));
        SkeloExtend::PlayOnceThenStore(end);
    }
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::WipeBulletObject)
