/*
 * Opens and closes a zone on a timer and tells the plane when it enters or leaves.
 * SetZoneSkillType fixes the kind and the effect value; Update then runs one clock, tempTime,
 * which counts the hidden time while isShow is false and the shown time while it is true. Open,
 * Close and the distance test in Update report changes through TriggerEffect, which keeps inZone,
 * the plane's bonus ratio and the glow in step. Healing is the exception: Update does it on a
 * second timer, recoverTempTime.
 */
#include "battle/player/StrengthenZone.h"

#include "battle/BattleServices.h"
#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseItemData.h"
#include "model/items/ItemEnums.h"
#include "model/items/StageSkill.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <exception>

namespace game {

namespace {

using S = StageSkillType;

struct ZoneKind {
    S type;
    engine::Color color;
    const char* glow;  // null: no glow
};

const ZoneKind kKinds[] = {
    {S::eStrengthenZone_Atk, engine::Color(1, 0, 0, 1), "GPO_EnemyBuff_Red"},
    {S::eStrengthenZone_Def, engine::Color(0, 0, 1, 1), "GPO_EnemyBuff_Blue"},
    {S::eStrengthenZone_Asp, engine::Color(1, 0.92f, 0.016f, 1), "GPO_EnemyBuff_Yellow"},
    {S::eStrengthenZone_Hpr, engine::Color(0, 1, 0, 1), nullptr},
};

// Null means the type is not in the table; SetZoneSkillType then logs it and leaves the look
// unchanged.
const ZoneKind* FindKind(S type) {
    for (const ZoneKind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

}  // namespace

void StrengthenZone::Reflect(engine::TypeBuilder<StrengthenZone>& t) {
    t.Field("mRadius_", &StrengthenZone::mRadius_);
    t.Field("mScale_", &StrengthenZone::mScale_);
    t.Field("mShowTime_", &StrengthenZone::mShowTime_);
    t.Field("mHideTime_", &StrengthenZone::mHideTime_);
    t.Field("mRecoverTime_", &StrengthenZone::mRecoverTime_);
    t.Field("mOpenActTime_", &StrengthenZone::mOpenActTime_);
    t.Field("mCloseActTime_", &StrengthenZone::mCloseActTime_);
    t.Field("mZoneObj", &StrengthenZone::mZoneObj);
}

void StrengthenZone::Awake() {
    // Starts at scale zero so that the first Open grows the zone from nothing.
    if (engine::GameObject* zone = mZoneObj.get()) zone->transform()->SetLocalScale(engine::Vector3::zero());
    if (GameManager* gm = LiveGameManager()) mCurPlayer = dynamic_cast<Player*>(gm->mPlayer_.get());
}

void StrengthenZone::SetZoneSkillType(StageSkillType type) {
    mZoneType = type;
    const ZoneKind* kind = FindKind(type);
    GameRunningData* rd = LiveRunningData();
    const auto held = rd ? rd->GetGettedStageSkillByType(type) : nullptr;
    // The value of the skill the player holds comes first. Without one the base value is read from
    // the table, and a failed read gives 0 instead of letting the exception out.
    if (held) {
        mEffectVal = held->mValue_();
    } else {
        engine::Log::Warning("StrengthenZone EffecVal warning");
        try {
            mEffectVal = BaseItemData::GetKeshData().GetGameDataInt(
                GameDataId::GD_TYPE_StageUpgrade, static_cast<int>(type), GameDataId::GD_ID_StageUpgrade_BaseVal_Int);
        } catch (const std::exception& e) {
            engine::Log::Warningf("StrengthenZone: table 15 row {} column 4 unreadable ({}); effect 0",
                                  static_cast<int>(type), e.what());
            mEffectVal = 0;
        }
    }
    // For healing the value is a percentage of the plane's base maximum HP, turned here into
    // points and cut to a whole number: 250 HP at 3 percent is 7.5, kept as 7. It needs mCurPlayer
    // already found, as without a plane the result is 0, and it is not worked out again if the
    // maximum changes later.
    if (type == S::eStrengthenZone_Hpr) {
        Player* plane = mCurPlayer.get();
        mEffectVal = static_cast<int>(static_cast<float>(plane ? plane->GetBaseMaxHp() : 0) * 0.01f *
                                      static_cast<float>(mEffectVal));
    }
    if (!kind) {
        engine::Log::Warningf("StrengthenZone: {} is no zone kind", static_cast<int>(type));
        return;
    }
    effectStr = kind->glow ? kind->glow : "";
    if (engine::GameObject* zone = mZoneObj.get()) {
        if (auto* mr = zone->GetComponent<engine::MeshRenderer>()) {
            // The block sets the colour for this renderer alone, so zones of different kinds can
            // share one material.
            engine::MaterialPropertyBlock block;
            block.SetColor("_Color", kind->color);
            block.SetFloat("_Power", 1);
            mr->SetPropertyBlock(block);
        }
    }
}

void StrengthenZone::Update() {
    Player* plane = mCurPlayer.get();
    if (!plane) {
        // The plane may not have existed yet in Awake, so the lookup is repeated each frame until
        // it succeeds. Until then the clock stands still.
        if (GameManager* gm = LiveGameManager()) mCurPlayer = dynamic_cast<Player*>(gm->mPlayer_.get());
        plane = mCurPlayer.get();
        if (!plane) return;
    }
    const auto dt = static_cast<float>(engine::Time::deltaTime());
    tempTime += dt;
    if (!isShow) {
        // tempTime starts at 100, so with the default mHideTime_ the first opening does not have
        // to wait. A pause or another zone's lock only delays opening; the clock runs on, and the
        // zone opens in the first frame that allows it.
        if (!plane->mEmitterPause_ && !plane->ZoneShowLockTag && tempTime > mHideTime_) Open(*plane);
        return;
    }
    if (tempTime <= mShowTime_) {
        // Squared lengths save a square root: with radius 0.7 the limit is 0.49, and a plane
        // exactly on the edge is inside. TriggerEffect is called only when the side changes, not
        // every frame.
        const float d2 = (plane->transform()->position() - transform()->position()).sqrMagnitude();
        if (inZone && d2 > mRadius_ * mRadius_) {
            recoverTempTime = 0;
            TriggerEffect(false);
        } else if (!inZone && d2 <= mRadius_ * mRadius_) {
            TriggerEffect(true);
        }
        // Time inside must build up again after each heal or exit. With the default 5 second
        // showing and 2 second interval, a plane that stays inside is healed twice.
        if (mZoneType == S::eStrengthenZone_Hpr && inZone) {
            recoverTempTime += dt;
            if (recoverTempTime > mRecoverTime_) {
                recoverTempTime = 0;
                GameRunningData* rd = LiveRunningData();
                const float bonus =
                    rd ? static_cast<float>(rd->GetPlayerHpRecoverRisePercentInBattleScene() +
                                            rd->GetExtraAdditionChangeVal(ExtraSkillType::eExtraRecovery) +
                                            rd->GetPlaneAttributeVal(PlaneExtraABType::pabRecover))
                       : 0.0f;
                // The bonus is a percentage on top of the value, rounded down: a bonus of 50 on 7
                // points gives 1.5 × 7 = 10.5, so 10 HP.
                plane->RecoveryHp(static_cast<int>(std::floor((bonus + 100) / 100 * static_cast<float>(mEffectVal))),
                                  true);
            }
        }
        return;
    }
    Close();
}

void StrengthenZone::Open(Player& plane) {
    // The plane clears its lock a second later: zones open at least a second apart.
    plane.ZoneShowLockTag = true;
    tempTime = 0;
    isShow = true;
    if (engine::GameObject* zone = mZoneObj.get()) {
        zone->SetActive(true);
        // Stops a closing tween that may still be shrinking the zone.
        engine::Tweens::Kill(zone->transform());
        engine::TransformTweens::Scale(zone->transform(), mScale_, mOpenActTime_).SetEase(mOpenEase_);
    }
    // The zone is centred on the plane, which is therefore inside at once; the entry is reported
    // without a distance test.
    transform()->SetPosition(plane.transform()->position());
    if (!inZone) TriggerEffect(true);
}

void StrengthenZone::Close() {
    tempTime = 0;
    recoverTempTime = 0;
    isShow = false;
    if (engine::GameObject* zone = mZoneObj.get()) {
        engine::Tweens::Kill(zone->transform());
        // The object stays active until the shrink ends. The Ref is tested then, as the zone may
        // be gone by that time.
        engine::Ref<engine::GameObject> ref(zone);
        engine::TransformTweens::Scale(zone->transform(), 0.0f, mCloseActTime_).SetEase(mCloseEase_).OnComplete([ref] {
            if (ref) ref->SetActive(false);
        });
    }
    // Takes the bonus back when the time runs out with the plane still inside.
    if (inZone) TriggerEffect(false);
}

// Records the side first, even with no plane. Entering while the weapons are paused still sets
// inZone but writes no bonus.
void StrengthenZone::TriggerEffect(bool tag) {
    inZone = tag;
    Player* plane = mCurPlayer.get();
    if (!plane) return;
    const bool paused = plane->mEmitterPause_;
    // Picks the plane's ratio that this kind feeds; healing has none and so skips the bonus and
    // the refresh.
    float* ratio = mZoneType == S::eStrengthenZone_Atk   ? &plane->zoneAtkRatio
                   : mZoneType == S::eStrengthenZone_Def ? &plane->zoneDefRatio
                   : mZoneType == S::eStrengthenZone_Asp ? &plane->zoneAspRatio
                                                         : nullptr;
    if (ratio) {
        if (tag) {
            if (!paused) {
                *ratio = static_cast<float>(mEffectVal);
                plane->RefreshPlayerData(false, true);
            }
        } else {
            // Leaving always takes the bonus back; while the weapons are paused the refresh resumes nothing.
            const bool had = *ratio != 0;
            *ratio = 0;
            // While paused, a refresh is made only if there was a bonus to remove.
            if (!paused)
                plane->RefreshPlayerData(false, true);
            else if (had)
                plane->RefreshPlayerData(false, false);
        }
    }
    // The glow is fetched on the first entry and kept in zoneEffect; later calls only show or hide
    // it. If the pool gives none, the next entry tries again.
    if (mZoneType != S::eStrengthenZone_Hpr && tag && !zoneEffect && !effectStr.empty()) {
        if (engine::GameObject* glow = BattleServices::FromPool(BattleServices::Prototype(effectStr))) {
            engine::Transform* t = glow->transform();
            t->SetParent(plane->transform(), false);
            t->SetLocalPosition(engine::Vector3::forward() * 0.1f);
            t->SetLocalScale(engine::Vector3::one());
            zoneEffect = glow;
        }
    }
    if (engine::GameObject* glow = zoneEffect.get()) glow->SetActive(tag);
}

}  // namespace game

ENGINE_REGISTER_TYPE(game::StrengthenZone)
