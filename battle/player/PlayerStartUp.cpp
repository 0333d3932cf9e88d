/*
 * Registers the plane with the game manager in Awake, then builds its battle state in Start:
 * models and emitters, base numbers, damage reductions, equipment skills and controls. The steps
 * feed one another through members, so their order matters. World-boss stages skip the
 * single-plane model, emitter and equipment-skill steps and run their own coroutine instead.
 * Without a manager or running data, Start returns early and mInitDone_ is not set here.
 */
#include "battle/player/Player.h"
#include "controller/GameManager.h"
#include "controller/LiveGameManager.h"
#include "model/GameRunningData.h"
#include "model/items/BaseEquipmentData.h"
#include "model/items/StageSkill.h"
#include "model/records/StageData.h"

namespace game {

void Player::Awake() {
    BattleObject::Awake();
    mCurTransform_ = transform();
    RegisterToGameManager();
}

void Player::RegisterToGameManager() {
    if (GameManager* gm = LiveGameManager()) gm->mPlayer_ = engine::Ref<IPlayer>(this);
}

// The start-up sequence runs at the plane's first frame, in this order.
void Player::Start() {
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = gm ? gm->GetRunningData() : nullptr;
    if (!gm || !rd) return;
    mGameManager_ = gm;
    const StageData* stage = rd->GetCurrentStageData();
    _isWorldBoss = stage && stage->mActivityType_ == GameManager::ActivityType::eWorldBoss;
    if (!_isWorldBoss) {
        mModelRoutine_ = StartCoroutine(InitPlayerModel());
        InitPlayerEmitter();
        StartCoroutine(InitPlayerWingmanEmitterAndModel());
    }
    // Has to come before the two steps that follow it, since both look events up in the map filled
    // here. It also puts the event's dodge share into mDodgeChanceVal_, to which
    // InitPlayerBaseData adds the base dodge.
    ApplyHonorRoadEventsAtStart();
    InitPlayerBaseData();
    InitPlayerFxEffect();
    InitReduceHurtValues();
    mControlMode_ = static_cast<ControlMode>(gm->mPlayerControlMode_);
    mDestPos_ = transform()->position();
    // Passing true for the second argument resumes the emitters, which is why the pause comes
    // after this call and not before it.
    RefreshPlayerData(true, true);
    mVibrate_ = rd->mVibrateTag_;
    // A battle starts with the weapons silent until the battle flow resumes them.
    SetEmitterPause(true);
    if (_isWorldBoss)
        StartCoroutine(InitAllPlaneInWorldBoss());
    else
        InitEquipmentSkill();
    RegisterControlEvents();
    mInitDone_ = true;
}

void Player::ApplyHonorRoadEventsAtStart() {
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = gm ? gm->GetRunningData() : nullptr;
    const StageData* stage = rd ? rd->GetCurrentStageData() : nullptr;
    if (!stage || gm->mGameModeType_ != GameManager::GameModeType::eHonorRoadMode) return;
    for (const auto& tuple : stage->mHREventDataTupleList_) {
        const auto type = static_cast<HonorRoadEventType>(std::get<0>(tuple));
        // Copies the record, so the plane keeps its own values; a type listed twice ends up with
        // one entry.
        if (const HonorRoadEventData* record = rd->GetHonorRoadEventData(type))
            mAllHonorRoadEventTypeData_[type] = *record;
    }
    // Percent to fraction: a signed percent of 20 adds 0.2, and -20 takes 0.2 away.
    if (GetHonorRoadEvent(HonorRoadEventType::eDodgeRate))
        mDodgeChanceVal_ += static_cast<float>(HonorRoadSignedPercent(HonorRoadEventType::eDodgeRate)) * 0.01f;
}

void Player::InitEquipmentSkill() {
    GameManager* gm = LiveGameManager();
    GameRunningData* rd = LiveRunningData();
    if (!gm || !rd) return;
    const StageData* stage = rd->GetCurrentStageData();
    const bool bossRush = stage && stage->mActivityType_ == GameManager::ActivityType::eBossRush;
    const auto grant = [rd, bossRush](const std::shared_ptr<StageSkill>& skill) {
        // Boss rush gives no experience-rise from equipment.
        if (!skill || (bossRush && skill->mSkillType_ == StageSkillType::ePlayerExpRise)) return;
        // Marked first, so the running data receives the skill already improved.
        if (skill->IsUnlockImproved()) skill->SetIsImproved(true);
        rd->AddStageSkillToPlayer(skill, false, true);
    };
    const auto left = rd->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eLeftSkill);
    const auto right = rd->GetEquipmentByPos<BaseEquipmentData>(EquipGoodPos::eRightSkill);
    if (left) grant(left->mAtachSkill_);
    if (!right) return;
    // Two pieces of the same skill grant it once.
    if (left && left->mAtachSkill_ && right->mAtachSkill_ &&
        left->mAtachSkill_->mSkillType_ == right->mAtachSkill_->mSkillType_)
        return;
    grant(right->mAtachSkill_);
}

}  // namespace game
