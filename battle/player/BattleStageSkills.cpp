#include "battle/player/BattleStageSkills.h"

#include "battle/BattleArea.h"
#include "battle/BattleObject.h"
#include "battle/BattleServices.h"
#include "bullets/BeAttackTrigger.h"
#include "controller/GameManager.h"
#include "controller/links/IPlayer.h"
#include "controller/links/LinkObject.h"
#include "framework/data/GameDataError.h"
#include "model/GameRunningData.h"
#include "model/RefreshEvent.h"
#include "model/items/ItemEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using K = StageSkillType;

IPlayer* PlayerOf(GameManager* gm) {
    return gm ? gm->mPlayer_.get() : nullptr;
}

void Refresh(StageSkill&) {
    if (IPlayer* player = PlayerOf(BattleServices::Controller())) player->RefreshPlayerData(true, true);
}

int SkillBonus(K kind, ExtraSkillType extra) {
    GameManager* gm = BattleServices::Controller();
    return gm && gm->mRunningData_ ? gm->mRunningData_->GetSkillAdditionVal(kind, extra) : 0;
}

// Enemy bullets never slow below a tenth of their speed: a larger value would stop or reverse them.
constexpr float kMinEnemyBulletSpeedFactor = 0.1f;

void RegisterEffects() {
    // The kinds whose effect is read by the stat refresh; 43 and 62 are dodge terms the refresh adds to the
    // plane's own dodge, so granting them again never stacks values twice and a later refresh keeps them.
    for (K kind : {K::ePlayerQuickShot, K::eWingmanQuickShot, K::ePlayerBulletBounceEdge, K::ePlayerAtkUpNormal,
                   K::ePlayerAtkUpLower, K::eWingmanAtkUp, K::ePlayerAtkSpeedUpNormal, K::ePlayerAtkSpeedUpLower,
                   K::eWingmanAtkSpeedUp, K::ePlayerCriNormal, K::ePlayerCriLower, K::ePlayerHpChangeEffectAtk,
                   K::ePlayerHpChangeEffectAtkSpeed, K::ePlayerHpChangeEffectDodge, K::ePlayerHpChangeEffectHpRecover,
                   K::ePlane_HpChangeEffectAtk, K::eAttackedDropCoin, K::ePlayerDodgeBullet, K::ePlane_DodgeBullet})
        StageSkill::SetEffect(kind, Refresh);
    StageSkill::SetEffect(K::ePlayerOneHitKill, [](StageSkill& s) {
        Refresh(s);
        if (GameManager* gm = BattleServices::Controller()) gm->mMustBeOneKillTime_ = 1;
    });
    StageSkill::SetEffect(K::eEnemyKillRecoverHp, [](StageSkill& s) {
        GameManager* gm = BattleServices::Controller();
        if (!gm) return;
        const float b =
            static_cast<float>(SkillBonus(K::eEnemyKillRecoverHp, ExtraSkillType::eExtra_SkillEffectEnhance));
        gm->mKillEnemyRecoveryHpVal_ = static_cast<float>(s.mValue_()) * (1 + b / 100);
    });
    StageSkill::SetEffect(K::ePlayerReborn, [](StageSkill&) {
        GameManager* gm = BattleServices::Controller();
        if (!gm) return;
        gm->mPlayerRemainingRebornTime_ += 1;
        FireRefreshEvent("UpdatePlayerRebornTime", "");
    });
    StageSkill::SetEffect(K::ePlayerExpRise, [](StageSkill& s) {
        GameManager* gm = BattleServices::Controller();
        if (!gm || !gm->mRunningData_) return;
        const float c = static_cast<float>(SkillBonus(K::ePlayerExpRise, ExtraSkillType::eExtra_SkillChance));
        gm->mRunningData_->ChangePlayerExpRisePercentInBattleScene(
            static_cast<int>(std::floor((1 + c / 100) * static_cast<float>(s.mBaseVal_))));
    });
    StageSkill::SetEffect(K::eEnemyBulletSpeedDown, [](StageSkill& s) {
        GameManager* gm = BattleServices::Controller();
        if (!gm) return;
        gm->mEnemyBulletSpeedDownFactor_ =
            std::max(1 - static_cast<float>(s.mValue_()) / 100, kMinEnemyBulletSpeedFactor);
    });
}

}  // namespace

// ---- kind 86 ----

AtkUpByHurtStageSkill::~AtkUpByHurtStageSkill() {
    BattleServices::StoreInPool(zoneEffect.get());
}

// ---- kind 83 ----

void IncreaseDmgStageSkill::Clone(const StageSkill* originSkill) {
    StageSkill::Clone(originSkill);
    if (const auto* origin = dynamic_cast<const IncreaseDmgStageSkill*>(originSkill)) mExtraValue = origin->mExtraValue;
}

void IncreaseDmgStageSkill::SetLinkValues(const std::vector<int>& v) {
    if (!v.empty()) mExtraValue = static_cast<float>(v[0]) / 100;
}

void IncreaseDmgStageSkill::Execute() {
    mRangeRadius = static_cast<float>(mValue_()) * 0.0036f * 0.8f;
    BufCreator creator;
    creator.mType_ = static_cast<int>(BufType::ePoison2);
    try {
        creator = GameRunningData::CreateBufCreatorFrom(creator.mType_, *this);
    } catch (const GameDataArgumentError& e) {
        // A damaged table: the effect runs with no duration rather than stopping the battle.
        engine::Log::Error(std::string("IncreaseDmgStageSkill: table 15 row 83, effect row unreadable: ") + e.what());
    }
    creator.mAttackChangeValue_ = mExtraValue;
    mBuf.InitBy(creator);
    GameManager* gm = BattleServices::Controller();
    mGm = gm;
    mPlayer = PlayerOf(gm);
}

void* IncreaseDmgStageSkill::Execute(void* /*args*/) {
    IPlayer* player = mPlayer.get();
    engine::GameObject* plane = GameObjectOf(player);
    if (!mGm || !plane) return nullptr;
    const engine::Vector3 at = plane->transform()->position();
    const BattleArea area = BattleArea::Overlap(engine::Vector2(at.x, at.y), mRangeRadius, 1 << 10);
    for (const auto& c : area.colliders()) {
        engine::Collider2D* collider = c.get();
        auto* receiver = collider ? collider->gameObject()->GetComponent<BeAttackTrigger>() : nullptr;
        AttackerAndAttackable* target = receiver ? receiver->mTaget_.get() : nullptr;
        if (target && !target->HasBufEffectorByType(mBuf.mType_)) target->AddBufEffectorByType(mBuf.mType_, mBuf);
    }
    return nullptr;
}

void BattleStageSkills::Register() {
    StageSkill::SetFactory(static_cast<int>(K::eWingmanUpgrand),
                           [] { return std::make_shared<UpgradeWingmanStageSkill>(); });
    StageSkill::SetFactory(static_cast<int>(K::eAtkUpByHurt), [] { return std::make_shared<AtkUpByHurtStageSkill>(); });
    StageSkill::SetFactory(static_cast<int>(K::eDmgIncreaseRange),
                           [] { return std::make_shared<IncreaseDmgStageSkill>(); });
    RegisterEffects();
}

namespace {
[[maybe_unused]] const bool kRegistered = (BattleStageSkills::Register(), true);
}  // namespace

}  // namespace game
